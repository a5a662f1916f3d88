// An editing form of the plan: it saves itself 800 ms after the last change
// when ready, keeps the id of its first save so that later saves update the
// same item, and on leaving saves what is pending, then reloads the plan.
import { useCallback, useEffect, useRef, useState, type ReactNode } from 'react';
import { LigneEnregistrement, useAutoEnregistrement, type EtatEnregistrement } from '../../composants/autoEnregistrement';
import { t } from '../../langues';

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

// The foot of an editing form: its save state, "Enregistrer" and "Fermer".
export function PiedFormulaire({ f }: {
  f: { etat: EtatEnregistrement; erreur: string | null; enregistrerEtFermer: () => Promise<void>; fermer: () => Promise<void> };
}) {
  return (
    <>
      <LigneEnregistrement etat={f.etat} erreur={f.erreur} />
      <div className="actions-formulaire">
        <button type="button" className="principal" onClick={() => void f.enregistrerEtFermer()}>{t.commun.enregistrer}</button>
        <button type="button" onClick={() => void f.fermer()}>{t.commun.fermer}</button>
      </div>
    </>
  );
}

// The buttons of an item's card: its own actions, then "Modifier" and "Supprimer".
export function ActionsCarte({ modifier, supprimer, children }: { modifier: () => void; supprimer: () => void; children?: ReactNode }) {
  return (
    <div className="actions-carte">
      {children}
      <button type="button" className="discret" onClick={modifier}>{t.commun.modifier}</button>
      <button type="button" className="discret danger" onClick={supprimer}>{t.commun.supprimer}</button>
    </div>
  );
}
