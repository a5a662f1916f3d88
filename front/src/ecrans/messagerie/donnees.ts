// What the messaging screen reads and how often: the station, its journal and
// the own position, again on every station event and every 10 s.
import { useCallback, useEffect, useRef, useState } from 'react';
import { intervalleVisible } from '../../appareil/appareil';
import { api } from '../../client/api';
import { useEvenement } from '../../cadre/Indicateurs';
import type { EtatPoste, Message } from './logique';

export type Localisation = {
  position: { latitude: number; longitude: number; source: string; le_ms: number; satellites: number | null; altitude_m: number | null } | null;
  gps_port: string | null;
  gps_erreur: string | null;
  gps_point: unknown;
};

export type Reglages = {
  messagerie: {
    port: string;
    wifi_local: boolean;
    indicatif: string;
    nom_module: string;
    prereglage: string;
    messages_rapides: string[];
    partager_position: boolean;
    intervalle_position_min: number;
    port_gps?: string;
  };
  notifications?: { operations?: { seuil_batterie_module?: number } };
  [autre: string]: unknown;
};

export type Statut = { code: number; libelle: string };

export function useDonneesMessagerie() {
  const [etat, setEtat] = useState<EtatPoste | null>(null);
  const [messages, setMessages] = useState<Message[] | null>(null);
  const [localisation, setLocalisation] = useState<Localisation | null>(null);
  const [reglages, setReglages] = useState<Reglages | null>(null);
  const [statuts, setStatuts] = useState<Statut[]>([]);
  const vivant = useRef(true);

  const rafraichir = useCallback(() => {
    // Each on its own: a failing one keeps what it gave last.
    api.etatRadio<EtatPoste>().then((e) => vivant.current && setEtat(e), () => {});
    api.messagesRadio<Message[]>(500).then((m) => vivant.current && setMessages(m), () => {});
    api.etatLocalisation<Localisation>().then((l) => vivant.current && setLocalisation(l), () => {});
  }, []);
  const relireReglages = useCallback(() => {
    api.parametres<Reglages>().then((r) => vivant.current && setReglages(r), () => {});
  }, []);

  useEffect(() => {
    vivant.current = true;
    rafraichir();
    relireReglages();
    api.statutsRadio<Statut[]>().then((s) => vivant.current && setStatuts(s), () => {});
    const arret = intervalleVisible(rafraichir, 10_000);
    return () => {
      vivant.current = false;
      arret();
    };
  }, [rafraichir, relireReglages]);
  useEvenement('radio-maj', rafraichir);
  useEvenement('sos-radio', rafraichir);
  return { etat, messages, localisation, reglages, statuts, rafraichir, relireReglages };
}
