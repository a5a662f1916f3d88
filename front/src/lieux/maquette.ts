// The rules of the place model editor: what each kind looks like and where
// it may stand in a room, piles of consumable units, the widths moved by
// the partitions, the scene laid out level by level, the catalogue search
// and the undo history. Pure functions of the place; drawing is elsewhere.
import { aEquipement, ajouterEquipement, estPrincipale, NATURES, retirerEquipement } from './maison';
import type { Habitation, Patch, Piece, PositionEquipement, Structure } from './types';
import { replier } from '../texte/repli';

export type Ancrage = 'sol' | 'plan' | 'mur' | 'plafond';

export type Sorte = {
  genre: string;
  h: number;
  r: number;
  ancrage: Ancrage;
  y?: number;  // wall height for wall kinds
  theme: string;
  courant?: boolean;
};

export const THEMES = [
  'securite', 'coupures', 'electricite', 'eau', 'chauffage', 'cuisine', 'secours', 'numerique', 'reserves', 'animaux',
  'caches', 'communication', 'survie', 'soins', 'hygiene', 'outils', 'jardin', 'mobilite', 'famille',
] as const;

const s = (genre: string, h: number, r: number, ancrage: Ancrage, theme: string, y?: number): Sorte =>
  ({ genre, h, r, ancrage, theme, ...(y !== undefined ? { y } : {}) });

// The house equipments the editor always offers.
export const EQUIPEMENTS_MAISON: Sorte[] = [
  s('detecteur-fumee', 0.10, 1.15, 'plafond', 'securite'),
  s('detecteur-co', 0.11, 0.98, 'mur', 'securite', 0.5),
  s('extincteur', 0.26, 0.5, 'sol', 'securite'),
  s('pharmacie', 0.20, 0.81, 'mur', 'securite', 0.5),
  s('sacs', 0.30, 0.74, 'sol', 'securite'),
  s('tableau-electrique', 0.26, 0.78, 'mur', 'coupures', 0.52),
  s('compteur-electrique', 0.20, 0.78, 'mur', 'coupures', 0.5),
  s('gaz', 0.12, 1.12, 'mur', 'coupures', 0.84),
  s('vanne-eau', 0.11, 1.61, 'mur', 'coupures', 0.86),
  s('chaudiere', 0.32, 0.51, 'mur', 'chauffage', 0.56),
  s('poele', 0.42, 0.76, 'sol', 'chauffage'),
  s('radiateur-electrique', 0.18, 1.31, 'mur', 'chauffage', 0.84),
  s('pompe-a-chaleur', 0.26, 1.33, 'sol', 'chauffage'),
  s('ballon-eau-chaude', 0.42, 0.53, 'mur', 'chauffage', 0.6),
  s('refrigerateur', 0.64, 0.48, 'sol', 'cuisine'),
  s('congelateur', 0.52, 0.54, 'sol', 'cuisine'),
  s('plaque-induction', 0.10, 1.86, 'plan', 'cuisine'),
  s('plaque-gaz', 0.11, 1.63, 'plan', 'cuisine'),
  s('four', 0.30, 1, 'sol', 'cuisine'),
  s('station', 0.20, 1.11, 'sol', 'secours'),
  s('onduleur', 0.19, 1.05, 'sol', 'secours'),
  s('batterie-externe', 0.10, 1.73, 'plan', 'secours'),
  s('panneau-pliant', 0.26, 1.89, 'sol', 'secours'),
  s('box-internet', 0.12, 1.06, 'plan', 'numerique'),
  s('ordinateur-portable', 0.14, 1.35, 'plan', 'numerique'),
  s('ordinateur-fixe', 0.14, 1.35, 'plan', 'numerique'),
  s('eau', 0.12, 0.27, 'sol', 'reserves'),
  s('garde-manger', 0.58, 0.79, 'sol', 'reserves'),
  s('radio', 0.16, 0.61, 'plan', 'reserves'),
  s('rechaud', 0.16, 0.61, 'sol', 'reserves'),
  s('jerrican', 0.22, 0.8, 'sol', 'reserves'),
  s('litiere', 0.13, 1.51, 'sol', 'animaux'),
  s('niche', 0.34, 1.04, 'sol', 'animaux'),
];

