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
