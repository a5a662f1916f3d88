// Rules of the place history and of the printed place sheet.

export type EntreeJournal = {
  id: number; appareil: string; le_ms: number; action: 'ajout' | 'modification' | 'retrait'; sujet: string;
  auteur_nom: string | null; local: boolean; avant: Record<string, unknown> | null; apres: Record<string, unknown> | null;
};

export type LigneJournal = { entree: EntreeJournal; nombre: number };

const ECART_GROUPE_MS = 60_000;

// Entries newest first; consecutive additions or removals of one subject by
// one author on one device, less than a minute apart, make one line "×N".
// A modification always stands alone: its detail is what it changed.
export function grouperJournal(entrees: readonly EntreeJournal[]): LigneJournal[] {
  const lignes: LigneJournal[] = [];
  let precedente: EntreeJournal | null = null;
  for (const e of entrees) {
    const derniere = lignes[lignes.length - 1];
    if (
      derniere && precedente && e.action !== 'modification' && e.action === precedente.action && e.sujet === precedente.sujet
      && e.appareil === precedente.appareil && e.auteur_nom === precedente.auteur_nom
      && Math.abs(precedente.le_ms - e.le_ms) < ECART_GROUPE_MS
    ) {
      derniere.nombre += 1;
    } else {
      lignes.push({ entree: e, nombre: 1 });
    }
    precedente = e;
  }
  return lignes;
}

// Fields a history detail never lists: where an object sits and how it was made.
export const CHAMPS_CACHES = ['rangement', 'range_dans', 'origine', 'x', 'y'];

// The fields a modification changed, hidden ones left out.
export function champsChanges(e: Pick<EntreeJournal, 'avant' | 'apres'>): { champ: string; avant: unknown; apres: unknown }[] {
  const avant = e.avant ?? {};
  const apres = e.apres ?? {};
  const champs = new Set([...Object.keys(avant), ...Object.keys(apres)]);
  return [...champs]
    .filter((c) => !CHAMPS_CACHES.includes(c) && JSON.stringify(avant[c]) !== JSON.stringify(apres[c]))
    .map((c) => ({ champ: c, avant: avant[c], apres: apres[c] }));
}

export type PieceFeuille = { niveau: number; demi?: boolean; dependance?: boolean; structure?: string };

export type NiveauFeuille<P> = { niveau: number; demi: boolean; pieces: P[] };

// The dwelling's levels from the top, a half level between the whole level
// above it and its own; outbuildings and structures are left for the end.
export function niveauxFeuille<P extends PieceFeuille>(pieces: readonly P[]): { niveaux: NiveauFeuille<P>[]; dependances: P[] } {
  const niveaux = new Map<string, NiveauFeuille<P>>();
  const dependances: P[] = [];
  for (const p of pieces) {
    if (p.dependance || p.structure) {
      dependances.push(p);
      continue;
    }
    const demi = p.demi === true;
    const cle = `${p.niveau}${demi ? '½' : ''}`;
    if (!niveaux.has(cle)) niveaux.set(cle, { niveau: p.niveau, demi, pieces: [] });
    niveaux.get(cle)!.pieces.push(p);
  }
  const hauteur = (n: NiveauFeuille<P>) => n.niveau + (n.demi ? 0.5 : 0);
  return { niveaux: [...niveaux.values()].sort((a, b) => hauteur(b) - hauteur(a)), dependances };
}

// A level's heading: its own label, followed by " ½" for a half level.
export function titreNiveau(n: { niveau: number; demi: boolean }, libelle: (niveau: number) => string): string {
  return n.demi ? `${libelle(n.niveau)} ½` : libelle(n.niveau);
}
