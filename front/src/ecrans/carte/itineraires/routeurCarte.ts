// The page's own router, for households without the routing pack: a graph
// built from the `roads` lines of the installed base-map archives, read along
// the corridor between two points, searched with A*. It knows only the main
// roads, no one-way street and no turn restriction: its routes are marked
// approximate.
import { t } from '../../../langues';
import { capDeg, distanceM, ligneCoupePolygone } from '../geometrie';
import type { Sommet } from '../logique';
import { lignesCouche } from '../tuileVectorielle';
import type { Etape, Itineraire, Profil, Troncon } from './itineraire';

// ---------------------------------------------------------------- road classes

export type ClasseRoute = 'autoroute' | 'bretelle-autoroute' | 'voie-express' | 'bretelle' | 'principale' | 'secondaire' | 'locale';

const VITESSE_VOITURE: Readonly<Record<ClasseRoute, number>> = {
  autoroute: 110, 'bretelle-autoroute': 60, 'voie-express': 90, bretelle: 45, principale: 70, secondaire: 60, locale: 40,
};
export const VITESSE_PIED = 4.5;
export const VITESSE_VELO = 15;
// Straight lines to or from the road, or when no road is known.
const VITESSE_HORS_RESEAU: Readonly<Record<'pied' | 'velo' | 'voiture', number>> = { pied: 4.5, velo: 12, voiture: 30 };
export const DETOUR_HORS_RESEAU = 1.3;
export const VITESSE_HORS_PISTE = 3;
const EXCLUS = ['service', 'parking_aisle', 'driveway', 'alley', 'pipestem'];

export function classeRoute(kind: unknown, detail: unknown): ClasseRoute | null {
  const d = typeof detail === 'string' ? detail : '';
  if (kind === 'highway') return d === 'motorway_link' ? 'bretelle-autoroute' : 'autoroute';
  if (kind !== 'major_road' && kind !== 'medium_road' && kind !== 'minor_road') return null;
  if (EXCLUS.includes(d)) return null;
  if (d === 'trunk') return 'voie-express';
  if (d.endsWith('_link')) return 'bretelle';
  if (d === 'primary') return 'principale';
  if (d === 'secondary' || d === 'tertiary') return 'secondaire';
  return 'locale';
}

type ProfilRoute = 'pied' | 'velo' | 'voiture';

const vitesseClasse = (c: ClasseRoute, p: ProfilRoute) => (p === 'voiture' ? VITESSE_VOITURE[c] : p === 'velo' ? VITESSE_VELO : VITESSE_PIED);

// The cost factor of a class for a profile; null: forbidden.
function facteur(c: ClasseRoute, p: ProfilRoute, grandsAxes: boolean): number | null {
  if (p === 'voiture') {
    if (!grandsAxes) return 1;
    return c === 'autoroute' || c === 'bretelle-autoroute' ? 3 : c === 'voie-express' ? 1.6 : 1;
  }
  if (c === 'autoroute' || c === 'bretelle-autoroute') return null;
  return c === 'voie-express' ? 2 : 1;
}

// ---------------------------------------------------------------- tiles

export type Tuile = { z: number; x: number; y: number };

const M_PAR_DEG_LAT = 110574;
const M_PAR_DEG_LON = 111320;
const rad = (d: number) => (d * Math.PI) / 180;

export function numeroTuile([lon, lat]: Sommet, z: number): { x: number; y: number } {
  const n = 2 ** z;
  const phi = rad(lat);
  const borne = (v: number) => Math.min(n - 1, Math.max(0, Math.floor(v)));
  return {
    x: borne(((lon + 180) / 360) * n),
    y: borne(((1 - Math.log(Math.tan(phi) + 1 / Math.cos(phi)) / Math.PI) / 2) * n),
  };
}

export function centreTuile({ z, x, y }: Tuile): Sommet {
  const n = 2 ** z;
  const lat = (Math.atan(Math.sinh(Math.PI * (1 - (2 * (y + 0.5)) / n))) * 180) / Math.PI;
  return [((x + 0.5) / n) * 360 - 180, lat];
}

type Boite = { ouest: number; sud: number; est: number; nord: number };

function elargir(b: Boite, metres: number): Boite {
  const lat = (b.sud + b.nord) / 2;
  const dLat = metres / M_PAR_DEG_LAT;
  const dLon = metres / (M_PAR_DEG_LON * Math.cos(rad(lat)));
  return { ouest: b.ouest - dLon, sud: b.sud - dLat, est: b.est + dLon, nord: b.nord + dLat };
}

