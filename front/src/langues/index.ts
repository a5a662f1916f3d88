// The active dictionary, chosen once when the page loads, with the locale and
// the formatters that go with it. A language change saves the device
// settings and reloads the page; nothing re-renders in place.
import { choisirLangue, langueDuSysteme, localeDe, LANGUES, type Langue } from './choix';
import { en } from './en';
import { enGB } from './en-GB';
import { creerFormats } from './formats';
import { fr, type Textes } from './fr';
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

export const t: Textes = langueInterface === 'fr' ? fr : langueInterface === 'en' ? en : fusion<Textes>(en, enGB);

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
