// The packs: the download confirmation and its progress, the missing-pack
// proposal of the screens, the pack-required button, the base pack of the
// guided set-up, the packs offered on the local network and the packs page.

export const suiviTelechargement = {
  titre: 'Télécharger le pack ?',
  bouton: 'Télécharger',
  aTelecharger: (nom: string, total: string) => `« ${nom} » : ${total} à télécharger.`,
  restent: (nom: string, reste: string, total: string) => `« ${nom} » : ${reste} restent à télécharger sur ${total}.`,
  place: (taille: string) => `Place occupée : ${taille}.`,
  placeLibre: (taille: string, libre: string, apres: string) => `Place occupée : ${taille}. Libre sur l'appareil : ${libre}, il en restera ${apres}.`,
  debit: (debit: string, duree: string) => `Débit mesuré : ${debit}, durée prévue ${duree}.`,
  sansDebit: 'Débit non mesuré : la durée dépendra de la connexion.',
  mobile: 'Vous êtes sur le réseau mobile : ce téléchargement peut entamer votre forfait. Préférez le Wi-Fi.',
  wifi: 'Préférez le Wi-Fi.',
  reprise: "Le téléchargement reprend là où il s'est arrêté s'il est coupé.",
  serveurMuet: (nom: string) => `Le serveur des packs ne répond pas : vérifiez la connexion, puis relancez « ${nom} ».`,
  placeInsuffisante: (nom: string, reste: string, libre: string, manque: string, microSD: string) =>
    `Place insuffisante pour « ${nom} » : il demande ${reste}, il reste ${libre} sur l'appareil. Libérez au moins ${manque}${microSD}, puis relancez le téléchargement.`,
  microSD: ' ou choisissez la carte microSD dans « Emplacement des packs »',
  telechargement: 'Téléchargement',
  verification: 'Vérification et installation',
  barre: (etape: string, p: string, fait: string, total: string) => `${etape} · ${p} % · ${fait} sur ${total}`,
  barreDebit: (debit: string, duree: string) => ` · ${debit} · reste ${duree}`,
  preparation: 'Mesure du débit et préparation…',
  installe: (nom: string, n: number, taille: string) => `« ${nom} » installé : ${n} fichier(s), ${taille}. Il fonctionne désormais sans réseau.`,
  duree: {
    moinsUneMinute: "moins d'une minute",
    minutes: (m: number) => `environ ${m} min`,
    heures: (h: number, mm: string) => `environ ${h} h${mm ? ` ${mm}` : ''}`,
  },
  unites: { go: (n: string) => `${n} Go`, mo: (n: string) => `${n} Mo`, ko: (n: string) => `${n} ko`, o: (n: string) => `${n} o` },
  parSeconde: (taille: string) => `${taille}/s`,
};

export const packManquant = {
  bientot: (nom: string) => `« ${nom} » sera bientôt proposé.`,
  reprendre: (fait: string, total: string) => `Reprendre le téléchargement (${fait} reçus sur ${total})`,
  telecharger: (taille: string) => `Télécharger le pack (${taille})`,
  libres: (libre: string) => `${libre} libres sur l'appareil`,
  placeInsuffisante: (reste: string, libre: string, microSD: string) =>
    `Place insuffisante : le pack demande ${reste}, il reste ${libre} sur l'appareil. Libérez de la place${microSD}, puis`,
  microSD: ' ou choisissez la carte microSD sur la page Packs',
  verifier: 'vérifiez à nouveau',
  sansServeur: (support: string) =>
    `Le serveur des packs n'est pas encore en service : un pack copié sur ${support} s'installe depuis Paramètres, Mises à jour.`,
  support: 'carte microSD ou clé USB',
  supportIos: "une clé USB ou dans l'app Fichiers",
  ailleurs: 'Téléchargement en cours depuis une autre page…',
};

export const outilPack = {
  titreBouton: 'Demande un pack à installer',
  installer: 'Installer le pack',
  entete: 'Pack requis',
  corps: 'Pour profiter de cette fonction, installez le pack correspondant.',
  installe: 'Pack installé : la fonction s\'active dans quelques secondes.',
  fermer: 'Fermer',
};

