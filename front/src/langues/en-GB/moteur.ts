import type { Textes } from '../fr';
import type { Partiel } from '../fusion';

export const moteur: Partiel<Textes['moteur']> = {
  planFamilial: {
    taches: {
      couper: 'Turn off gas, electricity and water',
      sacs: 'Take the grab bag',
      'dernier-moment': 'Last-minute items',
      enfants: 'Children and school',
      animaux: 'Pets',
      'personne-vulnerable': 'Isolated or vulnerable person',
      radio: 'Listen to the radio',
      'contact-familial': 'Keep in touch with the family',
      autre: 'Other',
    },
    niveaux: {
      domicile: 'Near home',
      quartier: 'Outside the neighbourhood',
      commune: 'Outside the town',
      'base-arriere': 'Rear base, outside the exposed area',
    },
  },
};
