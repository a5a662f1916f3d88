// The page listing every document of the library with its licence.
import type { Textes } from '../fr';

export const sources: Textes['sources'] = {
  section: '06',
  nom: 'Archives',
  titre: 'Sources',
  introduction: 'Every Kavelo document, with its edition, its licence and its terms of use.',
  colonnes: {
    titre: 'Title', domaine: 'Subject', editeur: 'Publisher', edition: 'Edition', licence: 'Licence',
    redistribuable: 'Redistributable', remarques: 'Remarks',
  },
  redistribuable: { oui: 'Yes', non: 'No', 'a-verifier': 'To be checked' },
  tableAria: 'Documents and licences',
};
