import type { Textes } from '../fr';
import type { Partiel } from '../fusion';

export const outilsFoyer: Partiel<Textes['outilsFoyer']> = {
  titreSacs: 'Grab bags',
  sacDe: (x: string) => `${x}'s grab bag`,
  colonnes: { peremption: 'Expiry or batteries' },
  stocks: { colonnes: { peremption: 'Expiry date' } },
};
