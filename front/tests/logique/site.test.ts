import { describe, expect, test } from 'vitest';
import {
  champsChanges, grouperJournal, niveauxFeuille, titreNiveau, type EntreeJournal,
} from '../../src/ecrans/site/regles-site';

function entree(id: number, x: Partial<EntreeJournal>): EntreeJournal {
  return {
    id, appareil: 'a1', le_ms: 1_000_000, action: 'ajout', sujet: 'objets', auteur_nom: 'Léa', local: true,
    avant: null, apres: null, ...x,
  };
}

describe('the place history and sheet', () => {
  test('additions a moment apart by one author on one device make one line; modifications never group', () => {
    const t0 = 1_700_000_000_000;
    const lignes = grouperJournal([
      entree(6, { le_ms: t0 + 30_000 }),
      entree(5, { le_ms: t0 }),
      entree(4, { le_ms: t0 - 59_000, appareil: 'a2' }),
      entree(3, { le_ms: t0 - 61_000, appareil: 'a2' }),
      entree(2, { le_ms: t0 - 62_000, action: 'modification' }),
      entree(1, { le_ms: t0 - 63_000, action: 'modification' }),
      entree(0, { le_ms: t0 - 64_000, auteur_nom: 'Marc' }),
    ]);
    expect(lignes.map((l) => [l.entree.id, l.nombre])).toEqual([[6, 2], [4, 2], [2, 1], [1, 1], [0, 1]]);
    // A minute or more apart: two lines.
    expect(grouperJournal([entree(2, { le_ms: 60_000 }), entree(1, { le_ms: 0 })])).toHaveLength(2);
  });

  test('a modification lists its changed fields, never where an object sits', () => {
    expect(champsChanges({ avant: { nom: 'A', x: 0.1, quantite: 1, notes: '' }, apres: { nom: 'B', x: 0.4, quantite: 1, notes: '' } }))
      .toEqual([{ champ: 'nom', avant: 'A', apres: 'B' }]);
  });

  test('levels print from the top, a half level between the level above and its own', () => {
    const { niveaux, dependances } = niveauxFeuille([
      { niveau: 0, nom: 'séjour' }, { niveau: -1, nom: 'cave' }, { niveau: 1, demi: true, nom: 'mezzanine' },
      { niveau: 2, nom: 'combles' }, { niveau: 1, nom: 'chambre' }, { niveau: 0, dependance: true, nom: 'garage' },
    ]);
    const libelle = (n: number) => (n === 0 ? 'Rez-de-chaussée' : n < 0 ? 'Cave' : `${n}e étage`);
    expect(niveaux.map((n) => titreNiveau(n, libelle))).toEqual(['2e étage', '1e étage ½', '1e étage', 'Rez-de-chaussée', 'Cave']);
    expect(dependances.map((p) => p.nom)).toEqual(['garage']);
  });
});
