// The members' figures, the animals and the bags, drawn in code as simple
// flat vector figures of one style: mid-tone fills under a dark outline, so
// that they read on the day and the night backgrounds alike. A person's head
// sits exactly in the head box of `tetes.ts`, where a photo is laid over it.
import { boiteTete } from './tetes';

const CONTOUR = '#1b1d14';
const PEAU = '#d9a77c';
const CHEVEUX = '#4a3626';
const CHEVEUX_GRIS = '#b8b4a8';
const CHAUSSURES = '#5a4a38';

export const TEINTES: Record<string, { vetement: string; fonce: string }> = {
  ardoise: { vetement: '#5d7185', fonce: '#3b4956' },
  brique: { vetement: '#b25d43', fonce: '#74392a' },
  moutarde: { vetement: '#d1a83a', fonce: '#8a6c1f' },
  olive: { vetement: '#7a8a3c', fonce: '#4b5320' },
};

const n = (v: number) => Math.round(v * 10) / 10;

function svg(largeur: number, hauteur: number, corps: string): string {
  const texte =
    `<svg xmlns="http://www.w3.org/2000/svg" width="${largeur}" height="${hauteur}" viewBox="0 0 ${largeur} ${hauteur}">` +
    `<g stroke="${CONTOUR}" stroke-width="${n(Math.max(2, largeur / 50))}" stroke-linejoin="round" stroke-linecap="round">${corps}</g></svg>`;
  return `data:image/svg+xml,${encodeURIComponent(texte)}`;
}

