// Bag rules without texts: which member is shown, which list fills an empty
// bag, and how a water article's weight follows its litres.
import { trancheMembre, type ArticleSac, type Membre } from '../regles-foyer';

// The member shown: the one chosen, else the first adult, else the first.
export function membreActif(membres: readonly Membre[], choisi: number | null): Membre | null {
  return (
    membres.find((m) => m.id === choisi) ?? membres.find((m) => trancheMembre(m) === 'adulte') ?? membres[0] ?? null
  );
}

// Filling an empty bag: an adult's full bag takes the full list, every other bag the light one.
export function formuleDepart(tranche: string, leger: boolean): 'complet' | 'leger' {
  return tranche === 'adulte' && !leger ? 'complet' : 'leger';
}

// Setting the litres of a water article: a change under 5 mL is ignored; the
// weight follows only while it was empty or still the computed 1 L = 1 kg.
export function changerLitres(a: Pick<ArticleSac, 'litres' | 'poids_g'>, litres: number): Partial<ArticleSac> | null {
  if (!Number.isFinite(litres) || litres <= 0) return null;
  const avant = a.litres ?? 0;
  if (Math.abs(litres - avant) < 0.005) return null;
  const nouveau = Math.round(litres * 1000) / 1000;
  const calcule = a.poids_g === null || a.poids_g === Math.round(avant * 1000);
  return calcule ? { litres: nouveau, poids_g: Math.round(nouveau * 1000) } : { litres: nouveau };
}
