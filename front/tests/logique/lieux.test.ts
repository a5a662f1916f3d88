import { describe, expect, test } from 'vitest';
import { fr } from '../../src/langues/fr';
import { ajouterChambre, chambreARetirer, repondreNon, repondreOui, toucherPourEquipement } from '../../src/lieux/configuration';
import {
  changerNiveauxStructure, drapeauxDerives, libellePiece, manquants, nouvelleStructure, piece, piecesParDefaut,
  piecesPourEquipement, suggestionsPiece, uidStructure,
} from '../../src/lieux/maison';
import {
  chercherSortes, deposer, disposerPiece, dispositionMaquette, EQUIPEMENTS_MAISON, estEmpilable, gabarit, Historique,
  largeurCloison, pile, placer, type Instantane,
} from '../../src/lieux/maquette';
import { planLogement, rangees } from '../../src/lieux/plan';
import { sceneMaison } from '../../src/lieux/scene';
import type { Habitation, Piece } from '../../src/lieux/types';

function lieu(ajouts: Partial<Habitation> = {}): Habitation {
  return {
    id: 1, nom: 'Maison', role: 'principal', adresse: '', code_postal: '', commune: 'Brive', lat: null, lon: null,
    logement: 'maison', etage: 0, espace_refuge: false, chauffage_combustion: false, groupe_electrogene: false,
    sous_sol: false, puits: false, foyer_chauffage: '', ramonage_le: null, expositions: [], notes: '', duplex: false,
    cellier: false, annexe: false, jardin: false, panneaux_solaires: false, batterie_solaire: false, chaudiere: '',
    entretien_chaudiere_le: null, sureleve: false, protection_inondation: false, toiture: '', pieces: [], structures: [],
    ...ajouts,
  };
}

const textes = { usages: fr.configurateur.usages, natures: fr.configurateur.structures.natures };
const resume = (pieces: Piece[]) => pieces.map((p) => `${p.usage}@${p.niveau}${p.equipements.length ? `[${p.equipements.join(',')}]` : ''}`);

