// The Bluetooth module of the messaging settings against a real tembra_pont
// and BlueZ played by python3-dbusmock: the search, the list strongest
// first, the choice saved as "ble:<id>", an empty search, a failure, and
// the search asked from elsewhere, in French and in English.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, test } from 'vitest';
import { appel, parLaPalette } from './appels';
import { demarrerBluez, type Bluez } from './bluez-essai';
import { demarrerPont, dossierBuild, lancerChromium, ouvrir, passerLancement } from './pont';

let navigateur: Browser;
const captures = join(dossierBuild, 'captures');
const SERVICE = '6ba1b218-15a8-461f-9fa8-5dcae273eafd';

beforeAll(async () => {
  mkdirSync(captures, { recursive: true });
  navigateur = await lancerChromium();
}, 40_000);

afterAll(async () => {
  await navigateur?.close();
});

async function ouvrirMessagerie(page: Page, langue: 'fr' | 'en') {
  await passerLancement(page);
  await parLaPalette(page, langue === 'fr' ? 'param' : 'settings', 1);
  await page.getByRole('heading', { level: 1, name: langue === 'fr' ? 'Paramètres' : 'Settings' }).waitFor();
  await page.getByRole('tab', { name: langue === 'fr' ? 'Messagerie' : 'Messages' }).click();
}

function peupler(bluez: Bluez) {
  bluez.appeler('/', 'org.bluez.Mock.AjouterAdaptateur', 'hci0');
  const module = (adresse: string, props: string) => bluez.appeler('/', 'org.bluez.Mock.AjouterModule', 'hci0', adresse, props, 'module');
  module('0A:1B:2C:3D:4E:5F', `{'RSSI': <int16 -78>, 'UUIDs': <['${SERVICE}']>}`);
  module('C0:FF:EE:00:00:02', `{'Name': <'Module cuisine'>, 'RSSI': <int16 -50>, 'UUIDs': <['${SERVICE}']>}`);
  module('C0:FF:EE:00:00:03', `{'Name': <'Grenier'>, 'RSSI': <int16 -90>, 'UUIDs': <['${SERVICE}']>}`);
}

