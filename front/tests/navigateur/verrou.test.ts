// The lock as a household meets it, in headless chromium against a real
// tembra_pont: the required code, the lock screen, the emergency wipe, the
// duress code, the quick SOS and the update notice.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { CODE_ESSAI, demarrerPont, dossierBuild, lancerChromium, ouvrir, passerLancement, passerPorte, type Pont } from './pont';
import { appel } from './appels';

let navigateur: Browser;
const captures = join(dossierBuild, 'captures');

beforeAll(async () => {
  mkdirSync(captures, { recursive: true });
  navigateur = await lancerChromium();
}, 40_000);

afterAll(async () => {
  await navigateur?.close();
});

const ecranVerrou = (page: Page) => page.locator('[data-ecran="verrou"]');
const ecranCode = (page: Page) => page.locator('[data-ecran="code-obligatoire"]');

describe('lock, in French', () => {
  let pont: Pont;
  beforeAll(async () => {
    pont = await demarrerPont();
  });
  afterAll(async () => {
    expect(await pont.arreter()).toBe(0);
  });

  test('a fresh data root asks for a code first; once saved, the frame; a reload locks it', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, {
      avant: async (p) => {
        await ecranCode(p).waitFor();
        const code = p.getByLabel('Code (8 caractères au moins, une courte phrase convient)');
        expect(await code.evaluate((e) => e === document.activeElement)).toBe(true);
        await passerLancement(p);
        expect(await p.getByRole('heading', { level: 1 }).textContent()).toBe('Choisir un code');
        const confirmation = p.getByLabel('Confirmation');
        const enregistrer = p.getByRole('button', { name: 'Enregistrer le code' });
        await code.fill('  abcdefg  ');
        await confirmation.fill('  abcdefg  ');
        expect(await enregistrer.isDisabled()).toBe(true);
        await code.fill(CODE_ESSAI);
        await confirmation.fill('');
        expect(await enregistrer.isDisabled()).toBe(true);
        await confirmation.fill(`${CODE_ESSAI}x`);
        await enregistrer.click();
        await p.getByText('Les deux saisies diffèrent.').waitFor();
        await p.screenshot({ path: join(captures, 'verrou-fr-code-obligatoire.png') });
        expect(await appel(pont, 'etat_verrou')).toMatchObject({ actif: false });
      },
    });
    // The shared step saved the code: the frame at once, not the lock screen.
    expect(await page.locator('.cadre').count()).toBe(1);
    expect(await ecranVerrou(page).count()).toBe(0);
    expect(await appel(pont, 'etat_verrou')).toEqual({ actif: true, contrainte: false, attente_s: 0 });

    await page.reload();
    await ecranVerrou(page).waitFor();
    await passerLancement(page);
    expect(await page.getByRole('heading', { level: 1 }).textContent()).toBe('Kavelo verrouillé');
    const champ = page.getByLabel('Code de verrouillage');
    expect(await champ.getAttribute('inputmode')).toBe('numeric');
    expect(await page.getByRole('group', { name: 'Clavier' }).getByRole('button').count()).toBe(11);
    const ouvrirBouton = page.getByRole('button', { name: 'Ouvrir' });
    expect(await ouvrirBouton.isDisabled()).toBe(true);

    await champ.fill('mauvais');
    await ouvrirBouton.click();
    await page.getByText('Code incorrect.').waitFor();
    expect(await champ.inputValue()).toBe('');
    await page.screenshot({ path: join(captures, 'verrou-fr-ecran.png') });
    // The right code, after one wrong one, opens the frame.
    await champ.fill(`  ${CODE_ESSAI}  `);
    await ouvrirBouton.click();
    await page.locator('.cadre').waitFor();
    expect(erreurs).toEqual([]);
    await contexte.close();
  });

  test('three wrong codes bring the 30-second wait; the keypad types and erases digits', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont);
    await page.reload();
    await ecranVerrou(page).waitFor();
    await passerLancement(page);
    const champ = page.getByLabel('Code de verrouillage');
    const clavier = page.getByRole('group', { name: 'Clavier' });
    for (const k of ['1', '2', '3']) await clavier.getByRole('button', { name: k, exact: true }).click();
    await clavier.getByRole('button', { name: 'Effacer un chiffre' }).click();
    expect(await champ.inputValue()).toBe('12');
    // The countdown runs on the page's clock, held still from here: it is
    // read when the third answer comes, however slow the machine.
    await page.clock.install();
    await page.clock.pauseAt(Date.now() + 1000);
    for (let i = 0; i < 3; i += 1) {
      await champ.fill(`faux${i}`);
      await page.getByRole('button', { name: 'Ouvrir' }).click();
      await expect.poll(() => champ.inputValue()).toBe('');
      // The check is done when the button reads "Ouvrir" again.
      await expect.poll(() => page.getByRole('button', { name: 'Ouvrir' }).count(), { timeout: 20_000 }).toBe(1);
    }
    await page.getByText('Nouvel essai possible dans 30 s.').waitFor();
    await page.clock.runFor(1000);
    await page.getByText('Nouvel essai possible dans 29 s.').waitFor();
    expect(await page.getByText('Code incorrect.').count()).toBe(1);
    await page.screenshot({ path: join(captures, 'verrou-fr-attente.png') });
    expect(erreurs).toEqual([]);
    await contexte.close();
  });
});

