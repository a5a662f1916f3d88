// What this device keeps of the sheets: the pins, and the listening's
// position, speed and listened sheets. Unreadable JSON reads as empty.

const CLE_EPINGLES = 'kavelo.fiches.epinglees';
const CLE_ECOUTE = 'kavelo.ecoute-fiches';

export const VITESSES = [0.8, 1, 1.25, 1.5, 1.75] as const;

function lireJson(cle: string): unknown {
  try {
    return JSON.parse(localStorage.getItem(cle) ?? 'null');
  } catch {
    return null;
  }
}

const estObjet = (v: unknown): v is Record<string, unknown> => typeof v === 'object' && v !== null && !Array.isArray(v);
const nombres = (v: unknown): number[] => (Array.isArray(v) ? v.filter((n): n is number => Number.isInteger(n)) : []);

export function lireEpingles(document: string): number[] {
  const v = lireJson(CLE_EPINGLES);
  return estObjet(v) ? nombres(v[document]) : [];
}

// Pins or unpins a sheet and saves at once; gives the new list, in pin order.
export function basculerEpingle(document: string, numero: number): number[] {
  const v = lireJson(CLE_EPINGLES);
  const tout = estObjet(v) ? v : {};
  const actuelles = nombres(tout[document]);
  const suite = actuelles.includes(numero) ? actuelles.filter((n) => n !== numero) : [...actuelles, numero];
  localStorage.setItem(CLE_EPINGLES, JSON.stringify({ ...tout, [document]: suite }));
  return suite;
}

// Pinned sheets first, then the others, each group in document order.
export function ordonnerFiches(numeros: readonly number[], epingles: readonly number[]): number[] {
  const e = new Set(epingles);
  return [...numeros.filter((n) => e.has(n)), ...numeros.filter((n) => !e.has(n))];
}

export type Position = { document: string; numero: number; passage: number };
export type ReglagesEcoute = { position: Position | null; vitesse: number; ecoutees: Record<string, number[]> };

export function lireEcoute(): ReglagesEcoute {
  const v = lireJson(CLE_ECOUTE);
  if (!estObjet(v)) return { position: null, vitesse: 1, ecoutees: {} };
  const p = v.position;
  const position =
    estObjet(p) && typeof p.document === 'string' && Number.isInteger(p.numero) && Number.isInteger(p.passage)
      ? { document: p.document, numero: p.numero as number, passage: p.passage as number }
      : null;
  const vitesse = (VITESSES as readonly number[]).includes(v.vitesse as number) ? (v.vitesse as number) : 1;
  const ecoutees: Record<string, number[]> = {};
  if (estObjet(v.ecoutees)) for (const [d, l] of Object.entries(v.ecoutees)) ecoutees[d] = nombres(l);
  return { position, vitesse, ecoutees };
}

export function ecrireEcoute(r: ReglagesEcoute): void {
  localStorage.setItem(CLE_ECOUTE, JSON.stringify(r));
}
