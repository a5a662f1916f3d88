// @vitest-environment jsdom
// Guidance's rules on small routes: the step shown and its distance, what
// remains and how long, the climb correction and the speed blend, the
// announcements, arrival on a loop, the recalculation plan, the camera's
// jump and the arrow's shortest turn; the planner's leg rules and texts; the
// breadcrumb trail's figures.
import './en-francais';
import { describe, expect, test } from 'vitest';
import { distanceM, distancesCumulees } from '../../src/ecrans/carte/geometrie';
import type { Sommet } from '../../src/ecrans/carte/logique';
import { texteMesure } from '../../src/ecrans/carte/mesures';
import {
  annoncer, annoncesNeuves, calculerGuidage, deniveleRestant, diametreHalo, glissement, melangeVitesse, planRecalcul, suivreTrace, tourner,
} from '../../src/ecrans/carte/guidage/logique';
import type { Etape, Itineraire } from '../../src/ecrans/carte/itineraires/itineraire';
import { horloge, minutesZone, notesRoute, retirerPoint, texteDuree } from '../../src/ecrans/carte/itineraires/planificateur';
import { accepterFix, arianeNeuve, elementAriane, routeRetour, statsAriane, texteTempsActif } from '../../src/ecrans/carte/ariane/logique';
import { trierSurLaRoute } from '../../src/ecrans/carte/guidage/surLaRoute';
import { formats } from '../../src/langues';

const ICI: Sommet = [2.5, 46.6];
const nord = ([lon, lat]: Sommet, m: number): Sommet => [lon, lat + m / 110574];
const est = ([lon, lat]: Sommet, m: number): Sommet => [lon + m / (111320 * Math.cos((lat * Math.PI) / 180)), lat];

const etape = (champs: Partial<Etape>): Etape => ({
  instruction: '', longueur_km: 0, duree_s: 0, type_manoeuvre: 8, debut_indice: 0, fin_indice: 0, voie: null, sortie_rond_point: null,
  ferry: false, hors_piste: false, ...champs,
});

// North 80 m, then east 920 m: a first step 80 m long.
function routeVoiture(): Itineraire {
  const coords: Sommet[] = [ICI, nord(ICI, 80), est(nord(ICI, 80), 920)];
  return {
    longueur_km: 1, duree_s: 100, coordonnees: coords,
    etapes: [
      etape({ instruction: 'Partez', type_manoeuvre: 1, debut_indice: 0, fin_indice: 1, longueur_km: 0.08 }),
      etape({ instruction: 'Tournez à droite sur la D 940.', type_manoeuvre: 10, debut_indice: 1, fin_indice: 2, longueur_km: 0.92 }),
      etape({ instruction: 'Vous êtes arrivé à destination.', type_manoeuvre: 4, debut_indice: 2, fin_indice: 2 }),
    ],
    troncons: [{ profil: 'voiture', longueur_km: 1, duree_s: 100, debut: 0 }],
    ferry: false, denivele_positif_m: null, denivele_negatif_m: null, profil_altitude: [], duree_relief_s: null,
  };
}

// `rejoint`: the route was already reached since guidance started (so by default).
const suivi = (route: Itineraire, coord: Sommet | null, options: {
  precision?: number | null; vitesse?: number | null; apercu?: number | null; rejoint?: boolean;
} = {}) =>
  calculerGuidage({
    route, cumul: distancesCumulees(route.coordonnees), position: coord ? { coord, precisionM: options.precision ?? 5, vitesseLisseeMs: options.vitesse ?? null } : null,
    indicePrecedent: null, apercu: options.apercu ?? null, zones: [], rejoint: options.rejoint ?? true,
  });

// An announcement state one off-route update along.
const annonceur = () => ({ ...annoncesNeuves(), compteurHors: 1 });

