// ecrans/foyer/papiers: identity papers and prescriptions, their files and the viewer.
type Genre = {
  titre: string; ajouter: string; vide: string; date: string; validite: string; notes: string;
  titreAjout: (x: string) => string; expire: string;
};

export const papiers = {
  genres: {
    identite: {
      titre: "Papiers d'identité", ajouter: 'Ajouter un papier', vide: 'Aucun papier photographié.', date: 'Délivré le',
      validite: 'Expire le', notes: "Numéro, autorité qui l'a délivré…", titreAjout: (x: string) => `Ajouter un papier · ${x}`,
      expire: 'Expiré',
    },
    ordonnance: {
      titre: 'Ordonnances', ajouter: 'Ajouter une ordonnance', vide: 'Aucune ordonnance photographiée.', date: "Date de l'ordonnance",
      validite: "Valable jusqu'au", notes: 'Médicaments et doses, médecin et son téléphone, pharmacie…',
      titreAjout: (x: string) => `Ajouter une ordonnance · ${x}`, expire: 'Plus valable',
    },
  } as Record<'identite' | 'ordonnance', Genre>,
  piecesPersonne: [
    "Carte d'identité", 'Passeport', 'Titre de séjour', 'Permis de conduire', 'Carte Vitale', 'Carte de mutuelle', 'Livret de famille',
    'Carnet de santé', 'Carnet de vaccination',
  ],
  piecesPersonneRoyaumeUni: [
    'Passeport', 'Permis de conduire', 'Titre de séjour', 'Carte NHS', "Acte de naissance", 'Carnet de vaccination',
  ],
  piecesAnimal: ['Passeport pour animal de compagnie', "Carte d'identification", 'Carnet de vaccination'],
  sansMembre: "Ajoutez d'abord les membres du foyer : chacun a ses papiers et ses ordonnances.",
  intro:
    "Photographiez ou numérisez les papiers d'identité et les ordonnances de chacun : ils restent chiffrés dans Kavelo, lisibles sans réseau, et aident à refaire un papier perdu.",
  ongletMembre: (prenom: string, n: number) => (n > 0 ? `${prenom} (${n})` : prenom),
  membres: 'Membres du foyer',
  validite: {
    depuis: (mot: string, date: string) => `${mot} depuis le ${date}`,
    dernierJour: 'Dernier jour de validité',
    bientot: (n: number, date: string) => `Plus valable dans ${n} j (${date})`,
    jusqua: (libelle: string, date: string) => `${libelle} ${date}`,
  },
  carte: {
    pasDeFichier: 'Pas encore de photo ni de PDF.',
    afficher: 'Afficher',
    ajouterPages: 'Ajouter les pages',
    voirPage: (n: number) => `Voir la page ${n}`,
    voirPdf: (n: number) => `Voir le PDF ${n}`,
    pdf: 'PDF',
  },
  supprimer: {
    titre: 'Supprimer ce papier ?',
    texte: (titre: string, fichiers: number, pdf: boolean) =>
      fichiers === 0
        ? `« ${titre} » seront supprimés de Kavelo.`
        : fichiers === 1
          ? `« ${titre} » et ${pdf ? 'son PDF' : 'sa photo'} seront supprimés de Kavelo.`
          : `« ${titre} » et ses ${fichiers} fichiers seront supprimés de Kavelo.`,
  },
  fiche: {
    modifier: (x: string) => `Modifier · ${x}`,
    papier: 'Papier',
    aChoisir: 'À choisir',
    autre: 'Autre papier',
    lequel: 'Lequel',
    lequelExemple: "Carte d'invalidité, acte de naissance…",
    ordonnance: 'Ordonnance',
    ordonnanceExemple: 'Traitement de fond, Dr Martin',
    notes: 'Notes',
    pages: 'Pages',
    retirerPhotoTitre: 'Retirer la photo ?',
    retirerPdfTitre: 'Retirer le PDF ?',
    photoSupprimee: 'Cette photo sera supprimée de Kavelo.',
    pdfSupprime: 'Ce PDF sera supprimé de Kavelo.',
    prendre: 'Prendre une photo',
    imageOuPdf: 'Image ou PDF',
    choisirImageOuPdf: 'Choisir une image ou un PDF',
    conseilPhotos:
      "Posez le papier à plat sous une lumière franche, sans reflet, et cadrez-le en entier ; pour un papier recto verso, ajoutez les deux faces.",
    preparation: 'Préparation des fichiers…',
    pageEnvoyee: (n: number) => `Page ${n}`,
    pagePreparee: (x: string) => `« ${x} », pas encore envoyé`,
  },
  erreurs: {
    depasse: (x: string) => `« ${x} » dépasse 20 Mo.`,
    pasUnPdf: (x: string) => `« ${x} » n'est pas un PDF valide.`,
    imageIllisible: "Cette image n'a pas pu être lue : choisissez une photo JPEG, PNG ou WebP.",
    reductionImpossible: 'Réduction de la photo impossible.',
    fichier: (x: string, message: string) => `« ${x} » : ${message}`,
  },
  visionneuse: {
    page: (n: number, m: number) => ` · page ${n} sur ${m}`,
    rang: (n: number, m: number) => ` · ${n} sur ${m}`,
    pagesPdf: (n: number) => ` · PDF de ${n} page${n > 1 ? 's' : ''}`,
    tailleReelle: 'Taille réelle',
    ajuster: "Ajuster à l'écran",
    agrandir: 'Agrandir',
    precedente: '‹ Précédente',
    suivante: 'Suivante ›',
    precedent: '‹ Précédent',
    suivant: 'Suivant ›',
    ouverture: 'Ouverture du PDF…',
    pageN: (n: number) => `Page ${n}`,
  },
};
