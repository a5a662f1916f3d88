// British wording of the routes: motorways and slip roads.
import type { Textes } from '../fr';
import type { Partiel } from '../fusion';

export const carteItineraireBase: Partiel<Textes['carteItineraireBase']> = {
  voies: { autoroute: 'the motorway', bretelle: 'the slip road', route: 'the road' },
};
