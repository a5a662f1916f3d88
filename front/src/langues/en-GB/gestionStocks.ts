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
  },
};
