// ecrans/parametres: the preview of a territory change and the panel of what still follows the former one.
type Element = { genre: string; habitation?: string | null; titre?: string | null; texte?: string | null; retire?: boolean };

export const changementTerritoire = {
  titre: 'Changer de territoire ?',
  ok: 'Changer de territoire',
  consignesDe: { fr: 'de la France', us: 'des États-Unis', uk: 'du Royaume-Uni' } as Record<string, string>,
  texte: (de: string) =>
    `Les consignes, les scénarios et les listes des sacs suivront désormais celles ${de}. Les données du foyer sont gardées : membres, lieux, sacs, stocks, papiers et plans.`,
  aucun: 'Aucun scénario retenu ni aucune consigne cochée ne dépend du territoire actuel.',
  elements: (de: string) => `Ces éléments suivent les consignes ${de} ; ils seront gardés et signalés :`,
  autres: (n: number) => `… et ${n} autre(s).`,
  element: (e: Element): string => {
    const lieu = e.habitation ?? '';
    switch (e.genre) {
      case 'scenario':
        return `${lieu} : scénario « ${e.titre} », absent du nouveau territoire : il ne figure pas dans ses check-lists.`;
      case 'consigne':
        return e.retire
          ? `${lieu}, « ${e.titre} » : consigne cochée « ${e.texte} », absente du nouveau territoire.`
          : `${lieu}, « ${e.titre} » : consigne cochée « ${e.texte} », remplacée par celle du nouveau territoire, cochée elle aussi : à revoir.`;
      case 'plan-crise':
        return `${lieu} : plan « ${e.titre} », gardé mais absent du nouveau territoire.`;
      case 'operation':
        return `Opération en cours « ${e.titre} », dont le scénario est absent du nouveau territoire.`;
      default:
        return e.texte ?? e.titre ?? e.genre;
    }
  },
  panneau: {
    titre: "Éléments de l'ancien territoire",
    texte: (de: string) =>
      `Depuis le changement de territoire, ces éléments suivent encore les consignes ${de}. Retirez ou décochez ce qui ne vaut plus, ou masquez la liste.`,
    retirerScenario: 'Retirer le scénario',
    decocher: 'Décocher',
    terminer: "Terminer l'opération",
    masquer: 'Masquer la liste',
  },
  langue: {
    fr: 'Afficher Kavelo en français',
    en: 'Afficher Kavelo en anglais',
    'en-GB': 'Afficher Kavelo en anglais britannique',
    detail: "L'interface redémarre dans cette langue. Elle reste modifiable dans Paramètres › Affichage et sécurité.",
  } as Record<string, string>,
};
