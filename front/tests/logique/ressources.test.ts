import { describe, expect, test } from 'vitest';
import type { Produit } from '../../src/ecrans/inventaire/produits';
import type { ArticleStock } from '../../src/ecrans/inventaire/regles-stocks';
import {
  apresPrise, cartesReserves, dureeJours, nomLigne, ordreCategories, symbolesUnites, titreCarte, variante,
  type LigneRessource,
} from '../../src/ecrans/ressources/regles-ressources';

const article = (a: Partial<ArticleStock>): ArticleStock => ({
  id: 1, categorie: 'eau', nom: 'Eau', quantite: 1, unite: 'bouteille', emplacement: '', peremption: null,
  litres_par_unite: 1.5, kcal_par_unite: null, ...a,
});
const ligne = (a: Partial<ArticleStock>, l: Partial<LigneRessource> = {}): LigneRessource => ({
  article: article(a), inventaire: null, consomme: 0, jours_au_rythme: null, jours_pour_le_foyer: null,
  en_premier: false, perime: false, ...l,
});

describe('resources page rules', () => {
  test.each([
    [null, { genre: 'aucune' }],
    [400, { genre: 'an' }],
    [7.25, { genre: 'jours', n: 7.3 }],
    [12.6, { genre: 'jours', n: 13 }],
  ])('%s days reads %o', (jours, attendu) => {
    expect(dureeJours(jours)).toEqual(attendu);
  });

  test('categories: water, food, energy, medicines, hygiene, then the others as they come', () => {
    const lignes = ['semences', 'hygiene', 'autre', 'eau', 'energie', 'semences'].map((c) => ligne({ categorie: c }));
    expect(ordreCategories(lignes)).toEqual(['eau', 'energie', 'hygiene', 'semences', 'autre']);
  });

  test.each([
    // quantity, taken, unit, category, expected
    [30, 3, 'bouteille', 'eau', { pleins: 24, vides: 0, reste: 6 }],
    [20, 3, 'bouteille', 'eau', { pleins: 20, vides: 3, reste: 0 }],
    [0, 2.6, 'pile', 'energie', { pleins: 0, vides: 2, reste: 0 }],
    [10, 0, ' L ', 'eau', null],
    [2, 0, 'Kg', 'nourriture', null],
    [2.5, 0, 'boîte', 'nourriture', null],
    [3, 0, 'rouleau', 'outillage', null],
    [0, 0, 'boîte', 'medicaments', null],
  ])('%s %s with %s taken as unit icons', (quantite, consomme, unite, categorie, attendu) => {
    expect(symbolesUnites(ligne({ quantite, unite, categorie }, { consomme }))).toEqual(attendu);
  });

  test('one unit taken or put back scales the days and never goes below 0', () => {
    const l = ligne({ quantite: 4 }, { consomme: 1, jours_pour_le_foyer: 2 });
    const moins = apresPrise(l, -1);
    expect([moins.article.quantite, moins.consomme, moins.jours_pour_le_foyer]).toEqual([3, 2, 1.5]);
    const plus = apresPrise(l, 1);
    expect([plus.article.quantite, plus.consomme, plus.jours_pour_le_foyer]).toEqual([5, 0, 2.5]);
    expect(apresPrise(ligne({ quantite: 0 }), -1).article.quantite).toBe(0);
  });

  test('a stock article of an inventory kind joins that kind card; other cards sort by product, then name', () => {
    const produit = (cle: string, genre: string, nom: string): Produit => ({
      cle, categorie: 'eau', genre, format: cle.split(':')[1] ?? null, nom, unite: 'bouteille', litres: 1.5, kcal: null, mots: '',
    });
    const produits = [produit('eau:bouteille', 'eau', "Bouteille d'eau (1,5 L)"), produit('eau:bidon-5l', 'eau', 'Bidon 5 L')];
    const inventaire = { habitation_id: 1, genre: 'eau', format: 'bidon-5l' };
    const cartes = cartesReserves([
      ligne({ id: 1, nom: 'Zeste', litres_par_unite: 0.33 }),
      ligne({ id: 2, nom: 'Abricots', litres_par_unite: 0.2 }),
      ligne({ id: 3, nom: "Bouteille d'eau (1,5 L)" }),
      ligne({ id: 0, nom: '' }, { inventaire }),
    ], produits, (a, b) => a.localeCompare(b));
    expect(cartes.map((c) => c.lignes.map((l) => l.article.id))).toEqual([[0, 3], [2], [1]]);
    expect(cartes[0].rang).toBe(0);
  });

  test('inventory lines take the kind and format labels when they have no name', () => {
    const x = {
      genres: { eau: "Réserve d'eau" }, equipements: { extincteur: 'Extincteur' },
      formats: { 'eau:bouteille': 'Bouteille 1,5 L' },
    };
    const inv = (genre: string, format: string) => ({ inventaire: { habitation_id: 1, genre, format } });
    const bouteilles = ligne({ id: null, nom: '' }, inv('eau', 'bouteille'));
    const citerne = ligne({ id: null, nom: ' ' }, inv('eau', 'citerne'));
    const nommee = ligne({ id: null, nom: 'Cristal' }, inv('eau', 'bouteille'));
    const stock = ligne({ id: 4, nom: 'Bidon' });
    expect([bouteilles, citerne, nommee, stock, ligne({ id: null, nom: '' }, inv('inconnu', ''))].map((l) => nomLigne(l, x)))
      .toEqual(["Réserve d'eau · Bouteille 1,5 L", "Réserve d'eau", 'Cristal', 'Bidon', 'inconnu']);
    expect([bouteilles, citerne, stock].map((l) => variante(l, x))).toEqual(['Bouteille 1,5 L', 'citerne', null]);
    expect(titreCarte({ cle: 'a', rang: 0, lignes: [nommee, citerne] }, x)).toBe("Réserve d'eau");
    expect(titreCarte({ cle: 'b', rang: 0, lignes: [bouteilles] }, x)).toBe("Réserve d'eau · Bouteille 1,5 L");
    expect(titreCarte({ cle: 'c', rang: 0, lignes: [stock, bouteilles] }, x)).toBe('Bidon');
  });
});
