// The inventory's catalogue and expiries tabs: British wording where it differs.
import type { Textes } from '../fr';
import type { Partiel } from '../fusion';

export const catalogueInventaire: Partiel<Textes['catalogueInventaire']> = {
  videRecherche: 'You have noted nothing by that name: untick “Only what I have” to search the whole catalogue.',
  videCatalogue: 'No item of that name in the catalogue: you can add it under its own name from the Places page.',
  rubriques: { defense: 'Defence' },
  fiche: { personnaliser: 'Customise', uniteAPart: 'Customise one unit separately' },
  assurance: { rien: 'Nothing to declare in this place: note your equipment in the catalogue first.' },
  peremptions: { titre: 'Expiry dates, batteries and cells within 60 days' },
};
