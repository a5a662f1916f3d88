// The messaging texts shared by the screen and its side panel.
import { territoire } from '../../client/territoire';
import { creerUnites } from '../../composants/unites';
import { formats, localeInterface, t } from '../../langues';
import { distanceEtCap as distanceEtCapBrute } from './logique';

const unites = creerUnites(localeInterface);

// Metres in the territory's units.
const distanceTerritoire = (m: number) => unites.distance(m, territoire().unites);

// A distance and a bearing in the territory's units.
export const distanceEtCap = (de: [number, number], vers: [number, number]) =>
  distanceEtCapBrute(de, vers, formats.nombre, t.messagerie.au, t.messagerie.points, distanceTerritoire);

// The quick statuses as the journal keeps them, French whatever the language.
const STATUTS_JOURNAL = ['Tout va bien', 'En route', 'Arrivé au point prévu', "Besoin d'eau", 'Besoin de nourriture',
  'Besoin de soins', 'Blessé', 'Danger, ne pas approcher', 'Retour à la base', 'Restez sur place'];

// A quick status in the interface language; any other text as stored.
export function libelleStatut(texte: string): string {
  const i = STATUTS_JOURNAL.indexOf(texte);
  return i < 0 ? texte : (t.messagerie.libellesStatuts[i] ?? texte);
}

export const textesTemps = () => ({ ...t.messagerie.temps, date: (ms: number) => formats.date(new Date(ms)) });
export const nomTransport = (liaison: string) => t.messagerie.transports[liaison] ?? liaison;
