// The stocks tab's texts built from its records: unit labels, the expiry
// badge and the total of a line.
import { creerUnites } from '../../composants/unites';
import { localeInterface, t } from '../../langues';
import type { Badge, Total } from './regles-stocks';

const unitesTexte = creerUnites(localeInterface);
const g = () => t.gestionStocks;

export function libelleUnite(unite: string, categorie: string): string {
  return g().unitesParCategorie[categorie]?.[unite] ?? g().unites[unite] ?? unite;
}

export function texteBadge(b: Badge): string {
  const p = g().peremption;
  switch (b.genre) {
    case 'sans-date':
      return p.sansDate;
    case 'perime':
      if (b.estimee) return p.depasse;
      return p.perimeDepuis(b.jours < 60 ? p.jours(b.jours) : b.jours < 730 ? p.mois(Math.round(b.jours / 30.44)) : p.ans(Math.floor(b.jours / 365.25)));
    case 'aujourdhui':
      return b.estimee ? p.auPlusTard(p.perimeAujourdhui) : p.perimeAujourdhui;
    default: {
      const texte = b.genre === 'jours' ? p.dansJours(b.n) : b.genre === 'mois' ? p.dansMois(b.n) : p.dansAns(b.n);
      return b.estimee ? p.auPlusTard(texte) : texte;
    }
  }
}

export function texteTotal(total: Total, unites: 'metrique' | 'imperial' | 'britannique'): string {
  if (total.genre === 'litres') return unitesTexte.litres(total.litres, unites);
  if (total.genre === 'kcal') return unitesTexte.energie(total.kcal, unites);
  return unitesTexte.kilos(total.kilos, unites);
}