describe('the step shown and what remains', () => {
  test('the next manoeuvre, its distance, the remaining length and duration; preview and no position', () => {
    const r = routeVoiture();
    const cumul = distancesCumulees(r.coordonnees);
    const total = cumul[2];
    const c = suivi(r, ICI);
    expect([c.etape, c.distanceEtape, c.resteM, c.resteS]).toEqual([1, cumul[1], total, 100]);
    // Half-way along the second step.
    const milieu = suivi(r, est(nord(ICI, 80), 460));
    expect(milieu.etape).toBe(2);
    expect(milieu.resteM).toBeCloseTo(distanceM(est(nord(ICI, 80), 460), r.coordonnees[2]), 0);
    expect(milieu.resteS).toBeCloseTo((100 * milieu.resteM) / total, 6);
    // Preview of the second step: its own length, the rest from its start.
    const apercu = suivi(r, null, { apercu: 1 });
    expect([apercu.etape, apercu.distanceEtape, apercu.resteM]).toEqual([1, 920, total - cumul[1]]);
    expect(apercu.resteS).toBeCloseTo((100 * (total - cumul[1])) / total, 6);
    const sans = suivi(r, null);
    expect([sans.resteM, sans.resteS]).toEqual([total, 100]);
  });

  test('an off-road step points at its end, from where one stands', () => {
    const fin = est(ICI, 300);
    const r = suivreTrace([ICI, fin], { suivre: 'Suivez', arrivee: 'Arrivée' });
    const c = suivi(r, nord(est(ICI, 100), 40));
    expect(c.etape).toBe(0);
    expect(c.cible).toEqual(fin);
    expect(Math.round(c.distanceEtape)).toBe(Math.round(distanceM(nord(est(ICI, 100), 40), fin)));
  });

  test('off route beyond 80 m by car, 50 m on foot, 120 m off trail', () => {
    const r = routeVoiture();
    expect(suivi(r, est(ICI, -79)).horsRoute).toBe(false);
    expect(suivi(r, est(ICI, -81)).horsRoute).toBe(true);
    const pied = { ...r, troncons: [{ ...r.troncons[0], profil: 'pied' }] };
    expect(suivi(pied, est(ICI, -51)).horsRoute).toBe(true);
    const horsPiste = { ...r, troncons: [{ ...r.troncons[0], profil: 'hors-piste' }] };
    expect(suivi(horsPiste, est(ICI, -110)).horsRoute).toBe(false);
  });

  test('started away from the route: led to its start, never arrived, until the route is reached', () => {
    const r = routeVoiture();
    const loin = est(ICI, 480_000);
    const c = suivi(r, loin, { rejoint: false });
    expect([c.versDepart, c.arrive, c.rejoint, c.etape]).toEqual([true, false, false, 0]);
    expect(c.cible).toEqual(ICI);
    expect(c.distanceEtape).toBeCloseTo(distanceM(loin, ICI), 0);
    // Nothing travelled though the route's end lies nearest: the way to the start, then all of it, at its pace.
    const total = distancesCumulees(r.coordonnees)[2];
    expect([c.projection, c.parcouruM]).toEqual([null, 0]);
    expect(c.resteM).toBeCloseTo(total + c.distanceEtape, 6);
    expect(c.resteS).toBeCloseTo(100 * (c.resteM / total), 6);
    // The off-route alert still names how far the route is, and fires.
    expect(c.distanceRouteM).toBeCloseTo(distanceM(loin, r.coordonnees[2]), -3);
    expect(annoncer(annonceur(), c, 5).annonce).toEqual({ genre: 'hors-route' });
    // Westward, the great circle bending a little north on its way.
    expect(c.capCible!).toBeGreaterThan(270);
    expect(c.capCible!).toBeLessThan(276);
    // On the route once: joined for good, and off it later is the usual off-route case.
    const sur = suivi(r, nord(ICI, 10), { rejoint: false });
    expect([sur.versDepart, sur.rejoint]).toEqual([false, true]);
    const ensuite = suivi(r, loin, { rejoint: sur.rejoint });
    expect([ensuite.versDepart, ensuite.horsRoute]).toEqual([false, true]);
    // A preview is a preview, even before the route is reached.
    expect(suivi(r, loin, { rejoint: false, apercu: 1 }).versDepart).toBe(false);
  });

  test('a loop: within 25 m of the end with 150 m still to go is not arrived', () => {
    const fin = est(ICI, 200);
    const coords: Sommet[] = [ICI, est(ICI, 237.5), nord(est(ICI, 237.5), 37.5), nord(fin, 37.5), fin];
    const r = suivreTrace(coords, { suivre: 'Suivez', arrivee: 'Arrivée' });
    const pres = suivi(r, nord(est(ICI, 195), -10));
    expect(Math.round(pres.resteM)).toBe(155);
    expect(pres.arrive).toBe(false);
    expect(suivi(r, nord(fin, 5)).arrive).toBe(true);
  });

  test('remaining climb: 14 m adds nothing, 15 m adds 6 s a metre on foot, and the climb ignores 3 m wobbles', () => {
    const base = { ...routeVoiture(), troncons: [{ profil: 'pied', longueur_km: 1, duree_s: 100, debut: 0 }] };
    const avec = (profil: [number, number][]) => suivi({ ...base, profil_altitude: profil }, ICI);
    expect(avec([[0, 100], [0.5, 107], [1, 114]]).resteS).toBeCloseTo(100, 6);
    expect(avec([[0, 100], [0.5, 107], [1, 115]]).resteS).toBeCloseTo(100 + 15 * 6, 6);
    expect(deniveleRestant([[0, 100], [0.2, 102], [0.4, 101], [0.6, 102.5]], 0)).toMatchObject({ plus: 0, moins: 0 });
    expect(deniveleRestant([[0, 100], [0.5, 102], [1, 104]], 0)).toMatchObject({ plus: 4, moins: 0, min: 100, max: 104 });
    // Half-way up, the altitude interpolated and only what is ahead counted.
    expect(deniveleRestant([[0, 100], [1, 200]], 0.5)).toMatchObject({ altitude: 150, plus: 50 });
  });

  test('the speed blend leans toward distance over speed within the profile\'s band only', () => {
    expect(melangeVitesse(1000, 2000, 2, 'pied', true)).toBeCloseTo(0.55 * 1000 + 0.45 * 1000, 6);
    expect(melangeVitesse(1000, 2000, 1, 'pied', true)).toBeCloseTo(0.55 * 1000 + 0.45 * 1850, 6);
    expect(melangeVitesse(1000, 2000, 5, 'pied', true)).toBe(1000);
    expect(melangeVitesse(1000, 40, 1, 'pied', true)).toBe(1000);
    expect(melangeVitesse(1000, 2000, 1, 'pied', false)).toBe(1000);
  });
});