const boiteDe = (...points: Sommet[]): Boite => ({
  ouest: Math.min(...points.map((p) => p[0])), sud: Math.min(...points.map((p) => p[1])),
  est: Math.max(...points.map((p) => p[0])), nord: Math.max(...points.map((p) => p[1])),
});

function tuilesBoite(b: Boite, z: number): Tuile[] {
  const no = numeroTuile([b.ouest, b.nord], z);
  const se = numeroTuile([b.est, b.sud], z);
  const sortie: Tuile[] = [];
  for (let x = no.x; x <= se.x; x++) for (let y = no.y; y <= se.y; y++) sortie.push({ z, x, y });
  return sortie;
}

// The tiles one leg reads: zoom 10 over the whole box for short legs; for
// long ones zoom 10 near both ends and zoom 9 or 8 only along the corridor.
export function tuilesTroncon(a: Sommet, b: Sommet): Tuile[] {
  const n = distanceM(a, b);
  if (n <= 50_000) return tuilesBoite(elargir(boiteDe(a, b), Math.max(8000, 0.25 * n)), 10);
  const vues = new Set<string>();
  const sortie: Tuile[] = [];
  const ajouter = (t: Tuile) => {
    const cle = `${t.z}/${t.x}/${t.y}`;
    if (vues.has(cle)) return;
    vues.add(cle);
    sortie.push(t);
  };
  const bout = Math.min(25_000, Math.max(8000, 0.2 * n));
  for (const p of [a, b]) tuilesBoite(elargir(boiteDe(p), bout), 10).forEach(ajouter);
  const z = n <= 150_000 ? 9 : 8;
  const latMoyenne = (a[1] + b[1]) / 2;
  const diagonale = ((40075016 * Math.cos(rad(latMoyenne))) / 2 ** z) * Math.SQRT2;
  for (const t of tuilesBoite(elargir(boiteDe(a, b), Math.max(10_000, 0.2 * n)), z)) {
    const c = centreTuile(t);
    if (distanceM(a, c) + distanceM(c, b) <= 1.3 * n + diagonale) ajouter(t);
  }
  return sortie;
}

// ---------------------------------------------------------------- roads of a tile

export type Route = { points: Sommet[]; classe: ClasseRoute; voie: string | null; zoom: number };

// Liang–Barsky: the part of segment p–q inside [0, e]², or null.
export function couperSegment(p: [number, number], q: [number, number], e: number): [[number, number], [number, number]] | null {
  const dx = q[0] - p[0];
  const dy = q[1] - p[1];
  let t0 = 0;
  let t1 = 1;
  const bords: [number, number][] = [[-dx, p[0]], [dx, e - p[0]], [-dy, p[1]], [dy, e - p[1]]];
  for (const [pk, qk] of bords) {
    if (pk === 0) {
      if (qk < 0) return null;
      continue;
    }
    const r = qk / pk;
    if (pk < 0) {
      if (r > t1) return null;
      if (r > t0) t0 = r;
    } else {
      if (r < t0) return null;
      if (r < t1) t1 = r;
    }
  }
  if (t1 - t0 < 1e-9) return null;
  return [[p[0] + t0 * dx, p[1] + t0 * dy], [p[0] + t1 * dx, p[1] + t1 * dy]];
}

// A line cut to the tile square, its inside pieces joined where they meet.
export function couperLigne(points: readonly [number, number][], e: number): [number, number][][] {
  const morceaux: [number, number][][] = [];
  let courant: [number, number][] | null = null;
  for (let i = 1; i < points.length; i++) {
    const s = couperSegment(points[i - 1], points[i], e);
    if (!s) {
      courant = null;
      continue;
    }
    const fin = courant?.[courant.length - 1];
    if (courant && fin && fin[0] === s[0][0] && fin[1] === s[0][1]) courant.push(s[1]);
    else {
      courant = [s[0], s[1]];
      morceaux.push(courant);
    }
  }
  return morceaux;
}