export const installationBase = {
  absente: (contenu: string, taille: string) =>
    `Sans la base, Kavelo n'a ni carte, ni recherche des lieux, ni bibliothèque hors ligne. Elle apporte ${contenu}, soit ${taille}.`,
  absenteEtatsUnis: (contenu: string, taille: string) =>
    `Sans la base des États-Unis, Kavelo n'a ni carte, ni recherche des lieux, ni bibliothèque hors ligne. Elle apporte ${contenu}, soit ${taille}.`,
  absenteRoyaumeUni: (contenu: string, taille: string) =>
    `Sans la base du Royaume-Uni, Kavelo n'a ni carte, ni recherche des lieux, ni bibliothèque hors ligne. Elle apporte ${contenu}, soit ${taille}.`,
  reprendre: (taille: string) => `Reprendre le téléchargement (${taille} reçus)`,
  telecharger: (taille: string) => `Télécharger (${taille})`,
  bientot: (nom: string) => `« ${nom} » sera bientôt proposé.`,
  mobile: 'Vous êtes sur le réseau mobile : préférez le Wi-Fi.',
  conseil: 'Conseillé en Wi-Fi. Le téléchargement reprend s\'il est coupé.',
  sansServeur: "Le serveur des packs n'est pas encore en service : utilisez une carte ou une clé.",
  libres: (libre: string) => ` ${libre} libres sur l'appareil.`,
  ordinateur: "Sur ordinateur, un pack copié sur un disque s'installe depuis Paramètres › Mises à jour.",
  reussite: (n: number, taille: string) => `Base Kavelo installée : ${n} fichier(s), ${taille}. Elle fonctionne désormais sans réseau.`,
};

export const packsReseau = {
  titre: 'Packs disponibles sur le réseau local',
  note: 'Un terminal du groupe sur le même Wi-Fi (la station de base par exemple) peut donner les packs qu\'il a installés : ils sont vérifiés (signature de l\'éditeur, puis empreintes) et installés comme un pack téléchargé.',
  version: (v: string) => `version ${v}`,
  miseAJour: 'mise à jour',
  chez: (indicatif: string) => `chez ${indicatif}`,
  recevoir: 'Recevoir',
  actualiser: 'Actualiser',
  titreConfirmation: 'Recevoir ce pack ?',
  confirmation: (nom: string, v: string, taille: string, dejaRecus: string, indicatif: string, place: string, remplace: string) =>
    `« ${nom} » version ${v}, ${taille}${dejaRecus}, depuis ${indicatif}. ${place}${remplace} Sa signature est vérifiée avant le premier fichier, ses empreintes avant l'installation.`,
  dejaRecus: (taille: string) => ` (${taille} déjà reçus)`,
  placeLibre: (libre: string) => `${libre} libres à l'emplacement des packs.`,
  placeInconnue: 'Espace libre inconnu sur ce système.',
  remplace: (version: string) => ` Il remplacera la version installée${version}.`,
  versionRemplacee: (v: string) => ` (${v})`,
  espaceInsuffisant: (libre: string) => `Espace insuffisant (${libre} libres).`,
  aucun: "Aucun pack offert pour l'instant. Il faut que le poste soit connecté avec le Wi-Fi local, et qu'un autre terminal du groupe soit sur le même réseau.",
  installation: 'Vérification et installation…',
  progression: (p: number, fait: string, total: string) => `${p} % · ${fait} sur ${total}`,
  enAttente: 'En attente…',
  interrompuA: (p: number) => `Interrompu à ${p} %.`,
  recu: 'Reçu et installé.',
  installeIci: (version: string) => `Installé ici${version}.`,
  versionEntre: (v: string) => ` (version ${v})`,
  interrompre: 'Interrompre',
  reprendre: 'Reprendre',
  recevoirANouveau: 'Recevoir à nouveau',
  abandonner: 'Abandonner',
};

