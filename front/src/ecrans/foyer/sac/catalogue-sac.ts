// The bag catalogue by theme: the territory's basic list matched against the
// object catalogue, then the catalogue's other objects useful on foot, less
// what the bag already holds. No texts here: labels and pictures come from
// the caller.
import { LISTES_BASE, THEMES, type EntreeBase, type Theme } from './listes-base';
import { replier } from '../../../texte/repli';

export type ObjetCatalogue = {
  genre: string;
  famille: string;
  poids_g?: number | null;
  utilite?: { maison?: number; a_pied?: number; voiture?: number } | null;
};

export type ElementCatalogue = {
  cle: string;
  nom: string;
  genre: string | null;
  litres: number | null;
  poids_g: number | null;
  utilite: number;
  rang: number | null;
  aPorter: boolean;
};

// Kinds that hold other objects: never offered as an article.
export const GENRES_CONTENANTS: ReadonlySet<string> = new Set([
  'libre', 'cachette', 'sac-a-dos', 'tube-cache', 'fut-etanche', 'coffre-fort', 'coffre-armes', 'porte-cartes',
  'sacs-etanches', 'malle-securite', 'coffre-enterre', 'boite-a-outils', 'caisse-etanche', 'caisse-rangement',
  'caisse-metallique', 'etageres-reserves',
]);

// Blades and the kits that carry one: not offered in the United Kingdom.
export const GENRES_EXCLUS_ROYAUME_UNI: ReadonlySet<string> = new Set([
  'couteau', 'couteau-survie', 'pince-multifonction', 'scie-pliante', 'kit-survie',
]);

// Papers of the French administration, offered to French households only;
// the United Kingdom issues no identity card either.
const PAPIERS_FRANCAIS: ReadonlySet<string> = new Set(['livret-famille']);
const PAPIERS_ABSENTS_ROYAUME_UNI: ReadonlySet<string> = new Set(['carte-identite']);

export function papierDuTerritoire(territoire: 'fr' | 'us' | 'uk', genre: string): boolean {
  if (territoire !== 'fr' && PAPIERS_FRANCAIS.has(genre)) return false;
  return !(territoire === 'uk' && PAPIERS_ABSENTS_ROYAUME_UNI.has(genre));
}

const THEME_PAR_GENRE: Record<string, Theme> = {
  allumettes: 'cuisine', 'briquet-bic': 'cuisine', 'pierre-feu': 'cuisine', 'briquet-tempete': 'cuisine',
  'allume-feu': 'cuisine', 'loupe-fresnel': 'cuisine',
  'couverture-survie': 'abri', 'sac-couchage': 'abri', tente: 'abri', bache: 'abri', 'tapis-sol': 'abri',
  'sac-bivouac': 'abri', hamac: 'abri', moustiquaire: 'abri',
  radio: 'eclairage',
  'talkie-walkie': 'signaler', 'telephone-secours': 'signaler', 'noeud-lora': 'signaler', 'telephone-satellite': 'signaler',
  'balise-detresse': 'signaler', 'miroir-signalisation': 'signaler', 'recepteur-ondes-courtes': 'signaler',
  'disque-sauvegarde': 'papiers',
  'masque-gaz': 'sante', 'combinaison-protection': 'sante', 'lunettes-protection': 'sante', 'bouchons-oreilles': 'sante',
  'casque-protection': 'sante', dosimetre: 'sante',
};

const THEME_PAR_FAMILLE: Record<string, Theme> = {
  energie: 'eclairage', eclairage: 'eclairage', eau: 'eau', vivres: 'cuisine', conservation: 'cuisine',
  cuisine: 'cuisine', chauffage: 'chaud', chaleur: 'chaud', sante: 'sante', hygiene: 'hygiene', securite: 'signaler',
  information: 'orientation', outils: 'outils', papiers: 'papiers', bebes: 'famille', animaux: 'famille',
};

export function themeObjet(o: Pick<ObjetCatalogue, 'genre' | 'famille'>): Theme | null {
  return THEME_PAR_GENRE[o.genre] ?? THEME_PAR_FAMILLE[o.famille] ?? null;
}

// Lower case, no accents, every "s" ending a word dropped.
export function plier(texte: string): string {
  return replier(texte).replace(/s\b/g, '');
}

function score(entree: EntreeBase, libelle: string): number {
  if (entree.motif.test(libelle)) return 1000;
  const nom = plier(entree.nom);
  const l = plier(libelle);
  if (l !== '' && (nom === l || nom.startsWith(`${l} `))) return libelle.length;
  return 0;
}

export function catalogueSac(
  territoire: 'fr' | 'us' | 'uk',
  objets: readonly ObjetCatalogue[],
  articles: readonly { nom: string }[],
  libelle: (genre: string) => string,
): Map<Theme, ElementCatalogue[]> {
  const pris = objets.filter(
    (o) =>
      (o.utilite?.a_pied ?? 0) > 0 &&
      !GENRES_CONTENANTS.has(o.genre) &&
      !(territoire === 'uk' && GENRES_EXCLUS_ROYAUME_UNI.has(o.genre)) &&
      papierDuTerritoire(territoire, o.genre) &&
      themeObjet(o) !== null,
  );
  const libelles = pris.map((o) => libelle(o.genre));
  const utilises = new Set<number>();
  const elements: (ElementCatalogue & { theme: Theme })[] = [];

  LISTES_BASE[territoire].forEach((entree, rang) => {
    let meilleur = -1;
    let meilleurScore = 0;
    pris.forEach((_, i) => {
      const s = score(entree, libelles[i]);
      if (s > meilleurScore) {
        meilleurScore = s;
        meilleur = i;
      }
    });
    const objet = meilleur >= 0 ? pris[meilleur] : null;
    if (objet) utilises.add(meilleur);
    if (articles.some((a) => entree.motif.test(a.nom))) return;
    const litres = entree.litres ?? null;
    elements.push({
      cle: entree.nom,
      nom: entree.nom,
      genre: objet?.genre ?? null,
      litres,
      poids_g: entree.theme === 'eau' && litres !== null ? litres * 1000 : objet?.poids_g ?? null,
      utilite: objet ? objet.utilite?.a_pied ?? 0 : 2,
      rang,
      aPorter: true,
      theme: entree.theme,
    });
  });

  const noms = articles.map((a) => plier(a.nom));
  pris.forEach((o, i) => {
    if (utilises.has(i)) return;
    const l = plier(libelles[i]);
    if (noms.some((n) => n.startsWith(l))) return;
    const poids = o.poids_g ?? null;
    elements.push({
      cle: `genre:${o.genre}`,
      nom: libelles[i],
      genre: o.genre,
      litres: null,
      poids_g: poids,
      utilite: o.utilite?.a_pied ?? 0,
      rang: null,
      aPorter: !(poids !== null && poids > 5000),
      theme: themeObjet(o)!,
    });
  });

  const ordre = (a: ElementCatalogue, b: ElementCatalogue) =>
    Number(b.aPorter) - Number(a.aPorter) ||
    b.utilite - a.utilite ||
    (a.rang === null ? 1 : 0) - (b.rang === null ? 1 : 0) ||
    (a.rang ?? 0) - (b.rang ?? 0) ||
    (a.poids_g ?? 500) - (b.poids_g ?? 500) ||
    a.nom.localeCompare(b.nom);

  const parTheme = new Map<Theme, ElementCatalogue[]>();
  for (const theme of THEMES) {
    const liste = elements.filter((x) => x.theme === theme).sort(ordre);
    if (liste.length) parTheme.set(theme, liste.map(({ theme: _theme, ...x }) => x));
  }
  return parTheme;
}