describe('announcements', () => {
  test('a first step 80 m long: 400 m at the first update, 100 m at the next, then nothing', () => {
    const r = routeVoiture();
    let etat = annoncesNeuves();
    const vus: unknown[] = [];
    for (const p of [ICI, nord(ICI, 5), nord(ICI, 10)]) {
      const a = annoncer(etat, suivi(r, p), 5);
      etat = a.etat;
      vus.push(a.annonce);
    }
    expect(vus).toEqual([{ genre: 'etape', seuil: 400, etape: 1 }, { genre: 'etape', seuil: 100, etape: 1 }, null]);
  });

  test('off route: the second update raises it, or the first with 20 m accuracy far off; back on the route resets it', () => {
    const r = { ...routeVoiture(), troncons: [{ profil: 'pied', longueur_km: 1, duree_s: 100, debut: 0 }] };
    const hors = est(nord(ICI, 40), -60);
    let a = annoncer(annoncesNeuves(), suivi(r, hors), 30);
    expect(a.annonce).toBeNull();
    a = annoncer(a.etat, suivi(r, hors), 30);
    expect(a.annonce).toEqual({ genre: 'hors-route' });
    expect(annoncer(a.etat, suivi(r, hors), 30).annonce).toBeNull();
    const retour = annoncer(a.etat, suivi(r, nord(ICI, 40)), 30);
    expect(retour.etat).toMatchObject({ compteurHors: 0, alerteHors: false });
    // 80 m off with 10 m accuracy: more than 1.5 × 50 m, at once.
    expect(annoncer(annoncesNeuves(), suivi(r, est(nord(ICI, 40), -80)), 10).annonce).toEqual({ genre: 'hors-route' });
    expect(annoncer(annoncesNeuves(), suivi(r, est(nord(ICI, 40), -80)), 30).annonce).toBeNull();
  });

  test('arrival once', () => {
    const r = routeVoiture();
    const fin = r.coordonnees[2];
    const a = annoncer(annoncesNeuves(), suivi(r, fin), 5);
    expect(a.annonce).toEqual({ genre: 'arrivee' });
    expect(annoncer(a.etat, suivi(r, fin), 5).annonce).toBeNull();
  });
});

describe('recalculation plan', () => {
  const plan = { points: [ICI, nord(ICI, 1000), nord(ICI, 2000), nord(ICI, 3000)] as Sommet[], profils: ['voiture', 'hors-piste', 'pied'] as const };
  test.each([
    [0, null, 4, ['voiture', 'hors-piste', 'pied']],
    [1, null, 3, ['hors-piste', 'pied']],
    [2, null, 2, ['pied']],
    [3, null, 2, ['pied']],
  ] as const)('from leg %i', (troncon, fin, n, profils) => {
    const depart = est(ICI, 50);
    const r = planRecalcul({ points: plan.points, profils: [...plan.profils] }, depart, troncon, 'pied', fin);
    expect(r.points.length).toBe(n);
    expect(r.points[0]).toEqual(depart);
    expect(r.profils).toEqual(profils);
  });
  test('a moved destination replaces the last point; a short plan profile list is padded with the current profile', () => {
    const loin = est(ICI, 9000);
    const r = planRecalcul({ points: plan.points, profils: ['velo'] }, ICI, 0, 'velo', loin);
    expect(r.points[r.points.length - 1]).toEqual(loin);
    expect(r.profils).toEqual(['velo', 'velo', 'velo']);
  });
});

