// The household's rules that the page computes itself, without texts: ages and
// age bands, avatar appearance, bag readiness, bag volumes and drawings, the
// order members are drawn in. Every household figure still comes from the
// back end; these only decide how it is shown.

export type Categorie = 'adulte' | 'enfant' | 'bebe' | 'animal';
export type Tranche = 'bebe' | 'petit-enfant' | 'enfant' | 'adolescent' | 'adulte' | 'animal';
export const CATEGORIES: readonly Categorie[] = ['adulte', 'enfant', 'bebe', 'animal'];

export type Membre = {
  id: number | null;
  prenom: string;
  categorie: Categorie;
  annee_naissance: number | null;
  poids_kg: number | null;
  traitements: string;
  allergies: string;
  notes: string;
  sac_verifie_le: string | null;
  femme?: boolean;
};

export type Avatar = { membre_id: number; modele: string; origine: string };

export function nouveauMembre(prenom = '', categorie: Categorie = 'adulte'): Membre {
  return {
    id: null, prenom, categorie, annee_naissance: null, poids_kg: null, traitements: '', allergies: '', notes: '',
    sac_verifie_le: null,
  };
}

export const anneeCourante = (maintenant = new Date()) => maintenant.getFullYear();

// Age in whole years, known only for a year above 1900 and not in the future.
export function ageMembre(annee: number | null | undefined, courante = anneeCourante()): number | null {
  if (annee === null || annee === undefined || !Number.isInteger(annee)) return null;
  if (annee <= 1900 || annee > courante) return null;
  return courante - annee;
}

export function trancheMembre(m: Pick<Membre, 'categorie' | 'annee_naissance'>, courante = anneeCourante()): Tranche {
  if (m.categorie === 'animal') return 'animal';
  const age = ageMembre(m.annee_naissance, courante);
  if (age === null) return m.categorie === 'bebe' ? 'bebe' : m.categorie === 'enfant' ? 'enfant' : 'adulte';
  if (age < 3) return 'bebe';
  if (age < 6) return 'petit-enfant';
  if (age < 12) return 'enfant';
  if (age < 18) return 'adolescent';
  return 'adulte';
}

export const besoinAnnee = (categorie: Categorie) => categorie === 'enfant' || categorie === 'bebe';
export const aPorteur = (tranche: Tranche) => tranche === 'bebe' || tranche === 'petit-enfant';

// A year the forms accept: four digits beginning 19 or 20.
// A year of birth from 1901 (the oldest an age is counted from) to this year.
export const ANNEE_MIN = 1901;
export const anneeValide = (texte: string, courante = anneeCourante()) => {
  const t = texte.trim();
  return /^\d{4}$/.test(t) && Number(t) >= ANNEE_MIN && Number(t) <= courante;
};

// A weight in figures, from 0 to 400 kg (880 lb).
export const POIDS_MAX_KG = 400;
export function raisonPoids(texte: string, imperial: boolean): 'nombre' | 'trop' | null {
  const t = texte.trim().replace(',', '.');
  if (t === '') return null;
  const n = Number(t);
  if (!Number.isFinite(n) || n < 0) return 'nombre';
  return n > (imperial ? Math.round(POIDS_MAX_KG / 0.45359237) : POIDS_MAX_KG) ? 'trop' : null;
}

// ---------------------------------------------------------------- avatars

export type Groupe = 'adulte' | 'enfant' | 'bebe' | 'animal';
export const COULEURS = ['olive', 'ardoise', 'brique', 'moutarde'] as const;
export type Couleur = (typeof COULEURS)[number];
export const MODELES: Record<Groupe, readonly string[]> = {
  adulte: ['adulte', 'femme', 'aine', 'ainee'],
  enfant: ['enfant'],
  bebe: ['bebe'],
  animal: [
    'petit-chien', 'chien-moyen', 'chien', 'tres-grand-chien', 'chat', 'lapin', 'cochon-inde', 'oiseau', 'furet',
    'tortue', 'poule', 'chevre',
  ],
};
// Model names stored by earlier versions.
const ANCIENS_MODELES: Record<string, string> = {
  homme: 'adulte', 'homme-b': 'adulte', 'adulte-b': 'femme', 'femme-b': 'femme', 'grand-pere': 'aine', 'grand-mere': 'ainee',
};

