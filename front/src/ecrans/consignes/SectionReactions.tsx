// "Réactions dans l'ordre": for a place, a scenario and the household's
// decision, the priorities and the useful items with where they are, as the
// back end works them out. Typing what is happening asks again after a pause.
import { useEffect, useRef, useState } from 'react';
import { apiAides } from '../../client/api';
import { texteErreur } from '../../coquille';
import { formats, t } from '../../langues';
import './reactions.css';

export const DEPARTS = ['rester', 'partir-vite', 'partir-trois-jours'] as const;
export type Depart = (typeof DEPARTS)[number];

export type Priorite = { cle: string; titre: string; detail: string };
export type ObjetReaction = { genre: string; nom: string; quantite: number | null; emplacements: string[]; perime: boolean };
export type DonneesReactions = {
  scenario: string;
  depart: Depart;
  priorites: Priorite[];
  objets_au_lieu: number;
  objets: ObjetReaction[];
  manquants: string[];
  contre_conduite: boolean;
  source: string;
};

const SITUATION_MAX = 600;
const PAUSE_MS = 400;

export function SectionReactions({ habitationId, scenario, deplacement, departPropose }: {
  habitationId: number;
  scenario: string;
  deplacement?: string;
  departPropose?: Depart;
}) {
  const textes = t.reactions;
  const [depart, setDepart] = useState<Depart>(departPropose ?? 'rester');
  const [situation, setSituation] = useState('');
  const [donnees, setDonnees] = useState<DonneesReactions | null>(null);
  const [erreur, setErreur] = useState<string | null>(null);
  const appel = useRef(0);

  useEffect(() => {
    if (departPropose) setDepart(departPropose);
  }, [departPropose]);

  useEffect(() => {
    const numero = ++appel.current;
    const lancer = () => {
      apiAides
        .preparerReactions<DonneesReactions>(habitationId, scenario, depart, situation)
        .then((d) => {
          if (numero !== appel.current) return;
          setDonnees(d);
          setErreur(null);
        })
        .catch((e) => numero === appel.current && setErreur(texteErreur(e)));
    };
    if (situation === '') {
      lancer();
      return undefined;
    }
    const minuterie = window.setTimeout(lancer, PAUSE_MS);
    return () => window.clearTimeout(minuterie);
  }, [habitationId, scenario, depart, deplacement, situation]);

  const choisir = (d: Depart) => {
    setDepart(d);
    setErreur(null);
  };
  // An answer for another decision, still on its way, is never shown.
  const vue = donnees?.depart === depart ? donnees : null;

  return (
    <section className="reactions" aria-label={textes.titre}>
      <h3>{textes.titre}</h3>
      <p>{textes.intro}</p>
      <div className="departs" role="radiogroup" aria-label={textes.titre}>
        {DEPARTS.map((d) => (
          <button key={d} type="button" role="radio" aria-checked={depart === d} className={depart === d ? 'actif' : undefined} onClick={() => choisir(d)}>
            <span className="titre-depart">{textes.departs[d].titre}</span>
            <span className="resume-depart">{textes.departs[d].resume}</span>
          </button>
        ))}
      </div>
      <label className="champ">
        <span>{textes.situation}</span>
        <textarea rows={2} maxLength={SITUATION_MAX} value={situation} onChange={(e) => setSituation(e.target.value)} />
      </label>
      {erreur && <p className="bandeau alerte" role="alert">{erreur}</p>}
      {vue && <FicheReactions donnees={vue} />}
      <p className="note">{textes.sansAssistant}</p>
    </section>
  );
}

function FicheReactions({ donnees }: { donnees: DonneesReactions }) {
  const textes = t.reactions;
  return (
    <>
      {donnees.contre_conduite && (
        <p className="bandeau alerte" role="alert">{donnees.depart === 'rester' ? textes.contreRester : textes.contrePartir}</p>
      )}
      {donnees.priorites.length > 0 && (
        <>
          <h4>{textes.priorites}</h4>
          <ol className="priorites">
            {donnees.priorites.map((p) => (
              <li key={p.cle} className={p.cle === 'secours' ? 'alerte' : undefined}>{textes.priorite(p.titre, p.detail)}</li>
            ))}
          </ol>
        </>
      )}
      {donnees.objets_au_lieu === 0 && <p className="bandeau">{textes.inventaireVide}</p>}
      {donnees.objets.length > 0 ? (
        <details open>
          <summary>{textes.objetsRetenus(donnees.objets.length)}</summary>
          <ul className="objets-retenus">
            {donnees.objets.map((o) => (
              <li key={`${o.genre}/${o.nom}`}>
                {textes.objet(o.nom, o.quantite === null ? '?' : formats.nombre(o.quantite, 1))}
                {o.perime && <span className="perime"> {textes.datePassee}</span>}
                {o.emplacements.length > 0 && <span className="emplacements"> · {o.emplacements.join(' ; ')}</span>}
              </li>
            ))}
          </ul>
        </details>
      ) : (
        donnees.objets_au_lieu > 0 && <p>{textes.aucunObjetUtile}</p>
      )}
      {donnees.manquants.length > 0 && <p>{textes.manquants(donnees.manquants.join(', '))}</p>}
    </>
  );
}
