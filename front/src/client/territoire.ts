// The territory state shared by every screen: installed from every answer of
// `lire_territoire` and `choisir_territoire` and from each `territoire` event.
import { useSyncExternalStore } from 'react';
import { ecouter } from '../coquille';
import { langueInterface, t } from '../langues';
import { api, direct } from './api';
import {
  lireEnregistrement, numeroGeneral, numeroMedical, selonTerritoire, TERRITOIRE_DEFAUT, type EtatTerritoire,
} from './regles-territoire';

let etat: EtatTerritoire = TERRITOIRE_DEFAUT;
const abonnes = new Set<() => void>();

function installer(r: unknown): EtatTerritoire {
  etat = lireEnregistrement(r, t.api.numerosUrgence);
  abonnes.forEach((f) => f());
  return etat;
}

export function territoire(): EtatTerritoire {
  return etat;
}

export function useTerritoire(): EtatTerritoire {
  return useSyncExternalStore(
    (f) => {
      abonnes.add(f);
      return () => abonnes.delete(f);
    },
    () => etat,
  );
}

export async function lireTerritoire(): Promise<EtatTerritoire> {
  return installer(await api.lireTerritoire());
}

export async function choisirTerritoire(id: string, subdivision?: string | null, comte?: string | null) {
  return installer(await api.choisirTerritoire(id, subdivision, comte));
}

// At start, once: the event and the language side by side (each a round trip
// the first screen waits for), then the reading, which sees both.
export async function demarrerTerritoire(): Promise<void> {
  await Promise.all([
    ecouter<unknown>('territoire', (r) => installer(r)).catch(() => {
      // no event plug-in: the state still comes from the reading below
    }),
    direct.definirLangue(langueInterface).catch(() => {
      // the back end keeps its language
    }),
  ]);
  await lireTerritoire();
}

export function parTerritoire<T>(pourFr: T, pourUs: T, pourUk: T): T {
  return selonTerritoire(etat.id, pourFr, pourUs, pourUk);
}

export const numeroUrgenceGeneral = () => numeroGeneral(etat.numeros);
export const numeroUrgenceMedical = () => numeroMedical(etat.numeros);
