// The house's exercises: the evacuation drill's trials, the crisis
// simulation's trials and debrief, and the best results kept between runs.
import { FICHES_EN } from '../../src/ecrans/consignes/fiches/en';
import { FICHES_FR } from '../../src/ecrans/consignes/fiches/fr';
import { ficheDuTerritoire, territoireDeSource } from '../../src/ecrans/consignes/logique';
import { describe, expect, test } from 'vitest';
import { en } from '../../src/langues/en';
import { fr } from '../../src/langues/fr';
import type { EtatGeneral } from '../../src/parcours/regles-parcours';
import { nouveauLieu } from '../../src/ecrans/situation/regles-situation';
import { apparenceAvatar, type Avatar, type Membre } from '../../src/ecrans/foyer/regles-foyer';
import {
  bilanEpreuves, ciel, cleSimulation, CRISES, crisesDuFoyer, decorScene, echelleFigures, epreuvesEvacuation, figuresScene, FIGURES_EXEMPLE,
  lireMeilleurs, lumiereScene, niveauJauge, SCENARIO_DE_CRISE, simuler, texteDuree, voyants,
  type EntreeSimulation, type Epreuve, type RessourcesSimulation,
} from '../../src/ecrans/site/maison/regles-exercices';

const PLAN_VIDE = { contacts: 0, contacts_hors_zone: 0, rendez_vous: 0, bases_arriere: 0 };
function etat(x: Partial<EtatGeneral> = {}): EtatGeneral {
  return {
    habitations: 1, adresse_principale: true, risques_proposes: 0, taches_faites: 0, taches_total: 0, perimes: 0,
    peremptions_30_jours: 0, membres: 3, autonomie: null, operation: null, prioritaires: 0, scenarios_choisis: 0,
    sacs_commences: 1, sacs_complets: 1, sacs_a_verifier: 0, categories_stock: [], plan: PLAN_VIDE,
    plans_crise: { total: 1, prets: 1, commences: 1, suivant: null },
    equipement: { niveau: 0, indispensables: 12, indispensables_couverts: 0, conduites: ['rester'] }, ...x,
  };
}

describe('the evacuation drill', () => {
  test('five trials at 0, 2, 5, 8 and 12 minutes, each read from the dashboard', () => {
    const e = epreuvesEvacuation(etat({ plan: { ...PLAN_VIDE, rendez_vous: 1 } }), fr.maison);
    expect(e.map((x) => [x.moment, x.titre, x.reussie])).toEqual([
      [0, 'Alerte', true], [2, '2 min', false], [5, '5 min', true], [8, '8 min', false], [12, '12 min', false],
    ]);
    expect(e[1].texte).toBe('2 sacs pas prêts : il faut les faire maintenant.');
    expect(e[1].cible).toEqual({ page: 'foyer', onglet: 'sacs' });
    expect(e[3].cible).toEqual({ page: 'planfamilial' });
    expect(epreuvesEvacuation(etat({ membres: 2, sacs_complets: 1 }), en.maison)[1].texte).toBe('1 bag not ready: they must be packed now.');
  });

  test('a household with no member has no bag trial passed', () => {
    expect(epreuvesEvacuation(etat({ membres: 0, sacs_complets: 0 }), fr.maison)[1].reussie).toBe(false);
  });
});

