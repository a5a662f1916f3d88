import { describe, expect, test } from 'vitest';
import {
  absenceNourriture, dureeAutonomie, etatJauge, frise, type BesoinsFoyer, type Couverture,
} from '../../src/ecrans/inventaire/regles-besoins';

describe('needs figures of the stocks tab', () => {
  test.each([
    [400, { genre: 'an' }],
    [365, { genre: 'an' }],
    [364, { genre: 'mois', n: 12 }],
    [60, { genre: 'mois', n: 2 }],
    [59.6, { genre: 'jours', n: 60 }],
    [12.6, { genre: 'jours', n: 13 }],
    [7.25, { genre: 'jours', n: 7.3 }],
    [2.5, { genre: 'jours', n: 2.5 }],
    [0, { genre: 'jours', n: 0 }],
  ])('an autonomy of %s days reads %o', (jours, attendu) => {
    expect(dureeAutonomie(jours)).toEqual(attendu);
  });

  test.each([
    [3, 3, 'atteint'],
    [20, 14, 'atteint'],
    [1.5, 3, 'partiel'],
    [1.49, 3, 'faible'],
    [0, 3, 'faible'],
  ])('%s days covered out of %s is %s', (couverts, objectif, etat) => {
    expect(etatJauge(couverts, objectif)).toBe(etat);
  });

  const couverture = (par_jour: number): Couverture => ({
    par_jour, besoin: 0, en_stock: 0, perdu: 0, deja_perime: 0, manque: 0, jours_couverts: null, autonomie_jours: null,
  });
  const foyer = (kcal: number, membres: BesoinsFoyer['membres']): BesoinsFoyer => ({
    jours: 3, membres, eau: couverture(4), nourriture: couverture(kcal), articles_sans_kcal: 0,
  });
  test.each([
    ['figures when a need exists', foyer(4562, [{ categorie: 'adulte', kcal_par_jour: 2341 }]), null],
    ['members to add with nobody', foyer(0, []), 'membres'],
    ['members to add with only a pet', foyer(0, [{ categorie: 'animal', kcal_par_jour: null }]), 'membres'],
    ['the territory text when no person has a calorie figure', foyer(0, [{ categorie: 'adulte', kcal_par_jour: null }]), 'territoire'],
  ])('food card: %s', (_, b, attendu) => {
    expect(absenceNourriture(b)).toBe(attendu);
  });
});

describe('autonomy timeline', () => {
  test('3 days, water 2.5 and food 4.3: three day columns, the third marked, water first', () => {
    const f = frise(3, 2.5, 4.3);
    expect(f.unite).toBe(1);
    expect(f.colonnes.map((c) => c.eau)).toEqual(['pleine', 'pleine', 'entamee']);
    expect(f.colonnes.map((c) => c.nourriture)).toEqual(['pleine', 'pleine', 'pleine']);
    expect([f.rupture, f.premier, f.tient]).toEqual([2, 'eau', 2.5]);
  });

  test.each([
    // goal, water, food, unit, columns, marked column, first
    [90, 100, 10, 7, 13, 1, 'nourriture'],
    [14, 2, 2.02, 1, 14, 2, 'lesDeux'],
    [30, 0, null, 1, 30, 0, 'eau'],
    [365, 40, null, 30, 13, 1, 'eau'],
    [3, 3, 3, 1, 3, null, null],
    [14, 20, null, 1, 14, null, null],
  ] as const)('goal %s, water %s, food %s', (objectif, eau, nourriture, unite, n, rupture, premier) => {
    const f = frise(objectif, eau, nourriture);
    expect([f.unite, f.colonnes.length, f.rupture, f.premier]).toEqual([unite, n, rupture, premier]);
    expect(f.colonnes.every((c) => (c.nourriture === null) === (nourriture === null))).toBe(true);
  });

  test('a supply that ends on a column edge marks the next, empty column', () => {
    const f = frise(14, 7, null);
    expect(f.colonnes[6].eau).toBe('pleine');
    expect([f.rupture, f.colonnes[7].eau]).toEqual([7, 'vide']);
  });
});
