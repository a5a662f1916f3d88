import { describe, expect, test } from 'vitest';
import { nouveauMembre, type Membre } from '../../src/ecrans/foyer/regles-foyer';
import {
  categorieEnfant, etapesMontrees, lieuParDefaut, logementType, manquants, ordreSacs, proposer, sansAdresse,
  type EntreeCatalogue, type Objet, type Piece, type SacResume,
} from '../../src/ecrans/miseEnPlace/regles-mise-en-place';

const ANNEE = 2026;
let id = 1;
const membre = (categorie: Membre['categorie'], annee: number | null = null): Membre => ({ ...nouveauMembre(`M${id}`, categorie), id: id++, annee_naissance: annee });
const sac = (m: Membre, presents = 0): SacResume => ({ membre: m, presents });
const pieces: Piece[] = [
  { uid: 'a', niveau: 0, usage: 'entree' }, { uid: 'b', niveau: 0, usage: 'cuisine' }, { uid: 'c', niveau: -1, usage: 'cave' },
];
const lampe: EntreeCatalogue = { genre: 'lampe-frontale', famille: 'eclairage', poids_g: 90, pieces: ['cave'], utilite: { a_pied: 3 } };
const objet = (quantite: number, genre = 'lampe-frontale'): Objet => ({ id: id++, genre, quantite, piece_uid: '', contenant_id: null, retire_le: null });

describe('set-up steps', () => {
  test('the briefing is a step only on a first run', () => {
    expect(etapesMontrees(true)).toEqual(['territoire', 'briefing', 'catalogue', 'foyer', 'lieux', 'plans', 'risques', 'conduites', 'fin']);
    expect(etapesMontrees(false)).not.toContain('briefing');
  });

  test('the default main residence', () => {
    const h = lieuParDefaut('principal', 'Résidence principale');
    expect(h).toMatchObject({ id: null, nom: 'Résidence principale', role: 'principal', logement: 'maison', etage: 0, lat: null, expositions: [] });
    expect(sansAdresse(h)).toBe(true);
    expect(sansAdresse({ ...h, commune: 'Lyon' })).toBe(false);
    expect(sansAdresse({ ...h, lat: 45 })).toBe(false);
  });

  test.each([
    [{ logement: 'maison' as const }, ['0:entree', '0:sejour', '0:cuisine', '0:wc', '1:chambre', '1:chambre', '1:salle-de-bain']],
    [{ logement: 'maison' as const, sous_sol: true, cellier: true }, ['-1:cave', '0:entree', '0:sejour', '0:cuisine', '0:wc', '1:chambre', '1:chambre', '1:salle-de-bain', '0:cellier']],
    [{ logement: 'appartement' as const }, ['0:entree', '0:sejour', '0:cuisine', '0:chambre', '0:salle-de-bain']],
    [{ logement: 'appartement' as const, duplex: true }, ['0:entree', '0:sejour', '0:cuisine', '1:chambre', '1:chambre', '1:salle-de-bain']],
  ])('typical rooms of %o', (h, attendu) => {
    expect(logementType(h).map((p) => `${p.niveau}:${p.usage}`)).toEqual(attendu);
  });

  test('dictation adds the missing adults and animals and announces the children', () => {
    const deja = [membre('adulte', 1980)];
    expect(manquants({ adultes: 2, enfants: 2, animaux: 1 }, deja)).toEqual({ adultes: 1, animaux: 1, enfants: 2 });
    expect(manquants({ adultes: 1 }, deja)).toEqual({ adultes: 0, animaux: 0, enfants: 0 });
  });

  test('a child under 3 is a baby', () => {
    expect(categorieEnfant(ANNEE - 2, ANNEE)).toBe('bebe');
    expect(categorieEnfant(ANNEE - 3, ANNEE)).toBe('enfant');
  });
});

describe('where noted objects go', () => {
  test('bags: adults first, then teenagers, then the others, each by fewest articles; babies have none', () => {
    const a1 = membre('adulte', 1980);
    const a2 = membre('adulte', 1985);
    const ado = membre('enfant', ANNEE - 14);
    const enfant = membre('enfant', ANNEE - 8);
    const bebe = membre('bebe', ANNEE - 1);
    const ordre = ordreSacs([sac(enfant, 0), sac(a1, 5), sac(bebe), sac(ado, 9), sac(a2, 2)], ANNEE).map((s) => s.membre.id);
    expect(ordre).toEqual([a2.id, a1.id, ado.id, enfant.id]);
  });

  test.each([
    ['two units, three bags: one each to the first two', 2, 3, [['sac', 0, 1], ['sac', 1, 1]]],
    ['five units, two bags: one to each bag, three to the room', 5, 2, [['sac', 0, 1], ['sac', 1, 1], ['piece', 'c', 3]]],
    ['one unit goes wholly to the first bag', 1, 2, [['sac', 0, 1]]],
    ['a part quantity goes wholly to the first bag', 2.5, 2, [['sac', 0, 2.5]]],
    ['no bag: all to the room', 3, 0, [['piece', 'c', 3]]],
  ] as const)('%s', (_cas, quantite, nSacs, attendu) => {
    const sacs = Array.from({ length: nSacs }, () => sac(membre('adulte', 1980)));
    const parts = proposer(objet(quantite), lampe, sacs, pieces).map((p) =>
      p.destination.genre === 'sac'
        ? ['sac', sacs.findIndex((s) => s.membre.id === (p.destination as { membreId: number }).membreId), p.quantite]
        : ['piece', (p.destination as { uid: string }).uid, p.quantite]);
    expect(parts).toEqual(attendu);
  });

  test.each([
    ['too heavy for a bag', { ...lampe, poids_g: 2500 }],
    ['not useful on foot', { ...lampe, utilite: { a_pied: 1 } }],
    ['a household kind', { ...lampe, famille: 'maison' }],
  ])('%s goes wholly to its room', (_cas, entree) => {
    expect(proposer(objet(2), entree, [sac(membre('adulte', 1980))], pieces)).toEqual([{ destination: { genre: 'piece', uid: 'c' }, quantite: 2 }]);
  });

  test('the room: a suggested use, else the entrance, else the first room', () => {
    const sansSuggestion = { ...lampe, poids_g: 9000, pieces: ['garage'] };
    expect(proposer(objet(1), sansSuggestion, [], pieces)[0].destination).toEqual({ genre: 'piece', uid: 'a' });
    expect(proposer(objet(1), sansSuggestion, [], [pieces[1], pieces[2]])[0].destination).toEqual({ genre: 'piece', uid: 'b' });
  });

  test('with no room, the rest of the units stays with the first bag', () => {
    const sacs = [sac(membre('adulte', 1980)), sac(membre('adulte', 1980))];
    expect(proposer(objet(4), lampe, sacs, []).map((p) => p.quantite)).toEqual([3, 1]);
  });
});
