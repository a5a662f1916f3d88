// The active dictionary, chosen once when the page loads, with the locale and
// the formatters that go with it. A language change saves the device
// settings and reloads the page; nothing re-renders in place.
import { choisirLangue, langueDuSysteme, localeDe, LANGUES, type Langue } from './choix';
import { creerFormats } from './formats';
import type { Textes } from './fr';
import { fusion } from './fusion';

export type { Langue, Textes };
export { LANGUES };

function lireStockage(cle: string): string | null {
  try {
    return localStorage.getItem(cle);
  } catch {
    return null;
  }
}

export const langueSysteme: Langue = langueDuSysteme(navigator.language);
export const langueInterface: Langue = choisirLangue(lireStockage('tembra.appareil'), navigator.language);
export const localeInterface = localeDe(langueInterface);

// Only the dictionary in use is fetched: each is a large module, and the
// page's first screen waits for the code it has to evaluate.
async function chargerTextes(langue: Langue): Promise<Textes> {
  if (langue === 'fr') return (await import('./fr')).fr;
  if (langue === 'en') return (await import('./en')).en;
  const [{ en }, { enGB }] = await Promise.all([import('./en'), import('./en-GB')]);
  return fusion<Textes>(en, enGB);
}

export const t: Textes = await chargerTextes(langueInterface);

document.documentElement.lang = langueInterface;

export const formats = creerFormats(localeInterface, t.api.depuis, t.api.reference);
export const { pluriel } = formats;

export function comparerNoms(a: string, b: string): number {
  return a.localeCompare(b, localeInterface);
}

// Reopens `page` after a reload (the frame takes the key at its first mount).
export function rouvrirPage(page: string): void {
  try {
    sessionStorage.setItem('kavelo.page-a-rouvrir', page);
  } catch {
    // storage refused: the page reloads on the home screen
  }
  window.location.reload();
}
