// An element's measure as the panel shows it, in the interface's number format.
import { parTerritoire } from '../../client/territoire';
import { formats, t } from '../../langues';
import { referenceMgrs, referenceOs } from './coordonnees';
import type { Mesure } from './logique';

export function texteMesure(m: Mesure | null): string {
  if (!m) return '';
  // Decimal degrees are written with a point whatever the language, as GPS receivers show them.
  if (m.genre === 'point') return `${m.lat.toFixed(5)}, ${m.lon.toFixed(5)}`;
  if (m.genre === 'longueur') {
    // Bounds on the rounded figure: 999.6 m is "1 km", never "1 000 m", and 9.96 km is "10 km".
    return m.m >= 999.5 ? t.carte.mesures.km(formats.nombre(m.m / 1000, m.m < 9950 ? 1 : 0))
      : t.carte.mesures.m(formats.nombre(Math.round(m.m), 0));
  }
  return m.m2 >= 10_000 ? t.carte.mesures.hectares(formats.nombre(m.m2 / 10_000, 1))
    : t.carte.mesures.metresCarres(formats.nombre(Math.round(m.m2), 0));
}

// The grid reference of the territory's paper maps, when the point has one.
export function texteGrille(lat: number, lon: number): string {
  const os = parTerritoire(null, null, referenceOs(lat, lon));
  if (os) return ` · OS ${os.reference}`;
  const mgrs = referenceMgrs(lat, lon);
  return mgrs ? ` · ${parTerritoire('MGRS', 'USNG', 'MGRS')} ${mgrs}` : '';
}

// A point's coordinates with its grid reference, as popups show them.
export const texteCoordonnees = (lat: number, lon: number) => texteMesure({ genre: 'point', lat, lon }) + texteGrille(lat, lon);
