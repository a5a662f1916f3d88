// The interface language: stored with the device settings, else derived from
// the system language. Chosen once when the page loads.

export type Langue = 'fr' | 'en' | 'en-GB';

export const LANGUES: readonly { id: Langue; nom: string; locale: string }[] = [
  { id: 'fr', nom: 'Français', locale: 'fr-FR' },
  { id: 'en', nom: 'English (US)', locale: 'en-US' },
  { id: 'en-GB', nom: 'English (UK)', locale: 'en-GB' },
];

export function estLangue(v: unknown): v is Langue {
  return v === 'fr' || v === 'en' || v === 'en-GB';
}

export function langueDuSysteme(texte: string | undefined | null): Langue {
  const t = (texte ?? '').toLowerCase();
  if (t.startsWith('fr')) return 'fr';
  if (t === 'en-gb' || t === 'en-ie') return 'en-GB';
  return 'en';
}

// The `langue` field of the stored device settings, when it names a language.
export function langueStockee(brut: string | null): Langue | null {
  if (brut === null) return null;
  try {
    const v = (JSON.parse(brut) as { langue?: unknown } | null)?.langue;
    return estLangue(v) ? v : null;
  } catch {
    return null;
  }
}

export function choisirLangue(stocke: string | null, systeme: string | undefined | null): Langue {
  return langueStockee(stocke) ?? langueDuSysteme(systeme);
}

export function localeDe(langue: Langue): string {
  return LANGUES.find((l) => l.id === langue)!.locale;
}
