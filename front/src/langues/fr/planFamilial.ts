// Family plan: the screen (planFamilial) and its printed sheet and cards
// (impressionPlanFamilial).
//
// The suggested contact roles are suggestions for a free field, taken from
// the kinds of contact that each territory's public family-plan template
// asks for:
// - rolesContact: the "plan familial de mise en sûreté" (PFMS) of the French
//   Ministry of the Interior: family contact, family, neighbours, town hall,
//   prefecture, doctor, electricity, gas and water emergencies, insurer,
//   school;
// - rolesContactEtatsUnis: FEMA's "Family Emergency Communication Plan"
//   (Ready.gov): out-of-town contact, neighbors, doctor, pediatrician,
//   pharmacy, veterinarian, medical and homeowners insurance, school or
//   childcare, work; with the county's emergency management and the sheriff;
// - rolesContactRoyaumeUni: the UK Government's household emergency plan
//   (Prepare, GOV.UK): family contact, neighbours, GP, pharmacy, local
//   council, gas, electricity and water suppliers, insurer, school.
// The meeting-place introductions and the sheet's footer are written from
// the reminders and task details of the same territory's catalogue.
const pluriel = (n: number, un: string, plusieurs: string) => (n > 1 ? plusieurs : un);

export const planFamilial = {
  introduction:
    'Contacts, rôles de chacun, points de convergence, base arrière et consignes de communication, à imprimer sur une page A4 pour le sac ou le portefeuille.',
  resume: {
    contacts: (n: number, m: number) => `${n} ${pluriel(n, 'contact', 'contacts')}, dont ${m} hors zone`,
    points: (p: number, b: number, r: number) =>
      `${p} ${pluriel(p, 'point', 'points')} de convergence, dont ${b} ${pluriel(b, 'base', 'bases')} arrière · ${r} ${pluriel(r, 'rôle', 'rôles')}`,
  },
  imprimerFiche: 'Imprimer la fiche A4',
  imprimerCartes: "Imprimer les cartes d'urgence",
  titreFiche: 'Plan familial',
  titreCartes: "Cartes d'urgence",
  vide: {
    titre: 'Contact hors zone, points de convergence',
    texte: 'Désignez un contact hors zone, à appeler en premier.',
  },
  onglets: {
    aria: 'Parties du plan familial',
    contacts: 'Contacts',
    roles: 'Rôles',
    'rendez-vous': 'Points de convergence',
    ecoles: 'Écoles',
    communication: 'Communication',
  } as Record<string, string>,
  rappels: {
    titre: 'Ce que disent les fiches de préparation',
    etiquette: 'Rappel',
  },
  schema: {
    aria: 'Schéma du plan familial : points de convergence par distance',
    personnes: (n: number) => `${n} ${pluriel(n, 'personne', 'personnes')}`,
    aChoisir: (niveau: string) => `${niveau} à choisir`,
    reconnu: 'reconnu',
    aAppeler: "À appeler, dans l'ordre",
    completer: 'Compléter',
    horsZone: 'hors zone',
    aucunContact: 'Aucun contact : ajoutez au moins un proche à joindre.',
    aucunHorsZone:
      'Aucun contact hors zone : ajoutez un proche qui vit loin, plus facile à joindre en cas de crise locale.',
    quiFaitQuoi: 'Qui fait quoi',
    personne: 'Personne',
    aucunRole: 'Aucun rôle attribué.',
    legende: {
      fait: 'Trajet déjà fait',
      aFaire: 'Trajet à faire une fois',
      manque: 'Ce qui manque au plan',
    },
  },
  contacts: {
    ajouter: 'Ajouter un contact',
    noteHorsZone:
      "Choisissez au moins un contact hors zone : une personne de confiance d'une autre commune, que chacun joindra si le foyer est séparé.",
    horsZone: 'Hors zone',
    radio: (indicatif: string) => `Radio : ${indicatif}`,
    confirmerTitre: 'Supprimer ce contact ?',
    confirmerTexte: (nom: string) => `${nom} et les rôles qui lui sont confiés seront supprimés.`,
    champs: {
      nom: 'Nom',
      lien: 'Lien (grand-mère, voisin…)',
      role: 'Rôle pour le foyer',
      telephone: 'Téléphone',
      autreTelephone: 'Autre téléphone',
      indicatif: 'Indicatif radio',
      ordre: "Ordre d'appel",
      ordreExemple: '1 : en premier',
      horsZone: "Contact hors zone : habite une autre commune, à l'écart des mêmes risques",
      adresse: 'Adresse',
      notes: 'Notes',
    },
  },
  roles: {
    introduction: "Qui fait quoi au moment de l'alerte. Chaque rôle reprend la consigne de la fiche citée.",
    colonnes: { role: 'Rôle', qui: 'Qui', precision: 'Précision', retirer: 'Retirer' },
    champs: {
      role: 'Rôle',
      confieA: 'Confié à',
      choisir: 'Choisir…',
      groupeFoyer: 'Foyer',
      groupeContacts: 'Contacts',
      description: 'Description du rôle',
      precision: 'Précision (facultative)',
      exempleVulnerable: 'Qui, où, comment prendre des nouvelles',
    },
    ajouter: 'Ajouter le rôle',
    sansMembres: 'Ajoutez les membres du foyer (page Stocks, onglet Membres) pour leur confier des rôles.',
  },
  rendezVous: {
    intro:
      "Des points de convergence de plus en plus loin, jusqu'à une base arrière hors de la zone exposée : chacun doit être plus sûr, pour le risque en cause, que le lieu qu'on quitte. Si l'on est séparé et que les téléphones ne passent plus, on rejoint le premier point, puis le suivant s'il est inaccessible ; on laisse un message daté si l'on repart. Faites au moins une fois chaque trajet, avec un itinéraire de secours.",
    introEtatsUnis:
      "Des points de rendez-vous dans plusieurs directions : un dans le quartier, un autre plus loin, et un lieu où aller hors de la zone de danger, adaptés à chaque type de catastrophe. En partant, dites au contact hors de l'État où vous allez, et laissez un mot qui dit quand vous êtes partis et où vous allez. Apprenez aussi les itinéraires de secours.",
    introRoyaumeUni:
      "Convenez d'un point de rendez-vous pour le cas où vous ne pourriez ni rentrer chez vous ni vous joindre : près du domicile, facile à trouver et ouvert au public, abrité et sûr par mauvais temps, accessible à tous, enfants, personnes âgées et personnes aux besoins particuliers compris. Connaissez au moins un autre chemin pour rentrer qui ne dépende pas d'applications mobiles.",
    ajouter: 'Ajouter',
    aucunPoint: 'Aucun point.',
    carte: (nom: string) => `Carte : ${nom}`,
    elementSupprime: "L'élément de carte relié a été supprimé.",
    depuis: (lieu: string) => `Depuis ${lieu}`,
    accueil: (contact: string) => `Accueil : ${contact}`,
    sansAccueil: 'Qui vous accueille, et le sait-il ?',
    trajetFait: (date: string) => `Trajet fait le ${date}`,
    trajetJamais: 'Trajet jamais fait',
    trajetAujourdhui: "Trajet fait aujourd'hui",
    confirmerTitre: 'Supprimer le rendez-vous ?',
    confirmerTexte: (nom: string) => `« ${nom} » sera supprimé.`,
    champs: {
      ou: 'Où',
      nom: 'Nom du point',
      exempleNom: 'Gymnase, chez Mamie…',
      adresse: 'Adresse ou description',
      element: 'Élément de la carte',
      aucun: 'Aucun',
      zone: 'Zone',
      point: 'Point',
      depuisLieu: 'Depuis le lieu',
      tousLieux: 'Tous les lieux',
      accueilPar: 'Accueil assuré par',
      personne: 'Personne',
      trajetLe: 'Trajet fait le',
      notes: 'Notes (itinéraire de secours, accès…)',
    },
    placez: (categorie: string) =>
      `Placez un point « ${categorie} » sur la carte pour le relier ici et retrouver ses coordonnées.`,
    lieux: 'Les lieux du foyer',
  },
  ecoles: {
    ajouter: 'Ajouter un établissement',
    confirmerTitre: "Supprimer l'établissement ?",
    confirmerTexte: (nom: string) => `« ${nom} » sera supprimé.`,
    champs: {
      etablissement: 'Établissement',
      exemple: 'École, crèche, collège…',
      enfant: 'Enfant',
      nonPrecise: 'Non précisé',
      telephone: 'Téléphone',
      adresse: 'Adresse',
      notes: "Notes (plan de mise en sûreté, personnes autorisées à venir chercher l'enfant…)",
    },
  },
  communication: {
    aAppelerEnPremier: 'À appeler en premier',
    nonChoisi: 'non choisi',
    contactHorsZone: 'Contact hors zone',
    aucun: 'aucun',
    note: "L'ordre d'appel et le contact hors zone se règlent dans l'onglet Contacts.",
    consignes: 'Consignes de communication du foyer',
    creneaux: "Créneaux d'écoute radio du groupe",
    frequences: 'Fréquences des radios locales du service public',
  },
  rolesContact: [
    'Point de contact familial',
    'Famille',
    'Voisin',
    'Mairie',
    'Préfecture',
    'Médecin traitant',
    'Urgences électricité',
    'Urgences gaz',
    'Service des eaux',
    'Assureur',
    'École',
  ],
  rolesContactEtatsUnis: [
    "Contact hors de l'État",
    'Voisin',
    'Médecin',
    'Pédiatre',
    'Pharmacie',
    'Vétérinaire',
    'Assurance santé',
    'Assurance habitation',
    "École ou garde d'enfants",
    'Travail',
    'Gestion des urgences du comté',
    'Bureau du shérif',
  ],
  rolesContactRoyaumeUni: [
    'Contact familial',
    'Voisin',
    'Médecin généraliste (GP)',
    'Pharmacie',
    'Conseil local (council)',
    "Fournisseur d'électricité",
    'Fournisseur de gaz',
    "Fournisseur d'eau",
    'Assureur',
    "École ou garde d'enfants",
  ],
};

