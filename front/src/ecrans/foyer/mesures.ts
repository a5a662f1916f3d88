// Weights and volumes of the household screens in the territory's units:
// grams up to a kilogram, then kilograms; imperial shows ounces or pounds
// followed by the metric value.
import type { Unites } from '../../client/regles-territoire';
import { creerUnites, GALLON_L, LIVRE_KG, ONCE_G } from '../../composants/unites';
import { formats, localeInterface } from '../../langues';

export const unites = creerUnites(localeInterface);
const imperial = (s: Unites) => s === 'imperial';

export function poids(g: number, s: Unites): string {
  const metrique = g < 1000 ? `${formats.nombre(g, 0)} g` : `${formats.nombre(g / 1000, 2)} kg`;
  if (!imperial(s)) return metrique;
  const imp = g < LIVRE_KG * 1000 ? `${formats.nombre(g / ONCE_G, 1)} oz` : `${formats.nombre(g / 1000 / LIVRE_KG, 1)} lb`;
  return `${imp} (${metrique})`;
}

// A unit weight for a table cell: g or oz alone.
export const poidsUnite = (g: number, s: Unites) =>
  imperial(s) ? `${formats.nombre(g / ONCE_G, 1)} oz` : `${formats.nombre(g, 0)} g`;

// Kilograms with two decimals (pounds in the imperial system), for printed sums.
export const kilos2 = (g: number, s: Unites) =>
  imperial(s) ? `${formats.nombre(g / 1000 / LIVRE_KG, 2)} lb` : `${formats.nombre(g / 1000, 2)} kg`;

export function litres(l: number, s: Unites): string {
  return imperial(s) ? `${formats.nombre(l / GALLON_L, 2)} gal (${formats.nombre(l, 2)} L)` : `${formats.nombre(l, 2)} L`;
}

export const pourcent = (fraction: number) => formats.nombre(fraction * 100, 0);

// A typed number with a decimal comma accepted; empty gives null, junk NaN.
export function lireNombre(texte: string): number | null {
  const t = texte.trim().replace(/\s/g, '').replace(',', '.');
  if (t === '') return null;
  return /^-?\d*\.?\d+$|^-?\d+\.$/.test(t) ? Number(t) : Number.NaN;
}

export const OZ_G = ONCE_G;
export const LB_KG = LIVRE_KG;
export const GAL_L = GALLON_L;
