// The preparation journey computed from the dashboard record: order, statuses,
// texts, the next step, the milestones, and figures reported unavailable.
import { describe, expect, test } from 'vitest';
import type { Unites } from '../../src/client/regles-territoire';
import { SUIVI_DEFAUT, type SuiviPreparation } from '../../src/composants/suiviPreparation';
import { en } from '../../src/langues/en';
import { fr } from '../../src/langues/fr';
import {
  etapeSuivante, etapesParcours, paliers, type Etape, type EtatGeneral,
} from '../../src/parcours/regles-parcours';

// A fresh household, as the back end answers it once every domain is in.
function etat(x: Partial<EtatGeneral> = {}): EtatGeneral {
  return {
    habitations: 0, adresse_principale: false, risques_proposes: 0, taches_faites: 0, taches_total: 0,
    perimes: 0, peremptions_30_jours: 0, membres: 0,
    autonomie: { personnes: 0, litres_eau: 0, jours_eau: null, kcal: 0, jours_nourriture: null },
    operation: null, prioritaires: 0, scenarios_choisis: 0, sacs_commences: 0, sacs_complets: 0, sacs_a_verifier: 0,
    categories_stock: [],
    plan: { contacts: 0, contacts_hors_zone: 0, rendez_vous: 0, trajets_faits: 0, roles: 0, bases_arriere: 0 },
    plans_crise: { total: 0, prets: 0, commences: 0, suivant: null },
    equipement: { niveau: 0, indispensables: 12, indispensables_couverts: 0, conduites: ['rester'], conduites_choisies: false },
    ...x,
  };
}

// A household where every step is done.
const PRET = etat({
  membres: 2, habitations: 1, adresse_principale: true, scenarios_choisis: 1, sacs_commences: 2, sacs_complets: 2,
  categories_stock: ['eau', 'nourriture'], autonomie: { litres_eau: 40, jours_eau: 5, kcal: 30000, jours_nourriture: 6 },
  plan: { contacts: 2, contacts_hors_zone: 1, rendez_vous: 1, bases_arriere: 1 },
  plans_crise: { total: 2, prets: 2, commences: 2, suivant: null }, taches_total: 4, taches_faites: 4,
  equipement: { niveau: 3, indispensables: 12, indispensables_couverts: 12, conduites: ['rester'] },
});

const ctx: { t: typeof fr; unites: Unites; locale: string } = { t: fr, unites: 'metrique', locale: 'fr-FR' };
const etapes = (e: EtatGeneral, s: SuiviPreparation = SUIVI_DEFAUT, c = ctx) => etapesParcours(e, s, c);
const parId = (liste: Etape[], id: string) => liste.find((x) => x.id === id)!;

