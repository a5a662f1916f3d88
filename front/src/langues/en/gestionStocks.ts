// Supplies: the product names of the stock catalogue.
// The back end reads the catalogue blocks of this module line by line: one
// entry per line, labels in double quotes with no parameter, a key in double
// quotes when it holds a hyphen or a colon; a label too long for its line
// stands alone on the next one.

import type { Textes } from '../fr';

export const gestionStocks: Textes['gestionStocks'] = {
  catalogue: {
    noms: {
      "cartouches-gaz:230": "Gas canister 230 g",
      "cartouches-gaz:100": "Gas canister 100 g",
      "cartouches-gaz:450": "Gas canister 450 g",
      "cartouches-gaz:250": "Butane canister 250 g",
      "bouteille-gaz:13kg": "Gas cylinder 13 kg",
      "bouteille-gaz:6kg": "Gas cylinder 6 kg",
      "piles:auditive": "Hearing aid batteries (zinc-air)",
      "lait-longue-conservation:uht": "Carton of shelf-stable milk (1 L)",
      "epicerie:huile": "Bottle of cooking oil (1 L)",
      "bois-chauffage:granules": "Bag of wood pellets 15 kg",
      "papier-toilette:mouchoirs": "Pack of tissues",
      "lyophilises:sachet": "Pouch of freeze-dried meal",
      "sacs-poubelle:30l": "Roll of trash bags 30 L",
      "sacs-poubelle:50l": "Roll of trash bags 50 L",
      "sacs-poubelle:100l": "Roll of trash bags 100 L",
      "sacs-poubelle:150l": "Roll of trash bags 150 L",
      "sacs-poubelle:200l": "Roll of trash bags 200 L",
    },
  },
};
