// What the check-list commands answer.
import type { Reference } from '../../langues/formats';

export type ScenarioCatalogue = { id: string; titre: string; resume: string };

export type Tache = {
  id: number;
  habitation_id: number;
  scenario: string;
  cle: string | null;
  texte: string;
  source: Reference | null;
  fait_le: string | null;
};

export type BlocCheckList = { scenario: ScenarioCatalogue; taches: Tache[]; faites: number };

export type Lieu = { id: number; nom: string };
