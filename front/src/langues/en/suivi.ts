// The preparation journey's preferences: the water goals and the optional steps.
import type { Textes } from '../fr';

export const suivi: Textes['suivi'] = {
  objectifsEau: {
    3: { libelle: '72 hours', detail: 'Official minimum advice' },
    14: { libelle: '2 weeks', detail: 'Extended outage' },
    30: { libelle: '1 month', detail: 'Lasting isolation' },
    90: { libelle: '3 months', detail: 'Advanced self-reliance' },
  },
  autreObjectif: (n: number) => `${n} days`,
  etapes: {
    scenarios: { libelle: 'Scenarios', detail: 'The risks chosen for each place' },
    plan: { libelle: 'Family plan', detail: 'Contacts, meeting points, fallback home' },
    crises: { libelle: 'Crisis plans', detail: 'One plan per place and scenario' },
    checklists: { libelle: 'Checklists', detail: 'The tasks of each place' },
    entretien: { libelle: 'Upkeep', detail: 'Expiry dates and bag checks' },
  },
};
