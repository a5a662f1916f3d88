import type { Textes } from '../fr';
import type { Partiel } from '../fusion';

export const loisEtatsUnis: Partiel<Textes['loisEtatsUnis']> = {
  statuts: { permis: 'Requires a permit, licence or training' },
};
