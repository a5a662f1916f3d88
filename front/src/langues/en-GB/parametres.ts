import type { Textes } from '../fr';
import type { Partiel } from '../fusion';

export const parametres: Partiel<Textes['parametres']> = {
  credits: {
    voirDocuments: 'See each document, its edition and its licence',
    colonnes: { licence: 'Licence' },
  },
  messagerie: {
    detailCentre: (nom: string) => `: centre of ${nom}`,
  },
};
