// The schematic cross-section of a place drawn beside the configurator's
// steps: storeys from the top, the roof with its attics, neighbours' floors
// for a flat, the ground, the basement, and the outbuildings standing beside.
// Everything here is geometry in the drawing's user units.
import { estPrincipale } from './maison';
import type { Habitation, Piece } from './types';

export type CasePlan = {
  index: number;  // the room's index in the place's list
  x: number;
  y: number;
  l: number;
  h: number;
  fenetre: 'ciel' | 'cave' | null;
  porte: boolean;
  dependance: boolean;
  exterieur: boolean;
  toitDependance: number;  // height of the small roof over an outbuilding, 0 for none
  forme?: [number, number][];  // an attic cell's outline
  caracteres: number;          // how much of the label fits
  pictogrammes: number;        // how many equipment pictograms fit
};

export type EtiquetteNiveau = { x: number; y: number; texte: string };

export type PlanCalcule = {
  largeur: number;
  hauteur: number;
  toit: { genre: 'pente' | 'plat' | 'immeuble'; haut: number; bas: number; materiau: string };
  sol: number;
  cases: CasePlan[];
  niveaux: EtiquetteNiveau[];
  voisinsDessus: boolean;
  voisinsDessous: { y: number }[];
  pointille: boolean;  // "⋮" under the neighbours' floors
  pilotis: { y: number; h: number } | null;
  cheminee: boolean;
  barriere: boolean;
};

export const LIGNE_H = 74;
const LIGNE_L = 300;
const X0 = 60;
const VOISIN_H = 34;

// A roof left empty is flat for a flat and tiled for a house.
export function toitureEffective(h: Pick<Habitation, 'toiture' | 'logement'>): string {
  return h.toiture || (h.logement === 'appartement' ? 'plat' : 'tuile');
}

// Rows of at most three rooms, as even as possible.
export function rangees<T>(elements: T[]): T[][] {
  if (!elements.length) return [];
  const n = Math.ceil(elements.length / 3);
  const base = Math.floor(elements.length / n);
  let reste = elements.length % n;
  const lignes: T[][] = [];
  let i = 0;
  for (let k = 0; k < n; k++) {
    const taille = base + (reste > 0 ? 1 : 0);
    if (reste > 0) reste--;
    lignes.push(elements.slice(i, i + taille));
    i += taille;
  }
  return lignes;
}

function ajusteCase(c: Omit<CasePlan, 'caracteres' | 'pictogrammes'>): CasePlan {
  return {
    ...c,
    caracteres: Math.max(4, Math.floor((c.l - 4) / 5.6)),
    pictogrammes: Math.max(1, Math.floor((c.l - 30) / 25)) * Math.max(1, Math.floor((c.h - 26) / 25)),
  };
}

