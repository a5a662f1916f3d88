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
