// The downwind zone's shape: a near circle around the site, then a sector of
// 67.5° under the wind out to the range (the "keyhole"), and what lies in it.
import { pointDansPolygone } from '../geometrie';
import type { Sommet } from '../logique';

const R = 6371008.8;
const rad = (d: number) => (d * Math.PI) / 180;

// The point `m` metres from the site at bearing `cap` (degrees).
export function pointA([lon, lat]: Sommet, m: number, cap: number): Sommet {
  const theta = rad(cap);
  const dLat = (m * Math.cos(theta) * 180) / (Math.PI * R);
  const dLon = (m * Math.sin(theta) * 180) / (Math.PI * R) / Math.cos(rad(lat));
  return [lon + dLon, lat + dLat];
}

export const rayonProche = (porteeKm: number) => Math.min(3.2, 0.4 * porteeKm);

// `vent`: where the wind comes from, degrees; the plume goes the other way.
export function trouDeSerrure(site: Sommet, vent: number, porteeKm: number): Sommet[] {
  const beta = vent + 180;
  const r = rayonProche(porteeKm) * 1000;
  const anneau: Sommet[] = [];
  for (let a = beta + 33.75; a <= beta + 326.25 + 1e-9; a += 5) anneau.push(pointA(site, r, a));
  anneau.push(pointA(site, r, beta - 33.75));
  for (let a = beta - 33.75; a <= beta + 33.75 + 1e-9; a += 2.5) anneau.push(pointA(site, porteeKm * 1000, a));
  anneau.push(anneau[0]);
  return anneau;
}

export const dansLaZone = (p: Sommet, anneau: readonly Sommet[]) => pointDansPolygone(p, anneau);

// The range buttons: 5, 10, 20 km and the site's own radius, sorted, distinct.
export function portees(rayonSite: number | null): number[] {
  const liste = [5, 10, 20, ...(rayonSite !== null && rayonSite > 0 ? [rayonSite] : [])];
  return [...new Set(liste)].sort((a, b) => a - b);
}

// A typed direction: rounded, taken modulo 360; null when empty or not a number.
export function lireDegres(texte: string): number | null {
  if (texte.trim() === '') return null;
  const n = Number(texte.replace(',', '.'));
  return Number.isFinite(n) ? ((Math.round(n) % 360) + 360) % 360 : null;
}
