import type { Textes } from '../fr';
import type { Partiel } from '../fusion';

export const app: Partiel<Textes['app']> = {
  pages: {
    inventaire: { titre: 'Inventory', detail: 'Items, supplies, expiry dates, upkeep' },
    foyer: { titre: 'Household', detail: 'Members, papers and grab bags' },
    sources: { titre: 'Sources', detail: 'Editions and licences of the documents' },
  },
  ongletsFoyer: {
    sacs: { titre: 'Grab bags', detail: 'One bag per member', motsCles: 'bag evacuation grab' },
  },
  ongletsInventaire: {
    catalogue: { titre: 'Item catalogue', detail: 'Everything the household owns', motsCles: 'items equipment' },
    peremptions: { titre: 'Expiry dates', detail: 'What is coming due', motsCles: 'dates expired' },
  },
  navigation: {
    alertesTitre: (n: number) => (n > 0 ? `Notification centre: ${n} active` : 'Notification centre'),
  },
  raccourcis: { notifications: 'Notification centre' },
  actions: { notificationsDetail: 'Notification centre', rappelDetail: 'A dated reminder in the notification centre' },
};
