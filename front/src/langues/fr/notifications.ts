// ecrans/parametres/OngletNotifications: notification settings and channel tests.
// notifications/: the alerts' texts, the notifications centre, its toasts and
// the safety briefing.
import type { Lecteur } from '../../notifications/lecteur';

const liste = (v: string[]) => v.join(', ');
// "{liste} : " before a fixed sentence, only when there are names.
const devant = (v: string[], sep: string) => (v.length ? `${liste(v)}${sep}` : '');

export const notifications = {
  reglagesVue: {
    intro:
      "Ce que Kavelo signale, et quand : les rappels de préparation (péremptions, papiers, sacs, sauvegarde) et les alertes d'opérations (SOS, messages radio, batterie, autonomie).",
    systeme: 'Système et confidentialité',
    preparation: 'Mode Préparation',
    operations: 'Mode Opérations',
    essai: 'Essai des canaux',
    actives: 'Activer le système de notifications',
    systemeCase: "Publier aussi sur les notifications du système (écran de verrouillage et barre d'état)",
    discret: "Mode discret sur l'écran verrouillé",
    autorisation: (etat: string) => `Autorisation système : ${etat}`,
    permissions: {
      accordee: 'Accordée',
      refusee: 'Refusée (à réactiver dans les réglages de l\'appareil)',
      'a-demander': 'Non encore demandée',
      indisponible: 'Notifications internes uniquement sur ce système',
    } as Record<string, string>,
    autoriser: 'Autoriser les notifications système',
    permission: "L'autorisation des notifications système",
    bip: 'Bip des évènements importants',
    vibration: 'Vibration des évènements importants',
    sonEtVibrationsDetail: "Ces deux cases valent pour cet appareil seulement : elles sont enregistrées avec l'affichage, pas avec le foyer.",
    preparationActives: 'Activer les alertes de préparation',
    seuilPeremption: 'Prévenir avant péremption des stocks et sacs',
    seuilPapiers: 'Prévenir avant expiration des papiers et ordonnances',
    sacs: 'Rappeler le contrôle semestriel des sacs, piles et batteries',
    cave: "Rappeler les bouteilles de la cave à boire avant qu'elles ne passent",
    sauvegarde: 'Rappel de sauvegarde chiffrée',
    heuresCalmes: 'Heures calmes (ne pas déranger la nuit en mode préparation)',
    debut: 'Début',
    fin: 'Fin',
    operationsActives: 'Activer les alertes opérationnelles',
    sos: 'SOS radio prioritaire (contourne les heures calmes et alerte immédiatement)',
    messages: 'Messages radio non lus (LoRa et Wi-Fi local)',
    signalements: 'Signalements de danger partagés sur la carte par le groupe',
    liaison: 'Coupure de liaison radio et détection du mode en clair',
    batterie: 'Alerte batterie faible (hors charge)',
    batterieModule: 'Alerte batterie du module radio, à partir de',
    autonomie: "Seuil d'alerte autonomie critique (eau et vivres)",
    point: 'Cadence du rappel de point de situation (carnet de bord)',
    silence: 'Alerter si un contact du groupe reste silencieux en opération',
    desactive: 'Désactivé',
    jours: (n: number) => `${n} jours`,
    minutes: (n: number) => (n >= 60 && n % 60 === 0 ? `${n / 60} h` : `${n} min`),
    pourcent: (n: number) => `${n} %`,
    enregistre: 'Réglages de notifications enregistrés.',
    testerPreparation: 'Tester Préparation',
    testerOperations: 'Tester Opérations (critique)',
    refusees:
      "Bip et vibration joués, mais les notifications de Kavelo sont refusées : autorisez-les dans les réglages de l'appareil, rubrique Notifications, puis réessayez.",
    indisponibles: "Bip et vibration joués : cet appareil n'affiche pas de notifications système.",
    titrePreparation: 'Kavelo · Essai Préparation',
    corpsPreparation: 'Exemple de rappel de contrôle des stocks et des sacs.',
    titreOperations: 'Kavelo · Essai Opérations',
    corpsOperations: "Exemple d'alerte critique opérationnelle prioritaire.",
    envoyee: "Notification d'essai envoyée.",
    essais: 'Les notifications système',
  },
  alertes: {
    'prep-perimes': (v: Lecteur) => [
      v.un('n') ? '1 article périmé à remplacer' : `${v.n('n')} articles périmés à remplacer`,
      v.l('exemples').length ? `Notamment : ${liste(v.l('exemples'))}.` : "Vérifiez vos stocks et vos sacs d'évacuation.",
    ],
    'prep-peremptions-proches': (v: Lecteur) => [
      v.un('n') ? `1 article périme sous ${v.n('jours')} j` : `${v.n('n')} articles périment bientôt (dès ${v.n('jours')} j)`,
      v.l('exemples').length ? `À consommer en premier : ${liste(v.l('exemples'))}.` : 'Prévoyez la rotation dans vos stocks.',
    ],
    'prep-energie-sacs': (v: Lecteur) => [
      v.n('dus') > 0 ? `${v.n('dus')} équipement(s) à recharger ou piles à changer` : `${v.n('n')} contrôle(s) piles/batteries à prévoir`,
      v.l('exemples').length ? `Dans les sacs : ${liste(v.l('exemples'))}.` : 'Contrôlez les piles et batteries externes de vos sacs.',
    ],
    // Bags that were never checked (a new household's) are said so, not overdue.
    'prep-sacs-verification': (v: Lecteur) => v.n('jamais') > 0 && v.n('jamais') === v.n('n') ? [
      v.un('n') ? "1 sac d'évacuation pas encore vérifié" : `${v.n('n')} sacs d'évacuation pas encore vérifiés`,
      v.l('membres').length ? `Aucun contrôle noté pour : ${liste(v.l('membres'))}. Vérifiez-les une première fois, puis tous les 6 mois.` : 'Vérifiez-les une première fois, puis tous les 6 mois.',
    ] : [
      v.un('n') ? "1 sac d'évacuation à vérifier" : `${v.n('n')} sacs d'évacuation à vérifier`,
      v.l('membres').length ? `Contrôle semestriel dû pour : ${liste(v.l('membres'))}.` : 'Un contrôle tous les 6 mois est recommandé.',
    ],
    'prep-sacs-incomplets': (v: Lecteur) => [
      `${v.n('manquants')} article(s) manquant(s) dans ${v.n('n')} sac(s)`,
      v.l('membres').length ? `Sacs concernés : ${liste(v.l('membres'))}.` : "Complétez vos sacs d'évacuation.",
    ],
    'prep-papiers-expires': (v: Lecteur) => [
      v.un('n') ? '1 papier ou ordonnance expiré' : `${v.n('n')} papiers ou ordonnances expirés`,
      v.l('exemples').length ? `À renouveler : ${liste(v.l('exemples'))}.` : 'Mettez à jour vos copies dans Papiers.',
    ],
    'prep-papiers-proches': (v: Lecteur) => [
      v.un('n') ? `1 document expire dans ${v.n('jours')} j` : `${v.n('n')} documents expirent bientôt (dès ${v.n('jours')} j)`,
      v.l('exemples').length ? `Concernés : ${liste(v.l('exemples'))}.` : 'Anticipez leur renouvellement.',
    ],
    'prep-eau-72h': (v: Lecteur) => [
      `Réserve d'eau sous l'objectif 72 h (${v.d('jours')} j)`,
      `${v.d('litres')} L en stock actuellement : complétez pour tenir au moins 3 jours.`,
    ],
    'prep-prioritaires': (v: Lecteur) => [
      v.un('n') ? '1 recommandation prioritaire pour vos lieux' : `${v.n('n')} recommandations prioritaires pour vos lieux`,
      "Consultez l'analyse de vos lieux d'habitation pour lever ces points.",
    ],
    'prep-ramonage': (v: Lecteur) => (v.n('jours') < 0
      ? [`Ramonage en retard : ${v.s('lieu')}`, `L'échéance annuelle était le ${v.date('prochain')}. Faites ramoner le conduit, puis notez la nouvelle date dans le lieu.`]
      : [`Ramonage à prévoir : ${v.s('lieu')}`, `À faire avant le ${v.date('prochain')} : prenez rendez-vous avec un ramoneur, puis notez la date de son passage dans le lieu.`]),
    'prep-chaudiere': (v: Lecteur) => (v.n('jours') < 0
      ? [`Entretien de la chaudière en retard : ${v.s('lieu')}`, `L'entretien annuel était dû le ${v.date('prochain')}. Faites entretenir la chaudière, puis notez la nouvelle date dans le lieu.`]
      : [`Entretien de la chaudière à prévoir : ${v.s('lieu')}`, `À faire avant le ${v.date('prochain')} : prenez rendez-vous avec un chauffagiste, puis notez la date de son passage dans le lieu.`]),
    'prep-objets-perimes': (v: Lecteur) => [
      v.un('n') ? '1 objet du logement à remplacer ou réviser' : `${v.n('n')} objets du logement à remplacer ou réviser`,
      `${devant(v.l('objets'), ' : ')}la date de péremption notée est passée. Notez la nouvelle date une fois fait.`,
    ],
    'prep-objets-peremptions': (v: Lecteur) => [
      v.un('n') ? `1 objet du logement arrive à péremption sous ${v.n('jours')} j` : `${v.n('n')} objets du logement arrivent à péremption sous ${v.n('jours')} j`,
      `${devant(v.l('objets'), ' : ')}prévoyez le remplacement ou la révision.`,
    ],
    'prep-entretiens-retard': (v: Lecteur) => [
      v.un('n') ? '1 entretien en retard' : `${v.n('n')} entretiens en retard`,
      `${devant(v.l('objets'), ' : ')}faites le geste, puis notez-le dans l'entretien du lieu.`,
    ],
    'prep-entretiens-proches': (v: Lecteur) => [
      v.un('n') ? `1 entretien à prévoir sous ${v.n('jours')} j` : `${v.n('n')} entretiens à prévoir sous ${v.n('jours')} j`,
      `${devant(v.l('objets'), '. ')}Vérification, piles, recharge ou révision : le plan d'entretien du lieu donne le détail.`,
    ],
    'prep-garanties': (v: Lecteur) => [
      v.un('n') ? `1 garantie finit sous ${v.n('jours')} j` : `${v.n('n')} garanties finissent sous ${v.n('jours')} j`,
      `${devant(v.l('objets'), '. ')}Essayez-les maintenant : une panne se signale au vendeur avant la fin de la garantie, facture à l'appui.`,
    ],
    'prep-cave': (v: Lecteur) => [
      v.n('passees') > 0 ? `Cave : ${v.n('passees')} bouteille(s) au-delà de leur période` : `Cave : ${v.n('a_finir')} bouteille(s) à boire cette année`,
      v.n('passees') > 0 && v.n('a_finir') > 0
        ? `Et ${v.n('a_finir')} dans leur dernière année. Simple rappel, qui se désactive dans les réglages des notifications.`
        : 'Simple rappel, qui se désactive dans les réglages des notifications.',
    ],
    'prep-sauvegarde-aucune': () => [
      'Aucune sauvegarde chiffrée effectuée',
      "Exportez un fichier .kavelo chiffré pour ne rien perdre si l'appareil est endommagé.",
    ],
    'prep-sauvegarde-ancienne': (v: Lecteur) => [
      `Sauvegarde chiffrée vieille de ${v.n('jours')} jours`,
      'Refaites une sauvegarde .kavelo pour protéger vos dernières modifications.',
    ],
    'op-sos-radio': (v: Lecteur) => [
      v.un('n') ? `SOS reçu de ${v.s('de')}` : `${v.n('n')} SOS radio non lus (dernier : ${v.s('de')})`,
      v.s('texte') || 'Signal de détresse prioritaire reçu sur le canal du groupe.',
    ],
    'op-messages-non-lus': (v: Lecteur) => [
      v.un('n') ? `Message radio de ${v.s('de')}` : `${v.n('n')} messages radio non lus (dernier : ${v.s('de')})`,
      Array.from(v.s('texte')).slice(0, 120).join('') || 'Ouvrez la messagerie du groupe.',
    ],
    'op-radio-coupee': (v: Lecteur) => ['Liaison radio interrompue', v.s('erreur')],
    'op-radio-en-clair': () => [
      'Module radio en mode radioamateur (en clair)',
      'Seuls les SOS et statuts partent par LoRa. Désactivez le mode Licensed pour chiffrer le canal.',
    ],
    'op-batterie-module': (v: Lecteur) => [
      `Batterie du module radio : ${v.n('pourcent')} %`,
      `${v.duree('autonomie_min') ? `Encore environ ${v.duree('autonomie_min')} au rythme actuel. ` : ''}Rechargez le module LoRa ou changez sa batterie : à plat, il ne transmet plus ni messages ni SOS.`,
    ],
    'op-batteries-groupe': (v: Lecteur) => [
      v.n('n') === 1 ? "Module d'un membre du groupe presque à plat" : `${v.n('n')} modules du groupe presque à plat`,
      `${v.membres().map((m) => `${m.nom} (${m.pourcent} %)`).join(', ')}. Prévenez-les de recharger leur module avant de perdre le contact radio.`,
    ],
    'op-dangers-carte': (v: Lecteur) => [
      v.un('n') ? '1 signalement de danger sur la carte' : `${v.n('n')} signalements de danger partagés par le groupe`,
      v.l('exemples').length ? `Signalés : ${liste(v.l('exemples'))}.` : 'Consultez la carte tactique.',
    ],
    'op-contacts-silencieux': (v: Lecteur) => [
      v.un('n') ? `Contact silencieux depuis > ${v.n('minutes')} min` : `${v.n('n')} contacts silencieux depuis > ${v.n('minutes')} min`,
      v.l('contacts').length ? `Sans nouvelles de : ${liste(v.l('contacts'))}.` : 'Envisagez une vacation radio.',
    ],
    'op-eau-critique': (v: Lecteur) => [
      `Autonomie en eau critique : ${v.d('jours')} j`,
      v.b('rythme')
        ? "Calculée au rythme de consommation observé : rationnez ou identifiez un point d'eau."
        : "Réserve insuffisante pour l'évènement en cours : préparez un point d'approvisionnement.",
    ],
    'op-vivres-critique': (v: Lecteur) => [
      `Autonomie en vivres critique : ${v.d('jours')} j`,
      'Calculée au rythme de consommation actuel : ajustez les rations.',
    ],
    'op-articles-critiques': (v: Lecteur) => [
      v.un('n') ? '1 ressource presque épuisée' : `${v.n('n')} ressources presque épuisées`,
      v.l('exemples').length ? `Moins de 2 jours restants : ${liste(v.l('exemples'))}.` : 'Consultez vos ressources restantes.',
    ],
    'op-point-situation': (v: Lecteur) => [
      `Point de situation à faire (${v.s('evenement')})`,
      `Aucune entrée au carnet de bord depuis ${v.n('minutes')} min : consignez l'état du foyer et des ressources.`,
    ],
    'op-batterie-faible': (v: Lecteur) => [
      `Batterie faible (${v.n('pourcent')} %)`,
      `La batterie de cet appareil est à ${v.n('pourcent')} % et ne se recharge pas.`,
    ],
  } as Record<string, (v: Lecteur) => [string, string]>,
  duree: {
    minutes: (n: number) => `${n} min`,
    heures: (n: number) => `${n} h`,
    jours: (n: number) => `${n} jours`,
  },
  categories: {
    peremption: 'Péremption', sacs: 'Sacs', energie: 'Piles & batteries', papiers: 'Papiers', autonomie: 'Autonomie',
    situation: 'Lieux', ramonage: 'Ramonage', chaudiere: 'Chaudière', sauvegarde: 'Sauvegarde', rappel: 'Rappel',
    sos: 'SOS', radio: 'Radio', carte: 'Carte', ressources: 'Ressources', operation: 'Opération', batterie: 'Batterie',
    garantie: 'Garantie', entretien: 'Entretien', cave: 'Cave',
  } as Record<string, string>,
  modes: { preparation: 'Préparation', operations: 'Opérations' } as Record<string, string>,
  priorites: { critique: 'Critique', attention: 'Attention', info: 'Info' } as Record<string, string>,
  recurrences: {
    aucune: 'Une seule fois', horaire: 'Toutes les heures', quotidienne: 'Tous les jours',
    hebdomadaire: 'Toutes les semaines', mensuelle: 'Tous les mois', semestrielle: 'Tous les 6 mois',
  } as Record<string, string>,
  echeances: {
    atteinte: 'Échéance atteinte',
    minutes: (n: number) => `Dans ${n} min`,
    heures: (n: number) => `Dans ${n} h`,
    jours: (n: number) => `Dans ${n} j`,
    pause: 'En pause',
  },
  centre: {
    entete: 'Veille · Préparation & Opérations',
    titre: 'Centre de notifications',
    reglages: 'Réglages',
    fermer: 'Fermer',
    desactivees: 'Les notifications sont désactivées dans les paramètres.',
    calmes: 'Heures calmes actives : seules les alertes critiques passent.',
    onglets: { actives: 'Actives', rappels: 'Rappels', historique: 'Historique' },
    lesDeux: 'Les deux modes',
    avecCompte: (libelle: string, n: number) => `${libelle} (${n})`,
    toutes: 'Toutes',
    toutAcquitter: 'Tout acquitter',
    ouvrir: 'Ouvrir',
    acquitter: 'Acquitter',
    marquerFait: 'Marquer fait',
    reporter: 'Reporter',
    reports: {
      operations: [[15, '15 min'], [60, '1 h'], [240, '4 h']],
      preparation: [[60, '1 h'], [1440, 'Demain'], [10080, '7 jours']],
    } as Record<string, [number, string][]>,
    rapide: { operations: [15, '15 min'], preparation: [60, '1 h'] } as Record<string, [number, string]>,
    videPreparation: 'Rien à signaler en préparation : stocks, sacs et papiers sont à jour.',
    videOperations: 'Aucune alerte opérationnelle active.',
    videTous: 'Aucune alerte active pour ce filtre.',
    inactives: (n: number) => `${n} reportée(s) ou acquittée(s)`,
    masquerInactives: 'Masquer les reportées / acquittées',
    reporteeJusqua: (date: string) => `Reportée jusqu'au ${date}`,
    acquittee: 'Acquittée',
    nouveauRappel: 'Nouveau rappel',
    enPause: 'En pause',
    actif: 'Actif',
    modifier: 'Modifier',
    supprimer: 'Supprimer',
    aucunRappel: 'Aucun rappel planifié. Créez un rappel ponctuel ou récurrent pour un contrôle, une vacation radio ou un traitement.',
    statuts: { emise: 'Émise', acquittee: 'Acquittée', reportee: 'Reportée' } as Record<string, string>,
    effacerHistorique: "Effacer l'historique",
    historiqueVide: "Aucune alerte enregistrée dans l'historique.",
  },
  formulaire: {
    creer: 'Planifier un rappel',
    modifier: 'Modifier le rappel',
    modeles: 'Modèles rapides',
    mode: 'Mode',
    priorite: 'Priorité',
    intitule: 'Intitulé',
    precision: 'Précision (facultatif)',
    dateHeure: 'Date et heure',
    echeancePassee: "Cette date est déjà passée : le rappel s'affichera dès qu'il sera enregistré.",
    recurrence: 'Récurrence',
    pas: 'Tous les (pas)',
    ecran: 'Écran à ouvrir (facultatif)',
    aucunEcran: 'Aucun écran particulier',
    enregistrer: 'Enregistrer le rappel',
    annuler: 'Annuler',
  },
  modeles: {
    preparation: [
      'Contrôler les sacs d\'évacuation',
      'Rotation de la réserve d\'eau',
      'Recharger batteries externes et tester les lampes',
      'Faire une sauvegarde chiffrée',
    ],
    operations: [
      'Vacation radio du groupe',
      'Point de situation au carnet de bord',
      'Relevé de consommation d\'eau et vivres',
      'Relève de quart / veille',
    ],
  } as Record<string, string[]>,
  briefing: {
    bienvenue: 'Bienvenue.',
    rassurer:
      "Kavelo fonctionne sans réseau et garde les données de votre foyer sur cet appareil : rien n'est envoyé ailleurs.",
    promesse: 'Vous pouvez tout remplir plus tard, à votre rythme : chaque écran reste modifiable.',
    outils: 'Kavelo vous offre les outils pour préparer et traverser les crises :',
    carte: ['Carte interactive', 'Risques, lieux utiles et positions du groupe, même sans connexion.'],
    radio: ['Communication hors réseau', 'Messages, positions et SOS par radio, sans réseau mobile.'],
    ia: ['Intelligence artificielle dédiée', 'Conçue spécialement pour la préparation et la gestion de crise.'],
    bonUsage: 'Bon usage',
    regles: [
      'Chaque réponse cite ses sources : vérifiez l\'extrait et sa date.',
      'Les chiffres et les doses viennent des sources, jamais d\'un calcul de l\'IA.',
      'Kavelo ne remplace ni un médecin ni un secouriste, et ne pose aucun diagnostic. Ses contenus médicaux n\'ont pas encore été relus par un professionnel.',
      'Vos données restent sur cet appareil, et sur ceux que vous liez au foyer.',
    ],
    appeler: 'Si un réseau fonctionne, appelez les secours',
    nonDisponible: (outil: string) => `${outil} : pas encore disponible dans cette version.`,
    compris: "J'ai compris, commencer",
  },
};
