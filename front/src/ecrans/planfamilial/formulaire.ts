// An editing form of the plan: it saves itself 800 ms after the last change
// when ready, keeps the id of its first save so that later saves update the
// same item, and on leaving saves what is pending, then reloads the plan.
import { useCallback, useEffect, useRef, useState } from 'react';
import { useAutoEnregistrement } from '../../composants/autoEnregistrement';

export function useFormulairePlan<T>(
  initial: T,
  idInitial: number | null,
  enregistrer: (valeur: T, id: number | null) => Promise<number | null>,
  pret: (valeur: T) => boolean,
  recharger: () => void,
  fermer: () => void,
) {
  const [valeur, setValeur] = useState(initial);
  const id = useRef<number | null>(idInitial);
  const rechargerRef = useRef(recharger);
  rechargerRef.current = recharger;
  const sauverValeur = useCallback(
    async (v: T) => {
      const nouveau = await enregistrer(v, id.current);
      if (typeof nouveau === 'number') id.current = nouveau;
    },
    // The save function stays the same for the form's life.
    [],
  );
  const prete = pret(valeur);
  const auto = useAutoEnregistrement(valeur, sauverValeur, { prete, nouveau: idInitial === null });
  const { sauver } = auto;

  useEffect(
    () => () => {
      void sauver().finally(() => rechargerRef.current());
    },
    [sauver],
  );

  const changer = <K extends keyof T>(cle: K, v: T[K]) => setValeur((x) => ({ ...x, [cle]: v }));
  // "Enregistrer": a forced save, closing once it succeeded.
  const enregistrerEtFermer = async () => {
    if (await sauver(true)) fermer();
  };
  // "Fermer": what is pending is saved; a form never ready has nothing to keep.
  const fermerFormulaire = async () => {
    if ((await sauver()) || !prete) fermer();
  };
  return { valeur, changer, ...auto, enregistrerEtFermer, fermer: fermerFormulaire };
}
