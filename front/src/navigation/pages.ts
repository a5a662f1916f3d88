// The page model: page ids, the two navigation modes and their groups, tabs.

export const PAGES = [
  'accueil', 'inventaire', 'foyer', 'site', 'situation', 'plans', 'planscrise', 'checklists', 'planfamilial',
  'calculateurs', 'carte', 'secours', 'assistant', 'bibliotheque', 'sources', 'messagerie', 'ressources',
  'consignes', 'carnet', 'projet', 'boutique', 'parametres', 'nouveautes', 'guide',
] as const;

export type IdPage = (typeof PAGES)[number];
export type Mode = 'preparation' | 'operations';

export function estPage(v: unknown): v is IdPage {
  return typeof v === 'string' && (PAGES as readonly string[]).includes(v);
}

export const ONGLETS: Partial<Record<IdPage, readonly string[]>> = {
  inventaire: ['catalogue', 'stocks', 'peremptions', 'entretien', 'cave'],
  foyer: ['membres', 'papiers', 'sacs'],
  site: ['maison', 'plan', 'objets', 'adresse', 'historique'],
  planfamilial: ['contacts', 'roles', 'rendez-vous', 'ecoles', 'communication'],
  calculateurs: ['besoins', 'medicaments', 'solaire', 'potager', 'hypotheses'],
  bibliotheque: ['recherche', 'fiches', 'wikipedia', 'mes-documents'],
  parametres: ['messagerie', 'appareils', 'notifications', 'transcription', 'mises-a-jour', 'securite', 'credits', 'support', 'general'],
};

export type Groupe = { cle: 'inventaire' | 'preparation' | 'contenus' | 'operations'; pages: readonly IdPage[] };

export const GROUPES: Record<Mode, readonly Groupe[]> = {
  preparation: [
    { cle: 'inventaire', pages: ['inventaire'] },
    { cle: 'preparation', pages: ['foyer', 'site', 'situation', 'plans', 'planscrise', 'checklists', 'planfamilial', 'calculateurs', 'carte'] },
    { cle: 'contenus', pages: ['secours', 'assistant', 'bibliotheque', 'sources'] },
  ],
  operations: [
    { cle: 'operations', pages: ['carte', 'messagerie', 'ressources', 'consignes', 'secours', 'carnet'] },
    { cle: 'contenus', pages: ['assistant', 'bibliotheque'] },
  ],
};

// Pages shown as tabs of the plans strip, not listed in the sidebar.
export const PAGES_ONGLETS: readonly IdPage[] = ['planscrise', 'checklists'];
export const SECTIONS_PLANS: readonly IdPage[] = ['plans', 'planscrise', 'checklists'];
export const HORS_MODES: readonly IdPage[] = ['accueil', 'boutique', 'projet', 'parametres', 'nouveautes', 'guide'];
export const SANS_CHANGEMENT_DE_MODE: readonly IdPage[] = ['accueil', 'projet', 'parametres', 'nouveautes', 'guide'];
export const PAGES_BARRE: Record<Mode, readonly IdPage[]> = {
  preparation: ['inventaire', 'foyer', 'site', 'plans'],
  operations: ['carte', 'messagerie', 'ressources', 'consignes'],
};
export const PREMIERE_PAGE: Record<Mode, IdPage> = { preparation: 'inventaire', operations: 'carte' };

export function pagesDuMode(mode: Mode): IdPage[] {
  return GROUPES[mode].flatMap((g) => g.pages);
}

export function estPageDuMode(id: IdPage, mode: Mode): boolean {
  return pagesDuMode(mode).includes(id);
}

// The mode after opening `id` from `mode`.
export function modePourPage(id: IdPage, mode: Mode): Mode {
  if (SANS_CHANGEMENT_DE_MODE.includes(id) || estPageDuMode(id, mode)) return mode;
  return estPageDuMode(id, 'preparation') ? 'preparation' : 'operations';
}