describe('the house model', () => {
  test('a new house with a boiler, a cellar and a stove starts with its rooms and its essentials placed', () => {
    const pieces = piecesParDefaut(lieu({ chaudiere: 'gaz', sous_sol: true, chauffage_combustion: true }));
    expect(resume(pieces)).toEqual([
      'cave@-1[vanne-eau,chaudiere]', 'entree@0[tableau-electrique,compteur-electrique]', 'sejour@0[poele]', 'cuisine@0',
      'wc@0', 'chambre@1', 'chambre@1', 'salle-de-bain@1',
    ]);
    expect(resume(piecesParDefaut(lieu({ logement: 'appartement', duplex: true })))).toEqual([
      'entree@0[tableau-electrique,compteur-electrique]', 'sejour@0', 'cuisine@0[vanne-eau]', 'chambre@1', 'chambre@1',
      'salle-de-bain@1',
    ]);
    const annexe = piecesParDefaut(lieu({ cellier: true, annexe: true }));
    expect(resume(annexe).slice(-2)).toEqual(['cellier@0', 'garage@0']);
    expect(annexe.at(-1)!.dependance).toBe(true);
  });

  test('each equipment goes to its preferred room, smoke detectors one per level', () => {
    const pieces = [piece('cave', -1), piece('sejour'), piece('cuisine'), piece('chambre', 1), piece('bureau', 1), piece('garage', 0, { dependance: true })];
    expect(piecesPourEquipement(pieces, 'detecteur-fumee')).toEqual([1, 3]);
    expect(piecesPourEquipement(pieces, 'detecteur-co')).toEqual([1]);
    pieces[2] = { ...pieces[2], equipements: ['poele'] };
    expect(piecesPourEquipement(pieces, 'detecteur-co')).toEqual([2]);
    // Not in any main room, but allowed outside them: the garage.
    expect(piecesPourEquipement(pieces, 'jerrican')).toEqual([0]);
    expect(piecesPourEquipement(pieces, 'borne-recharge')).toEqual([5]);
    // Nowhere preferred: the first main room of the ground floor.
    expect(piecesPourEquipement(pieces, 'inconnu')).toEqual([1]);
  });

  test('the flags follow the rooms', () => {
    const h = lieu({ logement: 'appartement', structures: [{ uid: 'p', genre: 'exterieur', nature: 'potager', etages: 0, sous_sol: false, toit: '' }] });
    const pieces = [piece('sejour'), piece('chambre', 1), piece('exterieur', 0, { dependance: true, structure: 'p' }), piece('cellier')];
    expect(drapeauxDerives(h, pieces)).toEqual({ sous_sol: false, annexe: false, cellier: true, duplex: true, jardin: true });
    expect(drapeauxDerives(lieu(), [piece('cave', -1), piece('chambre', 1), piece('garage', 0, { dependance: true })]))
      .toEqual({ sous_sol: true, annexe: true, cellier: false, duplex: false, espace_refuge: true });
  });

  test('what is missing puts the detectors first, and carbon monoxide only where fuel burns', () => {
    const genres = (h: Habitation, pieces: Piece[]) => manquants(h, pieces).map((m) => `${m.genre}${m.priorite ? '!' : ''}`);
    expect(genres(lieu(), [piece('sejour')])).toEqual(['detecteur-fumee!', 'extincteur', 'pharmacie', 'tableau-electrique', 'vanne-eau', 'sacs', 'abri']);
    expect(genres(lieu(), [piece('sejour', 0, { equipements: ['chauffage-appoint', 'detecteur-fumee'] })])[0]).toBe('detecteur-co!');
    expect(genres(lieu({ chaudiere: 'fioul' }), [piece('sejour', 0, { equipements: ['detecteur-co', 'abri'] })])).not.toContain('abri');
  });

  test('a room suggests what makes sense there', () => {
    const h = lieu({ chaudiere: 'fioul' });
    const pieces = [
      piece('cuisine', 0, { equipements: ['plaque-gaz'] }), piece('entree', 0, { equipements: ['detecteur-fumee'] }),
      piece('sejour'), piece('chambre', 1), piece('chambre', 3), piece('buanderie', 0, { equipements: ['chaudiere'] }),
    ];
    const cuisine = suggestionsPiece(h, pieces, 0, estEmpilable);
    expect(cuisine).toContain('detecteur-gaz');
    expect(cuisine).not.toContain('plaque-induction');
    expect(cuisine).toContain('eau');
    const sejour = suggestionsPiece(h, pieces, 2, estEmpilable);
    expect(sejour).not.toContain('detecteur-fumee');  // the entrance on this level has one
    expect(sejour).toContain('detecteur-co');  // the boiler burns fuel oil
    expect(suggestionsPiece(h, pieces, 3, estEmpilable)).toContain('echelle-evacuation');
    expect(suggestionsPiece(h, pieces, 4, estEmpilable)).not.toContain('echelle-evacuation');
    expect(suggestionsPiece(h, pieces, 5, estEmpilable)).not.toContain('chaudiere');  // it is there already
    expect(suggestionsPiece(lieu(), [piece('cuisine')], 0, estEmpilable)).not.toContain('detecteur-gaz');
    expect(suggestionsPiece(lieu(), [piece('sejour')], 0, estEmpilable)).not.toContain('detecteur-co');
    expect(suggestionsPiece(lieu(), [piece('cave', -1, { equipements: ['tableau-electrique'] }), piece('cave', -1)], 1, estEmpilable))
      .not.toContain('tableau-electrique');
    // A flat on the 2nd floor: its own floor counts from the entrance.
    expect(suggestionsPiece(lieu({ logement: 'appartement', etage: 2 }), [piece('chambre')], 0, estEmpilable)).toContain('echelle-evacuation');
  });

  test('rooms are labelled by name, else by kind with a rank, structure rooms by the structure', () => {
    const structures = [{ uid: 'g', genre: 'dependance', nature: 'grange', etages: 2, sous_sol: false, toit: 'deux-pentes' }];
    const pieces = [
      piece('chambre'), piece('chambre', 1, { nom: '  Léa ' }), piece('chambre', 1),
      piece('autre', 0, { dependance: true, structure: 'g' }), piece('grenier', 1, { dependance: true, structure: 'g' }),
      piece('autre', 0, { dependance: true, structure: 'g' }),
    ];
    expect(pieces.map((_, i) => libellePiece(pieces, i, structures, textes)))
      .toEqual(['Chambre 1', 'Léa', 'Chambre 2', 'Grange 1', 'Grenier', 'Grange 2']);
  });

  test('structures start with their default rooms and keep the equipment of removed levels', () => {
    const { structure, pieces } = nouvelleStructure('grange', 'g');
    expect(structure).toEqual({ uid: 'g', genre: 'dependance', nature: 'grange', etages: 2, sous_sol: false, toit: 'deux-pentes' });
    expect(pieces.map((p) => [p.usage, p.niveau, p.largeur])).toEqual([['autre', 0, 2.5], ['grenier', 1, 2.5]]);
    expect(nouvelleStructure('abri-enterre', 'a').pieces.map((p) => [p.usage, p.niveau, p.largeur])).toEqual([['autre', -1, 1.5]]);
    expect(nouvelleStructure('verger', 'v').structure.etages).toBe(0);

    const trois = { ...structure, etages: 3 };
    let liste = changerNiveauxStructure(pieces, structure, trois).pieces;
    liste = liste.map((p) => (p.niveau === 2 ? { ...p, equipements: ['echelle-evacuation', 'eau'], quantites: { eau: 4 } } : p));
    const apres = changerNiveauxStructure(liste, trois, structure);
    expect(apres.pieces.length).toBe(2);
    expect(apres.pieces[apres.recu!]).toMatchObject({ niveau: 1, equipements: ['echelle-evacuation', 'eau'], quantites: { eau: 4 } });
    expect(uidStructure(0, () => 0.5)).toBe('0iiii');
  });
});

