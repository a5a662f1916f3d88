import { describe, expect, test } from 'vitest';
import {
  bouteillesEntrees, contenance, filtrerLots, nomVin, periode, pieceParDefaut, trierLots, type Lot, type LotAffiche, type Vin,
} from '../../src/ecrans/inventaire/regles-cave';

const comparer = (a: string, b: string) => a.localeCompare(b, 'fr');

function vin(domaine: string, x: Partial<Vin> = {}): Vin {
  return { id: 1, domaine, cuvee: '', appellation: '', region: '', couleur: 'rouge', millesime: null, contenance_cl: 75, notes: '', ...x };
}
function lot(id: number, x: Partial<Lot> = {}): Lot {
  return {
    id, vin_id: 1, habitation_id: 1, piece_uid: '', emplacement: '', entrees: 6, entre_le: '2025-01-01', provenance: '',
    prix: null, boire_de: null, boire_a: null, apogee: null, notes: '', restantes: 6, statut: 'sans-periode', ...x,
  };
}

describe('the cellar on the page', () => {
  test('names, sizes, windows and the entering count', () => {
    expect(nomVin(vin('Clos', { cuvee: 'Vieilles vignes', appellation: 'Chinon' }))).toBe('Clos · Vieilles vignes');
    expect(nomVin(vin('', { appellation: 'Chinon' }))).toBe('Chinon');
    const fr = (n: number) => n.toLocaleString('fr-FR');
    expect(contenance(37, fr)).toEqual({ valeur: '37,5', unite: 'cl' });
    expect(contenance(150, fr)).toEqual({ valeur: '1,5', unite: 'l' });
    expect(contenance(75, (n) => n.toLocaleString('en-US'))).toEqual({ valeur: '75', unite: 'cl' });
    expect(periode({ boire_de: 2025, boire_a: 2030 })).toEqual({ genre: 'deux', de: 2025, a: 2030 });
    expect(periode({ boire_de: null, boire_a: 2030 })).toEqual({ genre: 'jusqua', a: 2030 });
    expect(periode({ boire_de: null, boire_a: null })).toEqual({ genre: 'aucune' });
    expect(bouteillesEntrees(12, 3)).toBe(36);
    expect(bouteillesEntrees('unite', 3)).toBe(3);
    expect(pieceParDefaut({ id: 1, nom: 'M', role: 'principal', pieces: [{ uid: 'a', usage: 'cuisine' }, { uid: 'b', usage: 'cellier' }, { uid: 'c', usage: 'cave' }] })).toBe('c');
    expect(pieceParDefaut({ id: 1, nom: 'M', role: 'principal', pieces: [{ uid: 'b', usage: 'cellier' }] })).toBe('b');
    expect(pieceParDefaut(undefined)).toBe('');
  });

  test('search, state and colour filters, and the five orders', () => {
    const lots: LotAffiche[] = [
      { lot: lot(1, { statut: 'a-boire', boire_a: 2030, entre_le: '2024-05-01', emplacement: 'Casier 10' }), vin: vin('Clos', { millesime: 2015 }), piece: 'Cave' },
      { lot: lot(2, { statut: 'passe', entre_le: '2025-02-01', emplacement: 'Casier 9' }), vin: vin('Bulles', { couleur: 'effervescent' }), piece: 'Cave' },
      { lot: lot(3, { statut: 'a-boire', boire_a: 2028, entre_le: '2025-02-01', notes: 'Anniversaire' }), vin: vin('Étoile', { couleur: 'blanc', millesime: 2020 }), piece: 'Cellier' },
    ];
    const ids = (l: LotAffiche[]) => l.map((x) => x.lot.id);
    expect(ids(filtrerLots(lots, { statut: null, couleur: null, recherche: 'etoile' }))).toEqual([3]);
    expect(ids(filtrerLots(lots, { statut: null, couleur: null, recherche: 'anniv' }))).toEqual([3]);
    expect(ids(filtrerLots(lots, { statut: null, couleur: null, recherche: 'cellier' }))).toEqual([3]);
    expect(ids(filtrerLots(lots, { statut: null, couleur: null, recherche: '2015' }))).toEqual([1]);
    expect(ids(filtrerLots(lots, { statut: 'a-boire', couleur: 'blanc', recherche: '' }))).toEqual([3]);
    expect(ids(trierLots(lots, 'periode', comparer))).toEqual([2, 3, 1]);
    expect(ids(trierLots(lots, 'couleur', comparer))).toEqual([1, 3, 2]);
    expect(ids(trierLots(lots, 'millesime', comparer))).toEqual([2, 1, 3]);
    expect(ids(trierLots(lots, 'emplacement', comparer))).toEqual([2, 1, 3]);
    expect(ids(trierLots(lots, 'entree', comparer))).toEqual([3, 2, 1]);
  });
});
