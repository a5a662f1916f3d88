// The home screen: the two mode cards, their measures and actions, the
// running event and the footer.
import type { Textes } from '../fr';

export const accueil: Textes['accueil'] = {
  tableauDeBord: 'The household figures',
  notifications: {
    aucune: 'Alerts',
    actives: (n: number) => (n === 1 ? '1 alert' : `${n} alerts`),
    titre: 'Notification center',
    aria: 'Notifications',
    ariaActives: (n: number) => `Notifications: ${n} active`,
  },
  evenement: {
    enCours: (titre: string) => `Incident in progress: ${titre}`,
    depuis: (duree: string) => `Running for ${duree}`,
    lieu: (lieu: string) => ` · ${lieu}`,
    consignes: ' · open the guidance',
  },
  preparation: {
    mode: 'Mode 1 · before the crisis',
    titre: 'Preparation',
    description: 'What the household has already prepared, from what is entered in Kavelo, and the next step of the journey.',
    entrer: 'Enter preparation',
    miseEnPlace: 'Guided setup',
    sauvegarde: 'Backup due',
    derniereSauvegarde: (n: number) => `Last backup ${n} days ago`,
    aucuneSauvegarde: 'No backup of your data',
  },
  operations: {
    mode: 'Mode 2 · during the crisis',
    titre: 'Operations',
    description: 'The running incident, the radio and the food in stock, to follow a crisis with no network.',
    enCours: 'In progress',
    entrer: 'Enter operations',
    declencher: 'Start an incident',
  },
  mesures: {
    foyerLieux: 'Household · places',
    taches: 'Tasks done',
    prioritaires: 'Priority',
    eau: 'Water',
    eauJours: (n: string) => `Water · ${n} d`,
    perimes: 'Expired',
    bientot: 'Expiring < 30 d',
    evenement: 'Incident',
    aucun: 'None',
    aPortee: 'In radio range',
    radio: 'Radio',
    inactive: 'Inactive',
    kcal: 'kcal in stock',
    kcalImperial: 'calories in stock (kcal)',
    vivresJours: (n: string) => `Food · ${n} d`,
    indisponible: 'not available yet',
    eauGallons: (gal: string, l: string) => `${gal} gal (${l} L)`,
  },
  pied: {
    secours: 'Emergency',
    raccourcis: 'Shortcuts',
    version: (v: string) => `Version ${v} · What's new`,
    versionAria: (v: string) => `Version ${v}, see what's new`,
    versionTitre: "What's new in Kavelo",
  },
};
