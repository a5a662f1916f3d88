// The house scene of the home screen's house visual: room pictures in one or
// two rows under the roof (or between the neighbours of a flat), the cellar,
// the outdoor spots, and the household's elements placed on the rooms' slots.
// Sizes are in scene units, one room picture being 1 high.
import type { Habitation } from './types';

export type Bloc = { cle: string; x: number; y: number; l: number; h: number; estompe?: boolean };
export type ObjetScene = { id: string; piece: string; x: number; y: number; h: number; ancrage: 'sol' | 'mur' | 'plateau' };
export type SceneMaison = {
  largeur: number;
  hauteur: number;
  blocs: Bloc[];
  objets: ObjetScene[];
  pieces: string[];
  etage: { x: number; y: number; etage: number } | null;
  verrou: { x: number; y: number } | null;
  cheminee: { x: number; y: number; l: number } | null;
};

type Fente = { sorte: 'sol' | 'mur' | 'plateau'; x: number; y: number };
const f = (sorte: Fente['sorte'], x: number, y: number): Fente => ({ sorte, x: x / 100, y: y / 100 });

const FENTES: Record<string, Fente[]> = {
  sejour: [f('mur', 43.5, 28), f('mur', 74, 24), f('sol', 12, 97)],
  chambre: [f('plateau', 68.5, 57), f('sol', 12, 98), f('sol', 88, 99)],
  cuisine: [f('sol', 84, 95), f('sol', 60, 98), f('sol', 34, 98), f('mur', 87, 58), f('mur', 80, 34)],
  entree: [f('sol', 17, 97), f('mur', 74, 62), f('sol', 52, 99), f('mur', 15, 16)],
  'salle-de-bain': [f('mur', 32, 33), f('sol', 28, 99)],
  palier: [f('sol', 45, 97), f('sol', 66, 97), f('mur', 30, 42)],
  cave: [f('sol', 60, 94), f('sol', 79, 94), f('sol', 93, 96), f('mur', 40, 44), f('mur', 70, 42)],
  'cave-immeuble': [f('sol', 50, 94), f('sol', 70, 94), f('sol', 88, 96)],
  cellier: [f('sol', 52, 93), f('sol', 76, 93)],
  annexe: [f('sol', 70, 91), f('sol', 52, 92)],
};

type Element = { h: number; sorte: Fente['sorte']; pieces: string[] };
const ELEMENTS: [string, Element][] = [
  ['extincteur', { h: 0.28, sorte: 'sol', pieces: ['cuisine'] }],
  ['eau', { h: 0.14, sorte: 'sol', pieces: ['cellier', 'cave', 'palier', 'cuisine'] }],
  ['gardeManger', { h: 0.62, sorte: 'sol', pieces: ['cellier', 'cave', 'cuisine'] }],
  ['plan', { h: 0.24, sorte: 'mur', pieces: ['sejour'] }],
  ['famille', { h: 0.2, sorte: 'mur', pieces: ['sejour'] }],
  ['radio', { h: 0.13, sorte: 'plateau', pieces: ['chambre'] }],
  ['sacs', { h: 0.36, sorte: 'sol', pieces: ['entree'] }],
  ['checklist', { h: 0.16, sorte: 'mur', pieces: ['entree'] }],
  ['pharmacie', { h: 0.26, sorte: 'mur', pieces: ['salle-de-bain'] }],
  ['coffre', { h: 0.46, sorte: 'sol', pieces: ['chambre', 'cave', 'cellier', 'entree'] }],
  ['station', { h: 0.2, sorte: 'sol', pieces: ['cave', 'cellier', 'palier', 'entree', 'sejour'] }],
  ['groupe', { h: 0.32, sorte: 'sol', pieces: ['annexe', 'exterieur'] }],
  ['puits', { h: 0.62, sorte: 'sol', pieces: ['exterieur'] }],
  ['tableau', { h: 0.2, sorte: 'mur', pieces: ['entree', 'cave', 'cuisine'] }],
  ['vanneEau', { h: 0.1, sorte: 'mur', pieces: ['cave', 'cuisine'] }],
  ['vanneGaz', { h: 0.12, sorte: 'mur', pieces: ['cuisine', 'cave'] }],
];

