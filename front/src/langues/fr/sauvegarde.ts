// ecrans/parametres/CarteSauvegarde and CarteChiffrement: the encrypted
// backup, its restore, and how far personal data are stored encrypted.
export const sauvegarde = {
  titre: 'Sauvegarde',
  intro:
    "Une sauvegarde copie les données personnelles de ce terminal dans un seul fichier, chiffré par une phrase de passe que vous choisissez. Gardez-le hors de ce terminal : il permet de tout retrouver ici ou sur un autre appareil après une perte, un vol ou un effacement.",
  contenu:
    "Elle contient le foyer avec les photos des membres, les sacs, les stocks, les lieux, la carte, les plans, le carnet de bord et les papiers, les réglages personnels, le canal privé du groupe, la clé du foyer partagé, les messages et points radio, et, si vous le voulez, vos documents personnels. Les packs de données, le code de verrouillage et les réglages d'affichage n'y sont pas.",
  derniere: (date: string) => `Dernière sauvegarde le ${date}`,
  point: '.',
  ancienne: (n: number) => ` : plus de ${n} jours, pensez à en refaire une.`,
  jourHeure: (jour: string, heure: string) => `${jour} à ${heure}`,
  aucune: "Aucune sauvegarde pour l'instant.",
  deverrouiller: 'Déverrouillez Kavelo pour sauvegarder ou restaurer.',
  phrase: (n: number) => `Phrase de passe (${n} caractères au moins, plusieurs mots de préférence)`,
  confirmation: 'Confirmation',
  documents: (n: number, taille: string) => `Inclure mes documents personnels (${n}, ${taille})`,
  creer: 'Créer la sauvegarde',
  chiffrement: 'Chiffrement…',
  patience: 'Calcul de la clé de la phrase puis chiffrement : quelques secondes.',
  differentes: 'Les deux saisies de la phrase diffèrent.',
  banniere: 'Sauvegarde chiffrée',
  conseil:
    'Fichier chiffré par votre phrase de passe : rangez-en une copie hors de ce terminal et notez la phrase en lieu sûr, personne ne pourra la retrouver.',
  restaurer: {
    titre: 'Restaurer une sauvegarde',
    explication:
      "La restauration remplace les données personnelles de ce terminal par celles du fichier, rechiffrées avec la clé de ce terminal. Il faut la phrase de passe choisie lors de la sauvegarde. Les documents personnels ne sont remplacés que si la sauvegarde les contient.",
    fichier: (extension: string) => `Fichier de sauvegarde (.${extension})`,
    pasUneSauvegarde: "Ce fichier n'est pas une sauvegarde de Kavelo.",
    confie: (nom: string) => `Fichier ouvert avec Kavelo : « ${nom} ».`,
    du: (date: string) => `Sauvegarde du ${date}.`,
    phrase: 'Phrase de passe',
    bouton: 'Restaurer',
    confirmerTitre: 'Restaurer la sauvegarde ?',
    confirmer: (date: string) =>
      `Les données du foyer de ce terminal seront remplacées par celles de la sauvegarde du ${date}. Ce qui a été saisi depuis sur ce terminal sera perdu, sauf ce que les appareils liés au foyer lui renverront.`,
    enCours: 'Restauration…',
    patience: 'Déchiffrement puis rechiffrement avec la clé de ce terminal : quelques secondes.',
  },
  restauration: {
    bilan: (date: string, fichiers: number, documents: string) =>
      `Sauvegarde du ${date} restaurée : base du foyer et ${fichiers} fichier(s) personnel(s)${documents}. Le poste radio a été déconnecté : reconnectez-le après le redémarrage.`,
    documentsConserves: ', documents personnels de ce terminal conservés',
    documents: (n: number) => `, ${n} document(s) personnel(s)`,
    redemarrer: "Redémarrer l'interface",
  },
};

export const chiffrement = {
  titre: 'Stockage chiffré',
  chiffrees: 'Données du foyer chiffrées.',
  nonChiffrees: 'Données du foyer non chiffrées.',
  explication:
    "Les données personnelles sont enregistrées chiffrées (AES-256) avec une clé propre à ce terminal : le disque copié ou démonté ne les livre pas sans cette clé.",
  lignes: {
    base: 'Base du foyer',
    documents: 'Documents personnels et leur index',
    radio: "Clés radio, messages, contacts, points partagés, liste des transferts, journal d'écoute et enregistrements",
    recus: 'Fichiers reçus par le Wi-Fi local',
    parametres: 'Indicatif, position de repli, messages rapides et vocabulaire radio',
  },
  etatFeminin: (oui: boolean): string => (oui ? 'chiffrée' : 'pas encore chiffrée'),
  etatPluriel: (oui: boolean): string => (oui ? 'chiffrés' : 'pas encore chiffrés'),
  ligne: (libelle: string, etat: string) => `${libelle} : ${etat}`,
  protection: {
    code: 'Clé enveloppée par le code de verrouillage (Argon2id) : sans le code, les fichiers copiés hors de cet appareil sont illisibles.',
    trousseau:
      "Clé gardée dans le trousseau du système : ces données ne s'ouvrent que sur cet ordinateur. Avec un code de verrouillage, elles s'ouvrent ailleurs avec le code.",
    fichier:
      "Clé gardée dans un fichier à part (coffre.cle), faute de trousseau du système : définissez un code de verrouillage pour qu'elle ne reste pas lisible à côté des données.",
    keystore: "Clé gardée par la puce de sécurité du terminal.",
    'code-keystore': 'Clé enveloppée par le code de verrouillage et par la puce de sécurité du terminal.',
  } as Record<string, string>,
  migration: (etape: string) => `Migration en cours : ${etape}…`,
  etapeParDefaut: 'chiffrement',
  interrompue: (erreur: string) => `Migration interrompue : ${erreur}`,
  avertissement:
    "L'effacement d'urgence détruit d'abord la clé : tout ce qui est chiffré devient illisible à l'instant. Restent en clair les packs de données, les réglages d'affichage et les sauvegardes déjà copiées ailleurs, qui sont chiffrées par leur phrase.",
  // Each reminder states the rule in our own words with its citation; the
  // territories whose text has not been read stay marked placeholders.
  rappelLegal:
    'Rappel légal (France) : quiconque connaît la clé de déchiffrement d’un moyen de cryptologie susceptible d’avoir servi à préparer ou commettre un crime ou un délit doit la remettre ou la mettre en œuvre lorsque les autorités judiciaires le requièrent ; le refus est un délit (Code pénal, article 434-15-2, version en vigueur depuis le 5 juin 2016, lue sur Légifrance le 19 décembre 2026).',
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
  rappelLegalEtatsUnis: '[Rappel légal (États-Unis) à rédiger à partir d\'un texte de loi cité — texte provisoire]',
  rappelLegalRoyaumeUni:
    'Rappel légal (Royaume-Uni) : la personne qui reçoit une injonction au titre de la section 49 de la loi doit faire la communication qu’elle exige sur des informations protégées (chiffrées, par exemple) ; y manquer sciemment est une infraction, et qui avait la clé avant l’injonction est présumé l’avoir encore, sauf à montrer le contraire (Regulation of Investigatory Powers Act 2000, section 53, version du 25 janvier 2010, lue sur legislation.gov.uk le 19 décembre 2026).',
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