// Each test on a bus and a bridge of its own: side by side, their scans' waits overlap.
describe.concurrent('Bluetooth module in the messaging settings', () => {
  test('search, list strongest first, choose and save, in French and in English', async ({ expect }) => {
    const bluez = await demarrerBluez();
    const pont = await demarrerPont({ environnement: { DBUS_SYSTEM_BUS_ADDRESS: bluez.adresse } });
    try {
      peupler(bluez);
      const { page, contexte, erreurs } = await ouvrir(navigateur, pont);
      await ouvrirMessagerie(page, 'fr');
      const bloc = page.getByRole('region', { name: 'Module Bluetooth' });
      const bouton = bloc.getByRole('button', { name: 'Rechercher les modules Bluetooth' });
      await bouton.click();
      await bloc.getByRole('button', { name: 'Recherche en cours…' }).waitFor();
      const lignes = bloc.locator('.modules-bluetooth li');
      await expect.poll(() => lignes.count(), { timeout: 30_000 }).toBe(3);
      expect(await lignes.allTextContents()).toEqual([
        'Module cuisinesignal fort (-50 dBm)Choisir',
        'Module Meshtasticsignal correct (-78 dBm)Choisir',
        'Grenier' + 'signal faible (-90 dBm)Choisir',
      ]);
      await page.screenshot({ path: join(captures, 'module-bluetooth-liste.png'), fullPage: true });
      await lignes.nth(0).getByRole('button', { name: 'Choisir' }).click();
      await expect.poll(() => bloc.locator('.module-choisi').textContent()).toBe('Module Bluetooth choisi : Module cuisine (C0:FF:EE:00:00:02)');
      expect(await lignes.nth(0).getByRole('button', { name: 'Choisi' }).isDisabled()).toBe(true);
      // The choice is the form's: its one "Enregistrer" saves it with the rest.
      const onglet = page.getByRole('tabpanel', { name: 'Messagerie' });
      await onglet.getByRole('button', { name: 'Enregistrer', exact: true }).click();
      await onglet.getByRole('status').getByText('Réglages enregistrés.').waitFor();
      const p = await appel<{ messagerie: { port: string; nom_module: string } }>(pont, 'lire_parametres');
      expect(p.messagerie.port).toBe('ble:C0:FF:EE:00:00:02');
      expect(p.messagerie.nom_module).toBe('Module cuisine');
      expect(await bloc.getByText('123456').count()).toBe(1);
      expect(erreurs).toEqual([]);
      await contexte.close();

      const anglais = await ouvrir(navigateur, pont, { langue: 'en-US' });
      await ouvrirMessagerie(anglais.page, 'en');
      const block = anglais.page.getByRole('region', { name: 'Bluetooth module' });
      await expect.poll(() => block.locator('.module-choisi').textContent()).toBe('Chosen Bluetooth module: Module cuisine (C0:FF:EE:00:00:02)');
      await block.getByRole('button', { name: 'Search for Bluetooth modules' }).click();
      const rows = block.locator('.modules-bluetooth li');
      await expect.poll(() => rows.count(), { timeout: 30_000 }).toBe(3);
      expect(await rows.allTextContents()).toEqual([
        'Module cuisinestrong signal (-50 dBm)Chosen',
        'Module Meshtasticfair signal (-78 dBm)Choose',
        'Grenierweak signal (-90 dBm)Choose',
      ]);
      await anglais.page.screenshot({ path: join(captures, 'module-bluetooth-liste-en.png'), fullPage: true });
      expect(anglais.erreurs).toEqual([]);
      await anglais.contexte.close();
    } finally {
      await pont.arreter();
      await bluez.arreter();
    }
  }, 180_000);

  test('an empty search, a failure in alert style, and exactly one search asked from elsewhere', async ({ expect }) => {
    const bluez = await demarrerBluez();
    const pont = await demarrerPont({ environnement: { DBUS_SYSTEM_BUS_ADDRESS: bluez.adresse } });
    try {
      // No adapter yet: the failure, in each page's language.
      for (const langue of ['fr', 'en'] as const) {
        const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: langue === 'fr' ? 'fr-FR' : 'en-US' });
        await ouvrirMessagerie(page, langue);
        const bloc = page.getByRole('region', { name: langue === 'fr' ? 'Module Bluetooth' : 'Bluetooth module' });
        await bloc.getByRole('button', { name: langue === 'fr' ? 'Rechercher les modules Bluetooth' : 'Search for Bluetooth modules' }).click();
        await expect.poll(() => bloc.getByRole('alert').textContent(), { timeout: 30_000 })
          .toBe(langue === 'fr' ? 'Aucun adaptateur Bluetooth sur cet ordinateur.' : 'No Bluetooth adapter on this computer.');
        await page.screenshot({ path: join(captures, `module-bluetooth-echec-${langue}.png`), fullPage: true });
        expect(erreurs).toEqual([]);
        await contexte.close();
      }
      bluez.appeler('/', 'org.bluez.Mock.AjouterAdaptateur', 'hci0');
      const { page, contexte, erreurs } = await ouvrir(navigateur, pont);
      await ouvrirMessagerie(page, 'fr');
      const bloc = page.getByRole('region', { name: 'Module Bluetooth' });
      // The first set-up's request: the key and the event, one search.
      await page.evaluate(() => {
        sessionStorage.setItem('kavelo.parametres.recherche-modules', '1');
        window.dispatchEvent(new CustomEvent('kavelo-recherche-modules'));
        window.dispatchEvent(new CustomEvent('kavelo-recherche-modules'));
      });
      await bloc.getByText("Aucun module trouvé : allumez-le, rapprochez-le, et vérifiez qu'il n'est pas relié à un autre appareil.").waitFor({ timeout: 30_000 });
      expect(await page.evaluate(() => sessionStorage.getItem('kavelo.parametres.recherche-modules'))).toBeNull();
      const appels = bluez.appeler('/org/bluez/hci0', 'org.freedesktop.DBus.Mock.GetCalls');
      expect(appels.split("'StartDiscovery'").length - 1).toBe(1);
      await page.screenshot({ path: join(captures, 'module-bluetooth-vide.png'), fullPage: true });
      expect(erreurs).toEqual([]);
      await contexte.close();
    } finally {
      await pont.arreter();
      await bluez.arreter();
    }
  }, 180_000);
});
