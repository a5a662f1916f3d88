// Nothing of the application shows until the lock state is known; while the
// page is locked, the lock screen takes the frame's place.
import { useEffect, useState, type ReactNode } from 'react';
import { instantane, rafraichirVerrou, useAppareil, verrouillerMaintenant } from '../appareil/appareil';
import { t } from '../langues';
import { BarreAppareil } from './Indicateurs';

export function PorteVerrou({ children }: { children: ReactNode }) {
  const { verrouille } = useAppareil();
  const [connu, setConnu] = useState(false);

  useEffect(() => {
    rafraichirVerrou().finally(() => setConnu(true));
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

  // The lock screen and the required-code screen come with their own part of
  // Kavelo; until then a locked page says so and shows nothing else.
  let contenu: ReactNode = null;
  if (connu) {
    contenu = verrouille ? (
      <main className="ecran-verrou-a-venir" role="alert">
        <p>{t.app.aVenir.verrou}</p>
      </main>
    ) : children;
  }
  return (
    <>
      {contenu}
      <BarreAppareil verrouillee={verrouille} />
    </>
  );
}
