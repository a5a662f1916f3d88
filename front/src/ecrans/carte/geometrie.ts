// Geometry shared by the map tools: bearings, zones and the projection of a
// position on a route. Points are [lon, lat] in degrees.
import { distanceM, type Sommet } from './logique';

export { distanceM, longueurM } from './logique';

const rad = (d: number) => (d * Math.PI) / 180;
const deg = (r: number) => (r * 180) / Math.PI;

export function distancesCumulees(ligne: readonly Sommet[]): number[] {
  const cumul = [0];
  for (let i = 1; i < ligne.length; i++) cumul.push(cumul[i - 1] + distanceM(ligne[i - 1], ligne[i]));
  return cumul;
}

// The point halfway along a line, by length: where a label of a winding line sits.
export function milieuLigne(ligne: readonly Sommet[]): Sommet {
  const cumul = distancesCumulees(ligne);
  const moitie = cumul[cumul.length - 1] / 2;
  const i = cumul.findIndex((d) => d >= moitie);
  if (i <= 0) return ligne[0];
  const f = (moitie - cumul[i - 1]) / (cumul[i] - cumul[i - 1]);
  return [ligne[i - 1][0] + f * (ligne[i][0] - ligne[i - 1][0]), ligne[i - 1][1] + f * (ligne[i][1] - ligne[i - 1][1])];
}

// Initial great-circle bearing, 0 to 360°.
export function capDeg([lon1, lat1]: Sommet, [lon2, lat2]: Sommet): number {
  const p1 = rad(lat1);
  const p2 = rad(lat2);
  const dl = rad(lon2 - lon1);
  const y = Math.sin(dl) * Math.cos(p2);
  const x = Math.cos(p1) * Math.sin(p2) - Math.sin(p1) * Math.cos(p2) * Math.cos(dl);
  return (deg(Math.atan2(y, x)) + 360) % 360;
}

export const CARDINAUX = ['N', 'NE', 'E', 'SE', 'S', 'SO', 'O', 'NO'] as const;

export function cardinal(cap: number, libelles: readonly string[] = CARDINAUX): string {
  return libelles[((Math.round(cap / 45) % 8) + 8) % 8];
}

// Even-odd rule over one ring (closed or not).
export function pointDansPolygone([x, y]: Sommet, anneau: readonly Sommet[]): boolean {
  let dedans = false;
  for (let i = 0, j = anneau.length - 1; i < anneau.length; j = i++) {
    const [xi, yi] = anneau[i];
    const [xj, yj] = anneau[j];
    if (yi > y !== yj > y && x < ((xj - xi) * (y - yi)) / (yj - yi) + xi) dedans = !dedans;
  }
  return dedans;
}

function orientation(a: Sommet, b: Sommet, c: Sommet): number {
  return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
}

// Proper crossing only: touching ends or collinear overlaps do not count.
function segmentsSeCoupent(a: Sommet, b: Sommet, c: Sommet, d: Sommet): boolean {
  const o1 = orientation(a, b, c);
  const o2 = orientation(a, b, d);
  const o3 = orientation(c, d, a);
  const o4 = orientation(c, d, b);
  return o1 * o2 < 0 && o3 * o4 < 0;
}

// True when a vertex of the line lies inside, or a segment crosses an edge.
export function ligneCoupePolygone(ligne: readonly Sommet[], anneau: readonly Sommet[]): boolean {
  if (anneau.length < 3) return false;
  if (ligne.some((p) => pointDansPolygone(p, anneau))) return true;
  for (let i = 1; i < ligne.length; i++) {
    for (let k = 0, j = anneau.length - 1; k < anneau.length; j = k++) {
      if (segmentsSeCoupent(ligne[i - 1], ligne[i], anneau[j], anneau[k])) return true;
    }
  }
  return false;
}

export type ZoneNommee = { nom: string; anneau: readonly Sommet[] };

export function zonesTraversees(ligne: readonly Sommet[], zones: readonly ZoneNommee[]): string[] {
  const noms: string[] = [];
  for (const z of zones) if (!noms.includes(z.nom) && ligneCoupePolygone(ligne, z.anneau)) noms.push(z.nom);
  return noms;
}

export function premiereZone<Z extends ZoneNommee>(point: Sommet, zones: readonly Z[]): Z | null {
  return zones.find((z) => z.anneau.length >= 3 && pointDansPolygone(point, z.anneau)) ?? null;
}

// ---------------------------------------------------------------- route projection

export type Projection = {
  segment: number;
  t: number;
  point: Sommet;
  distanceRouteM: number;
  parcouruM: number;
  resteM: number;
  totalM: number;
  azimut: number;
};

function projeterSegment(p: Sommet, a: Sommet, b: Sommet): { t: number; point: Sommet; d: number } {
  const k = Math.cos(rad((a[1] + b[1]) / 2));
  const dx = (b[0] - a[0]) * k;
  const dy = b[1] - a[1];
  const l2 = dx * dx + dy * dy;
  const t = l2 === 0 ? 0 : Math.min(1, Math.max(0, (((p[0] - a[0]) * k) * dx + (p[1] - a[1]) * dy) / l2));
  const point: Sommet = [a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1])];
  return { t, point, d: distanceM(p, point) };
}

// The route's nearest point; with a previous segment, a nearby window wins
// when close enough, so a route doubling back keeps its place.
export function projeterSurRoute(position: Sommet, coords: readonly Sommet[], cumul: readonly number[], precedent?: number | null): Projection | null {
  if (coords.length < 2) return null;
  const meilleur = (debut: number, fin: number) => {
    let m: { i: number; t: number; point: Sommet; d: number } | null = null;
    for (let i = Math.max(0, debut); i <= Math.min(coords.length - 2, fin); i++) {
      const r = projeterSegment(position, coords[i], coords[i + 1]);
      if (!m || r.d < m.d) m = { i, ...r };
    }
    return m;
  };
  let choix = meilleur(0, coords.length - 2)!;
  if (precedent !== undefined && precedent !== null) {
    const fenetre = meilleur(precedent - 2, precedent + 25);
    if (fenetre && fenetre.d <= 60 && fenetre.d <= choix.d + 30) choix = fenetre;
  }
  const total = cumul[cumul.length - 1] ?? 0;
  const longueurSegment = cumul[choix.i + 1] - cumul[choix.i];
  const parcouru = cumul[choix.i] + longueurSegment * choix.t;
  return {
    segment: choix.i, t: choix.t, point: choix.point, distanceRouteM: choix.d, parcouruM: parcouru,
    resteM: Math.max(0, total - parcouru), totalM: total, azimut: capDeg(coords[choix.i], coords[choix.i + 1]),
  };
}

export function couperRoute(coords: readonly Sommet[], p: Projection): { parcouru: Sommet[]; reste: Sommet[] } {
  return {
    parcouru: [...coords.slice(0, p.segment + 1), p.point],
    reste: [p.point, ...coords.slice(p.segment + 1)],
  };
}
