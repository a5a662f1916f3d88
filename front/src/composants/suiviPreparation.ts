// The preparation journey's preferences, kept in local storage and shared
// live by every view: the water goal in days, the optional steps not
// followed, and a flag the page never sets itself.
import { useSyncExternalStore } from 'react';

export const CLE_SUIVI = 'tembra.preparation.suivi';
export const OBJECTIFS_EAU = [3, 14, 30, 90] as const;

export type SuiviPreparation = { detaille: boolean; jours_eau: number; masquees: string[] };

export const SUIVI_DEFAUT: SuiviPreparation = { detaille: false, jours_eau: 3, masquees: [] };

// The stored record merged over the defaults; anything unreadable gives them.
export function lireSuivi(texte: string | null): SuiviPreparation {
  if (!texte) return SUIVI_DEFAUT;
  try {
    const v = JSON.parse(texte) as Partial<SuiviPreparation> | null;
    if (typeof v !== 'object' || v === null || Array.isArray(v)) return SUIVI_DEFAUT;
    return {
      detaille: typeof v.detaille === 'boolean' ? v.detaille : SUIVI_DEFAUT.detaille,
      jours_eau: typeof v.jours_eau === 'number' && Number.isInteger(v.jours_eau) && v.jours_eau > 0 ? v.jours_eau : SUIVI_DEFAUT.jours_eau,
      masquees: Array.isArray(v.masquees) ? v.masquees.filter((m): m is string => typeof m === 'string') : [],
    };
  } catch {
    return SUIVI_DEFAUT;
  }
}

export function differeDuConseil(s: SuiviPreparation): boolean {
  return s.detaille || s.jours_eau !== 3 || s.masquees.length > 0;
}

function lireStockage(): string | null {
  try {
    return localStorage.getItem(CLE_SUIVI);
  } catch {
    return null;
  }
}

let courant: SuiviPreparation = typeof localStorage === 'undefined' ? SUIVI_DEFAUT : lireSuivi(lireStockage());
const abonnes = new Set<() => void>();

export function suivi(): SuiviPreparation {
  return courant;
}

// Merges the change, stores the whole record and tells every view.
export function ecrireSuivi(changement: Partial<SuiviPreparation>): void {
  courant = { ...courant, ...changement };
  try {
    localStorage.setItem(CLE_SUIVI, JSON.stringify(courant));
  } catch {
    // storage refused: the choice lasts for this run
  }
  abonnes.forEach((f) => f());
}

export function revenirAuConseil(): void {
  ecrireSuivi(SUIVI_DEFAUT);
}

export function useSuivi(): SuiviPreparation {
  return useSyncExternalStore(
    (f) => {
      abonnes.add(f);
      return () => abonnes.delete(f);
    },
    () => courant,
  );
}