// The object catalogue's kinds join the editor's catalogue once it is plugged in.
let sortesCatalogue: Sorte[] = [];
export function brancherSortesCatalogue(sortes: Sorte[]): void {
  sortesCatalogue = sortes.filter((x) => !EQUIPEMENTS_MAISON.some((e) => e.genre === x.genre));
}
export function catalogueEditeur(): Sorte[] {
  return [...EQUIPEMENTS_MAISON, ...sortesCatalogue];
}
export function sorte(genre: string): Sorte | undefined {
  return EQUIPEMENTS_MAISON.find((x) => x.genre === genre) ?? sortesCatalogue.find((x) => x.genre === genre);
}

// ---------------------------------------------------------------- piles

export type Empilable = { h: number; r: number; colonnes: number; couches: number; format?: string };

export const EMPILABLES: Record<string, Empilable> = {
  eau: { h: 0.12, r: 0.27, colonnes: 6, couches: 3, format: 'bouteille' },
  'bidon-eau': { h: 0.2, r: 0.59, colonnes: 4, couches: 2 },
  conserves: { h: 0.065, r: 0.73, colonnes: 6, couches: 5, format: 'demi' },
  'aliments-secs': { h: 0.08, r: 0.72, colonnes: 6, couches: 4, format: 'unite' },
  lyophilises: { h: 0.085, r: 0.67, colonnes: 6, couches: 4, format: 'sachet' },
  'rations-combat': { h: 0.075, r: 1.13, colonnes: 4, couches: 4 },
  'barres-rations': { h: 0.035, r: 2.02, colonnes: 4, couches: 6, format: 'unite' },
  epicerie: { h: 0.11, r: 0.45, colonnes: 6, couches: 3, format: 'huile' },
  'lait-longue-conservation': { h: 0.085, r: 0.53, colonnes: 6, couches: 4, format: 'uht' },
  compotes: { h: 0.065, r: 0.6, colonnes: 6, couches: 4 },
  'fruits-secs': { h: 0.08, r: 0.65, colonnes: 6, couches: 3, format: 'unite' },
  biscuits: { h: 0.08, r: 0.68, colonnes: 6, couches: 4, format: 'unite' },
  'barres-cereales': { h: 0.06, r: 0.84, colonnes: 6, couches: 4, format: 'unite' },
  oleagineux: { h: 0.08, r: 0.66, colonnes: 6, couches: 3, format: 'unite' },
  'oeufs-poudre': { h: 0.075, r: 0.71, colonnes: 6, couches: 3, format: 'unite' },
  'lait-infantile': { h: 0.07, r: 0.4, colonnes: 6, couches: 3, format: 'unite' },
  'petits-pots': { h: 0.04, r: 0.75, colonnes: 6, couches: 4, format: 'unite' },
  'seaux-alimentaires': { h: 0.17, r: 1.11, colonnes: 3, couches: 3, format: 'unite' },
  cafe: { h: 0.08, r: 0.6, colonnes: 6, couches: 4 },
  the: { h: 0.07, r: 0.61, colonnes: 6, couches: 4 },
  chocolat: { h: 0.045, r: 1.38, colonnes: 4, couches: 5 },
  'nouilles-instantanees': { h: 0.06, r: 1.09, colonnes: 5, couches: 5 },
};

export const estEmpilable = (genre: string) => genre in EMPILABLES;
export const UNITES_MAX = 10000;

export type UnitePile = { x: number; y: number };
export type Pile = { dessinees: number; rangs: number; parRang: number; largeur: number; hauteur: number; ratio: number; unites: UnitePile[] };

