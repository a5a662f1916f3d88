import type { Textes } from '../fr';

export const loisEtatsUnis: Textes['loisEtatsUnis'] = {
  titreEtat: "Your state's law",
  titreNation: "Your nation's law",
  avertissement:
    'This is information, not legal advice. Kavelo quotes the law in force as published on the official legislation site on the date shown under each provision, without review by a lawyer; local rules are not included. Check with the authority named before relying on it.',
  avertissementRoyaumeUni:
    'This is information, not legal advice. Kavelo quotes the law in force as published on legislation.gov.uk on the date shown under each provision, without review by a lawyer; byelaws and other local rules are not included. Check with the authority named, or take legal advice, before relying on it.',
  choisirEtat: "Choose the household's state under Household to see your state's law; only federal rules are shown.",
  choisirNation: "Choose the household's nation under Household to see its law; only the rules that apply across the United Kingdom are shown.",
  statuts: {
    autorise: 'Allowed without a permit, under the conditions summarized below',
    permis: 'Requires a permit, license or training',
    interdit: 'Prohibited',
    variable: 'Varies by county, area or species',
  },
  nonConfirme: ' (not confirmed)',
  pasDeLoiEtat: 'No state law on this subject',
  pasDeRegleFederale: 'No federal rule on this subject',
  pasDeLoiNation: 'No law of the nation on this subject',
  pasDeRegleCommune: 'No United Kingdom-wide rule on this subject',
  aReverifier: 'To recheck',
  ancienne: 'Checked more than a year ago',
  ficheIncomplete:
    'Incomplete sheet: an official text on this subject could not be gathered. Do not rely on this status; ask the agency.',
  ficheAncienne: 'This sheet was checked 12 months ago or more: the law may have changed since.',
  ceQuiManque: (x: string) => `What is missing: ${x}`,
  motif: (x: string) => `Reason: ${x}`,
  resume: "Kavelo's summary (the cited section is the authoritative text):",
  version: (v: string, r: string) => `Version of ${v} · gathered on ${r}`,
  texteOfficiel: (hote: string) => `Official text: ${hote}`,
  verifiee: (d: string) => `Sheet checked on ${d} on the official sites.`,
  pasDeFiche: 'No sheet yet: the official text exists but could not be gathered. Nothing can be concluded about the law: ask the agency.',
  noteAbsence: 'No state law or federal rule was found on this subject at the last check.',
  noteAbsenceRoyaumeUni: 'No law of the nation or United Kingdom-wide rule was found on this subject at the last check.',
  nonCouvert: 'This subject is not covered yet for this jurisdiction.',
  pagesARelever: 'Official pages to gather:',
  agence: 'Agency in charge:',
  loi: 'The law on blades',
};
