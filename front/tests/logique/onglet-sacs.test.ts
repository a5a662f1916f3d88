// @vitest-environment jsdom
import { createElement } from 'react';
import { afterEach, expect, test, vi } from 'vitest';
import { chargerPage, demonterTout, fauxClient, rendre } from './rendu';

afterEach(async () => {
  await demonterTout();
  vi.unstubAllGlobals();
  document.body.innerHTML = '';
});

const animal = (id: number, prenom: string) => ({
  id, prenom, categorie: 'animal' as const, annee_naissance: null, poids_kg: null, traitements: '', allergies: '', notes: '', sac_verifie_le: null,
});

test('with only animals the bag row is not drawn but the animal sub-tabs are', async () => {
  await chargerPage('fr');
  const sac = (m: ReturnType<typeof animal>) => ({
    membre: m, tranche: 'animal', articles: [], affaires_portees: [], porteur: null, porteurs_possibles: [], poids_total_g: 0,
    part_du_poids: null, poids_confie_g: 0, litres_eau: 0, energies_dues: 0, piles_du_foyer: [], verification_due: false, volume_l: null,
  });
  const membres = [animal(1, 'Rex'), animal(2, 'Mina')];
  fauxClient({ sac: (c: unknown) => sac(membres.find((m) => m.id === (c as { membreId: number }).membreId)!), avatars: [] });
  const { OngletSacs } = await import('../../src/ecrans/foyer/sac/OngletSacs');
  const r = await rendre(createElement(OngletSacs, { membres, apparences: null, parametrer: () => {} }));
  await r.attendre(() => r.hote.querySelector('[role=tablist][aria-label="Animaux du foyer"]') !== null);
  await r.attendre(() => r.texte().includes('Sac léger'));
  const onglets = [...r.hote.querySelectorAll('[aria-label="Animaux du foyer"] [role=tab]')].map((b) => b.textContent);
  expect(onglets).toEqual(['Rex', 'Mina']);
  expect(r.hote.querySelector('.rangee-sacs')).toBeNull();
  await r.demonter();
});
