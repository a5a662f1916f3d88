// The packs' page rules: what a download fetches with its companions, the
// confirmation's totals, durations, the 30-second rate, the packs page's
// groups and the complete set's selection against the free space.
import { describe, expect, test } from 'vitest';
import {
  budgetSelection, cocherCeQuiTient, DebitGlissant, groupesPacks, jaugePleine, manquePour, modulesSelection, packsAChercher,
  texteDuree, totauxConfirmation, type VuePack,
} from '../../src/ecrans/boutique/regles-packs';
import { fr } from '../../src/langues/fr';

const p = (id: string, champs: Partial<VuePack> = {}): VuePack => ({ id, nom: id.toUpperCase(), octets: 0, ...champs });

describe('the packs to fetch', () => {
  test('a companion already installed, or announced, is skipped', () => {
    const packs = [
      p('a', { avec: ['b', 'c', 'd', 'absent'] }),
      p('b', { installe: true }),
      p('c', { bientot: true }),
      p('d', { installe: true, incomplet: true }),
    ];
    expect(packsAChercher(packs[0], packs).map((x) => x.id)).toEqual(['a', 'd']);
    expect(packsAChercher({ ...packs[0], installe: true }, packs).map((x) => x.id)).toEqual(['d']);
  });
});

describe('the confirmation', () => {
  test('totals add up, the first measured rate is kept, and a free space differing between packs is not common', () => {
    const e = (octets: number, reste: number, libre: number | null, debit: number | null, telechargement?: number) =>
      ({ octets, reste, libre, debit, telechargement, reste_telechargement: telechargement });
    const t = totauxConfirmation([p('a', { nom: 'A' }), p('b', { nom: 'B' }), p('c', { nom: 'C' })],
      [e(100, 40, 1000, null, 60), e(50, 50, 1000, 7), e(10, 10, 1000, 9)]);
    expect(t).toEqual({ nom: 'A », avec « B », « C', octets: 160, reste: 100, transfert: 120, resteTransfert: 120, debit: 7, libre: 1000 });
    expect(totauxConfirmation([p('a'), p('b')], [e(1, 1, 10, null), e(1, 1, 20, null)]).libre).toBeNull();
    expect(totauxConfirmation([p('a'), p('b')], [e(1, 1, 10, null), e(1, 1, null, null)]).libre).toBeNull();
  });

  test.each([
    [270e6 / 1.5e6, 'environ 3 min'],
    [59, "moins d'une minute"],
    [0, "moins d'une minute"],
    [3600, 'environ 1 h'],
    [3600 + 7 * 60, 'environ 1 h 07'],
  ])('%d s reads "%s"', (s, texte) => {
    expect(texteDuree(s, fr.suiviTelechargement.duree)).toBe(texte);
  });

  test('the rate covers the last 30 s and starts again when the done part goes back', () => {
    const d = new DebitGlissant();
    d.noter(0, 0);
    d.noter(1000, 1000);
    expect(d.debit(1500)).toBeNull();  // the oldest sample is not 2 s old
    d.noter(4000, 2000);
    expect(d.debit(2000)).toBe(2000);
    d.noter(94000, 32000);  // the samples older than 30 s fall out
    expect(d.debit(32000)).toBe((94000 - 4000) / 30);
    d.noter(500, 33000);  // went back: only this sample remains
    expect(d.debit(40000)).toBeNull();
    d.noter(2500, 35000);
    expect(d.debit(35000)).toBe(1000);
  });
});

describe('the packs page', () => {
  const catalogue = [
    p('essentiel', { gratuit: true }),
    p('carte-france', { composant: true }),
    p('assistant-ia', { avec: ['wikipedia-medecine'] }),
    p('wikipedia-medecine'),
    p('integral-france', { inclut: ['carte-france', 'assistant-ia'] }),
    p('suisse'), p('royaume-uni'), p('ancien', { retire: true }),
    p('us-region-1'), p('us-region-5'), p('integral-us', { inclut: ['us-region-1'] }),
  ];
  test.each([
    ['fr', null, ['essentiel'], ['assistant-ia', 'integral-france', 'us-region-1', 'us-region-5', 'integral-us'], ['suisse', 'royaume-uni'], []],
    ['uk', null, ['essentiel'], ['assistant-ia', 'integral-france', 'suisse', 'royaume-uni', 'us-region-1', 'us-region-5', 'integral-us'], [], []],
    ['us', 'OH', ['essentiel'], ['assistant-ia', 'integral-france', 'suisse', 'royaume-uni', 'integral-us'], [], ['us-region-5', 'us-region-1']],
  ] as const)('groups for %s', (territoire, etat, base, complets, voisins, regionaux) => {
    const g = groupesPacks(catalogue, territoire, etat);
    expect(g.base.map((x) => x.id)).toEqual(base);
    expect(g.complets.map((x) => x.id)).toEqual(complets);
    expect(g.voisins.map((x) => x.id)).toEqual(voisins);
    expect(g.regionaux.map((x) => x.id)).toEqual(regionaux);
  });

  const G = 1e9;
  const complet = p('integral-france', { inclut: ['m6', 'm3', 'm2', 'grand', 'petit', 'fonction'] });
  const modules = [
    complet,
    p('m6', { octets: 6 * G, libre: 12 * G }), p('m3', { octets: 3 * G }), p('m2', { octets: 2 * G }),
    p('grand', { octets: 20 * G }), p('petit', { octets: 0.5 * G }), p('fonction', { fonction: true }),
  ];

  test('12 GB free leave a 10 GB budget; 6 + 3 GB checked fill the gauge and a 2 GB module no longer fits by 1 GB', () => {
    const { modules: m, fonctions } = modulesSelection(complet, modules);
    expect(fonctions.map((x) => x.id)).toEqual(['fonction']);
    const budget = budgetSelection(m);
    expect(budget).toBe(10 * G);
    const coches = new Set(['m6', 'm3']);
    expect(jaugePleine(m, coches, budget)).toBe(true);
    const m2 = m.find((x) => x.pack.id === 'm2')!;
    expect(manquePour(m2, m, coches, budget)).toBe(1 * G);
    expect(fr.boutique.selection.neTientPlus('1 Go')).toBe('Ne tient plus : il manque 1 Go. Décochez autre chose ou passez sur une carte microSD.');
  });

  test('"tick what fits" skips a module too large and takes a smaller one after it', () => {
    const { modules: m } = modulesSelection(complet, modules);
    const r = cocherCeQuiTient(m, new Set(), budgetSelection(m));
    expect([...r]).toEqual(['m6', 'm3', 'petit']);
    // With no known free space everything selectable is taken.
    const sansPlace = modulesSelection(complet, modules.map((x) => ({ ...x, libre: null })));
    expect(budgetSelection(sansPlace.modules)).toBeNull();
    expect([...cocherCeQuiTient(sansPlace.modules, new Set(), null)]).toEqual(['m6', 'm3', 'm2', 'grand', 'petit']);
  });
});
