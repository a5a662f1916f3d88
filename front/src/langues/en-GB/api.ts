import type { Textes } from '../fr';
import type { Partiel } from '../fusion';

export const api: Partiel<Textes['api']> = {
  numerosUrgence: {
    pompiers: { service: 'Fire service', court: 'Fire', detail: null },
    antipoison: { service: 'Poison Help, poison control centres', court: 'Poison', detail: null },
  },
};
