import type { Textes } from '../fr';

export const jeu: Textes['jeu'] = {
  maison: {
    sansLogement: 'No place is described yet. Add your main home first: its rooms are then described here.',
  },
};