describe('the configurator', () => {
  test('"Non" to the boiler empties its fuel and service date; "Oui" sets gas by default', () => {
    const pieces = [piece('cave', -1, { equipements: ['chaudiere'], positions: [{ equipement: 'chaudiere', x: 0.5, y: 0.6 }] }), piece('sejour')];
    const non = repondreNon(pieces, 'chaudiere');
    expect(non.patch).toEqual({ chaudiere: '', entretien_chaudiere_le: null });
    expect(non.pieces[0].equipements).toEqual([]);
    expect(non.pieces[0].positions).toEqual([]);
    const oui = repondreOui(lieu(), non.pieces, 'chaudiere');
    expect(oui.patch).toEqual({ chaudiere: 'gaz' });
    expect(oui.pieces[0].equipements).toEqual(['chaudiere']);
    expect(repondreOui(lieu(), [piece('sejour')], 'poele').patch).toEqual({ chauffage_combustion: true, foyer_chauffage: 'ferme' });
    expect(repondreNon([piece('sejour')], 'poele').patch).toEqual({ chauffage_combustion: false, foyer_chauffage: '' });
  });

  test('touching the plan toggles detectors room by room and moves the rest', () => {
    const pieces = [piece('entree', 0, { equipements: ['detecteur-fumee', 'sacs'] }), piece('garage')];
    expect(resume(toucherPourEquipement(pieces, 'detecteur-fumee', 1))).toEqual(['entree@0[detecteur-fumee,sacs]', 'garage@0[detecteur-fumee]']);
    expect(resume(toucherPourEquipement(pieces, 'detecteur-fumee', 0))).toEqual(['entree@0[sacs]', 'garage@0']);
    expect(resume(toucherPourEquipement(pieces, 'sacs', 1))).toEqual(['entree@0[detecteur-fumee]', 'garage@0[sacs]']);
  });

  test('the bedroom count adds after the last bedroom and removes one sharing its level', () => {
    const pieces = [piece('sejour'), piece('chambre', 1), piece('salle-de-bain', 1), piece('chambre', 2)];
    expect(resume(ajouterChambre(pieces))).toEqual(['sejour@0', 'chambre@1', 'salle-de-bain@1', 'chambre@2', 'chambre@2']);
    expect(resume(ajouterChambre([piece('sejour'), piece('cuisine', 1)]))).toEqual(['sejour@0', 'cuisine@1', 'chambre@1']);
    expect(chambreARetirer(pieces)).toBe(1);  // it shares level 1 with the bathroom
    expect(chambreARetirer([piece('sejour'), piece('chambre', 1), piece('chambre', 2)])).toBe(2);  // else the top level's
    expect(chambreARetirer([piece('sejour'), piece('chambre'), piece('chambre', 1), piece('wc', 1)])).toBe(2);
    expect(chambreARetirer([piece('chambre')])).toBeNull();
  });
});

