import type { Textes } from '../fr';
import type { Partiel } from '../fusion';

export const maison: Partiel<Textes['maison']> = {
  etSi: {
    noir: 'Power cut: the whole home is dark. Place a head torch, a lantern or a power bank in the rooms to keep at least one lit.',
    sources: { 'lampe-frontale': 'head torch', 'lampe-torche': 'torch', 'lampe-dynamo': 'wind-up torch' },
  },
  simulation: {
    appartement: (etage: string) => `Flat, ${etage}`,
    consigneSource: (editeur: string, titre: string) => `Following: ${editeur}, ‘${titre}’.`,
    scene: { decors: { appartement: 'in the flat' } },
  },
};
