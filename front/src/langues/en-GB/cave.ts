// The wine cellar: British wording where it differs.
import type { Textes } from '../fr';
import type { Partiel } from '../fusion';

export const cave: Partiel<Textes['cave']> = {
  tris: { couleur: 'Colour' },
  champs: { couleur: 'Colour' },
};
