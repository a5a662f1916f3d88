// "Sur la route": water, shelter and care close to the rest of the route,
// from the household's points and the survival places the map has loaded.
import type * as maplibregl from 'maplibre-gl';
import { distancesCumulees, projeterSurRoute } from '../geometrie';
import type { ElementCarte, Sommet } from '../logique';
import type { Itineraire } from '../itineraires/itineraire';
import { t } from '../../../langues';

export type CategorieRoute = 'eau' | 'abri' | 'soins';
export type PointSurLaRoute = { cle: string; categorie: CategorieRoute; nom: string; coord: Sommet; ecartM: number; devantM: number };
export type Candidat = { categorie: CategorieRoute; nom: string; coord: Sommet };

const THEMES: Record<string, CategorieRoute> = { eau: 'eau', abri: 'abri', sante: 'soins' };

// The candidates within 600 m of the route and not more than 30 m behind,
// nearest ahead first, eight at most.
export function trierSurLaRoute(route: Itineraire, parcouruM: number, candidats: readonly Candidat[]): PointSurLaRoute[] {
  const coords = route.coordonnees;
  if (coords.length < 2) return [];
  const lons = coords.map((p) => p[0]);
  const lats = coords.map((p) => p[1]);
  const [o, s, e, n] = [Math.min(...lons) - 0.01, Math.min(...lats) - 0.01, Math.max(...lons) + 0.01, Math.max(...lats) + 0.01];
  const cumul = distancesCumulees(coords);
  const vus = new Set<string>();
  const gardes: PointSurLaRoute[] = [];
  for (const c of candidats) {
    const [lon, lat] = c.coord;
    if (lon < o || lon > e || lat < s || lat > n) continue;
    const cle = `${c.categorie}:${Math.round(lon * 2000)}:${Math.round(lat * 2000)}`;
    if (vus.has(cle)) continue;
    vus.add(cle);
    const p = projeterSurRoute(c.coord, coords, cumul);
    if (!p || p.distanceRouteM > 600 || p.parcouruM < parcouruM - 30) continue;
    gardes.push({ cle, categorie: c.categorie, nom: c.nom, coord: c.coord, ecartM: p.distanceRouteM, devantM: Math.max(0, p.parcouruM - parcouruM) });
  }
  return gardes.sort((a, b) => a.devantM - b.devantM).slice(0, 8);
}

export function pointsSurLaRoute(route: Itineraire, parcouruM: number, elements: readonly ElementCarte[], carte: maplibregl.Map): PointSurLaRoute[] {
  const candidats: Candidat[] = [];
  for (const e of elements) {
    if (e.genre !== 'point' || !(e.categorie in { eau: 1, abri: 1, soins: 1 })) continue;
    try {
      const g = JSON.parse(e.geometrie) as { coordinates: Sommet };
      const categorie = e.categorie as CategorieRoute;
      candidats.push({ categorie, nom: e.nom || t.api.categoriesPoint[categorie], coord: [g.coordinates[0], g.coordinates[1]] });
    } catch {
      // An unreadable geometry is no candidate.
    }
  }
  if (carte.getSource('survie')) {
    for (const f of carte.querySourceFeatures('survie', { sourceLayer: 'survie' })) {
      const p = (f.properties ?? {}) as Record<string, unknown>;
      const categorie = THEMES[String(p.theme ?? '')];
      const g = f.geometry as { type: string; coordinates: Sommet };
      if (!categorie || g.type !== 'Point') continue;
      const genre = String(p.genre ?? '');
      const nom = String(p.nom ?? p.name ?? '').trim() || (t.carte.genresLieu[genre] ?? t.carteGuidage.categories[categorie]);
      candidats.push({ categorie, nom, coord: [g.coordinates[0], g.coordinates[1]] });
    }
  }
  return trierSurLaRoute(route, parcouruM, candidats);
}
