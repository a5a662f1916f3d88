// The messaging's first set-up and the screen around the thread, in French
// and in English, against real bridges: the module branch shows no stub line
// and "Choisir le module" saves the callsign and starts the Bluetooth search
// of the settings (BlueZ played by python3-dbusmock); the phone branch joins
// a channel whose preset differs from the saved one and keeps the channel's
// (its bridge in a network namespace of the test's own, where the local
// Wi-Fi it turns on reaches nothing else); a station never connected names
// the link its settings give; the quick-status menu closes on a press
// outside and on Escape from any field; the draft field has the focus; the
// thread fills the height down to the composition zone and follows the
// window's size.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { appel, appelPage } from './appels';
import { demarrerBluez } from './bluez-essai';
import { EspacesReseau } from './espaces-reseau';
import { auRepos, demarrerPont, dossierBuild, entrerDepuisAccueil, lancerChromium, ouvrir, passerLancement, type Pont } from './pont';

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

const TEXTES = {
  fr: {
    locale: 'fr-FR', entrer: 'Entrer en opérations', navigation: 'Navigation principale', messagerie: 'Messagerie',
    premier: 'Comment voulez-vous échanger ?', continuer: 'Continuer', module: 'Relier votre module',
    indicatif: 'Votre indicatif, le nom que verront les autres membres', choisir: 'Choisir le module',
    guide: 'Guide pas à pas du T1000-E, avec schémas', stub: /pas encore disponible|not available/i,
    parametres: 'Paramètres', ongletMessagerie: 'Messagerie', bluetooth: 'Module Bluetooth', trouve: 'Module cuisine',
    telephone: 'Le Wi-Fi du foyer me suffit', titreTelephone: 'Échanger par le Wi-Fi seul', rejoindre: 'Rejoindre',
    canal: 'Canal privé du groupe', lienRecu: /^Ou rejoindre un groupe/, enregistre: 'Canal du groupe enregistré.',
    activer: 'Activer et se connecter', prereglage: 'Portée maximale, lent', brut: 'LongSlow', mauvais: "n'est pas celui du groupe",
    statut: 'Statut', noteStatut: /^Un appui envoie le statut à tout le groupe/, rechercher: 'Rechercher dans l\'historique de toutes les conversations',
    infos: 'Infos', ongletPoste: 'Poste', liaison: 'Liaison', bluetoothTransport: 'Bluetooth', aucune: 'aucune',
  },
  en: {
    locale: 'en-US', entrer: 'Enter operations', navigation: 'Main navigation', messagerie: 'Messaging',
    premier: 'How do you want to exchange?', continuer: 'Continue', module: 'Link your module',
    indicatif: 'Your callsign, the name the other members will see', choisir: 'Choose the module',
    guide: 'Step-by-step T1000-E guide, with diagrams', stub: /pas encore disponible|not available/i,
    parametres: 'Settings', ongletMessagerie: 'Messages', bluetooth: 'Bluetooth module', trouve: 'Module cuisine',
    telephone: "The household's Wi-Fi is enough for me", titreTelephone: 'Exchange over the Wi-Fi alone', rejoindre: 'Join',
    canal: 'The group’s private channel', lienRecu: /^Or join a group/, enregistre: 'Group channel saved.',
    activer: 'Turn on and connect', prereglage: 'Longest range, slow', brut: 'LongSlow', mauvais: 'is not the group’s',
    statut: 'Status', noteStatut: /^One press sends the status to the whole group/, rechercher: 'Search the history of every conversation',
    infos: 'Info', ongletPoste: 'Station', liaison: 'Link', bluetoothTransport: 'Bluetooth', aucune: 'none',
  },
};
type X = (typeof TEXTES)['fr'];

async function ouvrirMessagerie(page: Page, x: X) {
  await passerLancement(page);
  await entrerDepuisAccueil(page, x.entrer, x.navigation);
  await page.getByRole('navigation', { name: x.navigation }).getByRole('button', { name: new RegExp(`^${x.messagerie}`) }).click();
  await page.locator('.ecran-messagerie').waitFor();
}

type Messagerie = { indicatif: string; prereglage: string; wifi_local: boolean; port: string; nom_module: string };
const messagerie = async (pont: Pont) => (await appel<{ messagerie: Messagerie }>(pont, 'lire_parametres')).messagerie;

async function reglerMessagerie(pont: Pont, m: Partial<Messagerie>) {
  const r = await appel<Record<string, Record<string, unknown>>>(pont, 'lire_parametres');
  r.messagerie = { ...r.messagerie, ...m };
  await appel(pont, 'enregistrer_parametres', { valeur: r });
}

