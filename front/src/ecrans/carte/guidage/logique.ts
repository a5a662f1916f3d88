// Guidance's rules, apart from the map: where the position stands on the
// route, the step to show, what remains and how long it takes, what to
// announce, how to recompute from here, and the camera's small decisions.
import { capDeg, distanceM, projeterSurRoute, zonesTraversees, type Projection, type ZoneNommee } from '../geometrie';
import type { Sommet } from '../logique';
import { profilConnu, type Etape, type Itineraire, type Plan, type Profil } from '../itineraires/itineraire';

// ---------------------------------------------------------------- thresholds

export const seuilHorsRoute = (p: Profil) => (p === 'voiture' ? 80 : p === 'hors-piste' ? 120 : 50);
export const seuilsAnnonce = (p: Profil): [number, number] => (p === 'voiture' ? [400, 100] : [150, 30]);
export const seuilProche = (p: Profil) => (p === 'voiture' ? 150 : 40);
export const seuilSuivante = (p: Profil) => (p === 'voiture' ? 400 : 150);
const BANDES: Record<Profil, [number, number]> = { voiture: [4.5, 38], velo: [1.8, 13], pied: [0.55, 3.2], 'hors-piste': [0.55, 3.2] };
const SECONDES_PAR_METRE: Record<Profil, number> = { pied: 6, 'hors-piste': 6, velo: 3.6, voiture: 0 };

// ---------------------------------------------------------------- remaining elevation

export type Denivele = { plus: number; moins: number; altitude: number | null; min: number | null; max: number | null };

// The climb and descent of a series of altitudes, a reference moving only
// when an altitude differs from it by the threshold or more.
export function montees(altitudes: readonly number[], seuil: number): { plus: number; moins: number } {
  let plus = 0;
  let moins = 0;
  let reference: number | null = null;
  for (const a of altitudes) {
    if (reference === null) {
      reference = a;
      continue;
    }
    const d = a - reference;
    if (d >= seuil) {
      plus += d;
      reference = a;
    } else if (d <= -seuil) {
      moins -= d;
      reference = a;
    }
  }
  return { plus, moins };
}

// From the altitude profile and the distance travelled (km).
export function deniveleRestant(profil: readonly [number, number][], parcouruKm: number): Denivele {
  if (!profil.length) return { plus: 0, moins: 0, altitude: null, min: null, max: null };
  const altitudes = profil.map((p) => p[1]);
  let altitude: number;
  const i = profil.findIndex((p) => p[0] > parcouruKm);
  if (i === 0) altitude = profil[0][1];
  else if (i < 0) altitude = profil[profil.length - 1][1];
  else {
    const [d0, a0] = profil[i - 1];
    const [d1, a1] = profil[i];
    altitude = d1 === d0 ? a1 : a0 + ((parcouruKm - d0) / (d1 - d0)) * (a1 - a0);
  }
  const reste = i < 0 ? [] : profil.slice(i).map((p) => p[1]);
  const { plus, moins } = montees([altitude, ...reste], 3);
  return {
    plus: Math.round(plus), moins: Math.round(moins), altitude: Math.round(altitude),
    min: Math.round(Math.min(...altitudes)), max: Math.round(Math.max(...altitudes)),
  };
}

// ---------------------------------------------------------------- one update

export type PositionGuidage = { coord: Sommet; precisionM: number | null; vitesseLisseeMs: number | null };

export type CalculGuidage = {
  projection: Projection | null;
  // How far the route is, wherever its nearest point lies (off-route alert).
  distanceRouteM: number | null;
  troncon: number;
  profil: Profil;
  horsRoute: boolean;
  // Whether the position has been on the route since guidance started, and,
  // while it has not and stands off it, guidance leads to the route's start.
  rejoint: boolean;
  versDepart: boolean;
  arrive: boolean;
  etapeCourante: number;
  etape: number;
  cible: Sommet | null;
  distanceEtape: number;
  resteM: number;
  resteS: number;
  capCible: number | null;
  zones: string[];
  denivele: Denivele;
  parcouruM: number;
};

