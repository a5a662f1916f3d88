// The objects of a place and the containers page: British wording where it differs.
import type { Textes } from '../fr';
import type { Partiel } from '../fusion';

export const objetsLieu: Partiel<Textes['objetsLieu']> = {
  fiche: { peremption: 'Expiry date', garantie: 'Guarantee' },
  contenants: {
    chercher: 'Search the catalogue',
    aucuneProposition: 'No catalogue item matches.',
    formulaire: {
      exemples: {
        'argent-liquide': 'E.g. 20 notes and coins',
        'copies-papiers': 'E.g. copies of the passports and birth certificates',
        'double-cles': 'E.g. spare house and car keys',
        libre: 'E.g. box of candles and matches',
      },
      peremption: 'Expiry date',
    },
  },
  dictee: {
    micro: 'Dictate what was used, for example “two bottles of water and a tin of ravioli”',
    rien: 'No item recognised. Say the name as it is written down, for example “two bottles of Cristaline”.',
  },
};
