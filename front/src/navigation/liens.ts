// Internal links inside texts: [text](target) in the Markdown form.
import { ACTIONS, type Action, type CibleLien } from './cibles';
import { ONGLETS, type IdPage } from './pages';
import { replier } from '../texte/repli';

const PAGES_LIENS: readonly IdPage[] = [
  'accueil', 'inventaire', 'situation', 'checklists', 'foyer', 'calculateurs', 'assistant', 'bibliotheque',
  'sources', 'carte', 'messagerie', 'ressources', 'consignes', 'planfamilial', 'planscrise', 'plans', 'site',
  'carnet', 'projet', 'parametres', 'nouveautes', 'secours', 'guide', 'boutique',
];

export function lireCible(cible: string): CibleLien | null {
  if (cible.startsWith('#')) return cible.length > 1 ? { genre: 'section', id: cible.slice(1) } : null;
  if (cible.startsWith('action/')) {
    const a = cible.slice(7);
    return (ACTIONS as readonly string[]).includes(a) ? { genre: 'action', action: a as Action } : null;
  }
  const parties = cible.split('/');
  if (parties.length > 2) return null;
  const [page, onglet] = parties as [IdPage, string | undefined];
  if (!PAGES_LIENS.includes(page)) return null;
  if (onglet === undefined) return { genre: 'page', page };
  return (ONGLETS[page] ?? []).includes(onglet) ? { genre: 'page', page, onglet } : null;
}

export type Morceau = { texte: string; cible?: CibleLien };

const LIEN = /\[([^\]]*)\]\(([^\s)]+)\)/g;

export function decouperLiens(texte: string): Morceau[] {
  const morceaux: Morceau[] = [];
  let dernier = 0;
  for (const m of texte.matchAll(LIEN)) {
    if (m.index > dernier) morceaux.push({ texte: texte.slice(dernier, m.index) });
    const cible = lireCible(m[2]);
    morceaux.push(cible ? { texte: m[1], cible } : { texte: m[1] });
    dernier = m.index + m[0].length;
  }
  if (dernier < texte.length) morceaux.push({ texte: texte.slice(dernier) });
  // Neighbouring plain pieces are one piece.
  return morceaux.reduce<Morceau[]>((acc, m) => {
    const p = acc[acc.length - 1];
    if (p && !p.cible && !m.cible) p.texte += m.texte;
    else acc.push({ ...m });
    return acc;
  }, []);
}

export function ciblesDuTexte(texte: string): CibleLien[] {
  return decouperLiens(texte).flatMap((m) => (m.cible ? [m.cible] : []));
}

export function sansLiens(texte: string): string {
  return decouperLiens(texte).map((m) => m.texte).join('');
}

// Guide search: every word of the query within the section's texts.
export function correspondGuide(requete: string, ...textes: string[]): boolean {
  const mots = replier(requete).split(/\s+/).filter(Boolean);
  const dans = replier(textes.map(sansLiens).join(' '));
  return mots.every((m) => dans.includes(m));
}
