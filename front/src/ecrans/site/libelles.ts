// Labels of levels and rooms in the interface language.
import { t } from '../../langues';
import { libelleGenre as libelleGenreDictionnaire } from '../../langues/libelles';
import type { TextesLibelles } from '../../lieux/maison';
import type { Habitation } from '../../lieux/types';

export const libelles = (): TextesLibelles => ({ usages: t.configurateur.usages, natures: t.configurateur.structures.natures });

// A house counts from the ground floor; a flat from its entrance floor.
export function libelleNiveau(h: Pick<Habitation, 'logement' | 'etage'>, niveau: number): string {
  const n = t.configurateur.niveaux;
  if (h.logement === 'appartement') {
    if (niveau < 0) return n.cave;
    const etage = h.etage + niveau;
    return etage === 0 ? n.rdc : n.etage(etage);
  }
  return niveau < 0 ? n.sousSol : niveau === 0 ? n.rdc : n.etage(niveau);
}

// The label of an equipment or object kind.
export function libelleGenre(genre: string): string {
  return libelleGenreDictionnaire(t, genre);
}