// A pile of n units: rows and units per row, each unit offset by a fixed
// jitter; sizes in room-height units, unit positions from the box's left and
// base.
export function pile(genre: string, n: number): Pile {
  const e = EMPILABLES[genre];
  const dessinees = Math.max(1, Math.min(Math.round(n), e.colonnes * e.couches));
  const rangs = Math.ceil(dessinees / e.colonnes);
  const parRang = Math.ceil(dessinees / rangs);
  const lu = e.h * e.r;
  const gigue = (i: number) => (((i * 37) % 7) / 6 - 0.5) * 2 * 0.05 * lu;
  const largeur = 2 * 0.05 * lu + lu + (parRang - 1) * 0.96 * lu;
  const hauteur = e.h + (rangs - 1) * 0.95 * e.h;
  const unites: UnitePile[] = [];
  for (let i = 0, rang = 0; rang < rangs; rang++) {
    const dansRang = Math.min(parRang, dessinees - rang * parRang);
    const decalage = ((parRang - dansRang) * 0.96 * lu) / 2;  // an incomplete top row is centred
    for (let k = 0; k < dansRang; k++, i++) {
      unites.push({ x: 0.05 * lu + decalage + k * 0.96 * lu + gigue(i), y: rang * 0.95 * e.h });
    }
  }
  return { dessinees, rangs, parRang, largeur, hauteur, ratio: largeur / hauteur, unites };
}

// ---------------------------------------------------------------- sizes and places

const LARGES = new Set(['sejour', 'chambre', 'chambre-enfant', 'cave', 'garage', 'atelier', 'grenier', 'exterieur']);

export function largeurReglage(p: Piece): number {
  return p.largeur ?? (LARGES.has(p.usage) ? 2 : 1);
}
export function largeurTuile(p: Piece): number {
  return (largeurReglage(p) * 8) / 9;
}

export function facteurProfondeur(ancrage: Ancrage, y: number): number {
  return ancrage === 'sol' ? 0.82 + (0.18 * (y - 0.8)) / 0.185 : 1;
}

// The drawn height and ratio of a kind in a room (a pile for stackable kinds).
export function gabarit(genre: string, unites = 1): { h: number; r: number; ancrage: Ancrage } {
  const x = sorte(genre) ?? { h: 0.2, r: 1, ancrage: 'sol' as Ancrage };
  if (estEmpilable(genre)) {
    const p = pile(genre, unites);
    return { h: p.hauteur, r: p.ratio, ancrage: x.ancrage };
  }
  return { h: x.h, r: x.r, ancrage: x.ancrage };
}

// Where a kind lands when asked for (x, y) in a tile of width `l`: the
// height forced by its anchoring, the centre kept inside the tile.
export function placer(genre: string, x: number, y: number, l: number, unites = 1): { x: number; y: number } {
  const g = gabarit(genre, unites);
  let base: number;
  if (g.ancrage === 'plafond') base = 0.035 + g.h;
  else if (g.ancrage === 'sol') base = Math.min(0.985, Math.max(0.8, y));
  else base = Math.min(0.92, Math.max(g.h + 0.06, y));
  const demi = (g.h * facteurProfondeur(g.ancrage, base) * g.r) / l / 2;
  const marge = Math.min(0.5, demi + 0.01);
  return { x: Math.min(1 - marge, Math.max(marge, x)), y: base };
}

// Default spot of the j-th of c kinds of one anchoring class.
export function hauteurParDefaut(genre: string, usage: string, combles: boolean): number {
  const x = sorte(genre);
  const g = gabarit(genre);
  if (g.ancrage === 'sol') return 0.95;
  if (g.ancrage === 'plafond') return 0.035 + g.h;
  if (g.ancrage === 'plan') {
    if (combles) return 0.92;
    return usage === 'cuisine' ? 0.545 : usage === 'bureau' ? 0.6 : usage === 'atelier' ? 0.55 : 0.62;
  }
  return x?.y ?? 0.5;
}

type Empreinte = { de: number; a: number; haut: number; base: number };

