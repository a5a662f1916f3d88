// The map screen's rules that know nothing of the renderer: the base-map
// catalogue, tile addresses, element colours and measures, drawing rules.
import { lireLieuBarre } from './survie';

export type ElementCarte = {
  id: number | null;
  genre: 'point' | 'zone' | 'trace';
  nom: string;
  notes: string;
  couleur: string;
  geometrie: string;
  categorie: string;
  trajet: string | null;
  objet_radio: string | null;
  lieu: string | null;
  infos: string | null;
};

export type Lon = number;
export type Lat = number;
export type Sommet = [Lon, Lat];

// ---------------------------------------------------------------- catalogue

export type Emprise = [[number, number], [number, number]];
export type FondCatalogue = { fichier: string; emprise: Emprise; centre: Sommet; zoom: number };

const CENTRE_DEFAUT: Sommet = [2.5, 46.6];
const ZOOM_DEFAUT = 5.3;

export const CATALOGUE_FONDS: readonly FondCatalogue[] = [
  { fichier: 'france.pmtiles', emprise: [[-8, 40], [12.5, 52.5]], centre: CENTRE_DEFAUT, zoom: ZOOM_DEFAUT },
  { fichier: 'france-essentiel.pmtiles', emprise: [[-8, 40], [12.5, 52.5]], centre: CENTRE_DEFAUT, zoom: ZOOM_DEFAUT },
  { fichier: 'us-essentiel.pmtiles', emprise: [[-180, 18], [-66, 72]], centre: [-98.5, 39.5], zoom: 3.3 },
  { fichier: 'uk-essentiel.pmtiles', emprise: [[-8.8, 49.8], [2.2, 61]], centre: [-3.3, 54.5], zoom: 5 },
  { fichier: 'corse.pmtiles', emprise: [[7.6, 40.9], [10.4, 43.5]], centre: [9.05, 42.15], zoom: 8 },
];

export const EXTRAS: Readonly<Record<string, Emprise>> = {
  benelux: [[1.5, 49], [8, 54.5]],
  suisse: [[5.5, 45.5], [11, 48.2]],
  allemagne: [[5, 47], [15.5, 55.5]],
  italie: [[6, 35], [19.5, 47.5]],
  'espagne-portugal': [[-32, 29.5], [5.5, 44.5]],
  'royaume-uni': [[-8.8, 49.8], [2.2, 61]],
  'us-region-1': [[-74.2, 40.4], [-66.4, 47.9]],
  'us-region-2': [[-80.3, 38.3], [-71.2, 45.5]],
  'us-region-3': [[-84.2, 36], [-73.8, 43]],
  'us-region-4': [[-92.2, 23.7], [-73.2, 39.7]],
  'us-region-5': [[-97.8, 36.5], [-80, 49.9]],
  'us-region-6': [[-109.6, 25.2], [-88.2, 37.5]],
  'us-region-7': [[-104.6, 35.5], [-88.6, 44]],
  'us-region-8': [[-116.6, 36.5], [-95.9, 49.5]],
  'us-region-9': [[-126.4, 30.8], [-108.5, 42.5]],
  'us-region-10': [[-127.2, 41.5], [-110.5, 49.5]],
  'us-alaska': [[-180, 51], [-129.5, 71.5]],
  'us-hawaii': [[-160.8, 18.5], [-154.5, 22.5]],
};

// The first catalogue entry whose file is installed.
export function choisirFond(installes: readonly string[]): FondCatalogue | null {
  return CATALOGUE_FONDS.find((f) => installes.includes(f.fichier)) ?? null;
}

// The installed extras, in the table's order, as file names.
export function extrasInstalles(installes: readonly string[]): string[] {
  return Object.keys(EXTRAS).map((id) => `${id}.pmtiles`).filter((f) => installes.includes(f));
}

// A base limited to main roads and towns: an "essentiel" file, and for the
// United States only while no region's full map is installed.
export function fondEssentiel(fond: string, extras: readonly string[]): boolean {
  if (fond === 'us-essentiel.pmtiles') return !extras.some((f) => f.startsWith('us-'));
  return fond.endsWith('-essentiel.pmtiles');
}

// The national map draws over its neighbours, except the US and UK base files.
export const extrasDessus = (fond: string) => fond === 'us-essentiel.pmtiles' || fond === 'uk-essentiel.pmtiles';

export function empriseMaximale(fond: FondCatalogue, extras: readonly string[]): Emprise {
  let [[o, s], [e, n]] = fond.emprise;
  for (const f of extras) {
    const b = EXTRAS[f.replace(/\.pmtiles$/, '')];
    if (!b) continue;
    o = Math.min(o, b[0][0]);
    s = Math.min(s, b[0][1]);
    e = Math.max(e, b[1][0]);
    n = Math.max(n, b[1][1]);
  }
  return [[o, s], [e, n]];
}

