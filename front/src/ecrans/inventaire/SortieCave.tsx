// Taking bottles out of a lot, with the lot's past exits.
import { useEffect, useState, type FormEvent } from 'react';
import { Couche } from '../../cadre/Couche';
import { apiSites } from '../../client/api';
import { texteErreur } from '../../coquille';
import { formats, t } from '../../langues';
import { aujourdhuiPlus } from '../../langues/formats';
import { MOTIFS, type Lot, type Sortie } from './regles-cave';

const c = () => t.cave;

export function SortieCave({ lot, nom, fermer, enregistre }: { lot: Lot; nom: string; fermer: () => void; enregistre: () => void }) {
  const [restantes, setRestantes] = useState(lot.restantes ?? 0);
  const [bouteilles, setBouteilles] = useState('1');
  const [motif, setMotif] = useState<string>('bue');
  const [le, setLe] = useState(aujourdhuiPlus(0));
  const [note, setNote] = useState('');
  const [sorties, setSorties] = useState<Sortie[] | null>(null);
  const [erreur, setErreur] = useState<string | null>(null);
  const [enCours, setEnCours] = useState(false);

  const relire = () => {
    if (lot.id !== null) apiSites.sorties<Sortie[]>(lot.id).then(setSorties, (e) => setErreur(texteErreur(e)));
  };
  useEffect(relire, [lot.id]);

  const sortir = async (e: FormEvent) => {
    e.preventDefault();
    const n = Number(bouteilles);
    if (!Number.isInteger(n) || n < 1 || n > restantes) return setErreur(t.cave.restantes(restantes, lot.entrees));
    if (le > aujourdhuiPlus(0)) return setErreur(c().dateFuture);
    setEnCours(true);
    try {
      await apiSites.sortir({ lot_id: lot.id, bouteilles: n, motif, le, note });
      // The dialog stays open on the lot's history, the new exit at its top.
      setRestantes((r) => r - n);
      setBouteilles('1');
      setNote('');
      setErreur(null);
      relire();
      enregistre();
    } catch (err) {
      setErreur(texteErreur(err));
    } finally {
      setEnCours(false);
    }
  };

  return (
    <Couche
      titre={c().sortieTitre(nom)}
      fermer={fermer}
      classe="sortie-cave"
      actions={
        <>
          <button type="button" onClick={fermer}>{t.commun.fermer}</button>
          <button type="submit" form="sortie-cave" className="principal" disabled={enCours || restantes <= 0}>{c().sortir}</button>
        </>
      }
    >
      <form id="sortie-cave" onSubmit={(e) => void sortir(e)}>
        {erreur && <p className="bandeau alerte" role="alert">{erreur}</p>}
        <p className="restantes">{c().restantes(restantes, lot.entrees)}</p>
        <label>
          {c().combienSortir}
          <input type="number" min={1} max={restantes} value={bouteilles} onChange={(e) => setBouteilles(e.target.value)} />
        </label>
        <label>
          {c().motif}
          <select value={motif} onChange={(e) => setMotif(e.target.value)}>
            {MOTIFS.map((m) => <option key={m} value={m}>{c().motifs[m]}</option>)}
          </select>
        </label>
        <label>
          {c().le}
          <input type="date" value={le} max={aujourdhuiPlus(0)} onChange={(e) => setLe(e.target.value)} />
        </label>
        <label>
          {c().note}
          <textarea value={note} maxLength={2000} onChange={(e) => setNote(e.target.value)} />
        </label>
      </form>
      <h3>{c().sortiesPassees}</h3>
      {sorties !== null && sorties.length === 0 && <p>{c().aucuneSortie}</p>}
      {sorties && sorties.length > 0 && (
        <ul className="sorties-cave">
          {sorties.map((s) => (
            <li key={s.id}>
              {c().ligneSortie(formats.dateJour(s.le), s.bouteilles, c().motifs[s.motif] ?? s.motif)}
              {s.note && ` ${t.commun.cite(s.note)}`}
            </li>
          ))}
        </ul>
      )}
    </Couche>
  );
}
