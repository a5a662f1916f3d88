import type { Textes } from '../fr';
import type { Partiel } from '../fusion';

export const site: Partiel<Textes['site']> = {
  ajout: {
    appartement: 'A flat',
    nomExemple: 'e.g. Cottage in Keswick',
  },
  historique: {
    sujets: { voitures_releves: 'Mileometer reading' },
  },
};
