// @vitest-environment jsdom
// The geometry shared by the map tools and the UTM grid lines.
import { describe, expect, test } from 'vitest';
import { lignesGrille, pasGrille, versUtm, zoneUtm } from '../../src/ecrans/carte/coordonnees';
import {
  capDeg, cardinal, couperRoute, distancesCumulees, ligneCoupePolygone, milieuLigne, pointDansPolygone, premiereZone, projeterSurRoute, zonesTraversees,
} from '../../src/ecrans/carte/geometrie';
import type { ElementCarte, Sommet } from '../../src/ecrans/carte/logique';
import { deplacerSommet, insererSommet, milieux, retirerSommet } from '../../src/ecrans/carte/SommetsDessin';
import { zonesDangerTraversees } from '../../src/ecrans/carte/zonesTraversees';
import { idsBarres, lireLieuBarre, survieInstallees } from '../../src/ecrans/carte/survie';
import { localiserLieu, type LieuALocaliser } from '../../src/ecrans/carte/localiser';

const carre: Sommet[] = [[0, 0], [1, 0], [1, 1], [0, 1], [0, 0]];

describe('bearings and zones', () => {
  test.each([
    [[2, 45], [2, 46], 0, 'N'],
    [[2, 45], [3, 45], 90, 'E'],
    [[2, 45], [2, 44], 180, 'S'],
    [[2, 45], [1, 45], 270, 'O'],
  ] as [Sommet, Sommet, number, string][])('from %j to %j', (a, b, cap, nom) => {
    expect(capDeg(a, b)).toBeCloseTo(cap, 0);
    expect(cardinal(capDeg(a, b))).toBe(nom);
  });

  test('cardinal labels round to the nearest eighth and wrap', () => {
    expect([22.4, 22.6, 337.6, 359].map((c) => cardinal(c))).toEqual(['N', 'NE', 'N', 'N']);
  });

  test.each([
    ['a vertex inside', [[0.5, 0.5], [3, 3]], true],
    ['crossing through', [[-1, 0.5], [2, 0.5]], true],
    ['passing by', [[-1, 2], [2, 2]], false],
    ['ending on an edge from outside', [[-1, 2], [0.5, 1]], false],
  ] as [string, Sommet[], boolean][])('a line %s', (_nom, ligne, attendu) => {
    expect(ligneCoupePolygone(ligne, carre)).toBe(attendu);
  });

  test('a ring under 3 vertices is never crossed, names are distinct', () => {
    expect(ligneCoupePolygone([[0, 0], [1, 1]], [[0, 0], [1, 1]])).toBe(false);
    const zones = [{ nom: 'Crue', anneau: carre }, { nom: 'Crue', anneau: carre }, { nom: 'Loin', anneau: carre.map(([x, y]) => [x + 5, y] as Sommet) }];
    expect(zonesTraversees([[-1, 0.5], [2, 0.5]], zones)).toEqual(['Crue']);
    expect(premiereZone([5.5, 0.5], zones)?.nom).toBe('Loin');
    expect(pointDansPolygone([1.5, 0.5], carre)).toBe(false);
  });
});

describe('projection on a route', () => {
  const route: Sommet[] = [[2, 45], [2, 45.01], [2.01, 45.01]];
  const cumul = distancesCumulees(route);

  test('a position beside the first segment', () => {
    const p = projeterSurRoute([2.0005, 45.005], route, cumul)!;
    expect(p.segment).toBe(0);
    expect(p.t).toBeCloseTo(0.5, 2);
    expect(p.distanceRouteM).toBeCloseTo(39.3, 0);
    expect(p.parcouruM + p.resteM).toBeCloseTo(p.totalM, 6);
    expect(p.azimut).toBeCloseTo(0, 3);
    const { parcouru, reste } = couperRoute(route, p);
    expect(parcouru).toEqual([route[0], p.point]);
    expect(reste).toEqual([p.point, route[1], route[2]]);
  });

  test('nothing for fewer than 2 points, and the end clamps', () => {
    expect(projeterSurRoute([2, 45], [[2, 45]], [0])).toBeNull();
    const p = projeterSurRoute([2.02, 45.01], route, cumul)!;
    expect(p).toMatchObject({ segment: 1, t: 1, resteM: 0 });
  });

  test('a route coming back on itself keeps the segment near the previous one', () => {
    const allerRetour: Sommet[] = [[2, 45], [2, 45.01], [2.0004, 45.01], [2.0004, 45.0075], [2.0004, 45.005], [2.0004, 45.0025], [2.0004, 45]];
    const c = distancesCumulees(allerRetour);
    const position: Sommet = [2.00015, 45.005];
    expect(projeterSurRoute(position, allerRetour, c)!.segment).toBe(0);
    expect(projeterSurRoute(position, allerRetour, c, 4)!.segment).toBeGreaterThanOrEqual(3);
    // Far from the window, the overall best wins again.
    expect(projeterSurRoute([1.999, 45.005], allerRetour, c, 4)!.segment).toBe(0);
  });
});

