// A place's analysis, read on mount and on each `relire`. A failed read keeps
// the previous analysis and reports the error beside it; an answer that comes
// after a newer read started is dropped.
import { useCallback, useEffect, useRef, useState } from 'react';
import { api } from '../../client/api';
import { lire, type Lecture } from '../../composants/lecture';
import type { Analyse } from './regles-situation';

export function useAnalyse(habitationId: number | null) {
  const [analyse, setAnalyse] = useState<Lecture<Analyse>>({ etat: 'chargement' });
  const [erreur, setErreur] = useState<string | null>(null);
  const tour = useRef(0);

  const relire = useCallback(async () => {
    if (habitationId === null) return;
    const n = ++tour.current;
    const r = await lire(() => api.analyserHabitation<Analyse>(habitationId), 'analyser_habitation');
    if (n !== tour.current) return;
    if (r.etat === 'erreur') {
      setErreur(r.texte);
      setAnalyse((a) => (a.etat === 'ok' ? a : r));
    } else {
      setErreur(null);
      setAnalyse(r);
    }
  }, [habitationId]);
  useEffect(() => {
    void relire();
    return () => {
      tour.current += 1;
    };
  }, [relire]);

  return { analyse, erreur, setErreur, relire };
}