export function routesTuile(donnees: Uint8Array, { z, x, y }: Tuile): Route[] {
  const { etendue, lignes } = lignesCouche(donnees, 'roads');
  const n = 2 ** z;
  const versDegres = ([px, py]: [number, number]): Sommet => [
    ((x + px / etendue) / n) * 360 - 180,
    (Math.atan(Math.sinh(Math.PI * (1 - (2 * (y + py / etendue)) / n))) * 180) / Math.PI,
  ];
  const routes: Route[] = [];
  for (const l of lignes) {
    const classe = classeRoute(l.proprietes.kind, l.proprietes.kind_detail);
    if (!classe) continue;
    const ref = typeof l.proprietes.ref === 'string' ? l.proprietes.ref.split(';')[0].trim() : '';
    for (const partie of l.parties) {
      for (const morceau of couperLigne(partie, etendue)) {
        routes.push({ points: morceau.map(versDegres), classe, voie: ref || null, zoom: z });
      }
    }
  }
  return routes;
}

// ---------------------------------------------------------------- tile reading with its cache

export type LecteurTuiles = (z: number, x: number, y: number) => Promise<Uint8Array>;

const CACHE_MAX = 200;

// Tile reads shared by every leg, by "<archives>/<z>/<x>/<y>", the oldest
// dropped first; a failed read leaves the cache and counts as no road.
export class CacheTuiles {
  private readonly lectures = new Map<string, Promise<Route[]>>();

  lire(archives: readonly string[], t: Tuile, lire: LecteurTuiles): Promise<Route[]> {
    const cle = `${archives.join(',')}/${t.z}/${t.x}/${t.y}`;
    const connue = this.lectures.get(cle);
    if (connue) {
      this.lectures.delete(cle);
      this.lectures.set(cle, connue);
      return connue;
    }
    const lecture = lire(t.z, t.x, t.y).then((d) => routesTuile(d, t)).catch(() => {
      this.lectures.delete(cle);
      return [] as Route[];
    });
    this.lectures.set(cle, lecture);
    while (this.lectures.size > CACHE_MAX) this.lectures.delete(this.lectures.keys().next().value!);
    return lecture;
  }

  get taille() {
    return this.lectures.size;
  }
}

// ---------------------------------------------------------------- graph

type Noeud = { coord: Sommet; zoom: number; aretes: number[]; tuile: boolean };
type Arete = { a: number; b: number; longueur: number; classe: ClasseRoute; voie: string | null; zoom: number };

const TOLERANCE_ZOOM: Readonly<Record<number, number>> = { 8: 250, 9: 120, 10: 50 };
const tolerance = (z: number) => TOLERANCE_ZOOM[z] ?? 50;
const CELLULE_M = 500;

export class GrapheRoutes {
  readonly noeuds: Noeud[] = [];
  readonly aretes: Arete[] = [];
  private readonly cles = new Map<string, number>();
  private readonly grille = new Map<number, number[]>();
  private readonly kx: number;
  private readonly ky = M_PAR_DEG_LAT;

  constructor(private readonly centre: Sommet, private readonly eviter: readonly (readonly Sommet[])[] = []) {
    this.kx = M_PAR_DEG_LON * Math.cos(rad(centre[1]));
  }

  plan([lon, lat]: Sommet): [number, number] {
    return [(lon - this.centre[0]) * this.kx, (lat - this.centre[1]) * this.ky];
  }

  private noeud(coord: Sommet, zoom: number): number {
    const cle = `${Math.round(coord[0] * 1e7)},${Math.round(coord[1] * 1e7)}`;
    const connu = this.cles.get(cle);
    if (connu !== undefined) return connu;
    this.noeuds.push({ coord, zoom, aretes: [], tuile: true });
    this.cles.set(cle, this.noeuds.length - 1);
    return this.noeuds.length - 1;
  }

  private interdite(a: Sommet, b: Sommet): boolean {
    const o = Math.min(a[0], b[0]);
    const e = Math.max(a[0], b[0]);
    const s = Math.min(a[1], b[1]);
    const n = Math.max(a[1], b[1]);
    for (const anneau of this.eviter) {
      if (anneau.length < 3) continue;
      const bp = boiteDe(...anneau);
      if (e < bp.ouest || o > bp.est || n < bp.sud || s > bp.nord) continue;
      if (ligneCoupePolygone([a, b], anneau)) return true;
    }
    return false;
  }

  private lier(a: number, b: number, classe: ClasseRoute, voie: string | null, zoom: number): number {
    const longueur = distanceM(this.noeuds[a].coord, this.noeuds[b].coord);
    this.aretes.push({ a, b, longueur, classe, voie, zoom });
    const id = this.aretes.length - 1;
    this.noeuds[a].aretes.push(id);
    this.noeuds[b].aretes.push(id);
    return id;
  }

