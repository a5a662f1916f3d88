// The wine cellar as the cellar tab sees it: the back end's records, the
// states and colours in their display order, bottle sizes, search, filters
// and the five orders of the list. Pure functions.
import { replier } from '../../texte/repli';

export type Vin = {
  id: number | null;
  domaine: string;
  cuvee: string;
  appellation: string;
  region: string;
  couleur: string;
  millesime: number | null;
  contenance_cl: number;
  notes: string;
  restantes?: number;
  boire_de?: number | null;
  boire_a?: number | null;
  apogee?: number | null;
};

export type Lot = {
  id: number | null;
  vin_id: number | null;
  habitation_id: number;
  piece_uid: string;
  emplacement: string;
  entrees: number;
  entre_le: string | null;
  provenance: string;
  prix: number | null;
  boire_de: number | null;
  boire_a: number | null;
  apogee: number | null;
  notes: string;
  restantes?: number;
  statut?: string;
};

export type Indicateurs = {
  bouteilles: number;
  references: number;
  a_boire: number;
  apogee: number;
  a_finir: number;
  trop_jeunes: number;
  passees: number;
  sans_periode: number;
  valeur: number | null;
};

export type InventaireCave = { vins: Vin[]; lots: Lot[]; indicateurs: Indicateurs; annee: number };

export type Sortie = { id: number; lot_id: number; le: string; bouteilles: number; motif: string; note: string };

export const STATUTS = ['passe', 'a-finir', 'apogee', 'a-boire', 'sans-periode', 'trop-jeune'] as const;
export type Statut = (typeof STATUTS)[number];

export const COULEURS = ['rouge', 'blanc', 'rose', 'effervescent', 'liquoreux', 'autre'] as const;
export const MOTIFS = ['bue', 'offerte', 'cassee', 'bouchonnee', 'autre'] as const;
export const CONTENANCES = [20, 37, 50, 62, 70, 75, 100, 150, 300, 450, 500, 600, 900, 1200, 1500] as const;

// The indicator buttons and the state each filters on.
export const INDICATEURS = [
  ['bouteilles', null], ['a_boire', 'a-boire'], ['apogee', 'apogee'], ['a_finir', 'a-finir'],
  ['trop_jeunes', 'trop-jeune'], ['passees', 'passe'], ['sans_periode', 'sans-periode'],
] as const satisfies readonly (readonly [keyof Indicateurs, Statut | null])[];

export type TriCave = 'periode' | 'couleur' | 'millesime' | 'emplacement' | 'entree';
export const TRIS: readonly TriCave[] = ['periode', 'couleur', 'millesime', 'emplacement', 'entree'];

// A room of a place, as `habitations` gives it.
export type Piece = { uid: string; nom?: string; usage?: string };
export type Lieu = { id: number; nom: string; role: string; pieces?: Piece[] };

// The room for new bottles: the place's first cellar, else its first pantry.
export function pieceParDefaut(lieu: Lieu | undefined): string {
  const pieces = lieu?.pieces ?? [];
  return (pieces.find((p) => p.usage === 'cave') ?? pieces.find((p) => p.usage === 'cellier'))?.uid ?? '';
}

// "Domaine · Cuvée", else the appellation.
export function nomVin(v: Pick<Vin, 'domaine' | 'cuvee' | 'appellation'>): string {
  const nom = [v.domaine, v.cuvee].filter((x) => x.trim() !== '').join(' · ');
  return nom || v.appellation;
}

export function ordreCouleur(c: string): number {
  const i = (COULEURS as readonly string[]).indexOf(c);
  return i < 0 ? COULEURS.length : i;
}

// A size in cl: 37 reads 37.5 cl; from 100 cl, litres.
export function contenance(cl: number, nombre: (n: number) => string): { valeur: string; unite: 'cl' | 'l' } {
  if (cl >= 100) return { valeur: nombre(cl / 100), unite: 'l' };
  return { valeur: nombre(cl === 37 ? 37.5 : cl), unite: 'cl' };
}

export type LotAffiche = { lot: Lot; vin: Vin | undefined; piece: string };

export type FiltreCave = { statut: Statut | null; couleur: string | null; recherche: string };

export function filtrerLots(lots: readonly LotAffiche[], f: FiltreCave): LotAffiche[] {
  const q = replier(f.recherche.trim());
  return lots.filter(({ lot, vin, piece }) => {
    if (f.statut !== null && lot.statut !== f.statut) return false;
    if (f.couleur !== null && vin?.couleur !== f.couleur) return false;
    if (q === '') return true;
    const champs = [
      vin?.domaine, vin?.cuvee, vin?.appellation, vin?.region, vin?.millesime?.toString(), lot.emplacement,
      lot.provenance, lot.notes, piece,
    ];
    return champs.some((c) => c && replier(c).includes(q));
  });
}

export function trierLots(lots: readonly LotAffiche[], tri: TriCave, comparer: (a: string, b: string) => number): LotAffiche[] {
  const nom = (l: LotAffiche) => (l.vin ? nomVin(l.vin) : '');
  const ordre: Record<TriCave, (a: LotAffiche, b: LotAffiche) => number> = {
    periode: (a, b) => {
      const s = STATUTS.indexOf((a.lot.statut ?? 'sans-periode') as Statut) - STATUTS.indexOf((b.lot.statut ?? 'sans-periode') as Statut);
      if (s !== 0) return s;
      const fa = a.lot.boire_a ?? Infinity;
      const fb = b.lot.boire_a ?? Infinity;
      return fa === fb ? 0 : fa < fb ? -1 : 1;
    },
    couleur: (a, b) => ordreCouleur(a.vin?.couleur ?? '') - ordreCouleur(b.vin?.couleur ?? '') || comparer(nom(a), nom(b)),
    millesime: (a, b) => (a.vin?.millesime ?? -Infinity) - (b.vin?.millesime ?? -Infinity) || 0,
    emplacement: (a, b) =>
      new Intl.Collator(undefined, { numeric: true }).compare(`${a.piece} ${a.lot.emplacement}`, `${b.piece} ${b.lot.emplacement}`),
    entree: (a, b) => ((b.lot.entre_le ?? '') < (a.lot.entre_le ?? '') ? -1 : (b.lot.entre_le ?? '') > (a.lot.entre_le ?? '') ? 1 : (b.lot.id ?? 0) - (a.lot.id ?? 0)),
  };
  return [...lots].sort(ordre[tri]);
}

// How many bottles the entering form asks for: units, or cases of 6 or 12.
export function bouteillesEntrees(mode: 'unite' | 6 | 12, nombre: number): number {
  return mode === 'unite' ? nombre : mode * nombre;
}

// The window of a lot: both years, "from", "until" or none; and the peak.
export type Periode = { genre: 'deux'; de: number; a: number } | { genre: 'des'; de: number } | { genre: 'jusqua'; a: number } | { genre: 'aucune' };
export function periode(l: Pick<Lot, 'boire_de' | 'boire_a'>): Periode {
  if (l.boire_de !== null && l.boire_a !== null) return { genre: 'deux', de: l.boire_de, a: l.boire_a };
  if (l.boire_de !== null) return { genre: 'des', de: l.boire_de };
  if (l.boire_a !== null) return { genre: 'jusqua', a: l.boire_a };
  return { genre: 'aucune' };
}
