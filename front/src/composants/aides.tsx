// Whether the assistant's writing aids and dictation are available, from a
// shared `statut` answer kept 10 s; and the button that asks it a question.
import { useEffect, useState } from 'react';
import { api } from '../client/api';
import { t } from '../langues';
import { demanderQuestionAssistant } from '../navigation/requetes';
import { disponibilite, type Statut } from './redaction';

let cache: { le: number; promesse: Promise<Statut> } | null = null;

export function statutPartage(): Promise<Statut> {
  if (!cache || Date.now() - cache.le > 10_000) {
    cache = { le: Date.now(), promesse: api.statut<Statut>().catch(() => null) };
  }
  return cache.promesse;
}

export function useDisponibiliteAssistant() {
  const [d, setD] = useState({ dictee: false, redaction: false, micro: true });
  useEffect(() => {
    let vivant = true;
    statutPartage().then((s) => vivant && setD(disponibilite(s)));
    return () => {
      vivant = false;
    };
  }, []);
  return d;
}

export function BoutonQuestion({ question, libelle }: { question: string; libelle?: string }) {
  const { redaction } = useDisponibiliteAssistant();
  if (!redaction) return null;
  return (
    <button type="button" className="discret bouton-question" title={question} onClick={() => demanderQuestionAssistant(question)}>
      {libelle ?? t.aides.demanderAssistant}
    </button>
  );
}
