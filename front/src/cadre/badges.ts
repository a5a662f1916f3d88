// Counts shown on the navigation: unread radio messages and news of the
// followed spots. Failures leave no count.
import { useEffect, useState } from 'react';
import { intervalleVisible } from '../appareil/appareil';
import { api } from '../client/api';
import { useEvenement } from './Indicateurs';
import { nonLus, nouveautesSpots, type Abonnement, type Message, type ObjetRadio } from './regles-cadre';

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
