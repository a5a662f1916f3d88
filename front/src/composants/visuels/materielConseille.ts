// The recommended-equipment shelves, one table per territory (France in
// French and in English). Each shelf has its title and preparation sheet;
// its criteria, reference products, prices and links are content still to
// be written: until then the shelf carries a visible placeholder and no
// product, price, shop or link is shown as real.

export type Reference = { nom: string; detail: string; prix: string | null; lien: { libelle: string; adresse: string } | null };
export type Rayon = { titre: string; fiche: number; criteres: string[]; groupes: { titre: string; references: Reference[] }[]; note: string };
export type TableMateriel = Partial<Record<string, Rayon>>;

const A_ECRIRE_FR = '[à rédiger] Critères de choix et références de ce rayon : contenu à venir.';
const A_ECRIRE_EN = '[to be written] Choice criteria and reference products for this shelf: content to come.';

function rayon(titre: string, fiche: number, aEcrire: string): Rayon {
  return { titre, fiche, criteres: [aEcrire], groupes: [], note: aEcrire };
}

export const MATERIEL_FRANCE_FR: TableMateriel = {
  energie: rayon("Bien s'équiper : l'énergie", 23, A_ECRIRE_FR),
  nourriture: rayon("Bien s'équiper : la réserve alimentaire", 24, A_ECRIRE_FR),
  semences: rayon("Bien s'équiper : les semences", 25, A_ECRIRE_FR),
  sac: rayon("Bien s'équiper : le sac d'évacuation", 28, A_ECRIRE_FR),
  secours: rayon("Bien s'équiper : la trousse de secours", 29, A_ECRIRE_FR),
  cuisine: rayon("Bien s'équiper : cuisiner sans réseau", 30, A_ECRIRE_FR),
  outils: rayon("Bien s'équiper : les outils", 2, A_ECRIRE_FR),
};

export const MATERIEL_FRANCE_EN: TableMateriel = {
  energie: rayon('Getting equipped: energy', 23, A_ECRIRE_EN),
  nourriture: rayon('Getting equipped: the food reserve', 24, A_ECRIRE_EN),
  semences: rayon('Getting equipped: seeds', 25, A_ECRIRE_EN),
  sac: rayon('Getting equipped: the evacuation bag', 28, A_ECRIRE_EN),
  secours: rayon('Getting equipped: the first-aid kit', 29, A_ECRIRE_EN),
  cuisine: rayon('Getting equipped: cooking off the grid', 30, A_ECRIRE_EN),
  outils: rayon('Getting equipped: tools', 2, A_ECRIRE_EN),
};

export const MATERIEL_ETATS_UNIS: TableMateriel = {
  ...MATERIEL_FRANCE_EN,
  sac: rayon('Getting equipped: the go-bag', 28, A_ECRIRE_EN),
  radios: rayon('Getting equipped: radios', 34, A_ECRIRE_EN),
};

export const MATERIEL_ROYAUME_UNI: TableMateriel = {
  ...MATERIEL_FRANCE_EN,
  sac: rayon('Getting equipped: the grab bag', 28, A_ECRIRE_EN),
  radios: rayon('Getting equipped: radios', 34, A_ECRIRE_EN),
};

// The table of a territory: the United Kingdom's or the United States' by
// territory; in France the French or English one by interface language.
export function tableMateriel(territoire: string, langue: string): TableMateriel {
  if (territoire === 'uk') return MATERIEL_ROYAUME_UNI;
  if (territoire === 'us') return MATERIEL_ETATS_UNIS;
  return langue === 'fr' ? MATERIEL_FRANCE_FR : MATERIEL_FRANCE_EN;
}
