// The dictation button and the fields that carry it.
import type { Textes } from '../fr';

export const boutonDictee: Textes['boutonDictee'] = {
  dicter: 'Dictate the question, transcribed on this machine',
  dicterChamp: 'Dictate, transcribed on this machine',
  indisponible: 'Voice input unavailable: Whisper model or whisper-cli missing.',
  sansMicro: 'No microphone found: plug one in, then try again.',
  terminer: 'Finish and transcribe (Esc to cancel)',
  transcription: 'Transcribing…',
  enCours: 'Transcription in progress',
  reste: (n: number) => `≈ ${n} s`,
  dicterEntree: 'Dictate the entry, transcribed on this machine',
  dicterArticle: 'Dictate the item, for example “3 cans of tuna expiring 12 May 2026 in the garage”',
  articleCompris: (x: string) => `Understood: “${x}”`,
  articleIncomplet: 'Check the name and quantity before saving.',
  completer: 'Complete with the assistant',
  completion: 'Completing…',
  completes: (x: string) => `Completed by the assistant: ${x}.`,
  ecartes: (x: string) => `Set aside, not in the sentence: ${x}.`,
  rienComplete: 'The assistant found nothing to complete.',
  champsArticle: {
    categorie: 'category', nom: 'name', quantite: 'quantity', unite: 'unit', litres_par_unite: 'litres per unit',
    emplacement: 'location', peremption: 'expiry',
  },
};

export const voixLecture: Textes['voixLecture'] = {
  titre: 'Reading voice',
  intro: 'The voice that reads the sheets, the guides and the podcast listening.',
  naturelle: 'Kavelo natural voice',
  naturelleDetail: 'Neural speech synthesis, computed on the device, with no connection.',
  naturelleAbsente: 'Comes with the base pack: update it from the Resources page to get it.',
  modele: 'Voice model: Supertonic 3 by Supertone, under the OpenRAIL-M licence.',
  appareil: 'Device voice',
  appareilDetail: "The system's speech synthesis, more mechanical. It also takes over when the natural voice is missing.",
  voix: 'Voice',
  nomVoix: (i: number) => (i < 5 ? `Female voice ${i + 1}` : `Male voice ${i - 4}`),
  exemple: 'Listen to a sample',
  arreter: 'Stop',
  texteExemple:
    'Hello, I am the Kavelo voice. If someone feels faint, lay them down, watch their breathing and call the emergency services.',
};
