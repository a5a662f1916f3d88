// The overlays of the lock: the required code, the lock screen with its
// emergency wipe, the quick SOS and the update notice.
export const codeObligatoire = {
  titre: 'Choisir un code',
  explication:
    "Les données du foyer, les documents personnels et les messages radio sont chiffrés. Le code protège leur clé : avec lui, le disque s'ouvre sur n'importe quel ordinateur ; sans lui, personne ne les lit. Il est demandé à chaque ouverture et ne peut pas être retrouvé : notez-le en lieu sûr.",
  code: (n: number) => `Code (${n} caractères au moins, une courte phrase convient)`,
  confirmation: 'Confirmation',
  enregistrer: 'Enregistrer le code',
  chiffrement: 'Chiffrement de la clé…',
  differents: 'Les deux saisies diffèrent.',
};

export const ecranVerrou = {
  titre: 'Kavelo verrouillé',
  attente: (n: number) => `Nouvel essai possible dans ${n} s.`,
  champ: 'Code',
  libelleChamp: 'Code de verrouillage',
  clavier: 'Clavier',
  effacerChiffre: 'Effacer un chiffre',
  ouvrir: 'Ouvrir',
  verification: 'Vérification…',
  incorrect: 'Code incorrect.',
  sosRecu: (heure: string) => `SOS reçu du groupe à ${heure} : déverrouillez puis ouvrez la messagerie.`,
  effacementUrgence: "Effacement d'urgence",
  explicationEffacement:
    "Détruit d'abord la clé du stockage chiffré, puis efface de ce terminal la base du foyer, les documents personnels, la clé et les messages radio, les journaux de transcription, les fichiers reçus, les exports et le code de verrouillage. Les packs de données restent. Rien ne pourra être récupéré.",
  recopiez: (mot: string) => `Recopiez ${mot}`,
  effacerMaintenant: 'Effacer maintenant',
  effacement: 'Effacement…',
  annuler: 'Annuler',
};

export const sosRapide = {
  aria: 'SOS rapide',
  dans: 'SOS dans',
  secondes: (s: string) => `${s} s`,
  maintien: 'Maintenez pour diffuser un SOS avec votre position à tout le groupe. Relâchez pour annuler.',
  maintienLien: "Un SOS avec votre position va être diffusé à tout le groupe. Touchez Annuler pour l'arrêter.",
  annuler: 'Annuler',
  envoi: 'Diffusion du SOS…',
  envoyeTitre: 'SOS confié au poste radio',
  envoye: (libelle: string, heure: string) =>
    `« ${libelle} », avec votre position, à ${heure}. Il passe avant les autres messages ; son envoi et les réponses se suivent dans la messagerie.`,
  erreurTitre: 'SOS non envoyé',
  telephone: (numero: string) => `Si le réseau téléphonique fonctionne : ${numero}.`,
  reessayer: 'Réessayer',
  fermer: 'Fermer',
  libelleParDefaut: 'SOS',
  laRadio: 'La radio',
};

export const nouvelleVersion = {
  prete: 'Nouvelle version de Kavelo téléchargée. Le redémarrage prend quelques secondes.',
  redemarrer: 'Redémarrer',
  plusTard: 'Plus tard',
  disponible: (version: string) =>
    `Kavelo ${version} est disponible. Le téléchargement se fait en arrière-plan, vous pourrez continuer à utiliser Kavelo.`,
  mettreAJour: 'Mettre à jour',
  telechargement: (version: string) => `Téléchargement de Kavelo ${version}…`,
  pourcent: (p: number) => ` ${p} %`,
  masquer: 'Masquer',
  installation: 'Installation de la nouvelle version…',
  echec: 'La mise à jour de Kavelo a échoué.',
  reessayer: 'Réessayer',
};
