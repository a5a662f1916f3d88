// The route planner's rules: the plan's points and legs, the durations and
// clocks it shows, the notes a saved route carries.
import { formats, t } from '../../../langues';
import type { Sommet } from '../logique';
import { texteMesure } from '../mesures';
import { profilsParTroncon, type Itineraire, type Plan, type Profil } from './itineraire';

export type PlanEdition = { points: Sommet[]; profils: Profil[] };

// A point at the end; every point after the first brings a leg of the current mode.
export function ajouterPoint(plan: PlanEdition, point: Sommet, mode: Profil): PlanEdition {
  return { points: [...plan.points, point], profils: plan.points.length ? [...plan.profils, mode] : plan.profils };
}

// Removing point i drops leg i, or the leg before it for the last point.
export function retirerPoint(plan: PlanEdition, i: number): PlanEdition {
  const points = plan.points.filter((_, k) => k !== i);
  const jambe = i >= plan.points.length - 1 ? i - 1 : i;
  const profils = plan.profils.filter((_, k) => k !== jambe).slice(0, Math.max(0, points.length - 1));
  return { points, profils };
}

export const inverserPlan = (plan: PlanEdition): PlanEdition => ({ points: [...plan.points].reverse(), profils: [...plan.profils].reverse() });

export const deplacerPoint = (plan: PlanEdition, i: number, point: Sommet): PlanEdition =>
  ({ ...plan, points: plan.points.map((p, k) => (k === i ? point : p)) });

// "Ma position": a lone point becomes the arrival, the position the departure.
export function ajouterPosition(plan: PlanEdition, position: Sommet, mode: Profil): PlanEdition {
  if (plan.points.length === 1) return { points: [position, plan.points[0]], profils: [mode] };
  return ajouterPoint(plan, position, mode);
}

// "D", "A" or the waypoint's index.
export function libellePoint(i: number, n: number): string {
  if (i === 0) return t.carteItineraire.depart;
  if (i === n - 1) return t.carteItineraire.arrivee;
  return String(i);
}

// Every planner duration: rounded to the minute, then "<h> h <mm>" or "<m> min".
export function texteDuree(secondes: number): string {
  const minutes = Math.round(Math.max(0, secondes) / 60);
  if (minutes >= 60) return t.carteItineraire.heures(Math.floor(minutes / 60), String(minutes % 60).padStart(2, '0'));
  return t.carteItineraire.minutes(minutes);
}

// The clock at departure + duration, with " (J+<n>)" when it falls n days later.
export function horloge(departMs: number, dureeS: number): string {
  const arrivee = new Date(departMs + Math.round(dureeS / 60) * 60_000);
  const jour = (d: Date) => Math.round(new Date(d.getFullYear(), d.getMonth(), d.getDate()).getTime() / 86_400_000);
  const ecart = jour(arrivee) - jour(new Date(departMs));
  return formats.heure(arrivee) + (ecart > 0 ? t.carteItineraire.jourSuivant(ecart) : '');
}

// "HH:MM" of a time field to a departure instant today, else now.
export function instantDepart(heure: string, maintenant = Date.now()): number {
  const m = /^(\d{1,2}):(\d{2})$/.exec(heure.trim());
  if (!m) return maintenant;
  const d = new Date(maintenant);
  d.setHours(Number(m[1]), Number(m[2]), 0, 0);
  return d.getTime();
}

export const dureeRoute = (r: Pick<Itineraire, 'duree_s' | 'duree_relief_s'>) => r.duree_relief_s ?? r.duree_s;

export const texteDistance = (km: number) => texteMesure({ genre: 'longueur', m: km * 1000 });

// The arrival clock at each point: departure plus the legs so far.
export function arriveesAuxPoints(departMs: number, route: Itineraire | null, n: number): (string | null)[] {
  return Array.from({ length: n }, (_, i) => {
    if (i === 0) return formats.heure(new Date(departMs));
    if (!route || route.troncons.length < i) return null;
    return horloge(departMs, route.troncons.slice(0, i).reduce((s, x) => s + x.duree_s, 0));
  });
}

// The reachable zone's minutes: 5 to 600, what is not a number counting as 0.
export function minutesZone(texte: string): number {
  const n = Number(texte.replace(',', '.'));
  return Math.min(600, Math.max(5, Number.isFinite(n) ? Math.round(n) : 0));
}

// The notes of a saved route: distance, duration, the modes in order.
export function notesRoute(route: Itineraire, profils: readonly Profil[]): string {
  const modes: string[] = [];
  for (const p of profils) {
    const nom = t.carteSymboles.profils[p].nom.toLocaleLowerCase();
    if (!modes.includes(nom)) modes.push(nom);
  }
  return [texteDistance(route.longueur_km), texteDuree(dureeRoute(route)), modes.join(t.carteItineraire.puis)].filter(Boolean).join(' · ')
    + (route.ferry ? t.carteItineraire.notesFerry : '');
}

// The plan as a route element keeps it: options present only when ticked.
export function planAvecOptions(plan: PlanEdition, ferries: boolean, grandsAxes: boolean): Plan {
  return {
    points: plan.points, profils: plan.profils,
    ...(ferries ? { eviter_ferries: true as const } : {}),
    ...(grandsAxes ? { eviter_grands_axes: true as const } : {}),
  };
}

// The planner's whole state while the screen is open.
export type EtatPlan = PlanEdition & {
  nom: string;
  edite: import('../logique').ElementCarte | null;
  ajout: boolean;
  depart: string;
  mode: Profil;
  contourner: boolean;
  ferries: boolean;
  grandsAxes: boolean;
  contactNoeud: number | null;
};

export const heureCourante = (ms = Date.now()) => {
  const d = new Date(ms);
  return `${String(d.getHours()).padStart(2, '0')}:${String(d.getMinutes()).padStart(2, '0')}`;
};

export function nouveauPlan(champs: Partial<EtatPlan> = {}): EtatPlan {
  return {
    points: [], profils: [], nom: t.carteItineraire.nomDefaut, edite: null, ajout: true, depart: heureCourante(), mode: 'pied',
    contourner: true, ferries: false, grandsAxes: false, contactNoeud: null, ...champs,
  };
}

// An element with a plan, reopened with its points, legs, options and name.
export function planDepuisElement(e: import('../logique').ElementCarte, plan: Plan): EtatPlan {
  return nouveauPlan({
    points: plan.points, profils: profilsParTroncon(plan.profils.length ? plan.profils : ['pied'], Math.max(0, plan.points.length - 1)), nom: e.nom, edite: e, ajout: false,
    ferries: plan.eviter_ferries === true, grandsAxes: plan.eviter_grands_axes === true, mode: plan.profils[0] ?? 'pied',
  });
}
