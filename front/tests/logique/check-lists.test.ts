import { describe, expect, test } from 'vitest';
import { etatAnneau, partAnneau } from '../../src/composants/anneau';
import { blocTermine, scenariosInactifs, tacheAjoutee, totalCheckLists } from '../../src/ecrans/checklists/logique';
import type { BlocCheckList, Tache } from '../../src/ecrans/checklists/types';

const tache = (id: number, fait: boolean, cle: string | null = `c${id}`): Tache => ({
  id, habitation_id: 1, scenario: 's', cle, texte: `T${id}`, source: null, fait_le: fait ? '2026-12-17' : null,
});
const bloc = (id: string, taches: Tache[]): BlocCheckList => ({
  scenario: { id, titre: id, resume: '' }, taches, faites: taches.filter((x) => x.fait_le).length,
});

describe('check lists', () => {
  test('the summary counts every block; a block is finished only when it has tasks and all are done', () => {
    const blocs = [bloc('socle', [tache(1, true), tache(2, false)]), bloc('inondation', [tache(3, true)]), bloc('vide', [])];
    expect(totalCheckLists(blocs)).toEqual({ faites: 2, total: 3 });
    expect(blocs.map(blocTermine)).toEqual([false, true, false]);
  });

  test('the scenarios offered for adding are the inactive ones, in catalogue order', () => {
    const catalogue = ['socle', 'coupure', 'inondation', 'seisme'].map((id) => ({ id, titre: id, resume: '' }));
    expect(scenariosInactifs(catalogue, [bloc('inondation', []), bloc('socle', [])]).map((s) => s.id)).toEqual([
      'coupure', 'seisme',
    ]);
  });

  test("only the household's own tasks can be removed", () => {
    expect(tacheAjoutee(tache(1, false, null))).toBe(true);
    expect(tacheAjoutee(tache(2, false))).toBe(false);
  });
});

describe('progress ring', () => {
  test.each([
    [0, 0, 0, 'vide'],
    [1, 4, 0.25, 'entame'],
    [2, 4, 0.5, 'avance'],
    [4, 4, 1, 'complet'],
    [6, 4, 1, 'complet'],
  ])('%i of %i fills %f and reads %s', (fait, total, part, etat) => {
    expect(partAnneau(fait, total)).toBe(part);
    expect(etatAnneau(partAnneau(fait, total))).toBe(etat);
  });
});
