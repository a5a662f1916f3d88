// The house of the household computed from the dashboard, the place and its
// analysis: elements and their statuses, valves, points to make safe and their
// rooms, and what a power cut or a flood leaves lit or under water.
import { describe, expect, test } from 'vitest';
import { SUIVI_DEFAUT, type SuiviPreparation } from '../../src/composants/suiviPreparation';
import { en } from '../../src/langues/en';
import { fr } from '../../src/langues/fr';
import { sceneMaison } from '../../src/lieux/scene';
import type { Habitation, Piece } from '../../src/lieux/types';
import { etapesParcours, type EtatGeneral } from '../../src/parcours/regles-parcours';
import { nouveauLieu, type Recommandation } from '../../src/ecrans/situation/regles-situation';
import {
  coffrePlace, elementsMaison, entete, etSi, marqueurs, ouvertureElement, patchBascule, pointsVigilance, vannesMaison, type ElementMaison,
  type IdElement, type RevueArmes,
} from '../../src/ecrans/site/maison/regles-maison';

function etat(x: Partial<EtatGeneral> = {}): EtatGeneral {
  return {
    habitations: 1, adresse_principale: true, risques_proposes: 0, taches_faites: 0, taches_total: 0,
    perimes: 0, peremptions_30_jours: 0, membres: 2,
    autonomie: { personnes: 2, litres_eau: 0, jours_eau: null, kcal: 0, jours_nourriture: null },
    operation: null, prioritaires: 0, scenarios_choisis: 1, sacs_commences: 0, sacs_complets: 0, sacs_a_verifier: 0,
    categories_stock: [],
    plan: { contacts: 0, contacts_hors_zone: 0, rendez_vous: 0, trajets_faits: 0, roles: 0, bases_arriere: 0 },
    plans_crise: { total: 0, prets: 0, commences: 0, suivant: null },
    equipement: { niveau: 0, indispensables: 12, indispensables_couverts: 0, conduites: ['rester'] },
    ...x,
  };
}

const lieu = (h: Partial<Habitation> = {}): Habitation => ({ ...nouveauLieu(), id: 1, nom: 'Maison', ...h });
const piece = (usage: string, niveau: number, equipements: string[] = [], uid = `${usage}${niveau}`): Piece =>
  ({ usage, niveau, equipements, dependance: false, uid });

function elements(e: EtatGeneral, o: { suivi?: SuiviPreparation; lieu?: Habitation | null; armes?: RevueArmes | null; coffre?: boolean } = {}) {
  const suivi = o.suivi ?? SUIVI_DEFAUT;
  const etapes = etapesParcours(e, suivi, { t: fr, unites: 'metrique', locale: 'fr-FR' });
  return elementsMaison({
    etapes, etat: e, objectifEau: suivi.jours_eau, lieu: o.lieu ?? lieu(), armes: o.armes ?? null, coffrePossede: o.coffre ?? false,
  });
}
const statuts = (l: ElementMaison[]) => Object.fromEntries(l.map((x) => [x.id, x.statut]));