export function calculerGuidage(entree: {
  route: Itineraire; cumul: readonly number[]; position: PositionGuidage | null; indicePrecedent: number | null;
  apercu: number | null; zones: readonly ZoneNommee[]; rejoint: boolean;
}): CalculGuidage {
  const { route, cumul, position, apercu } = entree;
  const coords = route.coordonnees;
  const total = cumul[cumul.length - 1] ?? 0;
  const etapes = route.etapes;
  const proche = position ? projeterSurRoute(position.coord, coords, cumul, entree.indicePrecedent) : null;
  const tronconAu = (segment: number) => {
    let k = 0;
    route.troncons.forEach((t, i) => { if (t.debut <= segment) k = i; });
    return k;
  };
  const horsRoute = proche !== null
    && proche.distanceRouteM > seuilHorsRoute(profilConnu(route.troncons[tronconAu(proche.segment)]?.profil ?? 'pied'));
  const rejoint = entree.rejoint || (proche !== null && !horsRoute);
  const depart = coords[0];
  const versDepart = !rejoint && horsRoute && position !== null && depart !== undefined && apercu === null;
  // Before the route is reached nothing of it is travelled, whatever point of it lies nearest.
  const projection = versDepart ? null : proche;
  const segment = projection?.segment ?? 0;
  const troncon = tronconAu(segment);
  const profil = profilConnu(route.troncons[troncon]?.profil ?? 'pied');
  const fin = coords[coords.length - 1];
  const arrive = !versDepart && position !== null && fin !== undefined && distanceM(position.coord, fin) <= 25
    && (projection === null || projection.resteM <= 120);

  let n = 0;
  etapes.forEach((e, i) => { if (e.debut_indice <= segment) n = i; });
  let montree: number;
  if (apercu !== null) montree = Math.min(Math.max(0, apercu), etapes.length - 1);
  else if (versDepart) montree = 0;
  else if (arrive) montree = etapes.length - 1;
  else if (etapes[n]?.hors_piste) montree = n;
  else montree = n + 1 < etapes.length ? n + 1 : n;
  const e = etapes[montree];
  const cible = versDepart ? depart : e ? coords[e.hors_piste ? e.fin_indice : e.debut_indice] ?? null : null;

  const parcouru = projection?.parcouruM ?? 0;
  let distanceEtape = 0;
  if (versDepart && position) distanceEtape = distanceM(position.coord, depart);
  else if (e) {
    if (apercu !== null) distanceEtape = e.longueur_km * 1000;
    else if (e.hors_piste && position && cible) distanceEtape = distanceM(position.coord, cible);
    else distanceEtape = Math.max(0, (cumul[e.debut_indice] ?? 0) - parcouru);
  }

  const base = route.duree_relief_s ?? route.duree_s;
  let resteM: number;
  let resteS: number;
  if (apercu !== null && e) {
    resteM = Math.max(0, total - (cumul[e.debut_indice] ?? 0));
    resteS = total > 0 ? (base * resteM) / total : 0;
  } else if (versDepart) {
    // The way to the start at the route's own pace, then the whole route.
    resteM = total + distanceEtape;
    resteS = total > 0 ? base * (resteM / total) : base;
  } else if (!projection) {
    resteM = total;
    resteS = base;
  } else {
    resteM = projection.resteM;
    resteS = dureeRestante(route, cumul, parcouru);
  }

  const denivele = deniveleRestant(route.profil_altitude, apercu !== null && e ? (cumul[e.debut_indice] ?? 0) / 1000 : parcouru / 1000);
  if (projection && apercu === null) {
    if (denivele.plus >= 15) resteS += denivele.plus * SECONDES_PAR_METRE[profil];
    resteS = melangeVitesse(resteS, resteM, position?.vitesseLisseeMs ?? null, profil,
      route.troncons.slice(troncon).every((t) => profilConnu(t.profil) === profil));
  }

  let capCible: number | null = null;
  if (position && cible) capCible = capDeg(position.coord, cible);
  else if (e && coords[e.debut_indice] && coords[e.fin_indice] && e.fin_indice !== e.debut_indice) {
    capCible = capDeg(coords[e.debut_indice], coords[e.fin_indice]);
  }

  const restante = projection ? [projection.point, ...coords.slice(projection.segment + 1)] : coords;
  return {
    projection, distanceRouteM: proche?.distanceRouteM ?? null, troncon, profil, horsRoute, rejoint, versDepart, arrive, etapeCourante: n, etape: montree, cible, distanceEtape, resteM, resteS, capCible,
    zones: zonesTraversees(restante, entree.zones), denivele, parcouruM: parcouru,
  };
}

