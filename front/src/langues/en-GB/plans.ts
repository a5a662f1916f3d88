// British wording of the action plan page.
import type { Textes } from '../fr';
import type { Partiel } from '../fusion';

export const plans: Partiel<Textes['plans']> = {
  courses: {
    reserves: 'Stores for your goal',
    ouvrirStocks: 'Open the stores',
  },
};
