// The household screen: members, papers and prescriptions, grab bags. The
// page keeps no household data of its own: everything is read again on
// opening, on each tab change, after each member edit and on `foyer-maj`.
import { useCallback, useEffect, useMemo, useState } from 'react';
import { useEvenement } from '../../cadre/Indicateurs';
import type { Operations } from '../../cadre/operations';
import { api } from '../../client/api';
import { useTerritoire } from '../../client/territoire';
import { EntetePage } from '../../composants/EntetePage';
import { Onglets } from '../../composants/Onglets';
import { texteErreur } from '../../coquille';
import { t } from '../../langues';
import { TelephonesFoyer } from '../liaison/TelephonesFoyer';
import { ChoixDepartement, ChoixEtatComte } from './ChoixTerritoire';
import { FicheMembre } from './FicheMembre';
import { usePhotos } from './Figure';
import { ListeMembres } from './ListeMembres';
import { OngletPapiers } from './papiers/OngletPapiers';
import { apparenceAvatar, nouveauMembre, type Avatar, type Membre } from './regles-foyer';
import { OngletSacs } from './sac/OngletSacs';
import { OutilsFoyer } from './OutilsFoyer';
import { ParametrageSac } from './sac/ParametrageSac';
import './foyer.css';

export const ONGLETS_FOYER = ['membres', 'papiers', 'sacs'] as const;
type OngletFoyer = (typeof ONGLETS_FOYER)[number];

// The household's members and avatars, read together; avatars reload on `kavelo:avatars`.
export function useFoyer() {
  const [membres, setMembres] = useState<Membre[] | null>(null);
  const [avatars, setAvatars] = useState<Avatar[] | null>(null);
  const [erreur, setErreur] = useState<string | null>(null);
  const relire = useCallback(async () => {
    try {
      const m = await api.membres<Membre[]>();
      setMembres(m);
      setErreur(null);
    } catch (e) {
      setErreur(texteErreur(e));
    }
    try {
      setAvatars(await api.avatars<Avatar[]>());
    } catch {
      // the avatars stay as they were; members are drawn with the defaults
      setAvatars((a) => a ?? []);
    }
  }, []);
  useEffect(() => {
    void relire();
    const avatarsChanges = () => void api.avatars<Avatar[]>().then(setAvatars, () => {});
    window.addEventListener('kavelo:avatars', avatarsChanges);
    return () => window.removeEventListener('kavelo:avatars', avatarsChanges);
  }, [relire]);
  useEvenement('foyer-maj', () => void relire());
  return { membres, avatars, erreur, setErreur, relire };
}

export default function PageFoyer({ onglet: depart }: { ops?: Operations; onglet?: string }) {
  const territoire = useTerritoire();
  const [onglet, setOnglet] = useState<OngletFoyer>(
    (ONGLETS_FOYER as readonly string[]).includes(depart ?? '') ? (depart as OngletFoyer) : 'membres',
  );
  const { membres, avatars, erreur, setErreur, relire } = useFoyer();
  const [fiche, setFiche] = useState<Membre | null>(null);
  const [versionPhotos, setVersionPhotos] = useState(0);
  const [reglage, setReglage] = useState<{ membreId: number; leger: boolean } | null>(null);

  const ids = useMemo(() => (membres ?? []).flatMap((m) => (m.id === null ? [] : [m.id])), [membres]);
  const photos = usePhotos(ids, versionPhotos);
  const apparences = useMemo(() => (membres && avatars ? apparenceAvatar(membres, avatars) : null), [membres, avatars]);
  const avatarsStockes = useMemo(() => new Set((avatars ?? []).map((a) => a.membre_id)), [avatars]);

  const changerOnglet = (o: OngletFoyer) => {
    setOnglet(o);
    setFiche(null);
    void relire();
  };

  const f = t.foyer;
  if (reglage) {
    return (
      <div className="page ecran-foyer">
        <ParametrageSac
          membreId={reglage.membreId}
          leger={reglage.leger}
          retour={() => {
            setReglage(null);
            void relire();
          }}
        />
      </div>
    );
  }

  return (
    <div className="page ecran-foyer">
      <EntetePage section={f.entete.section} nom={f.entete.nom} titre={f.entete.titre}>
        <p>{f.entete.description}</p>
      </EntetePage>
      <Onglets onglets={ONGLETS_FOYER} actif={onglet} choisir={changerOnglet} libelle={(o) => f.onglets[o]} aria={f.onglets.aria} />
      {erreur && <p className="bandeau alerte" role="alert">{erreur}</p>}

      {onglet === 'membres' && (
        <div role="tabpanel" aria-label={f.onglets.membres}>
          {territoire.id === 'fr' ? <ChoixDepartement signalerErreur={setErreur} /> : <ChoixEtatComte signalerErreur={setErreur} />}
          <TelephonesFoyer />
          {fiche ? (
            <FicheMembre
              key={fiche.id ?? 'nouveau'}
              membre={fiche}
              membres={membres ?? []}
              avatars={avatars}
              photoStockee={fiche.id !== null ? photos.get(fiche.id) ?? null : null}
              fermer={() => {
                setFiche(null);
                setVersionPhotos((v) => v + 1);
                void relire();
              }}
            />
          ) : (
            membres && (
              <ListeMembres
                membres={membres}
                apparences={apparences}
                avatarsStockes={avatarsStockes}
                photos={photos}
                ouvrir={(m) => setFiche(m ?? nouveauMembre())}
                supprimer={async (m) => {
                  try {
                    await api.supprimerMembre(m.id);
                    setErreur(null);
                  } catch (e) {
                    setErreur(texteErreur(e));
                  }
                  await relire();
                }}
              />
            )
          )}
        </div>
      )}

      {onglet === 'papiers' && membres && (
        <div role="tabpanel" aria-label={f.onglets.papiers}>
          <OngletPapiers membres={membres} />
        </div>
      )}

      {onglet === 'sacs' && membres && (
        <div role="tabpanel" aria-label={f.onglets.sacs}>
          <OngletSacs
            membres={membres}
            apparences={apparences}
            photos={photos}
            parametrer={(membreId, leger) => setReglage({ membreId, leger })}
          />
          {membres.length > 0 && <OutilsFoyer />}
        </div>
      )}
    </div>
  );
}