describe.each(['fr', 'en'] as const)('the messaging set-up and thread (%s)', (langue) => {
  const x = TEXTES[langue];

  test('the module branch has no stub line, and "Choisir le module" saves the callsign and starts the search', async () => {
    const bluez = await demarrerBluez();
    const pont = await demarrerPont({ environnement: { DBUS_SYSTEM_BUS_ADDRESS: bluez.adresse } });
    try {
      bluez.appeler('/', 'org.bluez.Mock.AjouterAdaptateur', 'hci0');
      bluez.appeler('/', 'org.bluez.Mock.AjouterModule', 'hci0', 'C0:FF:EE:00:00:02',
        `{'Name': <'Module cuisine'>, 'RSSI': <int16 -50>, 'UUIDs': <['${SERVICE}']>}`, 'module');
      const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.locale });
      await ouvrirMessagerie(page, x);
      await page.getByRole('heading', { name: x.premier }).waitFor();
      await page.getByRole('button', { name: x.continuer, exact: true }).click();
      const reglage = page.locator('.premier-reglage');
      await reglage.getByRole('heading', { name: x.module }).waitFor();
      // This build names no guide address: no link, and nothing says one is missing.
      expect(await reglage.innerText()).not.toMatch(x.stub);
      expect(await reglage.getByRole('button', { name: x.guide }).count()).toBe(0);
      await reglage.screenshot({ path: join(captures, `messagerie-reglage-${langue}-module.png`) });

      await reglage.getByRole('textbox', { name: x.indicatif }).fill('  Renard 2 ');
      await reglage.getByRole('button', { name: x.choisir, exact: true }).click();
      await page.getByRole('heading', { level: 1, name: x.parametres }).waitFor();
      const onglet = page.getByRole('tabpanel', { name: x.ongletMessagerie });
      // The search started by itself on the tab and found the module.
      await onglet.getByRole('region', { name: x.bluetooth }).locator('.modules-bluetooth li', { hasText: x.trouve }).waitFor({ timeout: 30_000 });
      expect((await messagerie(pont)).indicatif).toBe('Renard 2');
      expect(await page.evaluate(() => localStorage.getItem('kavelo.messagerie.premierReglage'))).toBe('fait');
      await page.screenshot({ path: join(captures, `messagerie-reglage-${langue}-choisir-module.png`) });
      expect(erreurs).toEqual([]);
      await contexte.close();
    } finally {
      expect(await pont.arreter()).toBe(0);
      await bluez.arreter();
    }
  }, 150_000);

  test('the phone branch joins a channel of another preset and keeps it when it turns on and connects', async () => {
    // The link comes from another terminal whose channel is long-slow.
    const autre = await demarrerPont();
    let lien: string;
    try {
      await appel(autre, 'creer_canal_prive', { nom: 'Renards', prereglage: 'long-slow' });
      lien = (await appel<{ groupe: { lien: string } }>(autre, 'canal_prive')).groupe.lien;
    } finally {
      expect(await autre.arreter()).toBe(0);
    }
    const espaces = new EspacesReseau('mrg', 1);
    const pont = await demarrerPont({ reseau: { espaces, terminal: 1 } });
    const local = await lancerChromium({ espace: pont.espace });
    try {
      const { page, contexte, erreurs } = await ouvrir(local, pont, { langue: x.locale });
      const reglee = async () => (await appelPage<{ messagerie: Messagerie }>(page, pont, 'lire_parametres')).messagerie;
      expect((await reglee()).prereglage).toBe('long-fast');
      await ouvrirMessagerie(page, x);
      await page.getByRole('heading', { name: x.premier }).waitFor();
      await page.getByRole('radio', { name: new RegExp(`^${x.telephone}`) }).check();
      await page.getByRole('button', { name: x.continuer, exact: true }).click();
      const reglage = page.locator('.premier-reglage');
      await reglage.getByRole('heading', { name: x.titreTelephone }).waitFor();
      const activer = reglage.getByRole('button', { name: x.activer, exact: true });
      expect(await activer.isDisabled()).toBe(true);
      await reglage.getByRole('textbox', { name: x.indicatif }).fill('Renard 3');
      const canal = reglage.getByRole('region', { name: x.canal });
      await canal.getByRole('textbox', { name: x.lienRecu }).fill(lien);
      await canal.getByRole('button', { name: x.rejoindre, exact: true }).click();
      await canal.getByRole('status').getByText(x.enregistre).waitFor();
      // The channel's preset, by its label, and no word that the form's differs.
      await canal.getByText(x.prereglage, { exact: true }).waitFor();
      expect(await canal.innerText()).not.toContain(x.brut);
      expect(await canal.innerText()).not.toContain(x.mauvais);
      await expect.poll(() => activer.isDisabled()).toBe(false);
      // Tall enough for the whole branch, the channel and the button in one picture.
      await page.setViewportSize({ width: 1360, height: 1400 });
      await reglage.screenshot({ path: join(captures, `messagerie-reglage-${langue}-telephone.png`) });
      await activer.click();
      await page.locator('.grille-messagerie').waitFor({ timeout: 30_000 });
      expect(await reglee()).toMatchObject({ indicatif: 'Renard 3', prereglage: 'long-slow', wifi_local: true });
      expect((await appelPage<{ groupe: { prereglage: string } }>(page, pont, 'canal_prive')).groupe.prereglage).toBe('long-slow');
      expect(erreurs).toEqual([]);
      await contexte.close();
    } finally {
      await local.close();
      expect(await pont.arreter()).toBe(0);
      espaces.detruire();
    }
  }, 180_000);

  test('a station never connected names its link; the status menu, the focus and the thread height', async () => {
    const pont = await demarrerPont();
    try {
      await reglerMessagerie(pont, { port: 'ble:C0:FF:EE:00:00:02', nom_module: 'Module cuisine' });
      const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.locale });
      await ouvrirMessagerie(page, x);
      await page.locator('.grille-messagerie').waitFor();
      expect((await appel<{ liaison: string }>(pont, 'etat_radio')).liaison).toBe('');
      // The conversation opened with the draft field focused.
      const champ = page.locator('.saisie textarea');
      await expect.poll(() => champ.evaluate((e) => e === document.activeElement)).toBe(true);

      // The station tab names the configured link, not "none".
      const volet = page.locator('.volet-messagerie');
      if (!(await volet.isVisible())) await page.locator('.barre-poste').getByRole('button', { name: x.infos, exact: true }).click();
      await volet.getByRole('tab', { name: x.ongletPoste }).click();
      const liaison = volet.locator('dt', { hasText: new RegExp(`^${x.liaison}$`) }).locator('xpath=following-sibling::dd[1]');
      await expect.poll(() => liaison.textContent()).toBe(x.bluetoothTransport);
      await volet.screenshot({ path: join(captures, `messagerie-reglage-${langue}-poste.png`) });

      // The quick-status menu: a press outside closes it; Escape from the search field too.
      const statut = page.locator('.barre-poste').getByRole('button', { name: x.statut, exact: true });
      const menu = page.getByRole('menu');
      await statut.click();
      await menu.getByText(x.noteStatut).waitFor();
      await page.screenshot({ path: join(captures, `messagerie-reglage-${langue}-menu-statut.png`) });
      await page.locator('.fil').click({ position: { x: 20, y: 20 } });
      await menu.waitFor({ state: 'detached' });
      await statut.click();
      await menu.waitFor();
      await page.getByRole('searchbox', { name: x.rechercher }).focus();
      await page.keyboard.press('Escape');
      await menu.waitFor({ state: 'detached' });

      // The thread ends 4 px above the bottom of the page's box, and follows the window's height.
      const mesure = () => page.evaluate(() => {
        const zone = document.querySelector<HTMLElement>('.contenu')!;
        const pageMessagerie = document.querySelector<HTMLElement>('.ecran-messagerie')!;
        const composition = document.querySelector<HTMLElement>('.composition')!;
        const bas = (e: Element) => parseFloat(getComputedStyle(e).paddingBottom);
        const z = zone.getBoundingClientRect();
        return {
          ecart: z.top + zone.clientTop + zone.clientHeight - bas(zone) - bas(pageMessagerie)
            - (composition.getBoundingClientRect().bottom + zone.scrollTop),
          fil: document.querySelector<HTMLElement>('.fil')!.getBoundingClientRect().height,
        };
      });
      await auRepos(page);
      await expect.poll(async () => Math.round((await mesure()).ecart)).toBe(4);
      const avant = (await mesure()).fil;
      await page.setViewportSize({ width: 1360, height: 1060 });
      await expect.poll(async () => Math.round((await mesure()).fil - avant)).toBe(200);
      expect(Math.round((await mesure()).ecart)).toBe(4);
      await page.screenshot({ path: join(captures, `messagerie-reglage-${langue}-fil.png`) });
      await page.setViewportSize({ width: 1360, height: 420 });
      await expect.poll(async () => (await mesure()).fil).toBe(200);
      expect(erreurs).toEqual([]);
      await contexte.close();
    } finally {
      expect(await pont.arreter()).toBe(0);
    }
  }, 120_000);
});
