// Where the trail being recorded lives: the page's session storage, which the
// web view keeps in memory only and drops with its window.
import { CLE_ARIANE, lireAriane, type Ariane } from './logique';

export const stockageAriane = {
  lire(): Ariane | null {
    try {
      return lireAriane(sessionStorage.getItem(CLE_ARIANE));
    } catch {
      return null;
    }
  },
  ecrire(a: Ariane) {
    try {
      sessionStorage.setItem(CLE_ARIANE, JSON.stringify(a));
    } catch {
      // Storage refused: the trail goes on in memory for this page.
    }
  },
  effacer() {
    try {
      sessionStorage.removeItem(CLE_ARIANE);
    } catch {
      // Nothing stored.
    }
  },
};
