// The breadcrumb trail's rules: which fixes it keeps, its figures, the route
// back to the start and the trace it is saved as.
import { distanceM } from '../geometrie';
import type { ElementCarte, Sommet } from '../logique';
import type { Itineraire } from '../itineraires/itineraire';
import { montees, suivreTrace } from '../guidage/logique';

export type PointAriane = { coord: Sommet; altM: number | null; leMs: number };

export type Ariane = {
  points: PointAriane[];
  dureeActiveMs: number;
  debutSessionMs: number;
  enPause: boolean;
  enregistre: boolean;
  idElement: number | null;
  nom: string;
  notes: string;
};

export const CLE_ARIANE = 'kavelo.filAriane.v1';
export const COULEUR_ARIANE = '#d97706';
export const PRECISION_MAX_M = 50;
export const PAS_MIN_M = 6;

export const arianeNeuve = (maintenant: number): Ariane => ({
  points: [], dureeActiveMs: 0, debutSessionMs: maintenant, enPause: false, enregistre: false, idElement: null, nom: '', notes: '',
});

// The trail with the fix kept, or the same trail when it is left out.
export function accepterFix(a: Ariane, fix: { coord: Sommet; altitudeM: number | null; precisionM: number | null; source: string; recuLeMs: number }): Ariane {
  if (a.enPause || fix.source === 'manuelle') return a;
  if (fix.precisionM !== null && fix.precisionM > PRECISION_MAX_M) return a;
  const dernier = a.points[a.points.length - 1];
  if (dernier && (fix.recuLeMs <= dernier.leMs || distanceM(dernier.coord, fix.coord) < PAS_MIN_M)) return a;
  return { ...a, points: [...a.points, { coord: fix.coord, altM: fix.altitudeM, leMs: fix.recuLeMs }] };
}

export type StatsAriane = { distanceM: number; plus: number; moins: number; points: number; dureeActiveMs: number };

export function statsAriane(a: Ariane): StatsAriane {
  let d = 0;
  for (let i = 1; i < a.points.length; i++) d += distanceM(a.points[i - 1].coord, a.points[i].coord);
  const altitudes = a.points.map((p) => p.altM).filter((x): x is number => x !== null);
  const { plus, moins } = montees(altitudes, 4);
  return { distanceM: d, plus: Math.round(plus), moins: Math.round(moins), points: a.points.length, dureeActiveMs: a.dureeActiveMs };
}

// "<h>:<mm>:<ss>" from one hour, else "<mm>:<ss>".
export function texteTempsActif(ms: number): string {
  const s = Math.floor(Math.max(0, ms) / 1000);
  const deux = (n: number) => String(n).padStart(2, '0');
  const h = Math.floor(s / 3600);
  return h > 0 ? `${h}:${deux(Math.floor((s % 3600) / 60))}:${deux(s % 60)}` : `${deux(Math.floor(s / 60))}:${deux(s % 60)}`;
}

// Back to the start along the trail reversed, at 4 km/h, with the climbs recorded.
export function routeRetour(a: Ariane, textes: { suivre: string; arrivee: string }): Itineraire {
  const inverse = [...a.points].reverse();
  const route = suivreTrace(inverse.map((p) => p.coord), textes, { profil: 'pied', vitesseKmh: 4, premiereManoeuvre: 8 });
  const s = statsAriane(a);
  let parcouru = 0;
  const profil: [number, number][] = [];
  inverse.forEach((p, i) => {
    if (i > 0) parcouru += distanceM(inverse[i - 1].coord, p.coord);
    if (p.altM !== null) profil.push([Math.round(parcouru) / 1000, Math.round(p.altM)]);
  });
  // Walking back, the climbs of the way out are the descents.
  return {
    ...route,
    profil_altitude: profil,
    denivele_positif_m: s.moins,
    denivele_negatif_m: s.plus,
    duree_relief_s: s.moins >= 20 ? Math.round(route.duree_s + s.moins * 6) : null,
  };
}

// The trace a trail is saved as, merged over the element saved before.
export function elementAriane(a: Ariane, champs: { nom: string; notes: string }, avant: ElementCarte | null, finMs: number): ElementCarte {
  const s = statsAriane(a);
  const infos = {
    ariane: {
      debutMs: a.points[0]?.leMs ?? a.debutSessionMs, finMs, dureeActiveMs: a.dureeActiveMs,
      denivelePlusM: s.plus, deniveleMoinsM: s.moins, points: s.points,
    },
  };
  return {
    ...(avant ?? { id: null, objet_radio: null }),
    id: avant?.id ?? null, genre: 'trace', nom: champs.nom, notes: champs.notes, couleur: COULEUR_ARIANE,
    geometrie: JSON.stringify({ type: 'LineString', coordinates: a.points.map((p) => p.coord) }), categorie: 'ariane', trajet: null,
    objet_radio: avant?.objet_radio ?? null, lieu: null, infos: JSON.stringify(infos),
  };
}

// A stored trail, or null when the text is not one.
export function lireAriane(texte: string | null): Ariane | null {
  if (!texte) return null;
  try {
    const v = JSON.parse(texte) as Partial<Ariane>;
    if (!Array.isArray(v.points)) return null;
    const points = v.points.filter((p): p is PointAriane => Array.isArray(p?.coord) && Number.isFinite(p.coord[0]) && Number.isFinite(p.coord[1])
      && Number.isFinite(p.leMs));
    return {
      points: points.map((p) => ({ coord: [p.coord[0], p.coord[1]], altM: Number.isFinite(p.altM) ? p.altM : null, leMs: p.leMs })),
      dureeActiveMs: Number.isFinite(v.dureeActiveMs) ? v.dureeActiveMs! : 0,
      debutSessionMs: Number.isFinite(v.debutSessionMs) ? v.debutSessionMs! : Date.now(),
      enPause: v.enPause === true, enregistre: v.enregistre === true,
      idElement: typeof v.idElement === 'number' ? v.idElement : null,
      nom: typeof v.nom === 'string' ? v.nom : '', notes: typeof v.notes === 'string' ? v.notes : '',
    };
  } catch {
    return null;
  }
}

// Recorded trails: the `ariane` traces, and routes of that colour without a plan.
export function estChemin(e: ElementCarte): boolean {
  if (e.genre !== 'trace') return false;
  return e.categorie === 'ariane' || (e.categorie === 'itineraire' && e.trajet === null && e.couleur.toLowerCase() === COULEUR_ARIANE);
}
