// Rules of the place history and of the printed place sheet.
import { replier } from '../../texte/repli';

export type EntreeJournal = {
  id: number; appareil: number | string; le_ms: number; action: 'ajout' | 'modification' | 'retrait'; sujet: string;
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

// ---------------------------------------------------------------- the screen

type LieuRole = { id: number | null; role: string };

// The place shown: the requested one, else the current one if it still
// exists, else the main place, else the first.
export function lieuAffiche<L extends LieuRole>(lieux: readonly L[], demande: number | null | undefined, courant: number | null | undefined): L | null {
  const par = (id: number | null | undefined) => (id == null ? undefined : lieux.find((l) => l.id === id));
  return par(demande) ?? par(courant) ?? lieux.find((l) => l.role === 'principal') ?? lieux[0] ?? null;
}

export const ONGLETS_SITE = ['maison', 'plan', 'objets', 'adresse', 'historique'] as const;
export type OngletSite = (typeof ONGLETS_SITE)[number];

// The house tab only for the main place, and only when the screen can navigate.
export function ongletsDuLieu(lieu: LieuRole, peutNaviguer: boolean): OngletSite[] {
  return ONGLETS_SITE.filter((o) => o !== 'maison' || (lieu.role === 'principal' && peutNaviguer));
}

// The tab actually open: a tab the place does not offer falls back to the plan.
export function ongletOuvert(demande: string, offerts: readonly OngletSite[]): OngletSite {
  return (offerts as readonly string[]).includes(demande) ? (demande as OngletSite) : 'plan';
}

// The role of a place added from the screen: a fallback place once a main place exists.
export const roleAjout = (lieux: readonly LieuRole[]): 'principal' | 'repli' =>
  lieux.some((l) => l.role === 'principal') ? 'repli' : 'principal';

// ---------------------------------------------------------------- "Où est… ?"

export type ObjetRecherche = {
  id: number | null; genre: string; nom: string; quantite: number; marque: string; modele: string; notes: string;
  etiquettes: string[]; retire_le: string | null; contenant_id: number | null; piece_uid: string; peremption: string | null;
  peremption_estimee?: string | null;
};

export const RESULTATS_MAX = 60;

// Nothing until a text or a family is given; then the objects not withdrawn
// whose label, kind, brand, model, notes or tags hold the text, in the chosen families.
export function chercherObjets<O extends ObjetRecherche>(
  objets: readonly O[], texte: string, familles: ReadonlySet<string>, familleDe: (genre: string) => string,
  libelle: (o: O) => string, libelleGenre: (genre: string) => string,
): O[] {
  const q = replier(texte.trim());
  if (q === '' && familles.size === 0) return [];
  return objets
    .filter((o) => !o.retire_le)
    .filter((o) => familles.size === 0 || familles.has(familleDe(o.genre)))
    .filter((o) => q === '' || replier([libelle(o), o.genre, libelleGenre(o.genre), o.marque, o.modele, o.notes, ...o.etiquettes].join(' ')).includes(q))
    .slice(0, RESULTATS_MAX);
}

const FAMILLES_CONSOMMABLES = ['eau', 'vivres', 'hygiene', 'sante'];
const GENRES_CONSOMMABLES = ['lait-infantile', 'petits-pots', 'couches', 'lingettes', 'nourriture-animaux'];

// "En prendre 1": what a household uses up one at a time.
export const seConsomme = (genre: string, famille: string) => FAMILLES_CONSOMMABLES.includes(famille) || GENRES_CONSOMMABLES.includes(genre);

// ---------------------------------------------------------------- the place sheet

export const GENRES_ESSENTIELS = [
  'vanne-eau', 'gaz', 'tableau-electrique', 'compteur-electrique', 'inverseur-source', 'extincteur', 'couverture-anti-feu',
  'pharmacie', 'defibrillateur', 'sacs', 'echelle-evacuation', 'groupe-electrogene', 'bouteille-gaz', 'cuve-fioul', 'coffre-fort',
];

// The landmarks of the sheet: essential kinds, not withdrawn, not in a
// container, in the essential order (then as listed).
export function reperesEssentiels<O extends Pick<ObjetRecherche, 'genre' | 'retire_le' | 'contenant_id'>>(objets: readonly O[]): O[] {
  return objets
    .map((o, i) => ({ o, i, rang: GENRES_ESSENTIELS.indexOf(o.genre) }))
    .filter(({ o, rang }) => rang >= 0 && !o.retire_le && o.contenant_id == null)
    .sort((a, b) => a.rang - b.rang || a.i - b.i)
    .map(({ o }) => o);
}

// ---------------------------------------------------------------- history summaries

export type TextesResume = {
  deplace: (de: string, vers: string) => string;
  quantite: (avant: string, apres: string) => string;
  retire: (motif: string) => string;
  remis: string;
  autres: (n: number) => string;
  champs: (n: number) => string;
};

const texte = (v: unknown) => (v == null ? '' : String(v));

// The summary of an object modification: a move, a quantity, a withdrawal or
// its undoing, and how many other fields changed.
export function resumeModificationObjet(e: Pick<EntreeJournal, 'avant' | 'apres'>, x: TextesResume, ou: (piece: unknown) => string): string[] {
  const avant = e.avant ?? {};
  const apres = e.apres ?? {};
  const parts: string[] = [];
  const vus = new Set<string>();
  const change = (c: string) => JSON.stringify(avant[c]) !== JSON.stringify(apres[c]);
  if (change('piece_uid') || change('habitation_id')) {
    parts.push(x.deplace(ou(avant.piece_uid), ou(apres.piece_uid)));
    vus.add('piece_uid').add('habitation_id');
  }
  if (change('quantite')) {
    parts.push(x.quantite(texte(avant.quantite), texte(apres.quantite)));
    vus.add('quantite');
  }
  if (change('retire_le')) {
    parts.push(apres.retire_le ? x.retire(texte(apres.motif_retrait)) : x.remis);
    vus.add('retire_le').add('motif_retrait');
  }
  const autres = champsChanges(e).filter((c) => !vus.has(c.champ)).length;
  if (autres > 0) parts.push(parts.length > 0 ? x.autres(autres) : x.champs(autres));
  return parts;
}

