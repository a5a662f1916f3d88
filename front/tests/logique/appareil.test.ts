import { describe, expect, test } from 'vitest';
import { economieActive, lireReglages, luminositeNuit, matriceNuit, REGLAGES_DEFAUT } from '../../src/appareil/reglages';

describe('economy', () => {
  const batterie = { economie: 'batterie' as const, seuil_batterie: 20 };
  test.each([
    [{ niveau: 0.2, en_charge: false }, true],
    [{ niveau: 0.21, en_charge: false }, false],
    [{ niveau: 0.2, en_charge: true }, false],
    [{ niveau: 0.05, en_charge: true }, false],
    [null, false],
  ])('battery mode at threshold 20 with %o is %s', (b, attendu) => {
    expect(economieActive(batterie, b)).toBe(attendu);
  });

  test('always on and never on ignore the battery', () => {
    expect(economieActive({ economie: 'oui', seuil_batterie: 20 }, null)).toBe(true);
    expect(economieActive({ economie: 'non', seuil_batterie: 20 }, { niveau: 0.01, en_charge: false })).toBe(false);
  });
});

describe('device settings', () => {
  test('stored values merge over the defaults; unreadable JSON gives the defaults', () => {
    expect(lireReglages('{"nuit":true,"langue":"en"}')).toEqual({ ...REGLAGES_DEFAUT, nuit: true, langue: 'en' });
    expect(lireReglages('{pas du json')).toEqual(REGLAGES_DEFAUT);
    expect(lireReglages('[1,2]')).toEqual(REGLAGES_DEFAUT);
    expect(lireReglages(null)).toEqual(REGLAGES_DEFAUT);
  });

  test('night intensity below the range uses k = 0.1; mobile brightness follows the raw value', () => {
    expect(matriceNuit(5)).toBe(matriceNuit(10));
    expect(matriceNuit(5).startsWith('0.0213 0.0715 0.0072 0 0')).toBe(true);
    expect(matriceNuit(100).startsWith('0.2126 0.7152 0.0722 0 0')).toBe(true);
    expect(luminositeNuit({ nuit: true, intensite_nuit: 5 })).toBeCloseTo(0.0125);
    expect(luminositeNuit({ nuit: true, intensite_nuit: 1 })).toBe(0.01);
    expect(luminositeNuit({ nuit: false, intensite_nuit: 60 })).toBe(-1);
  });
});
