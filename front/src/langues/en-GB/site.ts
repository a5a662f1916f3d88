import type { Textes } from '../fr';
import type { Partiel } from '../fusion';

export const site: Partiel<Textes['site']> = {
  ajout: {
    appartement: 'A flat',
  },
  historique: {
    sujets: { voitures_releves: 'Mileometer reading' },
  },
};
