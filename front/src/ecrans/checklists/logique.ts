// The check lists' rules, apart from the screen so that they are tested alone.
import type { BlocCheckList, ScenarioCatalogue, Tache } from './types';

export const estFaite = (t: Tache) => t.fait_le !== null;

// Done and total tasks over every block.
export function totalCheckLists(blocs: readonly BlocCheckList[]): { faites: number; total: number } {
  let faites = 0;
  let total = 0;
  for (const b of blocs) {
    total += b.taches.length;
    faites += b.taches.filter(estFaite).length;
  }
  return { faites, total };
}

// The catalogue's scenarios the place has not switched on, in catalogue order.
export function scenariosInactifs(catalogue: readonly ScenarioCatalogue[], blocs: readonly BlocCheckList[]) {
  const actifs = new Set(blocs.map((b) => b.scenario.id));
  return catalogue.filter((s) => !actifs.has(s.id));
}

export const blocTermine = (b: BlocCheckList) => b.taches.length > 0 && b.taches.every(estFaite);

// A task of the household's own: no key in the catalogue, so it can be removed.
export const tacheAjoutee = (t: Tache) => t.cle === null;
