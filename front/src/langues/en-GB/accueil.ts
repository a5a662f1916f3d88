// British wording of the home screen.
import type { Textes } from '../fr';
import type { Partiel } from '../fusion';

export const accueil: Partiel<Textes['accueil']> = {
  notifications: { titre: 'Notification centre' },
};
