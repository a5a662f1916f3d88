// @vitest-environment jsdom
// The page's position engine: which fixes it keeps, the filter, the quality,
// the compass and the reports to the back end.
import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import { FiltrePosition, MoteurPosition, qualitePosition, type EtatLocalisation, type Position } from '../../src/appareil/position';
import { distanceM } from '../../src/ecrans/carte/geometrie';

const BASE: [number, number] = [6.12, 45.9];
// A point `m` metres north of BASE.
const auNord = (m: number): [number, number] => [BASE[0], BASE[1] + m / 111195];

type Rapport = { latitude: number; longitude: number; vitesseMs: number | null };

function moteur(options: { etat?: EtatLocalisation; geo?: Partial<Geolocation> | null } = {}) {
  let maintenant = 1_000_000;
  const rapports: Rapport[] = [];
  const m = new MoteurPosition({
    maintenant: () => maintenant,
    lireEtat: async () => options.etat ?? { position: null },
    signaler: async (r) => { rapports.push(r); },
    geolocalisation: () => (options.geo === undefined ? null : (options.geo as Geolocation | null)),
    fenetre: window,
    textes: () => ({ indisponible: 'Position indisponible.' }),
  });
  return {
    m, rapports,
    avancer: (ms: number) => { maintenant += ms; },
    maintenant: () => maintenant,
    appareil: (coord: [number, number], extra: { precisionM?: number | null; vitesseMs?: number | null } = {}) =>
      m.ingerer({ lon: coord[0], lat: coord[1], source: 'appareil', horodatageMs: maintenant, precisionM: 10, ...extra }, { signaler: true }),
  };
}

describe('fixes kept or rejected', () => {
  test.each([
    ['at (0, 0)', { lat: 0, lon: 0 }],
    ['not finite', { lat: Number.NaN, lon: 6 }],
    ['latitude out of range', { lat: 91, lon: 6 }],
    ['longitude out of range', { lat: 45, lon: -181 }],
  ])('a fix %s is ignored', (_nom, c) => {
    const { m } = moteur();
    expect(m.ingerer({ ...c, source: 'appareil' })).toBe(false);
    expect(m.lire().position).toBeNull();
  });

  test.each([
    ['100 m in 2 s (50 m/s)', 100, 10, 8, true],
    ['300 m in 2 s (150 m/s)', 300, 10, 8, false],
    ['300 m in 2 s, accuracy halving a poor one', 300, 60, 20, true],
    ['300 m in 2 s, halving a good one', 300, 30, 10, false],
  ])('a device fix %s', (_nom, metres, precisionAvant, precisionApres, garde) => {
    const { appareil, avancer } = moteur();
    expect(appareil(BASE, { precisionM: precisionAvant })).toBe(true);
    avancer(2000);
    expect(appareil(auNord(metres), { precisionM: precisionApres })).toBe(garde);
  });

  test('an older device fix is dropped, and a poor one after a good one', () => {
    const { m, appareil, avancer, maintenant } = moteur();
    appareil(BASE, { precisionM: 20 });
    avancer(1000);
    expect(m.ingerer({ lon: BASE[0], lat: BASE[1], source: 'appareil', horodatageMs: maintenant() - 5000 })).toBe(false);
    expect(appareil(auNord(10), { precisionM: 200 })).toBe(false);
    avancer(30_000);
    expect(appareil(auNord(10), { precisionM: 200 })).toBe(true);
  });

  test('a fix time far in the past or the future is replaced by now', () => {
    const { m, maintenant } = moteur();
    m.ingerer({ lon: BASE[0], lat: BASE[1], source: 'gps', horodatageMs: maintenant() - 3_600_000 });
    expect(m.lire().position?.recuLeMs).toBe(maintenant());
    m.ingerer({ lon: BASE[0], lat: BASE[1], source: 'gps', horodatageMs: maintenant() + 3000 });
    expect(m.lire().position?.recuLeMs).toBe(maintenant());
  });
});

