// The standard products of the quick-add window and the pantry: one per
// kind (or per size) of the object catalogue, listed under the stock
// category they fill, with the rule that says when a stock article is one.
import type { Unites } from '../../client/regles-territoire';
import { type ArticleStock, type Categorie } from './regles-stocks';
import { replier } from '../../texte/repli';

// What `catalogue_objets` gives of a kind and its sizes.
export type FormatCatalogue = { cle: string; poids_g?: number | null; kcal?: number | null; volume_l?: number | null };
export type EntreeCatalogue = {
  genre: string;
  famille?: string;
  kcal?: number | null;
  volume_l?: number | null;
  formats?: FormatCatalogue[];
};

export type Produit = {
  cle: string;
  categorie: Categorie;
  genre: string;
  format: string | null;
  nom: string;
  unite: string;
  litres: number | null;
  kcal: number | null;
  mots: string;
};

export const GENRES_PAR_CATEGORIE: Partial<Record<Categorie, readonly string[]>> = {
  eau: ['eau'],
  nourriture: [
    'conserves', 'aliments-secs', 'lyophilises', 'rations-combat', 'barres-rations', 'biscuits', 'barres-cereales',
    'fruits-secs', 'oleagineux', 'compotes', 'chocolat', 'nouilles-instantanees', 'epicerie',
    'lait-longue-conservation', 'oeufs-poudre', 'cafe', 'the', 'lait-infantile', 'petits-pots',
  ],
  medicaments: [
    'medicaments', 'pansements', 'comprimes-iode', 'sels-rehydratation', 'complements-vitamines',
    'pansement-compressif', 'pansements-hemostatiques', 'gants-nitrile', 'masques', 'repulsif-insectes',
    'creme-solaire', 'lentilles-contact', 'couverture-survie',
  ],
  hygiene: [
    'papier-toilette', 'savon', 'savon-liquide', 'gel-hydroalcoolique', 'shampoing', 'dentifrice', 'brosse-dents',
    'sacs-poubelle', 'protections-periodiques', 'couches', 'lingettes', 'sacs-hygieniques', 'sciure', 'lessive',
    'liquide-vaisselle', 'javel', 'pastilles-eau',
  ],
  energie: [
    'piles', 'bougies', 'allumettes', 'briquet-bic', 'batons-lumineux', 'cartouches-gaz', 'tablettes-combustibles',
    'alcool-bruler', 'bouteille-gaz', 'petrole-lampant', 'carburant', 'chaufferettes', 'allume-feu', 'charbon-bois',
    'bois-chauffage',
  ],
  outillage: ['ruban-adhesif', 'cordelette', 'corde-escalade', 'baudrier', 'bache', 'sacs-zip-aluminium', 'sacs-sable'],
  semences: ['semences'],
  autre: ['nourriture-animaux'],
};

// Units by key: the size's own, else the kind's, else "unité".
const UNITES_PAR_CLE: Record<string, string> = {
  eau: 'bouteille', 'eau:bidon-5l': 'bidon', 'eau:gallon': 'bidon', 'eau:bonbonne-5gal': 'bidon',
  conserves: 'boîte', 'aliments-secs': 'paquet', 'lyophilises:sachet': 'sachet', chocolat: 'tablette',
  'lait-longue-conservation:uht': 'brique', medicaments: 'boîte', 'pansements:sparadrap': 'rouleau',
  'papier-toilette': 'rouleau', savon: 'pain', piles: 'pile', bougies: 'bougie', 'cartouches-gaz': 'cartouche',
  carburant: 'L', 'charbon-bois': 'sac', semences: 'sachet', 'semences:pommes-de-terre': 'kg',
  'nourriture-animaux': 'sac',
};

// Sizes drawn only for the imperial unit system.
const TAILLES_IMPERIALES = new Set(['eau:gallon', 'eau:bonbonne-5gal']);

export type LibellesProduits = {
  noms: Record<string, string>;      // gestionStocks.catalogue.noms
  formats: Record<string, string>;   // objets.formats
  genre: (genre: string) => string;  // the kind's label
  motsCles?: Record<string, string>; // search words by kind
};

export function uniteDeProduit(genre: string, format: string | null): string {
  return (format !== null ? UNITES_PAR_CLE[`${genre}:${format}`] : undefined) ?? UNITES_PAR_CLE[genre] ?? 'unité';
}

function nomDeProduit(cle: string, genre: string, format: string | null, l: LibellesProduits): string {
  const propre = l.noms[cle];
  if (propre) return propre;
  if (format === null) return l.genre(genre);
  const taille = l.formats[cle] ?? format;
  if (genre === 'piles' && !replier(taille).startsWith('pile')) return `Piles ${taille}`;
  return taille;
}

// Every product, category by category, in the catalogue's list order.
export function construireProduits(catalogue: readonly EntreeCatalogue[], l: LibellesProduits, unites: Unites): Produit[] {
  const parGenre = new Map(catalogue.map((e) => [e.genre, e]));
  const produits: Produit[] = [];
  for (const [categorie, genres] of Object.entries(GENRES_PAR_CATEGORIE) as [Categorie, readonly string[]][]) {
    for (const genre of genres) {
      const e = parGenre.get(genre);
      if (!e) continue;
      const formats = (e.formats ?? []).filter((f) => unites === 'imperial' || !TAILLES_IMPERIALES.has(`${genre}:${f.cle}`));
      const tailles: (FormatCatalogue | null)[] = (e.formats ?? []).length > 0 ? formats : [null];
      for (const f of tailles) {
        const format = f?.cle ?? null;
        const cle = format === null ? genre : `${genre}:${format}`;
        const nom = nomDeProduit(cle, genre, format, l);
        const litres = categorie === 'eau' ? (f?.volume_l ?? e.volume_l ?? null) : null;
        const kcal = categorie === 'nourriture' ? (f?.kcal ?? e.kcal ?? null) : null;
        produits.push({
          cle, categorie, genre, format, nom, unite: uniteDeProduit(genre, format), litres, kcal,
          mots: replier([nom, l.genre(genre), l.motsCles?.[genre] ?? ''].join(' ')),
        });
      }
    }
  }
  return produits;
}

// An article is a product of the same category with the same folded name,
// or, for a product with litres, the same unit and litres within 0.01 L.
export function correspond(a: ArticleStock, p: Produit): boolean {
  if (a.categorie !== p.categorie) return false;
  if (replier(a.nom.trim()) === replier(p.nom.trim())) return true;
  return p.litres !== null && a.unite === p.unite && a.litres_par_unite !== null &&
    Math.abs(a.litres_par_unite - p.litres) <= 0.01;
}

export function produitDe(a: ArticleStock, produits: readonly Produit[]): Produit | null {
  return produits.find((p) => correspond(a, p)) ?? null;
}

// Which article a tap adds to: the matching one without a date, else the one
// with the latest date. "−" chooses the same way among those in stock.
export function articleVise(articles: readonly ArticleStock[], p: Produit, pourRetirer = false): ArticleStock | null {
  const candidats = articles.filter((a) => correspond(a, p) && (!pourRetirer || a.quantite > 0));
  const sansDate = candidats.find((a) => !a.peremption);
  if (sansDate) return sansDate;
  return [...candidats].sort((a, b) => ((a.peremption ?? '') < (b.peremption ?? '') ? 1 : -1))[0] ?? null;
}

export function nouvelArticle(p: Produit): ArticleStock {
  return {
    id: null, categorie: p.categorie, nom: p.nom, quantite: 1, unite: p.unite, emplacement: '', peremption: null,
    litres_par_unite: p.litres, kcal_par_unite: p.kcal,
  };
}
