// The crisis plans screen as a household opens it, in French then in
// English, against a real tembra_pont: the banner without a place; with a
// place, the plans section.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import type { Browser } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { appel, ouvrirOngletPlans } from './appels';
import { demarrerPont, dossierBuild, lancerChromium, ouvrir, recharger, type Pont } from './pont';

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
    creer: "Créer un lieu d'habitation", aVenir: 'Plans par crise : pas encore disponible dans cette version.',
  },
  en: {
    locale: 'en-US', entrer: 'Enter preparation', nav: 'Main navigation', plans: /^Plans/,
    onglet: 'Crisis plans', sansLieu: 'No place yet: create one to prepare its plans.', creer: 'Create a place',
    aVenir: 'Crisis plans: not available yet in this version.',
  },
};

const LIEU = {
  nom: 'Maison des Tilleuls', role: 'principal', commune: 'Brive', logement: 'maison', etage: 0,
  espace_refuge: false, chauffage_combustion: false, groupe_electrogene: false, expositions: [], notes: '', pieces: [],
};


describe.each(['fr', 'en'] as const)('crisis plans in %s', (langue) => {
  const x = TEXTES[langue];
  let pont: Pont;

  beforeAll(async () => {
    pont = await demarrerPont();
  }, 40_000);

  afterAll(async () => {
    expect(await pont?.arreter()).toBe(0);
  });

  test('without a place the banner offers to create one; with one the plans section opens', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.locale });
    await ouvrirOngletPlans(page, x, '.ecran-planscrise');
    await page.getByText(x.sansLieu).waitFor();
    expect(await page.getByRole('button', { name: x.creer }).count()).toBe(1);
    await page.screenshot({ path: join(captures, `page-${langue}-planscrise-sans-lieu.png`) });

    const lieu = await appel<number>(pont, 'enregistrer_habitation', { habitation: LIEU });
    await appel(pont, 'activer_scenario', { habitationId: lieu, scenario: 'inondation' });
    await recharger(page);
    await ouvrirOngletPlans(page, x, '.ecran-planscrise');
    await page.getByText(x.aVenir).waitFor();
    expect(await page.getByRole('tab', { name: LIEU.nom }).count()).toBe(1);
    await page.screenshot({ path: join(captures, `page-${langue}-planscrise.png`) });
    expect(erreurs).toEqual([]);
    await contexte.close();
  }, 60_000);
});
