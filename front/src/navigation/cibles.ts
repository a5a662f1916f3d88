// Navigation targets: step targets, link targets and their redirections.
import { ONGLETS, type IdPage, type Mode } from './pages';

export type CibleEtape = { page: IdPage; onglet?: string; habitationId?: number | null; scenario?: string };
export type Action = 'mise-en-place' | 'briefing' | 'notifications' | 'rappel' | 'palette' | 'operations' | 'preparation' | 'nuit';
export const ACTIONS: readonly Action[] = ['mise-en-place', 'briefing', 'notifications', 'rappel', 'palette', 'operations', 'preparation', 'nuit'];
export type CibleLien =
  | { genre: 'page'; page: IdPage; onglet?: string }
  | { genre: 'action'; action: Action }
  | { genre: 'section'; id: string };

export type CibleLieu = { habitationId: number | null; onglet: string } | null;

export function estOngletInventaire(onglet: string): boolean {
  return (ONGLETS.inventaire ?? []).includes(onglet) || /^entretien-\d+$/.test(onglet);
}

// What following {page, onglet} does: the page to open and the targets to set.
export type Suite = {
  page: IdPage;
  ongletFoyer?: string;
  cibleSite?: CibleLieu;
  cibleInventaire?: CibleLieu;
  demandeOnglet?: { page: IdPage; onglet: string };
};

export function resoudreCible(page: IdPage, onglet?: string): Suite {
  let p = page;
  let o = onglet;
  if (p === 'foyer' && (o === 'stocks' || o === 'bilan')) {
    p = 'inventaire';
    o = 'stocks';
  } else if (p === 'site' && o && !(ONGLETS.site ?? []).includes(o) && estOngletInventaire(o)) {
    p = 'inventaire';
  }
  const suite: Suite = { page: p };
  if (p === 'foyer' && o) suite.ongletFoyer = o;
  if (p === 'site') suite.cibleSite = o && (ONGLETS.site ?? []).includes(o) ? { habitationId: null, onglet: o } : null;
  if (p === 'inventaire') {
    const entretien = o ? /^entretien-(\d+)$/.exec(o) : null;
    suite.cibleInventaire = entretien
      ? { habitationId: Number(entretien[1]), onglet: 'entretien' }
      : o && estOngletInventaire(o)
        ? { habitationId: null, onglet: o }
        : null;
  }
  if (o && p !== 'foyer' && p !== 'site' && p !== 'inventaire') suite.demandeOnglet = { page: p, onglet: o };
  return suite;
}

export type { Mode };