export type Apparence = { groupe: Groupe; modele: string; couleur: Couleur; personnage: string; tranche: Tranche; age: number | null };

export function groupeDe(tranche: Tranche): Groupe {
  if (tranche === 'animal') return 'animal';
  if (tranche === 'adulte') return 'adulte';
  return tranche === 'bebe' ? 'bebe' : 'enfant';
}

export function personnageDe(groupe: Groupe, modele: string, couleur: string, tranche: Tranche, age: number | null): string {
  if (groupe === 'animal') return modele;
  if (groupe === 'bebe') return `${age !== null && age >= 2 ? 'bambin' : 'bebe'}-${couleur}`;
  if (groupe === 'enfant') {
    const prefixe = tranche === 'adolescent' ? 'ado' : tranche === 'petit-enfant' ? 'petit-enfant' : 'enfant';
    return `${prefixe}-${couleur}`;
  }
  return `${modele}-${couleur}`;
}

// Computed for the whole list at once, in list order: the default colours and
// animal models run as counters over the list.
export function apparenceAvatar(
  membres: readonly Membre[], avatars: readonly Avatar[], courante = anneeCourante(),
): Map<number, Apparence> {
  const resultat = new Map<number, Apparence>();
  let couleurs = 0;
  let animaux = 0;
  for (const m of membres) {
    if (m.id === null) continue;
    const tranche = trancheMembre(m, courante);
    const age = ageMembre(m.annee_naissance, courante);
    const groupe = groupeDe(tranche);
    const stocke = avatars.find((a) => a.membre_id === m.id);
    const modeles = MODELES[groupe];
    let modele: string | null = null;
    if (modeles.length === 1) modele = modeles[0];
    else if (stocke) {
      const nom = groupe === 'adulte' ? ANCIENS_MODELES[stocke.modele] ?? stocke.modele : stocke.modele;
      if (modeles.includes(nom)) modele = nom;
    }
    let couleur: Couleur;
    if (groupe === 'animal') {
      if (!modele) modele = animaux % 2 === 0 ? 'chien' : 'chat';
      animaux += 1;
      couleur = 'olive';
    } else {
      if (!modele) modele = age !== null && age >= 65 ? 'aine' : 'adulte';
      couleur = COULEURS[couleurs % COULEURS.length];
      couleurs += 1;
    }
    if (stocke && (COULEURS as readonly string[]).includes(stocke.origine)) couleur = stocke.origine as Couleur;
    resultat.set(m.id, { groupe, modele, couleur, personnage: personnageDe(groupe, modele, couleur, tranche, age), tranche, age });
  }
  return resultat;
}

// Heights relative to an adult man's drawing, for figures drawn side by side.
export function hauteurRelative(personnage: string, age: number | null): number {
  const modele = personnage.replace(/-(olive|ardoise|brique|moutarde)$/, '');
  const fixes: Record<string, number> = { adulte: 1, femme: 0.95, aine: 0.93, ainee: 0.89, bebe: 0.27 };
  if (modele in fixes) return fixes[modele];
  const ageDefaut: Record<string, number> = { ado: 14, 'petit-enfant': 4, bambin: 2, enfant: 8 };
  if (modele in ageDefaut) {
    const a = age ?? ageDefaut[modele];
    return Math.min(172, 77 + 6.2 * a) / 172;
  }
  return 0.42;
}

// ---------------------------------------------------------------- bags

export type ArticleSac = {
  id: number | null;
  membre_id: number;
  nom: string;
  quantite: number;
  poids_g: number | null;
  poids_previsionnel_g?: number | null;
  peremption: string | null;
  peremption_estimee?: string | null;
  present: boolean;
  litres: number | null;
  energie_le: string | null;
  energie_echeance?: string | null;
  energie_due?: boolean;
  batterie_modele: string | null;
  piles: Piles | null;
  autonomie?: { heures: number; jeux: number; heures_par_jeu: number; capacite_mah: number | null } | null;
  confie: boolean;
  leger: boolean;
  nature?: { eau: boolean; perissable: boolean; energie: 'piles' | 'batterie' | null; conseil: string | null; conseil_cle: string | null } | null;
  foyer?: { recommande: number | null; attribue: number; unite: string; regle: string | null; porteurs: string[] } | null;
};

