// The action plan page and the priority shopping list.
export const plans = {
  section: '04',
  nom: 'Préparation',
  titre: "Votre plan d'action",
  intro:
    "Ce qu'il reste à faire pour votre foyer, dans l'ordre conseillé, et ce qu'il reste à acheter, du plus important au moins important.",
  resteAFaire: "Ce qu'il reste à faire",
  resteAAcheter: "Ce qu'il reste à acheter",
  courses: {
    chargement: 'Préparation de la liste…',
    intro: (facons: string) =>
      `D'après les fiches de préparation et vos façons de faire face : ${facons}. Touchez un objet pour savoir pourquoi l'avoir et contre quels risques. Cochez ce que vous avez acheté ou retrouvé : il rejoint la résidence principale, à ranger ensuite depuis la page Lieux.`,
    sansResidence: "Décrivez d'abord un lieu pour y noter ce que vous achetez.",
    reserves: 'Réserves pour votre objectif',
    eau: (volume: string, objectif: string) => `Eau : ${volume} à ajouter pour tenir ${objectif}`,
    nourriture: (kcal: string, objectif: string) => `Nourriture : ${kcal} à ajouter pour tenir ${objectif}`,
    renouveler: (n: number) =>
      n === 1 ? '1 article à renouveler avant sa péremption' : `${n} articles à renouveler avant leur péremption`,
    traitements: (prenoms: string) =>
      `Réserve de traitement à constituer pour ${prenoms}, avec le conseil du médecin ou du pharmacien`,
    ouvrirStocks: 'Ouvrir les stocks',
    quantites: 'Vos quantités à garder',
    jeLesAi: (libelle: string, lieu: string) => `Je les ai : ${libelle}, ajoutés à ${lieu}`,
    ilManque: (manque: string, possede: string, objectif: string, lieu: string) =>
      `Il en manque ${manque} (${possede} sur ${objectif}) · ${lieu}`,
    importance: { 3: 'Indispensable', 2: 'Important', 1: 'Utile' } as Record<number, string>,
    jeLAi: (libelle: string) => `Je l'ai : ${libelle}`,
    pourquoiTitre: (libelle: string) => `Pourquoi l'avoir : ${libelle}`,
    ou: (libelles: string) => `ou : ${libelles}`,
    fiche: (n: number) => `fiche ${n}`,
    siBesoin: 'Si besoin',
    toutEstLa: "Tout l'équipement conseillé est là. Pensez à faire tourner les réserves avant leur péremption.",
    voirAutres: (n: number) => (n === 1 ? 'Voir le dernier' : `Voir les ${n} autres`),
    reduire: 'Réduire la liste',
    pourquoi: "Pourquoi l'avoir",
    contreQuels: 'Contre quels risques',
    socle: "Il fait partie du kit d'urgence de base : utile quel que soit le risque.",
    retenus: 'Risques retenus pour vos lieux',
    utileAussi: 'Utile aussi pour',
    utilePour: 'Utile pour',
    aucunRetenu:
      "Aucun de ces risques n'est retenu pour vos lieux pour l'instant : vous les choisissez depuis la page Risques.",
    selonFacon: 'Selon votre façon de faire face',
    unSeul: (libelles: string) => `Un seul suffit parmi : ${libelles}.`,
    source: (n: number) => `D'après la fiche ${n} de préparation.`,
    niveaux: ['Sans objet', 'Utile', 'Important', 'Indispensable'],
    listeCourses: 'La liste de courses',
    objectifs: 'Les quantités à garder',
    enregistrement: "L'ajout d'un objet",
  },
};