// Spots for every kind of a room: saved positions first, the rest spread
// by anchoring class, largest first, each in the freest place near its aim.
export function disposerPiece(p: Piece, l: number, enPlus: string[] = []): PositionEquipement[] {
  const resultat: PositionEquipement[] = [];
  const empreintes: Empreinte[] = [];
  const noter = (genre: string, x: number, y: number) => {
    const g = gabarit(genre, p.quantites?.[genre] ?? 1);
    const hd = g.h * facteurProfondeur(g.ancrage, y);
    const demi = (hd * g.r) / l / 2;
    empreintes.push({ de: x - demi, a: x + demi, haut: y - hd, base: y });
    resultat.push({ equipement: genre, x, y });
  };
  const genres = [...p.equipements.filter((g) => g !== 'abri'), ...enPlus.filter((g) => !p.equipements.includes(g))];
  const reste: string[] = [];
  for (const genre of genres) {
    const pos = (p.positions ?? []).find((x) => x.equipement === genre);
    if (pos) {
      const lieu = placer(genre, pos.x, pos.y, l, p.quantites?.[genre] ?? 1);
      noter(genre, lieu.x, lieu.y);
    } else {
      reste.push(genre);
    }
  }
  const aire = (g: string) => {
    const x = gabarit(g, p.quantites?.[g] ?? 1);
    return x.h * x.r;
  };
  reste.sort((a, b) => aire(b) - aire(a));
  const classe = (g: string) => {
    const a = gabarit(g).ancrage;
    return a === 'plan' ? 'mur' : a;
  };
  const compte: Record<string, number> = {};
  for (const g of reste) compte[classe(g)] = (compte[classe(g)] ?? 0) + 1;
  const vus: Record<string, number> = {};
  for (const genre of reste) {
    const c = classe(genre);
    const j = vus[c] ?? 0;
    vus[c] = j + 1;
    const g = gabarit(genre, p.quantites?.[genre] ?? 1);
    const vise = g.ancrage === 'plafond' ? 0.62 : 0.1 + (0.8 * (j + 0.5)) / compte[c];
    const y = hauteurParDefaut(genre, p.usage, p.combles === true);
    const hd = g.h * facteurProfondeur(g.ancrage, y);
    const demi = (hd * g.r) / l / 2;
    let meilleur = vise;
    let score = -Infinity;
    for (let x = demi + 0.03; x <= 1 - demi - 0.03 + 1e-9; x += 0.01) {
      let degagement = 0.2;
      for (const e of empreintes) {
        if (e.base <= y - hd || e.haut >= y) continue;  // no vertical overlap
        const ecart = Math.max(e.de - (x + demi), x - demi - e.a);
        degagement = Math.min(degagement, ecart);
      }
      const sc = 12 * Math.min(degagement, 0.05) - Math.abs(x - vise);
      if (sc > score + 1e-12) {
        score = sc;
        meilleur = x;
      }
    }
    if (score === -Infinity) meilleur = Math.min(1 - Math.min(0.5, demi + 0.01), Math.max(Math.min(0.5, demi + 0.01), vise));
    noter(genre, meilleur, y);
  }
  return resultat;
}

// ---------------------------------------------------------------- drops

// Where a dragged kind comes from.
export type Source = { piece: number } | { toit: true } | { catalogue: true } | { manque: number };

// A kind dropped into a room: refused when already there (unless it piles
// up), units added for a pile; from another room or the roof it leaves there.
export function deposer(
  h: Habitation, pieces: Piece[], genre: string, cible: number, position: { x: number; y: number } | null,
  source: Source, unites = 1,
): { pieces: Piece[]; patch?: Patch; refus?: 'dejaPiece'; total?: number } {
  const p = pieces[cible];
  const depuis = 'piece' in source ? source.piece : null;
  if (depuis === cible && position) {
    const positions = (p.positions ?? []).filter((x) => x.equipement !== genre);
    return { pieces: pieces.map((q, i) => (i === cible ? { ...q, positions: [...positions, { equipement: genre, ...position }] } : q)) };
  }
  const empile = estEmpilable(genre);
  if (aEquipement(p, genre) && !empile) return { pieces, refus: 'dejaPiece' };
  const apport = depuis !== null ? (pieces[depuis].quantites?.[genre] ?? 1) : unites;
  let total: number | undefined;
  const nouvelles = pieces.map((q, i) => {
    if (i === depuis) return retirerEquipement(q, genre);
    if (i !== cible) return q;
    let r = ajouterEquipement(q, genre);
    if (empile) {
      total = Math.min(UNITES_MAX, (aEquipement(q, genre) ? (q.quantites?.[genre] ?? 1) : 0) + apport);
      const quantites = { ...(r.quantites ?? {}) };
      if (total === 1) delete quantites[genre];
      else quantites[genre] = total;
      r = { ...r, quantites };
    }
    if (position && !(aEquipement(q, genre) && (q.positions ?? []).some((x) => x.equipement === genre))) {
      r = { ...r, positions: [...(r.positions ?? []).filter((x) => x.equipement !== genre), { equipement: genre, ...position }] };
    }
    return r;
  });
  let patch: Patch | undefined;
  if ('toit' in source) patch = { toit: (h.toit ?? []).filter((x) => x.equipement !== genre) };
  return { pieces: nouvelles, patch, total };
}