// A standing person whose head fills `boite` (percent of the drawing); the
// body takes the height that remains, in proportions that follow the head.
function personne(modele: string, couleur: string, largeur: number, hauteur: number, avecSac: boolean): string | null {
  const boite = boiteTete(modele, avecSac);
  const teinte = TEINTES[couleur];
  if (!boite || !teinte) return null;
  const cx = largeur / 2;
  const r = (boite.largeur / 100) * largeur / 2;
  const cy = (boite.haut / 100) * hauteur + r;
  const ancien = modele === 'aine' || modele === 'ainee';
  const robe = modele === 'femme' || modele === 'ainee';
  const cheveux = ancien ? CHEVEUX_GRIS : CHEVEUX;
  const parts: string[] = [];

  if (modele === 'bebe') {
    // A baby sitting: a round swaddled body under the head.
    const corpsY = cy + r * 0.9;
    parts.push(`<ellipse cx="${n(cx)}" cy="${n(corpsY + r * 0.9)}" rx="${n(r * 1.35)}" ry="${n(r * 1.15)}" fill="${teinte.vetement}"/>`);
    parts.push(`<ellipse cx="${n(cx - r * 0.9)}" cy="${n(corpsY + r * 1.8)}" rx="${n(r * 0.45)}" ry="${n(r * 0.3)}" fill="${PEAU}"/>`);
    parts.push(`<ellipse cx="${n(cx + r * 0.9)}" cy="${n(corpsY + r * 1.8)}" rx="${n(r * 0.45)}" ry="${n(r * 0.3)}" fill="${PEAU}"/>`);
    parts.push(`<circle cx="${n(cx)}" cy="${n(cy)}" r="${n(r)}" fill="${PEAU}"/>`);
    parts.push(`<path d="M${n(cx - r * 0.3)} ${n(cy - r * 0.95)} q${n(r * 0.3)} ${n(-r * 0.35)} ${n(r * 0.5)} 0" fill="none"/>`);
    return svg(largeur, hauteur, parts.join(''));
  }

  const cou = cy + r * 1.05;
  const bas = hauteur - Math.max(3, hauteur * 0.015);
  const epaules = r * 1.55;
  const taille = cou + (bas - cou) * 0.45;
  const hanches = r * 1.25;
  const jambe = r * 0.52;
  const bras = r * 0.42;

  if (avecSac) {
    // The bag behind the back shows on both sides of the body.
    const sacH = (taille - cou) * 1.05;
    parts.push(`<rect x="${n(cx - epaules * 1.2)}" y="${n(cou + r * 0.1)}" width="${n(epaules * 2.4)}" height="${n(sacH)}" rx="${n(r * 0.5)}" fill="${teinte.fonce}"/>`);
  }
  // Legs and shoes.
  for (const s of [-1, 1]) {
    const x = cx + s * hanches * 0.5;
    parts.push(`<path d="M${n(x - jambe / 2)} ${n(taille)} L${n(x - jambe / 2)} ${n(bas - r * 0.35)} L${n(x + jambe / 2)} ${n(bas - r * 0.35)} L${n(x + jambe / 2)} ${n(taille)} Z" fill="${robe ? PEAU : '#676d59'}"/>`);
    parts.push(`<path d="M${n(x - jambe * 0.65 + (s > 0 ? 0 : -jambe * 0.2))} ${n(bas)} L${n(x - jambe * 0.65 + (s > 0 ? 0 : -jambe * 0.2))} ${n(bas - r * 0.4)} L${n(x + jambe * 0.65 + (s > 0 ? jambe * 0.2 : 0))} ${n(bas - r * 0.4)} L${n(x + jambe * 0.65 + (s > 0 ? jambe * 0.2 : 0))} ${n(bas)} Z" fill="${CHAUSSURES}"/>`);
  }
  // Arms, behind the torso's edge.
  for (const s of [-1, 1]) {
    const x = cx + s * (epaules - bras * 0.4);
    const finBras = taille + (bas - taille) * 0.12;
    parts.push(`<path d="M${n(x - bras / 2)} ${n(cou + r * 0.2)} L${n(x - bras / 2 + s * r * 0.12)} ${n(finBras)} L${n(x + bras / 2 + s * r * 0.12)} ${n(finBras)} L${n(x + bras / 2)} ${n(cou + r * 0.2)} Z" fill="${teinte.vetement}"/>`);
    parts.push(`<circle cx="${n(x + s * r * 0.12)}" cy="${n(finBras + bras * 0.45)}" r="${n(bras * 0.55)}" fill="${PEAU}"/>`);
  }
  // Torso: a tunic, or a dress down to the knees.
  const ourlet = robe ? taille + (bas - taille) * 0.5 : taille + r * 0.25;
  const evase = robe ? hanches * 1.35 : hanches;
  parts.push(`<path d="M${n(cx - epaules)} ${n(cou + r * 0.35)} Q${n(cx - epaules)} ${n(cou)} ${n(cx - epaules * 0.6)} ${n(cou)} L${n(cx + epaules * 0.6)} ${n(cou)} Q${n(cx + epaules)} ${n(cou)} ${n(cx + epaules)} ${n(cou + r * 0.35)} L${n(cx + evase)} ${n(ourlet)} L${n(cx - evase)} ${n(ourlet)} Z" fill="${teinte.vetement}"/>`);
  if (avecSac) {
    for (const s of [-1, 1]) {
      parts.push(`<path d="M${n(cx + s * epaules * 0.45)} ${n(cou)} L${n(cx + s * epaules * 0.55)} ${n(taille)}" fill="none" stroke="${teinte.fonce}" stroke-width="${n(r * 0.22)}"/>`);
    }
  }
  // Neck, head and hair.
  parts.push(`<rect x="${n(cx - r * 0.3)}" y="${n(cy + r * 0.7)}" width="${n(r * 0.6)}" height="${n(cou - cy - r * 0.6)}" fill="${PEAU}"/>`);
  if (robe) parts.push(`<path d="M${n(cx - r * 1.05)} ${n(cy)} Q${n(cx - r * 1.2)} ${n(cy + r * 1.3)} ${n(cx - r * 0.6)} ${n(cy + r * 1.25)} L${n(cx + r * 0.6)} ${n(cy + r * 1.25)} Q${n(cx + r * 1.2)} ${n(cy + r * 1.3)} ${n(cx + r * 1.05)} ${n(cy)} Z" fill="${cheveux}"/>`);
  parts.push(`<circle cx="${n(cx)}" cy="${n(cy)}" r="${n(r)}" fill="${PEAU}"/>`);
  parts.push(`<path d="M${n(cx - r)} ${n(cy - r * 0.05)} Q${n(cx - r)} ${n(cy - r * 1.05)} ${n(cx)} ${n(cy - r * 1.05)} Q${n(cx + r)} ${n(cy - r * 1.05)} ${n(cx + r)} ${n(cy - r * 0.05)} Q${n(cx + r * 0.2)} ${n(cy - r * 0.55)} ${n(cx - r)} ${n(cy - r * 0.05)} Z" fill="${cheveux}"/>`);
  if (ancien) {
    // A walking stick.
    const x = cx + epaules + bras * 0.2;
    parts.push(`<path d="M${n(x)} ${n(taille)} L${n(x + r * 0.2)} ${n(bas)}" fill="none" stroke-width="${n(r * 0.16)}"/>`);
  }
  return svg(largeur, hauteur, parts.join(''));
}

