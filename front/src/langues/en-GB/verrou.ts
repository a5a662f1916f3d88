// British usage in the lock overlays: single quotation marks.
import type { Partiel } from '../fusion';
import type { sosRapide as FrS } from '../fr/verrou';

export const sosRapide: Partiel<typeof FrS> = {
  envoye: (libelle, heure) =>
    `‘${libelle}’, with your position, at ${heure}. It goes ahead of other messages; follow its sending and the replies in the messaging.`,
};
