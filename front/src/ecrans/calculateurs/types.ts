// The answers of the calculator and garden commands, as the screen reads them.
import type { Source } from './logique';

export type Hypothese = {
  cle: string;
  libelle: string;
  valeur: number | null;
  unite: string;
  nature: string;
  source: Source | null;
  reference: string;
  citation: string | null;
  remarque: string | null;
};

export type Region = { id: string; libelle: string; ville: string; section: number; mois_retenu: number[]; ensoleillement: number[] };

export type CatalogueCalculateurs = {
  a_sourcer: string;
  objectifs: { jours: number; libelle: string }[];
  regions: Region[];
  saisons: { id: string; libelle: string }[];
  batteries: { id: string; libelle: string }[];
  tensions_v: number[];
  hypotheses: Hypothese[];
  document_ensoleillement: string;
  region_du_foyer: string | null;
};

export type Couverture = {
  besoin: number;
  par_jour: number;
  en_stock: number;
  utile: number;
  perdu: number;
  deja_perime: number;
  manque: number;
  jours_couverts: number | null;
  autonomie_jours: number | null;
};

export type BesoinsFoyer = {
  jours: number;
  membres: { prenom: string; categorie: string; age: number | null; litres_par_jour: number | null; kcal_par_jour: number | null; remarque: string | null }[];
  eau: Couverture;
  nourriture: Couverture;
  articles_sans_kcal: number;
  hypotheses: Hypothese[];
};

export type ResultatSolaire = {
  appareils: { nom: string; wh_par_jour: number; alternatif: boolean }[];
  energie_appareils_wh: number;
  energie_journaliere_wh: number;
  ensoleillement: number;
  puissance_crete_w: number;
  capacite_batterie_wh: number;
  capacite_batterie_ah: number;
  formules: string[];
  hypotheses: Hypothese[];
};
