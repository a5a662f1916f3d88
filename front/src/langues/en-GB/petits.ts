import type { Textes } from '../fr';
import type { Partiel } from '../fusion';

export const partageCatalogue: Partiel<Textes['partageCatalogue']> = {
  titre: 'Complete the catalogue',
  question: (n: number) =>
    n <= 1
      ? 'You added an item that is not in the Kavelo catalogue. Share its name with the team to complete the catalogue of future versions?'
      : `You added ${n} items that are not in the Kavelo catalogue. Share their names with the team to complete the catalogue of future versions?`,
  case: 'Share the names of the items I add outside the catalogue',
  rien: 'No new item outside the catalogue to share.',
  etat: 'Sharing catalogue names',
};
