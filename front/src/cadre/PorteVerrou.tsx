// Nothing of the application shows until the lock state is known; without a
// lock code the household first chooses one, and while the page is locked
// the lock screen takes the frame's place.
import { useEffect, useState, type ReactNode } from 'react';
import { instantane, premiereLectureVerrou, useAppareil, verrouillerMaintenant } from '../appareil/appareil';
import { EcranCodeObligatoire } from './EcranCodeObligatoire';
import { EcranVerrou } from './EcranVerrou';
import { BarreAppareil } from './Indicateurs';

// `precharger` fetches what the children need, once the gate is drawn.
export function PorteVerrou({ children, precharger }: { children: ReactNode; precharger?: () => Promise<unknown> }) {
  const { verrou, verrouille } = useAppareil();
  const [connu, setConnu] = useState(false);

  useEffect(() => {
    if (!connu || !precharger) return;
    // After the gate's first paint, so that fetching it never delays that paint.
    let minuterie: ReturnType<typeof setTimeout> | undefined;
    const image = requestAnimationFrame(() => {
      minuterie = setTimeout(() => void precharger().catch(() => undefined), 0);
    });
    return () => {
      cancelAnimationFrame(image);
      clearTimeout(minuterie);
    };
  }, [connu, precharger]);

  useEffect(() => {
    premiereLectureVerrou().finally(() => setConnu(true));
    let cache: number | null = null;
    const visibilite = () => {
      if (document.hidden) {
        cache = Date.now();
        return;
      }
      const { reglages, verrou } = instantane();
      if (cache !== null && verrou?.actif && reglages.verrou_arriere_plan_s > 0 && Date.now() - cache >= reglages.verrou_arriere_plan_s * 1000) {
        verrouillerMaintenant();
      }
      cache = null;
    };
    document.addEventListener('visibilitychange', visibilite);
    return () => document.removeEventListener('visibilitychange', visibilite);
  }, []);

  let contenu: ReactNode = null;
  if (connu) {
    if (verrou && !verrou.actif) contenu = <EcranCodeObligatoire />;
    else if (verrouille) contenu = <EcranVerrou />;
    else contenu = children;
  }
  return (
    <>
      {contenu}
      <BarreAppareil verrouillee={verrouille} />
    </>
  );
}
