// Paper formats, map scales and scale bars.
import type { IdTerritoire } from '../client/regles-territoire';

export type FormatPapier = 'A4' | 'A3' | 'Letter' | 'Tabloid';
export const PAPIERS: Record<FormatPapier, [number, number]> = {
  A4: [210, 297], A3: [297, 420], Letter: [215.9, 279.4], Tabloid: [279.4, 431.8],
};

export const formatsOfferts = (id: IdTerritoire): FormatPapier[] => (id === 'us' ? ['Letter', 'Tabloid', 'A4', 'A3'] : ['A4', 'A3']);
export const formatParDefaut = (id: IdTerritoire): FormatPapier | null => (id === 'us' ? 'Letter' : null);
export const echellesOffertes = (id: IdTerritoire) => (id === 'us' ? [24000, 62500, 100000] : [25000, 50000, 100000]);

export function regleTaille(format: FormatPapier, paysage: boolean): string {
  if (format === 'A4' || format === 'A3') return `${format} ${paysage ? 'landscape' : 'portrait'}`;
  const [l, h] = PAPIERS[format];
  return paysage ? `${h}mm ${l}mm` : `${l}mm ${h}mm`;
}

// The longest round bar that fits in 50 mm at scale 1:s.
export function barreEchelle(s: number, imperial: boolean): { valeur: number; mm: number } {
  const mm = (metres: number) => (metres * 1000) / s;
  if (imperial) {
    const miles = [0.5, 1, 2, 5, 10].filter((v) => mm(v * 1609.344) <= 50);
    const v = miles.length ? miles[miles.length - 1] : 0.5;
    return { valeur: v, mm: mm(v * 1609.344) };
  }
  const m = [250, 500, 1000, 2000, 5000, 10000].filter((v) => mm(v) <= 50);
  const v = m.length ? m[m.length - 1] : 250;
  return { valeur: v, mm: mm(v) };
}
