import { describe, expect, test } from 'vitest';
import { en } from '../../src/langues/en';
import { enGB } from '../../src/langues/en-GB';
import { fr, type Textes } from '../../src/langues/fr';
import { fusion } from '../../src/langues/fusion';
import { libelleGenre, libelleUsage } from '../../src/langues/libelles';

const britannique = fusion<Textes>(en, enGB);
const cles = (o: Record<string, string>) => Object.keys(o).sort();

describe('catalogue labels', () => {
  test('a kind reads in each language, the British overlay over the American words', () => {
    expect(libelleGenre(fr, 'lampe-torche')).toBe('Lampe de poche');
    expect(libelleGenre(en, 'lampe-torche')).toBe('Flashlight');
    expect(libelleGenre(britannique, 'lampe-torche')).toBe('Torch');
    expect(libelleGenre(fr, 'conserves')).toBe('Conserves');
    expect(libelleGenre(en, 'conserves')).toBe('Canned food');
    expect(libelleGenre(britannique, 'conserves')).toBe('Tinned food');
    expect(libelleGenre(britannique, 'permis-conduire')).toBe('Driving licence');
    expect(libelleGenre(en, 'permis-conduire')).toBe("Driver's license");
    expect(britannique.objets.formats['conserves:thon']).toBe('Tuna tin (160 g)');
    expect(britannique.objets.formats['conserves:demi']).toBe('Half-size tin of vegetables');
    expect(britannique.objets.formats['eau:bouteille']).toBe('Bottle of water (1.5 L)');
  });

  test('the object name comes before the room equipment, then the key', () => {
    expect(fr.configurateur.equipements.piles).toBe('Réserve de piles');
    expect(libelleGenre(fr, 'piles')).toBe('Piles');
    expect(libelleGenre(fr, 'chaudiere')).toBe('Chaudière');
    expect(libelleGenre(fr, 'inconnu-ici')).toBe('inconnu-ici');
    expect(libelleUsage(en, 'chambre-enfant')).toBe("Child's bedroom");
    expect(libelleUsage(fr, 'veranda')).toBe('veranda');
  });

  test('French and English hold the same keys', () => {
    expect(cles(en.objets.genres)).toEqual(cles(fr.objets.genres));
    expect(cles(en.objets.formats)).toEqual(cles(fr.objets.formats));
    expect(cles(en.gestionStocks.catalogue.noms)).toEqual(cles(fr.gestionStocks.catalogue.noms));
    expect(cles(en.configurateur.equipements)).toEqual(cles(fr.configurateur.equipements));
    expect(cles(en.configurateur.usages)).toEqual(cles(fr.configurateur.usages));
    expect(cles(en.configurateur.structures.natures)).toEqual(cles(fr.configurateur.structures.natures));
    expect(Object.keys(fr.objets.formats)).toHaveLength(128);
    expect(Object.keys(fr.configurateur.equipements)).toHaveLength(365);
    expect(Object.keys(fr.configurateur.usages)).toHaveLength(17);
    expect(Object.keys(fr.configurateur.structures.natures)).toHaveLength(27);
  });

  test('the British overlay only renames what the base dictionary has', () => {
    for (const cle of Object.keys(enGB.objets?.genres ?? {})) {
      expect(en.configurateur.equipements[cle], cle).toBeDefined();
      expect(britannique.objets.genres[cle], cle).not.toBe(libelleGenre(en, cle));
    }
    for (const cle of Object.keys(enGB.objets?.formats ?? {})) {
      expect(en.objets.formats[cle], cle).toBeDefined();
      expect(britannique.objets.formats[cle], cle).not.toBe(en.objets.formats[cle]);
    }
  });
});
