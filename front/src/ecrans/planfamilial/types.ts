// The family plan as the back end answers it, and the other lists the
// screen reads (members, places, map elements).

export type Source = { document: string; libelle: string; page: number | null; article: string | null };

export type ContactPlan = {
  id: number | null;
  nom: string;
  lien: string;
  telephone: string;
  autre_telephone: string;
  indicatif_radio: string;
  adresse: string;
  role: string;
  hors_zone: boolean;
  ordre_appel: number | null;
  notes: string;
};

export type Role = { id: number | null; tache: string; precision: string; membre_id: number | null; contact_id: number | null };
export type RoleVue = Role & { libelle: string; detail: string; source: Source | null; responsable: string };

export type RendezVous = {
  id: number | null;
  niveau: string;
  nom: string;
  adresse: string;
  element_carte_id: number | null;
  habitation_id: number | null;
  trajet_fait_le: string | null;
  notes: string;
  contact_id: number | null;
};
export type ElementRendezVous = { nom: string; genre: string; position: [number, number] | null };
export type RendezVousVue = RendezVous & {
  libelle_niveau: string;
  element: ElementRendezVous | null;
  habitation: string | null;
  accueil: string | null;
};

export type Etablissement = {
  id: number | null;
  nom: string;
  membre_id: number | null;
  adresse: string;
  telephone: string;
  notes: string;
};
export type EtablissementVue = Etablissement & { enfant: string | null };

export type Communication = { consignes: string; creneaux_radio: string; frequences: string };

export type PlanFamilial = {
  contacts: ContactPlan[];
  roles: RoleVue[];
  rendez_vous: RendezVousVue[];
  etablissements: EtablissementVue[];
  communication: Communication;
};

export type Tache = { id: string; libelle: string; detail: string; source: Source | null };
export type Niveau = { id: string; libelle: string };
export type Rappel = { texte: string; source: Source };
export type CataloguePlan = { taches: Tache[]; niveaux: Niveau[]; rappels: Rappel[] };

export type Membre = {
  id: number;
  prenom: string;
  categorie: string;
  annee_naissance: number | null;
  traitements: string;
  allergies: string;
};
export type Habitation = { id: number; nom: string; role: string };
export type ElementCarte = { id: number; genre: string; nom: string; categorie: string };