describe('device-fix filter', () => {
  test('standing still with 3 m of jitter keeps the shown position', () => {
    const { m, appareil, avancer } = moteur();
    appareil(BASE, { vitesseMs: 0.2 });
    const depart = m.lire().position!.coord;
    for (const d of [3, -2.5, 2, -3, 1.5]) {
      avancer(1000);
      appareil(auNord(d), { vitesseMs: 0.2 });
      expect(m.lire().position!.coord).toEqual(depart);
    }
  });

  test('walking moves the position part of the way, with a smaller accuracy', () => {
    const f = new FiltrePosition();
    f.appliquer(BASE, 10, 1.4, null, 0);
    const r = f.appliquer(auNord(20), 10, 1.4, null, 2000);
    const d = distanceM(BASE, r.coord);
    expect(d).toBeGreaterThan(5);
    expect(d).toBeLessThan(20);
    expect(r.precision).toBeLessThan(10);
  });

  test('a jump over 80 m or a pause over 30 s restarts at the fix', () => {
    const f = new FiltrePosition();
    f.appliquer(BASE, 10, 1, null, 0);
    expect(f.appliquer(auNord(90), 10, 1, null, 1000).coord).toEqual(auNord(90));
    expect(f.appliquer(auNord(100), 10, 1, null, 40_000).coord).toEqual(auNord(100));
  });

  test('a fix without accuracy reports none', () => {
    const f = new FiltrePosition();
    f.appliquer(BASE, null, 1, null, 0);
    expect(f.appliquer(auNord(5), null, 1, null, 1000).precision).toBeNull();
  });
});

describe('speed, heading and quality', () => {
  test('derived speed over 4 s of walking north', () => {
    const { m, avancer, maintenant } = moteur();
    m.ingerer({ lon: BASE[0], lat: BASE[1], source: 'gps', precisionM: 5, horodatageMs: maintenant() });
    avancer(4000);
    m.ingerer({ lon: auNord(8)[0], lat: auNord(8)[1], source: 'gps', precisionM: 5, horodatageMs: maintenant() });
    const p = m.lire().position!;
    expect(p.vitesseMs).toBeCloseTo(2, 1);
    expect(p.capRouteDeg).toBeCloseTo(0, 0);
    expect(p.vitesseLisseeMs).toBeCloseTo(2, 1);
  });

  const position = (champs: Partial<Position>): Position => ({
    coord: BASE, altitudeM: null, precisionM: null, vitesseMs: null, vitesseLisseeMs: null, capDeg: null, capRouteDeg: null,
    satellites: null, satellitesVisibles: null, source: 'gps', recuLeMs: 0, ...champs,
  });
  test.each([
    [null, 0, 'recherche', 0],
    [position({ source: 'manuelle', precisionM: 3 }), 60_000, 'faible', 0],
    [position({ precisionM: 3 }), 14_999, 'excellente', 0],
    [position({ precisionM: 3 }), 15_000, 'perdue', 15],
    [position({ precisionM: 3 }), 42_500, 'perdue', 42],
    [position({ satellites: 6 }), 0, 'excellente', 0],
    [position({ satellites: 5 }), 0, 'bonne', 0],
    [position({ precisionM: 12 }), 0, 'excellente', 0],
    [position({ precisionM: 35 }), 0, 'bonne', 0],
    [position({ precisionM: 35.1 }), 0, 'faible', 0],
  ])('quality of %j at %i ms', (p, age, qualite, secondes) => {
    expect(qualitePosition(p, age)).toEqual({ qualite, perduDepuisS: secondes });
  });

  test('the ticker turns the quality to lost after 15 s and counts', () => {
    const { m, appareil, avancer } = moteur();
    appareil(BASE);
    expect(m.lire().qualite).toBe('excellente');
    avancer(16_000);
    m.battre();
    expect(m.lire()).toMatchObject({ qualite: 'perdue', signalPerduDepuisS: 16 });
  });

  test('the compass ignores small changes, smooths the rest and turns a still position', () => {
    const { m, appareil } = moteur();
    appareil(BASE, { vitesseMs: 0 });
    m.recevoirCap(350);
    m.recevoirCap(351);
    expect(m.lire().capBoussoleDeg).toBe(350);
    m.recevoirCap(10);
    expect(m.lire().capBoussoleDeg).toBeCloseTo(357, 5);
    // 100° across north: the larger share, the short way round.
    m.recevoirCap(97);
    expect(m.lire().capBoussoleDeg).toBeCloseTo(357 + 65 - 360, 5);
    expect(m.lire().position?.capDeg).toBe(m.lire().capBoussoleDeg);
  });
});

