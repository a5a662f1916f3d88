import type { Textes } from '../fr';

export const sauvegarde: Textes['sauvegarde'] = {
  titre: 'Backup',
  intro:
    'A backup copies the personal data of this terminal into a single file, encrypted with a passphrase you choose. Keep it away from this terminal: it lets you get everything back here or on another device after a loss, a theft or a wipe.',
  contenu:
    'It holds the household with the members’ photos, the bags, the stocks, the places, the map, the plans, the logbook and the papers, the personal settings, the group’s private channel, the shared-household key, the radio messages and points, and, if you wish, your personal documents. The data packs, the lock code and the display settings are not in it.',
  derniere: (date) => `Last backup on ${date}`,
  point: '.',
  ancienne: (n) => `: more than ${n} days ago, consider making a new one.`,
  jourHeure: (jour, heure) => `${jour} at ${heure}`,
  aucune: 'No backup yet.',
  deverrouiller: 'Unlock Kavelo to back up or restore.',
  phrase: (n) => `Passphrase (at least ${n} characters, several words preferably)`,
  confirmation: 'Confirmation',
  documents: (n, taille) => `Include my personal documents (${n}, ${taille})`,
  creer: 'Create the backup',
  chiffrement: 'Encrypting…',
  patience: 'Deriving the key from the passphrase, then encrypting: a few seconds.',
  differentes: 'The two entries of the passphrase differ.',
  banniere: 'Encrypted backup',
  conseil:
    'File encrypted with your passphrase: keep a copy away from this terminal and write the passphrase down somewhere safe, nobody will be able to recover it.',
  restaurer: {
    titre: 'Restore a backup',
    explication:
      'Restoring replaces the personal data of this terminal with those of the file, encrypted again with this terminal’s key. It needs the passphrase chosen when the backup was made. Personal documents are only replaced when the backup holds them.',
    fichier: (extension) => `Backup file (.${extension})`,
    pasUneSauvegarde: 'This file is not a Kavelo backup.',
    confie: (nom) => `File opened with Kavelo: “${nom}”.`,
    du: (date) => `Backup of ${date}.`,
    phrase: 'Passphrase',
    bouton: 'Restore',
    confirmerTitre: 'Restore the backup?',
    confirmer: (date) =>
      `The household data of this terminal will be replaced by those of the backup of ${date}. What was entered on this terminal since then will be lost, except what the devices linked to the household send back to it.`,
    enCours: 'Restoring…',
    patience: 'Decrypting, then encrypting again with this terminal’s key: a few seconds.',
  },
  restauration: {
    bilan: (date, fichiers, documents) =>
      `Backup of ${date} restored: household database and ${fichiers} personal file(s)${documents}. The radio was disconnected: connect it again after the restart.`,
    documentsConserves: ', personal documents of this terminal kept',
    documents: (n) => `, ${n} personal document(s)`,
    redemarrer: 'Restart the interface',
  },
};

export const chiffrement: Textes['chiffrement'] = {
  titre: 'Encrypted storage',
  chiffrees: 'Household data encrypted.',
  nonChiffrees: 'Household data not encrypted.',
  explication:
    'Personal data are stored encrypted (AES-256) with a key of this terminal’s own: a copied or removed drive does not give them up without that key.',
  lignes: {
    base: 'Household database',
    documents: 'Personal documents and their index',
    radio: 'Radio keys, messages, contacts, shared points, transfer list, listening log and recordings',
    recus: 'Files received over the local Wi-Fi',
    parametres: 'Callsign, fallback position, quick messages and radio vocabulary',
  },
  etatFeminin: (oui) => (oui ? 'encrypted' : 'not encrypted yet'),
  etatPluriel: (oui) => (oui ? 'encrypted' : 'not encrypted yet'),
  ligne: (libelle, etat) => `${libelle}: ${etat}`,
  protection: {
    code: 'Key wrapped by the lock code (Argon2id): without the code, files copied off this device cannot be read.',
    trousseau:
      'Key kept in the system keyring: these data only open on this computer. With a lock code, they open elsewhere with the code.',
    fichier:
      'Key kept in a separate file (coffre.cle), for lack of a system keyring: set a lock code so that it does not lie readable next to the data.',
    keystore: 'Key kept by the terminal’s security chip.',
    'code-keystore': 'Key wrapped by the lock code and by the terminal’s security chip.',
  },
  migration: (etape) => `Migration in progress: ${etape}…`,
  etapeParDefaut: 'encryption',
  interrompue: (erreur) => `Migration interrupted: ${erreur}`,
  avertissement:
    'The emergency wipe destroys the key first: everything encrypted becomes unreadable at once. The data packs, the display settings and the backups already copied elsewhere, which are encrypted by their passphrase, stay as they are.',
  rappelLegal:
    'Legal reminder (France): anyone who knows the decryption key of an encryption means that may have been used to prepare or commit a crime or offence must hand it over or apply it when the judicial authorities require it; refusing is an offence (French Criminal Code, article 434-15-2, version in force since 5 June 2016, read on Légifrance on 19 December 2026).',
  // The legal text the French reminder follows: the code, its article, the
  // official address, the version in force and the day it was read.
  sourceRappelLegal: {
    texte: 'Code pénal',
    article: 'article 434-15-2',
    adresse: 'https://circulaire.legifrance.gouv.fr/codes/article_lc/LEGIARTI000032654251/2019-09-20',
    editeur: 'Légifrance (DILA)',
    enVigueurDepuis: '2016-06-05',
    consulteLe: '2026-12-19',
  },
  rappelLegalEtatsUnis: '[Legal reminder (United States) to be written from a cited legal text — placeholder]',
  rappelLegalRoyaumeUni:
    'Legal reminder (United Kingdom): a person given a notice under section 49 of the Act must make the disclosure it requires of protected (for example encrypted) information; knowingly failing to do so is an offence, and someone shown to have had the key before the notice is taken to still have it unless they show otherwise (Regulation of Investigatory Powers Act 2000, section 53, version of 25 January 2010, read on legislation.gov.uk on 19 December 2026).',
  // The legal text the United Kingdom reminder follows: the Act, its section,
  // the official address of the version read, that version's date and the
  // day it was read.
  sourceRappelLegalRoyaumeUni: {
    texte: 'Regulation of Investigatory Powers Act 2000',
    article: 'section 53',
    adresse: 'http://legislation.gov.uk/ukpga/2000/23/part/III/crossheading/offences/2010-01-25',
    editeur: 'legislation.gov.uk (The National Archives)',
    enVigueurDepuis: '2010-01-25',
    consulteLe: '2026-12-19',
  },
};
