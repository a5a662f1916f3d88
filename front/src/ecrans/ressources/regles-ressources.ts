// The rules of the resources page apart from its drawing: durations, the
// order of the categories, reserve cards and the unit icons of a line.
import { produitDe, type Produit } from '../inventaire/produits';
import type { ArticleStock } from '../inventaire/regles-stocks';

export type Inventaire = { habitation_id: number; genre: string; format: string };

export type LigneRessource = {
  article: ArticleStock;
  inventaire: Inventaire | null;
  consomme: number;
  jours_au_rythme: number | null;
  jours_pour_le_foyer: number | null;
  en_premier: boolean;
  perime: boolean;
};

export type Ressources = {
  fenetre_jours: number;
  autonomie: {
    litres_eau: number; jours_eau: number | null; personnes: number; hypothese_eau: string; kcal: number;
    articles_sans_kcal: number;
  };
  jours_eau_au_rythme: number | null;
  litres_consommes: number;
  jours_nourriture_au_rythme: number | null;
  kcal_consommees: number;
  articles: LigneRessource[];
};

// No value, a year or more, else days with one decimal below 10.
export type DureeJours = { genre: 'aucune' } | { genre: 'an' } | { genre: 'jours'; n: number };
export function dureeJours(jours: number | null): DureeJours {
  if (jours === null || !Number.isFinite(jours)) return { genre: 'aucune' };
  if (jours >= 365) return { genre: 'an' };
  return { genre: 'jours', n: jours < 10 ? Math.round(jours * 10) / 10 : Math.round(jours) };
}

const PREMIERES = ['eau', 'nourriture', 'energie', 'medicaments', 'hygiene'];

// The five first categories in that order, then the others as they appear.
export function ordreCategories(lignes: readonly LigneRessource[]): string[] {
  const presentes = [...new Set(lignes.map((l) => l.article.categorie))];
  return [...PREMIERES.filter((c) => presentes.includes(c)), ...presentes.filter((c) => !PREMIERES.includes(c))];
}

export type CarteReserve = { cle: string; lignes: LigneRessource[]; rang: number };

// The dictionaries that name an inventory line: kinds, then equipment, then
// the formats keyed "{kind}:{format}".
export type TextesGenres = {
  genres: Record<string, string>;
  equipements: Record<string, string>;
  formats: Record<string, string>;
};

function libelleDuGenre(genre: string, x: TextesGenres): string {
  return x.genres[genre] ?? x.equipements[genre] ?? genre;
}

function libelleDuFormat(inv: Inventaire, x: TextesGenres): string | null {
  return inv.format ? (x.formats[`${inv.genre}:${inv.format}`] ?? null) : null;
}

// The article's name when set; else the kind's label, with the format's as
// a variant.
export function nomLigne(l: LigneRessource, x: TextesGenres): string {
  if (l.article.nom.trim() || !l.inventaire) return l.article.nom;
  const format = libelleDuFormat(l.inventaire, x);
  const genre = libelleDuGenre(l.inventaire.genre, x);
  return format ? `${genre} · ${format}` : genre;
}

// A card of several lines of one inventory kind is titled by the kind.
export function titreCarte(c: CarteReserve, x: TextesGenres): string {
  const premiere = c.lignes[0];
  if (c.lignes.length > 1 && premiere.inventaire) return libelleDuGenre(premiere.inventaire.genre, x);
  return nomLigne(premiere, x);
}

// Within a card of several lines, an inventory line reads as its format;
// null for a stock line, which the page names with its origin.
export function variante(l: LigneRessource, x: TextesGenres): string | null {
  if (!l.inventaire) return null;
  return libelleDuFormat(l.inventaire, x) ?? (l.inventaire.format || nomLigne(l, x));
}

function rangInventaire(inv: Inventaire, produits: readonly Produit[]): number {
  const cle = inv.format ? `${inv.genre}:${inv.format}` : inv.genre;
  let i = produits.findIndex((p) => p.cle === cle);
  if (i < 0) i = produits.findIndex((p) => p.cle === inv.genre || p.cle.startsWith(`${inv.genre}:`));
  return i < 0 ? Infinity : i;
}

