// What the home screen derives from its three reads: the backup reminder,
// the radio contacts in range, and the measures of the preparation card.
import type { EtatGeneral } from '../../parcours/regles-parcours';
import { indisponible } from '../../parcours/regles-parcours';

export type EtatSauvegarde = { disponible: boolean; derniere: string | null };
export type EtatRadio = { connecte: boolean; contacts: { vu_le_ms: number }[] };

const JOUR_MS = 86_400_000;
export const PORTEE_RADIO_MS = 1_800_000;

// The last backup is written in the device's local time, "YYYY-MM-DD HH:MM:SS".
export function lireDateLocale(texte: string): Date {
  const m = /^(\d{4})-(\d{2})-(\d{2})[ T](\d{2}):(\d{2})(?::(\d{2}))?$/.exec(texte.trim());
  if (!m) return new Date(texte);
  const [, a, mo, j, h, mi, s] = m;
  return new Date(Number(a), Number(mo) - 1, Number(j), Number(h), Number(mi), Number(s ?? 0));
}

// Whole days elapsed since the last backup, rounded down.
export function joursDepuis(derniere: string, maintenant: Date): number {
  return Math.floor((maintenant.getTime() - lireDateLocale(derniere).getTime()) / JOUR_MS);
}

// The reminder shows for a household with something to lose, when a backup can
// be made and none was made in the last 30 days.
export function sauvegardeDue(etat: EtatGeneral | null, s: EtatSauvegarde | null, maintenant: Date): boolean {
  if (!etat || !s || !s.disponible) return false;
  if (etat.membres + etat.habitations <= 0) return false;
  return s.derniere === null || joursDepuis(s.derniere, maintenant) >= 30;
}

// Contacts heard within the last 30 minutes; null when the radio is not connected.
export function contactsAPortee(radio: EtatRadio | null, maintenant: number): number | null {
  if (!radio?.connecte) return null;
  return radio.contacts.filter((c) => maintenant - c.vu_le_ms < PORTEE_RADIO_MS).length;
}

// The expiry measure: the expired count when there is any, else the count due within 30 days.
export type MesurePeremption = { genre: 'perimes' | 'bientot'; valeur: number | null; alerte: boolean };

export function mesurePeremption(etat: EtatGeneral): MesurePeremption {
  const perimes = indisponible(etat, 'perimes') ? null : etat.perimes;
  if (perimes !== null && perimes > 0) return { genre: 'perimes', valeur: perimes, alerte: true };
  if (indisponible(etat, 'peremptions_30_jours') || perimes === null) return { genre: 'bientot', valeur: null, alerte: false };
  return { genre: 'bientot', valeur: etat.peremptions_30_jours, alerte: false };
}

// Whether the guided set-up is offered: the main residence has no address or nobody is recorded.
export function miseEnPlaceProposee(etat: EtatGeneral): boolean {
  return !etat.adresse_principale || etat.membres === 0;
}