// Each leg not yet finished, its duration times the share of it still ahead.
export function dureeRestante(route: Itineraire, cumul: readonly number[], parcouru: number): number {
  const total = cumul[cumul.length - 1] ?? 0;
  if (!route.troncons.length) return total > 0 ? (route.duree_s * Math.max(0, total - parcouru)) / total : 0;
  let s = 0;
  route.troncons.forEach((t, i) => {
    const debut = cumul[t.debut] ?? 0;
    const fin = i + 1 < route.troncons.length ? cumul[route.troncons[i + 1].debut] ?? total : total;
    if (fin <= debut) return;
    const part = Math.min(1, Math.max(0, (fin - Math.max(parcouru, debut)) / (fin - debut)));
    s += t.duree_s * part;
  });
  return s;
}

// At a speed plausible for the profile, the estimate leans toward distance / speed.
export function melangeVitesse(b: number, resteM: number, vitesse: number | null, profil: Profil, memeProfil: boolean): number {
  const [min, max] = BANDES[profil];
  if (vitesse === null || vitesse < min || vitesse > max || resteM <= 50 || !memeProfil) return b;
  const estime = resteM / vitesse;
  const t = Math.min(1.85 * b, Math.max(0.55 * b, estime));
  return 0.55 * b + 0.45 * t;
}

// ---------------------------------------------------------------- announcements

export type EtatAnnonces = { arrivee: boolean; compteurHors: number; alerteHors: boolean; faites: string[] };
export const annoncesNeuves = (): EtatAnnonces => ({ arrivee: false, compteurHors: 0, alerteHors: false, faites: [] });

export type Annonce =
  | { genre: 'arrivee' }
  | { genre: 'hors-route' }
  | { genre: 'etape'; seuil: number; etape: number };

// What this update announces, and the state after it.
export function annoncer(etat: EtatAnnonces, c: CalculGuidage, precisionM: number | null): { etat: EtatAnnonces; annonce: Annonce | null } {
  if (c.arrive) {
    if (etat.arrivee) return { etat, annonce: null };
    return { etat: { ...etat, arrivee: true }, annonce: { genre: 'arrivee' } };
  }
  if (c.horsRoute && c.distanceRouteM !== null) {
    const compteur = etat.compteurHors + 1;
    const net = precisionM !== null && precisionM <= 20 && c.distanceRouteM > 1.5 * seuilHorsRoute(c.profil);
    if (!etat.alerteHors && (compteur >= 2 || net)) {
      return { etat: { ...etat, compteurHors: compteur, alerteHors: true }, annonce: { genre: 'hors-route' } };
    }
    return { etat: { ...etat, compteurHors: compteur }, annonce: null };
  }
  const remis = etat.compteurHors || etat.alerteHors ? { ...etat, compteurHors: 0, alerteHors: false } : etat;
  for (const seuil of seuilsAnnonce(c.profil)) {
    const cle = `${c.etape}:${seuil}`;
    if (remis.faites.includes(cle) || seuil < c.distanceEtape) continue;
    return { etat: { ...remis, faites: [...remis.faites, cle] }, annonce: { genre: 'etape', seuil, etape: c.etape } };
  }
  return { etat: remis, annonce: null };
}

// ---------------------------------------------------------------- recalculation

// The plan to compute again from here: the plan's points after the current
// leg, its profiles from there, a moved destination in place of the last.
export function planRecalcul(plan: Plan, depart: Sommet, troncon: number, profilCourant: Profil, nouvelleFin?: Sommet | null): Plan {
  let suite = plan.points.slice(troncon + 1);
  if (!suite.length) suite = plan.points.slice(-1);
  if (nouvelleFin) suite = [...suite.slice(0, -1), nouvelleFin];
  const points = [depart, ...suite];
  let profils = plan.profils.slice(troncon);
  if (profils.length !== points.length - 1) profils = [profilCourant, ...plan.profils.slice(troncon)].slice(0, points.length - 1);
  while (profils.length < points.length - 1) profils.push(profils[profils.length - 1] ?? profilCourant);
  return { ...plan, points, profils };
}

