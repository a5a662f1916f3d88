// A tick list kept under one storage key: unticked items first, ticked ones
// folded in the done group. Each item's id is its index as text.
import type { ReactNode } from 'react';
import { TachesFaites } from '../../composants/TachesFaites';
import { partagerCoches } from './logique';
import { useIdsStockes } from './stockage';

export function ListeCochee({ titre, cle, items, numerotee = false, rendu }: {
  titre: string;
  cle: string;
  items: readonly string[];
  numerotee?: boolean;
  rendu?: (texte: string, index: number) => ReactNode;
}) {
  const [coches, setCoches] = useIdsStockes(cle);
  if (items.length === 0) return null;
  const { aFaire, faits } = partagerCoches(items, (_, i) => String(i), coches);
  const basculer = (i: number) => {
    const id = String(i);
    setCoches(coches.includes(id) ? coches.filter((c) => c !== id) : [...coches, id]);
  };
  const ligne = ([texte, i]: [string, number]) => (
    <li key={i}>
      <label className="coche">
        <input type="checkbox" checked={coches.includes(String(i))} onChange={() => basculer(i)} />
        <span>{numerotee && `${i + 1}. `}{rendu ? rendu(texte, i) : texte}</span>
      </label>
    </li>
  );
  return (
    <div className="liste-cochee">
      <p className="entete-liste">
        <span>{titre}</span> <span className="compte">{`${faits.length} / ${items.length}`}</span>
      </p>
      <ul>
        {aFaire.map(ligne)}
        <TachesFaites nombre={faits.length}>{faits.map(ligne)}</TachesFaites>
      </ul>
    </div>
  );
}
