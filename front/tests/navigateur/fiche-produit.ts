// Reaching a slot's product sheet in the inventory's catalogue tab, where the
// object form, the photo block and the sheet part live in the page.
import type { Page } from 'playwright-core';
import { passerLancement, passerPorte, recharger, type Pont } from './pont';

const NAVIGATION = {
  fr: { entrer: 'Entrer en préparation', nav: 'Navigation principale', inventaire: /^Inventaire/, catalogue: 'Catalogue', deplier: 'Tout déplier' },
  en: { entrer: 'Enter preparation', nav: 'Main navigation', inventaire: /^Inventory/, catalogue: 'Catalog', deplier: 'Expand all' },
};

// Reloads the page (so that it reads the back end afresh), opens the
// catalogue and the sheet of the slot `cle` ("genre" or "genre:format") with
// every section open. From
// a test-only host page, the bridge's page is opened again first.
export async function ouvrirFiche(page: Page, langue: 'fr' | 'en', cle: string, pont?: Pont) {
  const x = NAVIGATION[langue];
  if (pont && new URL(page.url()).pathname !== '/') {
    await page.goto(`${pont.adresse}/?jeton=${pont.jeton}`);
    await passerPorte(page);
  } else {
    await recharger(page);
  }
  await passerLancement(page);
  const entrer = page.getByRole('button', { name: x.entrer });
  if (await entrer.count()) await entrer.click();
  await page.getByRole('navigation', { name: x.nav }).getByRole('button', { name: x.inventaire }).click();
  await page.getByRole('tab', { name: x.catalogue, exact: true }).click();
  await page.locator(`.tuile-catalogue[data-cle="${cle}"] .tuile-ouvrir`).click({ timeout: 20_000 });
  const fiche = page.locator('.fiche-produit');
  await fiche.getByRole('button', { name: x.deplier }).click({ timeout: 20_000 });
  await fiche.locator('.formulaire-objet, .fiche-catalogue').first().waitFor({ timeout: 20_000 });
  return fiche;
}