// An animal sitting, seen from the front, in the lower part of its frame.
const ANIMAUX: Record<string, { teinte: string; oreilles: 'pointues' | 'tombantes' | 'longues' | 'cornes' | 'aucune'; taille: number; genre?: 'oiseau' | 'tortue' }> = {
  chat: { teinte: '#9a8464', oreilles: 'pointues', taille: 0.55 },
  chien: { teinte: '#a57a4a', oreilles: 'tombantes', taille: 0.75 },
  'chien-moyen': { teinte: '#8c6a44', oreilles: 'tombantes', taille: 0.7 },
  'petit-chien': { teinte: '#c09a6a', oreilles: 'pointues', taille: 0.5 },
  'tres-grand-chien': { teinte: '#6f5a44', oreilles: 'tombantes', taille: 0.9 },
  chevre: { teinte: '#c8bfa8', oreilles: 'cornes', taille: 0.85 },
  'cochon-inde': { teinte: '#b7864e', oreilles: 'aucune', taille: 0.4 },
  furet: { teinte: '#a89a80', oreilles: 'aucune', taille: 0.45 },
  lapin: { teinte: '#b5aa98', oreilles: 'longues', taille: 0.5 },
  oiseau: { teinte: '#6f9a4a', oreilles: 'aucune', taille: 0.45, genre: 'oiseau' },
  poule: { teinte: '#b2643c', oreilles: 'aucune', taille: 0.55, genre: 'oiseau' },
  tortue: { teinte: '#6b7a34', oreilles: 'aucune', taille: 0.4, genre: 'tortue' },
};

