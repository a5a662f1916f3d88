// Counts and states of the frame's indicators, without the page.
import { commandeAbsente } from '../client/absente';

export type Contact = { noeud?: number; indicatif?: string | null; vu_le_ms?: number };
export type Message = { etat?: string; lu?: boolean };
export type Abonnement = { cle_spot: string; vu_le_ms?: number };
export type ObjetRadio = { id?: string; de?: number; le_ms?: number; contributions?: { de?: number; le_ms?: number }[] };

export type EtatRadio = { connecte?: boolean; port?: string | null; erreur?: string | null; contacts?: Contact[] };
export type Statut = { assistant?: { actif?: boolean; modele?: string | null } };

export const A_PORTEE_MS = 1_800_000;

// What an indicator read from its command: the answer, null after a failure,
// or ABSENTE when the command is not built in this version; the indicator
// then says so and states nothing that no command gave.
export const ABSENTE: unique symbol = Symbol('commande absente');
export type Lecture<T> = T | null | typeof ABSENTE;

export function lecture<T>(nom: string, appel: Promise<T>): Promise<Lecture<T>> {
  return appel.then(
    (valeur) => valeur,
    (erreur) => (commandeAbsente(erreur, nom) ? ABSENTE : null),
  );
}

export const valeurLue = <T>(l: Lecture<T>): T | null => (l === ABSENTE ? null : l);

export type CasVoyant = 'simulee' | 'connectee' | 'coupee' | 'detecte' | 'absente' | 'aVenir';

// The radio lamp, first match wins. "No module" needs both commands' word:
// without it the lamp says the radio is not available yet.
export function casVoyant(etat: Lecture<EtatRadio>, ports: Lecture<unknown[]>): CasVoyant {
  const e = valeurLue(etat);
  if (e?.connecte) return e.port === 'simulation' ? 'simulee' : 'connectee';
  if (e?.erreur) return 'coupee';
  if (Array.isArray(ports) && ports.length > 0) return 'detecte';
  if (etat === ABSENTE || ports === ABSENTE) return 'aVenir';
  return 'absente';
}

export type CasAssistant = 'actif' | 'veille' | 'aVenir';

export function casAssistant(statut: Lecture<Statut>): CasAssistant {
  if (statut === ABSENTE) return 'aVenir';
  return statut?.assistant?.actif ? 'actif' : 'veille';
}

// Contacts heard within the last 30 minutes.
export const aPortee = (contacts: Contact[] = [], maintenant = Date.now()) =>
  contacts.filter((c) => typeof c.vu_le_ms === 'number' && maintenant - c.vu_le_ms < A_PORTEE_MS).length;

export function nonLus(messages: Message[]): number {
  return messages.filter((m) => m.etat === 'recu' && !m.lu).length;
}

// News of the followed spots: the object and each contribution from another
// terminal (this one is 0) since the subscription was last seen.
export function nouveautesSpots(abonnements: Abonnement[], objets: ObjetRadio[]): number {
  let n = 0;
  for (const a of abonnements) {
    const o = objets.find((x) => `radio:${x.id}` === a.cle_spot);
    if (!o) continue;
    const vu = a.vu_le_ms ?? 0;
    if ((o.de ?? 0) !== 0 && (o.le_ms ?? 0) > vu) n += 1;
    n += (o.contributions ?? []).filter((c) => (c.de ?? 0) !== 0 && (c.le_ms ?? 0) > vu).length;
  }
  return n;
}

// The callsign of a received SOS: the contact's, else "!" and the node in hexadecimal.
export function indicatifSos(de: number, contacts: Contact[]): string {
  return contacts.find((c) => c.noeud === de)?.indicatif || `!${(de >>> 0).toString(16)}`;
}
