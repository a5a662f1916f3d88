import type { Textes } from '../fr';

export const jeu: Textes['jeu'] = {
  avatar: {
    modeles: {
      adulte: 'Man', femme: 'Woman', aine: 'Older man', ainee: 'Older woman', enfant: 'Child', bebe: 'Baby', 'petit-chien': 'Small dog',
      'chien-moyen': 'Medium dog', chien: 'Dog', 'tres-grand-chien': 'Very large dog', chat: 'Cat', lapin: 'Rabbit',
      'cochon-inde': 'Guinea pig', oiseau: 'Bird', furet: 'Ferret', tortue: 'Tortoise', poule: 'Hen', chevre: 'Goat',
    },
    couleurs: { olive: 'Olive', ardoise: 'Slate', brique: 'Brick', moutarde: 'Mustard' },
  },
  maison: {
    sansLogement: 'No place is described yet. Add your main home first: its rooms are then described here.',
  },
};