describe('the middle of a line', () => {
  test('halfway by length, not by vertex: a long first leg holds it; one point or no length is that point', () => {
    // 300 m east, then 100 m north: the middle is 200 m along the first leg.
    const est = 300 / (111320 * Math.cos((45 * Math.PI) / 180));
    const m = milieuLigne([[2, 45], [2 + est, 45], [2 + est, 45 + 100 / 111132]]);
    expect(m[1]).toBe(45);
    expect(m[0]).toBeCloseTo(2 + (2 * est) / 3, 5);
    expect(milieuLigne([[2, 45]])).toEqual([2, 45]);
    expect(milieuLigne([[2, 45], [2, 45]])).toEqual([2, 45]);
  });
});

describe('UTM grid', () => {
  test.each([[45, 1000], [46, 10000], [450, 10000], [451, null]])('a view %i km wide has a step of %s m', (km, pas) => {
    expect(pasGrille(km)).toBe(pas);
  });

  test('1 km lines over a small box near Grenoble fall on whole kilometres', () => {
    const lignes = lignesGrille([5.7, 45.15, 5.75, 45.2], 1000);
    const est = lignes.filter((l) => l.properties.axe === 'est');
    const nord = lignes.filter((l) => l.properties.axe === 'nord');
    expect(est.length).toBeGreaterThanOrEqual(4);
    expect(nord.length).toBeGreaterThanOrEqual(5);
    for (const l of lignes) {
      expect(l.geometry.coordinates).toHaveLength(25);
      const [lon, lat] = l.geometry.coordinates[12];
      const u = versUtm(lat, lon, 31);
      const valeur = l.properties.axe === 'est' ? u.easting : u.northing;
      expect(Math.abs(valeur - Math.round(valeur / 1000) * 1000)).toBeLessThan(0.01);
      expect(l.properties.libelle).toBe(String(Math.round(valeur / 1000) % 100).padStart(2, '0'));
    }
  });

  test('a box across a zone edge gets each zone\'s lines cut at its edge', () => {
    const lignes = lignesGrille([5.9, 45, 6.1, 45.1], 1000);
    const lons = lignes.flatMap((l) => l.geometry.coordinates.map(([lon]) => lon));
    const zones = new Set(lignes.map((l) => zoneUtm(45.05, l.geometry.coordinates[0][0])));
    expect(zones).toEqual(new Set([31, 32]));
    for (const l of lignes) {
      const z = zoneUtm(45.05, l.geometry.coordinates[0][0]);
      for (const [lon] of l.geometry.coordinates) expect(Math.abs(lon - ((z - 1) * 6 - 177))).toBeLessThanOrEqual(3 + 1e-9);
    }
    expect(Math.min(...lons)).toBeLessThan(6);
    expect(Math.max(...lons)).toBeGreaterThan(6);
  });

  test('an empty or unreadable box gives no line', () => {
    expect(lignesGrille([6, 45, 6, 45.1], 1000)).toEqual([]);
    expect(lignesGrille([Number.NaN, 45, 6, 45.1], 1000)).toEqual([]);
  });
});

