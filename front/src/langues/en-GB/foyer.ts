import type { Textes } from '../fr';
import type { Partiel } from '../fusion';

export const foyer: Partiel<Textes['foyer']> = {
  entete: { description: 'The members of the household, their important papers and one grab bag per person.' },
  onglets: { sacs: 'Grab bags' },
  tranches: {
    sac: {
      bebe: 'No bag of their own: their things go into the bag of the person who carries them.',
      'petit-enfant': 'A small bag of their size; the heavier things go into the bag of the person who carries their belongings.',
      enfant: "Their own light bag; the rest of their water goes into an adult's bag.",
      adolescent: "Their own bag, modelled on an adult's, lighter.",
      adulte: 'A full bag to last 72 hours and a light bag to leave quickly.',
      animal: 'Their things: food, water, lead or carrier.',
    },
  },
  fiche: { couleur: 'Jacket colour' },
  besoins: { seul: 'You live alone: Kavelo adds to your checklist a daily call or visit to agree with a neighbour.' },
  rangee: { titre: 'The household and its bags: the colour under each bag says whether it is ready' },
  sac: {
    noteLeger: 'To leave quickly on foot: enough for a day and a night away from home, 30 to 40 litres for an adult (sheet 28).',
    noteComplet: 'To last 72 hours away from home: 50 to 65 litres for an adult (sheet 28).',
    ajoutPeremption: 'Expiry date',
    parametrerDetail: 'Quantities, weights, expiry dates and batteries',
  },
  etale: {
    vide: 'The bag is empty. Tap a recommended item or one from the catalogue, or prepare the light bag or the full bag.',
    aide: 'Tap an item in the bag to see it, update it or take it out. The drawing grows with the volume, from 5 to 65 litres.',
    catalogue: 'Catalogue by theme',
    catalogueObjets: 'The item catalogue',
  },
  article: { peremption: 'Expiry date' },
  parametrage: {
    sousTitre: (x: string) => `${x}'s bag: quantities, weights, expiry dates and batteries of each item.`,
    sousTitreLeger: (x: string) => `${x}'s light bag: quantities, weights, expiry dates and batteries of each item.`,
    sousTitreComplet: (x: string) => `${x}'s full bag (72 h): quantities, weights, expiry dates and batteries of each item.`,
    colonnes: { litres: 'Litres per unit', peremption: 'Expiry date' },
  },
};
