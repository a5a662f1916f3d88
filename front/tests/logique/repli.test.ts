import { describe, expect, test } from 'vitest';
import cas from '../../../commun/tests/donnees/repli.json';
import { motsDe, motsRequete, scoreCible } from '../../src/ecrans/inventaire/catalogue/recherche';
import { filtrer, type ArticleStock } from '../../src/ecrans/inventaire/regles-stocks';
import { chercherObjets, type ObjetRecherche } from '../../src/ecrans/site/regles-site';
import { replier } from '../../src/texte/repli';

describe('the one fold of text, shared with the engine', () => {
  test.each(cas.cas)('$texte', ({ texte, replie }) => {
    expect(replier(texte)).toBe(replie);
  });

  test('a letter typed with a combining accent folds like the composed one', () => {
    expect(replier('Cafe\u0301 E\u0300')).toBe('cafe e');
  });
});

describe('a name with ã or í is found by its plain letters on every screen', () => {
  const noms = ['Açaí en poudre', 'Pão de queijo', 'Ñoquis'];
  const requetes = [['acai', 'Açaí en poudre'], ['PAO', 'Pão de queijo'], ['noquis', 'Ñoquis']] as const;

  test.each(requetes)('the stocks search for %s', (requete, attendu) => {
    const articles: ArticleStock[] = noms.map((nom, i) => ({
      id: i + 1, categorie: 'nourriture', nom, quantite: 1, unite: 'u', emplacement: '', peremption: null,
      litres_par_unite: null, kcal_par_unite: null,
    }));
    const trouves = filtrer(articles, { categorie: null, etat: null, recherche: requete }, '2026-03-15');
    expect(trouves.map((a) => a.nom)).toEqual([attendu]);
  });

  test.each(requetes)("a place's objects for %s", (requete, attendu) => {
    const objets: ObjetRecherche[] = noms.map((nom, i) => ({
      id: i + 1, genre: 'conserve', nom, quantite: 1, marque: '', modele: '', notes: '', etiquettes: [],
      retire_le: null, contenant_id: null, piece_uid: 'cuisine', peremption: null,
    }));
    const trouves = chercherObjets(objets, requete, new Set(), () => 'vivres', (o) => o.nom, (g) => g);
    expect(trouves.map((o) => o.nom)).toEqual([attendu]);
  });

  test.each(requetes)('the catalogue search for %s', (requete, attendu) => {
    const scores = noms.map((nom) => scoreCible(motsRequete(requete), { libelle: motsDe(nom), motsCles: [], objets: [], theme: [] }));
    expect(noms.filter((_, i) => scores[i] !== null)).toEqual([attendu]);
  });
});
