// British wording of the preparation journey.
import type { Textes } from '../fr';
import type { Partiel } from '../fusion';

export const parcoursPreparation: Partiel<Textes['parcoursPreparation']> = {
  personnaliser: { bouton: 'Customise', titre: 'Customise my tracking' },
  etapes: { checklists: { titre: 'Checklists' } },
};