export type Piles = {
  format: string;
  chimie: string;
  par_jeu: number;
  rechange: number;
  heures_par_jeu: number | null;
  consommation_ma: number | null;
};

export type Sac = {
  membre: Membre;
  tranche: Tranche;
  articles: ArticleSac[];
  affaires_portees: { membre_id: number; prenom: string; tranche: Tranche; poids_g: number; litres_eau: number; articles: ArticleSac[] }[];
  porteur: { id: number; prenom: string } | null;
  porteurs_possibles: { id: number; prenom: string }[];
  // The one weight every bag screen shows, computed by the engine: what is in
  // the bag and not handed to a carrier, plus what is carried for others.
  poids_total_g: number;
  part_du_poids: number | null;
  poids_confie_g: number;
  litres_eau: number;
  energies_dues: number;
  piles_du_foyer: { format: string; chimie: string; appareils: number; dans_appareils: number; rechange: number }[];
  verification_due: boolean;
  volume_l: number | null;
  leger?: boolean;
};

export type EtatPret = { pourcent: number; etat: 'vert' | 'orange' | 'rouge'; vide: boolean; commence: boolean };

// Articles handed to the carrier count in the carrier's bag, through its
// belongings carried for others, and not in the small member's own.
export function etatSac(sac: Pick<Sac, 'tranche' | 'articles' | 'affaires_portees'>): EtatPret {
  const propres = aPorteur(sac.tranche) ? sac.articles.filter((a) => !a.confie) : sac.articles;
  const comptes = [...propres, ...sac.affaires_portees.flatMap((x) => x.articles)];
  const presents = comptes.filter((a) => a.present).length;
  const pourcent = comptes.length === 0 ? 0 : Math.round((100 * presents) / comptes.length);
  const etat = pourcent === 100 ? 'vert' : pourcent >= 50 ? 'orange' : 'rouge';
  return { pourcent, etat, vide: comptes.length === 0, commence: presents > 0 };
}

export const VOLUMES_SAC = [5, 10, 20, 30, 40, 50, 65] as const;

export function volumeParDefaut(tranche: Tranche, leger: boolean): number {
  switch (tranche) {
    case 'bebe':
    case 'petit-enfant':
      return 5;
    case 'enfant':
    case 'animal':
      return 10;
    case 'adolescent':
      return 30;
    default:
      return leger ? 40 : 50;
  }
}

export function dessinSac(volume: number): 'petit' | 'journee' | 'grand' | 'trek' {
  if (volume <= 10) return 'petit';
  if (volume <= 30) return 'journee';
  if (volume <= 50) return 'grand';
  return 'trek';
}

// Height of the bag drawing in units, 65 L being 78 units.
const HAUTEURS_SAC: Record<number, number> = { 5: 32, 10: 38, 20: 46, 30: 52, 40: 60, 50: 66, 65: 78 };
export function hauteurSacPx(volume: number): number {
  const unites = HAUTEURS_SAC[volume] ?? HAUTEURS_SAC[VOLUMES_SAC.reduce((p, v) => (Math.abs(v - volume) < Math.abs(p - volume) ? v : p), 50)];
  return Math.round((unites * 150) / 78);
}

const AGE_TYPIQUE: Record<Tranche, number> = { adulte: 30, adolescent: 14, enfant: 8, 'petit-enfant': 4, bebe: 1, animal: 0 };