describe('the elements of the house', () => {
  test('in their order; a step hidden by the journey takes its element away', () => {
    expect(elements(etat()).map((x) => x.id)).toEqual([
      'famille', 'plan', 'radio', 'sacs', 'checklist', 'extincteur', 'pharmacie', 'eau', 'gardeManger',
    ]);
    const sansPlan = elements(etat(), { suivi: { ...SUIVI_DEFAUT, masquees: ['plan', 'checklists'] } });
    expect(sansPlan.map((x) => x.id)).not.toContain('plan');
    expect(sansPlan.map((x) => x.id)).not.toContain('checklist');
  });

  test.each([
    ['no water', [], null, 'a-faire'],
    ['water short of the 3-day goal', ['eau'], 1.5, 'en-cours'],
    ['water meeting the goal', ['eau'], 3, 'fait'],
    ['water whose days are not known', ['eau'], null, 'fait'],
  ])('water: %s', (_, categories, jours, attendu) => {
    const e = etat({ categories_stock: categories, autonomie: { litres_eau: 10, jours_eau: jours, kcal: 0, jours_nourriture: null } });
    expect(statuts(elements(e)).eau).toBe(attendu);
  });

  test('food and first aid follow their categories; all three target the stocks tab', () => {
    const l = elements(etat({ categories_stock: ['nourriture'] }));
    expect(statuts(l)).toMatchObject({ gardeManger: 'fait', pharmacie: 'a-faire' });
    expect(l.find((x) => x.id === 'pharmacie')!.cible).toEqual({ page: 'inventaire', onglet: 'stocks' });
    expect(statuts(elements(etat({ categories_stock: ['medicaments'] }))).pharmacie).toBe('fait');
  });

  test('places done with rooms but no extinguisher in any room are in progress', () => {
    const avec = lieu({ pieces: [piece('cuisine', 0, ['extincteur'])] });
    const sans = lieu({ pieces: [piece('cuisine', 0)] });
    expect(statuts(elements(etat(), { lieu: sans })).extincteur).toBe('en-cours');
    expect(statuts(elements(etat(), { lieu: avec })).extincteur).toBe('fait');
    expect(statuts(elements(etat(), { lieu: lieu() })).extincteur).toBe('fait');
  });

  // The legend never says "fait" beside the point that no pharmacy cabinet is placed.
  test.each([
    ['medicines, rooms drawn, no cabinet in them', ['medicaments'], [piece('cuisine', 0)], 'en-cours'],
    ['medicines and a cabinet in the bathroom', ['medicaments'], [piece('salle-de-bain', 1, ['pharmacie'])], 'fait'],
    ['medicines and no rooms drawn', ['medicaments'], [], 'fait'],
    ['no medicines', [], [piece('salle-de-bain', 1, ['pharmacie'])], 'a-faire'],
  ])('first aid: %s', (_, categories, pieces, attendu) => {
    expect(statuts(elements(etat({ categories_stock: categories }), { lieu: lieu({ pieces }) })).pharmacie).toBe(attendu);
  });

  test.each<[string, RevueArmes | null, boolean, string | undefined]>([
    ['no review, no safe', null, false, undefined],
    ['an empty review', { armes: 0, munitions: 0, coffre_place: false, recommandations: [] }, false, undefined],
    ['a safe object and no review', null, true, 'fait'],
    ['weapons with a priority point', { armes: 1, munitions: 0, coffre_place: false, recommandations: [{ niveau: 'prioritaire' }] }, false, 'a-faire'],
    ['ammunition with an advice', { armes: 0, munitions: 50, coffre_place: true, recommandations: [{ niveau: 'conseille' }] }, false, 'en-cours'],
    ['a placed safe and nothing to do', { armes: 1, munitions: 0, coffre_place: true, recommandations: [] }, false, 'fait'],
  ])('the safe: %s', (_, armes, coffre, attendu) => {
    expect(statuts(elements(etat(), { armes, coffre })).coffre).toBe(attendu);
  });

  test('the next element follows the next journey step; stocks point at the first supply not done', () => {
    expect(elements(etat({ membres: 0 })).filter((x) => x.suivant).map((x) => x.id)).toEqual(['famille']);
    const stocks = etat({
      equipement: { niveau: 3, indispensables: 12, indispensables_couverts: 12, conduites: ['rester'] },
      categories_stock: ['eau'], autonomie: { litres_eau: 40, jours_eau: 5, kcal: 0, jours_nourriture: null },
    });
    expect(elements(stocks).filter((x) => x.suivant).map((x) => x.id)).toEqual(['gardeManger']);
  });

  test('the header counts elements in place and every point the drawing and the list give', () => {
    const faits: ElementMaison[] = [{ id: 'eau', statut: 'fait', cible: { page: 'inventaire' }, suivant: false }];
    const prio = { cle: 'detecteur-fumee', niveau: 'prioritaire', theme: '', texte: 'x' };
    expect(entete(faits, [], fr.maison)).toEqual({ etat: 'Foyer prêt', points: null });
    expect(entete(faits, [prio, prio], fr.maison)).toEqual({ etat: '1 sur 1 en place', points: '2 points à sécuriser' });
    expect(entete([...faits, { ...faits[0], id: 'plan', statut: 'en-cours' }], [prio], en.maison))
      .toEqual({ etat: '1 of 2 in place', points: '1 point to make safe' });
    // An advised point counts in the figure, but leaves the household ready.
    const conseille = { ...prio, niveau: 'conseille' };
    expect(entete(faits, [prio, conseille, conseille], fr.maison)).toEqual({ etat: '1 sur 1 en place', points: '3 points à sécuriser' });
    expect(entete(faits, [conseille], fr.maison)).toEqual({ etat: 'Foyer prêt', points: '1 point à sécuriser' });
  });
});

describe('the shut-off valves', () => {
  test.each([
    ['nothing placed', lieu(), [], ['tableau:a-faire', 'vanneEau:a-faire']],
    ['a gas boiler adds the gas valve', lieu({ chaudiere: 'gaz' }), [], ['tableau:a-faire', 'vanneEau:a-faire', 'vanneGaz:a-faire']],
    ['a gas hob adds it too', lieu({ pieces: [piece('cuisine', 0, ['plaque-gaz', 'vanne-eau'])] }), [], ['tableau:a-faire', 'vanneEau:en-cours', 'vanneGaz:a-faire']],
    ['placed and someone shuts off', lieu({ pieces: [piece('entree', 0, ['tableau-electrique'])] }), [{ membre_id: 1, tache: 'couper' }], ['tableau:fait', 'vanneEau:a-faire']],
    ['another task does not count', lieu({ pieces: [piece('entree', 0, ['tableau-electrique'])] }), [{ membre_id: 1, tache: 'radio' }], ['tableau:en-cours', 'vanneEau:a-faire']],
  ])('%s', (_, h, roles, attendu) => {
    expect(vannesMaison(h, roles).map((v) => `${v.id}:${v.statut}`)).toEqual(attendu);
  });
});

