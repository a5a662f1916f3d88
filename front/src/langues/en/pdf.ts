import type { Textes } from '../fr';

export const pdf: Textes['pdf'] = {
  nonLivre: (nom: string) => `${nom} is not included with Kavelo`,
  illisible: (nom: string) => `${nom} could not be read`,
  protege: 'This PDF is protected by a password: save a copy without a password.',
  nonLu: 'This PDF could not be read.',
  apercuImpossible: 'The PDF preview could not be made.',
};
