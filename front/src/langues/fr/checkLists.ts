// The check lists: one list of guidance tasks per place and scenario.
export const checkLists = {
  intro: 'Une liste par lieu et par scénario. Chaque consigne renvoie à la page du guide officiel dont elle est tirée.',
  sansLieu: "Aucun lieu d'habitation : créez-en un pour obtenir sa check-list.",
  creerLieu: "Créer un lieu d'habitation",
  lieux: "Lieux d'habitation",
  resume: (faites: number, total: number) => `${faites} / ${total} tâches faites`,
  ajouterScenario: 'Ajouter un scénario…',
  ajouter: 'Ajouter',
  masquerFaites: 'Masquer les tâches faites',
  imprimer: 'Imprimer',
  titreImpression: 'Check-lists',
  termine: 'Terminé',
  toutFait: 'Toutes les tâches de ce scénario sont faites.',
  ajouteeParVous: 'Ajoutée par vous',
  faitLe: (date: string) => `fait le ${date}`,
  retirer: 'Retirer',
  nouvelleTache: 'Ajouter une tâche à ce scénario',
};
