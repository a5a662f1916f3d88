// The preparation journey's preferences (composants/suiviPreparation): the
// water goals, shared by the pantry and the journey, and the optional steps.
export const suivi = {
  objectifsEau: {
    3: { libelle: '72 heures', detail: 'Consigne officielle minimale' },
    14: { libelle: '2 semaines', detail: 'Coupure prolongée' },
    30: { libelle: '1 mois', detail: 'Isolement durable' },
    90: { libelle: '3 mois', detail: 'Autonomie avancée' },
  } as Record<number, { libelle: string; detail: string }>,
  autreObjectif: (n: number) => `${n} jours`,
  etapes: {
    scenarios: { libelle: 'Scénarios', detail: 'Les risques choisis pour chaque lieu' },
    plan: { libelle: 'Plan familial', detail: 'Contacts, points de convergence, base arrière' },
    crises: { libelle: 'Plans par crise', detail: 'Un plan par lieu et par scénario' },
    checklists: { libelle: 'Check-lists', detail: 'Les tâches de chaque lieu' },
    entretien: { libelle: 'Entretien', detail: 'Péremptions et contrôle des sacs' },
  } as Record<string, { libelle: string; detail: string }>,
};
