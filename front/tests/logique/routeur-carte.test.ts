// @vitest-environment jsdom
// The page's own router over the base map's road lines: the tiles a leg
// reads, the roads decoded and cut to their tile, snapping with its access
// steps, dead ends joined by zoom, the classes a profile may use, the turn
// words, and the whole route's fallbacks.
import './en-francais';
import { describe, expect, test } from 'vitest';
import { distanceM } from '../../src/ecrans/carte/geometrie';
import type { Sommet } from '../../src/ecrans/carte/logique';
import {
  angleVirage, CacheTuiles, centreTuile, classeRoute, couperLigne, itineraireCarteBase, numeroTuile, routesTuile, tuilesTroncon,
  virage, type Route,
} from '../../src/ecrans/carte/itineraires/routeurCarte';
import { enLigneDroite, tronconEnLigneDroite } from '../../src/ecrans/carte/itineraires/itineraire';
import { dansTuile, decale, tuileEssai } from './tuiles-essai';

const ICI: Sommet = [2.5, 46.6];

// The roads handed once, whatever tiles the leg asks for.
const unePasse = (routes: Route[]) => {
  let donnees = false;
  return async () => {
    if (donnees) return [];
    donnees = true;
    return routes;
  };
};
const route = (points: Sommet[], classe: Route['classe'] = 'locale', voie: string | null = null, zoom = 10): Route =>
  ({ points, classe, voie, zoom });

describe('tiles read along a leg', () => {
  test('a short leg reads zoom 10 over its widened box only', () => {
    const b = decale(ICI, 10_000, 0);
    const tuiles = tuilesTroncon(ICI, b);
    expect(new Set(tuiles.map((t) => t.z))).toEqual(new Set([10]));
    // 10 km wide plus 8 km on each side covers the two ends' tiles and their neighbours.
    for (const p of [ICI, b, decale(ICI, -7000, 7000)]) {
      const n = numeroTuile(p, 10);
      expect(tuiles.some((t) => t.x === n.x && t.y === n.y)).toBe(true);
    }
  });

  test('a 60 km leg reads zoom 10 near the ends and zoom 9 only along the corridor', () => {
    const b = decale(ICI, 60_000, 0);
    const n = distanceM(ICI, b);
    const tuiles = tuilesTroncon(ICI, b);
    const z10 = tuiles.filter((t) => t.z === 10);
    const z9 = tuiles.filter((t) => t.z === 9);
    expect(z10.length + z9.length).toBe(tuiles.length);
    expect(z9.length).toBeGreaterThan(0);
    // Every zoom-10 tile lies in the 12 km box of one end (0.2 × 60 km).
    const bornes = (p: Sommet) => [numeroTuile(decale(p, -12_000, 0), 10).x, numeroTuile(decale(p, 12_000, 0), 10).x];
    const [a0, a1] = bornes(ICI);
    const [b0, b1] = bornes(b);
    for (const t of z10) expect((t.x >= a0 && t.x <= a1) || (t.x >= b0 && t.x <= b1)).toBe(true);
    // On a 140 km leg the middle is read at zoom 9 only.
    const loin = decale(ICI, 140_000, 0);
    const milieu = numeroTuile(decale(ICI, 70_000, 0), 10);
    const long = tuilesTroncon(ICI, loin);
    expect(long.some((t) => t.z === 10 && t.x === milieu.x && t.y === milieu.y)).toBe(false);
    expect(long.some((t) => t.z === 9 && t.x === numeroTuile(decale(ICI, 70_000, 0), 9).x)).toBe(true);
    // The zoom-9 tiles keep to the corridor: nothing 40 km to the side.
    const diagonale = (40075016 * Math.cos((ICI[1] * Math.PI) / 180)) / 2 ** 9 * Math.SQRT2;
    for (const t of z9) {
      const c = centreTuile(t);
      expect(distanceM(ICI, c) + distanceM(c, b)).toBeLessThanOrEqual(1.3 * n + diagonale);
    }
  });

  test('a 200 km leg reads zoom 8 between its ends', () => {
    expect(new Set(tuilesTroncon(ICI, decale(ICI, 0, 200_000)).map((t) => t.z))).toEqual(new Set([8, 10]));
  });
});

