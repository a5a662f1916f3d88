// Counts shown on the navigation: unread radio messages and news of the
// followed spots. Failures leave no count.
import { useEffect, useState } from 'react';
import { intervalleVisible } from '../appareil/appareil';
import { api } from '../client/api';
import { useEvenement } from './Indicateurs';

type Message = { etat?: string; lu?: boolean };
type Abonnement = { cle_spot: string; vu_le_ms?: number };
type ObjetRadio = { id?: string | number; cle?: string; auteur?: number; le_ms?: number; contributions?: { auteur?: number; le_ms?: number }[] };

export function nonLus(messages: Message[]): number {
  return messages.filter((m) => m.etat === 'recu' && !m.lu).length;
}

export function nouveautesSpots(abonnements: Abonnement[], objets: ObjetRadio[]): number {
  let n = 0;
  for (const a of abonnements) {
    const o = objets.find((x) => (x.cle ?? `radio:${x.id}`) === a.cle_spot);
    if (!o) continue;
    const vu = a.vu_le_ms ?? 0;
    if (o.auteur !== 0 && (o.le_ms ?? 0) > vu) n += 1;
    n += (o.contributions ?? []).filter((c) => c.auteur !== 0 && (c.le_ms ?? 0) > vu).length;
  }
  return n;
}

export function useBadges() {
  const [messages, setMessages] = useState(0);
  const [spots, setSpots] = useState(0);
  const lireMessages = () =>
    api.messagesRadio<Message[]>(500).then((m) => setMessages(Array.isArray(m) ? nonLus(m) : 0), () => setMessages(0));
  const lireSpots = () =>
    Promise.all([api.abonnementsSpots<Abonnement[]>(), api.objetsRadio<ObjetRadio[]>()])
      .then(([a, o]) => setSpots(nouveautesSpots(a ?? [], o ?? [])), () => setSpots(0));
  useEffect(() => {
    void lireMessages();
    void lireSpots();
    const f1 = () => void lireMessages();
    const f2 = () => void lireSpots();
    window.addEventListener('messagerie-lue', f1);
    window.addEventListener('kavelo-spots-maj', f2);
    const stop = intervalleVisible(() => {
      void lireMessages();
      void lireSpots();
    }, 15_000);
    return () => {
      stop();
      window.removeEventListener('messagerie-lue', f1);
      window.removeEventListener('kavelo-spots-maj', f2);
    };
  }, []);
  useEvenement('radio-maj', () => {
    void lireMessages();
    void lireSpots();
  });
  useEvenement('sos-radio', () => void lireMessages());
  return { messages, spots };
}
