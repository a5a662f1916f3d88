// Date-time groups and time-zone letters, from a date and its offset.

const EST = 'ABCDEFGHIKLM';
const OUEST = 'NOPQRSTUVWXY';

// `decalageMin`: minutes east of UTC (the opposite of getTimezoneOffset()).
export function lettreZone(decalageMin: number, utc: boolean): string {
  if (utc || decalageMin === 0) return 'Z';
  if (decalageMin % 60 !== 0) return '';
  const h = decalageMin / 60;
  if (h >= 1 && h <= 12) return EST[h - 1];
  if (h <= -1 && h >= -12) return OUEST[-h - 1];
  return '';
}

const deux = (n: number) => String(n).padStart(2, '0');

// "252243A NOV 26"; folded, only "2243A".
export function groupeDateHeure(d: Date, utc: boolean, mois: readonly string[], replie = false): string {
  const decalage = utc ? 0 : -d.getTimezoneOffset();
  const x = utc
    ? { j: d.getUTCDate(), h: d.getUTCHours(), m: d.getUTCMinutes(), mo: d.getUTCMonth(), a: d.getUTCFullYear() }
    : { j: d.getDate(), h: d.getHours(), m: d.getMinutes(), mo: d.getMonth(), a: d.getFullYear() };
  const heure = `${deux(x.h)}${deux(x.m)}${lettreZone(decalage, utc)}`;
  if (replie) return heure;
  return `${deux(x.j)}${heure} ${mois[x.mo]} ${deux(x.a % 100)}`;
}

// "UTC", or "UTC+2", "UTC−3:30" (true minus sign).
export function texteDecalage(decalageMin: number): string {
  if (decalageMin === 0) return 'UTC';
  const signe = decalageMin > 0 ? '+' : '\u2212';
  const a = Math.abs(decalageMin);
  const h = Math.floor(a / 60);
  const m = a % 60;
  return `UTC${signe}${h}${m ? `:${deux(m)}` : ''}`;
}