describe('roads of a tile', () => {
  test.each([
    ['highway', 'motorway', 'autoroute'],
    ['highway', 'motorway_link', 'bretelle-autoroute'],
    ['major_road', 'trunk', 'voie-express'],
    ['medium_road', 'primary_link', 'bretelle'],
    ['major_road', 'primary', 'principale'],
    ['medium_road', 'tertiary', 'secondaire'],
    ['minor_road', 'residential', 'locale'],
    ['minor_road', 'service', null],
    ['minor_road', 'driveway', null],
    ['path', 'footway', null],
    ['other', 'primary', null],
  ])('%s / %s is %s', (kind, detail, classe) => {
    expect(classeRoute(kind, detail)).toBe(classe);
  });

  test('lines are cut to the tile square, the pieces inside joined where they meet', () => {
    expect(couperLigne([[-100, 100], [100, 100], [200, 200]], 4096)).toEqual([[[0, 100], [100, 100], [200, 200]]]);
    // Out and back in: two pieces.
    const deux = couperLigne([[100, 100], [5000, 100], [5000, 200], [100, 200]], 4096);
    expect(deux).toEqual([[[100, 100], [4096, 100]], [[4096, 200], [100, 200]]]);
    expect(couperLigne([[-10, -10], [-20, 5000]], 4096)).toEqual([]);
  });

  test('the classed lines of the roads layer, with their first number and in degrees', () => {
    const z = 10;
    const { x, y } = numeroTuile(ICI, z);
    const a = dansTuile(ICI, z, x, y);
    const b = dansTuile(decale(ICI, 500, 0), z, x, y);
    const donnees = tuileEssai([
      { nom: 'water', entites: [{ type: 'ligne', parties: [[a, b]], props: { kind: 'river' } }] },
      { nom: 'roads', entites: [
        { type: 'ligne', parties: [[a, b]], props: { kind: 'medium_road', kind_detail: 'secondary', ref: ' D 940 ;D 2' } },
        { type: 'ligne', parties: [[a, b]], props: { kind: 'minor_road', kind_detail: 'service' } },
        { type: 'ligne', parties: [[a, [b[0], b[1] + 30]]], props: { kind: 'minor_road', kind_detail: 'residential', ref: '' } },
      ] },
    ]);
    const routes = routesTuile(donnees, { z, x, y });
    expect(routes.map((r) => [r.classe, r.voie, r.zoom])).toEqual([['secondaire', 'D 940', 10], ['locale', null, 10]]);
    expect(distanceM(routes[0].points[0], ICI)).toBeLessThan(20);
    expect(distanceM(routes[0].points[1], decale(ICI, 500, 0))).toBeLessThan(20);
  });

  test('the cache keeps 200 reads, shares them, and forgets a failed one', async () => {
    const cache = new CacheTuiles();
    let lectures = 0;
    const lire = async () => { lectures += 1; return new Uint8Array(0); };
    await cache.lire(['a.pmtiles'], { z: 10, x: 1, y: 1 }, lire);
    await cache.lire(['a.pmtiles'], { z: 10, x: 1, y: 1 }, lire);
    expect(lectures).toBe(1);
    await cache.lire(['a.pmtiles', 'b.pmtiles'], { z: 10, x: 1, y: 1 }, lire);
    expect(lectures).toBe(2);
    for (let i = 0; i < 250; i++) await cache.lire(['a.pmtiles'], { z: 10, x: 100 + i, y: 1 }, lire);
    expect(cache.taille).toBe(200);
    let echecs = 0;
    const echoue = async () => { echecs += 1; throw new Error('illisible'); };
    expect(await cache.lire(['a.pmtiles'], { z: 10, x: 9, y: 9 }, echoue)).toEqual([]);
    await cache.lire(['a.pmtiles'], { z: 10, x: 9, y: 9 }, echoue);
    expect(echecs).toBe(2);
  });
});

