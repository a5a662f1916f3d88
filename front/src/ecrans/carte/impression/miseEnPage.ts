// The printed map's sheet: the map frame on the paper, the ground it covers
// at the chosen scale, the zoom that gives that scale on a 96 dpi canvas, the
// scale bars and the corners.
import { barreEchelle, PAPIERS, regleTaille, type FormatPapier } from '../../../composants/papier';
import { formats, t } from '../../../langues';

export type OptionsImpression = { format: FormatPapier; paysage: boolean; echelle: number; miles: boolean };
export type MiseEnPage = { page: [number, number]; cadre: [number, number]; sol: [number, number] };

const MARGE_MM = 10;
const ENTETE_MM = 14;

export function miseEnPage(o: OptionsImpression): MiseEnPage {
  const [l, h] = PAPIERS[o.format];
  const page: [number, number] = o.paysage ? [h, l] : [l, h];
  const pied = (o.format === 'A3' || o.format === 'Tabloid' ? 42 : 36) + (o.miles ? 5 : 0);
  const cadre: [number, number] = [page[0] - 2 * MARGE_MM, page[1] - 2 * MARGE_MM - ENTETE_MM - pied];
  return { page, cadre, sol: [(cadre[0] / 1000) * o.echelle, (cadre[1] / 1000) * o.echelle] };
}

// Half the ground area in degrees around a centre latitude.
export function demiEmprise(sol: [number, number], lat: number): [number, number] {
  return [sol[0] / 2 / (111320 * Math.cos((lat * Math.PI) / 180)), sol[1] / 2 / 111320];
}

export const PX_PAR_MM = 96 / 25.4;

// The web map zoom at which a 96 dpi pixel covers scale/1000/(96/25.4) metres.
export function zoomEchelle(echelle: number, lat: number): number {
  const s = echelle / 1000 / PX_PAR_MM;
  return Math.log2((2 * Math.PI * 6378137 * Math.cos((lat * Math.PI) / 180)) / (512 * s));
}

// A ground length: km with two decimals from 1000 m, else m; miles first when asked.
export function texteSol(m: number, miles: boolean): string {
  const metrique = m >= 1000 ? `${formats.nombre(m / 1000, 2)} km` : `${formats.nombre(m, 0)} m`;
  return miles ? `${formats.nombre(m / 1609.344, 2)} mi (${metrique})` : metrique;
}

// A corner: "<lat>° N, <lon>° E" with four decimals, the letters of the language.
export function texteCoin(lat: number, lon: number): string {
  const x = t.impressionCarte;
  const v = (n: number) => Math.abs(n).toFixed(4);
  return `${v(lat)}° ${lat >= 0 ? x.nord : x.sud}, ${v(lon)}° ${lon >= 0 ? x.est : x.ouest}`;
}

// A scale bar: the round length that fits in 50 mm, in four parts labelled 0, half and full.
export function barre(echelle: number, imperial: boolean): { mm: number; etiquettes: [string, string, string] } {
  const { valeur, mm } = barreEchelle(echelle, imperial);
  const texte = (x: number) => (imperial ? `${formats.nombre(x, 2)} mi` : x >= 1000 ? `${formats.nombre(x / 1000, 1)} km` : `${formats.nombre(x, 0)} m`);
  return { mm, etiquettes: ['0', texte(valeur / 2), texte(valeur)] };
}

// The legend's rows: the elements in the printed box first, then the checked layers, 14 at most.
export function legende(elements: readonly string[], couches: readonly string[]): { lignes: string[]; autres: number } {
  const places = 14 - Math.min(couches.length, 7);
  const lignes = [...elements.slice(0, places), ...couches].slice(0, 14);
  return { lignes, autres: elements.length + couches.length - lignes.length };
}

// The @page rule of the sheet.
export const regleImpression = (format: FormatPapier, paysage: boolean) => `@page { size: ${regleTaille(format, paysage)}; margin: 10mm; }`;
