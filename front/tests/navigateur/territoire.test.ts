// The household's territory through a real tembra_pont: the choice with its
// state and county, the département, old bag articles brought up to date at
// the next start, and the frame's emergency numbers following the territory
// on an open page.
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { appel } from './appels';
import { demarrerPont, dossierBuild, lancerChromium, ouvrir, passerLancement } from './pont';

let navigateur: Browser;
const captures = join(dossierBuild, 'captures');

beforeAll(async () => {
  mkdirSync(captures, { recursive: true });
  navigateur = await lancerChromium();
}, 40_000);

afterAll(async () => {
  await navigateur?.close();
});

type Numero = { numero: string; court: string };
type Vue = { id: string; etat: string | null; comte: string | null; unites: string; numeros_urgence: Numero[]; region_radio: string };

async function numerosAffiches(page: Page) {
  const nav = page.locator('nav .numeros-urgence li');
  return nav.evaluateAll((lignes) => lignes.map((l) => l.textContent?.trim() ?? ''));
}

async function entrer(page: Page, fr: boolean) {
  await passerLancement(page);
  await page.getByRole('button', { name: fr ? 'Entrer en préparation' : 'Enter preparation' }).click();
  await page.locator('nav .numeros-urgence').waitFor();
}

describe('territory', () => {
  test('the choice, the département and old bag articles survive a restart of the bridge', async () => {
    const racine = mkdtempSync(join(tmpdir(), 'kavelo-territoire-'));
    try {
      let pont = await demarrerPont({ racine });
      const vue = await appel<Vue>(pont, 'choisir_territoire', { id: ' US ', etat: ' ca ', comte: ' Marin ', langue: 'fr' });
      expect([vue.id, vue.etat, vue.comte, vue.unites, vue.region_radio]).toEqual(['us', 'CA', 'Marin', 'imperial', 'US']);
      expect(await appel(pont, 'definir_departement', { code: '2A' })).toBeNull();
      await expect(appel(pont, 'definir_departement', { code: '2a' })).rejects.toThrow('département inconnu : 2a');
      const membre = await appel<number>(pont, 'enregistrer_membre', {
        membre: { id: null, prenom: 'Alex', categorie: 'adulte', annee_naissance: 1988, poids_kg: null, traitements: '', allergies: '', notes: '', sac_verifie_le: null },
      });
      await appel(pont, 'enregistrer_article_sac', {
        article: { id: null, membre_id: membre, nom: 'Gourde et filtre à eau', quantite: 1, poids_g: null, peremption: null, present: true },
      });
      expect(await pont.arreter()).toBe(0);

      pont = await demarrerPont({ racine });
      const relue = await appel<Vue>(pont, 'lire_territoire');
      expect([relue.id, relue.etat, relue.comte]).toEqual(['us', 'CA', 'Marin']);
      expect(relue.numeros_urgence.map((n) => n.numero)).toEqual(['911', '1-800-222-1222', '988']);
      expect(await appel(pont, 'departement')).toBe('2A');
      const sac = await appel<{ articles: { nom: string; present: boolean; quantite: number }[] }>(pont, 'sac', { membreId: membre, leger: false });
      const noms = sac.articles.map((a) => a.nom);
      expect(noms).toContain('Gourde rigide ou poche à eau (type Camelbak)');
      expect(noms).toContain('Filtre à eau adapté à la gourde ou à la poche');
      expect(noms).not.toContain('Gourde et filtre à eau');
      expect(await pont.arreter()).toBe(0);
    } finally {
      rmSync(racine, { recursive: true, force: true });
    }
  });

  test('an open French page follows a territory chosen elsewhere, without reloading', async () => {
    const pont = await demarrerPont();
    try {
      const { page, contexte, erreurs } = await ouvrir(navigateur, pont);
      await entrer(page, true);
      await expect.poll(() => numerosAffiches(page)).toEqual(['15 SAMU', '17 Police', '18 Pompiers', '112 Urgences', '114 SMS']);
      await page.locator('nav .numeros-urgence').screenshot({ path: join(captures, 'territoire-fr-numeros.png') });
      await page.evaluate(() => ((window as unknown as { temoin: number }).temoin = 1));

      // The page listens once its event stream is open: choose until it follows.
      await expect.poll(async () => {
        await appel(pont, 'choisir_territoire', { id: 'us', etat: 'CA', comte: 'Marin', langue: 'fr' });
        return (await numerosAffiches(page)).map((n) => n.split(' ')[0]);
      }, { timeout: 10_000, interval: 500 }).toEqual(['911', '1-800-222-1222', '988']);
      expect(await page.evaluate(() => (window as unknown as { temoin?: number }).temoin)).toBe(1);
      await page.locator('nav .numeros-urgence').screenshot({ path: join(captures, 'territoire-fr-numeros-us.png') });
      expect(erreurs).toEqual([]);
      await contexte.close();
    } finally {
      expect(await pont.arreter()).toBe(0);
    }
  });

  test('an English page shows the numbers with their English short labels', async () => {
    const pont = await demarrerPont();
    try {
      await appel(pont, 'choisir_territoire', { id: 'us', langue: 'en' });
      const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: 'en-US' });
      await entrer(page, false);
      await expect.poll(() => numerosAffiches(page)).toEqual(['911 Emergency', '1-800-222-1222 Poison', '988 Crisis']);
      await page.locator('nav .numeros-urgence').screenshot({ path: join(captures, 'territoire-en-numeros.png') });
      expect(erreurs).toEqual([]);
      await contexte.close();
    } finally {
      expect(await pont.arreter()).toBe(0);
    }
  });
});
