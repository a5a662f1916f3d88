// The zones routes avoid: the household's danger and contaminated zones.
import type { ZoneNommee } from '../geometrie';
import { sommetsElement, type ElementCarte } from '../logique';

const DANGEREUSES = ['danger', 'contaminee'];

// The household's danger and contaminated zones, named, with their rings.
export function zonesDanger(elements: readonly ElementCarte[]): ZoneNommee[] {
  const zones: ZoneNommee[] = [];
  for (const e of elements) {
    if (e.genre !== 'zone' || !DANGEREUSES.includes(e.categorie)) continue;
    const anneau = sommetsElement(e.geometrie);
    if (anneau && anneau.length >= 3) zones.push({ nom: e.nom, anneau });
  }
  return zones;
}

export const contours = (zones: readonly ZoneNommee[]) => zones.map((z) => z.anneau);
