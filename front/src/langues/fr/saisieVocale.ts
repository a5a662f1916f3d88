// The dictation button and the fields that carry it.
export const boutonDictee = {
  dicter: 'Dicter la question, transcrite sur cette machine',
  dicterChamp: 'Dicter, transcrit sur cette machine',
  indisponible: 'Saisie vocale indisponible : modèle Whisper ou whisper-cli absent.',
  sansMicro: 'Aucun micro trouvé : branchez un micro, puis réessayez.',
  terminer: 'Terminer et transcrire (Échap pour annuler)',
  transcription: 'Transcription…',
  enCours: 'Transcription en cours',
  reste: (n: number) => `≈ ${n} s`,
  dicterEntree: "Dicter l'entrée, transcrite sur cette machine",
  dicterArticle: "Dicter l'article, par exemple « 3 boîtes de thon périmées le 12/05/2026 dans le garage »",
  articleCompris: (x: string) => `Compris : « ${x} »`,
  articleIncomplet: "Vérifiez le nom et la quantité avant d'enregistrer.",
  completer: "Compléter avec l'assistant",
  completion: 'Complétion…',
  completes: (x: string) => `Complété par l'assistant : ${x}.`,
  ecartes: (x: string) => `Écarté, absent de la phrase : ${x}.`,
  rienComplete: "L'assistant n'a rien trouvé à compléter.",
  champsArticle: {
    categorie: 'catégorie', nom: 'nom', quantite: 'quantité', unite: 'unité', litres_par_unite: 'litres par unité',
    emplacement: 'emplacement', peremption: 'péremption',
  },
};

// The reading voice card of the settings.
export const voixLecture = {
  titre: 'Voix de lecture',
  intro: 'La voix qui lit les fiches, les guides et les écoutes en podcast.',
  naturelle: 'Voix naturelle de Kavelo',
  naturelleDetail: "Voix de synthèse neuronale, calculée sur l'appareil, sans connexion.",
  naturelleAbsente: "Livrée avec le pack de base : mettez-le à jour depuis la page Ressources pour l'obtenir.",
  modele: 'Modèle de voix : Supertonic 3 de Supertone, sous licence OpenRAIL-M.',
  appareil: "Voix de l'appareil",
  appareilDetail: 'La synthèse vocale du système, plus mécanique. Elle prend aussi le relais quand la voix naturelle manque.',
  voix: 'Voix',
  nomVoix: (i: number) => (i < 5 ? `Voix féminine ${i + 1}` : `Voix masculine ${i - 4}`),
  exemple: 'Écouter un exemple',
  arreter: 'Arrêter',
  texteExemple:
    'Bonjour, je suis la voix de Kavelo. Si une personne fait un malaise, allongez-la, surveillez sa respiration et appelez le 15.',
};
