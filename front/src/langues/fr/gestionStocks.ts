// Supplies (components/GestionStocks): the product names of the stock catalogue
// where a format's own name would not do.
// The back end reads the catalogue blocks of this module line by line: one
// entry per line, labels in double quotes with no parameter, a key in double
// quotes when it holds a hyphen or a colon; a label too long for its line
// stands alone on the next one.

export const gestionStocks = {
  catalogue: {
    noms: {
      "cartouches-gaz:230": "Cartouche de gaz 230 g",
      "cartouches-gaz:100": "Cartouche de gaz 100 g",
      "cartouches-gaz:450": "Cartouche de gaz 450 g",
      "cartouches-gaz:250": "Cartouche de gaz butane 250 g",
      "bouteille-gaz:13kg": "Bouteille de gaz 13 kg",
      "bouteille-gaz:6kg": "Bouteille de gaz 6 kg",
      "piles:auditive": "Piles d'appareil auditif (zinc-air)",
      "lait-longue-conservation:uht": "Brique de lait UHT 1 L",
      "epicerie:huile": "Bouteille d'huile 1 L",
      "bois-chauffage:granules": "Sac de granulés de bois 15 kg",
      "papier-toilette:mouchoirs": "Paquet de mouchoirs",
      "lyophilises:sachet": "Sachet de repas lyophilisé",
      "sacs-poubelle:30l": "Rouleau de sacs poubelle 30 L",
      "sacs-poubelle:50l": "Rouleau de sacs poubelle 50 L",
      "sacs-poubelle:100l": "Rouleau de sacs poubelle 100 L",
      "sacs-poubelle:150l": "Rouleau de sacs poubelle 150 L",
      "sacs-poubelle:200l": "Rouleau de sacs poubelle 200 L",
    } as Record<string, string>,
  },
};
