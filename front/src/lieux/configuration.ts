// The configurator's own rules: the bedroom count's + and −, and what the
// answers to the equipment questions and the touches on the plan change.
import { aEquipement, ajouterEquipement, estPrincipale, piece, piecesPourEquipement, retirerEquipement } from './maison';
import type { Habitation, Patch, Piece } from './types';

export const QUESTIONS = [
  'chaudiere', 'poele', 'tableau-electrique', 'vanne-eau', 'gaz', 'detecteur-fumee', 'detecteur-co', 'extincteur',
  'pharmacie', 'sacs', 'abri',
];
// Kinds toggled in each touched room; the others move to the touched room.
export const BASCULES = new Set(['detecteur-fumee', 'detecteur-co', 'extincteur', 'poele']);
export const CHAMBRES_MAX = 12;

// What a "Oui" to one of the equipment questions changes.
export function repondreOui(h: Habitation, pieces: Piece[], genre: string): { pieces: Piece[]; patch: Patch } {
  let nouvelles = pieces;
  if (!pieces.some((p) => aEquipement(p, genre))) {
    const cibles = new Set(piecesPourEquipement(pieces, genre));
    nouvelles = pieces.map((p, i) => (cibles.has(i) ? ajouterEquipement(p, genre) : p));
  }
  const patch: Patch = {};
  if (genre === 'chaudiere' && !h.chaudiere && !pieces.some((p) => aEquipement(p, 'chaudiere'))) patch.chaudiere = 'gaz';
  if (genre === 'poele') {
    patch.chauffage_combustion = true;
    if (!h.foyer_chauffage) patch.foyer_chauffage = 'ferme';
  }
  return { pieces: nouvelles, patch };
}

// What a "Non" changes: the kind and its positions leave every room.
export function repondreNon(pieces: Piece[], genre: string): { pieces: Piece[]; patch: Patch } {
  const patch: Patch = {};
  if (genre === 'chaudiere') {
    patch.chaudiere = '';
    patch.entretien_chaudiere_le = null;
  }
  if (genre === 'poele') {
    patch.chauffage_combustion = false;
    patch.foyer_chauffage = '';
  }
  return { pieces: pieces.map((p) => retirerEquipement(p, genre)), patch };
}

// A room touched on the plan during a question: toggled kinds come and go
// room by room, the others move there.
export function toucherPourEquipement(pieces: Piece[], genre: string, index: number): Piece[] {
  if (BASCULES.has(genre)) {
    return pieces.map((p, i) => (i !== index ? p : aEquipement(p, genre) ? retirerEquipement(p, genre) : ajouterEquipement(p, genre)));
  }
  return pieces.map((p, i) => (i === index ? ajouterEquipement(p, genre) : retirerEquipement(p, genre)));
}

// The bedroom count's + and −.
export function ajouterChambre(pieces: Piece[]): Piece[] {
  const chambres = pieces.map((p, i) => [p, i] as const).filter(([p]) => estPrincipale(p) && p.usage === 'chambre');
  if (chambres.length) {
    const [derniere, i] = chambres[chambres.length - 1];
    return [...pieces.slice(0, i + 1), piece('chambre', derniere.niveau), ...pieces.slice(i + 1)];
  }
  const haut = Math.max(0, ...pieces.filter(estPrincipale).map((p) => p.niveau));
  return [...pieces, piece('chambre', haut)];
}

export function chambreARetirer(pieces: Piece[]): number | null {
  const principales = pieces.filter(estPrincipale);
  for (let i = pieces.length - 1; i >= 0; i--) {
    const p = pieces[i];
    if (!estPrincipale(p) || p.usage !== 'chambre') continue;
    if (principales.filter((q) => q.niveau === p.niveau).length > 1) return i;
  }
  const haut = Math.max(...principales.map((p) => p.niveau));
  if (haut > 0) {
    for (let i = pieces.length - 1; i >= 0; i--) {
      if (estPrincipale(pieces[i]) && pieces[i].usage === 'chambre' && pieces[i].niveau === haut) return i;
    }
  }
  return null;
}

