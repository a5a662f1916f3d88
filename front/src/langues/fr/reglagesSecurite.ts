// ecrans/parametres/OngletSecurite: display and device settings of this terminal.
export const reglagesSecurite = {
  effacement: {
    bilan: (fichiers: number, documents: number) =>
      `Effacement terminé : ${fichiers} fichier(s) supprimé(s), ${documents} document(s) personnel(s) retiré(s) de l'index.`,
    redemarrer: "Redémarrer l'interface",
  },
  langue: {
    titre: 'Langue',
    libelle: "Langue de l'interface",
    systeme: (nom: string) => `Langue du système (${nom})`,
    explication:
      "Les consignes, les documents de la bibliothèque et les réponses de l'assistant gardent la langue de leurs sources. L'interface redémarre pour appliquer le changement : le code de verrouillage peut être redemandé.",
  },
  pourcent: (n: number) => `${n} %`,
  taille: {
    titre: 'Taille du texte',
    texte:
      'Agrandit tout Kavelo : texte, boutons et cases. Quand la fenêtre devient trop étroite pour le texte agrandi, la mise en page passe au format tablette ou téléphone.',
    libelle: 'Taille',
    noms: { 90: 'Petit (90 %)', 100: 'Normal (100 %)', 115: 'Grand (115 %)', 130: 'Très grand (130 %)', 150: 'Énorme (150 %)' } as Record<number, string>,
  },
  horloge: {
    titre: 'Horloge',
    affichage: 'Affichage',
    choix: {
      lisible: 'Heure et date (22:43 · mer. 25 nov.)',
      'groupe-date-heure': 'Groupe date-heure (252243A NOV 26)',
      masquee: 'Masquée',
    } as Record<string, string>,
    utc: "Heure universelle (UTC, fuseau Z) plutôt que l'heure de l'appareil",
    noteUtc: "Utile quand vos correspondants datent leurs messages en heure universelle, comme les équipes de secours.",
  },
  nuit: {
    titre: 'Mode nuit',
    explication: (touche: string) =>
      `Rouge sur noir, pour garder la vision de nuit. Bascule rapide : le bouton « Nuit » ou ${touche} + Maj + N.`,
    actif: 'Mode nuit actif',
    luminosite: (n: number) => `Luminosité : ${n} %`,
  },
  sons: {
    titre: 'Sons et vibrations',
    gestes: "Gestes de l'interface",
    bruitages: 'Bruitages',
    vibrations: 'Vibrations',
    evenements: 'Évènements importants',
    bip: 'Bip',
    vibration: 'Vibration',
    sansVibreur: 'Ce système ne donne pas accès au vibreur : seuls les sons s\'appliquent.',
    couper: (mah: string, part: string) => `Le couper économiserait environ ${mah} mAh par jour, soit ${part} % de batterie.`,
    coupe: (mah: string, part: string) => `Coupé : environ ${mah} mAh économisés par jour, soit ${part} % de batterie.`,
    moinsDe: (n: string) => `moins de ${n}`,
    pasMesure: 'Économie pas encore mesurée : elle s\'affiche dès les premiers gestes.',
    hypotheses: (jours: number) =>
      `Moyenne sur ${jours} jour${jours > 1 ? 's' : ''} d'usage. Estimation : vibreur 80 mA, sortie audio 40 mA pendant 3 secondes après chaque son, batterie de 4 000 mAh.`,
  },
  economie: {
    titre: 'Basse consommation',
    active: 'Active en ce moment.',
    inactive: 'Inactive en ce moment.',
    effets: (min: number) => [
      'Animations coupées.',
      'Rafraîchissements automatiques 4 fois plus espacés.',
      'Position partagée avec le groupe au plus toutes les 15 minutes, plus à chaque déplacement.',
      `Assistant arrêté après ${min} min sans question, au lieu de 5 min.`,
    ],
    mode: 'Mode',
    choix: { non: 'Désactivée', oui: 'Toujours active' } as Record<string, string>,
    batterie: (n: number) => `Sous ${n} % de batterie, hors charge`,
    sansBatterie: 'Ce système ne donne pas l\'état de la batterie à Kavelo : mode manuel seulement.',
    niveau: (n: number) => `Batterie : ${n} %`,
    enCharge: ', en charge',
    seuil: (n: number) => `Seuil : ${n} %`,
    veille: "Arrêt de l'assistant après (minutes)",
  },
  modeAssistant: {
    titre: "Mode de l'assistant",
    texte: "Moins l'appareil a de mémoire, moins l'assistant en fait par question.",
    memoire: (go: string) => `Cet appareil annonce ${go} Go de mémoire`,
    memoireInconnue: 'La mémoire de cet appareil est inconnue',
    conseille: (palier: string) => ` : mode ${palier} conseillé.`,
    point: '.',
    mode: 'Mode',
    automatique: 'Automatique',
    automatiqueConseille: (palier: string) => `Automatique (${palier})`,
    option: (nom: string, detail: string) => `${nom} : ${detail}`,
    aucunModele:
      "Aucun modèle de langage installé ne tient dans la mémoire de cet appareil : l'assistant montre les extraits sans rédiger de réponse.",
    etat: "L'état de l'assistant",
  },
  sos: {
    titre: 'SOS rapide',
    explication: (touche: string) =>
      `Maintenir ${touche} + Maj + S pendant 2 secondes diffuse un SOS avec votre position à tout le groupe, même Kavelo verrouillé. Un compte à rebours s'affiche ; relâcher annule. Le poste radio est connecté s'il ne l'est pas.`,
    statut: 'Statut porté par le SOS',
    statuts: 'La liste des statuts radio',
    ios:
      "Ce système ne laisse pas Kavelo surveiller les boutons de l'appareil : créez un raccourci système qui ouvre l'adresse kavelo://sos ; Kavelo s'ouvre et envoie le SOS après cinq secondes, sauf annulation.",
    volume: 'Appui long sur volume bas',
    choisirTouche: 'Choisir la touche programmable',
    changerTouche: 'Changer de touche programmable',
    appuyez: 'Appuyez sur la touche programmable du terminal…',
    retenue: (n: number) => `Touche retenue (code ${n}).`,
    oublier: 'Oublier la touche',
    noteTouche: "La touche n'agit que lorsque Kavelo est à l'écran, pas écran éteint ni depuis une autre application.",
  },
  dicteeBouton: {
    titre: 'Dictée par bouton',
    explication:
      "Une touche ouvre l'assistant ou la messagerie et lance la dictée : maintenue, elle écoute jusqu'au relâchement ; pressée brièvement, elle lance l'écoute et un second appui l'arrête. La question part à l'assistant dès qu'elle est transcrite ; le message radio est placé dans le champ pour relecture. Sans effet quand Kavelo est verrouillé.",
    choisirAssistant: "Choisir la touche de l'assistant",
    changerAssistant: "Changer la touche de l'assistant",
    choisirRadio: 'Choisir la touche du message radio',
    changerRadio: 'Changer la touche du message radio',
    dejaPrise: 'Cette touche sert déjà au SOS ou à l\'autre dictée.',
    raccourcis: 'Raccourcis pour les boutons du système',
    noteRaccourcis:
      "Quand le terminal garde son bouton pour lui, deux entrées (dictée et message radio) s'ajoutent à la liste des applications du système, à associer au bouton dans ses réglages ; elles fonctionnent aussi en mode terminal dédié, un appui lançant et le suivant arrêtant l'écoute.",
  },
  securite: 'Le code de verrouillage, le code de contrainte, le masquage et l\'effacement',
};
