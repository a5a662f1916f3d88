import { describe, expect, test } from 'vitest';
import {
  barreMinuterie, battre, BATTEMENT_INITIAL, textesACompleter, derniereEntree, duree, enPause, instantTic, lireJournal,
  ouvrirDansPile, pagesDeFiche, relaisPasses, rythme, type Catalogue, type EtatBattement, type Fiche,
} from '../../src/ecrans/secours/regles';
import { en } from '../../src/langues/en';
import { enGB } from '../../src/langues/en-GB';
import { fr, type Textes } from '../../src/langues/fr';
import { fusion } from '../../src/langues/fusion';

const source = (page: number) => ({ document: 'dgscgc-psc-2026', libelle: 'DGSCGC', page, article: null });

describe('the stack of opened sheets', () => {
  test('opening the sheet on top twice logs it once; reopening an earlier one moves it up', () => {
    let r = ouvrirDansPile([], 'hemorragie');
    expect(r).toEqual({ pile: ['hemorragie'], journaliser: true });
    r = ouvrirDansPile(r.pile, 'hemorragie');
    expect(r).toEqual({ pile: ['hemorragie'], journaliser: false });
    r = ouvrirDansPile(r.pile, 'inconscient');
    r = ouvrirDansPile(r.pile, 'arret-cardiaque');
    expect(ouvrirDansPile(r.pile, 'hemorragie')).toEqual({
      pile: ['inconscient', 'arret-cardiaque', 'hemorragie'],
      journaliser: true,
    });
  });
});

describe('elapsed times', () => {
  test.each([
    [0, '0:00'],
    [999, '0:00'],
    [65_000, '1:05'],
    [120_000, '2:00'],
    [3_599_999, '59:59'],
    [3_600_000, '1:00:00'],
    [3_725_000, '1:02:05'],
    [-5, '0:00'],
  ])('%i ms reads %s', (ms, texte) => expect(duree(ms)).toBe(texte));
});

describe('metronome', () => {
  const outil = { frequence_min: 100, frequence_max: 120 };
  // Every tick of the first `ms` milliseconds at 110 per minute.
  function jouer(ms: number, parCycle: number | null) {
    let etat: EtatBattement = BATTEMENT_INITIAL;
    const sons: string[] = [];
    let pauses = 0;
    for (let n = 1; instantTic(0, n, rythme(outil)) <= ms; n++) {
      const b = battre(etat, instantTic(0, n, rythme(outil)), parCycle, 5000);
      etat = b.etat;
      if (b.son) sons.push(b.son);
      if (b.pause) pauses += 1;
    }
    return { etat, sons, pauses };
  }

  test('the rate is the middle of the range, and ticks are counted from the start', () => {
    expect(rythme(outil)).toBe(110);
    expect(rythme({ frequence_min: 100, frequence_max: 101 })).toBe(101);
    // Ten minutes are 1,100 ticks exactly, whatever happened in between.
    expect(instantTic(1000, 1100, 110)).toBe(601_000);
  });

  test('compressions only: the count keeps rising with no pause, 60 after 33 s', () => {
    const { etat, sons, pauses } = jouer(33_000, null);
    expect(etat.compte).toBe(60);
    expect(pauses).toBe(0);
    expect(sons.filter((s) => s === 'premier')).toHaveLength(1);
  });

  test('with 30 per cycle the 30th compression starts the breaths and the count restarts from 0', () => {
    const trentieme = instantTic(0, 30, 110);
    const avant = jouer(trentieme - 1, 30).etat;
    expect(avant.compte).toBe(29);
    const pause = jouer(trentieme, 30);
    expect(pause.etat).toEqual({ compte: 0, cycles: 1, finPause: trentieme + 5000 });
    expect(enPause(pause.etat, trentieme + 4999)).toBe(true);
    expect(enPause(pause.etat, trentieme + 5000)).toBe(false);
    // Ticks during the breaths count nothing; the next one is the first of a cycle.
    const apres = jouer(trentieme + 5000, 30);
    expect(apres.etat.compte).toBe(0);
    const suite = jouer(instantTic(0, 40, 110), 30);
    expect(suite.etat.compte).toBe(1);
    expect(suite.sons.filter((s) => s === 'premier')).toHaveLength(2);
  });

  test('the relay comes every relais_s from the start', () => {
    expect(relaisPasses(119_999, 120)).toBe(0);
    expect(relaisPasses(120_000, 120)).toBe(1);
    expect(relaisPasses(250_000, 120)).toBe(2);
  });
});

