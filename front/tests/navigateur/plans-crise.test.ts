// The crisis plans screen as a household uses it, in French then in
// English, against a real tembra_pont: the banner without a place; with a
// place, the summary and one block per scenario; a shelter written, a
// meeting place of the family plan chosen with the way to get there, an
// answer written, each saved and read back after a reload.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import type { Browser, Locator, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { appel, ouvrirOngletPlans } from './appels';
import { choisirOption, demarrerPont, dossierBuild, lancerChromium, ouvrir, recharger, type Pont } from './pont';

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
    locale: 'fr-FR', entrer: 'Entrer en préparation', nav: 'Navigation principale', plans: /^Plans/,
    onglet: 'Plans par crise', sansLieu: "Aucun lieu d'habitation : créez-en un pour préparer ses plans.",
    creer: "Créer un lieu d'habitation", prets: 'plan(s) prêt(s)',
    aucunPoint: 'Aucun point de convergence pour ce lieu.', definir: 'Les définir dans le plan familial',
    ouPrecisement: 'Où, précisément ?', principal: 'Point principal', pourYAller: 'Pour y aller', aPied: 'À pied',
    option: 'Gymnase · Hors du quartier · à vérifier', reponse: 'Votre réponse', repondue: 'Répondu',
    aVerifier: 'Texte à vérifier',
  },
  en: {
    locale: 'en-US', entrer: 'Enter preparation', nav: 'Main navigation', plans: /^Plans/,
    onglet: 'Crisis plans', sansLieu: 'No place yet: create one to prepare its plans.', creer: 'Create a place',
    prets: 'plan(s) ready',
    aucunPoint: 'No meeting place for this place.', definir: 'Set them in the family plan',
    ouPrecisement: 'Where, exactly?', principal: 'Main meeting place', pourYAller: 'Getting there', aPied: 'On foot',
    // The level's label comes from the interface dictionary.
    option: 'Gymnase · Outside the neighborhood · to check', reponse: 'Your answer', repondue: 'Answered',
    aVerifier: 'To be checked',
  },
};

// Picks an option of a list box. A step back of the page's history that
// lands late (the navigation just made) closes a panel opened too early, as a
// scroll does: the shared helper opens it again then.
function choisir(page: Page, liste: Locator, option: string) {
  return choisirOption(page, liste, option, true);
}

const LIEU = {
  nom: 'Maison des Tilleuls', role: 'principal', commune: 'Brive', logement: 'maison', etage: 0,
  espace_refuge: false, chauffage_combustion: false, groupe_electrogene: false, expositions: [], notes: '', pieces: [],
};