describe('quick SOS and the update notice, over the lock screen', () => {
  test('a French household: "SOS non envoyé" with no radio module chosen yet, the phone line, "Réessayer"', async () => {
    const pont = await demarrerPont();
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont);
    await page.reload();
    await ecranVerrou(page).waitFor();
    await passerLancement(page);
    // The keys are held on the page's clock, which the test runs forward.
    await page.clock.install();
    await page.keyboard.down('Control');
    await page.keyboard.down('Shift');
    await page.keyboard.down('S');
    const sos = page.getByRole('alertdialog', { name: 'SOS rapide' });
    await sos.getByText('SOS dans').waitFor();
    await page.clock.runFor(2300);
    await page.keyboard.up('S');
    await page.keyboard.up('Shift');
    await page.keyboard.up('Control');
    await sos.getByText('SOS non envoyé').waitFor();
    // The station answers: the SOS could not connect it, and says why.
    expect(await sos.getByText("Choisissez d'abord le port du module dans Paramètres, Messagerie.").count()).toBe(1);
    expect(await sos.getByText('Si le réseau téléphonique fonctionne : 112.').count()).toBe(1);
    expect(await sos.getByRole('button', { name: 'Réessayer' }).count()).toBe(1);
    expect(await sos.textContent()).not.toMatch(/not found/);
    await page.screenshot({ path: join(captures, 'sos-fr-erreur.png') });
    await sos.getByRole('button', { name: 'Fermer' }).click();
    expect(await sos.count()).toBe(0);

    // Released early, nothing is sent.
    await page.keyboard.down('Control');
    await page.keyboard.down('Shift');
    await page.keyboard.down('S');
    await sos.getByText('SOS dans').waitFor();
    await page.clock.runFor(1000);
    await page.keyboard.up('Shift');
    await expect.poll(() => sos.count(), { timeout: 5000 }).toBe(0);
    await page.keyboard.up('S');
    await page.keyboard.up('Control');

    // No update card: the versions plug-in is not in this version.
    expect(await page.locator('.nouvelle-version').count()).toBe(0);
    expect(erreurs).toEqual([]);
    await contexte.close();
    expect(await pont.arreter()).toBe(0);
  });
});

describe('emergency wipe and duress code', () => {
  test('in English, typing ERASE wipes (the back end receives EFFACER) and the page starts over with no French text', async () => {
    const pont = await demarrerPont();
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: 'en-US' });
    await page.reload();
    await ecranVerrou(page).waitFor();
    await passerLancement(page);
    expect(await page.getByRole('heading', { level: 1 }).textContent()).toBe('Kavelo locked');
    await page.getByRole('button', { name: 'Emergency wipe' }).click();
    const champ = page.getByLabel('Type ERASE');
    const effacer = page.getByRole('button', { name: 'Erase now' });
    await champ.fill('EFFACER');
    expect(await effacer.isDisabled()).toBe(true);
    await champ.fill('erase');
    expect(await effacer.isDisabled()).toBe(true);
    await champ.fill('ERASE ');
    expect(await effacer.isDisabled()).toBe(false);
    await page.screenshot({ path: join(captures, 'verrou-en-effacement.png') });
    const envoi = page.waitForRequest((r) => r.url().endsWith('/ipc/effacer_donnees_personnelles'));
    await effacer.click();
    expect(JSON.parse((await envoi).postData() ?? '{}')).toEqual({ confirmation: 'EFFACER' });
    await ecranCode(page).waitFor({ timeout: 30_000 });
    await passerLancement(page);
    expect(await page.getByRole('heading', { level: 1 }).textContent()).toBe('Choose a code');
    const texte = (await page.locator('body').innerText()).toLowerCase();
    for (const francais of ['choisir', 'code (8', 'caractères', 'enregistrer', 'données']) expect(texte).not.toContain(francais);
    expect(await appel(pont, 'etat_verrou')).toEqual({ actif: false, contrainte: false, attente_s: 0 });
    await page.screenshot({ path: join(captures, 'verrou-en-apres-effacement.png') });
    expect(erreurs).toEqual([]);
    await contexte.close();
    expect(await pont.arreter()).toBe(0);
  });

  test('in French, "effacer" keeps the button disabled and "EFFACER " enables it', async () => {
    const pont = await demarrerPont();
    const { page, contexte } = await ouvrir(navigateur, pont);
    await page.reload();
    await ecranVerrou(page).waitFor();
    await passerLancement(page);
    await page.getByRole('button', { name: "Effacement d'urgence" }).click();
    const champ = page.getByLabel('Recopiez EFFACER');
    const effacer = page.getByRole('button', { name: 'Effacer maintenant' });
    await champ.fill('effacer');
    expect(await effacer.isDisabled()).toBe(true);
    await champ.fill('EFFACER ');
    expect(await effacer.isDisabled()).toBe(false);
    await page.getByRole('button', { name: 'Annuler' }).click();
    await page.getByLabel('Code de verrouillage').waitFor();
    await contexte.close();
    expect(await pont.arreter()).toBe(0);
  });

  test('the duress code typed on the lock screen wipes silently and the page starts over', async () => {
    const pont = await demarrerPont();
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont);
    expect(await appel(pont, 'definir_code_contrainte', { actuel: CODE_ESSAI, contrainte: '7391' })).toBeNull();
    await page.reload();
    await ecranVerrou(page).waitFor();
    await passerLancement(page);
    const clavier = page.getByRole('group', { name: 'Clavier' });
    for (const k of '7391') await clavier.getByRole('button', { name: k, exact: true }).click();
    await page.getByRole('button', { name: 'Ouvrir' }).click();
    await ecranCode(page).waitFor({ timeout: 30_000 });
    expect(await page.getByRole('alert').count()).toBe(0);
    expect(await appel(pont, 'etat_verrou')).toEqual({ actif: false, contrainte: false, attente_s: 0 });
    // The household starts again from the required code.
    expect(await passerPorte(page)).toBe('code-choisi');
    expect(erreurs).toEqual([]);
    await contexte.close();
    expect(await pont.arreter()).toBe(0);
  });
});
