import type { Textes } from '../fr';
import type { Partiel } from '../fusion';

export const plansCrise: Partiel<Textes['plansCrise']> = {
  suitePoints: ': near home, outside the neighbourhood, outside the town and a rear base.',
};