describe('drawing and camera', () => {
  test('a fix 500 m away jumps; a near one slides over 0.9 × the time between fixes, 250 to 1600 ms', () => {
    expect(glissement(ICI, est(ICI, 500), 1000, true)).toEqual({ saut: true });
    expect(glissement(ICI, est(ICI, 20), 1000, true)).toEqual({ saut: false, dureeMs: 900 });
    expect(glissement(ICI, est(ICI, 20), 100, true)).toEqual({ saut: false, dureeMs: 250 });
    expect(glissement(ICI, est(ICI, 20), 5000, true)).toEqual({ saut: false, dureeMs: 1600 });
    expect(glissement(ICI, est(ICI, 20), 1000, false)).toEqual({ saut: true });
    expect(glissement(null, ICI, 1000, true)).toEqual({ saut: true });
  });

  test('the heading arrow takes the shortest way and never spins through 360°', () => {
    expect(tourner(350, 10)).toBe(370);
    expect(tourner(370, 350)).toBe(350);
    expect(tourner(10, 190)).toBe(-170);
    expect(tourner(720, 90)).toBe(810);
  });

  test('the accuracy halo: none below 5 m or at 22 px or less', () => {
    expect(diametreHalo(4, 46.6, 16)).toBeNull();
    expect(diametreHalo(10, 46.6, 14)).toBeNull();
    expect(diametreHalo(30, 46.6, 17)).toBe(Math.round(60 / ((40075016.686 * Math.cos((46.6 * Math.PI) / 180)) / (512 * 2 ** 17))));
    expect(diametreHalo(900, 46.6, 12)).toBe(diametreHalo(250, 46.6, 12));
  });
});

describe('points on the way', () => {
  test('within 600 m, not 30 m behind, one per place and kind, nearest ahead first', () => {
    const r = suivreTrace([ICI, est(ICI, 3000)], { suivre: 's', arrivee: 'a' });
    const c = (nom: string, p: Sommet, categorie: 'eau' | 'abri' | 'soins' = 'eau') => ({ nom, coord: p, categorie });
    const liste = trierSurLaRoute(r, 1000, [
      c('loin', nord(est(ICI, 1500), 700)), c('derrière', nord(est(ICI, 900), 50)), c('juste derrière', nord(est(ICI, 980), 50)),
      c('devant', nord(est(ICI, 2000), 100)), c('doublon', nord(est(ICI, 2000), 100.1)), c('abri', nord(est(ICI, 1200), -20), 'abri'),
    ]);
    expect(liste.map((p) => p.nom)).toEqual(['juste derrière', 'abri', 'devant']);
    expect(liste[1].devantM).toBeCloseTo(distanceM(ICI, est(ICI, 1200)) - 1000, 0);
  });
});

describe('planner rules', () => {
  test('removing the middle of three points keeps one leg with the first leg\'s mode', () => {
    const plan = { points: [ICI, nord(ICI, 1), nord(ICI, 2)] as Sommet[], profils: ['voiture', 'pied'] as ('voiture' | 'pied')[] };
    expect(retirerPoint(plan, 1)).toEqual({ points: [ICI, nord(ICI, 2)], profils: ['voiture'] });
    expect(retirerPoint(plan, 2).profils).toEqual(['voiture']);
    expect(retirerPoint(plan, 0).profils).toEqual(['pied']);
    expect(retirerPoint({ points: [ICI], profils: [] }, 0)).toEqual({ points: [], profils: [] });
  });

  test.each([['1000', 600], ['3', 5], ['abc', 5], ['', 5], ['90', 90], ['45,6', 46]])('a reachable-zone duration of %s is %i', (texte, m) => {
    expect(minutesZone(texte)).toBe(m);
  });

  test.each([[999.4, '999 m'], [999.6, '1 km'], [9940, '9,9 km'], [9960, '10 km'], [12_400, '12 km']])('%f m reads %s', (m, texte) => {
    expect(texteMesure({ genre: 'longueur', m })).toBe(texte);
  });

  test.each([[59, '1 min'], [29, '0 min'], [3540, '59 min'], [3570, '1 h 00'], [7500, '2 h 05']])('%i s reads %s', (s, texte) => {
    expect(texteDuree(s)).toBe(texte);
  });

  test('the arrival clock gets (J+n) on later days', () => {
    const depart = new Date(2026, 2, 10, 22, 30).getTime();
    expect(horloge(depart, 1800)).toBe(formats.heure(new Date(2026, 2, 10, 23, 0)));
    expect(horloge(depart, 2 * 3600)).toBe(`${formats.heure(new Date(2026, 2, 11, 0, 30))} (J+1)`);
    expect(horloge(depart, 50 * 3600)).toBe(`${formats.heure(new Date(2026, 2, 13, 0, 30))} (J+3)`);
  });

  test('a saved route\'s notes: distance, duration, the distinct modes, the ferry warning', () => {
    const r = { ...routeVoiture(), longueur_km: 12.4, duree_s: 4000, duree_relief_s: 4400, ferry: true };
    expect(notesRoute(r, ['voiture', 'pied', 'voiture'])).toBe('12 km · 1 h 13 · en voiture puis à pied · traversée en ferry : service non garanti en crise');
  });
});

