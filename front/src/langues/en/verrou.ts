// The overlays of the lock: the required code, the lock screen with its
// emergency wipe, the quick SOS and the update notice.
import type { codeObligatoire as Fr, ecranVerrou as FrV, nouvelleVersion as FrN, sosRapide as FrS } from '../fr/verrou';

export const codeObligatoire: typeof Fr = {
  titre: 'Choose a code',
  explication:
    'The household data, the personal documents and the radio messages are encrypted. The code protects their key: with it, the disk opens on any computer; without it, nobody can read them. It is asked for every time Kavelo opens and cannot be recovered: write it down somewhere safe.',
  code: (n) => `Code (at least ${n} characters; a short sentence works)`,
  confirmation: 'Confirmation',
  enregistrer: 'Save the code',
  chiffrement: 'Encrypting the key…',
  differents: 'The two entries differ.',
};

export const ecranVerrou: typeof FrV = {
  titre: 'Kavelo locked',
  attente: (n) => `Next try possible in ${n} s.`,
  champ: 'Code',
  libelleChamp: 'Lock code',
  clavier: 'Keypad',
  effacerChiffre: 'Delete a digit',
  ouvrir: 'Open',
  verification: 'Checking…',
  incorrect: 'Wrong code.',
  sosRecu: (heure) => `SOS received from the group at ${heure}: unlock, then open the messaging.`,
  effacementUrgence: 'Emergency wipe',
  explicationEffacement:
    'First destroys the key of the encrypted storage, then erases from this device the household database, the personal documents, the radio key and messages, the transcription logs, the received files, the exports and the lock code. Data packs stay. Nothing can be recovered.',
  recopiez: (mot) => `Type ${mot}`,
  effacerMaintenant: 'Erase now',
  effacement: 'Erasing…',
  annuler: 'Cancel',
};

export const sosRapide: typeof FrS = {
  aria: 'Quick SOS',
  dans: 'SOS in',
  secondes: (s) => `${s} s`,
  maintien: 'Hold to broadcast an SOS with your position to the whole group. Release to cancel.',
  maintienLien: 'An SOS with your position is about to be broadcast to the whole group. Tap Cancel to stop it.',
  annuler: 'Cancel',
  envoi: 'Broadcasting the SOS…',
  envoyeTitre: 'SOS handed to the radio',
  envoye: (libelle, heure) =>
    `“${libelle}”, with your position, at ${heure}. It goes ahead of other messages; follow its sending and the replies in the messaging.`,
  erreurTitre: 'SOS not sent',
  telephone: (numero) => `If the phone network works: ${numero}.`,
  reessayer: 'Try again',
  fermer: 'Close',
  libelleParDefaut: 'SOS',
  laRadio: 'The radio',
};

export const nouvelleVersion: typeof FrN = {
  prete: 'New version of Kavelo downloaded. Restarting takes a few seconds.',
  redemarrer: 'Restart',
  plusTard: 'Later',
  disponible: (version) =>
    `Kavelo ${version} is available. It downloads in the background; you can keep using Kavelo.`,
  mettreAJour: 'Update',
  telechargement: (version) => `Downloading Kavelo ${version}…`,
  pourcent: (p) => ` ${p}%`,
  masquer: 'Hide',
  installation: 'Installing the new version…',
  echec: 'The Kavelo update failed.',
  reessayer: 'Try again',
};
