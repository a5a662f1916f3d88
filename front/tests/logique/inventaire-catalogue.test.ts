import { describe, expect, test } from 'vitest';
import { fr } from '../../src/langues/fr';
import {
  casesDuGenre, compte, FileCompteur, lireCompte, objetPourAjout, planRetrait, type Case,
} from '../../src/ecrans/inventaire/catalogue/cases';
import { lignesCsv, elementsAssurance } from '../../src/ecrans/inventaire/catalogue/assurance';
import { motsDe, motsRequete, scoreCible, unEcart } from '../../src/ecrans/inventaire/catalogue/recherche';
import {
  aSurveiller, lireMesure, mesuresAEnregistrer, sectionsOuvertes, uniteAPart,
} from '../../src/ecrans/inventaire/catalogue/fiche-produit';
import { colonne, fusionner, nomCourt } from '../../src/ecrans/inventaire/peremptions/echeancier';
import type { GenreCatalogue, Objet } from '../../src/objets/regles';
import { cibleVisible, dateLocale, planVol, uniteAuPluriel } from '../../src/composants/vol-objet';

const cible = (libelle: string, theme = '') => ({ libelle: motsDe(libelle), motsCles: [], objets: [], theme: motsDe(theme) });

describe('recherche du catalogue', () => {
  test.each([
    ['boite', 'Ouvre-boîte manuel'],
    ['bougie', 'Bougies'],
    ['lanternw', 'Lanterne à piles'],
    ['la lanterne', 'Lanterne à piles'],
    ['bouteilles', 'Bouteille d’eau'],
  ])('« %s » trouve « %s »', (requete, libelle) => {
    expect(scoreCible(motsRequete(requete), cible(libelle))).not.toBeNull();
  });

  test('un mot qui ne trouve rien écarte la case, même si les autres trouvent', () => {
    expect(scoreCible(motsRequete('lampe zzz'), cible('Lampe frontale'))).toBeNull();
    expect(scoreCible(motsRequete('lampe'), cible('Lampe frontale'))).not.toBeNull();
  });

  test('le libellé compte plus que le thème, et l’ordre des mots ajoute un bonus', () => {
    const q = motsRequete('lampe frontale');
    const dansLibelle = scoreCible(q, cible('Lampe frontale'))!;
    const desordre = scoreCible(q, cible('Frontale lampe'))!;
    expect(dansLibelle - desordre).toBe(5);
    expect(scoreCible(motsRequete('eclairage'), cible('Bougies', 'Éclairage'))).toBe(4);
    expect(scoreCible(motsRequete('eclairage'), cible('Éclairage'))).toBe(12 + 5);
  });

  test('les mots clés du genre comptent double, plus que le thème', () => {
    const q = motsRequete('candle');
    expect(scoreCible(q, cible('Bougies'))).toBeNull();
    expect(scoreCible(q, { ...cible('Bougies'), motsCles: ['bougie', 'candle'] })).toBe(8);
  });

  test('mots vides et lettres seules ôtés sauf s’il ne reste rien', () => {
    expect(motsRequete('Une lampe de poche')).toEqual(['lampe', 'poche']);
    expect(motsRequete('le')).toEqual(['le']);
    expect(motsRequete('piles 9 v')).toEqual(['pile', '9']);
  });

  test.each([
    ['lanterne', 'lanternw', true],
    ['lanterne', 'lantrene', true],
    ['lanterne', 'lanterns', true],
    ['lanterne', 'lanternes', true],
    ['lanterne', 'lantern', true],
    ['lanterne', 'lanxerxe', false],
  ])('un écart entre %s et %s : %s', (a, b, attendu) => expect(unEcart(a, b)).toBe(attendu));
});

const genre = (g: Partial<GenreCatalogue> & { genre: string }): GenreCatalogue =>
  ({ famille: 'eclairage', fiche: null, formats: [], achete: true, materiel: true, ...g }) as GenreCatalogue;