describe('the journey steps', () => {
  test.each([
    [['rester'], ['foyer', 'equipement', 'lieux', 'scenarios', 'stocks', 'sacs', 'plan', 'crises', 'checklists', 'entretien']],
    [['rester', 'a-pied'], ['foyer', 'equipement', 'lieux', 'scenarios', 'sacs', 'stocks', 'plan', 'crises', 'checklists', 'entretien']],
    [['vehicule'], ['foyer', 'equipement', 'lieux', 'scenarios', 'sacs', 'stocks', 'plan', 'crises', 'checklists', 'entretien']],
  ])('conducts %j give the order %j', (conduites, ordre) => {
    const e = etat({ equipement: { ...etat().equipement, conduites } });
    expect(etapes(e).map((x) => x.id)).toEqual(ordre);
  });

  test('a fresh household: the next step is the household, every other detail as tabled', () => {
    const liste = etapes(etat());
    expect(etapeSuivante(liste)?.id).toBe('foyer');
    expect(liste.map((x) => [x.id, x.statut, x.detail])).toEqual([
      ['foyer', 'a-faire', 'Adultes, enfants, animaux'],
      ['equipement', 'a-faire', '0 / 12 indispensables'],
      ['lieux', 'a-faire', 'Résidence principale et ses risques'],
      ['scenarios', 'a-faire', "Après l'adresse de la résidence principale"],
      ['stocks', 'a-faire', 'Eau et nourriture pour 72 heures'],
      ['sacs', 'a-faire', 'Un sac par membre'],
      ['plan', 'a-faire', 'Contact hors zone, points de convergence'],
      ['crises', 'a-faire', 'Où aller, par où, avec quoi'],
      ['checklists', 'a-faire', 'Tâches à cocher par lieu'],
      ['entretien', 'a-faire', 'Après les sacs et les stocks'],
    ]);
    // With a member and a place, the next step moves on to the equipment.
    const suite = etapes(etat({ membres: 1, habitations: 1 }));
    expect(parId(suite, 'foyer')).toMatchObject({ statut: 'fait', detail: '1 membre' });
    expect(etapeSuivante(suite)?.id).toBe('equipement');
  });

  test.each<[string, Partial<EtatGeneral>, string, string, string]>([
    ['2 members, 2 bags started, 1 complete', { membres: 2, sacs_commences: 2, sacs_complets: 1 }, 'sacs', 'en-cours',
      'Complétez 1 sac : cochez ce qui y est réellement'],
    ['every bag complete', { membres: 2, sacs_commences: 2, sacs_complets: 2 }, 'sacs', 'fait', 'Sacs prêts'],
    ['30 L lasting 5 days, goal 14 days', {
      categories_stock: ['eau', 'nourriture'], autonomie: { litres_eau: 30, jours_eau: 5, kcal: 0, jours_nourriture: null },
    }, 'stocks', 'en-cours', "Portez la réserve d'eau à 2 semaines : il manque 54 L"],
    ['no autonomy figure, water and food present', { categories_stock: ['eau', 'nourriture'], autonomie: null },
      'stocks', 'fait', "Réserve d'eau atteinte pour 2 semaines"],
    ['water enough, no food', {
      categories_stock: ['eau'], autonomie: { litres_eau: 90, jours_eau: 15, kcal: 0, jours_nourriture: null },
    }, 'stocks', 'en-cours', 'Ajoutez de la nourriture pour 2 semaines'],
    ['no place for the crisis plans', {}, 'crises', 'a-faire', "Décrivez d'abord un lieu"],
    ['a crisis plan to prepare', {
      plans_crise: { total: 2, prets: 1, commences: 1, suivant: { habitation_id: 4, habitation: 'Maison', scenario: 'inondation', titre: 'Inondation' } },
    }, 'crises', 'en-cours', 'Préparez le plan « Inondation » de Maison : où aller, par où, avec quoi'],
    ['expired articles come before bags to check', { sacs_commences: 1, perimes: 2, sacs_a_verifier: 1 }, 'entretien', 'a-faire',
      'Remplacez 2 articles périmés'],
    ['only articles due within 30 days', { sacs_commences: 1, peremptions_30_jours: 1 }, 'entretien', 'en-cours',
      'Consommez ou remplacez 1 article qui périme sous 30 jours'],
    ['a family plan with no fallback home', { plan: { contacts: 1, contacts_hors_zone: 1, rendez_vous: 1, bases_arriere: 0 } },
      'plan', 'en-cours', "Choisissez une base arrière loin des risques, chez un proche d'accord pour vous accueillir"],
  ])('%s', (_cas, x, id, statut, action) => {
    expect(parId(etapes(etat(x), { ...SUIVI_DEFAUT, jours_eau: 14 }), id)).toMatchObject({ statut, action });
  });

  test('the targets: bags to check open the bags, the next crisis plan opens on its place and scenario', () => {
    expect(parId(etapes(etat({ sacs_commences: 1, sacs_a_verifier: 1 })), 'entretien').cible).toEqual({ page: 'foyer', onglet: 'sacs' });
    expect(parId(etapes(etat({ sacs_commences: 1, perimes: 1, sacs_a_verifier: 1 })), 'entretien').cible)
      .toEqual({ page: 'inventaire', onglet: 'peremptions' });
    const suivant = { habitation_id: 4, habitation: 'Maison', scenario: 'seisme', titre: 'Séisme' };
    expect(parId(etapes(etat({ plans_crise: { total: 1, prets: 0, commences: 0, suivant } })), 'crises').cible)
      .toEqual({ page: 'planscrise', habitationId: 4, scenario: 'seisme' });
  });

  test('hidden optional steps are removed; the steps always followed cannot be hidden', () => {
    const liste = etapes(etat(), { ...SUIVI_DEFAUT, masquees: ['plan', 'crises', 'foyer'] });
    expect(liste.map((x) => x.id)).toEqual(['foyer', 'equipement', 'lieux', 'scenarios', 'stocks', 'sacs', 'checklists', 'entretien']);
  });

  test('imperial units: the water is in gallons', () => {
    const e = etat({ categories_stock: ['eau'], autonomie: { litres_eau: 37.85411784, jours_eau: 2, kcal: 0, jours_nourriture: null } });
    const stocks = parId(etapes(e, SUIVI_DEFAUT, { t: en, unites: 'imperial', locale: 'en-US' }), 'stocks');
    expect(stocks.detail).toBe('10 gal of water · 2 d / 3 · no food');
    expect(stocks.action).toBe('Bring the water supply up to 72 hours: 5 gal missing');
  });
});