export const impressionPlanFamilial = {
  titre: 'Plan familial de crise',
  foyer: 'Foyer',
  imprimeLe: (date: string) => `Imprimé le ${date}`,
  contacts: 'Contacts',
  colonnes: {
    numero: 'N°',
    nom: 'Nom',
    horsZone: ' · hors zone',
    lienRole: 'Lien, rôle',
    telephones: 'Téléphones',
    radio: 'Radio',
    adresse: 'Adresse',
  },
  pointsRendezVous: 'Points de rendez-vous',
  depuis: (lieu: string) => `depuis ${lieu}`,
  quiFaitQuoi: 'Qui fait quoi',
  etablissements: 'Établissements des enfants',
  pasChercher: "Pendant l'alerte, on ne va pas chercher les enfants : l'école les garde à l'abri.",
  communication: 'Communication',
  ecouteRadio: 'Écoute radio :',
  frequences: 'Fréquences :',
  sms: 'Nouvelles par SMS plutôt que par appels ; appels gardés pour les urgences.',
  sante: 'Santé',
  traitement: (x: string) => `traitement ${x}`,
  allergies: (y: string) => `allergies ${y}`,
  antipoison: 'Intoxication, centres antipoison 24 h/24 :',
  pied: "Établi d'après les fiches de préparation 8, 18, 19 et 20. Les consignes des autorités priment toujours.",
  neEn: (annee: number) => ` · né(e) en ${annee}`,
  prevenir: 'Prévenir',
  contactHorsZone: 'Contact hors zone',
  rendezVous: 'Rendez-vous',
  traitements: 'Traitements',
  allergiesTitre: 'Allergies',
};
