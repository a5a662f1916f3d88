import type { Textes } from '../fr';

export const support: Textes['support'] = {
  titre: 'Support',
  intro: 'Write to the Kavelo team from this form.',
  sansAdresse: 'This version of Kavelo has no support address: no message can leave it for the team.',
  sansAdresseDetail:
    'A message written here stays encrypted on the device; it will only leave if a version of Kavelo that knows the support address is installed.',
  donneesEnvoyees:
    'Only the reason, the subject, the message, the date, the interface language, the e-mail when given and, when the box is ticked, the Kavelo version and the system are sent. No household data, no place, no position.',
  verification: 'Checking the connection…',
  connecte: 'Connected to the internet',
  transmis: ': your message will reach us.',
  horsLigne: 'No internet connection.',
  horsWifi: 'No Wi-Fi connection linked to the internet.',
  horsReseau: 'You can write your message now: it is kept encrypted on the device and leaves by itself at the next connection.',
  verifierEncore: 'Check again',
  verificationEnCours: 'Checking…',
  partiUn: 'The waiting message has left.',
  partis: (n) => `The ${n} waiting messages have left.`,
  attente: (n) => `Waiting to be sent (${n})`,
  noteAttente: (wifi) =>
    `Kept encrypted on the device, they will leave as soon as it is connected${wifi}. An emergency wipe deletes them.`,
  noteRefuses: 'The server refused these messages: they will not be sent again. Remove them, then write a new one if needed.',
  refuse: (refus) => `Refused: ${refus}`,
  ecritLe: (date) => `written on ${date}`,
  retirer: 'Remove',
  confirmerRetrait: (objet) => `Remove the message “${objet}”? It will not be sent.`,
  envoyerMaintenant: 'Send now',
  envoi: 'Sending…',
  motif: 'Reason for the message',
  motifs: {
    contact: { libelle: 'Contact the team', exemple: 'Your question in a few words', aide: 'A question, a remark, feedback from experience.' },
    fonctionnalite: {
      libelle: 'Request a feature',
      exemple: 'The feature you would like',
      aide: 'What you are missing, and in which situation you would need it.',
    },
    bug: {
      libelle: 'Report a bug',
      exemple: 'What does not work',
      aide: 'What you were doing, what happened, what you expected. Say which page it was.',
    },
    contenu: {
      libelle: 'Suggest content',
      exemple: 'The suggested content',
      aide: 'Guide, sheet, map or source to add: title, publisher and link if you have it.',
    },
  },
  objet: 'Subject',
  message: 'Message',
  auMoins: (n) => `At least ${n} characters.`,
  compteur: (n, max) => `${n} / ${max} characters.`,
  email: 'E-mail for our reply (optional)',
  exempleEmail: 'name@example.org',
  joindre: 'Attach the Kavelo version and the device’s system (useful for a bug)',
  envoyer: 'Send the message',
  garder: 'Keep for sending',
  garderSansAdresse: 'Keep on the device',
  auto: 'Sent automatically at the next connection.',
  envoye: 'Message sent to the development team. Thank you!',
  garde: (wifi) =>
    `Message kept on the device, encrypted: it will leave by itself as soon as the device is connected${wifi}, even if you leave this tab. Thank you!`,
  wifi: ' to a Wi-Fi network',
  gardeSansAdresse: 'Message kept on the device, encrypted. As this version has no support address, it will not leave from here.',
  noteAttenteSansAdresse:
    'Kept encrypted on the device: this version has no support address to send them to. An emergency wipe deletes them.',
};