describe('the model editor', () => {
  test('a pile of 40 tins draws 30 units and keeps 40', () => {
    const p = pile('conserves', 40);
    expect([p.dessinees, p.rangs, p.parRang]).toEqual([30, 5, 6]);
    const r = deposer(lieu(), [piece('cellier')], 'conserves', 0, null, { catalogue: true }, 40);
    expect(r.pieces[0].quantites).toEqual({ conserves: 40 });
    expect(r.total).toBe(40);
    // Three units of water dropped on five make one pile of eight.
    const eau = deposer(lieu(), [piece('cave', -1, { equipements: ['eau'], quantites: { eau: 5 } })], 'eau', 0, null, { catalogue: true }, 3);
    expect(eau.pieces[0].quantites).toEqual({ eau: 8 });
    // An incomplete top row is centred: 8 units in rows of 6 and 2.
    expect(pile('eau', 8).unites.slice(6).map((u) => u.y)).toEqual([0.95 * 0.12, 0.95 * 0.12]);
  });

  test('a second smoke detector is refused; a kind moved leaves its room with its units', () => {
    const pieces = [piece('entree', 0, { equipements: ['detecteur-fumee'] }), piece('cave', -1, { equipements: ['eau'], quantites: { eau: 6 } })];
    expect(deposer(lieu(), pieces, 'detecteur-fumee', 0, null, { catalogue: true }).refus).toBe('dejaPiece');
    const deplace = deposer(lieu(), pieces, 'eau', 0, { x: 0.5, y: 0.9 }, { piece: 1 });
    expect(deplace.pieces[1].equipements).toEqual([]);
    expect(deplace.pieces[0].quantites).toEqual({ eau: 6 });
    expect(deplace.pieces[0].positions).toEqual([{ equipement: 'eau', x: 0.5, y: 0.9 }]);
    const depuisToit = deposer(lieu({ toit: [{ equipement: 'eolienne', x: 0.5, y: 0 }] }), pieces, 'eolienne', 1, null, { toit: true });
    expect(depuisToit.patch).toEqual({ toit: [] });
  });

  test('anchoring forces the height: a floor object asked at 0.5 lands at 0.8, a ceiling one hangs at 0.035 + h', () => {
    expect(placer('extincteur', 0.5, 0.5, 1).y).toBe(0.8);
    expect(placer('extincteur', 0.5, 1.2, 1).y).toBe(0.985);
    expect(placer('detecteur-fumee', 0.5, 0.9, 1).y).toBeCloseTo(0.035 + 0.1);
    expect(placer('pharmacie', 0.5, 0.1, 1).y).toBeCloseTo(0.26);
    // The centre stays inside the tile.
    const bord = placer('refrigerateur', 0, 0.9, 8 / 9);
    expect(bord.x).toBeGreaterThan(0.15);
    expect(gabarit('conserves', 40).h).toBeCloseTo(0.065 + 4 * 0.95 * 0.065);
  });

  test('a partition keeps both rooms between 0.5 and 4 and snaps to 1 and 2', () => {
    expect(largeurCloison(3.5, 1, 4.5)).toEqual({ gauche: 4, droite: 0.5 });
    expect(largeurCloison(2, 3, 2.4)).toEqual({ gauche: 1.9, droite: 0.5 });
    expect(largeurCloison(2, -3, 3)).toEqual({ gauche: 0.5, droite: 2.5 });
    expect(largeurCloison(1, 0.93)).toEqual({ gauche: 2 });
    expect(largeurCloison(1, 0.37)).toEqual({ gauche: 1.35 });
    expect(largeurCloison(4, 1)).toEqual({ gauche: 4 });
  });

  test('undo after 60 edits goes back 50 steps at most, and a new edit empties redo', () => {
    const historique = new Historique();
    const etat = (n: number): Instantane => ({ pieces: [piece('chambre', n)], structures: [], toit: [] });
    let actuel = etat(0);
    for (let n = 1; n <= 60; n++) {
      historique.noter(actuel);
      actuel = etat(n);
    }
    let annulations = 0;
    for (;;) {
      const precedent = historique.annuler(actuel);
      if (!precedent) break;
      actuel = precedent;
      annulations++;
    }
    expect(annulations).toBe(50);
    expect(actuel.pieces[0].niveau).toBe(10);
    expect(historique.retablir(actuel)?.pieces[0].niveau).toBe(11);
    historique.noter(actuel);
    expect(historique.peutRetablir).toBe(false);
  });

  test('kinds without a saved position spread out; saved ones stay', () => {
    const p = piece('cuisine', 0, { equipements: ['refrigerateur', 'four', 'extincteur', 'abri'], positions: [{ equipement: 'four', x: 0.3, y: 0.9 }] });
    const places = disposerPiece(p, 8 / 9);
    expect(places.map((x) => x.equipement)).toEqual(['four', 'refrigerateur', 'extincteur']);
    expect(places[0]).toEqual({ equipement: 'four', x: 0.3, y: 0.9 });
    for (const x of places) expect(x.x).toBeGreaterThan(0);
    expect(places[1].x).not.toBeCloseTo(places[2].x, 1);
  });

  test('the catalogue search ranks the label before the keywords', () => {
    const t = {
      libelle: (g: string) => fr.configurateur.equipements[g] ?? g,
      motsCles: (g: string) => fr.configurateur.motsCles[g] ?? '',
      pourquoi: (g: string) => fr.configurateur.pourquoi[g] ?? '',
      theme: (x: string) => fr.configurateur.maquette.themes[x] ?? x,
    };
    expect(chercherSortes('détecteur fum', EQUIPEMENTS_MAISON, t).map((s) => s.genre)).toEqual(['detecteur-fumee']);
    const incendie = chercherSortes('incendie', EQUIPEMENTS_MAISON, t).map((s) => s.genre);
    expect(incendie).toEqual(['detecteur-fumee', 'extincteur']);
    expect(chercherSortes('  ', EQUIPEMENTS_MAISON, t)).toEqual([]);
  });

  test('the scene lays the levels out from the top with the attics inside the roof', () => {
    const pieces = [piece('sejour'), piece('cuisine'), piece('chambre', 1), piece('grenier', 2, { combles: true }), piece('grenier', 2, { combles: true }), piece('cave', -1)];
    const s = dispositionMaquette(lieu(), pieces);
    const caseDe = (i: number) => s.cases.find((c) => c.index === i)!;
    expect(caseDe(2).y).toBeLessThan(caseDe(0).y);
    expect(caseDe(5).y).toBeGreaterThan(s.sol);
    const toit = s.toit!;
    for (const i of [3, 4]) {
      const k = caseDe(i);
      expect(k.forme!.every(([x, y]) => x >= toit.x && x <= toit.x + toit.l && y >= toit.y - 1e-9 && y <= toit.y + toit.h + 1e-9)).toBe(true);
      expect(k.plafond!(0)).toBeGreaterThan(k.plafond!(0.99) - 1);
    }
    expect(caseDe(3).x + caseDe(3).l).toBeCloseTo(caseDe(4).x);
    expect(s.cloisons.length).toBe(1);
    expect(dispositionMaquette(lieu({ logement: 'appartement' }), [piece('sejour')]).toit).toBeNull();
  });
});

