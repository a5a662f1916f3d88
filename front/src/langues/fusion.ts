// The British overlay is merged over the English dictionary: lists and
// functions replace the base whole; objects merge key by key.

export type Partiel<T> = T extends (...args: never[]) => unknown
  ? T
  : T extends readonly unknown[]
    ? T
    : T extends object
      ? { [K in keyof T]?: Partiel<T[K]> }
      : T;

function objetSimple(v: unknown): v is Record<string, unknown> {
  return typeof v === 'object' && v !== null && !Array.isArray(v) && Object.getPrototypeOf(v) === Object.prototype;
}

export function fusion<T>(base: T, surcouche: Partiel<T> | undefined): T {
  if (surcouche === undefined) return base;
  if (!objetSimple(base) || !objetSimple(surcouche)) return surcouche as T;
  const resultat: Record<string, unknown> = { ...base };
  for (const [cle, valeur] of Object.entries(surcouche)) {
    if (valeur === undefined) continue;
    const b = resultat[cle];
    resultat[cle] = objetSimple(b) && objetSimple(valeur) ? fusion(b, valeur as Partiel<typeof b>) : valeur;
  }
  return resultat as T;
}
