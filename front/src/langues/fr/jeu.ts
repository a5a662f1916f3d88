// Section read by the house of the household and the place host
// (ecrans/site/LieuPieceParPiece).
export const jeu = {
  maison: {
    sansLogement:
      "Aucun lieu n'est encore décrit. Ajoutez d'abord votre résidence principale : ses pièces se décrivent ensuite ici.",
  },
};
