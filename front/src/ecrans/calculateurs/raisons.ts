// The text beside a field whose typed value is not taken.
import { t } from '../../langues';
import type { RaisonSaisie } from './logique';

export function texteRaison(raison: RaisonSaisie, maximum: string): string {
  const x = t.calculateurs.raisons;
  return raison === 'trop' ? x.trop(maximum) : x[raison] as string;
}
