import type { Textes } from '../fr';
import type { Partiel } from '../fusion';

export const papiers: Partiel<Textes['papiers']> = {
  piecesPersonne: [
    'ID card', 'Passport', 'Residence permit', 'Driving licence', 'Health insurance card', 'Supplementary insurance card',
    'Family record book', 'Health record', 'Vaccination record',
  ],
};
