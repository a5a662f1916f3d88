import type { Textes } from '../fr';

export const papiers: Textes['papiers'] = {
  genres: {
    identite: {
      titre: 'Identity papers', ajouter: 'Add a paper', vide: 'No paper photographed.', date: 'Issued on', validite: 'Expires on',
      notes: 'Number, issuing authority…', titreAjout: (x: string) => `Add a paper · ${x}`, expire: 'Expired',
    },
    ordonnance: {
      titre: 'Prescriptions', ajouter: 'Add a prescription', vide: 'No prescription photographed.', date: 'Prescription date',
      validite: 'Valid until', notes: 'Medicines and doses, doctor and phone number, pharmacy…',
      titreAjout: (x: string) => `Add a prescription · ${x}`, expire: 'No longer valid',
    },
  },
  piecesPersonne: [
    'ID card', 'Passport', 'Residence permit', "Driver's license", 'Health insurance card', 'Supplemental insurance card',
    'Family record book', 'Health record', 'Vaccination record',
  ],
  piecesPersonneRoyaumeUni: ['Passport', 'Driving licence', 'Residence permit', 'NHS card', 'Birth certificate', 'Vaccination record'],
  piecesAnimal: ['Pet passport', 'Identification card', 'Vaccination record'],
  sansMembre: 'Add the members of the household first: each one has their own papers and prescriptions.',
  intro:
    "Photograph or scan everyone's identity papers and prescriptions: they stay encrypted in Kavelo, readable without a network, and help replace a lost paper.",
  ongletMembre: (prenom: string, n: number) => (n > 0 ? `${prenom} (${n})` : prenom),
  membres: 'Household members',
  validite: {
    depuis: (mot: string, date: string) => `${mot} since ${date}`,
    dernierJour: 'Last day of validity',
    bientot: (n: number, date: string) => `No longer valid in ${n} d (${date})`,
    jusqua: (libelle: string, date: string) => `${libelle} ${date}`,
  },
  carte: {
    pasDeFichier: 'No photo or PDF yet.',
    afficher: 'Show',
    ajouterPages: 'Add the pages',
    voirPage: (n: number) => `See page ${n}`,
    voirPdf: (n: number) => `See PDF ${n}`,
    pdf: 'PDF',
  },
  supprimer: {
    titre: 'Delete this paper?',
    texte: (titre: string, fichiers: number, pdf: boolean) =>
      fichiers === 0
        ? `“${titre}” will be deleted from Kavelo.`
        : fichiers === 1
          ? `“${titre}” and its ${pdf ? 'PDF' : 'photo'} will be deleted from Kavelo.`
          : `“${titre}” and its ${fichiers} files will be deleted from Kavelo.`,
  },
  fiche: {
    modifier: (x: string) => `Edit · ${x}`,
    papier: 'Paper',
    aChoisir: 'Choose',
    autre: 'Other paper',
    lequel: 'Which one',
    lequelExemple: 'Disability card, birth certificate…',
    ordonnance: 'Prescription',
    ordonnanceExemple: 'Long-term treatment, Dr. Martin',
    notes: 'Notes',
    pages: 'Pages',
    retirerPhotoTitre: 'Remove the photo?',
    retirerPdfTitre: 'Remove the PDF?',
    photoSupprimee: 'This photo will be deleted from Kavelo.',
    pdfSupprime: 'This PDF will be deleted from Kavelo.',
    prendre: 'Take a photo',
    imageOuPdf: 'Image or PDF',
    choisirImageOuPdf: 'Choose an image or a PDF',
    conseilPhotos: 'Lay the paper flat in good light, without glare, and frame all of it; for a two-sided paper, add both sides.',
    preparation: 'Preparing the files…',
    pageEnvoyee: (n: number) => `Page ${n}`,
    pagePreparee: (x: string) => `“${x}”, not sent yet`,
  },
  erreurs: {
    depasse: (x: string) => `“${x}” is larger than 20 MB.`,
    pasUnPdf: (x: string) => `“${x}” is not a valid PDF.`,
    imageIllisible: 'This image could not be read: choose a JPEG, PNG or WebP photo.',
    reductionImpossible: 'The photo could not be reduced.',
    fichier: (x: string, message: string) => `“${x}”: ${message}`,
  },
  visionneuse: {
    page: (n: number, m: number) => ` · page ${n} of ${m}`,
    rang: (n: number, m: number) => ` · ${n} of ${m}`,
    pagesPdf: (n: number) => ` · ${n}-page PDF`,
    tailleReelle: 'Actual size',
    ajuster: 'Fit to screen',
    agrandir: 'Enlarge',
    precedente: '‹ Previous',
    suivante: 'Next ›',
    precedent: '‹ Previous',
    suivant: 'Next ›',
    ouverture: 'Opening the PDF…',
    pageN: (n: number) => `Page ${n}`,
  },
};
