// Reads the values of a computed notification for its texts: a missing number
// is 0, a missing text is empty, a list of objects gives each one's name, else
// the label of its kind. Values come from outside: they stay plain text.
export type Valeurs = Record<string, unknown>;

export type Lecteur = {
  n: (cle: string) => number;
  s: (cle: string) => string;
  b: (cle: string) => boolean;
  l: (cle: string) => string[];
  // A figure with at most one decimal, in the interface's format.
  d: (cle: string) => string;
  // A YYYY-MM-DD date as a local date.
  date: (cle: string) => string;
  // Minutes as a duration, or empty when unknown.
  duree: (cle: string) => string;
  // Whether the count takes the singular.
  un: (cle: string) => boolean;
  membres: () => { nom: string; pourcent: number }[];
};

export type Outils = {
  libelleGenre: (genre: string) => string;
  dixieme: (n: number) => string;
  dateJour: (iso: string) => string;
  un: (n: number) => boolean;
  duree: { minutes: (n: number) => string; heures: (n: number) => string; jours: (n: number) => string };
};

const texte = (v: unknown): string => (typeof v === 'string' ? v : typeof v === 'number' ? String(v) : '');
const nombre = (v: unknown): number => (typeof v === 'number' && Number.isFinite(v) ? v : 0);

export function creerLecteur(valeurs: Valeurs | null | undefined, o: Outils): Lecteur {
  const v = valeurs ?? {};
  return {
    n: (c) => nombre(v[c]),
    s: (c) => texte(v[c]),
    b: (c) => v[c] === true,
    l: (c) => {
      const liste = v[c];
      if (!Array.isArray(liste)) return [];
      return liste.map((x) => {
        if (x && typeof x === 'object') {
          const objet = x as { nom?: unknown; genre?: unknown };
          const nom = texte(objet.nom).trim();
          return nom || o.libelleGenre(texte(objet.genre));
        }
        return texte(x);
      });
    },
    d: (c) => o.dixieme(nombre(v[c])),
    date: (c) => {
      const t = texte(v[c]);
      return /^\d{4}-\d{2}-\d{2}/.test(t) ? o.dateJour(t.slice(0, 10)) : t;
    },
    duree: (c) => {
      if (typeof v[c] !== 'number') return '';
      const m = nombre(v[c]);
      if (m < 60) return o.duree.minutes(Math.round(m));
      if (m < 2880) return o.duree.heures(Math.round(m / 60));
      return o.duree.jours(Math.round(m / 1440));
    },
    un: (c) => o.un(nombre(v[c])),
    membres: () => (Array.isArray(v.membres) ? v.membres : [])
      .filter((m): m is { nom?: unknown; pourcent?: unknown } => Boolean(m) && typeof m === 'object')
      .map((m) => ({ nom: texte(m.nom), pourcent: nombre(m.pourcent) })),
  };
}
