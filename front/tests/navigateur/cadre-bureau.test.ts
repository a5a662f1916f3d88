// The frame of the desktop as a household meets it, against a real
// tembra_pont, in French and in English at three window widths: the device
// bar (night, lock) over no control of the home or the messaging screen,
// and the messaging set-up offering what a computer does, with no phone.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { parLaPalette } from './appels';
import { demarrerPont, dossierBuild, lancerChromium, ouvrir, passerLancement, type Pont } from './pont';

let navigateur: Browser;
const captures = join(dossierBuild, 'captures');

beforeAll(async () => {
  mkdirSync(captures, { recursive: true });
  navigateur = await lancerChromium();
}, 40_000);

afterAll(async () => {
  await navigateur?.close();
});

const TEXTES = {
  fr: {
    locale: 'fr-FR', palette: 'messagerie', premier: 'Comment voulez-vous échanger ?', nuit: 'Nuit', verrou: 'Verrou',
    choix: ["J'ai un module LoRa", "Je n'en ai pas, je veux m'en procurer un", 'Le Wi-Fi du foyer me suffit'],
    telephone: /téléphone seul/, continuer: 'Continuer', branche: 'Échanger par le Wi-Fi seul', retour: 'Retour',
    achat: "Je n'en ai pas, je veux m'en procurer un", enAttendant: 'En attendant, utiliser le Wi-Fi seul',
  },
  en: {
    locale: 'en-US', palette: 'messaging', premier: 'How do you want to exchange?', nuit: 'Night', verrou: 'Lock',
    choix: ['I have a LoRa module', "I don't have one, I want to get one", "The household's Wi-Fi is enough for me"],
    telephone: /phone alone/, continuer: 'Continue', branche: 'Exchange over the Wi-Fi alone', retour: 'Back',
    achat: "I don't have one, I want to get one", enAttendant: 'Meanwhile, use the Wi-Fi alone',
  },
};

const FENETRES = [[1360, 860], [900, 700], [420, 800]] as const;

// The visible controls of `selecteur` that the device bar's box overlaps.
const sousLaBarre = (page: Page, selecteur: string) => page.evaluate((s) => {
  const barre = document.querySelector('.barre-appareil')!.getBoundingClientRect();
  return [...document.querySelectorAll<HTMLElement>(s)].filter((e) => {
    const b = e.getBoundingClientRect();
    if (b.width === 0 || b.height === 0) return false;
    return b.left < barre.right && barre.left < b.right && b.top < barre.bottom && barre.top < b.bottom;
  }).map((e) => e.textContent?.trim() || e.className);
}, selecteur);

describe.each(['fr', 'en'] as const)('the desktop frame in %s', (langue) => {
  const x = TEXTES[langue];
  let pont: Pont;

  beforeAll(async () => {
    pont = await demarrerPont();
  }, 60_000);

  afterAll(async () => {
    expect(await pont?.arreter()).toBe(0);
  });

  test.each(FENETRES)('at %i × %i px the night and lock buttons cover no control of the page', async (largeur, hauteur) => {
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.locale, largeur, hauteur });
    await passerLancement(page);
    const barre = page.getByRole('toolbar');
    // The lock is set (the gate asked for a code): both buttons are there.
    for (const nom of [x.nuit, x.verrou]) await barre.getByRole('button', { name: nom, exact: true }).waitFor();
    await page.locator('.entete-accueil .horloge').waitFor();
    expect(await sousLaBarre(page, '.ecran-accueil-tableau button')).toEqual([]);
    await page.screenshot({ path: join(captures, `bureau-${langue}-accueil-${largeur}.png`), animations: 'disabled' });
    await parLaPalette(page, x.palette, 1);
    await page.getByRole('heading', { name: x.premier }).waitFor();
    expect(await sousLaBarre(page, '.ecran-messagerie button, .ecran-messagerie h1, .ecran-messagerie h2')).toEqual([]);
    await page.screenshot({ path: join(captures, `bureau-${langue}-messagerie-${largeur}.png`), animations: 'disabled' });
    expect(erreurs).toEqual([]);
    await contexte.close();
  }, 120_000);

  test('the messaging set-up offers a computer the Wi-Fi alone, never the phone alone', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.locale });
    await passerLancement(page);
    await parLaPalette(page, x.palette, 1);
    const reglage = page.locator('.premier-reglage');
    await page.getByRole('heading', { name: x.premier }).waitFor();
    expect(await reglage.locator('.choix strong').allTextContents()).toEqual(x.choix);
    expect(await reglage.innerText()).not.toMatch(x.telephone);
    await reglage.getByRole('radio', { name: new RegExp(x.choix[2].replace(/[()]/g, '\\$&')) }).check();
    await reglage.getByRole('button', { name: x.continuer, exact: true }).click();
    await reglage.getByRole('heading', { name: x.branche }).waitFor();
    expect(await reglage.innerText()).not.toMatch(x.telephone);
    await reglage.screenshot({ path: join(captures, `bureau-${langue}-wifi-seul.png`) });
    await reglage.getByRole('button', { name: x.retour, exact: true }).click();
    await reglage.getByRole('radio', { name: new RegExp(x.achat.replace(/[()]/g, '\\$&')) }).check();
    await reglage.getByRole('button', { name: x.continuer, exact: true }).click();
    await reglage.getByRole('button', { name: x.enAttendant, exact: true }).waitFor();
    expect(await reglage.innerText()).not.toMatch(x.telephone);
    expect(erreurs).toEqual([]);
    await contexte.close();
  }, 120_000);
});
