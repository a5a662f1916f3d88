// The reaction sheet of a place: what to do first, and the objects that serve.
import type { Textes } from '../fr';

export const reactions: Textes['reactions'] = {
  titre: 'Reactions in order',
  intro:
    'Depending on what the household decides, what to do first and the items of this place that help, drawn from your plan, your household and your inventory.',
  departs: {
    rester: { titre: 'Stay', resume: 'Shelter where you are' },
    'partir-vite': { titre: 'Leave now', resume: 'Within minutes, bags ready' },
    'partir-trois-jours': { titre: 'Leave for three days', resume: 'Enough to last 72 hours' },
  },
  situation: 'What is happening (optional)',
  contreRester:
    'The official advice for this hazard is to leave, not to stay: only stay if leaving is impossible or if the authorities say so.',
  contrePartir:
    'The official advice for this hazard is to shelter where you are: only leave if the authorities say so or if your home is no longer safe.',
  priorites: 'Priorities, in order',
  priorite: (titre: string, detail: string) => `${titre}: ${detail}`,
  inventaireVide:
    'The inventory of this place is empty: take stock and put the items in their rooms, so the assistant can say what to take and where.',
  objetsRetenus: (n: number) => `Items kept from your inventory (${n})`,
  objet: (nom: string, quantite: string) => `${nom} ×${quantite}`,
  datePassee: 'past its date',
  aucunObjetUtile: 'No item of your inventory or your bags helps for this hazard.',
  manquants: (liste: string) => `Useful for this hazard, missing from the inventory and the bags: ${liste}.`,
  sansAssistant:
    'Install the AI Assistant pack to have the assistant put these actions in order. Meanwhile, follow the priorities above with the items kept.',
  donner: 'Give the reactions in order',
  enteteRedaction: (scenario: string, depart: string) => `Reactions: ${scenario}, ${depart}`,
  nombresAbsents: (liste: string) => `Numbers not in the data: ${liste}. Check them before relying on them.`,
  propose:
    'Suggested by the assistant from the data below. Official advice and instructions from the authorities always come first.',
  donneesLues: 'Data read by the assistant',
};
