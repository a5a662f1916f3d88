// ecrans/parametres/OngletSupport: messages to the team, kept for later when offline.
export const support = {
  titre: 'Support',
  intro: "Écrivez à l'équipe de Kavelo depuis ce formulaire.",
  // A build whose maker's service is not set: nothing can ever leave it.
  sansAdresse: "Cette version de Kavelo n'a pas d'adresse de support : aucun message ne peut en partir vers l'équipe.",
  sansAdresseDetail:
    "Un message écrit ici reste gardé chiffré sur l'appareil ; il ne partira que si une version de Kavelo qui connaît l'adresse du support est installée.",
  donneesEnvoyees:
    "Seuls partent le motif, l'objet, le message, la date, la langue de l'interface, l'e-mail s'il est donné et, si la case est cochée, la version de Kavelo et le système. Aucune donnée du foyer, aucun lieu, aucune position.",
  verification: 'Vérification de la connexion…',
  connecte: 'Connecté à internet',
  transmis: ' : votre message nous sera transmis.',
  horsLigne: 'Aucune connexion à internet.',
  horsWifi: 'Aucune connexion Wi-Fi reliée à internet.',
  horsReseau: "Votre message peut être écrit maintenant : il est gardé chiffré sur l'appareil et part de lui-même à la prochaine connexion.",
  verifierEncore: 'Vérifier à nouveau',
  verificationEnCours: 'Vérification…',
  partiUn: 'Le message en attente est parti.',
  partis: (n: number) => `Les ${n} messages en attente sont partis.`,
  attente: (n: number) => `En attente d'envoi (${n})`,
  noteAttente: (wifi: string) =>
    `Gardés chiffrés sur l'appareil, ils partiront dès qu'il sera connecté${wifi}. Un effacement d'urgence les supprime.`,
  noteRefuses: 'Le serveur a refusé ces messages : ils ne repartiront pas. Retirez-les, puis écrivez-en un nouveau si besoin.',
  refuse: (refus: string) => `Refusé : ${refus}`,
  ecritLe: (date: string) => `écrit le ${date}`,
  retirer: 'Retirer',
  confirmerRetrait: (objet: string) => `Retirer le message « ${objet} » ? Il ne sera pas envoyé.`,
  envoyerMaintenant: 'Envoyer maintenant',
  envoi: 'Envoi…',
  motif: 'Motif du message',
  motifs: {
    contact: { libelle: "Contacter l'équipe", exemple: 'Votre question en quelques mots', aide: 'Une question, une remarque, un retour d\'expérience.' },
    fonctionnalite: {
      libelle: 'Demander une fonctionnalité',
      exemple: 'La fonctionnalité souhaitée',
      aide: 'Ce qui vous manque, et dans quelle situation vous en auriez besoin.',
    },
    bug: {
      libelle: 'Signaler un bug',
      exemple: 'Ce qui ne fonctionne pas',
      aide: "Ce que vous faisiez, ce qui s'est passé, ce que vous attendiez. Indiquez la page concernée.",
    },
    contenu: {
      libelle: 'Proposer un contenu',
      exemple: 'Le contenu proposé',
      aide: "Guide, fiche, carte ou source à ajouter : titre, éditeur et lien si vous l'avez.",
    },
  } as Record<string, { libelle: string; exemple: string; aide: string }>,
  objet: 'Objet',
  message: 'Message',
  auMoins: (n: number) => `Au moins ${n} caractères.`,
  compteur: (n: number, max: number) => `${n} / ${max} caractères.`,
  email: 'E-mail pour vous répondre (facultatif)',
  exempleEmail: 'prenom@exemple.org',
  joindre: "Joindre la version de Kavelo et le système de l'appareil (utile pour un bug)",
  envoyer: 'Envoyer le message',
  garder: "Garder pour l'envoi",
  garderSansAdresse: "Garder sur l'appareil",
  auto: 'Envoi automatique à la prochaine connexion.',
  envoye: "Message envoyé à l'équipe de développement. Merci !",
  garde: (wifi: string) =>
    `Message gardé sur l'appareil, chiffré : il partira de lui-même dès que l'appareil sera connecté${wifi}, même si vous quittez cet onglet. Merci !`,
  wifi: ' à un Wi-Fi',
  gardeSansAdresse: "Message gardé sur l'appareil, chiffré. Cette version n'ayant pas d'adresse de support, il ne partira pas d'ici.",
  noteAttenteSansAdresse:
    "Gardés chiffrés sur l'appareil : cette version n'a pas d'adresse de support pour les envoyer. Un effacement d'urgence les supprime.",
};
