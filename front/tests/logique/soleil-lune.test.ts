// @vitest-environment jsdom
// Sun and moon by the page's low-precision formulas, checked against
// python3-ephem (an independent, higher-precision ephemeris) over a year of
// places and dates, and the night check of a trip built on them. The
// formulas take no precession and read universal time as the series' own:
// by 2026 their sunsets drift up to 3 minutes late at 48° N in late summer
// and 4 at 57° N, their moonrises up to a quarter of an hour where the moon
// rises at a slant; the bounds below are those, not finer.
import './en-francais';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { describe, expect, test } from 'vitest';
import { formats } from '../../src/langues';
import { verifierNuit } from '../../src/ecrans/carte/itineraires/nuit';
import { eclairementLune, ephemeridesSoleil, heuresLune, indicePhase } from '../../src/ecrans/carte/soleil';

const LIEUX = [
  { nom: 'Paris', lat: 48.8566, lon: 2.3522 },
  { nom: 'Marseille', lat: 43.2965, lon: 5.3698 },
  { nom: 'Brest', lat: 48.3904, lon: -4.4861 },
  { nom: 'Denver', lat: 39.7392, lon: -104.9903 },
  { nom: 'Inverness', lat: 57.4778, lon: -4.2247 },
];
const TROMSO = { nom: 'Tromsø', lat: 69.6492, lon: 18.9553 };
const JOURS = Array.from({ length: 24 }, (_, i) => Date.UTC(2026, 0, 3 + i * 15, 12));

type Oracle = { lever: number | null; coucher: number | null; nuit: number | null; lever_lune: number | null; coucher_lune: number | null; fraction: number };

const cas = [...LIEUX, TROMSO].flatMap((l) => JOURS.map((j) => {
  // The place's solar noon of that day: the page's day for the sun.
  const midi = j - (l.lon / 15) * 3_600_000;
  const minuit = new Date(midi);
  minuit.setHours(0, 0, 0, 0);
  return { ...l, midi, minuit: minuit.getTime() };
}));
const oracle: Oracle[] = JSON.parse(execFileSync('/usr/bin/python3', [join(import.meta.dirname, 'oracles/ephemerides.py')], {
  input: JSON.stringify(cas.map((c) => ({ lat: c.lat, lon: c.lon, debut_ms: c.midi - 12 * 3_600_000, minuit_ms: c.minuit, instant_ms: c.midi }))),
}).toString());

const minutes = (a: number, b: number) => Math.abs(a - b) / 60_000;

describe('against python3-ephem', () => {
  test('sunrise, sunset and full dark within 4 minutes, none where the sun does not cross', () => {
    let compares = 0;
    cas.forEach((c, i) => {
      if (c.nom === TROMSO.nom) return;
      const page = ephemeridesSoleil(c.midi, c.lat, c.lon);
      const o = oracle[i];
      for (const [p, e] of [[page.lever, o.lever], [page.coucher, o.coucher], [page.nuit, o.nuit]] as const) {
        expect(p === null, `${c.nom} ${new Date(c.midi).toISOString()}`).toBe(e === null);
        if (p !== null && e !== null) {
          expect(minutes(p, e), `${c.nom} ${new Date(c.midi).toISOString()}`).toBeLessThan(4);
          compares++;
        }
      }
    });
    expect(compares).toBeGreaterThan(300);
    // Above the polar circle: no sunset at midsummer, no sunrise at midwinter, for both.
    const [ete, hiver] = [Date.UTC(2026, 5, 21, 11), Date.UTC(2026, 11, 21, 11)].map((j) => ephemeridesSoleil(j, TROMSO.lat, TROMSO.lon));
    expect([ete.lever, ete.coucher, hiver.lever, hiver.coucher]).toEqual([null, null, null, null]);
    const polaires = cas.map((c, i) => ({ c, o: oracle[i] })).filter((x) => x.c.nom === TROMSO.nom);
    const juin = polaires.find((x) => new Date(x.c.midi).getUTCMonth() === 5)!;
    expect([juin.o.lever, juin.o.coucher]).toEqual([null, null]);
  });

  test('moonrise and moonset within 21 minutes, the lit fraction within 0.02', () => {
    let compares = 0;
    cas.forEach((c, i) => {
      if (c.nom === TROMSO.nom) return;
      const page = heuresLune(c.midi, c.lat, c.lon);
      const o = oracle[i];
      for (const [p, e] of [[page.lever, o.lever_lune], [page.coucher, o.coucher_lune]] as const) {
        // An event a few minutes from midnight may fall on either side of it.
        if (p !== null && e !== null) {
          expect(minutes(p, e), `${c.nom} ${new Date(c.minuit).toISOString()}`).toBeLessThan(21);
          compares++;
        }
      }
      expect(Math.abs(eclairementLune(c.midi).fraction - o.fraction)).toBeLessThan(0.02);
    });
    expect(compares).toBeGreaterThan(200);
  });
});

describe('moon phase names', () => {
  test('new, full and quarters by round(phase × 8)', () => {
    expect([0, 0.06, 0.25, 0.5, 0.74, 0.94, 0.99].map(indicePhase)).toEqual([0, 0, 2, 4, 6, 0, 0]);
    // 2026-01-03 was a full moon, 2026-01-18 a new one.
    expect(indicePhase(eclairementLune(Date.UTC(2026, 0, 3, 12)).phase)).toBe(4);
    expect(indicePhase(eclairementLune(Date.UTC(2026, 0, 18, 20)).phase)).toBe(0);
  });
});

describe('night check', () => {
  const paris: [number, number] = [2.3522, 48.8566];
  const heure = (ms: number) => formats.heure(new Date(ms));

  test('a 22:00 winter departure waits for the next morning\'s sunrise', () => {
    const depart = new Date(2026, 0, 15, 22, 0).getTime();
    const lendemain = ephemeridesSoleil(depart + 86_400_000, paris[1], paris[0]).lever!;
    expect(lendemain).toBeGreaterThan(depart);
    expect(lendemain - depart).toBeLessThan(12 * 3_600_000);
    expect(verifierNuit(depart, 3600, paris)).toBe(`Départ de nuit : le soleil se lève à ${heure(lendemain)}.`);
  });

  test('before sunrise, arrival after sunset with its lamp and its latest departure, all in daylight', () => {
    const jour = ephemeridesSoleil(Date.UTC(2026, 5, 21, 12), paris[1], paris[0]);
    expect(verifierNuit(jour.lever! - 3_600_000, 600, paris)).toBe(`Départ de nuit : le soleil se lève à ${heure(jour.lever!)}.`);
    expect(verifierNuit(jour.lever! + 3_600_000, 3600, paris)).toBeNull();
    const depart = jour.coucher! - 3_600_000;
    const duree = 2 * 3600;
    expect(verifierNuit(depart, duree, paris)).toBe(
      `Arrivée vers ${heure(depart + duree * 1000)}, après le coucher du soleil (${heure(jour.coucher!)}).`
      + ` Nuit noire à ${heure(jour.nuit!)} : prévoyez une lampe.`
      + ` Pour arriver de jour, partez avant ${heure(jour.coucher! - duree * 1000)}.`);
    // Guidance leaves out the advice, and a trip longer than the day offers none.
    expect(verifierNuit(depart, duree, paris, true)).not.toContain('partez avant');
    expect(verifierNuit(jour.lever! + 60_000, 20 * 3600, paris)).not.toContain('partez avant');
  });

  test('no check where the sun neither rises nor sets', () => {
    expect(verifierNuit(Date.UTC(2026, 5, 21, 23), 3600, [18.9553, 69.6492])).toBeNull();
  });
});
