// The preparation journey's preferences: the water goals.
import type { Textes } from '../fr';

export const suivi: Textes['suivi'] = {
  objectifsEau: {
    3: { libelle: '72 hours', detail: 'Official minimum advice' },
    14: { libelle: '2 weeks', detail: 'Extended outage' },
    30: { libelle: '1 month', detail: 'Lasting isolation' },
    90: { libelle: '3 months', detail: 'Advanced self-reliance' },
  },
  autreObjectif: (n: number) => `${n} days`,
};
