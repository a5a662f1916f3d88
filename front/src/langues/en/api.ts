import type { Textes } from '../fr';

export const api: Textes['api'] = {
  numerosUrgence: {
    samu: { service: 'SAMU (medical emergencies)', court: 'SAMU', detail: null },
    police: { service: 'Police, gendarmerie', court: 'Police', detail: null },
    pompiers: { service: 'Fire department', court: 'Fire', detail: null },
    europe: { service: 'European emergency number', court: 'Emergency', detail: null },
    sms: { service: 'Emergency by text message', court: 'Text', detail: 'Deaf, hard of hearing' },
    urgences: { service: 'Police, fire, ambulance', court: 'Emergency', detail: null },
    antipoison: { service: 'Poison Help, poison control centers', court: 'Poison', detail: null },
    detresse: { service: '988 Suicide & Crisis Lifeline', court: 'Crisis', detail: 'Call or text' },
    nhs111: { service: 'NHS 111, urgent care that is not life-threatening', court: 'NHS 111', detail: 'England, Scotland, Wales' },
    'police-hors-urgence': { service: 'Police, non-emergency', court: 'Police', detail: null },
    'uk.urgences': { service: 'Police, fire, ambulance, coastguard', court: 'Emergency', detail: null },
    'uk.sms': { service: 'emergencySMS, emergency by text', court: 'Text', detail: 'Deaf, hard of hearing, after registering' },
  },
  poisonHelp: 'Poison Help',
  depuis: {
    minutes: (m: number) => `${m} min`,
    heures: (h: number, mm: string) => `${h} h ${mm}`,
    jours: (j: number, h: number) => `${j} d ${h} h`,
  },
  reference: {
    article: (a: string) => `art. ${a}`,
    guide: (p: string) => `Guide ${p}`,
    fiche: (p: string) => `guide ${p}`,
    page: (p: string) => `p. ${p}`,
  },
  paliers: {
    complet: { nom: 'Full', detail: 'Written answers, largest model' },
    leger: { nom: 'Light', detail: 'Written answers, smaller model' },
    minimal: { nom: 'Minimal', detail: 'Short answers, very little memory' },
    extraitsSeuls: { nom: 'Excerpts only', detail: 'The passages found, not written up' },
  },
};
