// The inventory screen: British wording where it differs.
import type { Textes } from '../fr';
import type { Partiel } from '../fusion';

export const inventaire: Partiel<Textes['inventaire']> = {
  intro:
    'How many of each catalogue item you have, your emergency supplies, their expiry dates, their upkeep and your wine cellar.',
  onglets: { catalogue: 'Catalogue', peremptions: 'Expiry dates' },
  lecture: 'Reading the catalogue…',
  aVenir: {
    catalogue: "The catalogue of the place's items",
    peremptions: "The household's expiry dates, batteries and cells",
  },
};
