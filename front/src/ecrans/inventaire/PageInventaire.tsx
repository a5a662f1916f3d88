// The inventory screen: what the household has, tab by tab. The stocks and
// cellar tabs are built here; the other tabs belong to the objects and
// upkeep screens and say so until they exist.
import { useEffect, useMemo, useState } from 'react';
import type { Operations } from '../../cadre/operations';
import { commandeAbsente } from '../../client/absente';
import { api } from '../../client/api';
import { EntetePage } from '../../composants/EntetePage';
import { texteErreur } from '../../coquille';
import { t } from '../../langues';
import type { CibleLieu } from '../../navigation/cibles';
import { ONGLETS } from '../../navigation/pages';
import { useOngletDemande } from '../../navigation/requetes';
import { OngletCatalogue } from './catalogue/OngletCatalogue';
import { CaveVin } from './CaveVin';
import { PlanEntretienLieu } from './entretien/PlanEntretienLieu';
import { GestionStocks } from './GestionStocks';
import { OngletPeremptions } from './peremptions/OngletPeremptions';
import type { Lieu } from './regles-cave';
import './inventaire.css';

const PERMIS = ONGLETS.inventaire ?? [];
// Tabs that are for the whole household: no place selector, no place needed.
const POUR_TOUT_LE_FOYER = ['stocks', 'peremptions'];

export type EtatLieux = { genre: 'lecture' } | { genre: 'absent' } | { genre: 'erreur'; texte: string } | { genre: 'lu'; lieux: Lieu[] };

// The requested place when it exists, else the main place, else the first.
export function lieuInitial(lieux: readonly Lieu[], demande: number | null | undefined): number | null {
  if (demande != null && lieux.some((l) => l.id === demande)) return demande;
  return (lieux.find((l) => l.role === 'principal') ?? lieux[0])?.id ?? null;
}

export default function PageInventaire({ ops, cible }: { ops: Operations; cible?: CibleLieu }) {
  const [onglet, setOnglet] = useOngletDemande('inventaire', PERMIS, () =>
    cible?.onglet && PERMIS.includes(cible.onglet) ? cible.onglet : 'catalogue');
  const [etat, setEtat] = useState<EtatLieux>({ genre: 'lecture' });
  const [lieuChoisi, setLieuChoisi] = useState<number | null>(null);

  useEffect(() => {
    let vivant = true;
    api.habitations<Lieu[]>().then(
      (lieux) => {
        if (!vivant) return;
        setEtat({ genre: 'lu', lieux });
        setLieuChoisi(lieuInitial(lieux, cible?.habitationId));
      },
      (e) => vivant && setEtat(commandeAbsente(e, 'habitations') ? { genre: 'absent' } : { genre: 'erreur', texte: texteErreur(e) }),
    );
    return () => {
      vivant = false;
    };
  }, [cible?.habitationId]);

  const lieux = etat.genre === 'lu' ? etat.lieux : [];
  const lieu = useMemo(() => lieux.find((l) => l.id === lieuChoisi), [lieux, lieuChoisi]);
  const parLieu = !POUR_TOUT_LE_FOYER.includes(onglet);

  return (
    <div className="page ecran-inventaire">
      <EntetePage section={t.inventaire.section} nom={t.inventaire.nom} titre={t.inventaire.titre}>
        <p>{t.inventaire.intro}</p>
      </EntetePage>
      <div className="onglets-inventaire" role="tablist" aria-label={t.inventaire.aria}>
        {PERMIS.map((id) => (
          <button key={id} type="button" role="tab" id={`onglet-inventaire-${id}`} aria-selected={onglet === id} onClick={() => setOnglet(id)}>
            {t.inventaire.onglets[id] ?? id}
          </button>
        ))}
      </div>
      {parLieu && etat.genre === 'lu' && lieux.length > 1 && (
        <label className="choix-lieu">
          {t.inventaire.lieu}
          <select value={lieuChoisi ?? ''} onChange={(e) => setLieuChoisi(Number(e.target.value))}>
            {lieux.map((l) => (
              <option key={l.id} value={l.id}>{l.nom || t.inventaire.roles[l.role] || l.role}</option>
            ))}
          </select>
        </label>
      )}
      <section role="tabpanel" aria-labelledby={`onglet-inventaire-${onglet}`} className={`onglet-inventaire onglet-${onglet}`}>
        {onglet === 'stocks' && <GestionStocks ouvrirEtape={ops.ouvrirEtape} />}
        {onglet === 'cave' && <CaveVin etatLieux={etat} lieu={lieu} decrireLieu={() => ops.suivreCible('site', 'adresse')} />}
        {onglet === 'catalogue' &&
          (lieu ? <OngletCatalogue key={lieu.id} lieu={lieu} /> : <SansLieu etat={etat} decrire={() => ops.suivreCible('site', 'adresse')} />)}
        {onglet === 'entretien' && (lieu ? <PlanEntretienLieu key={lieu.id} habitation={lieu} /> : <SansLieu etat={etat} decrire={() => ops.suivreCible('site', 'adresse')} />)}
        {onglet === 'peremptions' && <OngletPeremptions />}
      </section>
    </div>
  );
}

// What a place-bound tab shows while it has no place to work on.
export function SansLieu({ etat, decrire }: { etat: EtatLieux; decrire: () => void }) {
  switch (etat.genre) {
    case 'lecture':
      return <p className="chargement">{t.inventaire.lecture}</p>;
    case 'absent':
      return <p className="note-a-venir">{t.app.aVenir.panneau(t.inventaire.aVenir.lieux)}</p>;
    case 'erreur':
      return <p className="alerte-texte" role="alert">{etat.texte}</p>;
    case 'lu':
      return (
        <div className="sans-lieu">
          <p>{t.inventaire.sansLieu}</p>
          <button type="button" className="principal" onClick={decrire}>{t.inventaire.decrireLieu}</button>
        </div>
      );
  }
}
