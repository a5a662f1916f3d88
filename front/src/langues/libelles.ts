// Labels of the data model's identifiers, never assumed complete: a key
// missing from its map falls back to the next map, then to the key itself.
import type { Textes } from './fr';

// A genre's label: the object name, else the equipment name, else the key.
export function libelleGenre(t: Textes, genre: string): string {
  return t.objets.genres[genre] ?? t.configurateur.equipements[genre] ?? genre;
}

// A room use's label, else the key.
export function libelleUsage(t: Textes, usage: string): string {
  return t.configurateur.usages[usage] ?? usage;
}

// A radio preset's label ("Longue portée, rapide"), else the key.
export function libellePrereglage(t: Textes, prereglage: string): string {
  return t.parametres.prereglages[prereglage]?.nom ?? prereglage;
}
