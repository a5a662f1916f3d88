// The share and state of a progress ring, apart from its drawing.
export function partAnneau(fait: number, total: number): number {
  return total > 0 ? Math.min(1, Math.max(0, fait / total)) : 0;
}

export function etatAnneau(part: number): 'complet' | 'avance' | 'entame' | 'vide' {
  if (part >= 1) return 'complet';
  if (part >= 0.5) return 'avance';
  if (part > 0) return 'entame';
  return 'vide';
}
