// One planned gesture: what, where, when, how often, and "Fait aujourd'hui".
import { useTerritoire } from '../../../client/territoire';
import { formats, t } from '../../../langues';
import { libelleGenre } from '../../../langues/libelles';
import { enMiles, distanceAffichee, urgent, type EntretienPrevu } from './regles-entretien';
import { FormulaireGeste } from './FormulaireGeste';
import { LienFiche } from '../../../fiches/FenetreFiche';

export function libelleGeste(item: Pick<EntretienPrevu, 'objet_id' | 'geste'>): string {
  if (item.objet_id === null) return t.entretien.gestesLieu[item.geste] ?? item.geste;
  return t.objets.gestes[item.geste] ?? item.geste;
}

export function libelleQuoi(item: Pick<EntretienPrevu, 'objet_id' | 'nom' | 'genre'>): string {
  if (item.objet_id === null) return t.entretien.batiment;
  return item.nom.trim() || libelleGenre(t, item.genre);
}

export function texteDelai(item: EntretienPrevu, unites: Parameters<typeof enMiles>[0]): string {
  const e = t.entretien;
  if (item.prochain_le === null) {
    if (item.objet_id === null) return e.jamaisNote;
    return item.geste === 'controle-technique' ? e.dernierControle : e.dateDepart;
  }
  const parts: string[] = [];
  if (item.jours !== null) parts.push(item.jours < 0 ? e.retard(-item.jours) : item.jours === 0 ? e.aujourdhui : e.dans(item.jours));
  parts.push(e.le(formats.dateJour(item.prochain_le)));
  if (item.km_restants !== null) {
    const d = `${formats.nombre(distanceAffichee(Math.abs(item.km_restants), unites), 0)} ${enMiles(unites) ? 'mi' : 'km'}`;
    parts.push(item.km_restants < 0 ? e.kmDepasses(d) : e.kmRestants(d));
  }
  let texte = parts.join(', ');
  if (item.estimee) texte += ` (${item.geste === 'peremption' ? e.estimeeAchat : e.estimeeCompteur})`;
  return texte;
}

export function texteRythme(item: EntretienPrevu): string {
  const e = t.entretien;
  if (item.geste === 'peremption') return e.peremption;
  if (item.mois === null) return '';
  const rythme = item.geste === 'remplacer' ? e.dureeDeVie(item.mois) : e.tousLes(item.mois);
  if (item.objet_id === null) return rythme;
  // A sheet is shown as its link beside this text.
  if (!item.choisi && item.fiche !== null) return rythme;
  return `${rythme} · ${item.choisi ? e.intervalleChoisi : e.aSourcer}`;
}

export function LigneEntretien({ item, piece, ouvert, ouvrir, fermer, fini }: {
  item: EntretienPrevu; piece: string; ouvert: boolean; ouvrir: () => void; fermer: () => void; fini: () => void;
}) {
  const { unites } = useTerritoire();
  const presse = urgent(item);
  return (
    <li className={`ligne-entretien${presse ? ' urgent' : ''}${item.jours !== null && item.jours < 0 ? ' en-retard' : ''}`}>
      <div className="quoi">
        <strong>{libelleQuoi(item)} · {libelleGeste(item)}</strong>
        {piece && <span className="discret"> — {piece}</span>}
      </div>
      <div className="quand">{texteDelai(item, unites)}</div>
      {texteRythme(item) && (
        <div className="rythme discret">
          {texteRythme(item)}
          {item.geste !== 'peremption' && !item.choisi && item.fiche !== null && item.objet_id !== null && item.mois !== null && (
            <>{' · '}<LienFiche numero={item.fiche} libelle={t.entretien.fiche} /></>
          )}
        </div>
      )}
      {item.geste !== 'peremption' && !ouvert && (
        <button type="button" className={presse ? 'principal' : ''} onClick={ouvrir}>{t.entretien.faitAujourdhui}</button>
      )}
      {ouvert && <FormulaireGeste item={item} annuler={fermer} fini={fini} />}
    </li>
  );
}