// ---------------------------------------------------------------- partitions

// The left room's width after dragging its partition by `delta`: snapped to
// 1 or 2 when within 0.08, else to 0.05, kept within 0.5 to 4 and, between
// two rooms, so that their sum is unchanged and the right one keeps 0.5 to 4.
export function largeurCloison(gauche: number, delta: number, somme?: number): { gauche: number; droite?: number } {
  let l = gauche + delta;
  if (Math.abs(l - 1) < 0.08) l = 1;
  else if (Math.abs(l - 2) < 0.08) l = 2;
  else l = Math.round(l / 0.05) * 0.05;
  let min = 0.5;
  let max = 4;
  if (somme !== undefined) {
    min = Math.max(0.5, somme - 4);
    max = Math.min(4, somme - 0.5);
  }
  l = Math.round(Math.min(max, Math.max(min, l)) * 100) / 100;
  return somme === undefined ? { gauche: l } : { gauche: l, droite: Math.round((somme - l) * 100) / 100 };
}

// ---------------------------------------------------------------- history

export type Instantane = { pieces: Piece[]; structures: Structure[]; toit: PositionEquipement[]; panneaux_solaires?: boolean };

export class Historique {
  private arriere: Instantane[] = [];
  private avant: Instantane[] = [];
  static readonly PAS = 50;

  noter(actuel: Instantane): void {
    this.arriere.push(actuel);
    if (this.arriere.length > Historique.PAS) this.arriere.splice(0, this.arriere.length - Historique.PAS);
    this.avant = [];
  }
  annuler(actuel: Instantane): Instantane | null {
    const precedent = this.arriere.pop();
    if (!precedent) return null;
    this.avant.push(actuel);
    return precedent;
  }
  retablir(actuel: Instantane): Instantane | null {
    const suivant = this.avant.pop();
    if (!suivant) return null;
    this.arriere.push(actuel);
    return suivant;
  }
  vider(): void {
    this.arriere = [];
    this.avant = [];
  }
  get peutAnnuler(): boolean {
    return this.arriere.length > 0;
  }
  get peutRetablir(): boolean {
    return this.avant.length > 0;
  }
}

// ---------------------------------------------------------------- search

export function motsDe(texte: string): string[] {
  return replier(texte)
    .split(/[^\p{L}\p{N}]+/u)
    .filter(Boolean);
}

export type TextesRecherche = { libelle: (g: string) => string; motsCles: (g: string) => string; pourquoi: (g: string) => string; theme: (t: string) => string };

// Kinds whose text holds a word beginning with every word of the query,
// ranked: the label alone, then label and keywords, then the rest.
export function chercherSortes(requete: string, sortes: Sorte[], t: TextesRecherche): Sorte[] {
  const mots = motsDe(requete);
  if (!mots.length) return [];
  const couvre = (texte: string[]) => mots.every((m) => texte.some((w) => w.startsWith(m)));
  const classes: Sorte[][] = [[], [], []];
  for (const x of sortes) {
    const libelle = motsDe(t.libelle(x.genre));
    const cles = motsDe(t.motsCles(x.genre));
    const tout = [...libelle, ...cles, ...motsDe(t.pourquoi(x.genre)), ...motsDe(t.theme(x.theme))];
    if (couvre(libelle)) classes[0].push(x);
    else if (couvre([...libelle, ...cles])) classes[1].push(x);
    else if (couvre(tout)) classes[2].push(x);
  }
  return classes.flat();
}

// ---------------------------------------------------------------- scene layout

export type CaseScene = {
  index: number;
  x: number;
  y: number;
  l: number;
  forme?: [number, number][];     // an attic cell's outline, in scene units
  plafond?: (f: number) => number;  // an attic's ceiling line over its width
  zone?: string;                  // the zone structure holding it
};

export type Fente = { x: number; y: number; niveau: number; structure?: string; dependance?: boolean };
export type Poignee = { x: number; y: number; gauche: number; droite: number | null };

