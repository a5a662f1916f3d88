// The danger and contaminated zones a trace crosses, for the element sheet.
import { zonesTraversees } from './geometrie';
import { zonesDanger } from './itineraires/zones';
import { sommetsElement, type ElementCarte } from './logique';

export function zonesDangerTraversees(trace: ElementCarte, elements: readonly ElementCarte[]): string[] {
  if (trace.genre !== 'trace') return [];
  const ligne = sommetsElement(trace.geometrie);
  if (!ligne || ligne.length < 2) return [];
  return zonesTraversees(ligne, zonesDanger(elements));
}
