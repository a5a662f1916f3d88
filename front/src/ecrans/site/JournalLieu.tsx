// The place history: what changed in the place, newest first, one page of
// 100 entries at a time; near-identical additions or removals make one line.
import { useCallback, useEffect, useState } from 'react';
import { apiObjets } from '../../client/api';
import { useTerritoire } from '../../client/territoire';
import { texteErreur } from '../../coquille';
import { formats, t } from '../../langues';
import { libellePiece } from '../../lieux/maison';
import type { Habitation } from '../../lieux/types';
import { textesLibelles } from '../../objets/FormulaireObjet';
import { libelleObjet } from '../../objets/regles';
import { distanceAffichee, enMiles } from '../inventaire/entretien/regles-entretien';
import { libelles } from './libelles';
import { champsChanges, grouperJournal, resumeModificationObjet, type EntreeJournal, type LigneJournal } from './regles-site';

export const PAGE_JOURNAL = 100;

type Ligne = Record<string, unknown>;
const texte = (v: unknown) => (v == null ? '' : typeof v === 'object' ? JSON.stringify(v) : String(v));
const nombre = (v: unknown) => (typeof v === 'number' ? v : Number(v));

export function JournalLieu({ habitation }: { habitation: Habitation }) {
  const th = t.site.historique;
  const { unites } = useTerritoire();
  const [entrees, setEntrees] = useState<EntreeJournal[] | null>(null);
  const [encore, setEncore] = useState(false);
  const [erreur, setErreur] = useState<string | null>(null);

  const lirePage = useCallback(async (apres: EntreeJournal | null) => {
    const filtre: Record<string, unknown> = { habitation_id: habitation.id, limite: PAGE_JOURNAL };
    if (apres) Object.assign(filtre, { avant_le_ms: apres.le_ms, avant_id: apres.id });
    try {
      const page = await apiObjets.journal<EntreeJournal[]>(filtre);
      setEntrees((e) => (apres ? [...(e ?? []), ...page] : page));
      setEncore(page.length >= PAGE_JOURNAL);
      setErreur(null);
    } catch (e) {
      setErreur(texteErreur(e));
    }
  }, [habitation.id]);

  useEffect(() => void lirePage(null), [lirePage]);

  const piece = (uid: unknown) => {
    if (uid === 'toit') return t.site.feuille.surLeToit;
    const i = habitation.pieces.findIndex((p) => p.uid === uid);
    return i >= 0 ? libellePiece(habitation.pieces, i, habitation.structures, libelles()) : t.site.feuille.sansPiece;
  };
  const distance = (km: unknown) => `${formats.nombre(distanceAffichee(nombre(km), unites), 0)} ${enMiles(unites) ? 'mi' : 'km'}`;
  const geste = (g: unknown) => t.entretien.gestesLieu[texte(g)] ?? t.objets.gestes[texte(g)] ?? texte(g);

  const resume = (e: EntreeJournal): string => {
    const v: Ligne = e.apres ?? e.avant ?? {};
    const joindre = (...parts: unknown[]) => parts.map(texte).filter((s) => s.trim() !== '').join(' · ');
    switch (e.sujet) {
      case 'objets': {
        const nom = libelleObjet({ nom: texte(v.nom), genre: texte(v.genre) }, textesLibelles());
        if (e.action !== 'modification') return nom;
        return [nom, ...resumeModificationObjet(e, th, piece)].join(' · ');
      }
      case 'habitations':
        return texte(v.nom);
      case 'entretiens_faits':
        return joindre(geste(v.geste), v.le, v.note);
      case 'voitures_releves':
        return joindre(distance(v.km), v.le);
      case 'voitures':
        return v.vidange_km == null ? th.vidangeDefaut : th.vidangeTous(distance(v.vidange_km));
      case 'cave_vins':
        return joindre(v.domaine, v.cuvee, v.appellation);
      case 'cave_lots':
        return joindre(th.bouteillesEntrees(nombre(v.entrees)), v.emplacement);
      case 'cave_sorties':
        return joindre(th.bouteillesSorties(nombre(v.bouteilles)), v.motif, v.note);
      default:
        return e.action === 'modification' ? th.champs(champsChanges(e).length) : texte(v.nom);
    }
  };

  if (erreur && !entrees) return <p className="alerte-texte" role="alert">{erreur}</p>;
  if (!entrees) return <p className="chargement">{th.lecture}</p>;
  const lignes = grouperJournal(entrees);
  return (
    <section className="journal-lieu">
      <h3>{th.titre}</h3>
      <p className="petit">{th.intro}</p>
      {erreur && <p className="alerte-texte" role="alert">{erreur}</p>}
      {lignes.length === 0 ? (
        <p>{th.vide}</p>
      ) : (
        <ol className="lignes-journal">
          {lignes.map((l) => <LigneHistorique key={l.entree.id} ligne={l} resume={resume(l.entree)} />)}
        </ol>
      )}
      {encore && (
        <button type="button" onClick={() => void lirePage(entrees[entrees.length - 1])}>{th.plusAncien}</button>
      )}
    </section>
  );
}

function LigneHistorique({ ligne: { entree: e, nombre: n }, resume }: { ligne: LigneJournal; resume: string }) {
  const th = t.site.historique;
  const changes = e.action === 'modification' ? champsChanges(e) : [];
  const code = (v: unknown) => (v == null || v === '' ? '—' : <code>{texte(v)}</code>);
  return (
    <li className="ligne-journal" data-sujet={e.sujet} data-action={e.action}>
      <time dateTime={new Date(e.le_ms).toISOString()}>{formats.dateHeure(new Date(e.le_ms))}</time>{' '}
      <strong>{`${th.sujets[e.sujet] ?? e.sujet} · ${th.actions[e.action] ?? e.action}`}</strong>
      {n > 1 && <span className="nombre-journal"> {th.fois(n)}</span>}
      {resume && <span className="resume-journal"> — {resume}</span>}
      <span className="auteur-journal petit">
        {' '}{th.par(e.auteur_nom?.trim() ? e.auteur_nom : th.sansAuteur)} · {e.local ? th.cetAppareil : th.autreAppareil}
      </span>
      {changes.length > 0 && (
        <details>
          <summary>{th.detail}</summary>
          <table className="detail-journal">
            <thead>
              <tr><th>{th.champ}</th><th>{th.avant}</th><th>{th.apres}</th></tr>
            </thead>
            <tbody>
              {changes.map((c) => (
                <tr key={c.champ}><td>{c.champ}</td><td>{code(c.avant)}</td><td>{code(c.apres)}</td></tr>
              ))}
            </tbody>
          </table>
        </details>
      )}
    </li>
  );
}