describe('best results', () => {
  const epreuves = (n: number, total = 5): Epreuve[] =>
    Array.from({ length: total }, (_, i) => ({ cle: `e${i}`, moment: i, titre: '', reussie: i < n, texte: '', cible: null }));

  test('a first run is never a record; beating the stored best is, and is stored; a lower score keeps the best', () => {
    const premier = bilanEpreuves(epreuves(2), 'evacuation', {}, '2026-12-18T10:00:00Z');
    expect(premier).toMatchObject({ reussies: 2, total: 5, nouveauRecord: false, reussi: false });
    expect(premier.meilleurs).toEqual({ evacuation: { meilleur: 2, total: 5, le: '2026-12-18T10:00:00Z' } });

    const mieux = bilanEpreuves(epreuves(5), 'evacuation', premier.meilleurs, '2026-12-18T11:00:00Z');
    expect(mieux).toMatchObject({ reussies: 5, nouveauRecord: true, reussi: true });
    expect(mieux.meilleurs.evacuation.meilleur).toBe(5);

    const egal = bilanEpreuves(epreuves(5), 'evacuation', mieux.meilleurs, '2026-12-18T12:00:00Z');
    expect(egal.nouveauRecord).toBe(false);
    expect(bilanEpreuves(epreuves(1), 'evacuation', mieux.meilleurs, 'x').meilleurs).toBe(mieux.meilleurs);
  });

  test.each([
    [null, {}],
    ['pas du JSON', {}],
    ['[1,2]', {}],
    ['{"evacuation":{"meilleur":"4"},"autre":{"meilleur":3,"total":5,"le":"t"}}', { autre: { meilleur: 3, total: 5, le: 't' } }],
  ])('stored value %j reads as %j', (texte, attendu) => {
    expect(lireMeilleurs(texte)).toEqual(attendu);
  });

  test('simulation keys join the place, crisis and hours', () => {
    expect(cleSimulation({ genre: 'refuge', id: 7, nom: 'Chalet' }, 'neige', 48)).toBe('refuge-7:neige:48');
    expect(cleSimulation({ genre: 'domicile' }, 'coupure', 72)).toBe('domicile:coupure:72');
  });
});

describe('the crisis simulation', () => {
  const couverture = (par_jour: number, en_stock: number) => ({ par_jour, en_stock, perdu: 0, deja_perime: 0 });
  function ressources(x: Partial<RessourcesSimulation> = {}, equipements: string[] = []): RessourcesSimulation {
    return {
      besoins: { eau: couverture(8, 10), nourriture: couverture(4000, 1_000_000), membres: [{ kcal_par_jour: 2000 }, { kcal_par_jour: 2000 }] },
      eau_sacs: 0, articles_sur_place: 12,
      equipements: equipements.map((cle) => ({ cle, dans_stock: true, dans_sac: false })), ...x,
    };
  }
  const entree = (x: Partial<EntreeSimulation> = {}): EntreeSimulation => ({
    lieu: { genre: 'domicile' }, crise: 'coupure', heures: 72, ressources: ressources(), habitation: { ...nouveauLieu(), id: 1 },
    etat: { plan: PLAN_VIDE, plans_crise: { total: 1, prets: 1, commences: 1, suivant: null } },
    nombre: (n, d) => n.toFixed(d), ...x,
  });
  const resume = (l: Epreuve[]) => l.map((e) => `${e.moment}:${e.cle}:${e.reussie ? 'ok' : 'ko'}`);

  test('a 12-hour power cut keeps the lamp trial at hour 4 and drops the power bank at hour 15', () => {
    const s = simuler(entree({ heures: 12, ressources: ressources({}, ['lampe', 'radio']) }), fr.maison);
    expect(resume(s.epreuves)).toEqual(['0.2:radio:ok', '0.5:plan:ok', '4:lampe:ok', '12:eau:ok', '12:nourriture:ok']);
    expect(resume(simuler(entree({ heures: 24 }), fr.maison).epreuves)).toContain('15:batterie:ko');
  });

  test('water lasting 30 hours in a 72-hour run fails at hour 30 with the shortfall and the debrief', () => {
    const s = simuler(entree(), fr.maison);
    const eau = s.epreuves.find((e) => e.cle === 'eau')!;
    expect(eau).toMatchObject({ moment: 30, reussie: false, texte: "Plus d'eau potable. Il aurait manqué 14.0 L." });
    expect(s.heuresEau).toBe(30);
    expect(s.debrief).toEqual(['Eau : tenu 30 h sur 72 h.']);
    expect(simuler(entree(), en.maison).debrief).toEqual(['Water: lasted 30 h out of 72 h.']);
    // Expired and lost water do not count; the bags' water does.
    const r = ressources({ eau_sacs: 4, besoins: { ...ressources().besoins, eau: { par_jour: 8, en_stock: 30, perdu: 6, deja_perime: 4 } } });
    expect(simuler(entree({ ressources: r }), fr.maison).heuresEau).toBe(72);
  });

  test('on the road: bags only, no food count, the meeting place and the no-cook food; tablets extend the water text', () => {
    const r = ressources({ besoins: { ...ressources().besoins, eau: couverture(8, 0) }, eau_sacs: 2, articles_sur_place: 0,
      equipements: [{ cle: 'desinfection_eau', dans_stock: false, dans_sac: true }, { cle: 'lampe', dans_stock: true, dans_sac: false }] });
    const s = simuler(entree({ lieu: { genre: 'nature' }, crise: 'feu-foret', heures: 24, ressources: r }), fr.maison);
    expect(resume(s.epreuves)).toEqual([
      '0.2:radio:ko', '0.5:rendez-vous:ko', '1:masque:ko', '2:repas:ko', '4:lampe:ko', '6:eau:ko', '15:batterie:ko',
    ]);
    expect(s.epreuves.find((e) => e.cle === 'eau')!.texte).toMatch(/Il aurait manqué 6\.0 L\. Pastilles ou filtre : /);
    expect(s.epreuves.find((e) => e.cle === 'lampe')!.cible).toEqual({ page: 'foyer', onglet: 'sacs' });
    expect(s.debrief).toEqual(['Eau : tenu 6 h sur 24 h.']);
  });

  test('sheltering with no article on site says so; a flood asks for a high refuge', () => {
    const s = simuler(entree({ crise: 'inondation', heures: 12, ressources: ressources({ articles_sur_place: 0 }) }), fr.maison);
    expect(s.debrief).toEqual(['Aucune réserve comptée sur place : seuls les sacs suivent le foyer.']);
    expect(s.epreuves.find((e) => e.cle === 'refuge')).toMatchObject({ moment: 1, reussie: false });
    const duplex = simuler(entree({ crise: 'inondation', heures: 12, habitation: { ...nouveauLieu(), id: 1, duplex: true } }), fr.maison);
    expect(duplex.epreuves.find((e) => e.cle === 'refuge')!.reussie).toBe(true);
  });

  test.each([[30, '30 h'], [47.9, '47 h'], [48, '2 j 0 h'], [100, '4 j 4 h']])('%d hours read %s', (h, texte) => {
    expect(texteDuree(h, fr.maison)).toBe(texte);
  });

  test("the household's crises come from its active scenarios, in the list's order", () => {
    expect(crisesDuFoyer(['secheresse', 'inondation', 'meteo-espace', 'seisme'])).toEqual(['coupure', 'inondation', 'canicule']);
  });
});

