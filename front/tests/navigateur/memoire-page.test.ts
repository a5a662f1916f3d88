// What the page keeps of the household's own for this device, against a real
// tembra_pont, in French then in English: values an earlier version left in
// web storage move into the household file at the first start; a first-aid
// log entry, a logbook entry with its author and a ticked decision step leave
// nothing in web storage, and all three come back after a restart of the
// bridge in a fresh browser profile.
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { appel } from './appels';
import { auRepos, demarrerPont, dossierBuild, entrerDepuisAccueil, lancerChromium, ouvrir, passerLancement, type Pont } from './pont';

const captures = join(dossierBuild, 'captures');
let navigateur: Browser;

beforeAll(async () => {
  mkdirSync(captures, { recursive: true });
  navigateur = await lancerChromium();
}, 40_000);

afterAll(async () => {
  await navigateur?.close();
});

const TEXTES = {
  fr: {
    locale: 'fr-FR', entrer: 'Entrer en opérations', nav: 'Navigation principale', consignes: /^Consignes/, carnet: /^Carnet de bord/,
    secours: 'Premiers secours', entree: 'Entrée', auteur: 'Auteur', ouverte: 'Fiche ouverte : Saignement abondant',
  },
  en: {
    locale: 'en-US', entrer: 'Enter operations', nav: 'Main navigation', consignes: /^Guidance/, carnet: /^Logbook/,
    secours: 'First aid', entree: 'Entry', auteur: 'Author', ouverte: 'Sheet opened: Saignement abondant',
  },
};
type Textes = (typeof TEXTES)['fr'];

const JOURNAL = 'kavelo.premiers-secours.journal';
const ANCIEN = 'Appel au 15 passé à 13 h 58';
const NOTE = 'Niveau de l’eau relevé au portail';

async function ecran(page: Page, x: Textes, nom: RegExp, classe: string) {
  await entrerDepuisAccueil(page, x.entrer, x.nav);
  await page.getByRole('navigation', { name: x.nav }).getByRole('button', { name: nom }).first().click();
  await page.locator(classe).waitFor();
}

async function ouvrirSecours(page: Page, x: Textes) {
  await ecran(page, x, new RegExp(`^${x.secours}`), '.ecran-secours');
  await expect.poll(() => page.getByRole('heading', { level: 1 }).textContent()).toBe(x.secours);
}

const journal = (page: Page) => page.locator('.secours-journal li').allTextContents();
const compteBase = (page: Page) => page.locator('.ecran-consignes .liste-cochee').first().locator('.entete-liste .compte').first().textContent();

describe.each(['fr', 'en'] as const)('household values of this device in %s', (langue) => {
  const x = TEXTES[langue];
  let racine: string;
  let pont: Pont;

  beforeAll(async () => {
    racine = mkdtempSync(join(tmpdir(), 'kavelo-memoire-'));
    pont = await demarrerPont({ racine });
  }, 40_000);

  afterAll(async () => {
    expect(await pont?.arreter()).toBe(0);
    rmSync(racine, { recursive: true, force: true });
  });

  test('moved out of web storage, kept in the household file across a restart', async () => {
    await appel(pont, 'demarrer_operation', { scenario: 'inondation' });
    const { debut } = await appel<{ debut: string }>(pont, 'operation');
    const reflexes = `tembra.reflexes.${debut}.apres`;
    const ancien = JSON.stringify([{ le: Date.parse('2026-12-17T12:58:00Z'), texte: ANCIEN }]);

    // What an earlier version left there: moved once the page is open, then deleted.
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, {
      langue: x.locale,
      stockage: { [JOURNAL]: ancien, [reflexes]: '["inondation/eau"]', 'tembra.carnet.auteur': 'Ancien auteur' },
    });
    // The keys move one after the other, in the web storage's own order,
    // which changes with the operation's start: each is waited for.
    await expect.poll(() => appel(pont, 'lire_memoire_page', { cle: JOURNAL })).toBe(ancien);
    await expect.poll(() => appel(pont, 'lire_memoire_page', { cle: reflexes })).toBe('["inondation/eau"]');
    const webStorage = () => page.evaluate(() => JSON.stringify(Object.entries(localStorage)));
    await expect.poll(webStorage).not.toContain(ANCIEN);
    await expect.poll(webStorage).not.toContain(reflexes);
    expect(await webStorage()).not.toContain('Ancien auteur');

    // A ticked basic action of the running operation.
    await passerLancement(page);
    await ecran(page, x, x.consignes, '.ecran-consignes');
    await page.locator('.ecran-consignes .liste-cochee').first().getByRole('checkbox').first().click();
    await expect.poll(() => compteBase(page)).toMatch(/^1 \/ \d+$/);
    const base = await compteBase(page);

    // A logbook entry with its author.
    await ecran(page, x, x.carnet, '.ecran-carnet');
    await page.getByLabel(x.entree, { exact: true }).fill(NOTE);
    await page.getByLabel(x.auteur, { exact: true }).fill('Marie');
    await page.getByLabel(x.entree, { exact: true }).press('Control+Enter');
    await expect.poll(() => page.locator('.entree-carnet .texte-entree').allTextContents()).toEqual([NOTE]);

    // A first-aid log entry, after the one moved in.
    await ouvrirSecours(page, x);
    await page.locator('.secours-carte').filter({ has: page.locator('.secours-carte-titre', { hasText: /^Saignement abondant$/ }) }).click();
    await expect.poll(() => journal(page)).toEqual([expect.stringContaining(ANCIEN), expect.stringMatching(new RegExp(`${x.ouverte}$`))]);

    await auRepos(page);
    const reste = await webStorage();
    for (const texte of [ANCIEN, 'Saignement abondant', 'Marie', NOTE, 'tembra.decision.', 'tembra.reflexes.', JOURNAL, 'tembra.carnet.auteur']) {
      expect(reste).not.toContain(texte);
    }
    expect(erreurs).toEqual([]);
    await contexte.close();

    // A restart of the bridge, and a browser profile of its own: what shows
    // comes from the household file alone.
    expect(await pont.arreter()).toBe(0);
    pont = await demarrerPont({ racine });
    const apres = await ouvrir(navigateur, pont, { langue: x.locale });
    await passerLancement(apres.page);
    await ecran(apres.page, x, x.consignes, '.ecran-consignes');
    await expect.poll(() => compteBase(apres.page)).toBe(base);
    await ecran(apres.page, x, x.carnet, '.ecran-carnet');
    await expect.poll(() => apres.page.getByLabel(x.auteur, { exact: true }).inputValue()).toBe('Marie');
    await ouvrirSecours(apres.page, x);
    await expect.poll(() => journal(apres.page)).toEqual([expect.stringContaining(ANCIEN), expect.stringMatching(new RegExp(`${x.ouverte}$`))]);
    await apres.page.screenshot({ path: join(captures, `memoire-page-${langue}-secours.png`), fullPage: true });

    // Only the page's own keys are taken.
    await expect(appel(pont, 'ecrire_memoire_page', { cle: 'tembra.carnet.auteur', valeur: 'Marie' })).rejects.toThrow(/tembra\.carnet\.auteur/);
    expect(apres.erreurs).toEqual([]);
    await apres.contexte.close();
  }, 240_000);
});