function animal(cle: string, largeur: number, hauteur: number): string | null {
  const a = ANIMAUX[cle];
  if (!a) return null;
  const cx = largeur / 2;
  const bas = hauteur - 4;
  const l = largeur * a.taille;
  const parts: string[] = [];
  if (a.genre === 'tortue') {
    parts.push(`<ellipse cx="${n(cx + l * 0.55)}" cy="${n(bas - l * 0.3)}" rx="${n(l * 0.18)}" ry="${n(l * 0.14)}" fill="#9aa86a"/>`);
    parts.push(`<path d="M${n(cx - l * 0.6)} ${n(bas - l * 0.1)} Q${n(cx)} ${n(bas - l * 0.95)} ${n(cx + l * 0.6)} ${n(bas - l * 0.1)} Z" fill="${a.teinte}"/>`);
    parts.push(`<path d="M${n(cx - l * 0.25)} ${n(bas - l * 0.15)} L${n(cx)} ${n(bas - l * 0.5)} L${n(cx + l * 0.25)} ${n(bas - l * 0.15)}" fill="none"/>`);
    return svg(largeur, hauteur, parts.join(''));
  }
  if (a.genre === 'oiseau') {
    const cy = bas - l * 0.55;
    parts.push(`<path d="M${n(cx - l * 0.15)} ${n(bas)} L${n(cx - l * 0.1)} ${n(cy + l * 0.3)} M${n(cx + l * 0.15)} ${n(bas)} L${n(cx + l * 0.1)} ${n(cy + l * 0.3)}" fill="none"/>`);
    parts.push(`<ellipse cx="${n(cx)}" cy="${n(cy)}" rx="${n(l * 0.42)}" ry="${n(l * 0.4)}" fill="${a.teinte}"/>`);
    parts.push(`<circle cx="${n(cx)}" cy="${n(cy - l * 0.45)}" r="${n(l * 0.24)}" fill="${a.teinte}"/>`);
    parts.push(`<path d="M${n(cx - l * 0.06)} ${n(cy - l * 0.4)} L${n(cx)} ${n(cy - l * 0.28)} L${n(cx + l * 0.06)} ${n(cy - l * 0.4)} Z" fill="#e2a83a"/>`);
    if (cle === 'poule') parts.push(`<path d="M${n(cx - l * 0.1)} ${n(cy - l * 0.66)} q${n(l * 0.05)} ${n(-l * 0.12)} ${n(l * 0.1)} 0 q${n(l * 0.05)} ${n(-l * 0.12)} ${n(l * 0.1)} 0" fill="#c0392b"/>`);
    parts.push(`<circle cx="${n(cx - l * 0.09)}" cy="${n(cy - l * 0.5)}" r="${n(l * 0.03)}" fill="${CONTOUR}"/><circle cx="${n(cx + l * 0.09)}" cy="${n(cy - l * 0.5)}" r="${n(l * 0.03)}" fill="${CONTOUR}"/>`);
    return svg(largeur, hauteur, parts.join(''));
  }
  const corpsH = l * 0.9;
  const tete = l * 0.3;
  const cyTete = bas - corpsH - tete * 0.6;
  // Ears first, so the head covers their base.
  for (const s of [-1, 1]) {
    const x = cx + s * tete * 0.6;
    if (a.oreilles === 'pointues') parts.push(`<path d="M${n(x - tete * 0.3)} ${n(cyTete - tete * 0.5)} L${n(x + s * tete * 0.15)} ${n(cyTete - tete * 1.3)} L${n(x + tete * 0.3)} ${n(cyTete - tete * 0.5)} Z" fill="${a.teinte}"/>`);
    if (a.oreilles === 'tombantes') parts.push(`<ellipse cx="${n(x + s * tete * 0.35)}" cy="${n(cyTete + tete * 0.1)}" rx="${n(tete * 0.28)}" ry="${n(tete * 0.6)}" fill="#5a4632"/>`);
    if (a.oreilles === 'longues') parts.push(`<ellipse cx="${n(x - s * tete * 0.2)}" cy="${n(cyTete - tete * 1.2)}" rx="${n(tete * 0.22)}" ry="${n(tete * 0.8)}" fill="${a.teinte}"/>`);
    if (a.oreilles === 'cornes') parts.push(`<path d="M${n(x - s * tete * 0.2)} ${n(cyTete - tete * 0.6)} q${n(s * tete * 0.4)} ${n(-tete * 0.8)} ${n(s * tete * 0.9)} ${n(-tete * 0.6)}" fill="none" stroke-width="${n(tete * 0.18)}"/>`);
  }
  parts.push(`<path d="M${n(cx - l * 0.42)} ${n(bas)} Q${n(cx - l * 0.5)} ${n(bas - corpsH * 0.8)} ${n(cx - tete * 0.5)} ${n(bas - corpsH)} L${n(cx + tete * 0.5)} ${n(bas - corpsH)} Q${n(cx + l * 0.5)} ${n(bas - corpsH * 0.8)} ${n(cx + l * 0.42)} ${n(bas)} Z" fill="${a.teinte}"/>`);
  parts.push(`<path d="M${n(cx - l * 0.12)} ${n(bas)} L${n(cx - l * 0.12)} ${n(bas - corpsH * 0.45)} M${n(cx + l * 0.12)} ${n(bas)} L${n(cx + l * 0.12)} ${n(bas - corpsH * 0.45)}" fill="none"/>`);
  parts.push(`<circle cx="${n(cx)}" cy="${n(cyTete)}" r="${n(tete * 0.75)}" fill="${a.teinte}"/>`);
  parts.push(`<circle cx="${n(cx - tete * 0.28)}" cy="${n(cyTete - tete * 0.1)}" r="${n(tete * 0.09)}" fill="${CONTOUR}"/><circle cx="${n(cx + tete * 0.28)}" cy="${n(cyTete - tete * 0.1)}" r="${n(tete * 0.09)}" fill="${CONTOUR}"/>`);
  parts.push(`<ellipse cx="${n(cx)}" cy="${n(cyTete + tete * 0.3)}" rx="${n(tete * 0.14)}" ry="${n(tete * 0.1)}" fill="${CONTOUR}"/>`);
  return svg(largeur, hauteur, parts.join(''));
}

