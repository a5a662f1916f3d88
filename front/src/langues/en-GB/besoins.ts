import type { Textes } from '../fr';
import type { Partiel } from '../fusion';

export const besoins: Partiel<Textes['besoins']> = {
  noteCatalogue: 'The gauges also count the water and food recorded in the main home item catalogue.',
};
