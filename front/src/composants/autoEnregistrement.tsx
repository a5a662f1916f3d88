// Forms save themselves 800 ms after the last change, when the page is
// hidden and when the form goes; one save at a time, only when valid.
import { useCallback, useEffect, useRef, useState } from 'react';
import { texteErreur } from '../coquille';
import { t } from '../langues';

export type EtatEnregistrement = null | 'enCours' | 'enregistre' | 'erreur';

export function useAutoEnregistrement<T>(
  valeur: T,
  enregistrer: (v: T) => Promise<unknown>,
  { prete = true, nouveau = false, delai = 800 }: { prete?: boolean; nouveau?: boolean; delai?: number } = {},
) {
  const [etat, setEtat] = useState<EtatEnregistrement>(null);
  const [erreur, setErreur] = useState<string | null>(null);
  const base = useRef<T | undefined>(nouveau ? undefined : valeur);
  const dernier = useRef<T | undefined>(nouveau ? undefined : valeur);
  const courante = useRef(valeur);
  const pretRef = useRef(prete);
  const fonction = useRef(enregistrer);
  const chaine = useRef<Promise<boolean>>(Promise.resolve(true));
  const minuterie = useRef<number | null>(null);
  const monte = useRef(true);
  courante.current = valeur;
  pretRef.current = prete;
  fonction.current = enregistrer;

  const sauver = useCallback((force = false): Promise<boolean> => {
    if (minuterie.current !== null) {
      window.clearTimeout(minuterie.current);
      minuterie.current = null;
    }
    chaine.current = chaine.current.then(async () => {
      const v = courante.current;
      if (v === dernier.current || (!force && v === base.current)) return true;
      if (!pretRef.current) return false;
      if (monte.current) setEtat('enCours');
      try {
        await fonction.current(v);
        dernier.current = v;
        if (monte.current) {
          setEtat('enregistre');
          setErreur(null);
        }
        return true;
      } catch (e) {
        if (monte.current) {
          setEtat('erreur');
          setErreur(texteErreur(e));
        }
        return false;
      }
    });
    return chaine.current;
  }, []);

  useEffect(() => {
    if (valeur === base.current || valeur === dernier.current) return;
    if (minuterie.current !== null) window.clearTimeout(minuterie.current);
    minuterie.current = window.setTimeout(() => void sauver(), delai);
  }, [valeur, delai, sauver]);

  useEffect(() => {
    const cache = () => {
      if (document.hidden && minuterie.current !== null) void sauver();
    };
    document.addEventListener('visibilitychange', cache);
    return () => {
      document.removeEventListener('visibilitychange', cache);
      if (minuterie.current !== null) {
        monte.current = false;
        void sauver();
      }
    };
  }, [sauver]);

  return { etat, erreur, sauver };
}

export function LigneEnregistrement({ etat, erreur }: { etat: EtatEnregistrement; erreur: string | null }) {
  if (etat === 'enCours') return <p className="ligne-enregistrement">{t.commun.enregistrementEnCours}</p>;
  if (etat === 'enregistre') return <p className="ligne-enregistrement">{t.commun.enregistreAuto}</p>;
  if (etat === 'erreur') return <p className="bandeau alerte large" role="alert">{erreur}</p>;
  return null;
}

// Enter in a text field commits the field instead of submitting the form.
export function toucheEntreeFormulaire(e: React.KeyboardEvent<HTMLFormElement>) {
  const cible = e.target as HTMLInputElement;
  if (e.key !== 'Enter' || e.nativeEvent.isComposing || cible.tagName !== 'INPUT') return;
  if (['submit', 'button', 'checkbox', 'radio'].includes(cible.type)) return;
  e.preventDefault();
  cible.blur();
}