describe('breadcrumb trail', () => {
  const fix = (coord: Sommet, leMs: number, altitudeM: number | null = null, precisionM: number | null = 5, source = 'appareil') =>
    ({ coord, leMs, recuLeMs: leMs, altitudeM, precisionM, source });

  test('fixes kept: not manual, 50 m accuracy or better, newer and 6 m from the last', () => {
    let a = arianeNeuve(0);
    for (const f of [
      fix(ICI, 1000), fix(nord(ICI, 3), 2000), fix(nord(ICI, 10), 500), fix(nord(ICI, 10), 3000, null, 60),
      fix(nord(ICI, 10), 4000, null, 5, 'manuelle'), fix(nord(ICI, 10), 5000),
    ]) a = accepterFix(a, f);
    expect(a.points.map((p) => p.leMs)).toEqual([1000, 5000]);
    expect(accepterFix({ ...a, enPause: true }, fix(nord(ICI, 40), 9000))).toEqual({ ...a, enPause: true });
  });

  test('its figures with a 4 m hysteresis, and the time of day', () => {
    let a = arianeNeuve(0);
    [100, 103, 99, 104, 110, 106, 101].forEach((alt, i) => { a = accepterFix(a, fix(nord(ICI, 10 * i), 1000 * (i + 1), alt)); });
    const s = statsAriane({ ...a, dureeActiveMs: 3_725_000 });
    expect([Math.round(s.distanceM), s.plus, s.moins, s.points]).toEqual([60, 10, 9, 7]);
    expect(texteTempsActif(3_725_000)).toBe('1:02:05');
    expect(texteTempsActif(65_000)).toBe('01:05');
  });

  test('the way back and the saved trace', () => {
    let a = arianeNeuve(0);
    [100, 130, 160].forEach((alt, i) => { a = accepterFix(a, fix(nord(ICI, 100 * i), 1000 * (i + 1), alt)); });
    const r = routeRetour(a, { suivre: 'Suivez', arrivee: 'Arrivée' });
    expect(r.coordonnees[0]).toEqual(nord(ICI, 200));
    expect(r.etapes.map((e) => e.type_manoeuvre)).toEqual([8, 4]);
    expect(r.troncons.map((t) => t.profil)).toEqual(['pied']);
    expect(r.duree_s).toBeCloseTo(distanceM(ICI, nord(ICI, 200)) / (4 / 3.6), 6);
    const m = (d: number) => Math.round(distanceM(ICI, nord(ICI, d))) / 1000;
    expect(r.profil_altitude).toEqual([[0, 160], [m(100), 130], [m(200), 100]]);
    // Walking back down: no climb to add.
    expect([r.denivele_positif_m, r.denivele_negatif_m, r.duree_relief_s]).toEqual([0, 60, null]);
    const e = elementAriane({ ...a, dureeActiveMs: 5000 }, { nom: 'Chemin', notes: '' }, null, 9000);
    expect(e).toMatchObject({ id: null, genre: 'trace', categorie: 'ariane', couleur: '#d97706', trajet: null });
    expect(JSON.parse(e.infos!)).toEqual({ ariane: { debutMs: 1000, finMs: 9000, dureeActiveMs: 5000, denivelePlusM: 60, deniveleMoinsM: 0, points: 3 } });
  });
});