  private cleCellule = (i: number, j: number) => (i + 50000) * 100000 + (j + 50000);

  private indexer(id: number) {
    const e = this.aretes[id];
    const [x1, y1] = this.plan(this.noeuds[e.a].coord);
    const [x2, y2] = this.plan(this.noeuds[e.b].coord);
    for (let i = Math.floor(Math.min(x1, x2) / CELLULE_M); i <= Math.floor(Math.max(x1, x2) / CELLULE_M); i++) {
      for (let j = Math.floor(Math.min(y1, y2) / CELLULE_M); j <= Math.floor(Math.max(y1, y2) / CELLULE_M); j++) {
        const cle = this.cleCellule(i, j);
        const liste = this.grille.get(cle);
        if (liste) liste.push(id);
        else this.grille.set(cle, [id]);
      }
    }
  }

  ajouterRoute(r: Route) {
    let precedent: number | null = null;
    for (const p of r.points) {
      const n = this.noeud(p, r.zoom);
      if (precedent !== null && precedent !== n && !this.interdite(this.noeuds[precedent].coord, this.noeuds[n].coord)) {
        this.indexer(this.lier(precedent, n, r.classe, r.voie, r.zoom));
      }
      precedent = n;
    }
  }

  // The nearest edge within r metres of a point, with the projection parameter
  // and the plane distance; `sauf` leaves out the edges of one node.
  plusProche(p: Sommet, r: number, sauf: number | null = null): { arete: number; t: number; d: number } | null {
    const [px, py] = this.plan(p);
    let meilleur: { arete: number; t: number; d: number } | null = null;
    const vues = new Set<number>();
    for (let i = Math.floor((px - r) / CELLULE_M); i <= Math.floor((px + r) / CELLULE_M); i++) {
      for (let j = Math.floor((py - r) / CELLULE_M); j <= Math.floor((py + r) / CELLULE_M); j++) {
        for (const id of this.grille.get(this.cleCellule(i, j)) ?? []) {
          if (vues.has(id)) continue;
          vues.add(id);
          const e = this.aretes[id];
          if (sauf !== null && (e.a === sauf || e.b === sauf)) continue;
          const [ax, ay] = this.plan(this.noeuds[e.a].coord);
          const [bx, by] = this.plan(this.noeuds[e.b].coord);
          const dx = bx - ax;
          const dy = by - ay;
          const l2 = dx * dx + dy * dy;
          const t = l2 === 0 ? 0 : Math.min(1, Math.max(0, ((px - ax) * dx + (py - ay) * dy) / l2));
          const d = Math.hypot(px - (ax + t * dx), py - (ay + t * dy));
          if (d <= r && (!meilleur || d < meilleur.d)) meilleur = { arete: id, t, d };
        }
      }
    }
    return meilleur;
  }