// Adults first in list order, then the others by age, oldest first; animals are left out.
export function ordreRangee(membres: readonly Membre[], courante = anneeCourante()): Membre[] {
  const personnes = membres.filter((m) => m.categorie !== 'animal' && trancheMembre(m, courante) !== 'animal');
  const adultes = personnes.filter((m) => trancheMembre(m, courante) === 'adulte');
  const autres = personnes.filter((m) => trancheMembre(m, courante) !== 'adulte');
  const ageDe = (m: Membre) => ageMembre(m.annee_naissance, courante) ?? AGE_TYPIQUE[trancheMembre(m, courante)];
  return [...adultes, ...autres.map((m, i) => ({ m, i })).sort((a, b) => ageDe(b.m) - ageDe(a.m) || a.i - b.i).map((x) => x.m)];
}

// Adults in list order, then children and babies oldest first (a missing age
// counting as 8), then animals.
export function ordreFigurines(membres: readonly Membre[], courante = anneeCourante()): Membre[] {
  const tranche = (m: Membre) => trancheMembre(m, courante);
  const adultes = membres.filter((m) => tranche(m) === 'adulte');
  const enfants = membres
    .map((m, i) => ({ m, i }))
    .filter(({ m }) => tranche(m) !== 'adulte' && tranche(m) !== 'animal')
    .sort((a, b) => (ageMembre(b.m.annee_naissance, courante) ?? 8) - (ageMembre(a.m.annee_naissance, courante) ?? 8) || a.i - b.i)
    .map((x) => x.m);
  return [...adultes, ...enfants, ...membres.filter((m) => tranche(m) === 'animal')];
}

// The unit weight of an article: weighed, else the catalogue's estimate.
export const poidsUnitaire = (a: Pick<ArticleSac, 'poids_g' | 'poids_previsionnel_g'>) => a.poids_g ?? a.poids_previsionnel_g ?? null;

// The gauge's scale: room for the share and for the benchmark mark.
export const echelleCharge = (part: number, repere: number | null) => Math.max(0.25, part * 1.15, (repere ?? 0) * 1.6);

const LAMES = [
  'knife', 'knives', 'blade', 'multitool', 'multi-tool', 'penknife', 'axe', 'hatchet', 'machete', 'saw', 'scissors',
  'razor', 'couteau', 'couteaux', 'canif', 'lame', 'lames', 'hachette', 'hache', 'machette', 'scie', 'ciseaux', 'rasoir',
];
const MOTIF_LAME = new RegExp(`(^|[^\\p{L}\\p{N}-])(${LAMES.join('|')})(?![\\p{L}\\p{N}-])`, 'iu');
export const estLame = (nom: string) => MOTIF_LAME.test(nom);

// The name cut before its first "(", ":", ";" or ", ".
export function nomCourt(nom: string): string {
  const coupe = /\(|:|;|, /.exec(nom);
  return (coupe ? nom.slice(0, coupe.index) : nom).trim();
}

// ---------------------------------------------------------------- special needs

export const BESOINS = ['aines', 'mobilite-reduite', 'sante-electrique', 'sans-voiture'] as const;

// The list after ticking or unticking one need, in the fixed order.
export function basculerBesoin(liste: readonly string[], besoin: string, coche: boolean): string[] {
  const ensemble = new Set(liste);
  if (coche) ensemble.add(besoin);
  else ensemble.delete(besoin);
  return BESOINS.filter((b) => ensemble.has(b));
}

// ---------------------------------------------------------------- set-up

// The category's label followed by the first free number from its count + 1.
export function nomParDefaut(categorie: Categorie, libelle: string, membres: readonly Pick<Membre, 'prenom' | 'categorie'>[]): string {
  const pris = new Set(membres.map((m) => m.prenom.trim()));
  let n = membres.filter((m) => m.categorie === categorie).length + 1;
  while (pris.has(`${libelle} ${n}`)) n += 1;
  return `${libelle} ${n}`;
}

// The département of a French postcode; Corsica splits at 20200.
export function departementDuCodePostal(cp: string): string | null {
  const texte = cp.trim();
  if (!/^\d{5}$/.test(texte)) return null;
  if (texte.startsWith('20')) return Number(texte) < 20200 ? '2A' : '2B';
  if (texte.startsWith('97') || texte.startsWith('98')) return texte.slice(0, 3);
  return texte.slice(0, 2);
}