// ---------------------------------------------------------------- followed traces

export function longueurLigneM(coords: readonly Sommet[]): number {
  let m = 0;
  for (let i = 1; i < coords.length; i++) m += distanceM(coords[i - 1], coords[i]);
  return m;
}

// A recorded or drawn trace followed as it is: two steps, one leg.
export function suivreTrace(coords: readonly Sommet[], textes: { suivre: string; arrivee: string }, options: {
  profil?: Profil; vitesseKmh?: number; premiereManoeuvre?: number;
} = {}): Itineraire {
  const profil = options.profil ?? 'hors-piste';
  const m = longueurLigneM(coords);
  const duree = m / ((options.vitesseKmh ?? 3) / 3.6);
  const dernier = Math.max(0, coords.length - 1);
  const etape = (instruction: string, type: number, debut: number, longueur: number, d: number, horsPiste: boolean): Etape => ({
    instruction, longueur_km: longueur, duree_s: d, type_manoeuvre: type, debut_indice: debut, fin_indice: dernier, voie: null,
    sortie_rond_point: null, ferry: false, hors_piste: horsPiste,
  });
  return {
    longueur_km: m / 1000, duree_s: duree, coordonnees: [...coords],
    etapes: [etape(textes.suivre, options.premiereManoeuvre ?? 0, 0, m / 1000, duree, profil === 'hors-piste'), etape(textes.arrivee, 4, dernier, 0, 0, false)],
    troncons: [{ profil, longueur_km: m / 1000, duree_s: duree, debut: 0 }],
    ferry: false, denivele_positif_m: null, denivele_negatif_m: null, profil_altitude: [], duree_relief_s: null,
  };
}

// ---------------------------------------------------------------- drawing and camera

// The heading arrow turns the shortest way: its angle keeps accumulating.
export const tourner = (ancien: number, cible: number) => ancien + ((((cible - ancien) % 360) + 540) % 360) - 180;

export const metresParPixel = (lat: number, zoom: number) => (40075016.686 * Math.cos((lat * Math.PI) / 180)) / (512 * 2 ** zoom);

// The accuracy halo's diameter in pixels, or null when none is drawn.
export function diametreHalo(precisionM: number | null, lat: number, zoom: number): number | null {
  if (precisionM === null || precisionM < 5) return null;
  const d = Math.round((2 * Math.min(250, precisionM)) / metresParPixel(lat, zoom));
  return d <= 22 ? null : d;
}

// A new fix: drawn at once, or slid to over a time that follows the fixes' pace.
export function glissement(affiche: Sommet | null, nouveau: Sommet, ecouleMs: number, mouvement: boolean): { saut: true } | { saut: false; dureeMs: number } {
  if (!affiche || !mouvement || ecouleMs <= 0 || distanceM(affiche, nouveau) > 400) return { saut: true };
  return { saut: false, dureeMs: Math.min(1600, Math.max(250, 0.9 * ecouleMs)) };
}

// The part of the remaining lines a new route shows while it grows in.
export const croissance = (t: number) => 1 - (1 - Math.min(1, Math.max(0, t))) ** 3;

// The camera's approach factor for a frame of dt ms.
export const approche = (dtMs: number, mouvement: boolean) => (mouvement ? 1 - Math.exp(-dtMs / 280) : 1);

// ---------------------------------------------------------------- altitude profile

export const PROFIL_LARGEUR = 320;
export const PROFIL_HAUTEUR = 68;

export function pointsProfil(profil: readonly [number, number][]): { x: number; y: number }[] {
  if (!profil.length) return [];
  const total = Math.max(0.05, profil[profil.length - 1][0]);
  const altitudes = profil.map((p) => p[1]);
  const min = Math.min(...altitudes);
  const ecart = Math.max(20, Math.max(...altitudes) - min);
  return profil.map(([d, a]) => ({ x: 4 + (d / total) * 312, y: 62 - ((a - min) / ecart) * 56 }));
}

export const xProfil = (profil: readonly [number, number][], km: number) =>
  4 + (km / Math.max(0.05, profil[profil.length - 1]?.[0] ?? 0)) * 312;
