// Where a member's photo goes on each person drawing: one head box per
// drawing (left, top, width, height in percent of the drawing), kept beside
// the picture table so that photos sit in place on the placeholders now and
// on the artwork when it comes.

export type BoiteTete = { gauche: number; haut: number; largeur: number; hauteur: number };

// Standing in the house (`maison/personnes`, 125 × 250) and carrying a bag
// (`personnes-sac`, 280 × 560), by person model.
const DEBOUT: Record<string, BoiteTete> = {
  adulte: { gauche: 35, haut: 3, largeur: 30, hauteur: 15 },
  femme: { gauche: 35, haut: 4, largeur: 30, hauteur: 15 },
  aine: { gauche: 35, haut: 4, largeur: 30, hauteur: 15 },
  ainee: { gauche: 35, haut: 5, largeur: 30, hauteur: 15 },
  ado: { gauche: 33, haut: 4, largeur: 34, hauteur: 17 },
  enfant: { gauche: 30, haut: 4, largeur: 40, hauteur: 20 },
  'petit-enfant': { gauche: 28, haut: 4, largeur: 44, hauteur: 22 },
  bambin: { gauche: 26, haut: 5, largeur: 48, hauteur: 24 },
  bebe: { gauche: 25, haut: 20, largeur: 50, hauteur: 25 },
};

const AVEC_SAC: Record<string, BoiteTete> = {
  adulte: { gauche: 36, haut: 3, largeur: 28, hauteur: 14 },
  femme: { gauche: 36, haut: 4, largeur: 28, hauteur: 14 },
  aine: { gauche: 36, haut: 4, largeur: 28, hauteur: 14 },
  ainee: { gauche: 36, haut: 5, largeur: 28, hauteur: 14 },
  ado: { gauche: 34, haut: 4, largeur: 32, hauteur: 16 },
  enfant: { gauche: 32, haut: 4, largeur: 36, hauteur: 18 },
  'petit-enfant': { gauche: 30, haut: 4, largeur: 40, hauteur: 20 },
  bambin: { gauche: 28, haut: 5, largeur: 44, hauteur: 22 },
  bebe: { gauche: 26, haut: 20, largeur: 48, hauteur: 24 },
};

const modeleDe = (personnage: string) => personnage.replace(/-(olive|ardoise|brique|moutarde)$/, '');

// The head box of a person drawing; none for animals.
export function boiteTete(personnage: string, avecSac: boolean): BoiteTete | null {
  return (avecSac ? AVEC_SAC : DEBOUT)[modeleDe(personnage)] ?? null;
}
