// Supplies: the British product names of the stock catalogue, only where they differ.
// The back end reads the catalogue blocks of this module line by line: one
// entry per line, labels in double quotes with no parameter, a key in double
// quotes when it holds a hyphen or a colon; a label too long for its line
// stands alone on the next one.

import type { Textes } from '../fr';
import type { Partiel } from '../fusion';

export const gestionStocks: Partiel<Textes['gestionStocks']> = {
  catalogue: {
    noms: {
      "sacs-poubelle:30l": "Roll of bin bags 30 L",
      "sacs-poubelle:50l": "Roll of bin bags 50 L",
      "sacs-poubelle:100l": "Roll of bin bags 100 L",
      "sacs-poubelle:150l": "Roll of bin bags 150 L",
      "sacs-poubelle:200l": "Roll of bin bags 200 L",
    },
    aucun: 'No catalogue product matches.',
    dates: 'Expiry dates are then noted on each item, with the pencil.',
  },
  unites: { 'boîte': 'tin', bidon: 'container' },
  exemples: { nourriture: 'E.g. tins of tuna', medicaments: 'E.g. paracetamol 500 mg', outillage: 'E.g. gaffer tape' },
  vue: { tris: { peremption: 'Nearest expiry date', nom: 'Name', quantite: 'Lowest quantity' } },
  formulaire: {
    litresPar: (unite: string) => `Litres per ${unite}`,
    peremption: 'Expiry date',
    estimation: (date: string) => `Estimated maximum keeping time: ${date}`,
    dateInvalide: 'Enter a full date, or “No date”.',
  },
  peremption: { depasse: 'Maximum keeping time exceeded' },
};