// ---------------------------------------------------------------- tiles

// The `assemblage` address: files, then z/x/y; null when it does not match.
export function lireAdresseAssemblage(url: string): { fichiers: string[]; z: number; x: number; y: number } | null {
  const m = /^assemblage:\/\/([^/]+)\/(\d+)\/(\d+)\/(\d+)$/.exec(url);
  if (!m) return null;
  let liste: string;
  try {
    liste = decodeURIComponent(m[1]);
  } catch {
    return null;
  }
  const fichiers = liste.split(',').filter((f) => f !== '');
  if (!fichiers.length) return null;
  return { fichiers, z: Number(m[2]), x: Number(m[3]), y: Number(m[4]) };
}

export const adresseAssemblage = (fichiers: readonly string[]) =>
  `assemblage://${encodeURIComponent(fichiers.join(','))}/{z}/{x}/{y}`;

export type EnteteArchive = { minZoom: number; maxZoom: number; minLon: number; minLat: number; maxLon: number; maxLat: number };

// Whether an archive may hold tile z/x/y: within its zooms and its bounds.
export function tuileCouverte(h: EnteteArchive, z: number, x: number, y: number): boolean {
  if (z < h.minZoom || z > h.maxZoom) return false;
  const n = 2 ** z;
  const ouest = (x / n) * 360 - 180;
  const est = ((x + 1) / n) * 360 - 180;
  const lat = (t: number) => (Math.atan(Math.sinh(Math.PI * (1 - (2 * t) / n))) * 180) / Math.PI;
  const nord = lat(y);
  const sud = lat(y + 1);
  return !(est < h.minLon || ouest > h.maxLon || nord < h.minLat || sud > h.maxLat);
}

// ---------------------------------------------------------------- colours

export const COULEURS_POINT: Readonly<Record<string, string>> = {
  danger: '#e03131', obstacle: '#c92a2a', hostile: '#a61e4d', barrage: '#c92a2a', accident: '#f76707',
  incendie: '#e8590c', inondation: '#1971c2', observation: '#5f666d', passage: '#138a43', 'rendez-vous': '#138a43',
  eau: '#1f5fbf', abri: '#1f5fbf', soins: '#138a43', ressource: '#1f5fbf', carburant: '#1f5fbf', cache: '#1f5fbf',
  'hors-service': '#f08c00', detruit: '#e03131', autre: '#868e96',
};

export const COULEURS_ZONE: Readonly<Record<string, string>> = {
  danger: '#e03131', contaminee: '#f59f00', repli: '#2f9e44', ressources: '#e8590c', cueillette: '#66a80f',
  chasse: '#a0522d', peche: '#1971c2', autre: '#868e96',
};

export const COULEUR_TRACE = '#7048e8';

export function couleurElement(e: Pick<ElementCarte, 'genre' | 'categorie' | 'couleur'>): string {
  if (!e.categorie || e.categorie === 'autre' || e.categorie === 'itineraire') return e.couleur;
  if (e.genre === 'point') return COULEURS_POINT[e.categorie] ?? COULEURS_POINT.autre;
  if (e.genre === 'zone') return COULEURS_ZONE[e.categorie] ?? COULEURS_ZONE.autre;
  return e.couleur;
}

// ---------------------------------------------------------------- measures

const R = 6371008.8;
const rad = (d: number) => (d * Math.PI) / 180;

export function distanceM([lon1, lat1]: Sommet, [lon2, lat2]: Sommet): number {
  const dphi = rad(lat2 - lat1);
  const dl = rad(lon2 - lon1);
  const h = Math.sin(dphi / 2) ** 2 + Math.cos(rad(lat1)) * Math.cos(rad(lat2)) * Math.sin(dl / 2) ** 2;
  return 2 * R * Math.asin(Math.min(1, Math.sqrt(h)));
}

export function longueurM(ligne: readonly Sommet[]): number {
  let total = 0;
  for (let i = 1; i < ligne.length; i++) total += distanceM(ligne[i - 1], ligne[i]);
  return total;
}

// Area on the sphere of a closed ring.
export function aireM2(anneau: readonly Sommet[]): number {
  let somme = 0;
  for (let i = 0; i + 1 < anneau.length; i++) {
    const [l1, p1] = anneau[i];
    const [l2, p2] = anneau[i + 1];
    somme += rad(l2 - l1) * (2 + Math.sin(rad(p1)) + Math.sin(rad(p2)));
  }
  return Math.abs((somme * R * R) / 2);
}

