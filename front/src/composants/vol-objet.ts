// The flight of an object into or out of a bag or a house picture: its arc,
// its length and its keyframes, worked out from where it starts and lands.

export type Rect = { left: number; top: number; width: number; height: number };
export type Sens = 'entree' | 'sortie';

const MARGE_HORS_ECRAN = 8;

export const hauteurArc = (distance: number) => Math.min(140, 50 + 0.15 * distance);
export const dureeVol = (distance: number) => Math.min(1100, Math.max(560, 420 + 0.5 * distance));
export const EASING_VOL = 'cubic-bezier(0.3, 0.6, 0.4, 1)';

export const horsEcran = (r: Rect, largeur: number, hauteur: number) =>
  r.left + r.width < 0 || r.top + r.height < 0 || r.left > largeur || r.top > hauteur;

// A target off screen is aimed just beyond the nearest edge.
export function cibleVisible(r: Rect, largeur: number, hauteur: number): Rect {
  if (!horsEcran(r, largeur, hauteur)) return r;
  const cx = r.left + r.width / 2;
  const cy = r.top + r.height / 2;
  const ecarts = [
    { bord: 'gauche', d: -cx },
    { bord: 'droite', d: cx - largeur },
    { bord: 'haut', d: -cy },
    { bord: 'bas', d: cy - hauteur },
  ].sort((a, b) => b.d - a.d);
  const bord = ecarts[0].bord;
  const x = Math.min(Math.max(cx, 0), largeur);
  const y = Math.min(Math.max(cy, 0), hauteur);
  const point =
    bord === 'gauche' ? { x: -MARGE_HORS_ECRAN, y } : bord === 'droite' ? { x: largeur + MARGE_HORS_ECRAN, y } : bord === 'haut' ? { x, y: -MARGE_HORS_ECRAN } : { x, y: hauteur + MARGE_HORS_ECRAN };
  return { left: point.x, top: point.y, width: 0, height: 0 };
}

export type Vol = { arc: number; duree: number; images: Keyframe[] };

export function planVol(depart: Rect, cible: Rect, sens: Sens, largeur: number, hauteur: number): Vol {
  const visible = !horsEcran(cible, largeur, hauteur);
  const arrivee = cibleVisible(cible, largeur, hauteur);
  const x0 = depart.left + depart.width / 2;
  const y0 = depart.top + depart.height / 2;
  const x1 = arrivee.left + arrivee.width / 2;
  const y1 = sens === 'entree' ? arrivee.top + arrivee.height * 0.3 : arrivee.top + arrivee.height / 2;
  const dx = x1 - x0;
  const dy = y1 - y0;
  const distance = Math.hypot(dx, dy);
  const arc = hauteurArc(distance);
  const au = (p: number, leve: number, echelle: number, offset: number, opacity = 1): Keyframe => ({
    transform: `translate(${dx * p}px, ${dy * p - leve}px) scale(${echelle})`,
    offset,
    opacity,
  });
  const images =
    sens === 'entree'
      ? [au(0, 0, 1, 0), au(0, 14, 1.12, 0.14), au(0.6, arc, 0.9, 0.62), au(1, 0, 0.25, 1, 0)]
      : [au(0, 0, 1, 0), au(0, 26, 1.15, 0.2), au(0.5, 0.6 * arc, 1.05, 0.6), au(1, 0, 1, 1, visible ? 1 : 0)];
  return { arc, duree: dureeVol(distance), images };
}

// A unit's label in the plural: for 2 or more, a lower-case word of at least
// three letters, not "gal", not ending in s, x or z.
export function uniteAuPluriel(unite: string, quantite: number): string {
  if (quantite < 2 || !/^[a-zà-ÿ]{3,}$/.test(unite) || unite === 'gal' || /[sxz]$/.test(unite)) return unite;
  if (unite.endsWith('eau')) return `${unite}x`;
  if (unite.endsWith('al')) return `${unite.slice(0, -2)}aux`;
  return `${unite}s`;
}

// The date `n` days from today, in the device's local time.
export function dateLocale(n = 0, maintenant = new Date()): string {
  const d = new Date(maintenant.getFullYear(), maintenant.getMonth(), maintenant.getDate() + n);
  return `${String(d.getFullYear()).padStart(4, '0')}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;
}
