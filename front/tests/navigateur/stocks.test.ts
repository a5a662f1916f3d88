// The inventory's stocks and cellar tabs as a household uses them, against a
// real tembra_pont, in French then in English.
import { mkdirSync, readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { appel } from './appels';
import { demarrerPont, dossierBuild, lancerChromium, ouvrir, passerLancement, type Pont } from './pont';

let pont: Pont;
let navigateur: Browser;
const captures = join(dossierBuild, 'captures');

beforeAll(async () => {
  mkdirSync(captures, { recursive: true });
  pont = await demarrerPont();
  navigateur = await lancerChromium();
  await appeler('enregistrer_habitation', { habitation: LIEU });
}, 40_000);

afterAll(async () => {
  await navigateur?.close();
  expect(await pont?.arreter()).toBe(0);
});

const appeler = <T>(nom: string, corps: unknown = {}) => appel<T>(pont, nom, corps);

type Article = { id: number; nom: string; quantite: number; unite: string; litres_par_unite: number | null };

// A place with a cellar, saved as the Lieux page saves one.
const LIEU = {
  nom: 'Maison du Cep', role: 'principal', commune: 'Beaune', logement: 'maison', etage: 0, espace_refuge: false,
  chauffage_combustion: false, groupe_electrogene: false, expositions: [], notes: '',
  pieces: [
    { niveau: 0, usage: 'cuisine', equipements: [] },
    { niveau: -1, usage: 'cave', equipements: [] },
  ],
};

async function viderStocks() {
  for (const a of await appeler<Article[]>('stocks')) await appeler('supprimer_article_stock', { id: a.id });
}

async function ouvrirInventaire(
  page: Page,
  textes: { entrer: string; nav: string; inventaire: RegExp; onglet: string },
) {
  await passerLancement(page);
  await page.getByRole('button', { name: textes.entrer }).click();
  await page.getByRole('navigation', { name: textes.nav }).getByRole('button', { name: textes.inventaire }).click();
  await page.getByRole('tab', { name: textes.onglet }).click();
}

function ligne(page: Page, nom: string) {
  return page.locator('.ligne-stock', { has: page.locator('.nom-article', { hasText: nom }) });
}

const FR = {
  entrer: 'Entrer en préparation', nav: 'Navigation principale', inventaire: /^Inventaire/,
  stocks: 'Stocks de survie', cave: 'Cave à vin', vide: 'Aucun stock enregistré', ajouterEau: "Ajouter de l'eau",
  produit: "Ajouter 1 Bouteille d'eau (1,5 L)", fenetre: 'Ajouter au stock', fermer: 'Fermer',
  saisie: /Saisir à la main/, article: 'Article', quantite: 'Quantité', uniteBouteille: 'bouteille',
  litres: 'Litres par bouteille', enregistrer: 'Enregistrer', ajoute: /ajouté au stock/, nomRequis: "Donnez un nom à l'article.",
  moins: (nom: string) => `Consommer 1 ${nom}`, perimes: 'Périmés · 1', perime: /Périmé depuis/,
  entrerBouteilles: 'Entrer des bouteilles', domaine: 'Domaine', entrerEnCave: 'Entrer en cave', effacer: 'Effacer ce lot',
  sortir: 'Sortir', ligneSortie: /· 1 · Bue/, nouveauVin: 'Nouveau vin',
  exporterCsv: 'Exporter en CSV', exporte: 'Inventaire exporté',
};
const EN = {
  entrer: 'Enter preparation', nav: 'Main navigation', inventaire: /^Inventory/,
  stocks: 'Emergency supplies', cave: 'Wine cellar', vide: 'No supplies recorded', ajouterEau: 'Add water',
  produit: 'Add 1 Bottle of water (1.5 L)', fenetre: 'Add to supplies', fermer: 'Close',
  saisie: /Enter by hand/, article: 'Item', quantite: 'Quantity', uniteBouteille: 'bottle',
  litres: 'Liters per bottle', enregistrer: 'Save', ajoute: /added to supplies/, nomRequis: 'Give the item a name.',
  moins: (nom: string) => `Use 1 ${nom}`, perimes: 'Expired · 1', perime: /Expired .* ago/,
  entrerBouteilles: 'Add bottles', domaine: 'Estate', entrerEnCave: 'Add to the cellar', effacer: 'Erase this lot',
  sortir: 'Take out', ligneSortie: /· 1 · Drunk/, nouveauVin: 'New wine',
  exporterCsv: 'Export to CSV', exporte: 'Inventory exported',
};

// Words of the French screens that an English screen must never show.
const FRANCAIS = /Stocks de survie|Ajouter|Aucun|Périm|Épuis|Emplacement|Péremption|bouteille|Cave à vin|Sortir|Effacer|Catégorie|Chercher|Trier|Ranger|Tout afficher|pas encore disponible/;

async function parcoursStocks(page: Page, x: typeof FR, langue: string) {
  await ouvrirInventaire(page, { ...x, onglet: x.stocks });
  await page.getByRole('heading', { name: x.vide }).waitFor();
  await page.screenshot({ path: join(captures, `stocks-${langue}-vide.png`) });

  // Three taps on the 1.5 L bottle make one article of 3 bottles.
  await page.getByRole('button', { name: x.ajouterEau }).click();
  const fenetre = page.getByRole('dialog', { name: x.fenetre });
  const produit = fenetre.getByRole('button', { name: x.produit });
  for (let i = 0; i < 3; i++) await produit.click();
  await expect.poll(async () => (await appeler<Article[]>('stocks')).map((a) => [a.quantite, a.unite, a.litres_par_unite])).toEqual([[3, 'bouteille', 1.5]]);
  await page.screenshot({ path: join(captures, `stocks-${langue}-ajout-rapide.png`) });

  // Free entry: 10 bottles of 1.5 L, through the article form.
  await fenetre.getByRole('button', { name: x.saisie }).click();
  const formulaire = page.getByRole('dialog', { name: x.fenetre });
  // Saved with no name: the reason shows beside the field and nothing is added.
  await formulaire.getByLabel(x.quantite, { exact: true }).fill('10');
  await formulaire.getByRole('button', { name: x.enregistrer, exact: true }).click();
  await expect.poll(() => formulaire.locator('.raison-saisie').textContent()).toBe(x.nomRequis);
  expect(await formulaire.getByLabel(x.quantite, { exact: true }).inputValue()).toBe('10');
  expect((await appeler<Article[]>('stocks')).length).toBe(1);
  await formulaire.getByLabel(x.article, { exact: true }).fill('Reserve 10');
  await formulaire.locator('.raison-saisie').waitFor({ state: 'detached' });
  await formulaire.getByLabel(x.quantite, { exact: true }).fill('10');
  await formulaire.getByRole('button', { name: x.uniteBouteille, exact: true }).click();
  await formulaire.getByLabel(x.litres).fill(langue === 'fr' ? '1,5' : '1.5');
  await formulaire.getByRole('button', { name: x.enregistrer, exact: true }).click();
  await formulaire.getByText(x.ajoute).waitFor();
  await formulaire.getByRole('button', { name: x.fermer, exact: true }).click();
  await expect.poll(() => ligne(page, 'Reserve 10').locator('.total').textContent()).toBe('= 15 L');

  // − takes one unit off.
  await ligne(page, 'Reserve 10').getByRole('button', { name: x.moins('Reserve 10') }).click();
  await expect.poll(async () => (await appeler<Article[]>('stocks')).find((a) => a.nom === 'Reserve 10')?.quantite).toBe(9);
  await expect.poll(() => ligne(page, 'Reserve 10').locator('.total').textContent()).toBe('= 13.5 L'.replace('.', langue === 'fr' ? ',' : '.'));

  // An article past its date shows it, and counts among the expired.
  await appeler('enregistrer_article_stock', {
    article: { categorie: 'nourriture', nom: 'Tins 2020', quantite: 2, unite: 'boîte', emplacement: 'Cellar', peremption: '2020-01-01' },
  });
  await page.getByRole('tab', { name: x.cave }).click();
  await page.getByRole('tab', { name: x.stocks }).click();
  await expect.poll(() => ligne(page, 'Tins 2020').locator('.badge-peremption').textContent()).toMatch(x.perime);
  expect(await page.getByRole('button', { name: x.perimes }).isEnabled()).toBe(true);
  await page.screenshot({ path: join(captures, `stocks-${langue}-liste.png`), fullPage: true });

  // The CSV button under the list writes the day's file under the data root.
  const avant = Date.now();
  await page.getByRole('button', { name: x.exporterCsv }).click();
  await page.getByText(x.exporte).waitFor();
  // One file written by this export; a run across midnight leaves the
  // French run's file of the day before beside it.
  const exports = join(pont.racine, 'exports');
  const ecrits = readdirSync(exports)
    .filter((f) => f.startsWith('inventaire-stocks-') && statSync(join(exports, f)).mtimeMs >= avant - 2000);
  expect(ecrits).toHaveLength(1);
}

async function parcoursCave(page: Page, x: typeof FR, langue: string) {
  await page.getByRole('tab', { name: x.cave }).click();
  await page.getByRole('button', { name: x.entrerBouteilles }).click();
  const formulaire = page.getByRole('dialog', { name: x.entrerBouteilles });
  // The French run left its wine in the cellar: the form then opens on the
  // wines already there.
  if (langue === 'en') await formulaire.getByRole('button', { name: x.nouveauVin }).click();
  await formulaire.getByLabel(x.domaine, { exact: true }).fill(`Domaine ${langue}`);
  await page.screenshot({ path: join(captures, `cave-${langue}-formulaire.png`) });
  await formulaire.getByRole('button', { name: x.entrerEnCave }).click();
  await formulaire.waitFor({ state: 'detached' });
  const lot = page.locator('.lot-cave', { hasText: `Domaine ${langue}` });
  await expect.poll(() => lot.locator('.restantes').textContent()).toBe('6 / 6');
  // The room defaulted to the place's cellar.
  expect(await lot.textContent()).toContain(langue === 'fr' ? 'Cave' : 'Cellar');
  expect(await lot.getByRole('button', { name: x.effacer }).count()).toBe(1);
  await page.screenshot({ path: join(captures, `cave-${langue}-entree.png`) });

  await lot.getByRole('button', { name: x.sortir }).click();
  const sortie = page.getByRole('dialog');
  await sortie.getByRole('button', { name: x.sortir, exact: true }).click();
  await sortie.getByText(x.ligneSortie).waitFor();
  await page.screenshot({ path: join(captures, `cave-${langue}-sortie.png`) });
  await sortie.getByRole('button', { name: x.fermer, exact: true }).click();
  await expect.poll(() => lot.locator('.restantes').textContent()).toBe('5 / 6');
  expect(await lot.getByRole('button', { name: x.effacer }).count()).toBe(0);
}

describe('stocks and cellar tabs', () => {
  test('in French: quick add, the article form, the counter, an expired article, a lot and an exit', async () => {
    await viderStocks();
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont);
    await parcoursStocks(page, FR, 'fr');
    await parcoursCave(page, FR, 'fr');
    expect(erreurs).toEqual([]);
    await contexte.close();
  });

  test('in English, with no French text', async () => {
    await viderStocks();
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: 'en-US' });
    await parcoursStocks(page, EN, 'en');
    expect(await page.locator('main').innerText()).not.toMatch(FRANCAIS);
    await parcoursCave(page, EN, 'en');
    expect(await page.locator('main').innerText()).not.toMatch(FRANCAIS);
    expect(erreurs).toEqual([]);
    await contexte.close();
  });

  test('without the object catalogue, adding water opens the article form', async () => {
    await viderStocks();
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont);
    // The object catalogue is built: it is refused here as a back end without it refuses it.
    await page.route('**/ipc/catalogue_objets', (route) =>
      route.fulfill({ status: 200, headers: { 'X-Kavelo-Refus': '1' }, contentType: 'application/json', body: JSON.stringify('Command catalogue_objets not found') }));
    await ouvrirInventaire(page, { ...FR, onglet: FR.stocks });
    await page.getByRole('button', { name: FR.ajouterEau }).click();
    const formulaire = page.getByRole('dialog', { name: FR.fenetre });
    await formulaire.getByLabel(FR.article, { exact: true }).fill('Citerne');
    await formulaire.getByLabel(FR.quantite, { exact: true }).fill('200');
    await formulaire.getByRole('button', { name: FR.enregistrer, exact: true }).click();
    await formulaire.getByText(FR.ajoute).waitFor();
    expect((await appeler<Article[]>('stocks')).map((a) => [a.nom, a.quantite])).toEqual([['Citerne', 200]]);
    expect(erreurs).toEqual([]);
    await contexte.close();
  });
});
