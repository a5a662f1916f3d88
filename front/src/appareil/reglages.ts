// The device settings record and the rules computed from it, without the page.
import type { Langue } from '../langues/choix';

export type ReglagesAppareil = {
  nuit: boolean;
  intensite_nuit: number;
  economie: 'non' | 'oui' | 'batterie';
  seuil_batterie: number;
  veille_ia_min: number;
  statut_sos: number;
  sos_volume: boolean;
  touche_sos: number | null;
  touche_dictee_assistant: number | null;
  touche_dictee_radio: number | null;
  raccourcis_dictee: boolean;
  verrou_arriere_plan_s: number;
  bruitages: boolean;
  vibrations: boolean;
  bip_evenements: boolean;
  vibrations_evenements: boolean;
  palier_ia: string | null;
  taille_texte: number;
  langue: Langue | null;
  horloge: 'lisible' | 'groupe-date-heure' | 'masquee';
  horloge_utc: boolean;
};

export const REGLAGES_DEFAUT: ReglagesAppareil = {
  nuit: false,
  intensite_nuit: 60,
  economie: 'non',
  seuil_batterie: 20,
  veille_ia_min: 2,
  statut_sos: 6,
  sos_volume: false,
  touche_sos: null,
  touche_dictee_assistant: null,
  touche_dictee_radio: null,
  raccourcis_dictee: false,
  verrou_arriere_plan_s: 60,
  bruitages: true,
  vibrations: true,
  bip_evenements: true,
  vibrations_evenements: true,
  palier_ia: null,
  taille_texte: 100,
  langue: null,
  horloge: 'lisible',
  horloge_utc: false,
};

// A stored record merged over the defaults; unreadable JSON gives the defaults.
export function lireReglages(brut: string | null | unknown): ReglagesAppareil {
  let v: unknown = brut;
  if (typeof brut === 'string') {
    try {
      v = JSON.parse(brut);
    } catch {
      v = null;
    }
  }
  if (typeof v !== 'object' || v === null || Array.isArray(v)) return { ...REGLAGES_DEFAUT };
  return { ...REGLAGES_DEFAUT, ...(v as Partial<ReglagesAppareil>) };
}

export type Batterie = { niveau: number; en_charge: boolean } | null;

export function economieActive(r: Pick<ReglagesAppareil, 'economie' | 'seuil_batterie'>, batterie: Batterie): boolean {
  if (r.economie === 'oui') return true;
  if (r.economie !== 'batterie' || batterie === null || batterie.en_charge) return false;
  return Math.round(batterie.niveau * 100) <= r.seuil_batterie;
}

// Red channel from luminance, dimmed by the night intensity; green and blue off.
export function matriceNuit(intensite: number): string {
  const k = Math.min(100, Math.max(10, intensite)) / 100;
  const c = (x: number) => (x * k).toFixed(4);
  return `${c(0.2126)} ${c(0.7152)} ${c(0.0722)} 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 1 0`;
}

export function luminositeNuit(r: Pick<ReglagesAppareil, 'nuit' | 'intensite_nuit'>): number {
  return r.nuit ? Math.max(0.01, (r.intensite_nuit / 100) * 0.25) : -1;
}