export type Mesure = { genre: 'aire'; m2: number } | { genre: 'longueur'; m: number } | { genre: 'point'; lon: number; lat: number };

export function mesurer(geometrie: string): Mesure | null {
  let g: { type?: string; coordinates?: unknown };
  try {
    g = JSON.parse(geometrie) as typeof g;
  } catch {
    return null;
  }
  if (g.type === 'Point') {
    const [lon, lat] = g.coordinates as Sommet;
    return { genre: 'point', lon, lat };
  }
  if (g.type === 'LineString') return { genre: 'longueur', m: longueurM(g.coordinates as Sommet[]) };
  if (g.type === 'Polygon') return { genre: 'aire', m2: aireM2((g.coordinates as Sommet[][])[0] ?? []) };
  return null;
}

// ---------------------------------------------------------------- drawing

export type GenreDessin = 'point' | 'zone' | 'trace';

export const SOMMETS_MIN: Readonly<Record<GenreDessin, number>> = { point: 1, trace: 2, zone: 3 };

// The geometry of a finished drawing, or the number of vertices it lacks.
export function geometrieDessin(genre: GenreDessin, sommets: readonly Sommet[]): { geometrie: object } | { manque: number } {
  if (sommets.length < SOMMETS_MIN[genre]) return { manque: SOMMETS_MIN[genre] };
  if (genre === 'point') return { geometrie: { type: 'Point', coordinates: sommets[sommets.length - 1] } };
  if (genre === 'trace') return { geometrie: { type: 'LineString', coordinates: [...sommets] } };
  return { geometrie: { type: 'Polygon', coordinates: [[...sommets, sommets[0]]] } };
}

// The vertices of an element's geometry for editing, the ring's closing vertex left out.
export function sommetsElement(geometrie: string): Sommet[] | null {
  try {
    const g = JSON.parse(geometrie) as { type: string; coordinates: unknown };
    if (g.type === 'LineString') return (g.coordinates as Sommet[]).map((s) => [s[0], s[1]]);
    if (g.type === 'Polygon') {
      const anneau = (g.coordinates as Sommet[][])[0] ?? [];
      const ouvert = anneau.length > 1 && anneau[0][0] === anneau[anneau.length - 1][0]
        && anneau[0][1] === anneau[anneau.length - 1][1] ? anneau.slice(0, -1) : anneau;
      return ouvert.map((s) => [s[0], s[1]]);
    }
  } catch {
    return null;
  }
  return null;
}

// Zones and traces of 1 to 150 vertices, neither barring a place nor routed.
export function contourModifiable(e: ElementCarte): boolean {
  if (e.genre === 'point' || e.lieu !== null || e.trajet !== null) return false;
  const s = sommetsElement(e.geometrie);
  return s !== null && s.length >= 1 && s.length <= 150;
}

// ---------------------------------------------------------------- map features

type Feature = { type: 'Feature'; geometry: unknown; properties: Record<string, unknown> };

export function entitesElements(elements: readonly ElementCarte[], choisi: number | null, cache: number | null): Feature[] {
  const sortie: Feature[] = [];
  for (const e of elements) {
    if (e.id === cache) continue;
    let geometry: unknown;
    try {
      geometry = JSON.parse(e.geometrie);
    } catch {
      continue;
    }
    sortie.push({
      type: 'Feature',
      geometry,
      properties: {
        id: e.id, nom: e.nom, couleur: couleurElement(e), genre: e.genre,
        categorie: e.categorie || (e.genre === 'point' ? 'autre' : ''),
        libre: e.genre === 'trace' && e.trajet === null, choisi: e.id === choisi,
        lieu: lireLieuBarre(e)?.genre || null,
      },
    });
  }
  return sortie;
}

// The waypoints of the elements that carry a route plan: "D", "A" or the index.
export function entitesPassages(elements: readonly ElementCarte[], cache: number | null, libelles = { depart: 'D', arrivee: 'A' }): Feature[] {
  const sortie: Feature[] = [];
  for (const e of elements) {
    if (!e.trajet || e.id === cache) continue;
    let points: unknown;
    try {
      points = (JSON.parse(e.trajet) as { points?: unknown }).points;
    } catch {
      continue;
    }
    if (!Array.isArray(points)) continue;
    const n = points.length;
    points.forEach((p, i) => {
      if (!Array.isArray(p) || typeof p[0] !== 'number' || typeof p[1] !== 'number') return;
      sortie.push({
        type: 'Feature', geometry: { type: 'Point', coordinates: [p[0], p[1]] },
        properties: { id: e.id, nom: i === 0 ? libelles.depart : i === n - 1 ? libelles.arrivee : String(i), couleur: COULEUR_PASSAGE, genre: 'passage', categorie: '', libre: false, choisi: false },
      });
    });
  }
  return sortie;
}

