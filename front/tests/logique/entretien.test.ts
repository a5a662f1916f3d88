import { describe, expect, test } from 'vitest';
import {
  distanceAffichee, frise, garantiesSuivies, kmDepuisSaisie, lireCompteur, separerSansDate, type EntretienPrevu,
} from '../../src/ecrans/inventaire/entretien/regles-entretien';

function item(x: Partial<EntretienPrevu>): EntretienPrevu {
  return {
    habitation_id: 1, objet_id: 2, genre: 'extincteur', nom: '', piece_uid: '', geste: 'verifier', mois: 12, fiche: null,
    choisi: false, dernier_le: null, prochain_le: null, jours: null, estimee: false, priorite: null, km_restants: null, ...x,
  };
}

describe('the upkeep plan on the page', () => {
  test('odometer values typed in miles are sent in kilometres, rounded', () => {
    expect(kmDepuisSaisie(123456, 'imperial')).toBe(198683);
    expect(kmDepuisSaisie(123456, 'metrique')).toBe(123456);
    expect(distanceAffichee(198683, 'imperial')).toBe(123456);
    expect(lireCompteur('123 456', 'imperial')).toBe(198683);
    expect(lireCompteur('2000000', 'metrique')).toBe(2000000);
    for (const mauvais of ['', '12,5', '-3', '2000001', 'abc']) expect(lireCompteur(mauvais, 'metrique')).toBeNull();
    // 1 250 000 miles is beyond the odometer's 2 000 000 km.
    expect(lireCompteur('1250000', 'imperial')).toBeNull();
  });

  test('the timeline puts late items first and the next twelve months after, nothing beyond', () => {
    const items = [
      item({ nom: 'late', jours: -3, prochain_le: '2025-01-07' }),
      item({ nom: 'this month', jours: 20, prochain_le: '2025-01-30' }),
      item({ nom: 'next year', jours: 340, prochain_le: '2025-12-16' }),
      item({ nom: 'too far', jours: 400, prochain_le: '2026-02-14' }),
      item({ nom: 'undated' }),
    ];
    const colonnes = frise(items, '2025-01-10');
    expect(colonnes).toHaveLength(13);
    expect(colonnes[0].items.map((i) => i.nom)).toEqual(['late']);
    expect(colonnes[1]).toMatchObject({ annee: 2025, mois: 0 });
    expect(colonnes[1].items.map((i) => i.nom)).toEqual(['this month']);
    expect(colonnes[12]).toMatchObject({ annee: 2025, mois: 11 });
    expect(colonnes[12].items.map((i) => i.nom)).toEqual(['next year']);
    expect(colonnes.flatMap((c) => c.items).map((i) => i.nom)).not.toContain('too far');
    // Across a year end.
    expect(frise([], '2025-11-03')[3]).toMatchObject({ annee: 2026, mois: 0 });
  });

  test('ranked or dated items are listed, the others wait for a start date', () => {
    const { dates, sansDate } = separerSansDate([
      item({ nom: 'a', priorite: 3 }), item({ nom: 'b', prochain_le: '2025-03-01', jours: 50 }), item({ nom: 'c' }),
    ]);
    expect(dates.map((i) => i.nom)).toEqual(['a', 'b']);
    expect(sansDate.map((i) => i.nom)).toEqual(['c']);
  });

  test('warranties ended more than 30 days ago and withdrawn objects are left out', () => {
    const o = (nom: string, garantie_jusquau: string | null, retire_le: string | null = null) =>
      ({ id: 1, nom, genre: 'libre', piece_uid: '', garantie_jusquau, acquis_le: null, retire_le });
    const suivies = garantiesSuivies([
      o('later', '2026-05-01'), o('just ended', '2024-12-11'), o('long ended', '2024-12-10'), o('none', null),
      o('sooner', '2025-02-01'), o('withdrawn', '2025-06-01', '2024-12-01'),
    ], '2025-01-10');
    expect(suivies.map((x) => x.nom)).toEqual(['just ended', 'sooner', 'later']);
  });
});