// Each language on a bridge of its own, both at once.
describe.concurrent.each(['fr', 'en'] as const)('crisis plans in %s', (langue) => {
  const x = TEXTES[langue];
  let pont: Pont;

  beforeAll(async () => {
    pont = await demarrerPont();
  }, 40_000);

  afterAll(async () => {
    expect(await pont?.arreter()).toBe(0);
  });

  test('a household writes its flood plan, block by block, and finds it again after a reload', async ({ expect }) => {
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.locale });
    await ouvrirOngletPlans(page, x, '.ecran-planscrise');
    await page.getByText(x.sansLieu).waitFor();
    expect(await page.getByRole('button', { name: x.creer }).count()).toBe(1);
    await page.screenshot({ path: join(captures, `page-${langue}-planscrise-sans-lieu.png`) });

    const lieu = await appel<number>(pont, 'enregistrer_habitation', { habitation: LIEU });
    await appel(pont, 'activer_scenario', { habitationId: lieu, scenario: 'inondation' });
    await recharger(page);
    await ouvrirOngletPlans(page, x, '.ecran-planscrise');
    await expect.poll(() => page.getByRole('tab', { name: LIEU.nom }).count()).toBe(1);
    const resume = page.locator('.resume-planscrise');
    await resume.getByText('0 / 2').waitFor();
    expect(await resume.textContent()).toContain(x.prets);
    const blocs = page.locator('section.bloc-plan');
    expect(await blocs.count()).toBe(2);
    expect(await blocs.nth(0).locator('.compte-bloc').textContent()).toBe('0 / 14');
    const inondation = blocs.nth(1);
    const compte = inondation.locator('.compte-bloc');
    expect(await compte.textContent()).toBe('0 / 10');

    // Open the flood block: no meeting place yet, and the way to set them.
    await inondation.locator('.entete-bloc').click();
    await inondation.getByText(x.aucunPoint).waitFor();
    expect(await inondation.getByRole('button', { name: x.definir }).count()).toBe(1);
    // Only one block is open at a time.
    expect(await page.locator('.contenu-bloc').count()).toBe(1);

    // A shelter typed and left is saved.
    await inondation.getByLabel(x.ouPrecisement).fill('  Étage, chambre du fond  ');
    await inondation.getByLabel(x.ouPrecisement).press('Tab');
    await expect.poll(() => compte.textContent()).toBe('1 / 10');

    // A meeting place recorded in the family plan, without a map element.
    await appel(pont, 'enregistrer_rendez_vous', { rendezVous: { niveau: 'quartier', nom: 'Gymnase' } });
    await recharger(page);
    await ouvrirOngletPlans(page, x, '.ecran-planscrise');
    await compte.waitFor();
    await inondation.locator('.entete-bloc').click();
    await choisir(page, inondation.getByLabel(x.principal, { exact: true }), x.option);
    await expect.poll(() => compte.textContent()).toBe('2 / 10');
    await choisir(page, inondation.getByLabel(x.pourYAller, { exact: true }), x.aPied);
    await expect.poll(() => compte.textContent()).toBe('3 / 10');
    expect(await inondation.getByLabel(x.ouPrecisement).inputValue()).toBe('Étage, chambre du fond');

    // An answer typed and left is saved and marked.
    const question = inondation.locator('.question-plan').first();
    await question.getByRole('textbox').fill('Chez les voisins du haut');
    await question.getByRole('textbox').press('Tab');
    await expect.poll(() => compte.textContent()).toBe('4 / 10');
    await question.getByLabel(x.repondue).waitFor();
    await inondation.locator('.entete-bloc').scrollIntoViewIfNeeded();
    await page.screenshot({ path: join(captures, `page-${langue}-planscrise.png`) });
    await question.scrollIntoViewIfNeeded();
    await page.screenshot({ path: join(captures, `page-${langue}-planscrise-questions.png`) });

    await recharger(page);
    await ouvrirOngletPlans(page, x, '.ecran-planscrise');
    await compte.waitFor();
    expect(await compte.textContent()).toBe('4 / 10');
    await inondation.locator('.entete-bloc').click();
    const relue = inondation.locator('.question-plan').first();
    expect(await relue.getByRole('textbox').inputValue()).toBe('Chez les voisins du haut');
    expect(await relue.getByLabel(x.repondue).count()).toBe(1);
    expect(await inondation.getByLabel(x.principal, { exact: true }).textContent()).toContain('Gymnase');

    // The flood advice is our sheets' own wording: cited, never marked. The
    // kit question, written from a public page, shows that page and no mark.
    expect(await inondation.locator('.conseil-plan .lien-source').count()).toBeGreaterThan(0);
    expect(await inondation.locator('.texte-a-verifier').count()).toBe(0);
    const refuge = inondation.locator('.question-plan').filter({ hasText: 'Où monter si l' });
    expect(await refuge.locator('.lien-source').count()).toBe(1);
    const kit = inondation.locator('.question-plan').filter({ hasText: "Le kit d'urgence est-il rangé en hauteur" });
    expect(await kit.count()).toBe(1);
    expect(await kit.locator('.lien-source').count()).toBe(1);
    expect(await kit.locator('.texte-a-verifier').count()).toBe(0);
    // In the common block, the shelter advice and the meeting-place advice,
    // both written from public pages, keep their citation and show no mark.
    // The place is French: its advice is the French table's in either language.
    await blocs.nth(0).locator('.entete-bloc').click();
    for (const debut of ["Pièce de mise à l'abri :", "D'abord les points de rassemblement"]) {
      const conseil = blocs.nth(0).locator('.conseil-plan').filter({ hasText: debut });
      await conseil.waitFor();
      expect(await conseil.count()).toBe(1);
      expect(await conseil.locator('.lien-source').count()).toBe(1);
      expect(await conseil.locator('.texte-a-verifier').count()).toBe(0);
    }

    // The urban-violence plan still holds lines completed by us from their
    // first words: an advice shows the mark and no citation, a question
    // neither citation nor mark.
    await appel(pont, 'activer_scenario', { habitationId: lieu, scenario: 'violences-urbaines' });
    await recharger(page);
    await ouvrirOngletPlans(page, x, '.ecran-planscrise');
    await expect.poll(() => blocs.count()).toBe(3);
    const horsQuartier = page.locator('.question-plan').filter({ hasText: 'Si le quartier est touché plusieurs nuits' });
    // One block opens at a time: open each until the question shows.
    for (let n = 0; n < 3 && (await horsQuartier.count()) === 0; n++) {
      const entete = blocs.nth(n).locator('.entete-bloc');
      if ((await entete.getAttribute('aria-expanded')) !== 'true') await entete.click();
      await blocs.nth(n).locator('.question-plan').first().waitFor();
    }
    await horsQuartier.waitFor();
    expect(await horsQuartier.count()).toBe(1);
    expect(await horsQuartier.locator('.lien-source').count()).toBe(0);
    expect(await horsQuartier.locator('.texte-a-verifier').count()).toBe(0);
    const aVerifier = page.locator('.conseil-plan').filter({ has: page.locator('.texte-a-verifier') }).first();
    await aVerifier.waitFor();
    expect(await aVerifier.locator('.texte-a-verifier').textContent()).toBe(x.aVerifier);
    expect(await aVerifier.locator('.lien-source').count()).toBe(0);
    await aVerifier.scrollIntoViewIfNeeded();
    await page.screenshot({ path: join(captures, `page-${langue}-planscrise-a-verifier.png`) });
    expect(erreurs).toEqual([]);
    await contexte.close();
  }, 120_000);
});
