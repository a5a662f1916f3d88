// The assistant screen against a real tembra_pont that runs the real
// llama-server on the tiny models: a typed question sent with Enter, its
// progress, the checked card in whichever shape the random model's text
// gives, read aloud, kept after a reload, the AI switched off; then a
// library without a chat model. In French then in English, with screenshots.
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { appel } from './appels';
import { ENV_ASSISTANT, PASSAGES_EAU, preparerBibliotheque } from './bibliotheque-essai';
import { auRepos, demarrerPont, dossierBuild, lancerChromium, ouvrir, passerLancement, recharger, type Pont } from './pont';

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
    langue: 'fr-FR', entrer: 'Entrer en opérations', nav: 'Navigation principale', titre: 'Assistant IA',
    question: "Combien de temps faut-il faire bouillir l'eau ?",
    demarrage: "Démarrage de l'IA · ", redaction: 'Lecture des extraits et rédaction',
    apercu: "Les chiffres s'affichent une fois vérifiés dans les sources.",
    journal: 'Journal des réponses', cites: /^([1-9]\d*) sources? citées?$/, zero: '0 source citée',
    aucuneCitation: 'Cette réponse ne cite aucun extrait : vérifiez-la dans les extraits ci-dessous.',
    bloquee: 'Bloquée : chiffres non sourcés', nombres: /^La réponse rédigée contenait des nombres absents des sources \(.+\)\./,
    le: /^\d\d\/\d\d à \d\d:\d\d$/, pied: /^discussion · \d+,\d s$/, foyer: 'vos données', ecouter: 'Écouter',
    etat: "État de l'IA", active: 'Active', veille: 'En veille', eteindre: "Éteindre l'IA",
    sansModele: "Aucun modèle de langage n'est installé pour rédiger une réponse : voici les passages de la bibliothèque les plus proches de la question.",
    aucunInstalle: 'aucun installé', extraits: /^\d+ extraits?$/,
  },
  en: {
    langue: 'en-US', entrer: 'Enter operations', nav: 'Main navigation', titre: 'AI assistant',
    question: 'How long should water be boiled?',
    demarrage: 'Starting the AI · ', redaction: 'Reading the excerpts and writing',
    apercu: 'Figures appear once they have been checked against the sources.',
    journal: 'Answer journal', cites: /^([1-9]\d*) sources? cited$/, zero: '0 source cited',
    aucuneCitation: 'This answer cites no excerpt: check it against the excerpts below.',
    bloquee: 'Blocked: unsourced figures', nombres: /^The drafted answer contained numbers missing from the sources \(.+\)\./,
    le: /^(0[1-9]|1[0-2])\/\d\d at \d\d?:\d\d [AP]M$/, pied: /^discussion · \d+\.\d s$/, foyer: 'your data', ecouter: 'Listen',
    etat: 'AI status', active: 'Active', veille: 'Idle', eteindre: 'Switch off the AI',
    sansModele: 'No language model is installed to write an answer: here are the library passages closest to the question.',
    aucunInstalle: 'none installed', extraits: /^\d+ excerpts?$/,
  },
};

// Every text the progress section shows, kept as it changes.
async function suivreProgression(page: Page) {
  await page.evaluate(() => {
    const vus = new Set<string>();
    (window as unknown as { vusProgression: Set<string> }).vusProgression = vus;
    new MutationObserver(() => {
      const p = document.querySelector('.ecran-assistant .progression');
      if (!p) return;
      for (const e of p.querySelectorAll('p, strong')) vus.add(e.textContent ?? '');
    }).observe(document.body, { subtree: true, childList: true, characterData: true });
  });
}
const vusProgression = (page: Page) =>
  page.evaluate(() => [...(window as unknown as { vusProgression: Set<string> }).vusProgression]);

// The answer's card, or the failure banner's text as the test's failure.
async function attendreCarte(page: Page) {
  const carte = page.locator('.carte-reponse').first();
  const alerte = page.locator('.ecran-assistant [role=alert]');
  await Promise.race([carte.waitFor({ timeout: 150_000 }), alerte.waitFor({ timeout: 150_000 })]);
  if (await alerte.count()) throw new Error(`demander failed: ${await alerte.textContent()}`);
  return carte;
}

async function ouvrirAssistant(page: Page, x: (typeof TEXTES)['fr']) {
  await passerLancement(page);
  await page.getByRole('button', { name: x.entrer }).click();
  await page.getByRole('navigation', { name: x.nav }).getByRole('button', { name: new RegExp(`^${x.titre}`) }).first().click();
  await page.locator('.ecran-assistant').waitFor();
  await auRepos(page);
}

