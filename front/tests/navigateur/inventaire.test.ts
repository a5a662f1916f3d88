// The inventory's catalogue and expiries tabs against a real tembra_pont, in
// French then in English: the empty summary, the search, a count typed in a
// tile and its objects read back through the bridge, withdrawal order, the
// product sheet, the insurance spreadsheet and the expiries line.
import { mkdirSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { appel } from './appels';
import { demarrerPont, dossierBuild, lancerChromium, ouvrir, passerLancement, recharger, type Pont } from './pont';

const captures = join(dossierBuild, 'captures');
let navigateur: Browser;

beforeAll(async () => {
  mkdirSync(captures, { recursive: true });
  navigateur = await lancerChromium();
}, 40_000);

afterAll(async () => {
  await navigateur?.close();
});

type Objet = { id: number; genre: string; quantite: number; piece_uid: string; retire_le: string | null; motif_retrait: string; prix: number | null };
type Lieu = { id: number; pieces: { uid: string; usage: string }[] };

const LIEU = {
  nom: 'Maison de Brest', role: 'principal', commune: 'Brest', logement: 'maison', etage: 0, espace_refuge: false,
  chauffage_combustion: false, groupe_electrogene: false, expositions: [], notes: '',
  pieces: [{ niveau: 0, usage: 'cuisine', nom: 'Cuisine', equipements: [] }],
};

const dansJours = (n: number) => {
  const d = new Date(Date.now() + n * 86_400_000);
  return d.toISOString().slice(0, 10);
};

const TEXTES = {
  fr: {
    langue: 'fr-FR', entrer: 'Entrer en préparation', nav: 'Navigation principale', inventaire: /^Inventaire/,
    catalogue: 'Catalogue', peremptions: 'Péremptions', aucun: "Aucun objet noté pour l'instant.", chercher: 'Chercher un objet',
    bougie: 'bougie', bougies: 'Bougies', frontale: 'Lampe frontale', exemplaires: 'Vos exemplaires dans ce lieu', utilite: 'Utilité selon la crise',
    assurance: "Inventaire pour l'assurance", tableur: 'Tableur (CSV)', exporte: "Inventaire pour l'assurance exporté",
    separateur: ';', prix: '12,5', fermer: 'Fermer', titrePeremptions: 'Péremptions, piles et batteries dans les 60 jours',
  },
  en: {
    langue: 'en-US', entrer: 'Enter preparation', nav: 'Main navigation', inventaire: /^Inventory/,
    catalogue: 'Catalog', peremptions: 'Expiration dates', aucun: 'No items noted yet.', chercher: 'Search for an item',
    bougie: 'candle', bougies: 'Candles', frontale: 'Headlamp', exemplaires: 'Your items in this place', utilite: 'Usefulness by crisis',
    assurance: 'Inventory for the insurer', tableur: 'Spreadsheet (CSV)', exporte: 'Inventory for the insurer exported',
    separateur: ',', prix: '12.5', fermer: 'Close', titrePeremptions: 'Expiration dates, batteries and cells within 60 days',
  },
};

async function ouvrirOnglet(page: Page, x: (typeof TEXTES)['fr'], onglet: string) {
  await passerLancement(page);
  const entrer = page.getByRole('button', { name: x.entrer });
  if (await entrer.count()) await entrer.click();
  await page.getByRole('navigation', { name: x.nav }).getByRole('button', { name: x.inventaire }).click();
  await page.getByRole('tab', { name: onglet, exact: true }).click();
}

// A reload passes the lock screen again, then comes back to the tab.
async function rouvrir(page: Page, x: (typeof TEXTES)['fr'], onglet: string) {
  await recharger(page);
  await ouvrirOnglet(page, x, onglet);
}

const tuile = (page: Page, cle: string) => page.locator(`.tuile-catalogue[data-cle="${cle}"]`);

describe.each(['fr', 'en'] as const)('inventaire (%s)', (langue) => {
  const x = TEXTES[langue];
  let pont: Pont;
  let lieu: Lieu;
  const appeler = <T>(nom: string, corps: unknown = {}) => appel<T>(pont, nom, corps);
  const frontales = async (retires: boolean) =>
    (await appeler<Objet[]>('objets', { habitationId: lieu.id, retires })).filter((o) => o.genre === 'lampe-frontale');

  beforeAll(async () => {
    pont = await demarrerPont();
    const id = await appeler<number>('enregistrer_habitation', { habitation: LIEU });
    lieu = (await appeler<Lieu[]>('habitations')).find((l) => l.id === id)!;
  }, 40_000);

  afterAll(async () => {
    expect(await pont?.arreter()).toBe(0);
  });

  test('compter, retirer, ouvrir la fiche et exporter pour l’assurance', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.langue });
    await ouvrirOnglet(page, x, x.catalogue);
    await expect.poll(() => page.locator('.bilan-catalogue').textContent(), { timeout: 20_000 }).toBe(x.aucun);
    await page.screenshot({ path: join(captures, `inventaire-${langue}-catalogue.png`) });

    await page.getByRole('searchbox', { name: x.chercher }).fill(x.bougie);
    // Candles come in several formats: one group under the kind's name.
    await page.locator('.groupe-formats h5', { hasText: x.bougies }).first().waitFor({ timeout: 20_000 });
    expect(await page.locator('.groupe-formats h5').allTextContents()).toContain(x.bougies);
    await page.getByRole('searchbox', { name: x.chercher }).fill('');

    // Typed, then applied on leaving the field: one loose object of 3.
    const champ = tuile(page, 'lampe-frontale').locator('input');
    await champ.fill('3');
    await champ.blur();
    await expect.poll(async () => (await frontales(false)).map((o) => [o.quantite, o.piece_uid]), { timeout: 20_000 }).toEqual([[3, '']]);
    await expect.poll(() => tuile(page, 'lampe-frontale').getAttribute('class')).toContain('en-stock');

    // Two more in the kitchen: typing 0 takes the loose ones first, then the kitchen's.
    const cuisine = lieu.pieces[0].uid;
    await appeler('enregistrer_objet', { objet: { habitation_id: lieu.id, genre: 'lampe-frontale', piece_uid: cuisine, quantite: 2 } });
    await rouvrir(page, x, x.catalogue);
    await expect.poll(() => tuile(page, 'lampe-frontale').locator('input').inputValue(), { timeout: 20_000 }).toBe('5');
    await tuile(page, 'lampe-frontale').locator('input').fill('0');
    await tuile(page, 'lampe-frontale').locator('input').blur();
    await expect.poll(async () => (await frontales(true)).map((o) => [o.piece_uid, o.motif_retrait]), { timeout: 20_000 }).toEqual([
      ['', 'retire-du-plan'],
      [cuisine, 'retire-du-plan'],
    ]);

    // The sheet opens on the tile.
    await tuile(page, 'lampe-frontale').locator('.tuile-ouvrir').click();
    await page.getByRole('dialog').getByText(x.exemplaires).waitFor();
    await page.getByRole('dialog').getByText(x.utilite).waitFor();
    await page.screenshot({ path: join(captures, `inventaire-${langue}-fiche.png`) });
    await page.getByRole('button', { name: x.fermer, exact: true }).click();

    // The insurance spreadsheet: separator and decimal mark of the language.
    await appeler('enregistrer_objet', { objet: { habitation_id: lieu.id, genre: 'libre', nom: 'Vélo', quantite: 1, prix: 12.5 } });
    await rouvrir(page, x, x.catalogue);
    await page.getByText(x.assurance, { exact: true }).click();
    await page.getByRole('button', { name: x.tableur }).click();
    await expect.poll(() => page.locator('.export-fait').textContent(), { timeout: 20_000 }).toContain(x.exporte);
    const exports = join(pont.racine, 'exports');
    const fichier = readdirSync(exports).find((f) => f.startsWith('inventaire-assurance-'))!;
    const contenu = readFileSync(join(exports, fichier), 'utf8');
    expect(contenu.split('\n')[1]).toContain(`Vélo${x.separateur}`);
    expect(contenu).toContain(x.prix);
    await page.screenshot({ path: join(captures, `inventaire-${langue}-assurance.png`) });
    rmSync(exports, { recursive: true, force: true });

    if (langue === 'en') {
      const texte = (await page.locator('div.onglet-catalogue').innerText()).toLowerCase();
      for (const mot of ['aucun', 'chercher', 'objet', 'pièce', 'lieu']) expect(texte).not.toContain(mot);
    }
    expect(erreurs).toEqual([]);
    await contexte.close();
  }, 120_000);

  test('les péremptions des lieux avec leur pièce', async () => {
    await appeler('enregistrer_objet', {
      objet: { habitation_id: lieu.id, genre: 'conserves', piece_uid: lieu.pieces[0].uid, quantite: 1, peremption: dansJours(10) },
    });
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.langue });
    await ouvrirOnglet(page, x, x.peremptions);
    await page.getByRole('heading', { name: x.titrePeremptions }).waitFor({ timeout: 20_000 });
    await page.getByRole('button', { name: langue === 'fr' ? 'Voir le tableau détaillé' : 'See the detailed table' }).click();
    await expect.poll(() => page.locator('.tableau-peremptions').textContent()).toContain('Maison de Brest · Cuisine');
    await page.screenshot({ path: join(captures, `inventaire-${langue}-peremptions.png`) });
    expect(erreurs).toEqual([]);
    await contexte.close();
  }, 60_000);
});
