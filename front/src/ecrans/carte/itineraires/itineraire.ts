// The route record shared by the routing service's answer, the page's own
// base-map router and guidance, and the plan a route comes from.
import type { Sommet } from '../logique';

export const PROFILS = ['pied', 'hors-piste', 'velo', 'voiture'] as const;
export type Profil = (typeof PROFILS)[number];

export const COULEURS_PROFIL: Readonly<Record<Profil, string>> = {
  pied: '#1864ab', 'hors-piste': '#d9480f', velo: '#2b8a3e', voiture: '#3b2b6b',
};

// An unknown profile reads as walking.
export const profilConnu = (p: unknown): Profil => (PROFILS as readonly unknown[]).includes(p) ? p as Profil : 'pied';
export const couleurProfil = (p: unknown) => COULEURS_PROFIL[profilConnu(p)];

export type Etape = {
  instruction: string;
  longueur_km: number;
  duree_s: number;
  type_manoeuvre: number;
  debut_indice: number;
  fin_indice: number;
  voie: string | null;
  sortie_rond_point: number | null;
  ferry: boolean;
  hors_piste: boolean;
};

export type Troncon = { profil: string; longueur_km: number; duree_s: number; debut: number };

export type Itineraire = {
  longueur_km: number;
  duree_s: number;
  coordonnees: Sommet[];
  etapes: Etape[];
  troncons: Troncon[];
  ferry: boolean;
  denivele_positif_m: number | null;
  denivele_negatif_m: number | null;
  profil_altitude: [number, number][];
  duree_relief_s: number | null;
  approximatif?: boolean;
};

// A route plan as the `trajet` of a route element keeps it.
export type Plan = {
  points: Sommet[];
  profils: Profil[];
  eviter_ferries?: true;
  eviter_grands_axes?: true;
};

export const numeroFini = (v: unknown): v is number => typeof v === 'number' && Number.isFinite(v);

// A route answer read defensively: what guidance and the planner rely on.
export function lireItineraire(v: unknown): Itineraire {
  const r = (v ?? {}) as Record<string, unknown>;
  const coordonnees = (Array.isArray(r.coordonnees) ? r.coordonnees : [])
    .filter((c): c is [number, number] => Array.isArray(c) && numeroFini(c[0]) && numeroFini(c[1]))
    .map((c) => [c[0], c[1]] as Sommet);
  const dernier = Math.max(0, coordonnees.length - 1);
  const indice = (x: unknown) => Math.min(dernier, Math.max(0, Math.floor(numeroFini(x) ? x : 0)));
  const etapes = (Array.isArray(r.etapes) ? r.etapes : []).map((e: Record<string, unknown>) => {
    const debut = indice(e.debut_indice);
    return {
      instruction: String(e.instruction ?? ''),
      longueur_km: numeroFini(e.longueur_km) ? e.longueur_km : 0,
      duree_s: numeroFini(e.duree_s) ? e.duree_s : 0,
      type_manoeuvre: numeroFini(e.type_manoeuvre) ? e.type_manoeuvre : 0,
      debut_indice: debut,
      fin_indice: Math.max(debut, indice(e.fin_indice)),
      voie: typeof e.voie === 'string' && e.voie ? e.voie : null,
      sortie_rond_point: numeroFini(e.sortie_rond_point) ? e.sortie_rond_point : null,
      ferry: e.ferry === true,
      hors_piste: e.hors_piste === true,
    };
  });
  const troncons = (Array.isArray(r.troncons) ? r.troncons : []).map((t: Record<string, unknown>) => ({
    profil: String(t.profil ?? 'pied'),
    longueur_km: numeroFini(t.longueur_km) ? t.longueur_km : 0,
    duree_s: numeroFini(t.duree_s) ? t.duree_s : 0,
    debut: indice(t.debut),
  }));
  const profil = (Array.isArray(r.profil_altitude) ? r.profil_altitude : [])
    .filter((p): p is [number, number] => Array.isArray(p) && numeroFini(p[0]) && numeroFini(p[1]))
    .map((p) => [p[0], p[1]] as [number, number]);
  return {
    longueur_km: numeroFini(r.longueur_km) ? r.longueur_km : 0,
    duree_s: numeroFini(r.duree_s) ? r.duree_s : 0,
    coordonnees,
    etapes,
    troncons,
    ferry: r.ferry === true,
    denivele_positif_m: numeroFini(r.denivele_positif_m) ? r.denivele_positif_m : null,
    denivele_negatif_m: numeroFini(r.denivele_negatif_m) ? r.denivele_negatif_m : null,
    profil_altitude: profil,
    duree_relief_s: numeroFini(r.duree_relief_s) ? r.duree_relief_s : null,
    approximatif: r.approximatif === true,
  };
}

// The plan of a route element, or null when its text is not one.
export function lirePlan(texte: string | null): Plan | null {
  if (!texte) return null;
  try {
    const v = JSON.parse(texte) as Record<string, unknown>;
    const points = (Array.isArray(v.points) ? v.points : [])
      .filter((c): c is [number, number] => Array.isArray(c) && numeroFini(c[0]) && numeroFini(c[1]))
      .map((c) => [c[0], c[1]] as Sommet);
    if (points.length < 1) return null;
    const profils = (Array.isArray(v.profils) ? v.profils : []).map(profilConnu);
    return {
      points, profils,
      ...(v.eviter_ferries === true ? { eviter_ferries: true as const } : {}),
      ...(v.eviter_grands_axes === true ? { eviter_grands_axes: true as const } : {}),
    };
  } catch {
    return null;
  }
}

// One profile per leg: a single one for all, or the list cut or padded with its last.
export function profilsParTroncon(profils: Profil | readonly Profil[], troncons: number): Profil[] {
  const liste = typeof profils === 'string' ? [profils] : [...profils];
  if (liste.length === 1) return Array.from({ length: troncons }, () => liste[0]);
  return Array.from({ length: troncons }, (_, i) => liste[Math.min(i, liste.length - 1)] ?? 'pied');
}

// A leg of a road mode that no road served: one straight line from its
// start to its end (no road graph, and none on the base map near it),
// drawn and said for what it is, since it may cross water or a cliff.
export function tronconEnLigneDroite(route: Pick<Itineraire, 'etapes' | 'troncons' | 'coordonnees'>, i: number): boolean {
  const troncon = route.troncons[i];
  if (!troncon || profilConnu(troncon.profil) === 'hors-piste') return false;
  const suivant = route.troncons[i + 1];
  const fin = suivant ? suivant.debut : route.coordonnees.length;
  const etapes = route.etapes.filter((e) => e.debut_indice >= troncon.debut && e.debut_indice < fin && e.longueur_km > 0);
  return etapes.length > 0 && etapes.every((e) => e.hors_piste);
}

export const enLigneDroite = (route: Pick<Itineraire, 'etapes' | 'troncons' | 'coordonnees'>) =>
  route.troncons.some((_, i) => tronconEnLigneDroite(route, i));

// What starts guidance: the destination's name, the route, the plan it came
// from (null for a followed trace) and a radio node that is the destination.
export type DemandeGuidage = { nom: string; itineraire: Itineraire; plan: Plan | null; contactNoeud?: number | null };
