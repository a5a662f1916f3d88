// The object form: British wording where it differs.
import type { Textes } from '../fr';
import type { Partiel } from '../fusion';

const date = (d: string) => new Date(`${d}T12:00:00`).toLocaleDateString('en-GB');

export const formulaireObjet: Partiel<Textes['formulaireObjet']> = {
  nombreBillets: 'Number of notes',
  achat: {
    saisPlus: 'I can’t remember',
    acheteLe: (d) => `Bought on ${date(d)}`,
  },
  jusquau: (d, estimee) => `until ${date(d)}${estimee ? ' (estimated)' : ''}`,
  garantie: {
    terminee: (d) => `Guarantee ended on ${date(d)}`,
    bientot: (d) => `Under guarantee until ${date(d)}: check it before then.`,
    jusquau: (d) => `Under guarantee until ${date(d)}`,
    titre: 'Purchase and guarantee',
    mois: 'Guarantee (months)',
    sans: 'No guarantee.',
    notezAchat: 'Note the purchase date to know how long it is under guarantee.',
    occasion: 'Second-hand',
    vendeurExemple: 'Shop or website',
  },
  notice: {
    ticket: 'Keep the receipt or the invoice with the manual: they prove the purchase date if the item breaks down under guarantee.',
  },
  acces: { clesExemple: 'For example: front-door key ring, spare at a neighbour’s' },
};
