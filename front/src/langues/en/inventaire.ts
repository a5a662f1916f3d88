// The inventory screen: header, tabs, place selector and notes.
import type { Textes } from '../fr';

export const inventaire: Textes['inventaire'] = {
  section: '01',
  nom: 'Inventory',
  titre: 'What you have',
  intro:
    'How many of each catalog item you have, your emergency supplies, their expiration dates, their upkeep and your wine cellar.',
  aria: 'Inventory tabs',
  onglets: {
    catalogue: 'Catalog',
    stocks: 'Emergency supplies',
    peremptions: 'Expiration dates',
    entretien: 'Upkeep',
    cave: 'Wine cellar',
  },
  sansLieu: 'The inventory is kept place by place: first describe your home.',
  decrireLieu: 'Describe my home',
  lecture: 'Reading the catalog…',
  lieu: 'Place',
  roles: { principal: 'Main home', secondaire: 'Second home', repli: 'Fallback place' },
  aVenir: {
    catalogue: "The catalog of the place's items",
    peremptions: "The household's expiration dates, batteries and cells",
    entretien: 'The upkeep plan',
    lieux: "The household's list of places",
  },
};