describe('timer bar', () => {
  test.each([
    [0, { minimum_s: 600, conseille_s: 1200 }, { remplie: 0, repere: 50 }],
    [600_000, { minimum_s: 600, conseille_s: 1200 }, { remplie: 50, repere: 50 }],
    [2_000_000, { minimum_s: 600, conseille_s: 1200 }, { remplie: 100, repere: 50 }],
    [300_000, { minimum_s: 600, conseille_s: 600 }, { remplie: 50, repere: null }],
  ])('%i ms of %o', (ms, o, attendu) => expect(barreMinuterie(ms, o)).toEqual(attendu));
});

describe('abridged texts', () => {
  const fiche = (signes: string, texte: string): Fiche => ({
    id: 'f', titre: 'F', signes, gravite: 'grave', outil: null, sources_textes: [],
    etapes: [
      { texte, precisions: [], source: source(41), suites: [] },
      { texte: 'Entier.', precisions: [], source: source(40), suites: [] },
      { texte: 'Entier.', precisions: [], source: source(41), suites: [] },
    ],
  });
  const catalogue = (f: Fiche, conseil = 'Conseil.'): Catalogue => ({
    territoire: 'fr', fiches: [f], conseils: [{ texte: conseil, source: source(7), source_publique: null }],
  });

  test('the texts still to complete are the ones the engine marks, each named where it stands', () => {
    expect(textesACompleter(catalogue(fiche('Signes.', 'Étape.')))).toEqual([]);
    expect(textesACompleter(catalogue(fiche('Signes.', 'Premiers mots [à compléter]')))).toEqual([
      { genre: 'etape', fiche: 'F', etape: 1, precision: false },
    ]);
    expect(textesACompleter(catalogue(fiche('Douleur dans [à compléter]', 'Étape.')))).toEqual([{ genre: 'signes', fiche: 'F' }]);
    expect(textesACompleter(catalogue(fiche('Signes.', 'Étape.'), 'Se former [à compléter]'))).toEqual([{ genre: 'conseil', conseil: 1 }]);
    const precision = fiche('Signes.', 'Étape.');
    precision.etapes[2] = { ...precision.etapes[2], precisions: ['Entière.', 'De brefs mouvements [à compléter]'] };
    expect(textesACompleter(catalogue(precision))).toEqual([{ genre: 'etape', fiche: 'F', etape: 3, precision: true }]);
    // An ellipsis, or brackets inside a whole text, are no mark.
    expect(textesACompleter(catalogue(fiche('Signes.', 'Objet planté (verre…) : ne pas le retirer.')))).toEqual([]);
    expect(textesACompleter(catalogue(fiche('Signes.', 'Premiers mots …')))).toEqual([]);
  });

  test('signs point to the pages their sheet cites', () => {
    expect(pagesDeFiche(fiche('S …', 'E.'))).toEqual([40, 41]);
  });

  test('the marks as the screen writes them, in the three languages', () => {
    const gb = fusion<Textes>(en, enGB);
    expect(fr.premiersSecours.abrege(10)).toBe(
      'Suite à compléter : lisez la page 10 du référentiel « Premiers secours citoyen » (DGSCGC).',
    );
    expect(en.premiersSecours.abrege(10)).toBe(
      'Still to be completed: read page 10 of the DGSCGC “Premiers secours citoyen” reference.',
    );
    expect(gb.premiersSecours.abrege(10)).toBe(
      'Still to be completed: read page 10 of the DGSCGC ‘Premiers secours citoyen’ reference.',
    );
    expect(fr.premiersSecours.abregePages([40, 41])).toBe(
      'Suite à compléter : lisez les pages 40 et 41 du référentiel « Premiers secours citoyen » (DGSCGC).',
    );
    expect(en.premiersSecours.abregePages([27, 28, 30])).toBe(
      'Still to be completed: read pages 27, 28 and 30 of the DGSCGC “Premiers secours citoyen” reference.',
    );
    const places = [fr.premiersSecours.etapeACompleter('Ne répond pas', 1, true), fr.premiersSecours.etapeACompleter('Arrêt cardiaque', 9, false)];
    expect(fr.premiersSecours.incompletes(places)).toBe(
      'Étapes encore à compléter : Ne répond pas, étape 1 (précision) ; Arrêt cardiaque, étape 9. Elles ne donnent que leurs premiers mots ; lisez-les dans le référentiel « Premiers secours citoyen » (DGSCGC). Ces fiches ne remplacent ni une formation ni les secours.',
    );
    expect(gb.premiersSecours.incompletes([en.premiersSecours.etapeACompleter('Arrêt cardiaque', 9, false)])).toBe(
      'Steps still to be completed: Arrêt cardiaque, step 9. They give only their first words; read them in the DGSCGC ‘Premiers secours citoyen’ reference. These sheets replace neither training nor the emergency services.',
    );
    const document = ['DGSCGC', 'Recommandations PSC', 'décembre 2023', '29/12/2026'] as const;
    expect(fr.premiersSecours.sourcesDocument(...document)).toBe(
      "Textes rédigés d'après : DGSCGC, « Recommandations PSC », édition : décembre 2023, consulté le 29/12/2026.",
    );
    expect(gb.premiersSecours.revenir('Plaie')).toBe('Back to ‘Plaie’');
    const page = ['DGSCGC', 'Recommandations PSC1', 'https://exemple.gouv.fr/p'] as const;
    expect(fr.premiersSecours.sourcesTextes(...page, '18/12/2026')).toBe(
      "Textes rédigés d'après : DGSCGC, « Recommandations PSC1 » (https://exemple.gouv.fr/p), consulté le 18/12/2026.",
    );
    expect(en.premiersSecours.sourcesTextes(...page, '12/18/2026')).toBe(
      'Texts written from: DGSCGC, “Recommandations PSC1” (https://exemple.gouv.fr/p), read on 12/18/2026.',
    );
    expect(gb.premiersSecours.sourcesTextes(...page, '18/12/2026')).toBe(
      'Texts written from: DGSCGC, ‘Recommandations PSC1’ (https://exemple.gouv.fr/p), read on 18/12/2026.',
    );
    expect(gb.premiersSecours.metronome.titre).toBe(en.premiersSecours.metronome.titre);
  });
});

