import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, test } from 'vitest';
import composants from '../../../scripts/composants-livres.json';
import { chiffreEconomie, coordonneesSecours, ongletInitial, optionsTaille, tailleOctets, veilleIa } from '../../src/ecrans/parametres/regles-parametres';
import { en } from '../../src/langues/en';
import { fr } from '../../src/langues/fr';

describe('settings screen', () => {
  test.each([
    ['general', 'general'],
    ['mises-a-jour', 'mises-a-jour'],
    ['securite', 'securite'],
    ['Général', 'messagerie'],
    // Anything else opens the first tab that has content, not a "not available yet" note.
    ['sauvegarde', 'messagerie'],
    ['', 'messagerie'],
    [null, 'messagerie'],
  ])('a stored tab %j opens %s', (stocke, onglet) => {
    expect(ongletInitial(stocke)).toBe(onglet);
  });

  test.each([
    [100, [90, 100, 115, 130, 150, 175, 200]],
    [120, [90, 100, 115, 120, 130, 150, 175, 200]],
    [80, [80, 90, 100, 115, 130, 150, 175, 200]],
    [250, [90, 100, 115, 130, 150, 175, 200, 250]],
  ])('text size %s offers %j', (stockee, options) => {
    expect(optionsTaille(stockee)).toEqual(options);
  });

  test.each([
    ['9', 5],
    ['0', 1],
    ['', 1],
    ['abc', 1],
    ['3', 3],
    ['-2', 1],
    ['4,6', 5],
  ])('assistant stop field %j stores %s', (texte, valeur) => {
    expect(veilleIa(texte)).toBe(valeur);
  });

  test.each([
    [120, '2 h', '2 h'],
    [30, '30 min', '30 min'],
    [60, '1 h', '1 h'],
    [90, '90 min', '90 min'],
    [360, '6 h', '6 h'],
  ])('%s minutes read %j', (n, francais, anglais) => {
    expect(fr.notifications.reglagesVue.minutes(n)).toBe(francais);
    expect(en.notifications.reglagesVue.minutes(n)).toBe(anglais);
  });

  test.each([
    ['', '', { lat: null, lon: null }],
    [' 45.8992 ', '6,1294', { lat: 45.8992, lon: 6.1294 }],
    ['-90', '+180', { lat: -90, lon: 180 }],
    ['.5', '-0,25', { lat: 0.5, lon: -0.25 }],
    ['90.0001', '0', 'invalide'],
    ['0', '-180.5', 'invalide'],
    ['abc', '2', 'invalide'],
    ['45.1.2', '2', 'invalide'],
    ['1e1', '2', 'invalide'],
    ['45', '', 'invalide'],
    ['', '6', 'invalide'],
  ] as const)('fallback position %j, %j reads %j', (lat, lon, attendu) => {
    expect(coordonneesSecours(lat, lon)).toEqual(attendu);
  });

  test('sizes use decimal units', () => {
    const nombre = (x: number, d: number) => x.toLocaleString('fr-FR', { maximumFractionDigits: d });
    const u = fr.parametres.misesAJour.tailles;
    expect(tailleOctets(1_500_000_000, nombre, u)).toBe('1,5 Go');
    expect(tailleOctets(20_971_520, nombre, u)).toBe('21 Mo');
    expect(tailleOctets(1_234, nombre, u)).toBe('1 ko');
    expect(tailleOctets(999, nombre, u)).toBe('999 o');
  });

  test('saving figures: two decimals under 1, one above, "less than" under 0.01', () => {
    const nombre = (x: number, d: number) => x.toLocaleString('fr-FR', { minimumFractionDigits: d, maximumFractionDigits: d });
    const moinsDe = fr.reglagesSecurite.sons.moinsDe;
    expect(chiffreEconomie(0.004, nombre, moinsDe)).toBe('moins de 0,01');
    expect(chiffreEconomie(0.25, nombre, moinsDe)).toBe('0,25');
    expect(chiffreEconomie(3.14, nombre, moinsDe)).toBe('3,1');
  });
});

describe('credits', () => {
  // The list is kept with the build's dependency lists: every component it
  // names is installed by the setup script or pinned in the page's packages.
  const racine = join(import.meta.dirname, '../../..');
  const setup = readFileSync(join(racine, 'scripts/setup.sh'), 'utf8');
  const paquet = JSON.parse(readFileSync(join(racine, 'front/package.json'), 'utf8')) as { dependencies: Record<string, string> };
  const tous = [...composants.modeles, ...composants.logiciels, ...composants.cartographie] as Record<string, string>[];
  test.each(tous.map((c) => [c.nom, c] as const))('%s is in the build', (_nom, c) => {
    if (c.debian) expect(setup).toMatch(new RegExp(`\\b${c.debian.replace(/[.+]/g, '\\$&')}\\b`));
    else if (c.npm) expect(paquet.dependencies[c.npm]).toBeTruthy();
    else expect(setup).toContain(c.amalgame);
    expect(fr.parametres.credits.roles[c.role]).toBeTruthy();
    expect(en.parametres.credits.roles[c.role]).toBeTruthy();
  });

  test('no model, map or data set is credited while none ships', () => {
    expect(composants.modeles).toEqual([]);
    expect(composants.cartographie.every((c) => /^@fontsource\//.test(c.npm))).toBe(true);
  });
});