let prochainId = 1;
const objet = (o: Partial<Objet>): Objet =>
  ({
    id: prochainId++, habitation_id: 1, piece_uid: '', contenant_id: null, genre: 'lampe-frontale', nom: '', quantite: 1,
    x: null, y: null, etiquettes: [], notes: '', marque: '', modele: '', numero_serie: '', acquis_le: null,
    mis_en_service_le: null, peremption: null, retire_le: null, motif_retrait: '', photo: false, format: '', poids_g: null,
    kcal: null, entretien_mois: null, entretien_le: null, montant: null, ...o,
  }) as Objet;

describe('cases et compteur', () => {
  const eau = genre({
    genre: 'eau',
    formats: [
      { cle: 'bouteille', poids_g: 1550, kcal: null, volume_l: 1.5, conservation_mois: null },
      { cle: 'petite-bouteille', poids_g: 520, kcal: null, volume_l: 0.5, conservation_mois: null },
    ],
  });

  test('une case par format, le format vide compté comme le premier', () => {
    expect(casesDuGenre(eau).map((c) => c.format)).toEqual(['petite-bouteille', 'bouteille']);
    expect(casesDuGenre(genre({ genre: 'chargeur-telephone', formats: eau.formats }))).toEqual([{ genre: 'chargeur-telephone', format: null }]);
    const objets = [objet({ genre: 'eau', quantite: 6 }), objet({ genre: 'eau', format: 'bouteille', quantite: 2 }), objet({ genre: 'eau', format: 'petite-bouteille', quantite: 3 }), objet({ genre: 'eau', quantite: 9, retire_le: '2025-01-01' })];
    expect(compte(objets, { genre: 'eau', format: 'bouteille' }, eau)).toBe(8);
  });

  test('retirer prend les objets libres et simples d’abord, puis les placés, puis ceux qui ont des détails', () => {
    const c: Case = { genre: 'lampe-frontale', format: null };
    const detaillee = objet({ quantite: 1, marque: 'Lumen' });
    const cuisine = objet({ quantite: 2, piece_uid: 'cuisine' });
    const libres = objet({ quantite: 3 });
    const plan = planRetrait([detaillee, cuisine, libres], c, undefined, 4);
    expect(plan.map((g) => [g.objet.id, g.retirer, g.quantite])).toEqual([
      [libres.id, true, 3],
      [cuisine.id, false, 1],
    ]);
    expect(objetPourAjout([detaillee, cuisine, libres], c, undefined, null)).toBe(libres);
    expect(objetPourAjout([detaillee, cuisine, libres], c, undefined, '2025-01-01')).toBeUndefined();
  });

  test('cinq + rapides donnent un seul objet de 5', async () => {
    // A back end kept in memory: each change sees what the previous one left.
    const base: Objet[] = [];
    const c: Case = { genre: 'lampe-frontale', format: null };
    let vide = 0;
    const file = new FileCompteur(() => (vide += 1));
    const poser = (n: number) =>
      file.ajouter(async () => {
        await new Promise((r) => setTimeout(r, 1));
        const ecart = n - compte(base, c, undefined);
        const o = objetPourAjout(base, c, undefined, null);
        if (o) o.quantite += ecart;
        else base.push(objet({ quantite: ecart }));
      });
    await Promise.all([1, 2, 3, 4, 5].map(poser));
    expect(base.map((o) => o.quantite)).toEqual([5]);
    expect(vide).toBe(1);
  });

  test('une erreur n’arrête pas la file', async () => {
    const faits: number[] = [];
    const file = new FileCompteur(() => undefined);
    await expect(file.ajouter(async () => { throw new Error('refus'); })).rejects.toThrow('refus');
    await file.ajouter(async () => void faits.push(1));
    expect(faits).toEqual([1]);
  });

  test.each([['3', 3], ['2,6', 3], ['-4', 0], ['1e9', 100000], ['', null], ['abc', null]])('compte tapé « %s »', (texte, attendu) =>
    expect(lireCompte(texte)).toBe(attendu));
});

