// The insurance inventory's items and its spreadsheet rows: what the place
// holds of value (priced, free-form or equipment), cash left out.
import type { GenreCatalogue, Objet } from '../../../objets/regles';

export type ElementAssurance = { objet: Objet; libelle: string; ou: string; valeur: number | null };

export function elementsAssurance(
  objets: readonly Objet[],
  catalogue: readonly GenreCatalogue[],
  libelle: (o: Objet) => string,
  ou: (o: Objet) => string,
  comparer: (a: string, b: string) => number,
): ElementAssurance[] {
  const materiel = new Set(catalogue.filter((g) => g.materiel).map((g) => g.genre));
  return objets
    .filter((o) => !o.retire_le && o.genre !== 'argent-liquide' && (o.prix != null || o.genre === 'libre' || materiel.has(o.genre)))
    .map((o) => ({ objet: o, libelle: libelle(o), ou: ou(o), valeur: o.prix != null ? o.prix * o.quantite : null }))
    .sort((a, b) => comparer(a.ou, b.ou) || comparer(a.libelle, b.libelle));
}

type Textes = { colonnes: string[]; occasion: string; neuf: string; oui: string };

// A header row, then one row per item; decimal commas in French.
export function lignesCsv(elements: readonly ElementAssurance[], textes: Textes, francais: boolean): string[][] {
  const nombre = (n: number | null | undefined) => (n == null ? '' : francais ? String(n).replace('.', ',') : String(n));
  return [
    textes.colonnes,
    ...elements.map(({ objet: o, libelle, ou, valeur }) => [
      libelle,
      [o.marque, o.modele].filter(Boolean).join(' '),
      o.numero_serie,
      ou,
      nombre(o.quantite),
      o.acquis_le ?? '',
      o.etat_achat === 'occasion' ? textes.occasion : o.acquis_le ? textes.neuf : '',
      nombre(o.prix),
      nombre(valeur),
      o.vendeur ?? '',
      o.garantie_jusquau ?? '',
      o.photo ? textes.oui : '',
      o.notes,
    ]),
  ];
}