export type Scene = {
  largeur: number;
  hauteur: number;
  sol: number;
  cases: CaseScene[];
  fentes: Fente[];
  etiquettes: { x: number; y: number; niveau: number }[];
  cloisons: { x: number; y1: number; y2: number }[];
  poignees: Poignee[];
  enseignes: { x: number; y: number; structure: string }[];
  cadres: { x: number; y: number; l: number; h: number; genre: 'corps' | 'cave' | 'batiment' | 'dependance' }[];
  toit: { x: number; y: number; l: number; h: number; solaire: boolean } | null;
  voisins: { y: number; h: number }[];
  toitsStructures: { x: number; y: number; l: number; h: number; genre: string }[];
  groupe: { x: number; y: number } | null;
  puits: { x: number; y: number } | null;
};

const GAP = 0.06;
const PENTE = { plain: { l: 1237, h: 371, g: [76, 333], s: [612, 52], d: [1160, 333] }, solaire: { l: 1240, h: 378, g: [406, 335], s: [614, 52], d: [1160, 335] } };

export function dispositionMaquette(h: Habitation, pieces: Piece[]): Scene {
  const appartement = h.logement === 'appartement';
  const indexees = pieces.map((p, i) => [p, i] as const);
  const principales = indexees.filter(([p]) => estPrincipale(p));
  const greniers = appartement ? [] : indexees.filter(([p]) => p.combles && !p.dependance);
  const etages = [...new Set(principales.filter(([p]) => p.niveau >= 0).map(([p]) => p.niveau))].sort((a, b) => b - a);
  const sousSols = [...new Set(principales.filter(([p]) => p.niveau < 0).map(([p]) => p.niveau))].sort((a, b) => b - a);
  const largeurRang = (niv: number) =>
    GAP + principales.filter(([p]) => p.niveau === niv).reduce((s2, [p]) => s2 + largeurTuile(p) + GAP, 0);
  const geometrie = h.panneaux_solaires ? PENTE.solaire : PENTE.plain;
  // The attics need the body wide enough for 0.8 room units each on the usable floor.
  const partUtile = 0.75 * ((geometrie.d[0] - geometrie.g[0]) / geometrie.l);
  let corps = Math.max(1.8977777777777778, ...etages.map(largeurRang));
  if (greniers.length) corps = Math.max(corps, (0.8 * greniers.length) / partUtile / 1.12 - 0.36);
  const cadreL = corps + 0.36;
  const x0 = 0.42;
  let y = 0.12;
  const scene: Scene = {
    largeur: 0, hauteur: 0, sol: 0, cases: [], fentes: [], etiquettes: [], cloisons: [], poignees: [], enseignes: [],
    cadres: [], toit: null, voisins: [], toitsStructures: [], groupe: null, puits: null,
  };
  if (appartement) {
    scene.voisins.push({ y, h: 0.5 });
    y += 0.56;
  } else {
    const l = cadreL * 1.12;
    const ratio = h.panneaux_solaires ? 3.28 : 3.334;
    const ht = l / ratio;
    scene.toit = { x: x0 + cadreL / 2 - l / 2, y, l, h: ht, solaire: h.panneaux_solaires };
    // Attic cells under the roof, 25 % in from each eave.
    if (greniers.length) {
      const sx = l / geometrie.l;
      const sy = ht / geometrie.h;
      const pt = (p: number[]) => [scene.toit!.x + p[0] * sx, y + p[1] * sy] as const;
      const [gx, gy] = pt(geometrie.g);
      const [rx, ry] = pt(geometrie.s);
      const [dx, dy] = pt(geometrie.d);
      const debut = gx + 0.25 * (rx - gx);
      const fin = dx - 0.25 * (dx - rx);
      const plancher = gy;  // the attic floor lies on the eave line
      const ligneToit = (x: number) => (x <= rx ? gy + ((ry - gy) * (x - gx)) / (rx - gx) : dy + ((ry - dy) * (dx - x)) / (dx - rx));
      const cell = (fin - debut) / greniers.length;
      greniers.forEach(([, index], k) => {
        const x1 = debut + k * cell;
        const x2 = x1 + cell;
        const forme: [number, number][] = [[x1, plancher], [x1, ligneToit(x1)]];
        if (x1 < rx && x2 > rx) forme.push([rx, ry]);
        forme.push([x2, ligneToit(x2)], [x2, plancher]);
        scene.cases.push({
          index, x: x1, y: plancher - 1, l: cell, forme,
          plafond: (f: number) => ligneToit(x1 + f * cell) - (plancher - 1),
        });
        if (k > 0) scene.cloisons.push({ x: x1, y1: ligneToit(x1), y2: plancher });
      });
    }
    y += 0.955 * ht;
  }
  const hautCorps = y;
  for (const niv of etages) {
    scene.etiquettes.push({ x: 0.2, y: y + 0.5, niveau: niv });
    let x = x0 + GAP;
    const duNiveau = principales.filter(([p]) => p.niveau === niv);
    duNiveau.forEach(([p, index], k) => {
      const l = largeurTuile(p);
      scene.cases.push({ index, x, y, l });
      x += l;
      const suivante = duNiveau[k + 1];
      scene.poignees.push({ x: x + GAP / 2, y: y + 0.5, gauche: index, droite: suivante ? suivante[1] : null });
      x += GAP;
    });
    scene.fentes.push({ x: x0 + corps, y: y + 0.5, niveau: niv });
    y += 1.06;
  }
  if (!etages.length) {
    scene.fentes.push({ x: x0 + corps, y: y + 0.5, niveau: 0 });
    y += 1.06;
  }
  scene.cadres.push({ x: x0, y: hautCorps, l: cadreL, h: y - hautCorps, genre: 'corps' });
  if (appartement && h.etage > 0) {
    scene.voisins.push({ y, h: 0.5 });
    y += 0.56;
  }
  const sol = y;
  scene.sol = sol;
  let bas = sol + 0.55;
  if (sousSols.length) {
    let yb = sol + 0.16;
    const debut = yb;
    let plusLarge = 0;
    for (const niv of sousSols) {
      scene.etiquettes.push({ x: 0.2, y: yb + 0.5, niveau: niv });
      let x = x0 + GAP;
      for (const [p, index] of principales.filter(([q]) => q.niveau === niv)) {
        const l = largeurTuile(p);
        scene.cases.push({ index, x, y: yb, l });
        x += l + GAP;
      }
      plusLarge = Math.max(plusLarge, x - x0);
      scene.fentes.push({ x, y: yb + 0.5, niveau: niv });
      yb += 1.06;
    }
    scene.cadres.push({ x: x0, y: debut, l: plusLarge + 0.36, h: yb - debut, genre: 'cave' });
    bas = Math.max(bas, yb + 0.3);
  }

  // Outbuildings without a building, then each structure.
  let x = x0 + cadreL + 0.35;
  for (const [p, index] of indexees.filter(([q]) => q.dependance && !q.structure)) {
    const l = largeurTuile(p);
    scene.cadres.push({ x, y: sol - 1.12, l: l + 0.12, h: 1.12, genre: 'dependance' });
    if (p.usage !== 'exterieur') scene.toitsStructures.push({ x: x - ((l + 0.12) * 0.15) / 2, y: sol - 1.12 - 0.3, l: (l + 0.12) * 1.15, h: 0.3, genre: 'deux-pentes' });
    scene.cases.push({ index, x: x + 0.06, y: sol - 1.06, l });
    x += l + 0.12 + 0.25;
  }
  for (const s2 of h.structures) {
    const nature = NATURES[s2.nature];
    const siennes = indexees.filter(([p]) => p.structure === s2.uid);
    if (nature?.forme === 'zone') {
      const debut = x;
      if (!siennes.length) {
        scene.fentes.push({ x: x + 0.18, y: sol - 0.5, niveau: 0, structure: s2.uid });
        x += 0.36;
      }
      for (const [p, index] of siennes) {
        const l = largeurTuile(p);
        scene.cases.push({ index, x, y: sol - 1, l, zone: s2.uid });
        x += l + GAP;
      }
      scene.enseignes.push({ x: (debut + x) / 2, y: sol - 1.24, structure: s2.uid });
      x += 0.25;
      continue;
    }
    const niveaux = [...new Set(siennes.map(([p]) => p.niveau).filter((n) => n >= 0))].sort((a, b) => b - a);
    const rang = (n: number) => siennes.filter(([p]) => p.niveau === n).reduce((t, [p]) => t + largeurTuile(p) + GAP, GAP);
    const l = Math.max(8 / 9, ...niveaux.map(rang), ...(s2.sous_sol ? [rang(-1)] : [])) + 0.42;
    const hauteur = Math.max(1, s2.etages) * 1.06 + 0.06;
    const yHaut = sol - hauteur;
    scene.cadres.push({ x, y: yHaut, l, h: hauteur, genre: 'batiment' });
    const hToit = s2.toit === 'plat' ? 0.1 : s2.toit === 'une-pente' || s2.nature === 'serre' ? 0.18 + l * (s2.nature === 'serre' ? 0.22 : 0.12) : (l * 1.15) / 3.334;
    scene.toitsStructures.push({ x: s2.toit === 'deux-pentes' && s2.nature !== 'serre' ? x - (l * 0.15) / 2 : x, y: yHaut - hToit, l: s2.toit === 'deux-pentes' && s2.nature !== 'serre' ? l * 1.15 : l, h: hToit, genre: s2.nature === 'serre' ? 'deux-pentes' : s2.toit });
    scene.enseignes.push({ x: x + l / 2, y: yHaut - hToit - 0.24, structure: s2.uid });
    let yy = yHaut + 0.06;
    for (const n of niveaux) {
      let xx = x + 0.21;
      for (const [p, index] of siennes.filter(([q]) => q.niveau === n)) {
        scene.cases.push({ index, x: xx, y: yy, l: largeurTuile(p) });
        xx += largeurTuile(p) + GAP;
      }
      scene.fentes.push({ x: xx, y: yy + 0.5, niveau: n, structure: s2.uid });
      yy += 1.06;
    }
    if (s2.sous_sol) {
      scene.cadres.push({ x, y: sol + 0.16, l, h: 1.12, genre: 'cave' });
      let xx = x + 0.21;
      for (const [p, index] of siennes.filter(([q]) => q.niveau < 0)) {
        scene.cases.push({ index, x: xx, y: sol + 0.22, l: largeurTuile(p) });
        xx += largeurTuile(p) + GAP;
      }
      scene.fentes.push({ x: xx, y: sol + 0.72, niveau: -1, structure: s2.uid });
      bas = Math.max(bas, sol + 1.58);
    }
    x += l + 0.25;
  }
  scene.fentes.push({ x: x + 0.3, y: sol - 0.5, niveau: 0, dependance: true });
  x += 0.6;
  if (h.groupe_electrogene) {
    scene.groupe = { x, y: sol - 0.32 };
    x += 0.6;
  }
  if (!appartement && h.puits) {
    scene.puits = { x, y: sol - 0.62 };
    x += 0.7;
  }
  scene.largeur = x + 0.42;
  scene.hauteur = Math.max(y + 0.3, bas);
  // Nothing starts above 0.08.
  const hauts = [
    ...scene.cases.map((c) => c.forme ? Math.min(...c.forme.map(([, yy]) => yy)) : c.y),
    ...scene.enseignes.map((e) => e.y - 0.24),
    ...(scene.toit ? [scene.toit.y] : []),
    ...scene.toitsStructures.map((t) => t.y),
  ];
  const decalage = Math.max(0, 0.08 - Math.min(0.08, ...hauts));
  if (decalage > 0) {
    const d = decalage;
    for (const c of scene.cases) {
      c.y += d;
      if (c.forme) c.forme = c.forme.map(([a, b]) => [a, b + d]);
    }
    for (const list of [scene.fentes, scene.etiquettes, scene.poignees, scene.enseignes, scene.cadres, scene.voisins, scene.toitsStructures] as { y: number }[][]) {
      for (const e of list) e.y += d;
    }
    for (const c of scene.cloisons) {
      c.y1 += d;
      c.y2 += d;
    }
    if (scene.toit) scene.toit.y += d;
    if (scene.groupe) scene.groupe.y += d;
    if (scene.puits) scene.puits.y += d;
    scene.sol += d;
    scene.hauteur += d;
  }
  return scene;
}