describe('inventaire pour l’assurance', () => {
  const catalogue = [genre({ genre: 'lampe-frontale' }), genre({ genre: 'conserves', materiel: false })];
  const objets = [
    objet({ genre: 'lampe-frontale', prix: 12.5, quantite: 2, marque: 'Lumen', modele: 'X2', piece_uid: 'b' }),
    objet({ genre: 'conserves', quantite: 4 }),
    objet({ genre: 'libre', nom: 'Vélo; cargo', piece_uid: 'a', etat_achat: 'occasion', acquis_le: '2024-05-01' }),
    objet({ genre: 'argent-liquide', prix: 50 }),
    objet({ genre: 'lampe-frontale', retire_le: '2025-01-01' }),
  ];
  const elements = elementsAssurance(objets, catalogue, (o) => o.nom || o.genre, (o) => o.piece_uid, (a, b) => a.localeCompare(b));

  test('les objets de valeur, triés par pièce, sans argent liquide ni objet retiré', () => {
    expect(elements.map((e) => e.libelle)).toEqual(['Vélo; cargo', 'lampe-frontale']);
  });

  test('treize colonnes, virgule décimale en français, point sinon', () => {
    const lignes = lignesCsv(elements, fr.catalogueInventaire.assurance, true);
    expect(lignes[0]).toHaveLength(13);
    expect(lignes[2].slice(0, 9)).toEqual(['lampe-frontale', 'Lumen X2', '', 'b', '2', '', '', '12,5', '25']);
    expect(lignes[1][6]).toBe("D'occasion");
    expect(lignesCsv(elements, fr.catalogueInventaire.assurance, false)[2][7]).toBe('12.5');
  });
});

describe('échéancier', () => {
  test('fusion triée par délai, lieu et pièce joints par « · », quantité au-delà de 1', () => {
    const l = fusionner(
      [{ origine: 'Stock', nom: 'Riz', peremption: '2025-01-20', jours_restants: 5, lieu: 'stock' }],
      [{ objet_id: 7, lieu: 'Maison', piece_nom: 'Cuisine', piece_usage: 'cuisine', genre: 'eau', nom: '', quantite: 3, peremption: '2025-01-11', jours_restants: -4 }],
      (p) => p.genre,
      (p) => p.piece_nom,
    );
    expect(l.map((e) => [e.nom, e.ou])).toEqual([['eau × 3', 'Maison · Cuisine'], ['Riz', 'Stock']]);
  });

  test('colonnes : périmé, puis douze mois depuis le mois courant', () => {
    const maintenant = new Date(2025, 0, 15);
    expect(colonne('2025-01-10', maintenant, -5)).toBe(0);
    expect(colonne('2025-01-20', maintenant, 5)).toBe(1);
    expect(colonne('2025-12-31', maintenant, 350)).toBe(12);
    expect(colonne('2026-01-01', maintenant, 351)).toBeNull();
    expect(nomCourt('Piles AA (lampe), sac')).toBe('Piles AA');
  });
});

describe('vol d’un objet et petites règles', () => {
  const carre = (left: number, top: number) => ({ left, top, width: 0, height: 0 });

  test.each([
    [1000, 140, 920],
    [0, 50, 560],
    [100, 65, 560],
    [2000, 140, 1100],
  ])('à %i px : arc %i px, %i ms', (distance, arc, duree) => {
    const v = planVol(carre(0, 500), carre(distance, 500), 'sortie', 4000, 1000);
    expect(v.arc).toBeCloseTo(arc);
    expect(v.duree).toBeCloseTo(duree);
  });

  test('une cible hors de l’écran est visée 8 px au-delà du bord le plus proche', () => {
    expect(cibleVisible({ left: 500, top: 1400, width: 40, height: 40 }, 1000, 800)).toEqual(carre(520, 808));
    expect(cibleVisible({ left: -300, top: 100, width: 40, height: 40 }, 1000, 800)).toEqual(carre(-8, 120));
  });

  test.each([
    ['bouteille', 2, 'bouteilles'], ['bocal', 3, 'bocaux'], ['seau', 2, 'seaux'], ['gal', 4, 'gal'], ['kg', 4, 'kg'],
    ['bouteille', 1, 'bouteille'], ['boîtes', 2, 'boîtes'],
  ])('%s × %i : %s', (unite, n, attendu) => expect(uniteAuPluriel(unite, n)).toBe(attendu));

  test('date locale', () => {
    expect(dateLocale(1, new Date(2024, 1, 28, 23, 30))).toBe('2024-02-29');
    expect(dateLocale(0, new Date(2025, 11, 31, 0, 5))).toBe('2025-12-31');
  });
});