describe('reports to the back end', () => {
  test('a report at 15 m or after 5 s, not in between', () => {
    const { rapports, appareil, avancer } = moteur();
    appareil(BASE);
    avancer(1000);
    appareil(auNord(5));
    expect(rapports).toHaveLength(1);
    avancer(3000);
    appareil(auNord(100));
    expect(rapports).toHaveLength(2);
    avancer(5000);
    appareil(auNord(101));
    expect(rapports).toHaveLength(3);
  });

  test('a device fix is reported again after 45 s with speed 0, not once 90 s old', () => {
    const { m, rapports, appareil, avancer } = moteur();
    appareil(BASE, { vitesseMs: 1.2 });
    avancer(44_000);
    m.battre();
    expect(rapports).toHaveLength(1);
    avancer(1000);
    m.battre();
    expect(rapports).toHaveLength(2);
    expect(rapports[1].vitesseMs).toBe(0);
    avancer(46_000);
    m.battre();
    expect(rapports).toHaveLength(2);
  });

  test('a back-end GPS fix is not reported back', () => {
    const { m, rapports } = moteur();
    m.ingerer({ lon: BASE[0], lat: BASE[1], source: 'gps' });
    expect(rapports).toHaveLength(0);
  });
});

describe('running', () => {
  beforeEach(() => { vi.useFakeTimers(); });
  afterEach(() => { vi.useRealTimers(); });

  test('runs while a request exists, takes the back-end GPS and stops with the last request', async () => {
    const etat: EtatLocalisation = {
      gps_port: '/dev/ttyUSB0',
      position: { latitude: BASE[1], longitude: BASE[0], source: 'gps', precision_m: 4, satellites: 9 },
    };
    const lire = vi.fn(async () => etat);
    const m = new MoteurPosition({
      maintenant: () => Date.now(), lireEtat: lire, signaler: async () => undefined, geolocalisation: () => null,
      fenetre: window, textes: () => ({ indisponible: 'x' }),
    });
    const fin1 = m.demander({ cadence: 'eco' });
    const fin2 = m.demander({ cadence: 'haute' });
    expect(m.cadence()).toBe('haute');
    await vi.advanceTimersByTimeAsync(0);
    expect(m.lire()).toMatchObject({ actif: true, qualite: 'excellente' });
    expect(m.lire().position?.satellites).toBe(9);
    await vi.advanceTimersByTimeAsync(4000);
    expect(lire).toHaveBeenCalledTimes(2);
    fin1();
    fin1();
    expect(m.lire().actif).toBe(true);
    fin2();
    expect(m.lire().actif).toBe(false);
    await vi.advanceTimersByTimeAsync(60_000);
    expect(lire).toHaveBeenCalledTimes(2);
    // The last position stays after the stop.
    expect(m.lire().position).not.toBeNull();
  });

  test('a window event fix and a browser error before any fix', async () => {
    let erreur: PositionErrorCallback | null = null;
    const geo = {
      watchPosition: (_ok: PositionCallback, e?: PositionErrorCallback | null) => { erreur = e ?? null; return 7; },
      clearWatch: vi.fn(),
      getCurrentPosition: vi.fn(),
    };
    const { m } = moteur({ geo });
    const fin = m.demander();
    erreur!({ code: 2, message: '' } as GeolocationPositionError);
    expect(m.lire().erreur).toBe('Position indisponible.');
    window.dispatchEvent(new CustomEvent('kavelo-position', { detail: { lat: BASE[1], lon: BASE[0], precision_m: 8 } }));
    expect(m.lire().position?.source).toBe('appareil');
    expect(m.lire().erreur).toBeNull();
    fin();
    expect(geo.clearWatch).toHaveBeenCalledWith(7);
    window.dispatchEvent(new CustomEvent('kavelo-position', { detail: { lat: 1, lon: 1 } }));
    expect(m.lire().position?.coord).toEqual(BASE);
  });

  test("each request's view is told at most every interval, the latest state when the wait ends", () => {
    const { m, avancer } = moteur();
    const vuesLibres: number[] = [];
    const vuesLentes: number[] = [];
    const lat = (e: { position: Position | null }) => e.position?.coord[1] ?? 0;
    const finLibre = m.demander({ vue: (e) => vuesLibres.push(lat(e)) });
    const finLente = m.demander({ intervalleMs: 5000, vue: (e) => vuesLentes.push(lat(e)) });
    const fix = (metres: number) => {
      avancer(1000);
      vi.advanceTimersByTime(1000);
      m.ingerer({ lon: BASE[0], lat: auNord(metres)[1], source: 'gps', precisionM: 5 });
    };
    for (const metres of [10, 20, 30, 40, 50, 60]) fix(metres);
    // Every change for the first; the slow one: its first change, then one
    // state when its 5 s are up, which is the latest at that time.
    expect(vuesLibres.filter((x) => x !== 0)).toHaveLength(6);
    const lentes = vuesLentes.filter((x) => x !== 0);
    expect(lentes).toHaveLength(2);
    expect(lentes[1]).toBeCloseTo(auNord(50)[1], 6);
    finLente();
    avancer(10_000);
    vi.advanceTimersByTime(10_000);
    fix(70);
    expect(vuesLentes.filter((x) => x !== 0)).toHaveLength(2);
    finLibre();
  });

  test('the current position falls back on the browser, then the back end', async () => {
    const { m } = moteur({
      geo: { getCurrentPosition: (_ok: PositionCallback, e?: PositionErrorCallback | null) => e?.({ code: 1 } as GeolocationPositionError) },
      etat: { position: { latitude: 48.1, longitude: -1.6, source: 'manuelle' } },
    });
    const p = await m.positionCourante();
    expect(p).toMatchObject({ coord: [-1.6, 48.1], source: 'manuelle' });
    // A manual position is never a fresh fix.
    expect(m.positionFraiche()).toBeNull();
  });
});

// The USB receiver's state reads in a few words for the usual cases, in the
// language the engine wrote its note in, and as the engine says otherwise.
describe('the USB receiver state', () => {
  test.each([
    ["Impossible d'ouvrir le GPS sur /dev/ttyUSB0: rien n'est branché sur ce port", 'introuvable'],
    ['Cannot open the GPS on /dev/ttyUSB0: nothing is plugged into this port', 'introuvable'],
    ['Aucune phrase NMEA reçue sur /dev/ttyUSB0 : est-ce bien un GPS ?', 'illisible'],
    ['No NMEA sentence received on /dev/ttyUSB0: is it really a GPS?', 'illisible'],
    ['GPS unplugged from /dev/ttyUSB0', 'debranche'],
    ['Cannot open the GPS on /tmp/x: it is not a serial port', null],
  ])('%s', async (note, cle) => {
    const { t } = await import('../../src/langues');
    const { etatRecepteurGps } = await import('../../src/appareil/position');
    const x = t.carte.position.recepteur as Record<string, string>;
    expect(etatRecepteurGps(note)).toBe(cle ? x[cle] : note);
  });
});
