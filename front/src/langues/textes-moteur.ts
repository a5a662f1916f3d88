// The engine's texts in the interface language: when it differs from the
// territory's language, a text is rebuilt from its key and the values the
// engine sent beside it; without an entry, the engine's own text is shown.
import { langueInterface, t } from '.';
import type { TableTraduction } from './fr/moteur';

export function tableTraductionMoteur(territoire: string): TableTraduction | null {
  const familleInterface = langueInterface === 'fr' ? 'fr' : 'en';
  const langueTerritoire = territoire === 'fr' ? 'fr' : 'en';
  if (familleInterface === langueTerritoire) return null;
  return t.moteur.traductions[territoire as 'fr' | 'us'] ?? null;
}

export function texteRecommandation(
  r: { cle: string; texte: string; valeurs?: unknown },
  territoire: string,
): string {
  const table = tableTraductionMoteur(territoire)?.recommandations;
  const entree = table?.[r.cle];
  if (entree === undefined) return r.texte;
  if (typeof entree === 'string') return entree;
  if (r.valeurs === null || typeof r.valeurs !== 'object') return r.texte;
  return entree(r.valeurs as Record<string, unknown>);
}