describe('fiche du produit', () => {
  const jour = '2026-06-15';
  const copie = (o: Partial<Objet>) => ({ id: 1, quantite: 1, peremption: null, ...o }) as Objet;

  test.each([
    [{}, false],
    [{ peremption: '2026-06-01' }, true],
    [{ peremption: '2026-07-10' }, true],
    [{ peremption: '2026-08-01' }, false],
    [{ peremption_estimee: '2026-07-01' }, true],
    [{ prochain_entretien: '2026-06-20' }, true],
    [{ garantie_jusquau: '2026-07-01' }, true],
    // a warranty already over is not something to watch
    [{ garantie_jusquau: '2026-01-01' }, false],
  ])('exemplaire %o à surveiller : %s', (o, attendu) => expect(aSurveiller(copie(o), jour)).toBe(attendu));

  test.each([
    [{ depuisStocks: false, surveiller: false, manque: false, tenu: false }, ['connaitre', 'utilite']],
    [{ depuisStocks: false, surveiller: false, manque: false, tenu: true }, ['exemplaires']],
    [{ depuisStocks: false, surveiller: false, manque: true, tenu: true }, ['garder', 'connaitre']],
    [{ depuisStocks: false, surveiller: true, manque: false, tenu: true }, ['exemplaires', 'entretien']],
    [{ depuisStocks: true, surveiller: false, manque: false, tenu: false }, []],
    [{ depuisStocks: true, surveiller: true, manque: true, tenu: true }, ['exemplaires', 'entretien', 'garder']],
  ])('sections ouvertes %o', (p, attendu) => expect([...sectionsOuvertes(p)].sort()).toEqual([...attendu].sort()));

  test.each([
    ['poids_g', '0', false], ['poids_g', '10000000', true], ['poids_g', '10000001', false], ['poids_g', '12,5', true],
    ['kcal', '0', true], ['kcal', '1000000', true], ['kcal', '-1', false], ['kcal', '1000001', false],
    ['volume_l', '0', false], ['volume_l', '1000000', true], ['volume_l', '1000000.5', false], ['volume_l', 'abc', false],
    ['volume_l', '', true],
  ] as const)('%s « %s » valable : %s', (m, texte, ok) => expect(lireMesure(m, texte).ok).toBe(ok));

  test('enregistrer seulement quand tout est valable et que quelque chose change', () => {
    const stocke = { genre: 'piles', format: 'aa', poids_g: 24, kcal: null, volume_l: null, notes: 'n' };
    expect(mesuresAEnregistrer({ poids_g: '24', kcal: '', volume_l: '' }, stocke)).toBeNull();
    expect(mesuresAEnregistrer({ poids_g: '25', kcal: '', volume_l: '0' }, stocke)).toBeNull();
    expect(mesuresAEnregistrer({ poids_g: '25', kcal: '', volume_l: '' }, stocke)).toEqual({ poids_g: 25, kcal: null, volume_l: null });
    expect(mesuresAEnregistrer({ poids_g: '', kcal: '', volume_l: '' }, undefined)).toBeNull();
  });

  test('une unité à part : la ligne perd une unité, la nouvelle n’a ni place ni niveau', () => {
    const { reste, nouvelle } = uniteAPart(copie({ id: 7, quantite: 3, x: 0.2, y: 0.4, remplissage: 50, marque: 'Lumen', photo: true }));
    expect(reste).toMatchObject({ id: 7, quantite: 2, x: 0.2 });
    expect(nouvelle).toMatchObject({ id: null, quantite: 1, x: null, y: null, remplissage: null, marque: 'Lumen', photo: false });
  });
});
