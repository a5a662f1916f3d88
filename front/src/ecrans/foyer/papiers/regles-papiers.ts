// Papers' rules without texts: validity, the 90-day banner, PDF detection.

export type Papier = {
  id: number | null;
  membre_id: number;
  genre: 'identite' | 'ordonnance';
  intitule: string;
  date_document: string | null;
  expire_le: string | null;
  notes: string;
  ajoute_le?: string;
  fichiers: { id: number; pdf: boolean }[];
  jours_restants: number | null;
};

export type Validite =
  | { genre: 'expire'; date: string; alerte: true }
  | { genre: 'dernier'; date: string; alerte: true }
  | { genre: 'bientot'; jours: number; date: string; alerte: true }
  | { genre: 'valable'; date: string; alerte: false };

export function validitePapier(p: Pick<Papier, 'expire_le' | 'jours_restants'>): Validite | null {
  if (!p.expire_le || p.jours_restants === null || p.jours_restants === undefined) return null;
  const j = p.jours_restants;
  if (j < 0) return { genre: 'expire', date: p.expire_le, alerte: true };
  if (j === 0) return { genre: 'dernier', date: p.expire_le, alerte: true };
  if (j <= 90) return { genre: 'bientot', jours: j, date: p.expire_le, alerte: true };
  return { genre: 'valable', date: p.expire_le, alerte: false };
}

// Papers whose validity ends within 90 days, or has ended.
export const papiersAlerte = <P extends Pick<Papier, 'expire_le' | 'jours_restants'>>(liste: readonly P[]) =>
  liste.filter((p) => validitePapier(p)?.alerte === true);

export const TAILLE_MAX_PDF = 20_971_520;

export function commencePdf(octets: Uint8Array): boolean {
  return octets.length >= 5 && [0x25, 0x50, 0x44, 0x46, 0x2d].every((b, i) => octets[i] === b);
}
