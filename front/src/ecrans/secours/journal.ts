// The intervention log: times and gestures, no name, kept in the page's local
// storage so that it survives a restart until it is erased. Every view of the
// page sees a change at once (other windows through the storage event).
import { useSyncExternalStore } from 'react';
import { lireJournal, type EntreeJournal } from './regles';

export const CLE_JOURNAL = 'kavelo.premiers-secours.journal';

const abonnes = new Set<() => void>();
let cache: { brut: string | null; entrees: EntreeJournal[] } | null = null;

function lireBrut(): string | null {
  try {
    return localStorage.getItem(CLE_JOURNAL);
  } catch {
    return null;
  }
}

export function journal(): EntreeJournal[] {
  const brut = lireBrut();
  if (!cache || cache.brut !== brut) cache = { brut, entrees: lireJournal(brut) };
  return cache.entrees;
}

function publier() {
  abonnes.forEach((f) => f());
}

function ecrire(entrees: EntreeJournal[]) {
  try {
    if (entrees.length === 0) localStorage.removeItem(CLE_JOURNAL);
    else localStorage.setItem(CLE_JOURNAL, JSON.stringify(entrees));
  } catch {
    // storage refused: the log stays as it was
  }
  publier();
}

export function noter(texte: string, le = Date.now()): void {
  ecrire([...journal(), { le, texte }]);
}

export function effacerJournal(): void {
  ecrire([]);
}

function surStockage(e: StorageEvent) {
  if (e.key === CLE_JOURNAL || e.key === null) publier();
}

export function useJournal(): EntreeJournal[] {
  return useSyncExternalStore((f) => {
    abonnes.add(f);
    if (abonnes.size === 1) window.addEventListener('storage', surStockage);
    return () => {
      abonnes.delete(f);
      if (abonnes.size === 0) window.removeEventListener('storage', surStockage);
    };
  }, journal);
}
