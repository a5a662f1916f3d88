// A French household whose interface is English reads its place analysis in
// English, against a real tembra_pont: the engine's French findings are
// rebuilt from their keys and values.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import type { Browser } from 'playwright-core';
import { afterAll, beforeAll, expect, test } from 'vitest';
import { appel } from './appels';
import { auRepos, demarrerPont, dossierBuild, lancerChromium, ouvrir, passerLancement } from './pont';

const captures = join(dossierBuild, 'captures');
let navigateur: Browser;

beforeAll(async () => {
  mkdirSync(captures, { recursive: true });
  navigateur = await lancerChromium();
}, 40_000);

afterAll(async () => {
  await navigateur?.close();
});

test('the place analysis of a French household in English', async () => {
  const pont = await demarrerPont();
  try {
    await appel<number>(pont, 'enregistrer_habitation', {
      habitation: {
        nom: 'Maison', role: 'principal', commune: 'Brive', logement: 'maison', etage: 0, espace_refuge: false,
        chauffage_combustion: true, groupe_electrogene: true, expositions: ['inondation'], notes: '',
      },
    });
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: 'en-US' });
    await passerLancement(page);
    await page.getByRole('button', { name: 'Enter preparation' }).click();
    await page.getByRole('navigation', { name: 'Main navigation' }).getByRole('button', { name: /^Risks/ }).click();
    await page.getByText('Stove, fireplace or space heater: risk of carbon monoxide poisoning.', { exact: false }).first().waitFor({ timeout: 30_000 });
    await page.getByText('Generator: run it outdoors only, never in a conservatory', { exact: false }).first().waitFor();
    await page.getByText('Declared: flood zone', { exact: false }).first().waitFor();
    await auRepos(page);
    // No French text of the engine is left in the recommendations.
    const textes = await page.locator('.texte-recommandation').allTextContents();
    expect(textes.length).toBeGreaterThan(0);
    for (const t of textes) expect(t).not.toMatch(/ : |Poêle|Groupe électrogène/);
    await page.screenshot({ path: join(captures, 'page-en-analyse-lieu-france.png'), fullPage: true });
    expect(erreurs).toEqual([]);
    await contexte.close();
  } finally {
    expect(await pont.arreter()).toBe(0);
  }
}, 120_000);