describe('the next step and figures reported unavailable', () => {
  test('with every step done there is no next step', () => {
    const liste = etapes(PRET);
    expect(liste.every((x) => x.statut === 'fait')).toBe(true);
    expect(etapeSuivante(liste)).toBeNull();
  });

  test('a step reading an unavailable figure is never done nor next, and its detail is the note', () => {
    const e: EtatGeneral = {
      ...PRET, autonomie: null, categories_stock: null, plans_crise: null, indisponibles: ['autonomie', 'categories_stock', 'plans_crise'],
    };
    const liste = etapes(e);
    expect(liste.filter((x) => x.statut === 'indisponible').map((x) => x.id)).toEqual(['stocks', 'crises', 'entretien']);
    expect(parId(liste, 'crises').detail).toBe('Plans par crise : pas encore disponible dans cette version.');
    expect(etapeSuivante(liste)).toBeNull();
    // An unavailable step earlier in the order does not stop a later one from being next.
    const avecTaches = etapes({ ...e, taches_faites: 1 });
    expect(etapeSuivante(avecTaches)?.id).toBe('checklists');
  });

  test('unknown expiry counts never read as "all up to date"', () => {
    const e: EtatGeneral = {
      ...PRET, perimes: null, peremptions_30_jours: null, indisponibles: ['perimes', 'peremptions_30_jours'],
    };
    const liste = etapes(e);
    const entretien = parId(liste, 'entretien');
    expect(entretien.statut).toBe('indisponible');
    expect(entretien.detail).toBe(`${entretien.titre} : pas encore disponible dans cette version.`);
    expect(entretien.detail).not.toBe(fr.parcoursPreparation.etapes.entretien.aJour);
    expect(liste.filter((x) => x.statut === 'indisponible').map((x) => x.id)).toEqual(['entretien']);
  });
});

describe('the milestones', () => {
  test.each<[string, Partial<EtatGeneral>, string[]]>([
    ['nothing yet', {}, []],
    ['water for 7.9 days, one member with a ready bag', {
      membres: 1, sacs_complets: 1, autonomie: { litres_eau: 30, jours_eau: 7.9, kcal: 0, jours_nourriture: null },
    }, ['Eau pour 7 jours', 'Sac prêt']],
    ['3 members, 2 bags ready, contact and meeting place, plans and tasks', {
      membres: 3, sacs_complets: 2, plan: { contacts: 1, contacts_hors_zone: 1, rendez_vous: 1, bases_arriere: 0 },
      plans_crise: { total: 3, prets: 2, commences: 2, suivant: null }, taches_faites: 1,
    }, ['2 sacs prêts sur 3', 'Contact hors zone choisi', 'Point de rendez-vous fixé', '2 plans par crise prêts', '1 geste de préparation fait']],
    ['every bag of several ready', { membres: 2, sacs_complets: 2 }, ['Tous les sacs prêts']],
    ['unavailable water and plan figures are not shown', {
      autonomie: null, plan: null, indisponibles: ['autonomie', 'plan'], membres: 1, sacs_complets: 1,
    }, ['Sac prêt']],
  ])('%s', (_cas, x, textes) => {
    expect(paliers(etat(x), fr).map((p) => p.texte)).toEqual(textes);
  });
});
