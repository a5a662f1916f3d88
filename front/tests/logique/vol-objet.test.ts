// @vitest-environment jsdom
// The flight drawn, or not, over a real DOM.
import { createElement } from 'react';
import { expect, test, vi } from 'vitest';
import { chargerPage, rendre } from './rendu';

test.each([
  [true, 0],
  [false, 1],
])('mouvement réduit %s : %i image en vol', async (reduit, images) => {
  await chargerPage('fr');
  vi.stubGlobal('matchMedia', (q: string) => ({ matches: reduit && q.includes('reduce') }));
  Element.prototype.animate = vi.fn(() => ({ cancel() {}, onfinish: null }) as unknown as Animation);
  const { VolObjet } = await import('../../src/composants/VolObjet');
  const depart = document.createElement('span');
  const cible = document.createElement('span');
  document.body.append(depart, cible);
  const arrive = vi.fn();
  const r = await rendre(createElement(VolObjet, { image: 'x.png', depart, cible, sens: 'entree', arrive }));
  expect(r.hote.querySelectorAll('img.vol-objet')).toHaveLength(images);
  // With no flight drawn, the landing comes at once (the bag only bounces).
  expect(arrive).toHaveBeenCalledTimes(reduit ? 1 : 0);
  await r.demonter();
});

test('TachesFaites sans tâche ne rend rien', async () => {
  await chargerPage('fr');
  const { TachesFaites } = await import('../../src/composants/TachesFaites');
  const r = await rendre(createElement('ul', null, createElement(TachesFaites, { nombre: 0, children: 'x' })));
  expect(r.hote.innerHTML).toBe('<ul></ul>');
  await r.demonter();
});
