import type { Textes } from '../fr';
import type { Partiel } from '../fusion';

export const support: Partiel<Textes['support']> = {
  donneesEnvoyees:
    'Only the reason, the subject, the message, the date, the interface language, the email address when given and, when the box is ticked, the Kavelo version and the system are sent. No household data, no place, no position.',
  email: 'Email address for our reply (optional)',
};
