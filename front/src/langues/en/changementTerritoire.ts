import type { Textes } from '../fr';

export const changementTerritoire: Textes['changementTerritoire'] = {
  titre: 'Change territory?',
  ok: 'Change territory',
  consignesDe: { fr: 'of France', us: 'of the United States', uk: 'of the United Kingdom' },
  texte: (de: string) =>
    `Guidance, scenarios and bag lists will now follow those ${de}. The household data is kept: members, places, bags, supplies, papers and plans.`,
  aucun: 'No chosen scenario or checked guidance depends on the current territory.',
  elements: (de: string) => `These items follow the guidance ${de}; they will be kept and flagged:`,
  autres: (n: number) => `… and ${n} more.`,
  element: (e) => {
    const lieu = e.habitation ?? '';
    switch (e.genre) {
      case 'scenario':
        return `${lieu}: scenario “${e.titre}”, absent from the new territory: it is not in its checklists.`;
      case 'consigne':
        return e.retire
          ? `${lieu}, “${e.titre}”: checked guidance “${e.texte}”, absent from the new territory.`
          : `${lieu}, “${e.titre}”: checked guidance “${e.texte}”, replaced by the new territory's, also checked: to review.`;
      case 'plan-crise':
        return `${lieu}: plan “${e.titre}”, kept but absent from the new territory.`;
      case 'operation':
        return `Running operation “${e.titre}”, whose scenario is absent from the new territory.`;
      default:
        return e.texte ?? e.titre ?? e.genre;
    }
  },
  panneau: {
    titre: 'Items of the former territory',
    texte: (de: string) =>
      `Since the change of territory, these items still follow the guidance ${de}. Remove or uncheck what no longer applies, or hide the list.`,
    retirerScenario: 'Remove the scenario',
    decocher: 'Uncheck',
    terminer: 'End the operation',
    masquer: 'Hide the list',
  },
  langue: {
    fr: 'Show Kavelo in French',
    en: 'Show Kavelo in English',
    'en-GB': 'Show Kavelo in British English',
    detail: 'The interface restarts in this language. It can still be changed under Settings › Display and security.',
  },
};