describe('the run\'s scene', () => {
  test.each([[0, 'jour'], [2, 'crepuscule'], [4, 'nuit'], [12.9, 'nuit'], [13, 'aube'], [15, 'jour']])('hour %d from 17:00 is %s', (h, attendu) => {
    expect(ciel(h)).toBe(attendu);
  });

  test('indicator lamps wait for their trial, then hold or go missing for good', () => {
    const e = (cle: string, moment: number, reussie: boolean): Epreuve => ({ cle, moment, titre: '', reussie, texte: '', cible: null });
    const l = [e('radio', 0.2, true), e('lampe', 4, false), e('nourriture', 30, true)];
    expect(voyants(l, 1)).toMatchObject({ radio: 'tient', lumiere: 'attente', repas: 'attente' });
    expect(voyants(l, 72)).toMatchObject({ radio: 'tient', lumiere: 'manque', repas: 'tient', air: 'attente' });
  });
});

describe("the household in the run's scene", () => {
  const membre = (id: number, prenom: string, categorie: Membre['categorie'], annee_naissance: number | null = null): Membre => ({
    id, prenom, categorie, annee_naissance, poids_kg: null, traitements: '', allergies: '', notes: '', sac_verifie_le: null,
  });
  const ordre = (membres: Membre[], avatars: Avatar[] = []) =>
    figuresScene(membres, apparenceAvatar(membres, avatars, 2026)).map((f) => f.prenom);

  test('adults, then children by age oldest first (no year counts as 8), then the elders, then the animals', () => {
    const membres = [
      membre(1, 'Rex', 'animal'),
      membre(2, 'Mamie', 'adulte', 1950),
      membre(3, 'Léo', 'enfant', 2022),
      membre(4, 'Zoé', 'enfant'),
      membre(5, 'Paul', 'adulte', 1985),
      membre(6, 'Bébé', 'bebe', 2025),
      membre(7, 'Tom', 'enfant', 2014),
      membre(8, 'Anne', 'adulte', 1988),
    ];
    expect(ordre(membres)).toEqual(['Paul', 'Anne', 'Tom', 'Zoé', 'Léo', 'Bébé', 'Mamie', 'Rex']);
  });

  test('an adult dressed as an elder stands with the elders, whatever the age', () => {
    const membres = [membre(1, 'Jo', 'adulte', 1990), membre(2, 'Sam', 'adulte', 1992)];
    expect(ordre(membres, [{ membre_id: 1, modele: 'ainee', origine: 'olive' }])).toEqual(['Sam', 'Jo']);
  });

  test('with no member, a sample household of four: an adult, a woman, a child of 8 and an elder', () => {
    expect(figuresScene([], new Map())).toEqual(FIGURES_EXEMPLE);
    expect(FIGURES_EXEMPLE.map((f) => [f.personnage.split('-')[0], f.age])).toEqual([['adulte', null], ['femme', null], ['enfant', 8], ['aine', null]]);
  });

  test.each([
    ['a house', { genre: 'domicile' }, { logement: 'maison' }, { genre: 'maison', etage: 0 }],
    ['an apartment at its floor', { genre: 'domicile' }, { logement: 'appartement', etage: 3 }, { genre: 'appartement', etage: 3 }],
    ['a refuge apartment', { genre: 'refuge', id: 2, nom: 'Gîte' }, { logement: 'appartement', etage: 1 }, { genre: 'appartement', etage: 1 }],
    ['the countryside', { genre: 'nature' }, { logement: 'appartement', etage: 3 }, { genre: 'nature', etage: 0 }],
    ['the town', { genre: 'ville' }, null, { genre: 'ville', etage: 0 }],
  ] as const)('the scene of %s', (_, l, h, attendu) => {
    expect(decorScene(l, h === null ? null : { ...nouveauLieu(), ...h })).toEqual(attendu);
  });

  test('the lights hold with the power, else only once a lamp trial has passed', () => {
    const lampe = (reussie: boolean): Epreuve => ({ cle: 'lampe', moment: 4, titre: '', reussie, texte: '', cible: null });
    const chez = { genre: 'domicile' } as const;
    expect(lumiereScene('canicule', chez, [], 10)).toBe(true);
    expect(lumiereScene('coupure', chez, [lampe(true)], 3)).toBe(false);
    expect(lumiereScene('coupure', chez, [lampe(true)], 4)).toBe(true);
    expect(lumiereScene('tempete', chez, [lampe(false)], 20)).toBe(false);
    expect(lumiereScene('canicule', { genre: 'nature' }, [], 10)).toBe(false);
    expect(lumiereScene('canicule', { genre: 'ville' }, [lampe(true)], 5)).toBe(true);
  });

  test.each([
    ['narrower than its room', 300, 400, 1],
    ['twice as wide', 800, 400, 0.5],
    ['not measured yet', 0, 400, 1],
  ])('figures %s are scaled by %#', (_, figures, place, attendu) => {
    expect(echelleFigures(figures, place)).toBe(attendu);
  });
});

