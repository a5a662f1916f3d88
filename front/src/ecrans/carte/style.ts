// The map style built for a base file and the installed extras, and the two
// tile protocols: `pmtiles` (one archive) and `assemblage` (first archive
// holding the tile).
import { layers, namedFlavor, type Flavor } from '@protomaps/basemaps';
import type { LayerSpecification, StyleSpecification } from 'maplibre-gl';
import { PMTiles, Protocol } from 'pmtiles';
import { t } from '../../langues';
import { adresseAssemblage, extrasDessus, lireAdresseAssemblage, tuileCouverte } from './logique';

// Where the tile archives, glyphs and sprites are served: the `tembra` scheme
// in the window, its bridge route when the page comes over loopback.
export function baseTembra(): string {
  return window.location.protocol === 'kavelo:' ? 'tembra://localhost/' : `${window.location.origin}/schemes/tembra/`;
}

function saveurClaire(): Flavor {
  const f = namedFlavor('light');
  return {
    ...f,
    background: '#cfc8ad', earth: '#e6dfc6', park_a: '#d3d3aa', park_b: '#b9be8a', wood_a: '#cdd0a6', wood_b: '#a9b27c',
    scrub_a: '#d6d4ae', scrub_b: '#b8bb8b', sand: '#e8dfc2', beach: '#ece2c2', pedestrian: '#e2dbc2', military: '#d8c9ad',
    buildings: '#c9c0a4', water: '#8fb2c4', boundaries: '#8c8468', city_label: '#3b3a2c', city_label_halo: '#ece5cb',
    subplace_label_halo: '#ece5cb', state_label_halo: '#ece5cb',
    regular: 'Noto Sans Regular', bold: 'Noto Sans Medium', italic: 'Noto Sans Regular',
    landcover: {
      ...(f.landcover ?? { glacier: '#ffffff' }),
      grassland: '#dcdab4', barren: '#ece1c3', urban_area: '#dcd4bb', farmland: '#e3dcbc', scrub: '#d6d4ae', forest: '#bfc49a',
    } as Flavor['landcover'],
  };
}

function saveurSombre(): Flavor {
  const f = namedFlavor('dark');
  const halo = '#1b1a15';
  return {
    ...f,
    background: '#1b1a15', earth: '#26251e', park_a: '#232a1d', park_b: '#26301f', wood_a: '#20271b', wood_b: '#222b1d',
    scrub_a: '#25261d', scrub_b: '#25261d', sand: '#2a2820', beach: '#2c2a21', pedestrian: '#26251e', military: '#2a2520',
    buildings: '#151410', water: '#16293a', boundaries: '#6b6450', other: '#433f35', minor_service: '#433f35',
    minor_a: '#5a5547', minor_b: '#4e4a3e', link: '#5a5547', major: '#6f6852', highway: '#8f7a47',
    bridges_other: '#433f35', bridges_minor: '#4e4a3e', bridges_link: '#5a5547', bridges_major: '#6f6852', bridges_highway: '#8f7a47',
    roads_label_minor: '#8a8370', roads_label_minor_halo: halo, roads_label_major: '#a39a80', roads_label_major_halo: halo,
    city_label: '#b3aa8c', subplace_label: '#8c846b', state_label: '#6e6853', country_label: '#8c846b', address_label: '#7a7462',
    city_label_halo: halo, subplace_label_halo: halo, state_label_halo: halo, address_label_halo: halo,
    regular: 'Noto Sans Regular', bold: 'Noto Sans Medium', italic: 'Noto Sans Regular',
    landcover: {
      ...(f.landcover ?? { glacier: '#ffffff' }),
      grassland: '#252a1e', barren: '#2a2820', urban_area: '#24221c', farmland: '#272a1f', scrub: '#25261d', forest: '#20291c',
    } as Flavor['landcover'],
  };
}

export type TablePeinture = ReadonlyMap<string, Readonly<Record<string, unknown>>>;

