// The priority shopping list as page logic: which reserve lines apply, which
// needs are shown before "see more", how many objects a tick creates.
import type { Textes } from '../../langues/fr';

export type Besoin = {
  genres: string[];
  fiche: number | null;
  importance: number;
  utilite: { maison: number; voiture: number; a_pied: number };
  risques: string[];
  risques_retenus: string[];
  couvert_par: string | null;
  selon_les_personnes: boolean;
};

export type BilanEquipement = {
  conduites: string[];
  niveau: number;
  indispensables: number;
  indispensables_couverts: number;
  besoins: Besoin[];
};

export type ObjectifManquant = { habitation_id: number; genre: string; format: string; objectif: number; possede: number };

type Couverture = { manque: number };
export type Courses = {
  besoins: { membres: { prenom: string; kcal_par_jour: number | null }[]; eau: Couverture; nourriture: Couverture };
  a_renouveler: unknown[];
  traitements_sans_reserve: { prenom: string }[];
};

export type Lieu = { id: number; nom: string; role: string };

export const UTILITE: Record<string, keyof Besoin['utilite']> = { rester: 'maison', vehicule: 'voiture', 'a-pied': 'a_pied' };

// The main residence: the place of role "principal", else the first one.
export function residencePrincipale(lieux: readonly Lieu[]): Lieu | null {
  return lieux.find((l) => l.role === 'principal') ?? lieux[0] ?? null;
}

export function nomLieu(l: Lieu, roles: Record<string, string>): string {
  return l.nom.trim() || roles[l.role] || l.role;
}

// A tick creates what is missing, at least one; a hair's breadth below the
// target (floating sums) does not ask for one more.
export function quantiteACreer(objectif: number, possede: number): number {
  return Math.max(1, Math.ceil(objectif - possede - 1e-9));
}

export type LigneReserve = { cle: 'eau' | 'nourriture' | 'renouveler' | 'traitements'; texte: string };

export function lignesReserves(
  c: Courses,
  objectif: string,
  x: Textes['plans']['courses'],
  formater: { eau: (litres: number) => string; kcal: (kcal: number) => string },
): LigneReserve[] {
  const r: LigneReserve[] = [];
  if (c.besoins.eau.manque > 0) r.push({ cle: 'eau', texte: x.eau(formater.eau(c.besoins.eau.manque), objectif) });
  const membres = c.besoins.membres;
  const sansReference = membres.length > 0 && membres.every((m) => m.kcal_par_jour == null);
  if (c.besoins.nourriture.manque > 0 && !sansReference) {
    r.push({ cle: 'nourriture', texte: x.nourriture(formater.kcal(c.besoins.nourriture.manque), objectif) });
  }
  if (c.a_renouveler.length > 0) r.push({ cle: 'renouveler', texte: x.renouveler(c.a_renouveler.length) });
  if (c.traitements_sans_reserve.length > 0) {
    r.push({ cle: 'traitements', texte: x.traitements(c.traitements_sans_reserve.map((m) => m.prenom).join(', ')) });
  }
  return r;
}

// The uncovered needs to draw and how many more "see more" would show.
export function besoinsAffiches(besoins: readonly Besoin[], limite: number | undefined, deplie: boolean) {
  const manquants = besoins.filter((b) => !b.couvert_par);
  const montres = limite !== undefined && !deplie ? manquants.slice(0, limite) : manquants;
  return {
    manquants: manquants.length,
    groupes: [3, 2, 1]
      .map((importance) => ({ importance, besoins: montres.filter((b) => b.importance === importance) }))
      .filter((g) => g.besoins.length > 0),
    autres: limite !== undefined ? manquants.length - Math.min(limite, manquants.length) : 0,
  };
}

// The detail's risk lists: the retained ones, then the others, only those with a known title.
export function risquesDuBesoin(b: Besoin, titres: Record<string, string>) {
  const socle = b.risques.includes('socle');
  const connus = (ids: readonly string[]) => ids.filter((id) => id !== 'socle' && titres[id] !== undefined);
  const retenus = connus(b.risques_retenus);
  const autres = connus(b.risques.filter((r) => !b.risques_retenus.includes(r)));
  const aucunRetenu = !socle && b.risques_retenus.every((r) => r === 'socle');
  return { socle, retenus, autres, aussi: socle || retenus.length > 0, aucunRetenu };
}