// Inventory lines group by place and kind; a stock line whose product's kind
// has such a group joins the first group of that kind, else stands alone.
// Cards sort by their best rank among the standard products, inventory
// first, then by name.
export function cartesReserves(
  lignes: readonly LigneRessource[], produits: readonly Produit[], comparer: (a: string, b: string) => number,
  nommer: (c: CarteReserve) => string = (c) => c.lignes[0].article.nom || c.lignes[0].inventaire?.genre || '',
): CarteReserve[] {
  const cartes: CarteReserve[] = [];
  const parCle = new Map<string, CarteReserve>();
  const premiereDuGenre = new Map<string, CarteReserve>();
  lignes.forEach((l, i) => {
    if (l.inventaire) {
      const cle = `${l.inventaire.habitation_id}:${l.inventaire.genre}`;
      let carte = parCle.get(cle);
      if (!carte) {
        carte = { cle, lignes: [], rang: Infinity };
        parCle.set(cle, carte);
        cartes.push(carte);
        if (!premiereDuGenre.has(l.inventaire.genre)) premiereDuGenre.set(l.inventaire.genre, carte);
      }
      carte.lignes.push(l);
      carte.rang = Math.min(carte.rang, rangInventaire(l.inventaire, produits));
    } else {
      cartes.push({ cle: `stock:${l.article.id ?? i}`, lignes: [l], rang: Infinity });
    }
  });
  const seules: CarteReserve[] = [];
  for (const carte of cartes) {
    const l = carte.lignes[0];
    if (l.inventaire) continue;
    const p = produitDe(l.article, produits);
    carte.rang = p ? produits.indexOf(p) : Infinity;
    const groupe = p ? premiereDuGenre.get(p.genre) : undefined;
    if (groupe) {
      groupe.lignes.push(l);
      groupe.rang = Math.min(groupe.rang, carte.rang);
    } else {
      seules.push(carte);
    }
  }
  const gardees = cartes.filter((c) => c.lignes[0].inventaire !== null || seules.includes(c));
  return gardees.sort((a, b) =>
    a.rang !== b.rang ? a.rang - b.rang
      : (a.lignes[0].inventaire ? 0 : 1) - (b.lignes[0].inventaire ? 0 : 1) || comparer(nommer(a), nommer(b)));
}

const UNITES_MESUREES = ['l', 'litre', 'litres', 'ml', 'cl', 'kg', 'g'];
const CATEGORIES_A_SYMBOLES = ['eau', 'nourriture', 'energie', 'medicaments', 'hygiene'];
export const SYMBOLES_MAX = 24;

// Whole units drawn as icons: full ones for what is left, empty ones for
// what was taken, at most 24, and the full units left over.
export type Symboles = { pleins: number; vides: number; reste: number };
export function symbolesUnites(l: LigneRessource): Symboles | null {
  const a = l.article;
  if (!CATEGORIES_A_SYMBOLES.includes(a.categorie)) return null;
  if (UNITES_MESUREES.includes(a.unite.trim().toLowerCase())) return null;
  if (!Number.isInteger(a.quantite) || !(a.quantite + l.consomme > 0)) return null;
  const pleins = Math.min(Math.max(0, a.quantite), SYMBOLES_MAX);
  const pris = Math.max(0, Math.floor(l.consomme));
  return { pleins, vides: Math.min(pris, SYMBOLES_MAX - pleins), reste: Math.max(0, a.quantite - pleins) };
}

// One unit more or less shown at once, before the reload: the quantity never
// below 0, what was taken moved the other way, the days scaled.
export function apresPrise(l: LigneRessource, delta: -1 | 1): LigneRessource {
  const ancienne = l.article.quantite;
  const quantite = Math.max(0, ancienne + delta);
  const jours = l.jours_pour_le_foyer !== null && ancienne > 0 ? (l.jours_pour_le_foyer * quantite) / ancienne : l.jours_pour_le_foyer;
  return { ...l, article: { ...l.article, quantite }, consomme: Math.max(0, l.consomme - delta), jours_pour_le_foyer: jours };
}
