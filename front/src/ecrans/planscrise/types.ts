// What the crisis-plan commands answer.
import type { Reference } from '../../langues/formats';

export type EtatConstat = 'sur' | 'menace' | 'info' | 'inconnu';

export type Constat = { etat: EtatConstat; texte: string; source: Reference | null; cle?: string; valeurs?: unknown };

// "a-verifier": a wording completed from our sheets' first words, shown
// without its citation until it is written from a public page.
export type OrigineTexte = 'guide' | 'a-verifier' | 'redige';
export type Conseil = { texte: string; source: Reference; origine: OrigineTexte };

export type PlanCrise = {
  habitation_id: number;
  scenario: string;
  abri: string;
  destination_id: number | null;
  destination_secours_id: number | null;
  itineraire_id: number | null;
  itineraire_secours_id: number | null;
  deplacement: string;
  notes: string;
};

export type PointPlan = {
  id: number;
  nom: string;
  niveau: string;
  libelle_niveau: string;
  position: [number, number] | null;
  distance_km: number | null;
  denivele_m: number | null;
  accueil: string | null;
  trajet_fait_le: string | null;
  constats: Constat[];
  menace: boolean;
};

export type ItinerairePlan = {
  id: number;
  nom: string;
  resume: string;
  longueur_km: number;
  arrivee: [number, number] | null;
  constats: Constat[];
  menace: boolean;
};

export type Theme = 'lieux' | 'parcours' | 'moyens';

export type QuestionPlan = { scenario: string; cle: string; theme: Theme; texte: string; source: Reference; origine: OrigineTexte; reponse: string };

export type VuePlan = {
  scenario: { id: string; titre: string; resume: string };
  guide: {
    scenario: string;
    conduite: Conseil;
    abri: Conseil | null;
    lieux: Conseil | null;
    parcours: Conseil | null;
    sans_voiture: Conseil | null;
  };
  plan: PlanCrise;
  questions: QuestionPlan[];
  points: PointPlan[];
  itineraires: ItinerairePlan[];
  alertes: Constat[];
  faits: number;
  total: number;
};

export type Deplacement = { id: string; libelle: string };

export type CiblePlansCrise = { habitationId?: number; scenario?: string };
