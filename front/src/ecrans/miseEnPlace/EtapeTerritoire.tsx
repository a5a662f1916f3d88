// Step "territoire": the household's territory and, with it, the language.
import { useEffect, useState } from 'react';
import { enregistrerReglages, instantane } from '../../appareil/appareil';
import { api } from '../../client/api';
import { subdivisions, type IdTerritoire } from '../../client/regles-territoire';
import { lireTerritoire } from '../../client/territoire';
import { lire, NoteAVenir } from '../../composants/lecture';
import { comparerNoms, langueInterface, rouvrirPage, t } from '../../langues';
import { estLangue } from '../../langues/choix';
import { ecrireSession } from '../../navigation/requetes';
import { ChampsSubdivision } from '../parametres/ChampsSubdivision';
import { confirmerChangement } from '../parametres/OngletGeneral';
import { langueDuTerritoire } from '../parametres/regles-parametres';
import { useActionPrincipale, useMiseEnPlace } from './MiseEnPlace';
import { CLE_REPRISE, type Etape } from './regles-mise-en-place';

export type TerritoireLu = { id: IdTerritoire; etat: string | null; comte?: string | null };
type Subdivision = { code: string; nom: string; nom_francais?: string | null };

// During a first run, a French household on an American or British system is
// offered that territory instead.
export function territoirePropose(courant: IdTerritoire, premiere: boolean, langueNavigateur: string): IdTerritoire {
  if (!premiere || courant !== 'fr') return courant;
  if (/-US$/i.test(langueNavigateur)) return 'us';
  if (/-GB$/i.test(langueNavigateur)) return 'uk';
  return courant;
}

export function EtapeTerritoire({ etapeSuivante }: { etapeSuivante: Etape }) {
  const { premiere, territoire, relireTerritoire } = useMiseEnPlace();
  const [listes, setListes] = useState<{ us: Subdivision[]; uk: Subdivision[] }>({ us: [], uk: [] });
  const [choix, setChoix] = useState<{ id: IdTerritoire; etat: string; comte: string } | null>(null);
  const [changerLangue, setChangerLangue] = useState(false);
  const x = t.miseEnPlace.territoire;

  useEffect(() => {
    void Promise.all([
      lire(() => api.etatsAmericains<Subdivision[]>(), 'etats_americains'),
      lire(() => api.nationsBritanniques<Subdivision[]>(), 'nations_britanniques'),
    ]).then(([us, uk]) => setListes({ us: us.etat === 'ok' ? us.valeur : [], uk: uk.etat === 'ok' ? uk.valeur : [] }));
  }, []);
  useEffect(() => {
    if (territoire.etat !== 'ok' || choix) return;
    const propose = territoirePropose(territoire.valeur.id, premiere, navigator.language);
    const meme = propose === territoire.valeur.id;
    setChoix({ id: propose, etat: meme ? territoire.valeur.etat ?? '' : '', comte: meme ? territoire.valeur.comte ?? '' : '' });
    setChangerLangue(propose !== 'fr' && propose !== territoire.valeur.id);
  }, [territoire, premiere, choix]);

  const langueCible = choix ? langueDuTerritoire(choix.id) : langueInterface;
  const offreLangue = choix !== null && langueCible !== langueInterface;
  const changeLangue = offreLangue && changerLangue;
  const absente = territoire.etat === 'absente';

  useActionPrincipale(
    {
      libelle: changeLangue ? (langueCible === 'fr' ? x.continuerFrancais : x.continuerAnglais) : t.miseEnPlace.continuer,
      desactive: !absente && (territoire.etat !== 'ok' || choix === null),
      agir: async () => {
        if (absente || territoire.etat !== 'ok' || !choix) return true;
        if (!premiere && !(await confirmerChangement(territoire.valeur.id, choix.id))) return false;
        const etat = choix.id === 'fr' || choix.etat === '' ? null : choix.etat;
        const comte = etat !== null && choix.comte.trim() !== '' ? choix.comte.trim() : null;
        await api.choisirTerritoire(choix.id, etat, comte);
        await lireTerritoire().catch(() => {});
        await api.cataloguePreparation().catch(() => {});
        await relireTerritoire();
        if (changeLangue && estLangue(langueCible)) {
          await enregistrerReglages({ ...instantane().reglages, langue: langueCible });
          ecrireSession(CLE_REPRISE, etapeSuivante);
          rouvrirPage('accueil');
          return false;
        }
        return true;
      },
    },
    [absente, territoire, choix, changeLangue, langueCible, premiere, etapeSuivante],
  );

  if (absente) return <NoteAVenir quoi={t.parametres.territoire.note} />;
  if (!choix) return <p>{t.commun.chargement}</p>;
  const liste = choix.id === 'us' ? listes.us : choix.id === 'uk' ? listes.uk : [];
  const options = subdivisions(choix.id, liste, langueInterface === 'fr', comparerNoms);
  return (
    <div className="etape-territoire">
      <p>{x.question}</p>
      <div role="radiogroup" aria-label={t.parametres.territoire.libelle} className="choix-territoires">
        {(['fr', 'us', 'uk'] as const).map((id) => (
          <label key={id} className="case">
            <input
              type="radio"
              name="territoire"
              checked={choix.id === id}
              onChange={() => {
                setChoix({ id, etat: '', comte: '' });
                setChangerLangue(id !== 'fr');
              }}
            />
            <span>
              <strong>{t.parametres.territoire.choix[id]}</strong>
              <small className="discret">{x.details[id]}</small>
            </span>
          </label>
        ))}
      </div>
      {choix.id !== 'fr' && (
        <div className="champs">
          <ChampsSubdivision
            choix={choix}
            options={options}
            libelles={choix.id === 'us'
              ? { etat: x.etat, choisir: x.choisirEtat, comte: x.comte, exemple: t.foyer.etatComte.exemple }
              : { etat: x.nation, choisir: x.choisirNation, comte: x.conseil, exemple: t.foyer.nationConseil.exemple }}
            changer={setChoix}
          />
          <p className="discret large">{choix.id === 'us' ? x.aideEtat : x.aideNation}</p>
        </div>
      )}
      {offreLangue && (
        <label className="case">
          <input type="checkbox" checked={changerLangue} onChange={(e) => setChangerLangue(e.target.checked)} />
          <span>
            {t.changementTerritoire.langue[langueCible]}
            <small className="discret">{t.changementTerritoire.langue.detail}</small>
          </span>
        </label>
      )}
      {!premiere && territoire.etat === 'ok' && choix.id !== territoire.valeur.id && <p className="discret">{t.parametres.territoire.radio}</p>}
    </div>
  );
}