  // The node at parameter t of an edge: an end within 1 m, else a new node
  // joined to both ends (the edge itself stays).
  couper(id: number, t: number): number {
    const e = this.aretes[id];
    if (t * e.longueur < 1) return e.a;
    if ((1 - t) * e.longueur < 1) return e.b;
    const [a, b] = [this.noeuds[e.a].coord, this.noeuds[e.b].coord];
    this.noeuds.push({ coord: [a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1])], zoom: e.zoom, aretes: [], tuile: false });
    const n = this.noeuds.length - 1;
    this.lier(e.a, n, e.classe, e.voie, e.zoom);
    this.lier(n, e.b, e.classe, e.voie, e.zoom);
    return n;
  }

  // Lines cut at tile borders or drawn apart end close to another road:
  // each dead end read from the tiles is joined to the nearest edge within
  // the tolerance of the zooms they come from.
  joindreImpasses() {
    const impasses = this.noeuds.map((n, i) => (n.tuile && n.aretes.length === 1 ? i : -1)).filter((i) => i >= 0);
    for (const i of impasses) {
      const n = this.noeuds[i];
      const proche = this.plusProche(n.coord, 250, i);
      if (!proche) continue;
      const cible = this.aretes[proche.arete];
      if (proche.d > Math.max(tolerance(n.zoom), tolerance(cible.zoom))) continue;
      const propre = this.aretes[n.aretes[0]];
      const point = this.couper(proche.arete, proche.t);
      if (point !== i) this.lier(i, point, propre.classe, propre.voie, propre.zoom);
    }
  }

  // A point's place on the graph: the nearest edge within 500 m, else 2, 8
  // then 25 km, cut there.
  accrocher(p: Sommet): { noeud: number; distance: number } | null {
    for (const r of [500, 2000, 8000, 25_000]) {
      const proche = this.plusProche(p, r);
      if (!proche) continue;
      const noeud = this.couper(proche.arete, proche.t);
      return { noeud, distance: distanceM(p, this.noeuds[noeud].coord) };
    }
    return null;
  }

  // A* on time; the path's nodes and, per segment, its edge.
  chercher(depart: number, arrivee: number, profil: ProfilRoute, grandsAxes: boolean): { noeuds: number[]; aretes: number[] } | null {
    const maxi = (profil === 'voiture' ? 110 : profil === 'velo' ? VITESSE_VELO : VITESSE_PIED) / 3.6;
    const but = this.noeuds[arrivee].coord;
    const h = (n: number) => distanceM(this.noeuds[n].coord, but) / maxi;
    const cout = new Map<number, number>([[depart, 0]]);
    const venu = new Map<number, number>();
    const tas = new Tas();
    tas.pousser(h(depart), depart, 0);
    while (tas.taille) {
      const { noeud, cout: c } = tas.sortir()!;
      if (c > (cout.get(noeud) ?? Infinity) + 1e-6) continue;
      if (noeud === arrivee) {
        const noeuds = [arrivee];
        const aretes: number[] = [];
        let n = arrivee;
        while (n !== depart) {
          const id = venu.get(n)!;
          aretes.unshift(id);
          const e = this.aretes[id];
          n = e.a === n ? e.b : e.a;
          noeuds.unshift(n);
        }
        return { noeuds, aretes };
      }
      for (const id of this.noeuds[noeud].aretes) {
        const e = this.aretes[id];
        const f = facteur(e.classe, profil, grandsAxes);
        if (f === null) continue;
        const voisin = e.a === noeud ? e.b : e.a;
        const nouveau = c + (e.longueur / (vitesseClasse(e.classe, profil) / 3.6)) * f;
        if (nouveau < (cout.get(voisin) ?? Infinity) - 1e-9) {
          cout.set(voisin, nouveau);
          venu.set(voisin, id);
          tas.pousser(nouveau + h(voisin), voisin, nouveau);
        }
      }
    }
    return null;
  }
}

// A binary min-heap on cost + heuristic.
class Tas {
  private readonly cles: number[] = [];
  private readonly valeurs: { noeud: number; cout: number }[] = [];
  get taille() {
    return this.cles.length;
  }
  pousser(cle: number, noeud: number, cout: number) {
    this.cles.push(cle);
    this.valeurs.push({ noeud, cout });
    let i = this.cles.length - 1;
    while (i > 0) {
      const p = (i - 1) >> 1;
      if (this.cles[p] <= this.cles[i]) break;
      this.echanger(i, p);
      i = p;
    }
  }
  sortir(): { noeud: number; cout: number } | undefined {
    if (!this.cles.length) return undefined;
    const sommet = this.valeurs[0];
    const cle = this.cles.pop()!;
    const valeur = this.valeurs.pop()!;
    if (this.cles.length) {
      this.cles[0] = cle;
      this.valeurs[0] = valeur;
      let i = 0;
      for (;;) {
        const g = 2 * i + 1;
        const d = g + 1;
        let m = i;
        if (g < this.cles.length && this.cles[g] < this.cles[m]) m = g;
        if (d < this.cles.length && this.cles[d] < this.cles[m]) m = d;
        if (m === i) break;
        this.echanger(i, m);
        i = m;
      }
    }
    return sommet;
  }
  private echanger(i: number, j: number) {
    [this.cles[i], this.cles[j]] = [this.cles[j], this.cles[i]];
    [this.valeurs[i], this.valeurs[j]] = [this.valeurs[j], this.valeurs[i]];
  }
}

// ---------------------------------------------------------------- one leg

export type CheminRoute = {
  points: Sommet[];
  segments: { classe: ClasseRoute; voie: string | null }[];
  acces: number;
  sortie: number;
};