describe('the points to make safe', () => {
  const reco = (cle: string, niveau = 'conseille', valeurs?: unknown): Recommandation => ({ cle, niveau, theme: '', texte: cle, valeurs });

  test('only the house keys above info, priority first', () => {
    const l = pointsVigilance([reco('extincteur'), reco('groupe-electrogene'), reco('detecteur-co', 'prioritaire'), reco('pharmacie', 'info')]);
    expect(l.map((r) => r.cle)).toEqual(['detecteur-co', 'extincteur']);
  });

  test('each point stands in its room; several in one room sit side by side', () => {
    const h = lieu({
      sous_sol: true, chaudiere: 'gaz',
      pieces: [piece('cave', -1), piece('cuisine', 0), piece('chambre', 1), piece('bureau', 1, ['ordinateur-fixe'], 'b1')],
    });
    const scene = sceneMaison(h).pieces;
    const points = [
      reco('detecteur-fumee-niveaux', 'conseille', { niveaux: [-1, 1] }),
      reco('detecteur-co', 'prioritaire'),
      reco('refuge'),
      reco('ordinateur-sans-onduleur', 'conseille', { pieces: ['b1'] }),
      reco('objets-perimes', 'conseille', { objets: [{ piece: 'cuisine0' }] }),
      reco('extincteur'),
    ];
    expect(marqueurs(points, h, scene).map((m) => `${m.cle}@${m.piece}#${m.rang}`)).toEqual([
      'detecteur-fumee-niveaux@cave#0', 'detecteur-fumee-niveaux@palier#0',
      // A gas boiler with no burning hearth: the boiler room, the cellar of a house with a basement.
      'detecteur-co@cave#1',
      'refuge@palier#1',
      'ordinateur-sans-onduleur@chambre#0',
      'objets-perimes@cuisine#0', 'extincteur@cuisine#1',
    ]);
    const cheminee = lieu({ chauffage_combustion: true, foyer_chauffage: 'ouvert', chaudiere: 'gaz' });
    expect(marqueurs([reco('detecteur-co'), reco('ramonage')], cheminee, sceneMaison(cheminee).pieces).map((m) => m.piece))
      .toEqual(['sejour', 'sejour']);
  });
});