describe('vertex editing and crossed zones', () => {
  const trois: Sommet[] = [[0, 0], [2, 0], [2, 2]];

  test('a "+" per side: n−1 on a trace, n on a zone of 3 or more', () => {
    expect(milieux('trace', trois)).toEqual([[1, 0], [2, 1]]);
    expect(milieux('zone', trois)).toEqual([[1, 0], [2, 1], [1, 1]]);
    expect(milieux('zone', trois.slice(0, 2))).toEqual([[1, 0]]);
    expect(milieux('point', trois)).toEqual([]);
  });

  test('insert after a side\'s start, move and remove by index', () => {
    expect(insererSommet(trois, 2, [1, 1])).toEqual([[0, 0], [2, 0], [2, 2], [1, 1]]);
    expect(insererSommet(trois, 0, [1, 0])).toEqual([[0, 0], [1, 0], [2, 0], [2, 2]]);
    expect(deplacerSommet(trois, 1, [3, 0])).toEqual([[0, 0], [3, 0], [2, 2]]);
    expect(retirerSommet(trois, 0)).toEqual([[2, 0], [2, 2]]);
  });

  const element = (id: number, genre: ElementCarte['genre'], categorie: string, nom: string, geometrie: object): ElementCarte => ({
    id, genre, nom, categorie, notes: '', couleur: '#000', geometrie: JSON.stringify(geometrie), trajet: null, objet_radio: null, lieu: null, infos: null,
  });
  const anneau = (dx: number) => ({ type: 'Polygon', coordinates: [[[dx, 0], [dx + 1, 0], [dx + 1, 1], [dx, 1], [dx, 0]]] });

  test('a trace lists the danger and contaminated zones it crosses, once each', () => {
    const trace = element(1, 'trace', '', 'Sortie', { type: 'LineString', coordinates: [[-1, 0.5], [9, 0.5]] });
    const elements = [
      trace,
      element(2, 'zone', 'danger', 'Éboulement', anneau(0)),
      element(3, 'zone', 'contaminee', 'Fuite', anneau(3)),
      element(4, 'zone', 'rassemblement', 'Place', anneau(5)),
      element(5, 'zone', 'danger', 'Loin', anneau(20)),
      element(6, 'zone', 'danger', 'Éboulement', anneau(7)),
    ];
    expect(zonesDangerTraversees(trace, elements)).toEqual(['Éboulement', 'Fuite']);
    expect(zonesDangerTraversees(elements[1], elements)).toEqual([]);
  });
});

describe('survival places', () => {
  const point = (id: number, lieu: string | null): ElementCarte => ({
    id, genre: 'point', nom: 'x', categorie: 'hors-service', notes: '', couleur: '#000', geometrie: '{}', trajet: null, objet_radio: null, lieu, infos: null,
  });

  test('only the numeric ids of readable barring records are filtered out', () => {
    const elements = [point(1, '{"id":7,"genre":"drinking_water"}'), point(2, '{"id":null,"genre":"shelter"}'), point(3, 'pas du JSON'),
      point(4, null), point(5, '{"id":7,"genre":"drinking_water"}'), point(6, '{"id":"9","genre":"x"}')];
    expect(idsBarres(elements)).toEqual([7]);
    expect(lireLieuBarre(elements[1])).toEqual({ id: null, genre: 'shelter' });
    expect(lireLieuBarre(elements[2])).toBeNull();
  });

  test('the installed survival archives, in the catalogue order', () => {
    expect(survieInstallees(['survie.pmtiles', 'france.pmtiles', 'survie-benelux.pmtiles', 'survie-lune.pmtiles']))
      .toEqual(['survie-benelux.pmtiles', 'survie.pmtiles']);
  });
});

describe('household places located without coordinates', () => {
  const lieu = (champs: Partial<LieuALocaliser>): LieuALocaliser => ({
    id: 1, nom: 'Maison', role: 'principal', adresse: '', lat: null, lon: null, ...champs,
  });
  const recherches = (adresses: { code_postal: string; lat: number; lon: number }[], lieux: { nom: string; genre: string; lat: number; lon: number }[]) => {
    const textes: string[] = [];
    return {
      textes,
      adresses: async (x: string) => { textes.push(x); return adresses; },
      lieux: async (x: string) => { textes.push(x); return lieux; },
    };
  };

  test('by the first address whose postcode matches', async () => {
    const r = recherches([{ code_postal: '35 000', lat: 1, lon: 1 }, { code_postal: '35400', lat: 48.6, lon: -2 }], []);
    const l = await localiserLieu(lieu({ adresse: '12 rue Victor Hugo', code_postal: '35400', commune: 'Saint-Malo' }), r);
    expect([l.lat, l.lon]).toEqual([48.6, -2]);
    expect(r.textes).toEqual(['12 rue Victor Hugo 35400 Saint-Malo']);
  });

  test('by a town of the same name, accents, spaces and hyphens aside', async () => {
    const r = recherches([], [{ nom: 'Saint-Étienne', genre: 'peak', lat: 0, lon: 0 }, { nom: 'Saint Etienne', genre: 'city', lat: 45.4, lon: 4.4 }]);
    const l = await localiserLieu(lieu({ commune: 'saint-étienne' }), r);
    expect([l.lat, l.lon]).toEqual([45.4, 4.4]);
  });

  test('left off the map when nothing matches or the base is missing', async () => {
    const r = recherches([{ code_postal: '75011', lat: 1, lon: 1 }], []);
    expect((await localiserLieu(lieu({ code_postal: '35400' }), r)).lat).toBeNull();
    const absente = { adresses: async () => { throw new Error('base absente'); }, lieux: async () => [] };
    expect((await localiserLieu(lieu({ code_postal: '35400' }), absente)).lat).toBeNull();
    expect((await localiserLieu(lieu({}), r)).lat).toBeNull();
  });
});
