// Number and gender agreement on the catalogue names a new household meets:
// stock units take their plural from 2, and the + and − labels of the
// catalogue read right whatever the name's gender.
import { describe, expect, test } from 'vitest';
import { uniteAuPluriel } from '../../src/composants/vol-objet';
import { en } from '../../src/langues/en';
import { fr } from '../../src/langues/fr';

describe('agreement on catalogue names', () => {
  test.each([
    ['bidon', 3, 'bidons'],
    ['bouteille', 2, 'bouteilles'],
    ['bouteille', 1, 'bouteille'],
    ['bidon', 0, 'bidon'],
    ['bottle', 2, 'bottles'],
    ['bottle', 1, 'bottle'],
    ['jerrycan', 1.5, 'jerrycan'],
    ['seau', 4, 'seaux'],
    ['bocal', 2, 'bocaux'],
    ['gal', 5, 'gal'],
    ['L', 12, 'L'],
    ['boîtes', 3, 'boîtes'],
  ])('%s × %d reads "%s"', (unite, n, attendu) => {
    expect(uniteAuPluriel(unite, n)).toBe(attendu);
  });

  // Feminine and masculine names of the catalogue, as the walk showed them.
  const noms = { fr: ['Lampe frontale', "Bidon d'eau (5 L)", 'Trousse de secours', 'Réchaud'], en: ['Head torch', 'Water jug (5 L)'] };
  test.each([
    ['fr', fr.catalogueInventaire.plus, fr.catalogueInventaire.moins],
    ['fr', fr.miseEnPlace.catalogue.unDePlus, fr.miseEnPlace.catalogue.unDeMoins],
    ['en', en.catalogueInventaire.plus, en.catalogueInventaire.moins],
    ['en', en.miseEnPlace.catalogue.unDePlus, en.miseEnPlace.catalogue.unDeMoins],
  ] as const)('the %s + and − labels carry no article that could disagree with the name', (langue, plus, moins) => {
    for (const nom of noms[langue]) {
      for (const texte of [plus(nom), moins(nom)]) {
        expect(texte).toContain(nom);
        expect(texte).not.toMatch(/\b(Un|Une|un|une|One|one|A|a|An|an) (?=\p{Lu})/u);
      }
    }
  });
});