export async function routerTroncon(
  a: Sommet, b: Sommet, profil: ProfilRoute, options: { eviter?: readonly (readonly Sommet[])[]; grandsAxes?: boolean },
  routes: (t: Tuile) => Promise<Route[]>,
): Promise<CheminRoute | null> {
  const lues = await Promise.all(tuilesTroncon(a, b).map(routes));
  if (!lues.some((r) => r.length)) return null;
  const graphe = new GrapheRoutes([(a[0] + b[0]) / 2, (a[1] + b[1]) / 2], options.eviter ?? []);
  for (const liste of lues) for (const r of liste) graphe.ajouterRoute(r);
  graphe.joindreImpasses();
  const depart = graphe.accrocher(a);
  const arrivee = graphe.accrocher(b);
  if (!depart || !arrivee) return null;
  const chemin = graphe.chercher(depart.noeud, arrivee.noeud, profil, options.grandsAxes ?? false);
  if (!chemin) return null;
  return {
    points: chemin.noeuds.map((n) => graphe.noeuds[n].coord),
    segments: chemin.aretes.map((id) => ({ classe: graphe.aretes[id].classe, voie: graphe.aretes[id].voie })),
    acces: depart.distance,
    sortie: arrivee.distance,
  };
}

// ---------------------------------------------------------------- steps

const nomRoute = (s: { classe: ClasseRoute; voie: string | null }) => {
  const v = t.carteItineraireBase;
  if (s.voie) return v.numero(s.voie);
  return s.classe === 'autoroute' ? v.voies.autoroute : s.classe === 'bretelle' || s.classe === 'bretelle-autoroute' ? v.voies.bretelle : v.voies.route;
};

type Groupe = { debut: number; fin: number; nom: string; voie: string | null; longueur: number; duree: number };

// The bearing from point i walking about 150 m along the line, forward or back.
function capMarche(points: readonly Sommet[], i: number, sens: 1 | -1): number | null {
  let j = i;
  let parcouru = 0;
  while (j + sens >= 0 && j + sens < points.length && parcouru < 150) {
    parcouru += distanceM(points[j], points[j + sens]);
    j += sens;
  }
  if (j === i) return null;
  return sens === 1 ? capDeg(points[i], points[j]) : capDeg(points[j], points[i]);
}

const DIRECTIONS_CAP = (cap: number) => t.carteItineraireBase.directions[((Math.round(cap / 45) % 8) + 8) % 8];

// The angle of a turn, positive to the right, in (−180, 180].
export const angleVirage = (avant: number, apres: number) => ((apres - avant + 540) % 360) - 180;

// The manoeuvre and wording of a turn onto a road.
export function virage(angle: number | null, nom: string): { type: number; instruction: string } {
  const v = t.carteItineraireBase;
  if (angle === null || Math.abs(angle) < 20) return { type: 8, instruction: v.continuer(nom) };
  const droite = angle > 0;
  const cote = droite ? v.droite : v.gauche;
  if (Math.abs(angle) < 55) return { type: droite ? 9 : 16, instruction: v.serrer(cote, nom) };
  if (Math.abs(angle) < 135) return { type: droite ? 10 : 15, instruction: v.tourner(cote, nom) };
  return { type: droite ? 11 : 14, instruction: v.virage(cote, nom) };
}

// The steps of a routed path, indices into its own points.
export function etapesChemin(chemin: Pick<CheminRoute, 'points' | 'segments'>, profil: ProfilRoute): Omit<Etape, 'ferry' | 'hors_piste'>[] {
  const { points, segments } = chemin;
  const groupes: Groupe[] = [];
  segments.forEach((s, i) => {
    const nom = nomRoute(s);
    const longueur = distanceM(points[i], points[i + 1]);
    const duree = longueur / (vitesseClasse(s.classe, profil) / 3.6);
    const dernier = groupes[groupes.length - 1];
    if (dernier && dernier.nom === nom) {
      dernier.fin = i + 1;
      dernier.longueur += longueur;
      dernier.duree += duree;
    } else groupes.push({ debut: i, fin: i + 1, nom, voie: s.voie, longueur, duree });
  });
  const fusion: Groupe[] = [];
  for (const g of groupes) {
    const prec = fusion[fusion.length - 1];
    if (prec && (g.longueur < 200 || g.nom === prec.nom)) {
      prec.fin = g.fin;
      prec.longueur += g.longueur;
      prec.duree += g.duree;
    } else fusion.push({ ...g });
  }
  return fusion.map((g, k) => {
    const avant = capMarche(points, g.debut, 1);
    let type: number;
    let instruction: string;
    if (k === 0) {
      type = 1;
      instruction = avant === null ? t.carteItineraireBase.prendre(g.nom) : t.carteItineraireBase.partir(DIRECTIONS_CAP(avant), g.nom);
    } else {
      const arriere = capMarche(points, g.debut, -1);
      ({ type, instruction } = virage(avant === null || arriere === null ? null : angleVirage(arriere, avant), g.nom));
    }
    return {
      instruction, longueur_km: g.longueur / 1000, duree_s: g.duree, type_manoeuvre: type,
      debut_indice: g.debut, fin_indice: g.fin, voie: g.voie, sortie_rond_point: null,
    };
  });
}

