// The page as the user meets it: a real tembra_pont child serving the
// embedded page to Debian's headless chromium.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { appel } from './appels';
import { animationsFinies, choisirOption, demarrerPont, dossierBuild, lancerChromium, ouvrir, passerLancement, passerPorte, recharger, type Pont } from './pont';

let pont: Pont;
let navigateur: Browser;
const captures = join(dossierBuild, 'captures');

beforeAll(async () => {
  mkdirSync(captures, { recursive: true });
  pont = await demarrerPont();
  navigateur = await lancerChromium();
}, 40_000);

afterAll(async () => {
  await navigateur?.close();
  expect(await pont?.arreter()).toBe(0);
});

async function entrerPreparation(page: Page) {
  await passerLancement(page);
  await page.getByRole('button', { name: 'Entrer en préparation' }).click();
  await page.getByRole('navigation', { name: 'Navigation principale' }).waitFor();
}

describe('start and frame', () => {
  test('the launch screen plays, then the frame draws its navigation with no console error', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, {
      avant: async (p) => {
        await expect.poll(() => p.locator('.ecran-lancement').isVisible(), { timeout: 10_000 }).toBe(true);
        await expect.poll(() => p.locator('.lancement-devise').textContent(), { timeout: 10_000 }).toBe('Autonome · hors réseau');
      },
    });
    const lancement = page.locator('.ecran-lancement');
    await lancement.waitFor({ state: 'detached', timeout: 6000 });
    expect(await page.locator('html').getAttribute('lang')).toBe('fr');
    await page.screenshot({ path: join(captures, 'page-fr-accueil.png') });

    await page.getByRole('button', { name: 'Entrer en préparation' }).click();
    const nav = page.getByRole('navigation', { name: 'Navigation principale' });
    await nav.waitFor();
    for (const titre of ['Inventaire', 'Foyer', 'Lieux', 'Risques', 'Plans', 'Carte', 'Premiers secours']) {
      await expect.poll(() => nav.getByRole('button', { name: new RegExp(`^${titre}`) }).count(), { message: titre }).toBeGreaterThan(0);
    }
    expect(await nav.getByRole('button', { name: /^Plans/ }).getAttribute('aria-current')).toBe('page');
    // Preparation opens on the action plan.
    expect(await page.getByRole('heading', { level: 1 }).textContent()).toBe("Votre plan d'action");
    await expect.poll(() => page.title()).toBe("Votre plan d'action · Kavelo");
    await page.screenshot({ path: join(captures, 'page-fr-cadre.png') });
    expect(erreurs).toEqual([]);
    await contexte.close();
  });

  test('the palette (Ctrl+K) ranks Carte first for "cart" and opens it', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont);
    await entrerPreparation(page);
    await page.keyboard.press('Control+k');
    const champ = page.getByRole('searchbox', { name: 'Rechercher une page ou une action' });
    await champ.waitFor();
    await champ.fill('cart');
    const options = page.getByRole('listbox', { name: 'Résultats' }).getByRole('option');
    await expect.poll(() => options.first().locator('.palette-titre').textContent()).toBe('Carte');
    await page.screenshot({ path: join(captures, 'page-fr-palette.png') });
    await champ.press('Enter');
    await expect.poll(() => page.getByRole('heading', { level: 1 }).textContent()).toBe('Carte');
    expect(await page.getByRole('dialog').count()).toBe(0);
    expect(erreurs).toEqual([]);
    await contexte.close();
  });

  test('tembra.mode = operations at start opens the home page with the Operations mode', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { stockage: { 'tembra.mode': 'operations' } });
    await passerLancement(page);
    await page.getByRole('button', { name: 'Entrer en opérations' }).waitFor();
    expect(await page.getByRole('navigation', { name: 'Navigation principale' }).count()).toBe(0);
    await page.keyboard.press('Control+k');
    await page.getByRole('searchbox').fill('parametres');
    await page.getByRole('searchbox').press('Enter');
    const nav = page.getByRole('navigation', { name: 'Navigation principale' });
    await nav.waitFor();
    const operations = nav.getByRole('radio', { name: 'Opérations' });
    expect(await operations.getAttribute('aria-checked')).toBe('true');
    expect(await nav.getByRole('radio', { name: 'Préparation' }).getAttribute('aria-checked')).toBe('false');
    expect(await nav.getByRole('button', { name: /^Messagerie/ }).count()).toBe(1);
    expect(erreurs).toEqual([]);
    await contexte.close();
  });

  test('back with three layers open closes only the topmost', async () => {
    const { page, contexte } = await ouvrir(navigateur, pont);
    await entrerPreparation(page);
    // Away from home, the clock dialog, then the palette.
    await page.locator('.horloge').click();
    const horloge = page.getByRole('dialog', { name: 'Date et heure' });
    await horloge.waitFor();
    await page.keyboard.press('Control+k');
    const palette = page.getByRole('dialog', { name: 'Aller à une page ou une action' });
    await palette.waitFor();

    await page.goBack();
    await palette.waitFor({ state: 'detached' });
    expect(await horloge.isVisible()).toBe(true);
    expect(await page.getByRole('heading', { level: 1 }).textContent()).toBe("Votre plan d'action");

    // Closed by its own button: the next back goes home instead of reopening it.
    await horloge.getByRole('button', { name: 'Fermer' }).click();
    await horloge.waitFor({ state: 'detached' });
    // The closed dialog steps the history back on its own; a back sent before
    // that step lands would be taken for it.
    await page.waitForFunction(() => (history.state as { kavelo?: number } | null)?.kavelo === 1);
    await page.goBack();
    await expect.poll(() => page.getByRole('button', { name: 'Entrer en préparation' }).count()).toBe(1);
    expect(await page.getByRole('dialog').count()).toBe(0);
    await contexte.close();
  });

  test('a British system language starts in British English', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: 'en-GB' });
    await passerLancement(page);
    expect(await page.locator('html').getAttribute('lang')).toBe('en-GB');
    await page.getByRole('button', { name: 'Enter preparation' }).click();
    const nav = page.getByRole('navigation', { name: 'Main navigation' });
    await nav.waitFor();
    expect(await nav.getByRole('button', { name: /^Inventory/ }).count()).toBe(1);
    expect(await nav.getByRole('radio', { name: 'Preparation' }).getAttribute('aria-checked')).toBe('true');
    await expect.poll(() => page.getByRole('heading', { level: 1 }).textContent()).toBe('Your action plan');
    await page.screenshot({ path: join(captures, 'page-en-cadre.png') });
    expect(erreurs).toEqual([]);
    await contexte.close();
  });

  test('a territoire event replaces the territory state: numbers and the first-aid entry follow', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont);
    await entrerPreparation(page);
    const nav = page.getByRole('navigation', { name: 'Navigation principale' });
    expect(await nav.getByRole('button', { name: /^Premiers secours/ }).count()).toBe(1);
    const emettre = (charge: unknown) =>
      fetch(`${pont.adresse}/ipc/plugin:event%7Cemit`, {
        method: 'POST',
        headers: { 'X-Jeton': pont.jeton, 'Content-Type': 'application/json' },
        body: JSON.stringify({ event: 'territoire', payload: charge }),
      });
    // The page listens once its event stream is open.
    await expect.poll(async () => {
      await emettre({ id: 'uk', etat: null, unites: 'britannique', numeros_urgence: [{ id: 'urgences', numero: '999' }, { id: 'nhs111', numero: '111' }] });
      return nav.getByRole('button', { name: /^Premiers secours/ }).count();
    }, { timeout: 10_000, interval: 500 }).toBe(0);
    const numeros = nav.locator('.numeros-urgence li');
    expect(await numeros.count()).toBe(2);
    expect(await numeros.first().getAttribute('title')).toBe('Police, pompiers, ambulance, garde-côtes');
    await page.keyboard.press('Control+b');
    await expect.poll(() => nav.locator('.numeros-urgence.replie').textContent()).toBe('999');
    expect(erreurs).toEqual([]);
    await contexte.close();
  });

  test('the language switch saves the device settings and reloads in English on the settings', async () => {
    // The saved setting stays with this bridge's data.
    const propre = await demarrerPont();
    const { page, contexte, erreurs } = await ouvrir(navigateur, propre);
    await passerLancement(page);
    await page.getByRole('button', { name: 'Entrer en préparation' }).waitFor();
    await page.keyboard.press('Control+k');
    await page.getByRole('searchbox').fill('param');
    await page.getByRole('searchbox').press('Enter');
    await expect.poll(() => page.getByRole('heading', { level: 1 }).textContent()).toBe('Paramètres');
    await page.getByRole('tab', { name: 'Affichage et sécurité' }).click();
    const choix = page.getByRole('button', { name: "Langue de l'interface" });
    expect(await choix.textContent()).toContain('Langue du système (Français)');
    await choisirOption(page, choix, 'English (US)');
    await expect.poll(() => page.locator('html').getAttribute('lang'), { timeout: 10_000 }).toBe('en');
    // The reload locks the page: the code is asked again.
    expect(await passerPorte(page)).toBe('deverrouille');
    await passerLancement(page);
    await expect.poll(() => page.getByRole('heading', { level: 1 }).textContent()).toBe('Settings');
    expect(await page.getByRole('tab', { name: 'Display and security' }).getAttribute('aria-selected')).toBe('true');
    const nav = page.getByRole('navigation', { name: 'Main navigation' });
    expect(await nav.getByRole('button', { name: /^Inventory/ }).count()).toBe(1);
    expect(JSON.parse((await page.evaluate(() => localStorage.getItem('tembra.appareil'))) ?? '{}').langue).toBe('en');
    await page.screenshot({ path: join(captures, 'page-en-parametres.png') });
    expect(erreurs).toEqual([]);
    await contexte.close();
    // A new page on the same data starts in English: the back end kept the choice.
    const suite = await ouvrir(navigateur, propre);
    await passerLancement(suite.page);
    await expect.poll(() => suite.page.locator('html').getAttribute('lang')).toBe('fr');
    // The start reads the settings from the back end and keeps them for the
    // next load: the reload waits for that copy, or it would start in French.
    await expect.poll(() => suite.page.evaluate(() => JSON.parse(localStorage.getItem('tembra.appareil') ?? '{}').langue)).toBe('en');
    await recharger(suite.page);
    await expect.poll(() => suite.page.locator('html').getAttribute('lang')).toBe('en');
    await suite.contexte.close();
    expect(await propre.arreter()).toBe(0);
  });

  test('night mode turns the page red on black and survives a reload', async () => {
    const propre = await demarrerPont();
    const { page, contexte, erreurs } = await ouvrir(navigateur, propre);
    await entrerPreparation(page);
    await page.keyboard.press('Control+Shift+N');
    await expect.poll(() => page.locator('html').getAttribute('data-theme')).toBe('nuit');
    expect(await page.getByRole('button', { name: 'Nuit' }).getAttribute('aria-pressed')).toBe('true');
    expect(await page.locator('#matrice-nuit').getAttribute('values')).toMatch(/^0\.1276 0\.4291 0\.0433 0 0 {2}0 0 0 0 0/);
    const capture = await page.screenshot({ path: join(captures, 'page-fr-nuit.png') });
    // Only red reaches the screen.
    const { PNG } = await import('./png');
    const pixels = PNG(capture);
    expect(pixels.some(([, v, b]) => v > 8 || b > 8)).toBe(false);
    // The page turns red before the back end has the setting: a reload before
    // it lands would read the day setting back.
    await expect.poll(async () => (await appel<{ nuit: boolean }>(propre, 'lire_appareil')).nuit).toBe(true);
    await recharger(page);
    await expect.poll(() => page.locator('html').getAttribute('data-theme')).toBe('nuit');
    await page.getByRole('button', { name: 'Nuit' }).click();
    await expect.poll(() => page.locator('html').getAttribute('data-theme')).toBe(null);
    expect(erreurs).toEqual([]);
    await contexte.close();
    expect(await propre.arreter()).toBe(0);
  });

  // No station connected: the lamp says whether a module is plugged in (the
  // machine's USB serial ports, none on most test machines). The status
  // command answers, so the assistant's lamp shows it on standby (no library
  // is open), and nothing a command did not give.
  test.each([
    {
      langue: 'fr-FR', entrer: 'Entrer en préparation', navigation: 'Navigation principale',
      absente: ['Radio absente', 'Aucun module LoRa branché en USB'],
      detecte: ['Module détecté', 'Branché en USB, liaison non établie'],
      assistant: 'IA en veille',
      jamais: ['pas encore disponible', 'Radio connectée', 'IA active', 'terminal'],
    },
    {
      langue: 'en-US', entrer: 'Enter preparation', navigation: 'Main navigation',
      absente: ['No radio', 'No LoRa module plugged in by USB'],
      detecte: ['Module detected', 'Plugged in by USB, link not established'],
      assistant: 'AI on standby',
      jamais: ['not available yet', 'Radio connected', 'AI active', 'in range'],
    },
  ])('the radio lamp tells whether a module is plugged in, and the assistant\'s standby ($langue)', async (c) => {
    const ports = await appel<string[]>(pont, 'ports_series');
    const [libelle, detail] = ports.length > 0 ? c.detecte : c.absente;
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: c.langue });
    await passerLancement(page);
    await page.getByRole('button', { name: c.entrer }).click();
    const nav = page.getByRole('navigation', { name: c.navigation });
    const radio = nav.locator('.voyant-radio');
    const assistant = nav.locator('.voyant-ia');
    await expect.poll(() => radio.locator('small').textContent()).toBe(detail);
    await expect.poll(() => assistant.locator(':scope > span:not(.voyant)').textContent()).toBe(c.assistant);
    expect(await radio.locator('strong').textContent()).toBe(libelle);
    expect(await radio.locator('.voyant').getAttribute('class')).toBe(ports.length > 0 ? 'voyant ambre' : 'voyant ');
    expect(await assistant.locator('.voyant').getAttribute('class')).toBe('voyant');
    expect(await assistant.getByRole('button').count()).toBe(0);
    const pied = (await nav.locator('.pied-navigation').textContent()) ?? '';
    for (const phrase of c.jamais) expect(pied, phrase).not.toContain(phrase);
    await nav.locator('.pied-navigation').screenshot({ path: join(captures, `page-${c.langue.slice(0, 2)}-voyants.png`) });
    // Folded, only the lamps show; their tooltips keep the detail.
    await page.keyboard.press('Control+b');
    await expect.poll(() => nav.getAttribute('class')).toContain('repliee');
    await expect.poll(() => radio.getAttribute('title')).toBe(`${libelle} · ${detail}`);
    expect(await assistant.getAttribute('title')).toBeNull();
    expect(erreurs).toEqual([]);
    await contexte.close();
  });

  test('narrow windows get the bottom bar and the drawer', async () => {
    const { page, contexte } = await ouvrir(navigateur, pont, { largeur: 390, hauteur: 800 });
    await passerLancement(page);
    await page.getByRole('button', { name: 'Entrer en préparation' }).click();
    const barre = page.getByRole('navigation', { name: 'Pages principales' });
    await barre.waitFor();
    expect(await barre.getByRole('button').count()).toBe(5);
    await barre.getByRole('button', { name: 'Ouvrir le menu' }).click();
    await page.getByRole('navigation', { name: 'Navigation principale' }).waitFor();
    await animationsFinies(page);
    await page.screenshot({ path: join(captures, 'page-fr-tiroir.png') });
    await page.goBack();
    await expect.poll(() => page.getByRole('navigation', { name: 'Navigation principale' }).count()).toBe(0);
    await contexte.close();
  });
});
