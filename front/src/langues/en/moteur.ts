import type { Textes } from '../fr';

export const moteur: Textes['moteur'] = {
  planFamilial: {
    taches: {
      couper: 'Shut off gas, electricity, and water',
      sacs: 'Take the go-bags',
      'dernier-moment': 'Last-minute items',
      enfants: 'Children and school',
      animaux: 'Pets',
      'personne-vulnerable': 'Isolated or vulnerable person',
      radio: 'Listen to the radio',
      'contact-familial': 'Update the out-of-state contact',
      autre: 'Other',
    },
    deplacements: {
      pied: 'On foot',
      velo: 'By bike',
      voiture: 'By car',
    },
    niveaux: {
      domicile: 'Near home',
      quartier: 'Outside the neighborhood',
      commune: 'Outside the town',
      'base-arriere': 'Rear base, outside the exposed area',
    },
  },
};