// ---------------------------------------------------------------- whole route

export async function itineraireCarteBase(
  points: readonly Sommet[], profils: readonly Profil[], options: { eviter?: readonly (readonly Sommet[])[]; grandsAxes?: boolean },
  routes: (t: Tuile) => Promise<Route[]>,
): Promise<Itineraire> {
  const textes = t.carteItineraireBase;
  if (points.length < 2) throw new Error(textes.departArrivee);
  const coordonnees: Sommet[] = [];
  const etapes: Etape[] = [];
  const troncons: Troncon[] = [];
  let routesUtilisees = false;
  // Appends a point unless it repeats the last one; its index.
  const ajouter = (p: Sommet) => {
    const fin = coordonnees[coordonnees.length - 1];
    if (!fin || fin[0] !== p[0] || fin[1] !== p[1]) coordonnees.push(p);
    return coordonnees.length - 1;
  };
  const droite = (a: Sommet, b: Sommet, instruction: string, vitesse: number, detour: number) => {
    const debut = ajouter(a);
    const fin = ajouter(b);
    const m = distanceM(a, b);
    const etape: Etape = {
      instruction, longueur_km: m / 1000, duree_s: (detour * m) / (vitesse / 3.6), type_manoeuvre: 0,
      debut_indice: debut, fin_indice: fin, voie: null, sortie_rond_point: null, ferry: false, hors_piste: true,
    };
    etapes.push(etape);
    return etape;
  };
  for (let i = 0; i + 1 < points.length; i++) {
    const a = points[i];
    const b = points[i + 1];
    const profil = profils[Math.min(i, profils.length - 1)] ?? 'pied';
    const debut = ajouter(a);
    const avant = etapes.length;
    if (profil === 'hors-piste') {
      droite(a, b, textes.horsPiste, VITESSE_HORS_PISTE, 1);
    } else {
      const hors = VITESSE_HORS_RESEAU[profil];
      const chemin = await routerTroncon(a, b, profil, options, routes);
      if (!chemin) droite(a, b, textes.sansRoute, hors, DETOUR_HORS_RESEAU);
      else {
        routesUtilisees = true;
        const entree = chemin.points[0];
        const sortie = chemin.points[chemin.points.length - 1];
        if (chemin.acces >= 30) droite(a, entree, textes.rejoindre, hors, DETOUR_HORS_RESEAU);
        const decalage = ajouter(entree);
        for (let k = 1; k < chemin.points.length; k++) ajouter(chemin.points[k]);
        for (const e of etapesChemin(chemin, profil)) {
          etapes.push({ ...e, debut_indice: e.debut_indice + decalage, fin_indice: e.fin_indice + decalage, ferry: false, hors_piste: false });
        }
        if (chemin.sortie >= 30) droite(sortie, b, textes.quitter, hors, DETOUR_HORS_RESEAU);
        else ajouter(b);
      }
    }
    const propres = etapes.slice(avant);
    troncons.push({
      profil,
      longueur_km: propres.reduce((s, e) => s + e.longueur_km, 0),
      duree_s: propres.reduce((s, e) => s + e.duree_s, 0),
      debut,
    });
  }
  if (routesUtilisees) {
    etapes.push({
      instruction: textes.arrivee, longueur_km: 0, duree_s: 0, type_manoeuvre: 4, debut_indice: coordonnees.length - 1,
      fin_indice: coordonnees.length - 1, voie: null, sortie_rond_point: null, ferry: false, hors_piste: false,
    });
  }
  return {
    longueur_km: troncons.reduce((s, x) => s + x.longueur_km, 0),
    duree_s: troncons.reduce((s, x) => s + x.duree_s, 0),
    coordonnees, etapes, troncons, ferry: false,
    denivele_positif_m: null, denivele_negatif_m: null, profil_altitude: [], duree_relief_s: null,
    approximatif: routesUtilisees,
  };
}