describe('the intervention log', () => {
  test('an unreadable value counts as empty; entries of another shape are left out', () => {
    expect(lireJournal(null)).toEqual([]);
    expect(lireJournal('{pas du json')).toEqual([]);
    expect(lireJournal('{"le":1,"texte":"x"}')).toEqual([]);
    expect(lireJournal('[{"le":1,"texte":"a"},{"le":"2","texte":"b"},null,{"le":3}]')).toEqual([{ le: 1, texte: 'a' }]);
  });

  test('the latest entry of a text', () => {
    const j = [{ le: 1, texte: 'Garrot posé' }, { le: 2, texte: 'Choc délivré' }, { le: 3, texte: 'Garrot posé' }];
    expect(derniereEntree(j, 'Garrot posé')).toEqual({ le: 3, texte: 'Garrot posé' });
    expect(derniereEntree(j, 'Autre')).toBeNull();
  });

  test('the texts the page writes, reads back and copies into the logbook', () => {
    const j = fr.premiersSecours.journal;
    expect(j.arretCompressions('2:00', 3)).toBe('Arrêt des compressions après 2:00, 3 cycle(s)');
    expect(j.debutCompressions(fr.premiersSecours.metronome.cycle(30, 2))).toBe(
      'Début des compressions (30 compressions, 2 insufflations)',
    );
    expect(j.minuterieAtteinte('Refroidissement', 10)).toBe('Refroidissement : 10 minutes atteintes');
    const entrees = [j.entree('14:02', j.ficheOuverte('Saignement abondant')), j.entree('14:03', 'Garrot posé')];
    expect(j.lecture(entrees)).toBe(
      "Journal de l'intervention. 14:02 Fiche ouverte : Saignement abondant. 14:03 Garrot posé.",
    );
    expect(j.carnet(entrees)).toBe('Premiers secours\n14:02 Fiche ouverte : Saignement abondant 14:03 Garrot posé');
  });
});