describe.each(['fr', 'en'] as const)('assistant on the tiny models in %s', (langue) => {
  const x = TEXTES[langue];
  let pont: Pont | undefined;

  test('a question asked with Enter streams, then shows its checked card, kept after a reload', async () => {
    const racine = mkdtempSync(join(tmpdir(), 'kavelo-assistant-ia-'));
    try {
      preparerBibliotheque(join(racine, 'donnees'), PASSAGES_EAU);
      pont = await demarrerPont({ racine, environnement: ENV_ASSISTANT });
      // A member recorded: the household sheet goes with the question.
      await appel(pont, 'enregistrer_membre', {
        membre: { prenom: 'Marie', categorie: 'adulte', annee_naissance: 1982, traitements: '', allergies: '', notes: '' },
      });
      const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.langue });
      await ouvrirAssistant(page, x);
      await suivreProgression(page);
      const champ = page.locator('.ecran-assistant .question textarea');
      await champ.fill(x.question);
      await champ.press('Enter');
      const carte = await attendreCarte(page);
      await auRepos(page, 60_000);
      const vus = await vusProgression(page);
      expect(vus.some((v) => v.startsWith(x.demarrage))).toBe(true);
      expect(vus.some((v) => v.startsWith(x.redaction))).toBe(true);

      expect(await carte.locator('h3').textContent()).toBe(x.question);
      expect(await carte.locator('header .date').textContent()).toMatch(x.le);
      expect(await carte.locator('footer > span').first().textContent()).toMatch(x.pied);
      const tag = (await carte.locator('header .etiquette').textContent()) ?? '';
      const extraits = carte.locator('details.extrait');
      for (const resume of await extraits.locator('summary strong').allTextContents()) expect(resume).toMatch(/^\[\d+\]$/);
      if (tag === x.bloquee) {
        expect(await carte.locator('p.alerte').first().textContent()).toMatch(x.nombres);
        expect(await carte.getByRole('button', { name: x.ecouter }).count()).toBe(0);
        await extraits.last().getByText(x.foyer).waitFor();  // every passage, the household sheet last
      } else if (tag === x.zero) {
        await carte.getByText(x.aucuneCitation).waitFor();
        await extraits.last().getByText(x.foyer).waitFor();
        await carte.getByRole('button', { name: x.ecouter }).waitFor();
      } else {
        const n = Number(x.cites.exec(tag)?.[1]);
        expect(n).toBeGreaterThan(0);
        expect(await extraits.count()).toBe(n);
        await carte.getByRole('button', { name: x.ecouter }).waitFor();
      }
      // The preview is seen whenever the model wrote anything.
      if (tag !== x.zero || (await carte.locator('.texte-reponse').textContent())?.trim()) {
        expect(vus).toContain(x.apercu);
      }
      await page.screenshot({ path: join(captures, `assistant-ia-${langue}.png`), fullPage: true });

      await recharger(page);
      await ouvrirAssistant(page, x);
      await page.getByRole('heading', { name: x.journal }).waitFor();
      expect(await page.locator('.carte-reponse h3').first().textContent()).toBe(x.question);

      // Switched off while no answer runs: idle, and the status agrees.
      const etat = page.locator('.etat-ia');
      await etat.getByText(x.active, { exact: true }).waitFor();
      await etat.getByRole('button', { name: x.eteindre }).click();
      await etat.getByText(x.veille, { exact: true }).waitFor();
      const statut = await appel<{ assistant: { actif: boolean } }>(pont, 'statut');
      expect(statut.assistant.actif).toBe(false);
      expect(erreurs).toEqual([]);
      await contexte.close();
    } finally {
      expect(await pont?.arreter()).toBe(0);
      rmSync(racine, { recursive: true, force: true });
    }
  }, 300_000);

  test('without a chat model the card gives the closest excerpts and says why', async () => {
    const racine = mkdtempSync(join(tmpdir(), 'kavelo-assistant-sans-modele-'));
    try {
      preparerBibliotheque(join(racine, 'donnees'), PASSAGES_EAU);
      const { TEMBRA_MODELE: _, ...sansModele } = ENV_ASSISTANT;
      pont = await demarrerPont({ racine, environnement: sansModele });
      const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.langue });
      await ouvrirAssistant(page, x);
      await page.locator('.etat-ia').getByText(x.aucunInstalle).waitFor();
      const champ = page.locator('.ecran-assistant .question textarea');
      await champ.fill(x.question);
      await champ.press('Enter');
      const carte = await attendreCarte(page);
      await carte.getByText(x.sansModele).waitFor();
      expect(await carte.locator('header .etiquette').textContent()).toMatch(x.extraits);
      expect(await carte.getByRole('button', { name: x.ecouter }).count()).toBe(0);
      await page.screenshot({ path: join(captures, `assistant-sans-modele-${langue}.png`), fullPage: true });
      expect(erreurs).toEqual([]);
      await contexte.close();
    } finally {
      expect(await pont?.arreter()).toBe(0);
      rmSync(racine, { recursive: true, force: true });
    }
  }, 300_000);
});

// A household in Montana asks about knives: no state has a law sheet on them
// yet, and the answer says so plainly rather than citing nothing.
test('a Montana household asking about knives is told no state law sheet on knives exists yet', async () => {
  const racine = mkdtempSync(join(tmpdir(), 'kavelo-assistant-couteau-'));
  let pont: Pont | undefined;
  try {
    preparerBibliotheque(join(racine, 'donnees'), PASSAGES_EAU);
    const { TEMBRA_MODELE: _, ...sansModele } = ENV_ASSISTANT;
    pont = await demarrerPont({ racine, environnement: sansModele, reglages: { territoire: 'us', etat: 'MT' } });
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: 'en-US' });
    await ouvrirAssistant(page, TEXTES.en);
    const champ = page.locator('.ecran-assistant .question textarea');
    await champ.fill('Can I carry a pocket knife in my truck?');
    await champ.press('Enter');
    const carte = await attendreCarte(page);
    const locale = carte.locator('section', { has: page.getByRole('heading', { name: 'Local rules' }) });
    await expect.poll(() => locale.locator('p').textContent()).toBe(
      "Kavelo has no law sheet on knives yet, for any state: Montana's law on owning and carrying knives is not in the "
      + "library. Check with the state police or the state attorney general's office before carrying one.");
    await page.screenshot({ path: join(captures, 'assistant-us-couteau.png'), fullPage: true });
    expect(erreurs).toEqual([]);
    await contexte.close();
  } finally {
    expect(await pont?.arreter()).toBe(0);
    rmSync(racine, { recursive: true, force: true });
  }
}, 300_000);
