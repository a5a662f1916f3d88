// The product sheet's rules: which sections open first, which copies need
// watching, and the household's per-unit values with their bounds.
import { etatEcheance, type Objet } from '../../../objets/regles';

export type Reglage = {
  genre: string;
  format: string;
  poids_g: number | null;
  kcal: number | null;
  volume_l: number | null;
  notes: string;
};

export type Section = 'exemplaires' | 'garder' | 'connaitre' | 'utilite' | 'entretien' | 'mesures';

// A copy needs watching when its expiry (own or estimated) or next upkeep is
// past or within 30 days, or its warranty ends within 30 days.
export function aSurveiller(o: Objet, jour?: string): boolean {
  const peremption = o.peremption ?? o.peremption_estimee ?? null;
  return (
    etatEcheance(peremption, jour) !== null ||
    etatEcheance(o.prochain_entretien ?? null, jour) !== null ||
    etatEcheance(o.garantie_jusquau ?? null, jour) === 'bientot'
  );
}

export function sectionsOuvertes(p: { depuisStocks: boolean; surveiller: boolean; manque: boolean; tenu: boolean }): Set<Section> {
  const s = new Set<Section>();
  if (p.surveiller) {
    s.add('exemplaires');
    s.add('entretien');
  }
  if (p.manque) s.add('garder');
  if (p.depuisStocks) return s;
  if (p.manque) s.add('connaitre');
  if (!p.tenu) {
    s.add('connaitre');
    s.add('utilite');
  } else if (s.size === 0) {
    s.add('exemplaires');
  }
  return s;
}

export type Mesure = 'poids_g' | 'kcal' | 'volume_l';
export const MESURES: readonly Mesure[] = ['poids_g', 'kcal', 'volume_l'];

// Weight above 0 and at most 10 000 000 g, calories 0 to 1 000 000, volume
// above 0 and at most 1 000 000 L; an empty field is no value.
export function lireMesure(m: Mesure, texte: string): { ok: boolean; valeur: number | null } {
  if (texte.trim() === '') return { ok: true, valeur: null };
  const n = Number(texte.trim().replace(',', '.'));
  if (!Number.isFinite(n)) return { ok: false, valeur: null };
  const ok = m === 'kcal' ? n >= 0 && n <= 1_000_000 : n > 0 && n <= (m === 'poids_g' ? 10_000_000 : 1_000_000);
  return { ok, valeur: ok ? n : null };
}

// The values to save when every field reads and one differs from what is
// stored; null otherwise (the save button stays disabled).
export function mesuresAEnregistrer(
  saisies: Record<Mesure, string>, stocke: Reglage | undefined,
): Record<Mesure, number | null> | null {
  const lues = MESURES.map((m) => [m, lireMesure(m, saisies[m])] as const);
  if (lues.some(([, l]) => !l.ok)) return null;
  const valeurs = Object.fromEntries(lues.map(([m, l]) => [m, l.valeur])) as Record<Mesure, number | null>;
  const change = MESURES.some((m) => valeurs[m] !== (stocke?.[m] ?? null));
  return change ? valeurs : null;
}

// What splitting one unit off a line saves: the line one unit lighter, and a
// new line of one unit with no position and no fill level.
export function uniteAPart(o: Objet): { reste: Objet; nouvelle: Objet } {
  return {
    reste: { ...o, quantite: o.quantite - 1 },
    nouvelle: { ...o, id: null, quantite: 1, x: null, y: null, remplissage: null, photo: false },
  };
}
