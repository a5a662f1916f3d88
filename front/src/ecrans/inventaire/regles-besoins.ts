// The rules of the stocks tab's needs figures, apart from their drawing: the
// autonomy as a duration, the state of a reserve gauge and the autonomy
// timeline.
import { duree, uniteDeJours, type Duree } from '../../composants/visuels/regles-visuels';

export type Couverture = {
  par_jour: number;
  besoin: number;
  en_stock: number;
  perdu: number;
  deja_perime: number;
  manque: number;
  jours_couverts: number | null;
  autonomie_jours: number | null;
};

// What the stocks tab reads of `besoins_foyer`.
export type BesoinsFoyer = {
  jours: number;
  membres: { categorie: string; kcal_par_jour: number | null }[];
  eau: Couverture;
  nourriture: Couverture;
  articles_sans_kcal: number;
};

// A year or more reads as such; below, the visual rule (months from 60 days,
// one decimal under 10 days).
export type DureeAutonomie = { genre: 'an' } | Duree;
export function dureeAutonomie(jours: number): DureeAutonomie {
  return jours >= 365 ? { genre: 'an' } : duree(jours);
}

export type EtatJauge = 'atteint' | 'partiel' | 'faible';
export function etatJauge(couverts: number, objectif: number): EtatJauge {
  const part = objectif > 0 ? couverts / objectif : 0;
  return part >= 1 ? 'atteint' : part >= 0.5 ? 'partiel' : 'faible';
}

// What the food card shows in place of its figures: nothing (the figures),
// the members to add, or the territory's lack of an energy source (members
// who are people, none with a calorie figure).
export type AbsenceNourriture = null | 'membres' | 'territoire';
export function absenceNourriture(b: BesoinsFoyer): AbsenceNourriture {
  if (b.nourriture.par_jour > 0) return null;
  const personnes = b.membres.filter((m) => m.categorie !== 'animal');
  if (personnes.length > 0 && b.membres.every((m) => !((m.kcal_par_jour ?? 0) > 0))) return 'territoire';
  return 'membres';
}

export type Cellule = 'pleine' | 'entamee' | 'vide';
export type Frise = {
  unite: 1 | 7 | 30;
  colonnes: { eau: Cellule; nourriture: Cellule | null }[];
  // The first column the shorter supply does not fill, when that falls
  // within the goal; which supply it is.
  rupture: number | null;
  premier: 'eau' | 'nourriture' | 'lesDeux' | null;
  tient: number; // days held, capped at the goal
};

function cellule(jours: number, unite: number, i: number): Cellule {
  const part = jours / unite - i;
  return part >= 1 ? 'pleine' : part > 0 ? 'entamee' : 'vide';
}

// Columns of a day up to 31 days, a week up to 182, else a month, up to the
// goal; `nourriture` null when food is not counted. Two durations within a
// tenth of a day run out together.
export function frise(objectif: number, eau: number, nourriture: number | null): Frise {
  const unite = uniteDeJours(objectif);
  const n = Math.ceil(objectif / unite);
  const colonnes = Array.from({ length: n }, (_, i) => ({
    eau: cellule(eau, unite, i),
    nourriture: nourriture === null ? null : cellule(nourriture, unite, i),
  }));
  const court = nourriture === null ? eau : Math.min(eau, nourriture);
  if (court >= objectif) return { unite, colonnes, rupture: null, premier: null, tient: objectif };
  let premier: Frise['premier'] = 'eau';
  if (nourriture !== null && Math.abs(eau - nourriture) < 0.05) premier = 'lesDeux';
  else if (nourriture !== null && nourriture < eau) premier = 'nourriture';
  return { unite, colonnes, rupture: Math.min(n - 1, Math.floor(Math.max(0, court) / unite)), premier, tient: Math.max(0, court) };
}
