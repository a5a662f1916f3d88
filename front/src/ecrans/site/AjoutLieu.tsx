// The add-place wizard: the kind of dwelling, its name and address (the
// place editor, saved when moving on), then its rooms in the place editor of
// the plan. It ends with the id of the place saved so far, or none.
import { useRef, useState } from 'react';
import { api } from '../../client/api';
import { texteErreur } from '../../coquille';
import { t } from '../../langues';
import type { Habitation } from '../../lieux/types';
import { EditeurLieu } from '../situation/EditeurLieu';
import type { CatalogueExpositions } from '../situation/regles-situation';
import { enregistrementsTermines, LieuPieceParPiece } from './LieuPieceParPiece';

type EtapeAjout = 'type' | 'adresse' | 'logement';
type Vue = EtapeAjout | 'relecture';
const ETAPES_AJOUT: EtapeAjout[] = ['type', 'adresse', 'logement'];

function Silhouette({ genre }: { genre: 'maison' | 'appartement' }) {
  return (
    <svg viewBox="0 0 64 64" width="64" height="64" aria-hidden="true" className="silhouette-lieu">
      {genre === 'maison' ? (
        <path d="M8 30 L32 10 L56 30 L50 30 L50 54 L14 54 L14 30 Z M27 54 L27 40 L37 40 L37 54" fill="currentColor" fillRule="evenodd" />
      ) : (
        <path d="M14 6 H50 V58 H14 Z M20 12 V20 H28 V12 Z M36 12 V20 H44 V12 Z M20 26 V34 H28 V26 Z M36 26 V34 H44 V26 Z M20 40 V48 H28 V40 Z M36 40 V48 H44 V40 Z" fill="currentColor" fillRule="evenodd" />
      )}
    </svg>
  );
}

export function AjoutLieu({ initial, catalogue, fin }: {
  initial: Habitation; catalogue?: CatalogueExpositions | null; fin: (id: number | null) => void;
}) {
  const ta = t.site.ajout;
  const [etape, setEtape] = useState<Vue>('type');
  const [lieu, setLieu] = useState<Habitation>(initial);
  const [erreur, setErreur] = useState<string | null>(null);
  // The editor leaves the same way for "Suivant" and "Annuler": a submitted
  // form is "Suivant".
  const suite = useRef(false);

  // The saved place as it stands now (the rooms step saves on its own), so
  // that the editor's next save keeps the rooms.
  const relire = async (id: number) => {
    try {
      const frais = (await api.habitations<Habitation[]>()).find((h) => h.id === id);
      if (frais) setLieu(frais);
    } catch (e) {
      setErreur(texteErreur(e));
    }
  };

  // Leaving the rooms: the rooms editor goes first, which sends its pending
  // change, and the place is read once that save has landed.
  const aller = async (e: EtapeAjout) => {
    setErreur(null);
    if (etape === 'logement' && e !== 'logement' && lieu.id != null) {
      setEtape('relecture');
      await new Promise((ok) => window.setTimeout(ok, 0));
      await enregistrementsTermines();
      await relire(lieu.id);
    }
    setEtape(e);
  };

  // The screen reads the place again after the wizard: the rooms' last save first.
  const terminer = async () => {
    setEtape('relecture');
    await new Promise((ok) => window.setTimeout(ok, 0));
    await enregistrementsTermines();
    fin(lieu.id);
  };

  const adresseQuittee = async (id: number | null) => {
    if (!suite.current || id == null) return fin(id);
    await relire(id);
    setLieu((h) => ({ ...h, id }));
    setEtape('logement');
  };

  const choisirType = (patch: Partial<Habitation>) => {
    setLieu((h) => ({ ...h, ...patch }));
    setEtape('adresse');
  };

  return (
    <section className="ajout-lieu" aria-label={ta.titre}>
      <h2>{ta.titre}</h2>
      <ol className="barre-etapes" aria-label={ta.etapesAria}>
        {ETAPES_AJOUT.map((e, i) => (
          <li key={e}>
            <button
              type="button"
              aria-current={e === etape ? 'step' : undefined}
              disabled={e === 'logement' && lieu.id == null}
              onClick={() => void aller(e)}
            >
              <span className="numero-etape">{i + 1}</span> {ta.etapes[e]}
            </button>
          </li>
        ))}
      </ol>
      {erreur && <p className="bandeau alerte" role="alert">{erreur}</p>}
      {etape === 'relecture' && <p className="chargement">{t.site.chargement}</p>}

      {etape === 'type' && (
        <div className="etape-type-lieu">
          <p className="question">{ta.question}</p>
          <div className="choix-type-lieu">
            <button type="button" onClick={() => choisirType({ logement: 'maison', etage: 0 })}>
              <Silhouette genre="maison" />
              <strong>{ta.maison}</strong>
              <small>{ta.maisonAide}</small>
            </button>
            <button type="button" onClick={() => choisirType({ logement: 'appartement' })}>
              <Silhouette genre="appartement" />
              <strong>{ta.appartement}</strong>
            </button>
          </div>
          <div className="actions">
            <button type="button" onClick={() => fin(lieu.id)}>{ta.annuler}</button>
          </div>
        </div>
      )}

      {etape === 'adresse' && (
        <div
          className="etape-adresse-lieu"
          onSubmitCapture={() => {
            suite.current = true;
            setErreur(null);
          }}
          // The name is the editor's only required field: the browser's own
          // bubble gives way to the wizard's message.
          onInvalidCapture={(e) => {
            e.preventDefault();
            setErreur(t.situation.editeur.nomDabord);
          }}
          onClickCapture={(e) => {
            if ((e.target as HTMLElement).closest('button[type="button"]')) suite.current = false;
          }}
        >
          <EditeurLieu
            key={lieu.id ?? 'nouveau'}
            initial={lieu}
            catalogue={catalogue}
            fini={(id) => void adresseQuittee(id)}
            libelles={{ annuler: ta.annuler, valider: ta.suivant }}
          />
        </div>
      )}

      {etape === 'logement' && lieu.id != null && (
        <div className="etape-pieces-lieu">
          <p className="petit">{ta.notePieces}</p>
          <LieuPieceParPiece habitationId={lieu.id} etapeInitiale="chambres" />
          <div className="actions">
            <button type="button" onClick={() => void aller('adresse')}>{ta.modifierAdresse}</button>
            <button type="button" className="principal" onClick={() => void terminer()}>{ta.terminer}</button>
          </div>
        </div>
      )}
    </section>
  );
}