describe('"what if"', () => {
  const dessin = (h: Habitation, ids: string[] = []) => sceneMaison(h, ids);
  const fait = (id: ElementMaison['id'], statut: ElementMaison['statut'] = 'fait'): ElementMaison =>
    ({ id, statut, cible: { page: 'inventaire' }, suivant: false });

  test('a power cut with a generator lights every room; with no light and no stove every room is dark', () => {
    const groupe = lieu({ groupe_electrogene: true });
    const r = etSi('coupure', groupe, dessin(groupe), [], fr.maison);
    expect(r.allumees).toEqual(dessin(groupe).pieces);
    expect(r.lignes).toEqual(['Coupure de courant : Le groupe électrogène garde le logement éclairé.']);

    const noir = lieu({ pieces: [piece('sejour', 0), piece('cuisine', 0)] });
    const n = etSi('coupure', noir, dessin(noir), [], fr.maison);
    expect(n.allumees).toEqual([]);
    expect(n.lignes[0]).toMatch(/^Coupure de courant : tout le logement est dans le noir\. /);
    // Solar panels alone are not a home battery.
    const panneaux = lieu({ panneaux_solaires: true, pieces: [piece('sejour', 0)] });
    expect(etSi('coupure', panneaux, dessin(panneaux), [], fr.maison).allumees).toEqual([]);
  });

  test('a power cut keeps lit only the rooms holding a light source, a stove lights the living room of an undescribed place', () => {
    const h = lieu({ pieces: [piece('cuisine', 0, ['lampe-torche']), piece('chambre', 1, ['lanterne', 'onduleur'])] });
    const r = etSi('coupure', h, dessin(h), [], fr.maison);
    expect(r.allumees).toEqual(['cuisine', 'chambre']);
    expect(r.lignes).toEqual(['Coupure de courant : seules ces pièces restent éclairées : cuisine, chambre (lampe torche, lanterne, onduleur).']);
    const poele = lieu({ chauffage_combustion: true, foyer_chauffage: 'ferme' });
    expect(etSi('coupure', poele, dessin(poele), [], en.maison).lignes).toEqual(['Power cut: only these rooms stay lit: living room (stove).']);
  });

  test.each([
    ['a flat on the 2nd floor', lieu({ logement: 'appartement', etage: 2 }), [], ["Crue : l'eau reste dans la rue, sous le logement."]],
    ['a raised house with no cellar', lieu({ sureleve: true }), [], ["Crue : l'eau reste dans la rue, sous le logement."]],
    ['a flat on the ground floor', lieu({ logement: 'appartement', etage: 0 }), ['sejour', 'cuisine', 'entree', 'chambre', 'salle-de-bain'], [
      "Crue : sous l'eau, séjour, cuisine, entrée, chambre, salle de bain.",
      "Sous l'eau aussi : réserve d'eau, pharmacie, sacs d'évacuation. Montez-les à l'étage.",
    ]],
    ['a house with a cellar and a refuge', lieu({ sous_sol: true, espace_refuge: true }), ['sejour', 'cuisine', 'entree', 'cave'], [
      "Crue : sous l'eau, séjour, cuisine, entrée, cave.", 'Un espace refuge en hauteur est prévu.',
      "Sous l'eau aussi : réserve d'eau, sacs d'évacuation. Montez-les à l'étage.",
    ]],
  ])('a flood in %s', (_, h, inondees, lignes) => {
    const elementsFaits = [fait('eau', 'en-cours'), fait('sacs'), fait('gardeManger', 'a-faire'), fait('pharmacie')];
    const r = etSi('crue', h, dessin(h, ['eau', 'sacs', 'gardeManger', 'pharmacie']), elementsFaits, fr.maison);
    expect(r.inondees).toEqual(inondees);
    expect(r.lignes).toEqual(lignes);
  });

  test('normal: a room is lit when every element in it is done', () => {
    const h = lieu();
    const s = dessin(h, ['sacs', 'checklist', 'pharmacie']);
    const r = etSi('normal', h, s, [fait('sacs'), fait('checklist', 'en-cours'), fait('pharmacie')], fr.maison);
    expect(r.allumees).toEqual(['salle-de-bain']);
    expect(r.lignes).toEqual(['Pièces allumées : salle de bain.']);
    expect(etSi('normal', h, dessin(h), [], fr.maison).lignes).toEqual(['Aucune pièce allumée.']);
  });
});

describe('the simple dwelling editor', () => {
  test.each([
    ['solar panels off take the battery with them', lieu({ panneaux_solaires: true, batterie_solaire: true }), 'panneaux_solaires', { panneaux_solaires: false, batterie_solaire: false }],
    ['solar panels on leave the battery alone', lieu(), 'panneaux_solaires', { panneaux_solaires: true }],
    ['another toggle flips only itself', lieu({ panneaux_solaires: true, batterie_solaire: true }), 'batterie_solaire', { batterie_solaire: false }],
  ] as const)('%s', (_, h, cle, attendu) => {
    expect(patchBascule(h, cle)).toEqual(attendu);
  });
});

describe('what a press on an element opens', () => {
  const avecPieces = lieu({ pieces: [piece('cuisine', 0)] });
  test.each([
    ['the extinguisher of a described place: the rooms configurator', 'extincteur', avecPieces, true, 'configurateur'],
    ['the extinguisher of a place without rooms: the dwelling window', 'extincteur', lieu(), true, 'logement'],
    ['the extinguisher without any place: its page', 'extincteur', null, true, 'page'],
    ['the safe where containers can open: the containers page', 'coffre', avecPieces, true, 'contenants'],
    ['the safe elsewhere: the weapons window', 'coffre', avecPieces, false, 'armes'],
    ['the household', 'famille', null, true, 'famille'],
    ['water: the pantry', 'eau', avecPieces, false, 'gardeManger'],
    ['food: the pantry', 'gardeManger', null, false, 'gardeManger'],
    ['the bags: their page', 'sacs', avecPieces, true, 'page'],
  ] as const)('%s', (_, id, h, contenants, attendu) => {
    expect(ouvertureElement(id as IdElement, { lieu: h, contenants })).toBe(attendu);
  });

  test('the safe counts as placed from the review when read, else from a room holding one', () => {
    const revue = (coffre_place: boolean): RevueArmes => ({ armes: 1, munitions: 0, coffre_place, recommandations: [] });
    const avecCoffre = lieu({ pieces: [piece('chambre', 1, ['coffre-armes'])] });
    expect(coffrePlace(revue(false), [avecCoffre])).toBe(false);
    expect(coffrePlace(revue(true), [lieu()])).toBe(true);
    expect(coffrePlace(null, [lieu(), avecCoffre])).toBe(true);
    expect(coffrePlace(null, [lieu({ pieces: [piece('bureau', 0, ['coffre-fort'])] })])).toBe(true);
    expect(coffrePlace(null, [lieu()])).toBe(false);
  });
});
