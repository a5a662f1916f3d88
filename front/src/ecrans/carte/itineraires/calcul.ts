// The route dispatcher: the routing service when its graph is installed,
// else the page's own router over the base map's roads.
import { api } from '../../../client/api';
import type { Sommet } from '../logique';
import { lireTuile } from '../style';
import { lireItineraire, profilsParTroncon, type Itineraire, type Profil } from './itineraire';
import { CacheTuiles, itineraireCarteBase } from './routeurCarte';

export type ContexteRoutes = { service: boolean; base: string; archives: readonly string[] };
export type OptionsRoute = { eviter?: readonly (readonly Sommet[])[]; eviterFerries?: boolean; eviterGrandsAxes?: boolean };

// The tile reads live as long as the page.
const cache = new CacheTuiles();

export async function calculerRoute(
  contexte: ContexteRoutes, points: readonly Sommet[], profils: Profil | readonly Profil[], options: OptionsRoute = {},
): Promise<Itineraire> {
  const liste = typeof profils === 'string' ? [profils] : [...profils];
  if (contexte.service) {
    return lireItineraire(await api.calculerItineraire(points, liste, [...(options.eviter ?? [])], options.eviterFerries ?? false,
      options.eviterGrandsAxes ?? false));
  }
  const parTroncon = profilsParTroncon(liste, Math.max(1, points.length - 1));
  return itineraireCarteBase(points, parTroncon, { eviter: options.eviter, grandsAxes: options.eviterGrandsAxes ?? false },
    (t) => cache.lire(contexte.archives, t, (z, x, y) => lireTuile(contexte.base, contexte.archives, z, x, y)));
}
