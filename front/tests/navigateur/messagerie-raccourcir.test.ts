// "Raccourcir avec l'assistant" on the messaging screen, against a real
// tembra_pont that runs llama-server on the build's tiny chat model and a
// mesh module stand-in on a pty: a draft of two frames offers it, and the
// proposal streams in, then tells its frames and bytes against the draft's.
// The model's words are random: only the shapes are checked.
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Browser } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { appel } from './appels';
import { ENV_ASSISTANT, PASSAGES_EAU, preparerBibliotheque } from './bibliotheque-essai';
import { demarrerModule, type Module } from './module-essai';
import { demarrerPont, dossierBuild, entrerDepuisAccueil, lancerChromium, ouvrir, passerLancement, type Pont } from './pont';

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
    locale: 'fr-FR', entrer: 'Entrer en opérations', nav: 'Navigation principale', messagerie: /^Messagerie/,
    connecter: 'Connecter', raccourcir: "Raccourcir avec l'assistant", garder: 'Garder mon message',
    trames: ' · 2 trames', gain: /^\d+ trames? au lieu de 2 \(\d+ octets au lieu de \d+\)\.$/,
  },
  en: {
    locale: 'en-US', entrer: 'Enter operations', nav: 'Main navigation', messagerie: /^Messaging/,
    connecter: 'Connect', raccourcir: 'Shorten with the assistant', garder: 'Keep my message',
    trames: ' · 2 frames', gain: /^\d+ frames? instead of 2 \(\d+ bytes instead of \d+\)\.$/,
  },
};

// Under 200 characters, over one frame: the accents count double.
const BROUILLON =
  "Évacués à l’étage, réserve d’eau épuisée ; élève blessé, fièvre élevée, hélicoptère espéré. Déjà à l’abri, " +
  "étage ouvert côté forêt. Prévenez l’hôpital : sérum, bâches et thé nécessaires à côté.";

describe.each(['fr', 'en'] as const)('shortening a radio message in %s', (langue) => {
  const x = TEXTES[langue];
  let racine: string;
  let pont: Pont;
  let module: Module;

  beforeAll(async () => {
    // The writing aids are offered once the assistant has a library to open.
    racine = mkdtempSync(join(tmpdir(), 'kavelo-messagerie-raccourcir-'));
    preparerBibliotheque(join(racine, 'donnees'), PASSAGES_EAU);
    pont = await demarrerPont({ racine, environnement: ENV_ASSISTANT });
    module = await demarrerModule();
    const reglages = await appel<Record<string, Record<string, unknown>>>(pont, 'lire_parametres');
    reglages.messagerie.port = module.port;
    reglages.messagerie.indicatif = 'Maison';
    await appel(pont, 'enregistrer_parametres', { valeur: reglages });
  }, 180_000);

  afterAll(async () => {
    await module?.arreter();
    expect(await pont?.arreter()).toBe(0);
    rmSync(racine, { recursive: true, force: true });
  });

  test('a draft of two frames is offered a shorter one, told in frames and bytes', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.locale });
    try {
      await passerLancement(page);
      await entrerDepuisAccueil(page, x.entrer, x.nav);
      await page.getByRole('navigation', { name: x.nav }).getByRole('button', { name: x.messagerie }).click();
      await page.locator('.etat-liaison').getByRole('button', { name: x.connecter, exact: true }).click();
      await expect.poll(() => page.locator('.poste-indicateur strong').textContent(), { timeout: 20_000 }).toBe('Maison');
      const champ = page.locator('.saisie textarea');
      await champ.fill(BROUILLON);
      const cout = page.locator('.ligne-cout');
      await expect.poll(() => cout.textContent(), { timeout: 10_000 }).toContain(x.trames);
      await cout.getByRole('button', { name: x.raccourcir }).click();
      const proposition = page.locator('.proposition');
      await proposition.getByRole('button', { name: x.garder }).waitFor({ timeout: 180_000 });
      expect(await proposition.locator('p').nth(1).textContent()).toMatch(x.gain);
      await page.screenshot({ path: join(captures, `messagerie-${langue}-raccourcir.png`) });
      await proposition.getByRole('button', { name: x.garder }).click();
      await expect.poll(() => proposition.count()).toBe(0);
      expect(await champ.inputValue()).toBe(BROUILLON);
      expect(erreurs).toEqual([]);
    } finally {
      await contexte.close();
    }
  }, 300_000);
});
