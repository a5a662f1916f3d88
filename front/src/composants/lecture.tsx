// A section that reads the back end: its state while loading, its value, its
// error text, or the fact that the command is not built in this version (the
// frame's one-line note then stands in its place).
import { useCallback, useEffect, useRef, useState } from 'react';
import { commandeAbsente } from '../client/absente';
import { texteErreur } from '../coquille';
import { t } from '../langues';

export type Lecture<T> =
  | { etat: 'chargement' }
  | { etat: 'ok'; valeur: T }
  | { etat: 'absente' }
  | { etat: 'erreur'; texte: string };

// A refusal of `nom`, as the section should show it.
export function lectureEchouee<T>(erreur: unknown, nom: string): Lecture<T> {
  return commandeAbsente(erreur, nom) ? { etat: 'absente' } : { etat: 'erreur', texte: texteErreur(erreur) };
}

export async function lire<T>(appel: () => Promise<T>, nom: string): Promise<Lecture<T>> {
  try {
    return { etat: 'ok', valeur: await appel() };
  } catch (e) {
    return lectureEchouee<T>(e, nom);
  }
}

// Reads on mount and on each `relire`; an answer that arrives after a newer
// read started, or after the section went, is dropped.
export function useLecture<T>(appel: () => Promise<T>, nom: string, dependances: readonly unknown[] = []) {
  const [etat, setEtat] = useState<Lecture<T>>({ etat: 'chargement' });
  const tour = useRef(0);
  const fonction = useRef(appel);
  fonction.current = appel;
  const relire = useCallback(async () => {
    const n = ++tour.current;
    const r = await lire(() => fonction.current(), nom);
    if (n === tour.current) setEtat(r);
    return r;
  }, [nom]);
  useEffect(() => {
    void relire();
    return () => {
      tour.current += 1;
    };
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [relire, ...dependances]);
  return [etat, relire, setEtat] as const;
}

// An action that shows its refusal where it started, then reads again.
export function useAgir(relire?: () => unknown) {
  const [erreur, setErreur] = useState<string | null>(null);
  const suite = useRef(relire);
  suite.current = relire;
  const agir = useCallback(async (action: () => Promise<unknown>) => {
    setErreur(null);
    try {
      await action();
    } catch (e) {
      setErreur(texteErreur(e));
    }
    await suite.current?.();
  }, []);
  return [erreur, agir, setErreur] as const;
}

// The frame's note for a section whose command is not built yet.
export function NoteAVenir({ quoi, className }: { quoi: string; className?: string }) {
  return <p className={['note-a-venir', className].filter(Boolean).join(' ')}>{t.app.aVenir.panneau(quoi)}</p>;
}
