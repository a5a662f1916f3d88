// The library page and the sheets' reader, notes and links.
import type { Textes } from '../fr';

export const bibliotheque: Textes['bibliotheque'] = {
  section: '04',
  nom: 'Documentation',
  titre: 'Library',
  introduction: 'Keyword search through the documents. It works without the AI, so it needs very little power.',
  onglets: {
    recherche: 'Search',
    fiches: 'Preparedness guides',
    wikipedia: 'Wikipedia',
    'mes-documents': 'My documents',
  },
  aVenir: {
    recherche: 'Searching the documents',
    wikipedia: 'The offline encyclopedia',
    'mes-documents': 'Your own documents',
  },
  ongletsAria: 'Parts of the library',
  introFiches:
    "Kavelo's guides put the official advice in our own words: emergency kit, water, hazards, household plan. The app's advice points to them.",
  toutesLesFiches: '← All guides',
  numeroFiche: (n: number) => `Guide ${n}`,
  epingler: (titre: string) => `Pin to the top of the list: ${titre}`,
  desepingler: (titre: string) => `Unpin from the top of the list: ${titre}`,
  listeAria: 'Guides of the set',
  aucuneFiche: 'The guides could not be loaded.',
  ecoute: {
    annonce: (n: number, titre: string) => `Guide ${n}. ${titre}.`,
    duree: (m: number) =>
      m < 60 ? `≈ ${m} min` : `≈ ${Math.floor(m / 60)} h ${String(m % 60).padStart(2, '0')}`,
    ecoutee: 'Listened',
  },
  recherche: {
    absente:
      'The reference library (official guides, instructions, law texts, medicines) is part of the Kavelo base pack, not installed on this device yet.',
    pack: 'Downloading the Kavelo base pack',
    placeholder: 'Keywords: tourniquet, purification, snare…',
    requeteAria: 'Keywords',
    documentAria: 'Document',
    tous: 'All documents',
    chercher: 'Search',
    aucun: 'No passage contains these words.',
    fiches: 'Preparedness guides',
    documents: 'In the documents',
    autres: (n: number) => (n === 1 ? '+ 1 more passage' : `+ ${n} more passages`),
    lireFiche: 'Read the guide',
    anglais: 'English',
    lireAutour: 'Read around',
    retour: '← Back to results',
    colonnes: { document: 'Document', editeur: 'Publisher', annee: 'Year', langue: 'Language', passages: 'Passages' },
    tableAria: 'Library documents',
    resultatsAria: 'Search results',
  },
  notes: 'Notes',
};

export const lienSource: Textes['lienSource'] = {
  annotee: 'annotated',
  absent: 'This passage is not in the library index.',
  retourFiche: (n: number) => `← Back to guide ${n}`,
  fichePrecedente: 'Previous guide',
  ficheSuivante: 'Next guide',
  notes: 'My notes',
  notesAide: "Saved as you type, with the household's data.",
  exempleNotes: 'For example: flashlight checked in March, batteries to buy.',
  lire: 'Read the original text',
  texteOrigine: 'Original text',
  lectureSource: 'Reading the library documents',
  fiche: 'Guide',
};

export const wikipedia: Textes['wikipedia'] = {
  absente: 'No Wikipedia archive installed: this pack brings the medical articles of Wikipedia, readable without a network.',
  pack: 'Downloading the Wikipedia medicine pack',
  livreAria: 'Archive',
  version: (date: string, titres: string, taille: string, images: boolean) =>
    `Version of ${date} · ${titres} titles · ${taille}${images ? ' · with images' : ' · without images'}`,
  dateInconnue: 'unknown date',
  go: (x: string) => `${x} GB`,
  mo: (n: string) => `${n} MB`,
  indexation: (fait: string, total: string) => `Full-text index: ${fait} / ${total} articles`,
  interrompre: 'Stop',
  complet: (n: string, taille: string) => `Full-text search on: ${n} articles indexed (${taille}).`,
  partiel: (fait: string, total: string) => `Full-text index interrupted (${fait} / ${total} articles).`,
  reprendre: 'Resume the index',
  absent:
    'Search by the start of the title. To search the text of the articles, build the index (a few minutes, only once).',
  construire: 'Build the index',
  tropGros: 'Archive too large for the full-text index: search by the start of the title.',
  placeholderTexte: 'Title or words of the text: hypothermia, snake bite…',
  placeholderTitre: 'Start of the title: hypothermia, tourniquet…',
  rechercheAria: 'Search the encyclopedia',
  aucunTitre: 'No title starts like this.',
  chercherTexte: 'Search the text',
  lireArticle: 'Read the article',
  aucunArticle: 'No article contains these words.',
  accueil: 'Home',
  retour: '← Back',
  ouverture: 'Opening…',
  redirige: (x: string) => `Redirected from “${x}”`,
  pied: (titre: string, date: string, fichier: string) =>
    `Source: Wikipedia, article “${titre}”, offline copy of ${date} (${fichier}). Text under the CC BY-SA 4.0 licence, authors: Wikipedia contributors. Each image has its own licence, shown on Wikimedia Commons. General encyclopedia: it does not replace the advice of a health professional.`,
};
