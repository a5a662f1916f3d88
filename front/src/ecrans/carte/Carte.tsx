// The map screen: the offline base map from the installed archives, the
// household's own points, zones and tracks drawn, edited and exchanged as GPX,
// the place search and the current position.
import { useEffect, useMemo, useState } from 'react';
import { api } from '../../client/api';
import type { Operations } from '../../cadre/operations';
import { packTerritoire } from '../../client/regles-territoire';
import { parTerritoire, useTerritoire } from '../../client/territoire';
import { PackManquant } from '../boutique/TelechargementPacks';
import { texteErreur } from '../../coquille';
import { Chargement } from '../../composants/Chargement';
import { EntetePage } from '../../composants/EntetePage';
import { t } from '../../langues';
import { choisirFond, extrasInstalles } from './logique';
import { survieInstallees } from './survie';
import { VueCarte } from './VueCarte';
import './carte.css';

export default function Carte({ ops }: { ops?: Operations }) {
  const [installes, setInstalles] = useState<string[] | null>(null);
  const [services, setServices] = useState({ itineraires: false, relief: false });
  const [erreur, setErreur] = useState<string | null>(null);
  const [lecture, setLecture] = useState(0);
  useEffect(() => {
    let vivant = true;
    api.statut<{ fonds_de_carte?: string[]; itineraires?: boolean; relief?: boolean }>()
      .then((s) => {
        if (!vivant) return;
        setServices({ itineraires: s.itineraires === true, relief: s.relief === true });
        setInstalles(s.fonds_de_carte ?? []);
      })
      .catch((e) => {
        if (!vivant) return;
        setErreur(texteErreur(e));
        setInstalles([]);
      });
    return () => { vivant = false; };
  }, [lecture]);
  // One map per screen: the base and extras stay the same objects across renders.
  const fond = useMemo(() => (installes ? choisirFond(installes) : null), [installes]);
  const extras = useMemo(() => extrasInstalles(installes ?? []), [installes]);
  const survie = useMemo(() => survieInstallees(installes ?? []), [installes]);
  if (installes === null) return <Chargement />;
  if (!fond) return <CarteAbsente erreur={erreur} installe={() => setLecture((n) => n + 1)} />;
  return <VueCarte fond={fond} extras={extras} survie={survie} service={services.itineraires} relief={services.relief} ops={ops}
    installes={installes} />;
}

// The base archive of each territory (France, United States, United Kingdom),
// as its base pack installs it.
const ARCHIVES_DE_BASE = ['france.pmtiles', 'us-essentiel.pmtiles', 'uk-essentiel.pmtiles'] as const;

function CarteAbsente({ erreur, installe }: { erreur: string | null; installe: () => void }) {
  const territoire = useTerritoire();
  const textes = t.carte.absente;
  return (
    <div className="page carte-absente">
      <EntetePage section={textes.section} nom={t.carte.entete.nom} titre={t.carte.entete.titre} />
      {erreur && <p className="bandeau alerte">{erreur}</p>}
      <p className="carte-absente-texte">
        {parTerritoire(textes.aucuneCarte, textes.aucuneCarteEtatsUnis, textes.aucuneCarteRoyaumeUni)}
      </p>
      <PackManquant pack={packTerritoire('essentiel', territoire)} installe={installe} />
      <p className="note">
        {textes.enPreparation} <code>donnees/carte/tuiles/{parTerritoire(...ARCHIVES_DE_BASE)}</code>{textes.enPreparationFin}
      </p>
    </div>
  );
}
