// The logbook's time conversions and day groups, in whatever time zone the
// run has (the browser test pins one hour ahead of UTC).
import { describe, expect, test } from 'vitest';
import {
  grouperParJour, lireCoordonnee, versChampLocal, versInstantStocke, type EntreeCarnet,
} from '../../src/ecrans/carnet/logique';

const decalage = -new Date('2025-03-15T12:00:00Z').getTimezoneOffset();

function entree(id: number, le: string): EntreeCarnet {
  return { id, le, categorie: 'sante', texte: String(id), lat: null, lon: null, auteur: '', evenement: null };
}

describe('logbook times', () => {
  test('a local field and the stored UTC form convert both ways', () => {
    const champ = '2025-03-15T14:02';
    const stocke = versInstantStocke(champ);
    const attendu = new Date(Date.UTC(2025, 2, 15, 14, 2) - decalage * 60_000).toISOString();
    expect(stocke).toBe(`${attendu.slice(0, 10)} ${attendu.slice(11, 19)}`);
    expect(versChampLocal(stocke!)).toBe(champ);
    for (const mauvais of ['', '15/03/2025 14:02', '2025-13-01T10:00']) expect(versInstantStocke(mauvais)).toBeNull();
  });

  test('entries are grouped by local day in the order of their first entry', () => {
    // 23:30 UTC falls on the next local day east of Greenwich.
    const groupes = grouperParJour([
      entree(1, '2025-03-16 10:00:00'),
      entree(2, '2025-03-15 23:30:00'),
      entree(3, '2025-03-15 12:00:00'),
    ]);
    const jourDe = (le: string) => {
      const d = new Date(`${le.replace(' ', 'T')}Z`);
      return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;
    };
    expect(groupes.map((g) => [g.jour, g.entrees.map((e) => e.id)])).toEqual(
      decalage >= 30
        ? [[jourDe('2025-03-16 10:00:00'), [1, 2]], [jourDe('2025-03-15 12:00:00'), [3]]]
        : [[jourDe('2025-03-16 10:00:00'), [1]], [jourDe('2025-03-15 12:00:00'), [2, 3]]],
    );
  });
});

test.each([
  ['48,856613', 48.856613],
  [' -2.5 ', -2.5],
  ['', null],
  ['4,5,6', undefined],
  ['abc', undefined],
])('the coordinate %j reads as %j', (texte, attendu) => {
  expect(lireCoordonnee(texte)).toBe(attendu);
});
