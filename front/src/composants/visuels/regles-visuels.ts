// The drawing rules of the quantity pictures and of the pantry shelves,
// apart from their drawing so that they can be checked on their own.

export type Contenant = { cle: 'bouteille' | 'jerrican' | 'fut' | 'gallon' | 'bonbonne' | 'fut-us'; litres: number };

export const CONTENANTS_METRIQUES: readonly Contenant[] = [
  { cle: 'bouteille', litres: 1.5 }, { cle: 'jerrican', litres: 20 }, { cle: 'fut', litres: 200 },
];
export const CONTENANTS_IMPERIAUX: readonly Contenant[] = [
  { cle: 'gallon', litres: 3.785411784 }, { cle: 'bonbonne', litres: 5 * 3.785411784 },
  { cle: 'fut-us', litres: 55 * 3.785411784 },
];

export type DessinEau = {
  contenant: Contenant;
  necessaires: number;        // T
  remplissages: number[];     // one per container drawn, 0 to 1
  enPlus: number;             // whole containers beyond T
  enStock: number;            // stock in containers, rounded
};

// The first container (smallest first) for which the need takes at most 60
// of them, else the largest; nothing when the need is 0.
export function dessinEau(besoin: number, stock: number, contenants: readonly Contenant[]): DessinEau | null {
  if (!(besoin > 0)) return null;
  const contenant = contenants.find((c) => Math.ceil(besoin / c.litres) <= 60) ?? contenants[contenants.length - 1];
  const t = Math.ceil(besoin / contenant.litres);
  const pleins = Math.max(0, stock) / contenant.litres;
  return {
    contenant,
    necessaires: t,
    remplissages: Array.from({ length: t }, (_, i) => Math.min(1, Math.max(0, pleins - i))),
    enPlus: Math.max(0, Math.floor(pleins - t)),
    enStock: Math.round(pleins),
  };
}

// One plate stands for 1 day up to 31 days, 1 week up to 182, else 30 days.
export function uniteDeJours(jours: number): 1 | 7 | 30 {
  return jours <= 31 ? 1 : jours <= 182 ? 7 : 30;
}

export type DessinRepas = { unite: 1 | 7 | 30; total: number; remplissages: number[]; pleines: number };

export function dessinRepas(parJour: number, joursCouverts: number, jours: number): DessinRepas | null {
  if (!(parJour > 0) || !(jours > 0)) return null;
  const unite = uniteDeJours(jours);
  const total = Math.ceil(jours / unite);
  const part = Math.max(0, joursCouverts) / unite;
  const remplissages = Array.from({ length: total }, (_, i) => Math.min(1, Math.max(0, part - i)));
  return { unite, total, remplissages, pleines: remplissages.filter((r) => r >= 1).length };
}

export type Colonne = {
  index: number;       // 0-based
  eau: number[];       // fill of each water symbol
  nourriture: number[] | null;
  partEau: number;     // 0 to 1
  partNourriture: number | null;
  pleine: boolean;
  vide: boolean;
};

export type Etageres = {
  unite: 1 | 7 | 30;
  colonnes: Colonne[];
  couverts: number;    // days covered, capped at the goal
  complet: boolean;
};

function repartir(part: number, symboles: number): number[] {
  return Array.from({ length: symboles }, (_, j) => Math.min(1, Math.max(0, part * symboles - j)));
}

// Columns of U days up to the goal; water days `w`, food days `f` (null when
// food does not count). Each row has 3 symbols up to 3 columns, 2 up to 5,
// else 1.
export function etageres(objectif: number, w: number, f: number | null): Etageres {
  const unite = uniteDeJours(objectif);
  const c = Math.ceil(objectif / unite);
  const symboles = c <= 3 ? 3 : c <= 5 ? 2 : 1;
  const part = (jours: number, i: number) => Math.min(1, Math.max(0, jours / unite - i));
  const colonnes = Array.from({ length: c }, (_, i): Colonne => {
    const partEau = part(w, i);
    const partNourriture = f === null ? null : part(f, i);
    const parts = partNourriture === null ? [partEau] : [partEau, partNourriture];
    return {
      index: i,
      eau: repartir(partEau, symboles),
      nourriture: partNourriture === null ? null : repartir(partNourriture, symboles),
      partEau,
      partNourriture,
      pleine: parts.every((p) => p >= 1),
      vide: parts.every((p) => p <= 0),
    };
  });
  const couverts = Math.min(w, f ?? w, objectif);
  return { unite, colonnes, couverts, complet: couverts >= objectif };
}

// A duration: "N mois" from 60 days (days / 30 rounded), else days with one
// decimal under 10.
export type Duree = { genre: 'mois'; n: number } | { genre: 'jours'; n: number };
export function duree(jours: number): Duree {
  if (jours >= 60) return { genre: 'mois', n: Math.round(jours / 30) };
  return { genre: 'jours', n: jours < 10 ? Math.round(jours * 10) / 10 : Math.round(jours) };
}