export const COULEUR_PASSAGE = '#0b7285';

// The reachable zone computed, before it is saved.
export const entiteCalcul = (polygone: readonly Sommet[][]): Feature => ({
  type: 'Feature', geometry: { type: 'Polygon', coordinates: polygone },
  properties: { nom: '', couleur: COULEUR_PASSAGE, genre: 'calcul', categorie: '', libre: false, choisi: false },
});

// The drawing in progress, as the map shows it.
export function entiteBrouillon(genre: GenreDessin, categorie: string, sommets: readonly Sommet[]): Feature | null {
  const couleur = genre === 'zone' ? (COULEURS_ZONE[categorie] ?? COULEURS_ZONE.autre)
    : genre === 'point' ? (COULEURS_POINT[categorie] ?? COULEURS_POINT.autre) : COULEUR_TRACE;
  const proprietes = { nom: '', couleur, genre: 'brouillon', categorie, libre: false, choisi: false };
  if (genre === 'point') {
    if (!sommets.length) return null;
    return { type: 'Feature', geometry: { type: 'Point', coordinates: sommets[sommets.length - 1] }, properties: proprietes };
  }
  if (sommets.length < 2) return null;
  const geometry = genre === 'zone' && sommets.length >= 3
    ? { type: 'Polygon', coordinates: [[...sommets, sommets[0]]] }
    : { type: 'LineString', coordinates: [...sommets] };
  return { type: 'Feature', geometry, properties: proprietes };
}

// The box of an element's coordinates: [[west, south], [east, north]].
export function emprise(geometrie: string): Emprise | null {
  const points: Sommet[] = [];
  const parcourir = (v: unknown) => {
    if (Array.isArray(v) && typeof v[0] === 'number') points.push([v[0] as number, v[1] as number]);
    else if (Array.isArray(v)) v.forEach(parcourir);
  };
  try {
    parcourir((JSON.parse(geometrie) as { coordinates: unknown }).coordinates);
  } catch {
    return null;
  }
  if (!points.length) return null;
  // A loop, not a spread: a track of hundreds of thousands of points would
  // overflow the call's arguments.
  let [o, s, e, n] = [Infinity, Infinity, -Infinity, -Infinity];
  for (const [lon, lat] of points) {
    o = Math.min(o, lon);
    e = Math.max(e, lon);
    s = Math.min(s, lat);
    n = Math.max(n, lat);
  }
  return [[o, s], [e, n]];
}

// The ids a GPX import created that the list did not hold before, in id order.
export function premierNouveau(avant: readonly ElementCarte[], apres: readonly ElementCarte[], ids: readonly number[]): number | null {
  const connus = new Set(avant.map((e) => e.id));
  const nouveaux = ids.filter((id) => !connus.has(id) && apres.some((e) => e.id === id));
  return nouveaux.length ? nouveaux.reduce((a, b) => Math.min(a, b)) : null;
}

// The file a GPX import noted as the source of an element ("Importé de
// <file>" on a line of its notes), none for what was drawn here.
export function fichierImporte(notes: string): string | null {
  const ligne = /^Importé de (.+)$/m.exec(notes);
  return ligne ? ligne[1].trim() : null;
}

// ---------------------------------------------------------------- household places

export type LieuFoyer = { id: number; nom: string; role: string; adresse: string; lat: number | null; lon: number | null };

// The located places as points, and straight lines from the main place (else
// the first located) to each other one, with their great-circle length.
export function entitesFoyer(lieux: readonly LieuFoyer[]): { points: Feature[]; trajets: Feature[] } {
  const situes = lieux.filter((l) => l.lat !== null && l.lon !== null && Number.isFinite(l.lat) && Number.isFinite(l.lon));
  const points: Feature[] = situes.map((l) => ({
    type: 'Feature', geometry: { type: 'Point', coordinates: [l.lon, l.lat] },
    properties: { id: l.id, nom: l.nom, role: l.role },
  }));
  const depart = situes.find((l) => l.role === 'principal') ?? situes[0];
  const trajets: Feature[] = depart ? situes.filter((l) => l !== depart).map((l) => {
    const a: Sommet = [depart.lon!, depart.lat!];
    const b: Sommet = [l.lon!, l.lat!];
    return { type: 'Feature', geometry: { type: 'LineString', coordinates: [a, b] }, properties: { m: distanceM(a, b) } };
  }) : [];
  return { points, trajets };
}
