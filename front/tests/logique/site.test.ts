import { describe, expect, test } from 'vitest';
import {
  champsChanges, chercherObjets, grouperJournal, lieuAffiche, niveauxFeuille, ongletOuvert,
  ongletsDuLieu, reperesEssentiels, resumeModificationObjet, roleAjout, seConsomme, titreNiveau, type EntreeJournal,
  type ObjetRecherche,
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

describe('the Site screen', () => {
  const lieux = [{ id: 1, role: 'repli' }, { id: 2, role: 'principal' }, { id: 3, role: 'secondaire' }];

  test.each([
    ['the requested place', 3, 1, 3],
    ['the current place when none is requested', null, 1, 1],
    ['the main place when the current one is gone', null, 9, 2],
    ['the main place when the requested one is gone', 9, null, 2],
  ])('shows %s', (_, demande, courant, attendu) => {
    expect(lieuAffiche(lieux, demande, courant)?.id).toBe(attendu);
  });

  test('without a main place the first is shown, with none nothing', () => {
    expect(lieuAffiche([{ id: 5, role: 'repli' }, { id: 4, role: 'secondaire' }], null, null)?.id).toBe(5);
    expect(lieuAffiche([], 1, 1)).toBeNull();
  });

  test('the house tab is only for the main place on a screen that can navigate; asked elsewhere it opens the plan', () => {
    expect(ongletsDuLieu({ id: 2, role: 'principal' }, true)).toEqual(['maison', 'plan', 'objets', 'adresse', 'historique']);
    const repli = ongletsDuLieu({ id: 1, role: 'repli' }, true);
    expect(repli).not.toContain('maison');
    expect(ongletsDuLieu({ id: 2, role: 'principal' }, false)).not.toContain('maison');
    expect(ongletOuvert('maison', repli)).toBe('plan');
    expect(ongletOuvert('historique', repli)).toBe('historique');
  });

  test('a place added once a main place exists is a fallback place', () => {
    expect(roleAjout([])).toBe('principal');
    expect(roleAjout([{ id: 1, role: 'secondaire' }])).toBe('principal');
    expect(roleAjout(lieux)).toBe('repli');
  });
});

describe('"Où est… ?" and the place sheet', () => {
  const objet = (id: number, x: Partial<ObjetRecherche>): ObjetRecherche => ({
    id, genre: 'libre', nom: '', quantite: 1, marque: '', modele: '', notes: '', etiquettes: [], retire_le: null,
    contenant_id: null, piece_uid: 'p1', peremption: null, ...x,
  });
  const familles: Record<string, string> = { eau: 'eau', extincteur: 'securite', lampe: 'eclairage' };
  const familleDe = (g: string) => familles[g] ?? 'maison';
  const chercher = (objets: ObjetRecherche[], texte: string, f: string[] = []) =>
    chercherObjets(objets, texte, new Set(f), familleDe, (o) => o.nom || o.genre, (g) => (g === 'extincteur' ? 'Extincteur' : g))
      .map((o) => o.id);

  const objets = [
    objet(1, { genre: 'extincteur', notes: 'Révisé par Sécurité Incendie' }),
    objet(2, { genre: 'eau', nom: 'Bidons', etiquettes: ['Cellier'] }),
    objet(3, { genre: 'lampe', marque: 'Éclairor' }),
    objet(4, { genre: 'extincteur', retire_le: '2024-01-01' }),
  ];

  test('nothing is listed until a text or a family is given', () => {
    expect(chercher(objets, '  ')).toEqual([]);
  });

  test.each([
    ['securite incendie', [1]], ['EXTINCTEUR', [1]], ['eclairor', [3]], ['cellier', [2]], ['rien', []],
  ])('the text %j finds %j, accents and case aside, withdrawn objects never', (texte, ids) => {
    expect(chercher(objets, texte)).toEqual(ids);
  });

  test('families filter alone or with a text; at most 60 results', () => {
    expect(chercher(objets, '', ['eau', 'eclairage'])).toEqual([2, 3]);
    expect(chercher(objets, 'bidons', ['eclairage'])).toEqual([]);
    expect(chercher(Array.from({ length: 70 }, (_, i) => objet(i, { genre: 'eau' })), 'eau')).toHaveLength(60);
  });

  test('"En prendre 1" is for what is used up', () => {
    expect([seConsomme('eau', 'eau'), seConsomme('couches', 'bebes'), seConsomme('extincteur', 'securite')]).toEqual([true, true, false]);
  });

  test('landmarks follow the essential order, never withdrawn or inside a container', () => {
    const reperes = reperesEssentiels([
      objet(1, { genre: 'extincteur' }), objet(2, { genre: 'vanne-eau' }), objet(3, { genre: 'lampe' }),
      objet(4, { genre: 'gaz', contenant_id: 9 }), objet(5, { genre: 'tableau-electrique', retire_le: '2024-02-02' }),
      objet(6, { genre: 'gaz' }), objet(7, { genre: 'extincteur' }),
    ]);
    expect(reperes.map((o) => o.id)).toEqual([2, 6, 1, 7]);
  });

  test('an object change reads as a move, a quantity, a withdrawal and the count of the rest', () => {
    const x = {
      deplace: (a: string, b: string) => `${a}→${b}`, quantite: (a: string, b: string) => `q ${a}→${b}`,
      retire: (m: string) => `retiré (${m})`, remis: 'remis', autres: (n: number) => `+${n}`, champs: (n: number) => `${n} champs`,
    };
    const ou = (uid: unknown) => String(uid).toUpperCase();
    expect(resumeModificationObjet({
      avant: { piece_uid: 'a', quantite: 2, notes: '', marque: '', x: 0 },
      apres: { piece_uid: 'b', quantite: 1, notes: 'n', marque: 'm', x: 1 },
    }, x, ou)).toEqual(['A→B', 'q 2→1', '+2']);
    expect(resumeModificationObjet({ avant: { retire_le: null, motif_retrait: '' }, apres: { retire_le: '2024-01-01', motif_retrait: 'perime' } }, x, ou))
      .toEqual(['retiré (perime)']);
    expect(resumeModificationObjet({ avant: { retire_le: '2024-01-01' }, apres: { retire_le: null } }, x, ou)).toEqual(['remis']);
    expect(resumeModificationObjet({ avant: { notes: '' }, apres: { notes: 'n' } }, x, ou)).toEqual(['1 champs']);
  });
});