const ETROITE = 8 / 9;
const LARGE = 16 / 9;
const ECART = 0.07;
const MARGE = 0.35;
const RANG = 1.07;

const largeurPiece = (p: string) => (p === 'sejour' || p === 'chambre' ? LARGE : ETROITE);

export function sceneMaison(h: Habitation, ids: string[] = [], verrou = false): SceneMaison {
  const appartement = h.logement === 'appartement';
  const unNiveau = appartement && !h.duplex;
  const rangs = unNiveau
    ? [['sejour', 'cuisine', 'entree', 'chambre', 'salle-de-bain']]
    : [['chambre', 'salle-de-bain', 'palier'], ['sejour', 'cuisine', 'entree']];
  const largeurRang = (r: string[]) => r.reduce((s, p) => s + largeurPiece(p), 0) + ECART * (r.length - 1);
  const corps = Math.max(...rangs.map(largeurRang)) + 2 * MARGE;
  const blocs: Bloc[] = [];
  const salles = new Map<string, { x: number; y: number; l: number; h: number }>();
  const exterieur: { x: number; y: number }[] = [];
  let cheminee: SceneMaison['cheminee'] = null;
  let etage: SceneMaison['etage'] = null;
  let posVerrou: SceneMaison['verrou'] = null;
  const brule = h.chauffage_combustion && h.foyer_chauffage !== '';
  const chaudiereEnCave = !appartement && h.sous_sol;
  const cleSejour = !brule || h.foyer_chauffage === 'sans-conduit' ? 'sejour' : h.foyer_chauffage === 'ferme' ? 'sejour-poele' : 'sejour-cheminee';
  const cleCuisine = h.chaudiere && !chaudiereEnCave ? 'cuisine-chaudiere' : 'cuisine';
  const poser = (cle: string, piece: string, x: number, y: number, l: number, hh = 1) => {
    blocs.push({ cle, x, y, l, h: hh });
    salles.set(piece, { x, y, l, h: hh });
  };
  let x0 = MARGE;
  let y = 0;

  if (appartement) {
    y = 0.12 + (verrou ? 0.2 : 0);
    if (verrou) posVerrou = { x: x0 + corps / 2, y: 0.12 };
    blocs.push({ cle: 'voisins', x: 0, y, l: corps, h: 0.62 });
    y += 0.62 + ECART;
  } else {
    if (h.cellier) {
      poser('cellier', 'cellier', MARGE, 0, ETROITE, 1.45);
      x0 = MARGE + ETROITE + ECART;
    }
    const lToit = 1.12 * corps;
    const hToit = lToit / (h.panneaux_solaires ? 3.28 : 3.334);
    const haut = verrou ? 0.2 : 0;
    if (verrou) posVerrou = { x: x0 + corps / 2, y: 0.05 };
    const xToit = x0 + corps / 2 - lToit / 2;
    blocs.push({ cle: h.panneaux_solaires ? 'toit-solaire' : 'toit', x: xToit, y: haut, l: lToit, h: hToit });
    if (h.chauffage_combustion) cheminee = { x: xToit + 0.746 * lToit, y: haut + 0.121 * hToit, l: 0.039 * lToit };
    y = haut + 0.955 * hToit;
  }
  const debutRangs = y;
  rangs.forEach((rang, k) => {
    let x = x0 + MARGE;
    for (const p of rang) {
      const l = largeurPiece(p);
      poser(p === 'sejour' ? cleSejour : p === 'cuisine' ? cleCuisine : p, p, x, debutRangs + k * RANG, l);
      x += l + ECART;
    }
  });
  let sol = debutRangs + (rangs.length - 1) * RANG + 1;
  if (appartement) {
    etage = { x: x0 + corps - MARGE / 2, y: debutRangs, etage: h.etage };
    if (h.etage > 0) {
      blocs.push({ cle: 'voisins', x: 0, y: sol + ECART, l: corps, h: 0.62, estompe: h.etage > 1 });
      sol += ECART + 0.62;
    }
    blocs.push({ cle: 'sol-ville', x: 0, y: sol, l: corps, h: 0.1 });
    if (h.sous_sol) poser('cave-immeuble', 'cave-immeuble', x0 + MARGE, sol + ECART, LARGE);
  } else {
    blocs.push({ cle: 'sol', x: 0, y: sol, l: x0 + corps, h: 0.1 });
    if (h.sous_sol) {
      const sejour = salles.get('sejour')!;
      poser(h.chaudiere ? 'cave-chaudiere' : 'cave', 'cave', sejour.x, sol + ECART, sejour.l);
    }
  }

  // Outdoors, from 0.3 right of the house.
  let x = x0 + corps + 0.3;
  if (!appartement) {
    if (!h.annexe && h.groupe_electrogene) {
      exterieur.push({ x: x + 0.19, y: sol });
      x += 0.38 + 0.16;
    }
    if (h.puits) {
      exterieur.push({ x: x + 0.25, y: sol });
      x += 0.5 + 0.16;
    }
    if (h.jardin) {
      blocs.push({ cle: 'arbre', x, y: sol - 1.3, l: 0.9, h: 1.3 });
      x += 0.9 + 0.16;
      blocs.push({ cle: 'potager', x, y: sol - 0.48, l: 1, h: 0.48 });
      x += 1 + 0.16;
    }
    if (h.annexe) {
      poser('annexe', 'annexe', x, sol - 1.3, 1.3 * 1.38, 1.3);
      x += 1.3 * 1.38 + 0.16;
    }
  }

  // The elements, each on the first free slot of its kind in its rooms.
  const voulus = new Set(ids);
  if (h.panneaux_solaires && h.batterie_solaire) voulus.add('station');
  if (h.groupe_electrogene) voulus.add('groupe');
  if (h.puits && !appartement) voulus.add('puits');
  const prises = new Map<string, Set<number>>();
  let exterieurPris = 0;
  const objets: ObjetScene[] = [];
  for (const [id, e] of ELEMENTS) {
    if (!voulus.has(id)) continue;
    for (const piece of e.pieces) {
      if (piece === 'exterieur') {
        const spot = exterieur[exterieurPris];
        if (!spot) continue;
        exterieurPris++;
        objets.push({ id, piece, x: spot.x, y: spot.y, h: e.h, ancrage: 'sol' });
        break;
      }
      const cle = piece === 'cave' && appartement ? 'cave-immeuble' : piece;
      const salle = salles.get(cle);
      if (!salle) continue;
      const fentes = FENTES[cle] ?? [];
      const prisesSalle = prises.get(cle) ?? new Set<number>();
      const k = fentes.findIndex((s, i) => !prisesSalle.has(i) && (s.sorte === e.sorte || (e.sorte === 'plateau' && s.sorte === 'sol')));
      if (k < 0) continue;
      prisesSalle.add(k);
      prises.set(cle, prisesSalle);
      const fente = fentes[k];
      const fx = salle.x + fente.x * salle.l;
      const fy = salle.y + fente.y * salle.h;
      // A wall element is centred on its slot; the others stand on it.
      objets.push({ id, piece, x: fx, y: e.sorte === 'mur' ? fy - e.h / 2 : fy - e.h, h: e.h, ancrage: e.sorte });
      break;
    }
  }

  const bas = Math.max(sol + 0.1, ...blocs.map((b) => b.y + b.h));
  return {
    largeur: Math.max(x, x0 + corps) + MARGE,
    hauteur: bas + 0.1,
    blocs,
    objets,
    pieces: [...salles.keys()],
    etage,
    verrou: posVerrou,
    cheminee,
  };
}