describe('the cross-section plan', () => {
  test('rooms go in rows of at most three, as even as possible', () => {
    expect(rangees([1, 2, 3, 4]).map((r) => r.length)).toEqual([2, 2]);
    expect(rangees([1, 2, 3, 4, 5, 6, 7]).map((r) => r.length)).toEqual([3, 2, 2]);
  });

  test('a flat on the 5th floor shows two neighbours\' floors below it and the ellipsis', () => {
    const plan = planLogement(lieu({ logement: 'appartement', etage: 5 }), [piece('sejour'), piece('entree')]);
    expect(plan.voisinsDessous.length).toBe(2);
    expect(plan.pointille).toBe(true);
    expect(plan.toit.genre).toBe('immeuble');
    expect(plan.niveaux[0].texte).toBe('5');
    expect(plan.cases.some((c) => c.porte)).toBe(false);
  });

  test('a house puts its entrance last on the ground floor with the door, and the attic under the roof', () => {
    const pieces = [piece('entree'), piece('sejour'), piece('chambre', 1), piece('grenier', 2, { combles: true }), piece('cave', -1)];
    const plan = planLogement(lieu({ protection_inondation: true, sureleve: true }), pieces);
    const rdc = plan.cases.filter((c) => pieces[c.index].niveau === 0);
    expect(rdc.map((c) => pieces[c.index].usage)).toEqual(['sejour', 'entree']);
    expect(rdc.find((c) => c.porte)?.index).toBe(0);
    expect(plan.barriere).toBe(true);
    expect(plan.pilotis).not.toBeNull();
    const grenier = plan.cases.find((c) => c.index === 3)!;
    expect(grenier.forme!.every(([, y]) => y >= plan.toit.haut && y <= plan.toit.bas)).toBe(true);
    expect(plan.cases.find((c) => c.index === 4)!.y).toBeGreaterThan(plan.sol);
  });
});

