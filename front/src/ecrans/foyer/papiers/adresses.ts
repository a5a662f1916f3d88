// A picture fetched as an object address, released when it is no longer shown.
import { useEffect, useState } from 'react';
import { texteErreur } from '../../../coquille';

export function useAdresseObjet(charger: () => Promise<string | null>, cle: unknown) {
  const [etat, setEtat] = useState<{ adresse: string | null; erreur: string | null }>({ adresse: null, erreur: null });
  useEffect(() => {
    let vivant = true;
    let lue: string | null = null;
    charger().then(
      (a) => {
        lue = a;
        if (vivant) setEtat({ adresse: a, erreur: null });
        else if (a) URL.revokeObjectURL(a);
      },
      (e) => vivant && setEtat({ adresse: null, erreur: texteErreur(e) }),
    );
    return () => {
      vivant = false;
      if (lue) URL.revokeObjectURL(lue);
    };
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [cle]);
  return etat;
}
