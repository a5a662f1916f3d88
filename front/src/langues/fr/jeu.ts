// The figures of the household (avatar models and jacket colours) and the
// house read by the place host (ecrans/site/LieuPieceParPiece).
export const jeu = {
  avatar: {
    modeles: {
      adulte: 'Homme', femme: 'Femme', aine: 'Aîné', ainee: 'Aînée', enfant: 'Enfant', bebe: 'Bébé', 'petit-chien': 'Petit chien',
      'chien-moyen': 'Chien moyen', chien: 'Chien', 'tres-grand-chien': 'Très grand chien', chat: 'Chat', lapin: 'Lapin',
      'cochon-inde': "Cochon d'Inde", oiseau: 'Oiseau', furet: 'Furet', tortue: 'Tortue', poule: 'Poule', chevre: 'Chèvre',
    } as Record<string, string>,
    couleurs: { olive: 'Olive', ardoise: 'Ardoise', brique: 'Brique', moutarde: 'Moutarde' } as Record<string, string>,
  },
  maison: {
    sansLogement:
      "Aucun lieu n'est encore décrit. Ajoutez d'abord votre résidence principale : ses pièces se décrivent ensuite ici.",
  },
};
