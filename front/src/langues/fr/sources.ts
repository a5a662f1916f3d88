// The page listing every document of the library with its licence.

export const sources = {
  section: '06',
  nom: 'Archives',
  titre: 'Sources',
  introduction: "Chaque document de Kavelo, avec son édition, sa licence et ses conditions d'usage.",
  colonnes: {
    titre: 'Titre', domaine: 'Domaine', editeur: 'Éditeur', edition: 'Édition', licence: 'Licence',
    redistribuable: 'Redistribuable', remarques: 'Remarques',
  },
  redistribuable: { oui: 'Oui', non: 'Non', 'a-verifier': 'À vérifier' } as Record<string, string>,
  tableAria: 'Documents et licences',
};