export const boutique = {
  section: '08',
  nom: 'Dotation',
  titre: 'Packs et terminaux',
  introduction: 'Les packs de votre territoire, ce que ce poste en possède, et leur téléchargement : ils fonctionnent ensuite sans réseau.',
  sansServeur: (support: string) =>
    `Le serveur de packs n'est pas encore en service. Un pack copié sur ${support} s'installe depuis Paramètres, Mises à jour.`,
  supportAutre: 'une carte microSD ou une clé USB',
  groupes: { base: 'Base', complets: 'Packs complets', voisins: 'Pays voisins', regionaux: 'Packs régionaux' },
  noteVoisins: 'Cartes détaillées, itinéraires, lieux utiles et relief pour vos déplacements hors de France.',
  noteRegionaux: 'Carte détaillée, itinéraires, zones inondables et relief SRTM pour chaque région.',
  etats: { bientot: 'Bientôt', aMettreAJour: 'À mettre à jour', installe: 'Installé', enCours: 'Téléchargement en cours' },
  themes: {
    'fond-de-carte': 'Fond de carte', geolocalisation: 'Géolocalisation', bibliotheque: 'Bibliothèque', technique: 'Technique',
    sante: 'Santé', ia: 'IA',
  } as Record<string, string>,
  // The catalogue's categories in this language (the catalogue's own are kept otherwise).
  categories: {} as Record<string, string>,
  domaines: (themes: string) => `Domaines inclus : ${themes}`,
  environ: (taille: string) => `Environ ${taille} sur l'appareil`,
  libres: (libre: string) => ` · ${libre} libres`,
  inclus: (noms: string) => `Comprend : ${noms}.`,
  compagnons: (noms: string) => `Offert avec ce pack et téléchargé à sa suite : ${noms}.`,
  noteMiseAJour: "Ses itinéraires viennent d'une version plus ancienne du réseau routier que ceux d'un autre pack installé : les trajets sont suspendus jusqu'à sa mise à jour.",
  noteIncomplet: 'Une version plus récente de ce pack apporte de nouveaux fichiers (pour la base : la saisie vocale) : mettez-le à jour pour en profiter. Le pack reste utilisable en attendant.',
  memoireFaible: (n: number, m: string) =>
    `Réponses rédigées à partir de ${n} Go de mémoire vive. Cet appareil en annonce ${m} : l'assistant y montrera seulement les extraits les plus proches de la question.`,
  memoire: (n: number) => `Appareil d'au moins ${n} Go de mémoire vive`,
  memoireSuffisante: (m: string) => ` : celui-ci en annonce ${m}, c'est suffisant.`,
  actions: {
    interrompre: 'Interrompre',
    enCours: 'En cours',
    reprendre: (taille: string) => `Reprendre (${taille} déjà reçus)`,
    mettreAJour: 'Mettre à jour',
    telechargerNoms: (noms: string) => `Télécharger ${noms}`,
    telecharger: 'Télécharger',
  },
  selection: {
    titre: 'Ce que vous installez',
    fonctions: (noms: string) => `Compris aussi, sans téléchargement : ${noms}.`,
    inconnue: 'Place libre inconnue sur cet appareil : vérifiez-la avant de tout cocher.',
    placeLibre: (lieu: string, libre: string) => `Place libre ${lieu} : ${libre}.`,
    surAppareil: "sur l'appareil",
    surCarte: 'sur la carte microSD',
    toutDemande: (total: string) => ` Tout installer demande ${total}.`,
    ligne: (taille: string, budget: string, reserve: string) =>
      `Sélection : ${taille} sur ${budget} disponibles (${reserve} restent libres pour le téléphone et les mises à jour).`,
    toutNeTientPas: (manque: string) =>
      `Tout ne tient pas : il manque ${manque}. Commencez par l'essentiel (la carte et ses itinéraires d'abord), puis :`,
    conseilCarte: 'ajoutez une carte microSD formatée en exFAT, si l\'appareil en accepte une ;',
    conseilPlusTard: 'installez les autres modules plus tard, quand la place le permettra.',
    cocherCeQuiTient: 'Cocher ce qui tient',
    toutCocher: 'Tout cocher',
    neTientPlus: (manque: string) => `Ne tient plus : il manque ${manque}. Décochez autre chose ou passez sur une carte microSD.`,
    dejaRecus: (taille: string) => `${taille} déjà reçus : le téléchargement reprendra là.`,
    telecharger: (taille: string) => `Télécharger la sélection · ${taille}`,
    rien: 'Cochez ce que vous voulez installer',
    usages: {
      'carte-france': "Dans Kavelo : la Carte jusqu'à la rue et au sentier, les itinéraires à pied, à vélo et en voiture, les zones atteignables.",
    } as Record<string, string>,
    jauge: 'Place prise par la sélection',
  },
  sources: {
    fr: 'Les packs de la France sont faits de données ouvertes, dont la Base Adresse Nationale pour les adresses et la BDPM pour les médicaments.',
    us: "Les packs des États-Unis sont faits de données ouvertes, dont la National Flood Hazard Layer de la FEMA pour les zones inondables, la National Address Database pour les adresses et SRTM pour le relief.",
    uk: 'Les packs du Royaume-Uni sont faits de données ouvertes.',
  },
  unites: { go: (n: string) => `${n} Go`, mo: (n: string) => `${n} Mo`, ko: (n: string) => `${n} ko` },
  // The packs' names and descriptions in this language, by id (the catalogue's own are French).
  packs: {} as Record<string, { nom?: string; resume?: string; contenu?: string[] }>,
};
