import type { Textes } from '../fr';

export const mesure: Textes['mesure'] = {
  titre: 'Anonymous usage counter',
  explication:
    'At most once a day, at the next connection, Kavelo reports that it was opened, with the system and its age in broad bands, and once each the setup steps reached: nothing that was typed.',
  case: 'Report anonymously that Kavelo is used',
  rapportsTitre: 'Error reports',
  rapportsExplication:
    'A report holds the error message, the place in the code, the version and the device model; nothing of the household. Without a network, it is lost.',
  rapportsCase: 'Send a report when Kavelo runs into an error',
  etat: 'The anonymous counter and error reports',
};