describe('routes on the graph', () => {
  // A straight road 2 km long going east.
  const est = decale(ICI, 2000, 0);
  const rue = route([ICI, decale(ICI, 1000, 0), est], 'secondaire', 'D 12');

  test('an access step from 40 m off the road, none from 20 m', async () => {
    const loin = await itineraireCarteBase([decale(ICI, 0, 40), est], ['pied'], {}, unePasse([rue]));
    expect(loin.etapes[0].instruction).toBe("Rejoignez la route la plus proche, à vol d'oiseau.");
    expect(loin.etapes[0].hors_piste).toBe(true);
    // 1.3 × the straight 40 m at 4.5 km/h.
    expect(loin.etapes[0].duree_s).toBeCloseTo((1.3 * 40) / (4.5 / 3.6), 0);
    const pres = await itineraireCarteBase([decale(ICI, 0, 20), est], ['pied'], {}, unePasse([rue]));
    expect(pres.etapes[0].instruction).toBe('Partez vers l\'est par la D 12.');
    expect(pres.etapes[0].type_manoeuvre).toBe(1);
    expect(pres.etapes.map((e) => e.type_manoeuvre)).toEqual([1, 4]);
    expect(pres.approximatif).toBe(true);
    expect(pres.etapes[pres.etapes.length - 1]).toMatchObject({ instruction: 'Vous êtes arrivé à destination.', longueur_km: 0 });
    expect(pres.longueur_km).toBeCloseTo(2, 1);
    // A walk on the road with a straight access: not a straight line.
    expect([enLigneDroite(pres), enLigneDroite(loin)]).toEqual([false, false]);
    expect(pres.duree_s).toBeCloseTo(2000 / (4.5 / 3.6), -1);
  });

  test('a walk whose only road is a motorway is one straight step at 1.3 × its length at 4.5 km/h', async () => {
    const autoroute = route(rue.points, 'autoroute', 'A 71');
    const r = await itineraireCarteBase([ICI, est], ['pied'], {}, unePasse([autoroute]));
    expect(r.etapes).toHaveLength(1);
    expect(r.etapes[0]).toMatchObject({
      instruction: "Aucune route connue de la carte de base : en ligne droite jusqu'au point suivant.", hors_piste: true, type_manoeuvre: 0,
    });
    const d = distanceM(ICI, est);
    expect(r.etapes[0].longueur_km).toBeCloseTo(d / 1000, 6);
    expect(r.duree_s).toBeCloseTo((1.3 * d) / (4.5 / 3.6), 6);
    expect(r.approximatif).toBe(false);
    // A straight line, said and drawn as one.
    expect([enLigneDroite(r), tronconEnLigneDroite(r, 0)]).toEqual([true, true]);
    // By car the same motorway is a road.
    const voiture = await itineraireCarteBase([ICI, est], ['voiture'], {}, unePasse([autoroute]));
    expect(voiture.etapes[0].instruction).toBe("Partez vers l'est par la A 71.");
    expect(enLigneDroite(voiture)).toBe(false);
    expect(voiture.duree_s).toBeCloseTo(2000 / (110 / 3.6), -1);
  });

  test('no road at all falls back to straight lines; an off-trail leg is straight at 3 km/h', async () => {
    const vide = async () => [];
    const r = await itineraireCarteBase([ICI, est, decale(est, 0, 3000)], ['voiture', 'hors-piste'], {}, vide);
    expect(r.troncons.map((x) => x.profil)).toEqual(['voiture', 'hors-piste']);
    expect(r.troncons[0].duree_s).toBeCloseTo((1.3 * 2000) / (30 / 3.6), -1);
    expect(r.troncons[1].duree_s).toBeCloseTo((distanceM(est, decale(est, 0, 3000)) / 3000) * 3600, 6);
    expect(r.etapes[1].instruction).toBe("Hors piste, en ligne droite jusqu'au point suivant.");
    // The car leg is a straight line for want of roads; the off-trail one is meant to be.
    expect([tronconEnLigneDroite(r, 0), tronconEnLigneDroite(r, 1)]).toEqual([true, false]);
    // The joint point is not repeated: three coordinates, the second leg starting on the first's end.
    expect(r.coordonnees).toHaveLength(3);
    expect(r.troncons[1].debut).toBe(1);
    await expect(itineraireCarteBase([ICI], ['pied'], {}, vide)).rejects.toThrow('Il faut un départ et une arrivée.');
  });

  test('dead ends are joined within the tolerance of their zoom', async () => {
    // Two roads meeting with a 30 m gap (zoom 10: 50 m) or an 80 m one.
    const a = route([ICI, decale(ICI, 1000, 0)]);
    const suite = (ecart: number, zoom: number) => route([decale(ICI, 1000 + ecart, 0), decale(ICI, 2000, 0)], 'locale', null, zoom);
    const fin = decale(ICI, 2000, 0);
    const joint = await itineraireCarteBase([ICI, fin], ['voiture'], {}, unePasse([a, suite(30, 10)]));
    expect(joint.etapes.every((e) => !e.hors_piste)).toBe(true);
    const coupe = await itineraireCarteBase([ICI, fin], ['voiture'], {}, unePasse([a, suite(80, 10)]));
    expect(coupe.etapes.some((e) => e.hors_piste)).toBe(true);
    // From a zoom-9 line the tolerance is 120 m.
    const z9 = await itineraireCarteBase([ICI, fin], ['voiture'], {}, unePasse([a, suite(80, 9)]));
    expect(z9.etapes.every((e) => !e.hors_piste)).toBe(true);
  });

  test('an avoided zone sends the route round it, and the major-road option leaves the motorway', async () => {
    const b = decale(ICI, 3000, 0);
    const direct = route([ICI, decale(ICI, 1500, 0), b], 'autoroute', 'A 1');
    const detour = route([ICI, decale(ICI, 0, 500), decale(ICI, 3000, 500), b], 'principale', 'D 3');
    const court = await itineraireCarteBase([ICI, b], ['voiture'], {}, unePasse([direct, detour]));
    expect(court.longueur_km).toBeCloseTo(3, 1);
    const zone: Sommet[] = [decale(ICI, 1400, -200), decale(ICI, 1600, -200), decale(ICI, 1600, 200), decale(ICI, 1400, 200)];
    const evite = await itineraireCarteBase([ICI, b], ['voiture'], { eviter: [zone] }, unePasse([direct, detour]));
    expect(evite.longueur_km).toBeCloseTo(4, 1);
    expect(evite.etapes.map((e) => e.voie)).toContain('D 3');
    // 3 km at 110 km/h × 3 costs more than 4 km at 70 km/h.
    const axes = await itineraireCarteBase([ICI, b], ['voiture'], { grandsAxes: true }, unePasse([direct, detour]));
    expect(axes.longueur_km).toBeCloseTo(4, 1);
  });

  test('turn words by angle, and a left turn on a real corner', async () => {
    const cas: [number | null, number, string][] = [
      [null, 8, 'Continuez sur la route.'],
      [15, 8, 'Continuez sur la route.'],
      [30, 9, 'Serrez à droite sur la route.'],
      [-30, 16, 'Serrez à gauche sur la route.'],
      [90, 10, 'Tournez à droite sur la route.'],
      [-90, 15, 'Tournez à gauche sur la route.'],
      [160, 11, 'Tournez franchement à droite sur la route.'],
      [-160, 14, 'Tournez franchement à gauche sur la route.'],
    ];
    for (const [angle, type, texte] of cas) expect(virage(angle, 'la route')).toEqual({ type, instruction: texte });
    expect(angleVirage(350, 10)).toBe(20);
    expect(angleVirage(10, 350)).toBe(-20);
    // East for 1 km, then north for 1 km on another road: a left turn.
    const coin = decale(ICI, 1000, 0);
    const r = await itineraireCarteBase([ICI, decale(coin, 0, 1000)], ['voiture'], {},
      unePasse([route([ICI, coin], 'locale', 'C 1'), route([coin, decale(coin, 0, 1000)], 'locale', 'C 2')]));
    expect(r.etapes.map((e) => [e.type_manoeuvre, e.instruction])).toEqual([
      [1, "Partez vers l'est par la C 1."], [15, 'Tournez à gauche sur la C 2.'], [4, 'Vous êtes arrivé à destination.'],
    ]);
  });
});
