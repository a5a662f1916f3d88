import type { Textes } from '../fr';

export const site: Textes['site'] = {
  section: '02',
  titre: 'The home, room by room',
  lieu: 'Place',
  roles: { principal: 'Main home', secondaire: 'Second home', repli: 'Fallback place' } as Record<string, string>,
  chargement: 'Loading the places…',
  enregistrement: 'Saving the place…',
};
