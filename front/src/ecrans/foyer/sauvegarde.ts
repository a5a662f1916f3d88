// When a household form saves by itself: 800 ms after the last change, and
// when the page is hidden. The save itself runs one at a time elsewhere.
import { useCallback, useEffect, useRef } from 'react';

export function useDeclencheursSauvegarde(sauver: () => unknown, aSauver: boolean, changements: readonly unknown[]) {
  const minuterie = useRef<number | null>(null);
  const fonction = useRef(sauver);
  fonction.current = sauver;
  const annuler = useCallback(() => {
    if (minuterie.current !== null) {
      window.clearTimeout(minuterie.current);
      minuterie.current = null;
    }
  }, []);
  useEffect(() => {
    if (!aSauver) return;
    annuler();
    minuterie.current = window.setTimeout(() => {
      minuterie.current = null;
      void fonction.current();
    }, 800);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, changements);
  useEffect(() => {
    const cache = () => {
      if (document.hidden) void fonction.current();
    };
    document.addEventListener('visibilitychange', cache);
    return () => {
      document.removeEventListener('visibilitychange', cache);
      annuler();
    };
  }, [annuler]);
  return annuler;
}