// A backpack, bigger with its size, in the member's colour.
const TAILLES_SAC: Record<string, number> = { petit: 0.62, journee: 0.74, grand: 0.86, trek: 0.98 };

function sac(taille: string, couleur: string, largeur: number, hauteur: number): string | null {
  const f = TAILLES_SAC[taille];
  const teinte = TEINTES[couleur];
  if (f === undefined || !teinte) return null;
  const h = hauteur * f * 0.9;
  const l = largeur * (0.5 + f * 0.3);
  const x = (largeur - l) / 2;
  const y = hauteur - 6 - h;
  const parts = [
    `<path d="M${n(largeur / 2 - l * 0.22)} ${n(y + 4)} Q${n(largeur / 2)} ${n(y - h * 0.16)} ${n(largeur / 2 + l * 0.22)} ${n(y + 4)}" fill="none" stroke-width="${n(largeur / 22)}"/>`,
    `<rect x="${n(x)}" y="${n(y)}" width="${n(l)}" height="${n(h)}" rx="${n(l * 0.22)}" fill="${teinte.vetement}"/>`,
    `<path d="M${n(x)} ${n(y + h * 0.32)} Q${n(largeur / 2)} ${n(y + h * 0.2)} ${n(x + l)} ${n(y + h * 0.32)}" fill="none"/>`,
    `<rect x="${n(x + l * 0.18)}" y="${n(y + h * 0.52)}" width="${n(l * 0.64)}" height="${n(h * 0.36)}" rx="${n(l * 0.08)}" fill="${teinte.fonce}"/>`,
    `<path d="M${n(x + l * 0.3)} ${n(y + h * 0.52)} L${n(x + l * 0.7)} ${n(y + h * 0.52)}" fill="none" stroke="#d9cca3"/>`,
  ];
  return svg(largeur, hauteur, parts.join(''));
}

// The drawing of a key in one of the figure folders, or null when the key is not one of them.
export function dessin(dossier: string, cle: string, largeur: number, hauteur: number): string | null {
  const m = /^(.*)-(ardoise|brique|moutarde|olive)$/.exec(cle);
  if (dossier === 'maison/personnes') return m ? personne(m[1], m[2], largeur, hauteur, false) : animal(cle, largeur, hauteur);
  if (dossier === 'personnes-sac') return m ? personne(m[1], m[2], largeur, hauteur, true) : null;
  if (dossier === 'sacs') return m ? sac(m[1], m[2], largeur, hauteur) : null;
  return null;
}