export function planLogement(h: Habitation, pieces: Piece[]): PlanCalcule {
  const appartement = h.logement === 'appartement';
  const materiau = toitureEffective(h);
  const plat = materiau === 'plat';
  const hautToit = plat ? 14 : appartement ? 40 : 82;
  let y = 16 + hautToit + (appartement ? VOISIN_H : 0);
  const debutLignes = y;
  const cases: CasePlan[] = [];
  const niveaux: EtiquetteNiveau[] = [];
  const indexees = pieces.map((p, i) => [p, i] as const);
  const principales = indexees.filter(([p]) => estPrincipale(p));
  const etages = [...new Set(principales.filter(([p]) => p.niveau >= 0).map(([p]) => p.niveau))].sort((a, b) => b - a);
  const basLevels = [...new Set(principales.filter(([p]) => p.niveau < 0).map(([p]) => p.niveau))].sort((a, b) => b - a);
  const niveauRdc = etages.length ? Math.min(...etages) : 0;
  const porteSurRdc = !appartement || h.etage === 0;

  for (const niveau of etages) {
    let duNiveau = principales.filter(([p]) => p.niveau === niveau);
    if (niveau === 0) duNiveau = [...duNiveau.filter(([p]) => p.usage !== 'entree'), ...duNiveau.filter(([p]) => p.usage === 'entree')];
    const lignes = rangees(duNiveau);
    niveaux.push({ x: 27, y: y + (lignes.length * LIGNE_H) / 2, texte: String(appartement ? h.etage + niveau : niveau) });
    lignes.forEach((ligne, k) => {
      const l = LIGNE_L / ligne.length;
      const derniere = niveau === niveauRdc && k === lignes.length - 1;
      const porteIci = derniere && porteSurRdc && niveau === 0
        ? (ligne.find(([p]) => p.usage === 'entree') ?? ligne[0])[1]
        : -1;
      ligne.forEach(([, index], j) => {
        cases.push(ajusteCase({
          index, x: X0 + j * l, y, l, h: LIGNE_H, fenetre: 'ciel', porte: index === porteIci,
          dependance: false, exterieur: false, toitDependance: 0,
        }));
      });
      y += LIGNE_H;
    });
  }
  if (!etages.length) y += LIGNE_H;

  const voisinsDessous: { y: number }[] = [];
  let pointille = false;
  if (appartement) {
    const n = Math.min(h.etage, 2);
    for (let k = 0; k < n; k++) {
      voisinsDessous.push({ y });
      y += VOISIN_H;
    }
    pointille = h.etage > 2;
  }
  let pilotis: PlanCalcule['pilotis'] = null;
  if (!appartement && h.sureleve) {
    pilotis = { y, h: 18 };
    y += 18;
  }
  const sol = y;
  let bas = sol + 34;
  if (basLevels.length) {
    let yb = sol + 8;
    for (const niveau of basLevels) {
      const lignes = rangees(principales.filter(([p]) => p.niveau === niveau));
      niveaux.push({ x: 27, y: yb + (lignes.length * LIGNE_H) / 2, texte: '−1' });
      for (const ligne of lignes) {
        const l = LIGNE_L / ligne.length;
        ligne.forEach(([, index], j) => {
          cases.push(ajusteCase({
            index, x: X0 + j * l, y: yb, l, h: LIGNE_H, fenetre: 'cave', porte: false,
            dependance: false, exterieur: false, toitDependance: 0,
          }));
        });
        yb += LIGNE_H;
      }
    }
    bas = yb + 20;
  }

  const dependances = indexees.filter(([p]) => p.dependance);
  dependances.forEach(([p, index], k) => {
    const exterieur = p.usage === 'exterieur';
    cases.push(ajusteCase({
      index, x: 394 + 110 * k, y: sol - 70, l: 96, h: 70, fenetre: null, porte: false,
      dependance: true, exterieur, toitDependance: exterieur ? 0 : plat ? 8 : 26,
    }));
  });
  const largeur = dependances.length ? 394 + 110 * dependances.length - 14 + 30 : 390;

  // Attics under a sloped house roof.
  const greniers = indexees.filter(([p]) => p.combles && !p.dependance);
  if (!appartement && !plat && greniers.length) {
    const plancher = debutLignes - 6;
    const demi = ((plancher - 32) * 168) / hautToit;
    const pente = (x: number) => 16 + ((plancher - 16) * Math.abs(x - 210)) / demi;  // the roof line at x
    const gauche = 210 - demi + 0.25 * demi;
    const droite = 210 + demi - 0.25 * demi;
    const l = (droite - gauche) / greniers.length;
    greniers.forEach(([, index], k) => {
      const x1 = gauche + k * l;
      const x2 = x1 + l;
      const forme: [number, number][] = [[x1, plancher], [x1, pente(x1)]];
      if (x1 < 210 && x2 > 210) forme.push([210, 16]);
      forme.push([x2, pente(x2)], [x2, plancher]);
      const haut = Math.min(pente(x1), pente(x2));
      cases.push(ajusteCase({
        index, x: x1, y: haut, l, h: plancher - haut, fenetre: null, porte: false,
        dependance: false, exterieur: false, toitDependance: 0, forme,
      }));
    });
  }

  return {
    largeur,
    hauteur: bas,
    toit: { genre: appartement ? 'immeuble' : plat ? 'plat' : 'pente', haut: 16, bas: 16 + hautToit, materiau },
    sol,
    cases,
    niveaux,
    voisinsDessus: appartement,
    voisinsDessous,
    pointille,
    pilotis,
    cheminee: h.chauffage_combustion || pieces.some((p) => p.equipements.includes('poele')),
    barriere: h.protection_inondation && porteSurRdc,
  };
}
