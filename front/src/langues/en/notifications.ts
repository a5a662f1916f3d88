import type { Textes } from '../fr';

import type { Lecteur } from '../../notifications/lecteur';

const liste = (v: string[]) => v.join(', ');
const devant = (v: string[], sep: string) => (v.length ? `${liste(v)}${sep}` : '');

export const notifications: Textes['notifications'] = {
  reglagesVue: {
    intro:
      'What Kavelo reports, and when: preparation reminders (expiration dates, papers, bags, backup) and operations alerts (SOS, radio messages, battery, supplies).',
    systeme: 'System and privacy',
    preparation: 'Preparation mode',
    operations: 'Operations mode',
    essai: 'Channel test',
    actives: 'Turn on the notification system',
    systemeCase: 'Also post to the system notifications (lock screen and status bar)',
    discret: 'Discreet mode on the lock screen',
    autorisation: (etat: string) => `System permission: ${etat}`,
    permissions: {
      accordee: 'Granted',
      refusee: "Denied (turn it back on in the device's settings)",
      'a-demander': 'Not asked yet',
      indisponible: 'In-app notifications only on this system',
    },
    autoriser: 'Allow system notifications',
    permission: 'The permission for system notifications',
    bip: 'Beep for important events',
    vibration: 'Vibration for important events',
    sonEtVibrationsDetail: 'These two boxes apply to this device only: they are saved with the display settings, not with the household.',
    preparationActives: 'Turn on preparation alerts',
    seuilPeremption: 'Warn before supplies and bag items expire',
    seuilPapiers: 'Warn before papers and prescriptions expire',
    sacs: 'Remind the twice-yearly check of bags and batteries',
    cave: 'Remind the cellar bottles to drink before they go past',
    sauvegarde: 'Encrypted backup reminder',
    heuresCalmes: 'Quiet hours (do not disturb at night in preparation mode)',
    debut: 'Start',
    fin: 'End',
    operationsActives: 'Turn on operations alerts',
    sos: 'Priority radio SOS (overrides quiet hours and alerts at once)',
    messages: 'Unread radio messages (LoRa and local Wi-Fi)',
    signalements: 'Danger reports shared on the map by the group',
    liaison: 'Radio link lost and plain-text mode detected',
    batterie: 'Low battery alert (not charging)',
    batterieModule: 'Radio module battery alert, from',
    autonomie: 'Critical supply alert threshold (water and food)',
    point: 'Status update reminder interval (logbook)',
    silence: 'Alert when a group contact stays silent during an operation',
    desactive: 'Off',
    jours: (n: number) => `${n} days`,
    minutes: (n: number) => (n >= 60 && n % 60 === 0 ? `${n / 60} h` : `${n} min`),
    pourcent: (n: number) => `${n}%`,
    enregistre: 'Notification settings saved.',
    testerPreparation: 'Test Preparation',
    testerOperations: 'Test Operations (critical)',
    refusees:
      "Beep and vibration played, but Kavelo's notifications are denied: allow them in the device's settings, under Notifications, then try again.",
    indisponibles: 'Beep and vibration played: this device does not show system notifications.',
    titrePreparation: 'Kavelo · Preparation test',
    corpsPreparation: 'Example of a supplies and bags check reminder.',
    titreOperations: 'Kavelo · Operations test',
    corpsOperations: 'Example of a critical priority operations alert.',
    envoyee: 'Test notification sent.',
    essais: 'System notifications',
  },
  alertes: {
    'prep-perimes': (v: Lecteur) => [
      v.un('n') ? '1 expired item to replace' : `${v.n('n')} expired items to replace`,
      v.l('exemples').length ? `Including: ${liste(v.l('exemples'))}.` : 'Check your emergency supplies and go-bags.',
    ],
    'prep-peremptions-proches': (v: Lecteur) => [
      v.un('n') ? `1 item expires within ${v.n('jours')} d` : `${v.n('n')} items expire soon (from ${v.n('jours')} d)`,
      v.l('exemples').length ? `Use first: ${liste(v.l('exemples'))}.` : 'Plan to rotate your supplies.',
    ],
    'prep-energie-sacs': (v: Lecteur) => [
      v.n('dus') > 0
        ? (v.un('dus') ? '1 battery or power bank due' : `${v.n('dus')} batteries or power banks due`)
        : (v.un('n') ? '1 power check upcoming' : `${v.n('n')} power checks upcoming`),
      v.l('exemples').length ? `In go-bags: ${liste(v.l('exemples'))}.` : 'Check batteries and backup power banks in your go-bags.',
    ],
    'prep-sacs-verification': (v: Lecteur) => v.n('jamais') > 0 && v.n('jamais') === v.n('n') ? [
      v.un('n') ? '1 go-bag never checked yet' : `${v.n('n')} go-bags never checked yet`,
      v.l('membres').length ? `No check noted yet for: ${liste(v.l('membres'))}. Check them once now, then every 6 months.` : 'Check them once now, then every 6 months.',
    ] : [
      v.un('n') ? '1 go-bag due for a check' : `${v.n('n')} go-bags due for a check`,
      v.l('membres').length ? `6-month check due for: ${liste(v.l('membres'))}.` : 'Checking go-bags every 6 months is recommended.',
    ],
    'prep-sacs-incomplets': (v: Lecteur) => [
      `${v.un('manquants') ? '1 item missing' : `${v.n('manquants')} items missing`} across ${v.un('n') ? '1 go-bag' : `${v.n('n')} go-bags`}`,
      v.l('membres').length ? `Affected bags: ${liste(v.l('membres'))}.` : 'Complete your emergency go-bags.',
    ],
    'prep-papiers-expires': (v: Lecteur) => [
      v.un('n') ? '1 expired document or prescription' : `${v.n('n')} expired documents or prescriptions`,
      v.l('exemples').length ? `Renew: ${liste(v.l('exemples'))}.` : 'Update your copies in Documents.',
    ],
    'prep-papiers-proches': (v: Lecteur) => [
      v.un('n') ? `1 document expires in ${v.n('jours')} d` : `${v.n('n')} documents expire soon (from ${v.n('jours')} d)`,
      v.l('exemples').length ? `Affected: ${liste(v.l('exemples'))}.` : 'Plan ahead for renewal.',
    ],
    'prep-eau-72h': (v: Lecteur) => [
      `Drinking water below 72 h goal (${v.d('jours')} d)`,
      `${v.d('litres')} L currently stored: add water to cover at least 3 days.`,
    ],
    'prep-prioritaires': (v: Lecteur) => [
      v.un('n') ? '1 priority recommendation for your places' : `${v.n('n')} priority recommendations for your places`,
      'Review the analysis of your places to address these items.',
    ],
    'prep-ramonage': (v: Lecteur) => (v.n('jours') < 0
      ? [`Chimney sweep overdue: ${v.s('lieu')}`, `The yearly sweep was due on ${v.date('prochain')}. Have the chimney swept, then enter the new date for this place.`]
      : [`Chimney sweep coming up: ${v.s('lieu')}`, `Due by ${v.date('prochain')}: book a chimney sweep, then enter the date of the visit for this place.`]),
    'prep-chaudiere': (v: Lecteur) => (v.n('jours') < 0
      ? [`Heating service overdue: ${v.s('lieu')}`, `The yearly service was due on ${v.date('prochain')}. Have the furnace or boiler serviced, then enter the new date for this place.`]
      : [`Heating service coming up: ${v.s('lieu')}`, `Due by ${v.date('prochain')}: book a heating technician, then enter the date of the visit for this place.`]),
    'prep-objets-perimes': (v: Lecteur) => [
      v.un('n') ? '1 item in your home to replace or service' : `${v.n('n')} items in your home to replace or service`,
      `${devant(v.l('objets'), ': ')}the expiry date you entered has passed. Enter the new date once done.`,
    ],
    'prep-objets-peremptions': (v: Lecteur) => [
      v.un('n') ? `1 item in your home expires within ${v.n('jours')} d` : `${v.n('n')} items in your home expire within ${v.n('jours')} d`,
      `${devant(v.l('objets'), ': ')}plan to replace or service them.`,
    ],
    'prep-entretiens-retard': (v: Lecteur) => [
      v.un('n') ? '1 maintenance task overdue' : `${v.n('n')} maintenance tasks overdue`,
      `${devant(v.l('objets'), ': ')}do the task, then record it in the place's maintenance plan.`,
    ],
    'prep-entretiens-proches': (v: Lecteur) => [
      v.un('n') ? `1 maintenance task due within ${v.n('jours')} d` : `${v.n('n')} maintenance tasks due within ${v.n('jours')} d`,
      `${devant(v.l('objets'), '. ')}Check, batteries, recharge or service: the place's maintenance plan has the details.`,
    ],
    'prep-garanties': (v: Lecteur) => [
      v.un('n') ? `1 warranty ends within ${v.n('jours')} d` : `${v.n('n')} warranties end within ${v.n('jours')} d`,
      `${devant(v.l('objets'), '. ')}Try them now: report a fault to the seller before the warranty ends, with the receipt.`,
    ],
    'prep-cave': (v: Lecteur) => [
      v.n('passees') > 0
        ? `Cellar: ${v.un('passees') ? '1 bottle' : `${v.n('passees')} bottles`} past their window`
        : `Cellar: ${v.un('a_finir') ? '1 bottle' : `${v.n('a_finir')} bottles`} to drink this year`,
      v.n('passees') > 0 && v.n('a_finir') > 0
        ? `And ${v.n('a_finir')} in their final year. A simple reminder, which can be turned off in the notification settings.`
        : 'A simple reminder, which can be turned off in the notification settings.',
    ],
    'prep-sauvegarde-aucune': () => [
      'No encrypted backup created yet',
      "Export an encrypted .kavelo backup so you don't lose your household data.",
    ],
    'prep-sauvegarde-ancienne': (v: Lecteur) => [
      `Encrypted backup is ${v.n('jours')} days old`,
      'Create a fresh .kavelo backup to protect recent changes.',
    ],
    'op-sos-radio': (v: Lecteur) => [
      v.un('n') ? `SOS received from ${v.s('de')}` : `${v.n('n')} unread radio SOS (latest: ${v.s('de')})`,
      v.s('texte') || 'Priority distress signal received on the group channel.',
    ],
    'op-messages-non-lus': (v: Lecteur) => [
      v.un('n') ? `Radio message from ${v.s('de')}` : `${v.n('n')} unread radio messages (latest: ${v.s('de')})`,
      Array.from(v.s('texte')).slice(0, 120).join('') || 'Open group messages.',
    ],
    'op-radio-coupee': (v: Lecteur) => ['Radio link lost', v.s('erreur')],
    'op-radio-en-clair': () => [
      'Radio module in amateur (unencrypted) mode',
      'Only SOS and statuses are sent over LoRa. Disable Licensed mode to encrypt the channel.',
    ],
    'op-batterie-module': (v: Lecteur) => [
      `Radio module battery: ${v.n('pourcent')}%`,
      `${v.duree('autonomie_min') ? `About ${v.duree('autonomie_min')} left at the current rate. ` : ''}Charge the LoRa module or swap its battery: once flat, it can no longer send messages or SOS.`,
    ],
    'op-batteries-groupe': (v: Lecteur) => [
      v.n('n') === 1 ? "A group member's module is almost flat" : `${v.n('n')} group modules almost flat`,
      `${v.membres().map((m) => `${m.nom} (${m.pourcent}%)`).join(', ')}. Tell them to charge their module before radio contact is lost.`,
    ],
    'op-dangers-carte': (v: Lecteur) => [
      v.un('n') ? '1 hazard report on the map' : `${v.n('n')} hazard reports shared by the group`,
      v.l('exemples').length ? `Reported: ${liste(v.l('exemples'))}.` : 'Check the tactical map.',
    ],
    'op-contacts-silencieux': (v: Lecteur) => [
      v.un('n') ? `1 contact silent for > ${v.n('minutes')} min` : `${v.n('n')} contacts silent for > ${v.n('minutes')} min`,
      v.l('contacts').length ? `No signal from: ${liste(v.l('contacts'))}.` : 'Consider a radio check-in.',
    ],
    'op-eau-critique': (v: Lecteur) => [
      `Critical water supply: ${v.d('jours')} d`,
      v.b('rythme')
        ? 'Based on current consumption rate: ration water or locate a water source.'
        : 'Insufficient water for the ongoing incident: prepare resupply.',
    ],
    'op-vivres-critique': (v: Lecteur) => [
      `Critical food supply: ${v.d('jours')} d`,
      'Based on current consumption rate: adjust rations.',
    ],
    'op-articles-critiques': (v: Lecteur) => [
      v.un('n') ? '1 supply nearly depleted' : `${v.n('n')} supplies nearly depleted`,
      v.l('exemples').length ? `Under 2 days left: ${liste(v.l('exemples'))}.` : 'Review remaining resources.',
    ],
    'op-point-situation': (v: Lecteur) => [
      `Status update due (${v.s('evenement')})`,
      `No logbook entry for ${v.n('minutes')} min: record household and supply status.`,
    ],
    'op-batterie-faible': (v: Lecteur) => [
      `Low battery (${v.n('pourcent')}%)`,
      `This device's battery is at ${v.n('pourcent')}% and is not charging.`,
    ],
  } as Record<string, (v: Lecteur) => [string, string]>,
  duree: {
    minutes: (n: number) => `${n} min`,
    heures: (n: number) => `${n} h`,
    jours: (n: number) => `${n} days`,
  },
  categories: {
    peremption: 'Expiry', sacs: 'Go-bags', energie: 'Batteries', papiers: 'Documents', autonomie: 'Autonomy',
    situation: 'Places', ramonage: 'Chimney', chaudiere: 'Heating', sauvegarde: 'Backup', rappel: 'Reminder',
    sos: 'SOS', radio: 'Radio', carte: 'Map', ressources: 'Supplies', operation: 'Operation', batterie: 'Battery',
    garantie: 'Warranty', entretien: 'Maintenance', cave: 'Cellar',
  } as Record<string, string>,
  modes: { preparation: 'Preparedness', operations: 'Operations' } as Record<string, string>,
  priorites: { critique: 'Critical', attention: 'Warning', info: 'Info' } as Record<string, string>,
  recurrences: {
    aucune: 'Once', horaire: 'Every hour', quotidienne: 'Every day',
    hebdomadaire: 'Every week', mensuelle: 'Every month', semestrielle: 'Every 6 months',
  } as Record<string, string>,
  echeances: {
    atteinte: 'Due now',
    minutes: (n: number) => `In ${n} min`,
    heures: (n: number) => `In ${n} h`,
    jours: (n: number) => `In ${n} d`,
    pause: 'Paused',
  },
  centre: {
    entete: 'Watch · Preparedness & Operations',
    titre: 'Notification center',
    reglages: 'Settings',
    fermer: 'Close',
    desactivees: 'Notifications are turned off in the settings.',
    calmes: 'Quiet hours on: only critical alerts get through.',
    onglets: { actives: 'Active', rappels: 'Reminders', historique: 'History' },
    lesDeux: 'Both modes',
    avecCompte: (libelle: string, n: number) => `${libelle} (${n})`,
    toutes: 'All',
    toutAcquitter: 'Acknowledge all',
    ouvrir: 'Open',
    acquitter: 'Acknowledge',
    marquerFait: 'Mark done',
    reporter: 'Snooze',
    reports: {
      operations: [[15, '15 min'], [60, '1 h'], [240, '4 h']],
      preparation: [[60, '1 h'], [1440, 'Tomorrow'], [10080, '7 days']],
    } as Record<string, [number, string][]>,
    rapide: { operations: [15, '15 min'], preparation: [60, '1 h'] } as Record<string, [number, string]>,
    videPreparation: 'Nothing to report in preparedness: supplies, go-bags and documents are up to date.',
    videOperations: 'No active operations alert.',
    videTous: 'No active alert for this filter.',
    inactives: (n: number) => `${n} snoozed or acknowledged`,
    masquerInactives: 'Hide snoozed / acknowledged',
    reporteeJusqua: (date: string) => `Snoozed until ${date}`,
    acquittee: 'Acknowledged',
    nouveauRappel: 'New reminder',
    enPause: 'Pause',
    actif: 'Resume',
    modifier: 'Edit',
    supprimer: 'Delete',
    aucunRappel: 'No reminder planned. Create a one-off or repeating reminder for a check, a radio check-in or a treatment.',
    statuts: { emise: 'Issued', acquittee: 'Acknowledged', reportee: 'Snoozed' } as Record<string, string>,
    effacerHistorique: 'Clear history',
    historiqueVide: 'No alert recorded in the history.',
  },
  formulaire: {
    creer: 'Plan a reminder',
    modifier: 'Edit the reminder',
    modeles: 'Quick templates',
    mode: 'Mode',
    priorite: 'Priority',
    intitule: 'Title',
    precision: 'Details (optional)',
    dateHeure: 'Date and time',
    echeancePassee: 'This date has already passed: the reminder will show as soon as it is saved.',
    recurrence: 'Repeat',
    pas: 'Every (step)',
    ecran: 'Screen to open (optional)',
    aucunEcran: 'No particular screen',
    enregistrer: 'Save reminder',
    annuler: 'Cancel',
  },
  modeles: {
    preparation: [
      'Check the go-bags',
      'Rotate the water supply',
      'Recharge power banks and test the flashlights',
      'Make an encrypted backup',
    ],
    operations: [
      'Group radio check-in',
      'Status update in the logbook',
      'Water and food consumption reading',
      'Watch handover',
    ],
  } as Record<string, string[]>,
  briefing: {
    bienvenue: 'Welcome.',
    rassurer: "Kavelo works without a network and keeps your household's data on this device: nothing is sent elsewhere.",
    promesse: 'You can fill everything in later, at your own pace: every screen stays editable.',
    outils: 'Kavelo gives you the tools to prepare for and get through a crisis:',
    carte: ['Interactive map', 'Hazards, useful places and group positions, even offline.'],
    radio: ['Off-grid communication', 'Messages, positions and SOS by radio, without a cell network.'],
    ia: ['Dedicated assistant', 'Designed for preparedness and crisis management.'],
    bonUsage: 'Good practice',
    regles: [
      'Every answer cites its sources: check the excerpt and its date.',
      'Figures and doses come from the sources, never from an AI calculation.',
      'Kavelo replaces neither a doctor nor a first responder, and makes no diagnosis. Its medical content has not yet been reviewed by a professional.',
      'Your data stays on this device, and on the ones you link to the household.',
    ],
    appeler: 'If a network works, call for help',
    nonDisponible: (outil: string) => `${outil}: not available yet in this version.`,
    compris: 'Got it, start',
  },
};