function tablePeinture(saveur: Flavor): TablePeinture {
  const table = new Map<string, Record<string, unknown>>();
  for (const [source, prefixe] of [['fond', ''], ['pays', 'pays-']] as const) {
    for (const c of layers(source, saveur, { lang: 'fr' })) {
      if ('paint' in c && c.paint) table.set(`${prefixe}${c.id}`, c.paint as Record<string, unknown>);
    }
  }
  return table;
}

let tables: { clair: TablePeinture; sombre: TablePeinture } | null = null;

// The day and night paints of the base layers, built once.
export function tablesPeinture(): { clair: TablePeinture; sombre: TablePeinture } {
  tables ??= { clair: tablePeinture(saveurClaire()), sombre: tablePeinture(saveurSombre()) };
  return tables;
}

// Every paint property either table names, set to the target's value (or its default).
export function appliquerPeinture(carte: Pick<import('maplibre-gl').Map, 'getLayer' | 'setPaintProperty'>, nuit: boolean) {
  const { clair, sombre } = tablesPeinture();
  const [cible, autre] = nuit ? [sombre, clair] : [clair, sombre];
  for (const id of new Set([...cible.keys(), ...autre.keys()])) {
    if (!carte.getLayer(id)) continue;
    const voulu = cible.get(id) ?? {};
    for (const nom of new Set([...Object.keys(voulu), ...Object.keys(autre.get(id) ?? {})])) {
      carte.setPaintProperty(id, nom as never, (voulu[nom] ?? null) as never);
    }
  }
}

export const COULEUR_EAU = '#8fb2c4';

// One archive as a plain source, several through the `assemblage` protocol.
export function sourceArchives(base: string, fichiers: readonly string[], minzoom: number, maxzoom: number) {
  if (fichiers.length === 1) {
    return { type: 'vector' as const, url: `pmtiles://${base}tuiles/${fichiers[0]}`, attribution: t.carte.attribution };
  }
  return { type: 'vector' as const, tiles: [adresseAssemblage(fichiers)], minzoom, maxzoom, attribution: t.carte.attribution };
}

// Thematic layers over the base source, all hidden at first.
export const COUCHES_THEMES: Readonly<Record<'eau' | 'forets' | 'sentiers' | 'axes', { pastille: string; couches: LayerSpecification[] }>> = {
  eau: {
    pastille: '#1c7ed6',
    couches: [
      { id: 'theme-eau-surfaces', type: 'fill', source: 'fond', 'source-layer': 'water', filter: ['==', '$type', 'Polygon'],
        paint: { 'fill-color': '#1c7ed6', 'fill-opacity': 0.55 } },
      { id: 'theme-eau-cours', type: 'line', source: 'fond', 'source-layer': 'water', minzoom: 8,
        filter: ['==', '$type', 'LineString'],
        paint: { 'line-color': '#1864ab', 'line-width': ['interpolate', ['linear'], ['zoom'], 8, 0.6, 12, 1.5, 16, 3] } },
    ],
  },
  forets: {
    pastille: '#4f6b2a',
    couches: [
      { id: 'theme-forets-couvert', type: 'fill', source: 'fond', 'source-layer': 'landcover', maxzoom: 8,
        filter: ['==', 'kind', 'forest'], paint: { 'fill-color': '#4f6b2a', 'fill-opacity': 0.5 } },
      { id: 'theme-forets', type: 'fill', source: 'fond', 'source-layer': 'landuse', minzoom: 7,
        filter: ['in', 'kind', 'wood', 'forest'], paint: { 'fill-color': '#4f6b2a', 'fill-opacity': 0.45 } },
    ],
  },
  sentiers: {
    pastille: '#9c6b30',
    couches: [
      { id: 'theme-sentiers', type: 'line', source: 'fond', 'source-layer': 'roads', minzoom: 11,
        filter: ['any', ['==', 'kind', 'path'], ['in', 'kind_detail', 'track', 'path', 'footway', 'bridleway', 'cycleway']],
        paint: { 'line-color': '#9c6b30', 'line-width': ['interpolate', ['linear'], ['zoom'], 11, 0.8, 16, 2.5], 'line-dasharray': [2, 1.2] } },
    ],
  },
  axes: {
    pastille: '#e8590c',
    couches: [
      { id: 'theme-axes', type: 'line', source: 'fond', 'source-layer': 'roads', filter: ['in', 'kind', 'highway', 'major_road'],
        paint: {
          'line-color': ['match', ['get', 'kind'], 'highway', '#c92a2a', '#e8590c'],
          'line-width': ['interpolate', ['linear'], ['zoom'], 5, 0.8, 10, 2, 15, 5],
        } },
    ],
  },
};

