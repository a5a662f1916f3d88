// The library page and the sheets' reader, notes and links.

export const bibliotheque = {
  section: '04',
  nom: 'Documentation',
  titre: 'Bibliothèque',
  introduction: "Recherche par mots-clés dans les documents. Fonctionne sans l'IA, donc avec très peu d'énergie.",
  onglets: {
    recherche: 'Rechercher',
    fiches: 'Fiches de préparation',
    wikipedia: 'Wikipédia',
    'mes-documents': 'Mes documents',
  } as Record<string, string>,
  aVenir: {
    recherche: 'La recherche dans les documents',
    wikipedia: "L'encyclopédie hors ligne",
    'mes-documents': 'Vos propres documents',
  } as Record<string, string>,
  ongletsAria: 'Parties de la bibliothèque',
  introFiches:
    "Les fiches de Kavelo reprennent avec nos mots les consignes officielles : kit d'urgence, eau, risques, plan du foyer. Les consignes de l'application y renvoient.",
  toutesLesFiches: '← Toutes les fiches',
  numeroFiche: (n: number) => `Fiche ${n}`,
  epingler: (titre: string) => `Épingler en haut de la liste : ${titre}`,
  desepingler: (titre: string) => `Retirer du haut de la liste : ${titre}`,
  listeAria: 'Fiches du recueil',
  aucuneFiche: "Les fiches n'ont pas pu être chargées.",
  ecoute: {
    annonce: (n: number, titre: string) => `Fiche ${n}. ${titre}.`,
    duree: (m: number) =>
      m < 60 ? `≈ ${m} min` : `≈ ${Math.floor(m / 60)} h ${String(m % 60).padStart(2, '0')}`,
    ecoutee: 'Écoutée',
  },
  recherche: {
    absente:
      'La bibliothèque de référence (guides officiels, consignes, textes de loi, médicaments) fait partie de la base Kavelo, pas encore installée sur cet appareil.',
    pack: 'Le téléchargement de la base Kavelo',
    placeholder: 'Mots-clés : garrot, purification, collet…',
    requeteAria: 'Mots-clés',
    documentAria: 'Document',
    tous: 'Tous les documents',
    chercher: 'Chercher',
    aucun: 'Aucun passage ne contient ces mots.',
    fiches: 'Fiches de préparation',
    documents: 'Dans les documents',
    autres: (n: number) => (n === 1 ? '+ 1 autre passage' : `+ ${n} autres passages`),
    lireFiche: 'Lire la fiche',
    anglais: 'anglais',
    lireAutour: 'Lire autour',
    retour: '← Retour aux résultats',
    colonnes: { document: 'Document', editeur: 'Éditeur', annee: 'Année', langue: 'Langue', passages: 'Passages' },
    tableAria: 'Documents de la bibliothèque',
    resultatsAria: 'Résultats de la recherche',
  },
  notes: 'Notes',
};

export const lienSource = {
  annotee: 'annotée',
  absent: "Ce passage n'est pas dans l'index de la bibliothèque.",
  retourFiche: (n: number) => `← Retour à la fiche ${n}`,
  fichePrecedente: 'Fiche précédente',
  ficheSuivante: 'Fiche suivante',
  notes: 'Mes notes',
  notesAide: 'Enregistrées au fil de la saisie, avec les données du foyer.',
  exempleNotes: 'Par exemple : lampe vérifiée en mars, piles à racheter.',
  lire: "Lire le texte d'origine",
  texteOrigine: "Texte d'origine",
  lectureSource: 'La lecture des documents de la bibliothèque',
  fiche: 'Fiche',
};

export const wikipedia = {
  absente:
    'Aucune archive Wikipédia installée : ce pack apporte les articles de médecine de Wikipédia, consultables sans réseau.',
  pack: 'Le téléchargement du pack Wikipédia médecine',
  livreAria: 'Archive',
  version: (date: string, titres: string, taille: string, images: boolean) =>
    `Version de ${date} · ${titres} titres · ${taille}${images ? ' · avec images' : ' · sans images'}`,
  dateInconnue: 'date inconnue',
  go: (x: string) => `${x} Go`,
  mo: (n: string) => `${n} Mo`,
  indexation: (fait: string, total: string) => `Index plein texte : ${fait} / ${total} articles`,
  interrompre: 'Interrompre',
  complet: (n: string, taille: string) => `Recherche dans le texte active : ${n} articles indexés (${taille}).`,
  partiel: (fait: string, total: string) => `Index plein texte interrompu (${fait} / ${total} articles).`,
  reprendre: "Reprendre l'index",
  absent:
    'Recherche par début de titre. Pour chercher dans le texte des articles, construisez l\'index (quelques minutes, une seule fois).',
  construire: "Construire l'index",
  tropGros: 'Archive trop volumineuse pour l\'index plein texte : recherche par début de titre.',
  placeholderTexte: 'Titre ou mots du texte : hypothermie, morsure de vipère…',
  placeholderTitre: 'Début du titre : hypothermie, garrot…',
  rechercheAria: 'Recherche dans l\'encyclopédie',
  aucunTitre: 'Aucun titre ne commence ainsi.',
  chercherTexte: 'Chercher dans le texte',
  lireArticle: "Lire l'article",
  aucunArticle: 'Aucun article ne contient ces mots.',
  accueil: 'Accueil',
  retour: '← Retour',
  ouverture: 'Ouverture…',
  redirige: (x: string) => `Redirigé depuis « ${x} »`,
  pied: (titre: string, date: string, fichier: string) =>
    `Source : Wikipédia, article « ${titre} », copie hors ligne de ${date} (${fichier}). Texte sous licence CC BY-SA 4.0, auteurs : contributeurs de Wikipédia. Les images ont chacune leur licence, indiquée sur Wikimedia Commons. Encyclopédie générale : ne remplace pas l'avis d'un professionnel de santé.`,
};
