import type { Textes } from '../fr';
import type { Partiel } from '../fusion';

export const miseEnPlace: Partiel<Textes['miseEnPlace']> = {
  catalogue: {
    preparation: 'Preparing the catalogue…',
    lecture: 'Reading the catalogue…',
    aucun: 'No item of that name in the catalogue: you can add it under its own name from the Places page.',
    note: 'The item catalogue',
  },
  risques: {
    sansLieu: 'With no place described, there is no risk to analyse: you will choose them from the Risks page.',
    analyse: 'Analysing the place…',
  },
  conduites: { sacs: 'Grab bags, suited to each age' },
  fin: { textes: { seul: 'Agree on a daily call or visit with a neighbour' } },
};
