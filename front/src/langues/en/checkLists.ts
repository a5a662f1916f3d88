import type { Textes } from '../fr';

export const checkLists: Textes['checkLists'] = {
  intro: 'One list per place and per scenario. Each instruction points to the page of the official guide it comes from.',
  sansLieu: 'No place yet: create one to get its checklist.',
  creerLieu: 'Create a place',
  lieux: 'Places',
  resume: (faites, total) => `${faites} / ${total} tasks done`,
  ajouterScenario: 'Add a scenario…',
  ajouter: 'Add',
  masquerFaites: 'Hide done tasks',
  imprimer: 'Print',
  titreImpression: 'Checklists',
  termine: 'Done',
  toutFait: 'Every task of this scenario is done.',
  ajouteeParVous: 'Added by you',
  faitLe: (date) => `done on ${date}`,
  retirer: 'Remove',
  nouvelleTache: 'Add a task to this scenario',
};