describe('the gauges', () => {
  test.each([
    ['a reserve not counted stays full', 10, null, 1],
    ['a reserve that holds no hour is empty from the start', 0, 0, 0],
    ['half way through 30 hours', 15, 30, 0.5],
    ['past its end', 40, 30, 0],
  ])('%s', (_, heure, tenues, attendu) => {
    expect(niveauJauge(heure, tenues)).toBe(attendu);
  });
});

describe('what the drill and the simulation say', () => {
  test('each simulated crisis shows the conduct of a decision sheet of its own, in both languages', () => {
    for (const crise of CRISES) {
      const scenario = SCENARIO_DE_CRISE[crise];
      for (const jeu of [FICHES_FR, FICHES_EN]) {
        expect(Object.hasOwn(jeu.fiches, scenario)).toBe(true);
        expect(ficheDuTerritoire(jeu, scenario, 'fr').conduite.length).toBeGreaterThan(20);
      }
    }
    // The page shown follows the household's territory, and is never another territory's.
    for (const territoire of ['us', 'uk'] as const) {
      for (const crise of CRISES) {
        const source = ficheDuTerritoire(FICHES_EN, SCENARIO_DE_CRISE[crise], territoire).source;
        if (source) expect(territoireDeSource(source.adresse)).toBe(territoire);
      }
    }
  });

  test('the drill and the simulation carry no text still to write', () => {
    for (const textes of [fr.maison, en.maison]) {
      const tout = JSON.stringify(textes);
      expect(tout).not.toMatch(/À rédiger|To be written/);
    }
  });
});
