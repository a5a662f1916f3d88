// Ticks and answered paths live in the page's local storage, under the
// operation's start, so that they survive reloads and restarts.
import { useCallback, useEffect, useState } from 'react';
import { lireChemin, lireIds, type Etape } from './logique';

function lire(cle: string): string | null {
  try {
    return localStorage.getItem(cle);
  } catch {
    return null;
  }
}

function ecrire(cle: string, valeur: unknown): void {
  try {
    localStorage.setItem(cle, JSON.stringify(valeur));
  } catch {
    // A full or refused storage only loses the tick, never the page.
  }
}

function useStocke<T>(cle: string, decoder: (v: string | null) => T): [T, (v: T) => void] {
  const [valeur, setValeur] = useState<T>(() => decoder(lire(cle)));
  useEffect(() => setValeur(decoder(lire(cle))), [cle, decoder]);
  const changer = useCallback((v: T) => {
    ecrire(cle, v);
    setValeur(v);
  }, [cle]);
  return [valeur, changer];
}

export const useIdsStockes = (cle: string) => useStocke(cle, lireIds);
export const useCheminStocke = (cle: string): [Etape[], (v: Etape[]) => void] => useStocke(cle, lireChemin);
