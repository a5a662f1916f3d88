// Counts and labels of the frame's indicators, without the page.

export type Contact = { noeud?: number; indicatif?: string | null; vu_le_ms?: number };
export type Message = { etat?: string; lu?: boolean };
export type Abonnement = { cle_spot: string; vu_le_ms?: number };
export type ObjetRadio = { id?: string | number; cle?: string; auteur?: number; le_ms?: number; contributions?: { auteur?: number; le_ms?: number }[] };

export const A_PORTEE_MS = 1_800_000;

// Contacts heard within the last 30 minutes.
export const aPortee = (contacts: Contact[] = [], maintenant = Date.now()) =>
  contacts.filter((c) => typeof c.vu_le_ms === 'number' && maintenant - c.vu_le_ms < A_PORTEE_MS).length;

export function nonLus(messages: Message[]): number {
  return messages.filter((m) => m.etat === 'recu' && !m.lu).length;
}

// News of the followed spots: the object and each contribution from another
// terminal (this one is author 0) since the subscription was last seen.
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

// The callsign of a received SOS: the contact's, else "!" and the node in hexadecimal.
export function indicatifSos(de: number, contacts: Contact[]): string {
  return contacts.find((c) => c.noeud === de)?.indicatif || `!${(de >>> 0).toString(16)}`;
}
