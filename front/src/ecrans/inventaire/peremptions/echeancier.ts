// The household's expiries on one list: stock and bag lines with the place
// objects, soonest first, laid out month by month.

export type EcheanceStock = { origine: string; nom: string; peremption: string; jours_restants: number; lieu: string };
export type PeremptionLieu = {
  objet_id: number; lieu: string; piece_nom: string; piece_usage: string; genre: string; nom: string;
  quantite: number; peremption: string; jours_restants: number;
};
export type Echeance = { cle: string; nom: string; ou: string; date: string; jours: number; sac: boolean };

export function fusionner(
  stock: readonly EcheanceStock[],
  lieux: readonly PeremptionLieu[],
  nomObjet: (p: PeremptionLieu) => string,
  piece: (p: PeremptionLieu) => string,
): Echeance[] {
  const l: Echeance[] = [
    ...stock.map((e, i) => ({ cle: `s${i}`, nom: e.nom, ou: e.origine, date: e.peremption, jours: e.jours_restants, sac: e.lieu === 'sac' })),
    ...lieux.map((p) => ({
      cle: `o${p.objet_id}`,
      nom: p.quantite > 1 ? `${nomObjet(p)} × ${p.quantite}` : nomObjet(p),
      ou: [p.lieu, piece(p)].filter(Boolean).join(' · '),
      date: p.peremption,
      jours: p.jours_restants,
      sac: false,
    })),
  ];
  return l.sort((a, b) => a.jours - b.jours);
}

// Column 0 is "expired"; 1 to 12 the months from the current one; null beyond.
export function colonne(date: string, maintenant: Date, jours: number): number | null {
  if (jours < 0) return 0;
  const annee = Number(date.slice(0, 4));
  const mois = Number(date.slice(5, 7));
  const ecart = (annee - maintenant.getFullYear()) * 12 + (mois - 1 - maintenant.getMonth());
  return ecart >= 0 && ecart < 12 ? ecart + 1 : null;
}

// A short name: cut before the first "(", ":" or ",".
export const nomCourt = (nom: string) => nom.split(/[(:,]/)[0].trim();
