// The rules of the security, backup and support cards that do not need the page.

export const PHRASE_MIN = 10;
export const JOURS_ANCIENNE = 30;
export const MAGIQUE_SAUVEGARDE = 'KAVELO-SAUVEGARDE-1\n';
// What the page reads of a chosen file: the magic line, the length and a header of at most 64 KiB.
export const OCTETS_ENTETE = 65560;
export const SUPPORT_OBJET_MAX = 120;
export const SUPPORT_MESSAGE_MIN = 10;
export const SUPPORT_MESSAGE_MAX = 5000;
export const SUPPORT_EMAIL_MAX = 200;

// "YYYY-MM-DD HH:MM:SS" as a local date-time; null when it does not read so.
export function dateLocale(texte: string): Date | null {
  const m = /^(\d{4})-(\d{2})-(\d{2})[ T](\d{2}):(\d{2})(?::(\d{2}))?$/.exec(texte.trim());
  if (!m) return null;
  const [a, mo, j, h, mi, s] = m.slice(1).map((x) => Number(x ?? 0));
  const d = new Date(a, mo - 1, j, h, mi, s);
  return Number.isNaN(d.getTime()) ? null : d;
}

// Whole days since a local date-time, null when it does not parse.
export function joursDepuis(texte: string, maintenant: Date): number | null {
  const d = dateLocale(texte);
  if (!d) return null;
  return Math.floor((maintenant.getTime() - d.getTime()) / 86_400_000);
}

export function sauvegardeAncienne(texte: string, maintenant: Date): boolean {
  const jours = joursDepuis(texte, maintenant);
  return jours !== null && jours >= JOURS_ANCIENNE;
}

// Decimal units: Go from 10^9, Mo from 10^6, else kilobytes with no decimals.
export function tailleDocuments(
  n: number, nombre: (x: number, decimales: number) => string,
  unites: { go: (x: string) => string; mo: (x: string) => string; ko: (x: string) => string },
): string {
  if (n >= 1e9) return unites.go(nombre(n / 1e9, 1));
  if (n >= 1e6) return unites.mo(nombre(n / 1e6, 1));
  return unites.ko(nombre(Math.round(n / 1e3), 0));
}

// The header of a backup file from its first bytes: its creation date, or
// null when the bytes are not those of a backup.
export function lireEnteteSauvegarde(octets: Uint8Array): { cree_le: string } | null {
  if (octets.length < 24) return null;
  const magique = new TextDecoder().decode(octets.subarray(0, 20));
  if (magique !== MAGIQUE_SAUVEGARDE) return null;
  const longueur = new DataView(octets.buffer, octets.byteOffset, octets.byteLength).getUint32(20, true);
  if (24 + longueur > octets.length) return null;
  try {
    const entete = JSON.parse(new TextDecoder('utf-8', { fatal: true }).decode(octets.subarray(24, 24 + longueur))) as unknown;
    const cree = Array.isArray(entete) ? entete[1] : (entete as { cree_le?: unknown } | null)?.cree_le;
    return typeof cree === 'string' ? { cree_le: cree } : null;
  } catch {
    return null;
  }
}

// The wipe's word: the back end always receives the French one.
export function effacementPermis(tape: string, mot: string): boolean {
  return tape.trim() === mot;
}
export function confirmationEffacement(tape: string, mot: string): string {
  return effacementPermis(tape, mot) ? 'EFFACER' : tape;
}

export function longueurTexte(texte: string): number {
  return [...texte.trim()].length;
}

export function messageSupportValide(objet: string, message: string): boolean {
  const n = longueurTexte(message);
  return objet.trim().length > 0 && longueurTexte(objet) <= SUPPORT_OBJET_MAX && n >= SUPPORT_MESSAGE_MIN && n <= SUPPORT_MESSAGE_MAX;
}
