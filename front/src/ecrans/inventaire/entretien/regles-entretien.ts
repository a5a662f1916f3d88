// The upkeep plan's rules on the page: odometer units, the twelve-month
// timeline, which items are dated, and the warranties still worth showing.
import type { Unites } from '../../../client/regles-territoire';
import { MILLE_KM } from '../../../composants/unites';

export type EntretienPrevu = {
  habitation_id: number; objet_id: number | null; genre: string; nom: string; piece_uid: string; geste: string;
  mois: number | null; fiche: number | null; choisi: boolean; dernier_le: string | null; prochain_le: string | null;
  jours: number | null; estimee: boolean; priorite: number | null; km_restants: number | null;
};

export type EntretienFait = {
  id: number; habitation_id: number; objet_id: number | null; geste: string; le: string; note: string; attestation: boolean;
};

export type ReleveKm = { id: number; objet_id: number; le: string; km: number; geste: string | null };

export type SuiviVoiture = {
  objet_id: number; releves: ReleveKm[]; km: number | null; km_le: string | null; km_par_an: number | null;
  vidange_km: number; vidange_km_choisi: boolean; derniere_vidange_km: number | null; prochaine_vidange_km: number | null;
  echeances: EntretienPrevu[];
};

export const COMPTEUR_MAX_KM = 2_000_000;
export const VIDANGE_MIN_KM = 1000;
export const VIDANGE_MAX_KM = 100_000;
export const VIDANGE_DEFAUT_KM = 15_000;
// The car gestures noted with the odometer.
export const GESTES_COMPTEUR = ['vidange', 'controle-technique'];

// Odometers read in miles wherever roads are measured in miles.
export function enMiles(unites: Unites): boolean {
  return unites !== 'metrique';
}

// A distance typed in the user's unit, as the kilometres sent, rounded.
export function kmDepuisSaisie(valeur: number, unites: Unites): number {
  return Math.round(enMiles(unites) ? valeur * MILLE_KM : valeur);
}

// Kilometres as shown in the user's unit, rounded.
export function distanceAffichee(km: number, unites: Unites): number {
  return Math.round(enMiles(unites) ? km / MILLE_KM : km);
}

// Today as YYYY-MM-DD in UTC, the day the back end counts from.
export function jourIso(maintenant = new Date()): string {
  return maintenant.toISOString().slice(0, 10);
}

export type ColonneFrise = { cle: string; annee: number | null; mois: number | null; items: EntretienPrevu[] };

// "En retard" then twelve months from the current one; items due later, or
// with no date, are not on the timeline.
export function frise(items: readonly EntretienPrevu[], aujourdhui: string): ColonneFrise[] {
  const annee0 = Number(aujourdhui.slice(0, 4));
  const mois0 = Number(aujourdhui.slice(5, 7)) - 1;
  const colonnes: ColonneFrise[] = [{ cle: 'retard', annee: null, mois: null, items: [] }];
  for (let i = 0; i < 12; i++) {
    const m = mois0 + i;
    colonnes.push({ cle: `m${i}`, annee: annee0 + Math.floor(m / 12), mois: m % 12, items: [] });
  }
  for (const item of items) {
    if (item.jours === null || item.prochain_le === null) continue;
    if (item.jours < 0) {
      colonnes[0].items.push(item);
      continue;
    }
    const ecart = (Number(item.prochain_le.slice(0, 4)) - annee0) * 12 + Number(item.prochain_le.slice(5, 7)) - 1 - mois0;
    if (ecart >= 0 && ecart < 12) colonnes[ecart + 1].items.push(item);
  }
  return colonnes;
}

// Dated or ranked items come first, in plan order; the rest wait for a start date.
export function separerSansDate(items: readonly EntretienPrevu[]): { dates: EntretienPrevu[]; sansDate: EntretienPrevu[] } {
  const dates: EntretienPrevu[] = [];
  const sansDate: EntretienPrevu[] = [];
  for (const i of items) (i.priorite !== null || i.prochain_le !== null ? dates : sansDate).push(i);
  return { dates, sansDate };
}

export function urgent(item: EntretienPrevu): boolean {
  return item.priorite !== null || (item.jours !== null && item.jours <= 30);
}

export type ObjetGarantie = { id: number | null; nom: string; genre: string; piece_uid: string; garantie_jusquau: string | null; acquis_le: string | null; retire_le?: string | null };

// Objects whose warranty ended at most 30 days ago, or runs on; soonest end first.
export function garantiesSuivies<T extends ObjetGarantie>(objets: readonly T[], aujourdhui: string): T[] {
  const limite = new Date(`${aujourdhui}T00:00:00Z`);
  limite.setUTCDate(limite.getUTCDate() - 30);
  const depuis = jourIso(limite);
  return objets
    .filter((o) => !o.retire_le && o.garantie_jusquau !== null && o.garantie_jusquau >= depuis)
    .sort((a, b) => (a.garantie_jusquau! < b.garantie_jusquau! ? -1 : a.garantie_jusquau! > b.garantie_jusquau! ? 1 : 0));
}

// A typed odometer value: an integer within the bounds, in km once converted.
export function lireCompteur(texte: string, unites: Unites): number | null {
  const propre = texte.replace(/[\s\u00a0\u202f]/g, '');
  if (!/^\d+$/.test(propre)) return null;
  const km = kmDepuisSaisie(Number(propre), unites);
  return km <= COMPTEUR_MAX_KM ? km : null;
}
