// Nothing of the application shows until the lock state is known; without a
// lock code the household first chooses one, and while the page is locked
// the lock screen takes the frame's place.
import { useEffect, useState, type ReactNode } from 'react';
import { instantane, premiereLectureVerrou, useAppareil, verrouillerMaintenant } from '../appareil/appareil';
import { EcranCodeObligatoire } from './EcranCodeObligatoire';
import { EcranVerrou } from './EcranVerrou';
import { BarreAppareil } from './Indicateurs';

export function PorteVerrou({ children }: { children: ReactNode }) {
  const { verrou, verrouille } = useAppareil();
  const [connu, setConnu] = useState(false);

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
