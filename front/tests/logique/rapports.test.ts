// @vitest-environment jsdom
// The page's own crash reporter follows the settings' switch at once: the
// back end's answer to regler_rapports decides whether its next event leaves.
import { describe, expect, test } from 'vitest';
import { creerRapporteur, reglerRapports } from '../../src/cadre/rapports';

describe('the page reporter and the error-report switch', () => {
  const monter = () => {
    const postes: string[] = [];
    const r = creerRapporteur('https://collecteur.invalid/api/1/store/', (corps) => postes.push(corps));
    return { postes, r };
  };

  test.each([
    ['switched off', false, 0],
    ['switched back on', true, 1],
  ] as const)('an answer of %s decides the next event', async (_nom, reponse, attendus) => {
    const { postes, r } = monter();
    r.permettre(!reponse);
    const demandes: boolean[] = [];
    const v = await reglerRapports(reponse, async (a) => (demandes.push(a), reponse), r);
    expect(v).toBe(reponse);
    expect(demandes).toEqual([reponse]);
    r.signaler(new Error('carte vide'), false);
    expect(postes).toHaveLength(attendus);
  });

  test('a refused switch leaves the reporter as it was', async () => {
    const { postes, r } = monter();
    await expect(reglerRapports(false, async () => { throw new Error('Lecture seule'); }, r)).rejects.toThrow();
    r.signaler(new Error('x'), true);
    expect(postes).toHaveLength(1);
  });

  test('a sent event carries its message and the trail without queries', () => {
    const { postes, r } = monter();
    r.noterFil({ categorie: 'navigation', from: '/stocks?q=eau', to: '/carte#pt' });
    r.signaler(new Error('carte vide'), true);
    const e = JSON.parse(postes[0]);
    expect(e.exception.values[0]).toMatchObject({ type: 'Error', value: 'carte vide', mechanism: { handled: true } });
    expect(e.breadcrumbs[0]).toMatchObject({ from: '/stocks', to: '/carte' });
  });

  test('without an endpoint nothing is ever posted', () => {
    const postes: string[] = [];
    const r = creerRapporteur('', (c) => postes.push(c));
    r.signaler(new Error('x'), false);
    expect(r.actif).toBe(false);
    expect(postes).toEqual([]);
  });
});
