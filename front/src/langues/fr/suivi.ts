// The preparation journey's preferences (composants/suiviPreparation): the
// water goals, shared by the pantry and the journey.
export const suivi = {
  objectifsEau: {
    3: { libelle: '72 heures', detail: 'Consigne officielle minimale' },
    14: { libelle: '2 semaines', detail: 'Coupure prolongée' },
    30: { libelle: '1 mois', detail: 'Isolement durable' },
    90: { libelle: '3 mois', detail: 'Autonomie avancée' },
  } as Record<number, { libelle: string; detail: string }>,
  autreObjectif: (n: number) => `${n} jours`,
};
