// The household screen as a household uses it, against a real tembra_pont:
// members, grab bags, papers and the sections whose commands are not built.
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { demarrerPont, dossierBuild, lancerChromium, ouvrir, type Pont } from './pont';

let navigateur: Browser;
const captures = join(dossierBuild, 'captures');
const annee = new Date().getFullYear();

beforeAll(async () => {
  mkdirSync(captures, { recursive: true });
  navigateur = await lancerChromium();
}, 40_000);

afterAll(async () => {
  await navigateur?.close();
});

export async function appel<T = unknown>(pont: Pont, nom: string, corps: unknown = {}, entetes: Record<string, string> = {}): Promise<T> {
  const brut = corps instanceof Uint8Array;
  const r = await fetch(`${pont.adresse}/ipc/${encodeURIComponent(nom)}`, {
    method: 'POST',
    headers: { 'X-Jeton': pont.jeton, 'Content-Type': brut ? 'application/octet-stream' : 'application/json', ...entetes },
    body: brut ? corps : JSON.stringify(corps),
  });
  const type = r.headers.get('Content-Type') ?? '';
  const valeur = type.startsWith('application/json') ? await r.json() : new Uint8Array(await r.arrayBuffer());
  if (!r.ok) throw new Error(typeof valeur === 'string' ? valeur : JSON.stringify(valeur));
  return valeur as T;
}

async function passerLancement(page: Page) {
  const lancement = page.locator('.ecran-lancement');
  if (await lancement.count()) await lancement.click({ timeout: 2000 }).catch(() => {});
  await lancement.waitFor({ state: 'detached', timeout: 5000 });
}

// Opens the household screen from the navigation.
export async function ouvrirFoyer(page: Page, langue: 'fr' | 'en' = 'fr') {
  await passerLancement(page);
  await page.getByRole('button', { name: langue === 'fr' ? 'Entrer en préparation' : 'Enter preparation' }).click();
  const nav = page.getByRole('navigation', { name: langue === 'fr' ? 'Navigation principale' : 'Main navigation' });
  await nav.getByRole('button', { name: langue === 'fr' ? /^Foyer/ : /^Household/ }).click();
  await page.getByRole('heading', { level: 1, name: langue === 'fr' ? 'Foyer et stocks' : 'Household and supplies' }).waitFor();
}

// Picks an option of the page's list box.
export async function choisir(page: Page, libelle: string, option: string) {
  await page.getByRole('button', { name: libelle, exact: true }).click();
  await page.getByRole('option', { name: option, exact: true }).click();
}

type Membre = { id: number; prenom: string; categorie: string; annee_naissance: number | null };

describe('members', () => {
  test('a child born last year is stored once as a baby and reads the same after a reload, a restart and in English', async () => {
    const racine = mkdtempSync(join(tmpdir(), 'kavelo-foyer-'));
    let pont = await demarrerPont({ racine });
    try {
      const { page, contexte, erreurs } = await ouvrir(navigateur, pont);
      await ouvrirFoyer(page);
      await page.getByText("Ajoutez les membres du foyer pour préparer leurs sacs et calculer l'autonomie.").waitFor();
      await page.screenshot({ path: join(captures, 'foyer-fr-vide.png') });

      await page.getByRole('button', { name: 'Ajouter un membre' }).first().click();
      await page.getByLabel('Prénom').fill('Zoé');
      await choisir(page, 'Catégorie', 'Enfant');
      await page.getByLabel('Année de naissance').fill(String(annee - 1));
      await page.getByRole('button', { name: 'Enregistrer' }).click();
      const carte = page.locator('.carte-membre', { hasText: 'Zoé' });
      await carte.waitFor();
      const attendu = `Bébé · 1 an · né(e) en ${annee - 1}`;
      await expect.poll(() => carte.locator('.sous-titre').textContent()).toBe(attendu);
      await page.screenshot({ path: join(captures, 'foyer-fr-zoe.png') });

      const membres = await appel<Membre[]>(pont, 'membres');
      expect(membres.map((m) => [m.prenom, m.categorie, m.annee_naissance])).toEqual([['Zoé', 'bebe', annee - 1]]);

      await page.reload();
      await ouvrirFoyer(page);
      await expect.poll(() => page.locator('.carte-membre .sous-titre').textContent()).toBe(attendu);
      expect(erreurs).toEqual([]);
      await contexte.close();

      expect(await pont.arreter()).toBe(0);
      pont = await demarrerPont({ racine });
      const apres = await ouvrir(navigateur, pont);
      await ouvrirFoyer(apres.page);
      await expect.poll(() => apres.page.locator('.carte-membre .sous-titre').textContent()).toBe(attendu);
      expect(apres.erreurs).toEqual([]);
      await apres.contexte.close();

      const anglais = await ouvrir(navigateur, pont, { langue: 'en-US' });
      await ouvrirFoyer(anglais.page, 'en');
      await expect.poll(() => anglais.page.locator('.carte-membre .sous-titre').textContent()).toBe(`Baby · 1 year · born in ${annee - 1}`);
      const texte = (await anglais.page.locator('main').innerText()) ?? '';
      for (const francais of ['Bébé', 'né(e)', 'Ajouter un membre', 'Modifier', 'Supprimer', 'pas encore disponible', 'Membres']) {
        expect(texte, francais).not.toContain(francais);
      }
      expect(texte).not.toMatch(/Command \S+ not found/);
      await anglais.page.screenshot({ path: join(captures, 'foyer-en-zoe.png') });
      expect(anglais.erreurs).toEqual([]);
      await anglais.contexte.close();
    } finally {
      await pont.arreter();
      rmSync(racine, { recursive: true, force: true });
    }
  });
});
