// Finding a kind in the catalogue from a few typed words: accents and case
// ignored, plurals folded, one typing slip forgiven in longer words.
import { replier } from '../../../texte/repli';

const MOTS_VIDES = new Set(['de', 'du', 'des', 'la', 'le', 'les', 'un', 'une', 'et', 'en', 'au', 'aux', 'pour', 'the', 'of', 'and', 'for', 'an']);

export function motsDe(texte: string): string[] {
  return replier(texte)
    .split(/[^\p{L}\p{N}]+/u)
    .filter((m) => m !== '');
}

const sansPluriel = (m: string) => (m.length > 3 && /[sx]$/.test(m) ? m.slice(0, -1) : m);

// The query's words: stop words and lone letters dropped unless nothing
// would be left, then plurals folded.
export function motsRequete(requete: string): string[] {
  const tous = motsDe(requete);
  const utiles = tous.filter((m) => !MOTS_VIDES.has(m) && (m.length > 1 || /\d/.test(m)));
  return (utiles.length > 0 ? utiles : tous).map(sansPluriel);
}

// At most one insertion, deletion, substitution or swap of neighbours.
export function unEcart(a: string, b: string): boolean {
  if (a === b) return true;
  if (Math.abs(a.length - b.length) > 1) return false;
  let i = 0;
  while (i < a.length && i < b.length && a[i] === b[i]) i += 1;
  if (a.length === b.length) {
    if (a.slice(i + 1) === b.slice(i + 1)) return true;
    return a[i] === b[i + 1] && a[i + 1] === b[i] && a.slice(i + 2) === b.slice(i + 2);
  }
  return a.length > b.length ? a.slice(i + 1) === b.slice(i) : a.slice(i) === b.slice(i + 1);
}

export function scoreMot(requete: string, mots: readonly string[]): number {
  let meilleur = 0;
  for (const m of mots) {
    let s = 0;
    if (m === requete || sansPluriel(m) === requete) s = 4;
    else if (m.startsWith(requete)) s = 3;
    else if (m.includes(requete)) s = 2;
    else if (requete.length >= 5 && [0, -1, 1].some((d) => unEcart(requete, m.slice(0, requete.length + d)))) s = 1;
    meilleur = Math.max(meilleur, s);
    if (meilleur === 4) break;
  }
  return meilleur;
}

export type Cible = {
  libelle: string[]; // ×3
  motsCles: string[]; // ×2
  objets: string[]; // ×2, what the household wrote on its own objects
  theme: string[]; // ×1, family and rubric
};

// null when one query word finds nothing.
export function scoreCible(requete: readonly string[], c: Cible): number | null {
  let total = 0;
  for (const q of requete) {
    const s = Math.max(scoreMot(q, c.libelle) * 3, scoreMot(q, c.motsCles) * 2, scoreMot(q, c.objets) * 2, scoreMot(q, c.theme));
    if (s === 0) return null;
    total += s;
  }
  const enOrdre = requete.length > 0 && requete.every((q, i) => c.libelle[i]?.startsWith(q));
  return total + (enOrdre ? 5 : 0);
}
