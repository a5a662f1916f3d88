import type { Textes } from '../fr';
import type { Partiel } from '../fusion';

export const entretien: Partiel<Textes['entretien']> = {
  estimeeCompteur: 'estimated from the mileometer',
  formulaire: { compteur: (unite) => `Mileometer (${unite})` },
  voiture: {
    titre: 'Mileometer and maintenance',
    compteur: (distance, date) => `Mileometer: ${distance} on ${date}`,
    releve: 'Mileometer reading',
    distance: (unite) => `Mileometer (${unite})`,
    aide: 'A mileometer reading now and then is enough to estimate the next oil change.',
    vidangeInconnue: 'Mileage at the last oil change unknown: record the mileometer with the next one.',
  },
};
