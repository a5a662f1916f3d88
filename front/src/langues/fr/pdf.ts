// composants/pdf: what the PDF renderer may fail with.
export const pdf = {
  nonLivre: (nom: string) => `${nom} n'est pas livré avec Kavelo`,
  illisible: (nom: string) => `${nom} illisible`,
  protege: 'Ce PDF est protégé par un mot de passe : enregistrez-en une copie sans mot de passe.',
  nonLu: "Ce PDF n'a pas pu être lu.",
  apercuImpossible: 'Aperçu du PDF impossible.',
};