export function construireStyle(base: string, fond: string, extras: readonly string[]): StyleSpecification {
  const saveur = saveurClaire();
  const couchesFond = layers('fond', saveur, { lang: 'fr' });
  const fondBase = couchesFond.filter((c) => c.type === 'background');
  const reste = couchesFond.filter((c) => c.type !== 'background');
  const pays = extras.length
    ? layers('pays', saveur, { lang: 'fr' })
        .filter((c) => c.type !== 'background')
        .map((c) => ({ ...c, id: `pays-${c.id}` }) as LayerSpecification)
    : [];
  const ordre = extrasDessus(fond) ? [...fondBase, ...reste, ...pays] : [...fondBase, ...pays, ...reste];
  return {
    version: 8,
    glyphs: `${base}style/fonts/{fontstack}/{range}.pbf`,
    sprite: `${base}style/sprites/light`,
    sources: {
      fond: { type: 'vector', url: `pmtiles://${base}tuiles/${fond}`, attribution: t.carte.attribution },
      ...(extras.length ? { pays: sourceArchives(base, extras, 0, 15) } : {}),
    },
    layers: ordre,
  };
}

// ---------------------------------------------------------------- protocols

type Maplibre = typeof import('maplibre-gl');

let protocoles: Protocol | null = null;
const archives = new Map<string, PMTiles>();

// Tile z/x/y from the first archive of the list that holds it; empty when none does.
export async function lireTuile(base: string, fichiers: readonly string[], z: number, x: number, y: number): Promise<Uint8Array> {
  for (const fichier of fichiers) {
    const adresse = `${base}tuiles/${fichier}`;
    let archive = archives.get(adresse);
    if (!archive) {
      archive = new PMTiles(adresse);
      archives.set(adresse, archive);
    }
    try {
      const entete = await archive.getHeader();
      if (!tuileCouverte(entete, z, x, y)) continue;
      const tuile = await archive.getZxy(z, x, y);
      if (tuile && tuile.data.byteLength > 0) return new Uint8Array(tuile.data);
    } catch {
      // An unreadable archive gives no tile; the others still may.
    }
  }
  return new Uint8Array(0);
}

// Whether an archive is whole: every part its header names lies within the
// file, so that one being copied in is not drawn before the copy has ended.
export async function archiveEntiere(base: string, fichier: string): Promise<boolean> {
  try {
    const archive = new PMTiles(`${base}tuiles/${fichier}`);
    const h = await archive.getHeader();
    const fin = Math.max(
      h.rootDirectoryOffset + h.rootDirectoryLength, h.jsonMetadataOffset + h.jsonMetadataLength,
      h.leafDirectoryOffset + (h.leafDirectoryLength ?? 0), h.tileDataOffset + (h.tileDataLength ?? 0),
    );
    const dernier = await archive.source.getBytes(fin - 1, 1);
    return dernier.data.byteLength === 1;
  } catch {
    return false;
  }
}

export function enregistrerProtocoles(maplibre: Maplibre, base: string) {
  if (protocoles) return;
  protocoles = new Protocol();
  maplibre.addProtocol('pmtiles', async (params, abandon) => {
    try {
      return await protocoles!.tile(params, abandon);
    } catch (e) {
      // A damaged archive reads as no tiles rather than breaking the map.
      if (params.type === 'json') throw e;
      return { data: new Uint8Array(0) };
    }
  });
  maplibre.addProtocol('assemblage', async (params) => {
    const adresse = lireAdresseAssemblage(params.url);
    if (!adresse) throw new Error(t.carte.tuileInvalide(params.url));
    return { data: await lireTuile(base, adresse.fichiers, adresse.z, adresse.x, adresse.y) };
  });
}
