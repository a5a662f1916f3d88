import type { Textes } from '../fr';

export const reglagesSecurite: Textes['reglagesSecurite'] = {
  effacement: {
    bilan: (fichiers, documents) =>
      `Wipe complete: ${fichiers} file(s) deleted, ${documents} personal document(s) removed from the index.`,
    redemarrer: 'Restart the interface',
  },
  langue: {
    titre: 'Language',
    libelle: 'Interface language',
    systeme: (nom: string) => `System language (${nom})`,
    explication:
      "Guidance, library documents and the assistant's answers keep the language of their sources. The interface restarts to apply the change: the lock code may be asked again.",
  },
  pourcent: (n: number) => `${n}%`,
  taille: {
    titre: 'Text size',
    texte:
      'Enlarges all of Kavelo: text, buttons and boxes. When the window becomes too narrow for the larger text, the layout switches to the tablet or phone format.',
    libelle: 'Size',
    noms: { 90: 'Small (90%)', 100: 'Normal (100%)', 115: 'Large (115%)', 130: 'Very large (130%)', 150: 'Huge (150%)' },
  },
  horloge: {
    titre: 'Clock',
    affichage: 'Display',
    choix: {
      lisible: 'Time and date (22:43 · Wed Nov 25)',
      'groupe-date-heure': 'Date-time group (252243A NOV 26)',
      masquee: 'Hidden',
    },
    utc: "Universal time (UTC, zone Z) instead of the device's time",
    noteUtc: 'Useful when your correspondents date their messages in universal time, as rescue teams do.',
  },
  nuit: {
    titre: 'Night mode',
    explication: (touche: string) => `Red on black, to keep your night vision. Quick toggle: the “Night” button or ${touche} + Shift + N.`,
    actif: 'Night mode on',
    luminosite: (n: number) => `Brightness: ${n}%`,
  },
  sons: {
    titre: 'Sounds and vibrations',
    gestes: 'Interface gestures',
    bruitages: 'Sound effects',
    vibrations: 'Vibrations',
    evenements: 'Important events',
    bip: 'Beep',
    vibration: 'Vibration',
    sansVibreur: 'This system gives no access to the vibrator: only sounds apply.',
    couper: (mah: string, part: string) => `Turning it off would save about ${mah} mAh a day, or ${part}% of battery.`,
    coupe: (mah: string, part: string) => `Off: about ${mah} mAh saved a day, or ${part}% of battery.`,
    moinsDe: (n: string) => `less than ${n}`,
    pasMesure: 'Saving not measured yet: it shows after the first gestures.',
    hypotheses: (jours: number) =>
      `Average over ${jours} day${jours === 1 ? '' : 's'} of use. Estimate: vibrator 80 mA, audio output 40 mA for 3 seconds after each sound, 4,000 mAh battery.`,
  },
  economie: {
    titre: 'Low power',
    active: 'On right now.',
    inactive: 'Off right now.',
    effets: (min: number) => [
      'Animations off.',
      'Automatic refreshes 4 times further apart.',
      'Position shared with the group at most every 15 minutes, plus on each move.',
      `Assistant stopped after ${min} min without a question, instead of 5 min.`,
    ],
    mode: 'Mode',
    choix: { non: 'Off', oui: 'Always on' },
    batterie: (n: number) => `Below ${n}% battery, not charging`,
    sansBatterie: 'This system does not give the battery state to Kavelo: manual mode only.',
    niveau: (n: number) => `Battery: ${n}%`,
    enCharge: ', charging',
    seuil: (n: number) => `Threshold: ${n}%`,
    veille: 'Stop the assistant after (minutes)',
  },
  modeAssistant: {
    titre: 'Assistant mode',
    texte: 'The less memory the device has, the less the assistant does per question.',
    memoire: (go: string) => `This device reports ${go} GB of memory`,
    memoireInconnue: "This device's memory is unknown",
    conseille: (palier: string) => `: ${palier} mode advised.`,
    point: '.',
    mode: 'Mode',
    automatique: 'Automatic',
    automatiqueConseille: (palier: string) => `Automatic (${palier})`,
    option: (nom: string, detail: string) => `${nom}: ${detail}`,
    aucunModele: "No installed language model fits in this device's memory: the assistant shows the passages without writing an answer.",
    etat: 'The state of the assistant',
  },
  sos: {
    titre: 'Quick SOS',
    explication: (touche: string) =>
      `Holding ${touche} + Shift + S for 2 seconds broadcasts an SOS with your position to the whole group, even with Kavelo locked. A countdown shows; letting go cancels. The radio is connected if it is not.`,
    statut: 'Status carried by the SOS',
    statuts: 'The list of radio statuses',
    ios: "This system does not let Kavelo watch the device's buttons: create a system shortcut that opens the address kavelo://sos; Kavelo opens and sends the SOS after five seconds unless cancelled.",
    volume: 'Long press on volume down',
    choisirTouche: 'Choose the programmable key',
    changerTouche: 'Change the programmable key',
    appuyez: "Press the device's programmable key…",
    retenue: (n: number) => `Key set (code ${n}).`,
    oublier: 'Forget the key',
    noteTouche: 'The key works only while Kavelo is on screen, not with the screen off or from another app.',
  },
  dicteeBouton: {
    titre: 'Dictation by button',
    explication:
      'A key opens the assistant or messages and starts dictation: held, it listens until released; pressed briefly, it starts listening and a second press stops it. The question goes to the assistant as soon as it is transcribed; the radio message is placed in the field for review. No effect while Kavelo is locked.',
    choisirAssistant: 'Choose the assistant key',
    changerAssistant: 'Change the assistant key',
    choisirRadio: 'Choose the radio message key',
    changerRadio: 'Change the radio message key',
    dejaPrise: 'This key is already used for the SOS or the other dictation.',
    raccourcis: 'Shortcuts for the system buttons',
    noteRaccourcis:
      "When the device keeps its button to itself, two entries (dictation and radio message) are added to the system's list of apps, to bind to the button in its settings; they also work in dedicated-device mode, one press starting and the next stopping the listening.",
  },
  securite: 'The lock code, the duress code, screen masking and the wipe',
};
