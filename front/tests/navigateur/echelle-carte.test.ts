// The map's scale in the household's units: a French household reads the
// metric bar alone; a Scottish or a US one reads miles and feet beside it,
// on the fixture archive of the tests.
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Browser } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { echelleAuRepos } from './carte-essai';
import { attendre, demarrerPont, dossierBuild, entrerDepuisAccueil, lancerChromium, ouvrir, passerLancement } from './pont';

const SOURCES = join(import.meta.dirname, '../../..');
const captures = join(dossierBuild, 'captures');
let navigateur: Browser;
let carte: string;

beforeAll(async () => {
  mkdirSync(captures, { recursive: true });
  carte = mkdtempSync(join(tmpdir(), 'kavelo-echelle-'));
  execFileSync('python3', [join(SOURCES, 'moteur/tests/cartes/tuiles_essai.py'), join(carte, 'donnees', 'carte', 'tuiles'), 'france']);
  navigateur = await lancerChromium({ webgl: true });
}, 60_000);

afterAll(async () => {
  await navigateur?.close();
  rmSync(carte, { recursive: true, force: true });
});

const FOYERS = [
  { nom: 'fr', langue: 'fr-FR', reglages: { territoire: 'fr' }, entrer: 'Entrer en opérations', nav: 'Navigation principale', page: /^Carte/, barres: [/ (?:k?m)$/] },
  { nom: 'uk', langue: 'en-GB', reglages: { territoire: 'uk', etat: 'SCT' }, entrer: 'Enter operations', nav: 'Main navigation', page: /^Map/, barres: [/ (?:k?m)$/, / (?:mi|ft)$/] },
  { nom: 'us', langue: 'en-US', reglages: { territoire: 'us', etat: 'MT' }, entrer: 'Enter operations', nav: 'Main navigation', page: /^Map/, barres: [/ (?:k?m)$/, / (?:mi|ft)$/] },
] as const;

describe.each(FOYERS)('the map scale of a household in $nom', (foyer) => {
  test('reads the units of its territory', async () => {
    const racine = mkdtempSync(join(tmpdir(), 'kavelo-echelle-racine-'));
    execFileSync('cp', ['-r', join(carte, 'donnees'), racine]);
    const pont = await demarrerPont({ racine, reglages: foyer.reglages });
    try {
      const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: foyer.langue, stockage: { 'kavelo.carte.fond-nuit': 'non' } });
      await passerLancement(page);
      await entrerDepuisAccueil(page, foyer.entrer, foyer.nav);
      await page.getByRole('navigation', { name: foyer.nav }).getByRole('button', { name: foyer.page }).first().click();
      await attendre(page, '.carte-fond[data-prete="oui"]', 60_000);
      await echelleAuRepos(page);
      const barres = await page.locator('.maplibregl-ctrl-scale').allTextContents();
      expect(barres.length, barres.join(' | ')).toBe(foyer.barres.length);
      // Each unit has its bar, whichever the map stacks first.
      for (const unite of foyer.barres) expect(barres.some((b) => unite.test(b.replace(/\s+/g, ' ').trim())), `${unite}: ${barres.join(' | ')}`).toBe(true);
      await page.locator('.maplibregl-ctrl-bottom-left').screenshot({ path: join(captures, `echelle-carte-${foyer.nom}.png`) });
      expect(erreurs).toEqual([]);
      await contexte.close();
    } finally {
      await pont.arreter();
      rmSync(racine, { recursive: true, force: true });
    }
  }, 120_000);
});