describe('the house scene', () => {
  test('a one-level flat has one row; a house two rows under its roof and its outdoor spots', () => {
    const appart = sceneMaison(lieu({ logement: 'appartement', etage: 3, sous_sol: true }), [], true);
    expect(appart.pieces).toEqual(['sejour', 'cuisine', 'entree', 'chambre', 'salle-de-bain', 'cave-immeuble']);
    expect(appart.blocs.filter((b) => b.cle === 'voisins').map((b) => b.estompe ?? false)).toEqual([false, true]);
    expect(appart.verrou).not.toBeNull();
    expect(appart.etage?.etage).toBe(3);

    const maison = sceneMaison(
      lieu({ cellier: true, sous_sol: true, chaudiere: 'gaz', chauffage_combustion: true, foyer_chauffage: 'ferme', puits: true, groupe_electrogene: true, panneaux_solaires: true, batterie_solaire: true }),
      ['extincteur', 'eau', 'tableau', 'radio'],
    );
    expect(maison.blocs.map((b) => b.cle)).toEqual(expect.arrayContaining(['cellier', 'toit-solaire', 'sejour-poele', 'cuisine', 'cave-chaudiere']));
    expect(maison.cheminee).not.toBeNull();
    const ou = Object.fromEntries(maison.objets.map((o) => [o.id, o.piece]));
    expect(ou).toEqual({ extincteur: 'cuisine', eau: 'cellier', radio: 'chambre', station: 'cave', groupe: 'exterieur', puits: 'exterieur', tableau: 'entree' });
    const tableau = maison.objets.find((o) => o.id === 'tableau')!;
    expect(tableau.ancrage).toBe('mur');
  });
});
