// Palette search: each word scores against the entry's title, then its
// detail, keywords and group; an entry that misses one word is dropped.
import { replier } from '../texte/repli';

export type EntreeCherchable = { titre: string; detail?: string; motsCles?: string; groupe: string };

export function score(entree: EntreeCherchable, requete: string): number {
  const mots = replier(requete).split(/\s+/).filter(Boolean);
  if (mots.length === 0) return 0;
  const titre = replier(entree.titre);
  const motsTitre = titre.split(/[\s'’\-·,.()]+/).filter(Boolean);
  const autres = replier([entree.detail ?? '', entree.motsCles ?? '', entree.groupe].join(' '));
  let total = 0;
  for (const mot of mots) {
    let s = 0;
    if (titre.startsWith(mot)) s = 8;
    else if (motsTitre.some((m) => m.startsWith(mot))) s = 5;
    else if (titre.includes(mot)) s = 3;
    else if (autres.includes(mot)) s = 1;
    if (s === 0) return 0;
    total += s;
  }
  return total;
}

export function chercher<T extends EntreeCherchable>(entrees: readonly T[], requete: string): T[] {
  if (requete.trim() === '') return [...entrees];
  return entrees
    .map((e, i) => ({ e, i, s: score(e, requete) }))
    .filter((x) => x.s > 0)
    .sort((a, b) => b.s - a.s || a.i - b.i)
    .map((x) => x.e);
}
