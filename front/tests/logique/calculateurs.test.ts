import { describe, expect, it, test } from 'vitest';
import {
  casesBatterie, demandeSolaire, dureeSaisie, ligneSources, lireFormulaireSolaire, lireNombre, plageDemiZone,
  rectanglesPanneaux, regionEnvoyee, SOLAIRE_DEFAUT, texteJours,
} from '../../src/ecrans/calculateurs/logique';

const refs = { art: 'art.', section: 'section', fiche: 'fiche', p: 'p.' };
const jours = { inconnu: '—', plusDeDixAns: 'plus de dix ans', valeur: (n: string) => `${n} j` };
const nombre = (n: number, d: number) => n.toFixed(d).replace('.', ',');

describe('calculateurs', () => {
  it('lit les nombres tapés et la durée libre', () => {
    expect(lireNombre('7,5')).toBe(7.5);
    expect(lireNombre(' 3.25 ')).toBe(3.25);
    expect(lireNombre('')).toBeNull();
    expect(lireNombre('abc')).toBeNull();
    expect(dureeSaisie('7,5')).toBe(7.5);
    for (const t of ['0', '-3', '', 'x']) expect(dureeSaisie(t)).toBeNull();
  });

  it('écrit les jours', () => {
    expect(texteJours(null, jours, nombre)).toBe('—');
    expect(texteJours(2.5, jours, nombre)).toBe('2,5 j');
    expect(texteJours(12.4, jours, nombre)).toBe('12 j');
    expect(texteJours(3650, jours, nombre)).toBe('plus de dix ans');
  });

  it('garde le formulaire solaire par-dessus les défauts', () => {
    expect(lireFormulaireSolaire(null)).toEqual(SOLAIRE_DEFAUT);
    expect(lireFormulaireSolaire('{pas du json')).toEqual(SOLAIRE_DEFAUT);
    expect(lireFormulaireSolaire('[1]')).toEqual(SOLAIRE_DEFAUT);
    const f = lireFormulaireSolaire('{"region":"sud-est","appareils":"x"}');
    expect(f.region).toBe('sud-est');
    expect(f.appareils).toEqual([]);
    expect(f.batterie).toBe('lithium');
  });

  it('envoie la région et la saison sauf quand un ensoleillement est saisi', () => {
    const d = demandeSolaire({ ...SOLAIRE_DEFAUT, jours_autonomie: '' }, 'nord');
    expect(d).toMatchObject({ region: 'nord', saison: 'hiver', ensoleillement: null, jours_autonomie: 0 });
    const s = demandeSolaire({ ...SOLAIRE_DEFAUT, ensoleillement: '4', rendement_onduleur: '0,85' }, 'nord');
    expect(s).toMatchObject({ region: null, saison: null, ensoleillement: 4, rendement_onduleur: 0.85 });
    expect(regionEnvoyee('corse', ['nord', 'corse'], null)).toBe('corse');
    expect(regionEnvoyee('XX', ['AK', 'AZ'], 'CA')).toBe('CA');
    expect(regionEnvoyee('CA', ['AK'], 'CA')).toBe('CA');
    expect(regionEnvoyee('XX', ['AK', 'AZ'], null)).toBe('AK');
    expect(regionEnvoyee('XX', [], null)).toBeNull();
  });

  it('compte les panneaux et les cases de batterie', () => {
    expect(rectanglesPanneaux(1098.8)).toEqual({ dessines: 11, reste: 0 });
    expect(rectanglesPanneaux(3000)).toEqual({ dessines: 24, reste: 6 });
    expect(rectanglesPanneaux(0)).toEqual({ dessines: 0, reste: 0 });
    expect(casesBatterie(3)).toBe(3);
    expect(casesBatterie(0)).toBe(1);
    expect(casesBatterie(2.1)).toBe(3);
    expect(casesBatterie(20)).toBe(14);
  });

  it('donne la plage des demi-zones USDA', () => {
    expect(plageDemiZone('7b')).toEqual([5, 10]);
    expect(plageDemiZone('1a')).toEqual([-60, -55]);
    expect(plageDemiZone('13b')).toEqual([65, 70]);
    for (const z of ['6B', '14a', '0b', 'a', '6']) expect(plageDemiZone(z)).toBeNull();
  });

  it('écrit la ligne des sources de la fiche', () => {
    const ligne = ligneSources(
      [
        { document: 'arrete-plantes-toxiques-2020', libelle: 'Arrêté', page: 3 },
        { document: 'kavelo-preparation', libelle: 'Fiches', page: 1 },
        { document: 'arrete-plantes-toxiques-2020', libelle: 'Arrêté', page: 5 },
        { document: 'ars-champignons', libelle: 'ARS', page: 1 },
        { document: 'loi', libelle: 'Loi', page: 2, article: 'L. 12' },
      ],
      refs,
    );
    expect(ligne).toBe('Arrêté, section 3 ; Fiches, fiche 1 ; ARS, p. 1 ; Loi, art. L. 12');
  });
});

import { axeFrise, barreFrise, midi, nomLegume } from '../../src/ecrans/calculateurs/logique';

describe('frise des médicaments', () => {
  const jour = 86_400_000;
  it('borne l’axe entre 90 et 730 jours', () => {
    const court = axeFrise('2026-01-01', ['2026-01-20', null]);
    expect((court.fin - court.debut) / jour).toBeCloseTo(90, 5);
    const long = axeFrise('2026-01-01', ['2031-01-01']);
    expect((long.fin - long.debut) / jour).toBeCloseTo(730, 5);
    const moyen = axeFrise('2026-01-01', ['2026-07-01', '2026-05-01']);
    expect(moyen.fin).toBe(midi('2026-07-01'));
  });

  it('dessine la barre, sa partie estimée et la hachure après péremption', () => {
    const axe = axeFrise('2026-01-01', ['2026-12-27']);
    const sansSortie = barreFrise(axe, '2026-07-01', null);
    expect(sansSortie.estimee).toBe(true);
    expect(sansSortie.fin).toBeCloseTo(sansSortie.marque!, 10);
    const sansRien = barreFrise(axe, null, null);
    expect(sansRien.fin).toBe(1);
    expect(sansRien.marque).toBeNull();
    const depasse = barreFrise(axe, '2026-04-01', '2026-10-01');
    expect(depasse.estimee).toBe(false);
    expect(depasse.fin).toBeCloseTo(depasse.marque!, 10);
    expect(depasse.hachure![0]).toBeCloseTo(depasse.marque!, 10);
    expect(depasse.hachure![1]).toBeGreaterThan(depasse.hachure![0]);
    expect(barreFrise(axe, '2026-10-01', '2026-04-01').hachure).toBeNull();
  });
});

// The garden base's "PDT" is spelt out as its own cycle lines do; nothing else moves.
test.each([
  ['PDT conservation', 'Pomme de terre conservation'],
  ['PDT primeur', 'Pomme de terre primeur'],
  ['PDT', 'Pomme de terre'],
  ['Patate douce', 'Patate douce'],
  ['PDTX', 'PDTX'],
])('vegetable %s reads %s', (nom, attendu) => {
  expect(nomLegume(nom)).toBe(attendu);
});
