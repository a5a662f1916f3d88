// The inventory's catalogue and expiries tabs against a real tembra_pont, in
// French then in English: the empty summary, the search, a count typed in a
// tile and its objects read back through the bridge, withdrawal order, the
// product sheet, the insurance spreadsheet and the expiries line; then the
// sheet's own parts: an object saved through its embedded form, one unit
// split off, the household notes, the per-unit values with their bounds and a
// car's log in its line.
import { mkdirSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { appel } from './appels';
import { demarrerPont, dossierBuild, entrerDepuisAccueil, lancerChromium, ouvrir, passerLancement, recharger, type Pont } from './pont';

const captures = join(dossierBuild, 'captures');
let navigateur: Browser;

beforeAll(async () => {
  mkdirSync(captures, { recursive: true });
  navigateur = await lancerChromium();
}, 40_000);

afterAll(async () => {
  await navigateur?.close();
});

type Objet = {
  id: number; genre: string; quantite: number; piece_uid: string; retire_le: string | null; motif_retrait: string; prix: number | null;
  marque: string; x: number | null;
};
type Reglage = { genre: string; format: string; poids_g: number | null; kcal: number | null; volume_l: number | null; notes: string };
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
    aucunIciAide: 'Aucun dans ce lieu : comptez-en un avec le bouton +, ou remplissez sa fiche ci-dessous et enregistrez-la.',
    marque: 'Marque', quantite: 'Quantité', enregistre: 'Objet enregistré.', uniteAPart: 'Personnaliser une unité à part',
    garder: 'À garder et à racheter', notesFoyer: 'Notes du foyer', enregistrerNotes: 'Enregistrer les notes',
    notesEnregistrees: 'Notes enregistrées pour tout le foyer.', mesures: 'Poids, calories et volume', enregistrer: 'Enregistrer',
    reglageEnregistre: 'Réglage enregistré pour tout le foyer.', reprendre: 'Reprendre les valeurs de la fiche',
    lignesPropres: 'Chaque ligne garde ses propres informations', imprimer: 'Imprimer ou PDF',
    feuille: "Inventaire pour l'assurance : Maison de Brest", total: 'Valeur totale notée : 12,50',
  },
  en: {
    langue: 'en-US', entrer: 'Enter preparation', nav: 'Main navigation', inventaire: /^Inventory/,
    catalogue: 'Catalog', peremptions: 'Expiration dates', aucun: 'No items noted yet.', chercher: 'Search for an item',
    bougie: 'candle', bougies: 'Candles', frontale: 'Headlamp', exemplaires: 'Your items in this place', utilite: 'Usefulness by crisis',
    assurance: 'Inventory for the insurer', tableur: 'Spreadsheet (CSV)', exporte: 'Inventory for the insurer exported',
    separateur: ',', prix: '12.5', fermer: 'Close', titrePeremptions: 'Expiration dates, batteries and cells within 60 days',
    aucunIciAide: 'None in this place: count one with the + button, or fill in its form below and save it.',
    marque: 'Brand', quantite: 'Quantity', enregistre: 'Item saved.', uniteAPart: 'Customize one unit separately',
    garder: 'To keep and to rebuy', notesFoyer: 'Household notes', enregistrerNotes: 'Save the notes',
    notesEnregistrees: 'Notes saved for the whole household.', mesures: 'Weight, calories and volume', enregistrer: 'Save',
    reglageEnregistre: 'Setting saved for the whole household.', reprendre: 'Use the sheet values again',
    lignesPropres: 'Each line keeps its own information', imprimer: 'Print or PDF',
    feuille: 'Inventory for the insurer: Maison de Brest', total: 'Total value noted: €12.50',
  },
};

async function ouvrirOnglet(page: Page, x: (typeof TEXTES)['fr'], onglet: string) {
  await passerLancement(page);
  await entrerDepuisAccueil(page, x.entrer, x.nav);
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
    // The print sheet: its title, the item and the total noted.
    await page.evaluate(() => {
      window.print = () => {};
    });
    await page.getByRole('button', { name: x.imprimer }).click();
    const feuille = page.locator('.feuille-impression');
    await expect.poll(() => feuille.textContent(), { timeout: 20_000 }).toContain(x.feuille);
    expect(await feuille.locator('tbody tr').filter({ hasText: 'Vélo' }).count()).toBe(1);
    expect(await feuille.textContent()).toContain(x.total);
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

  test('la fiche du produit : formulaire intégré, unité à part, notes du foyer, mesures et carnet de la voiture', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.langue });
    const fiche = page.getByRole('dialog');
    const torches = async () =>
      (await appeler<Objet[]>('objets', { habitationId: lieu.id, retires: false })).filter((o) => o.genre === 'lampe-torche');
    const reglage = async () => (await appeler<Reglage[]>('reglages_objets')).find((r) => r.genre === 'lampe-torche');
    const section = (cle: string) => fiche.locator(`details[data-section="${cle}"]`);
    const ouvrirSection = async (cle: string) => {
      if ((await section(cle).getAttribute('open')) === null) await section(cle).locator('summary').click();
    };
    await ouvrirOnglet(page, x, x.catalogue);

    // Nothing held: the sheet offers the form of a first one, saved without a room.
    await tuile(page, 'lampe-torche').locator('.tuile-ouvrir').click({ timeout: 20_000 });
    // With nothing held, the sheet opens on how to choose it and what it is for.
    await section('utilite').locator('summary').waitFor();
    // The sections start closed and open once the place's target is read.
    await expect.poll(() => section('utilite').getAttribute('open')).not.toBeNull();
    expect(await section('exemplaires').getAttribute('open')).toBeNull();
    await ouvrirSection('exemplaires');
    await fiche.getByText(x.aucunIciAide).waitFor();
    const formulaire = fiche.locator('.formulaire-objet');
    await formulaire.getByLabel(x.marque, { exact: true }).fill('Lumen');
    await formulaire.getByLabel(x.quantite, { exact: true }).fill('2');
    await formulaire.locator('button[type=submit]').click();
    await expect.poll(async () => (await torches()).map((o) => [o.quantite, o.marque, o.piece_uid]), { timeout: 20_000 }).toEqual([[2, 'Lumen', '']]);
    await expect.poll(() => fiche.getByRole('status').allTextContents()).toContain(x.enregistre);

    // One unit split off: the line keeps one, a new line of one carries its details.
    await fiche.getByRole('button', { name: x.uniteAPart }).click();
    await expect.poll(async () => (await torches()).map((o) => [o.quantite, o.marque, o.x]), { timeout: 20_000 }).toEqual([
      [1, 'Lumen', null],
      [1, 'Lumen', null],
    ]);
    await fiche.getByText(x.lignesPropres).waitFor();
    expect(await fiche.locator('.copies-fiche > li').count()).toBe(2);

    // Household notes, kept for every place.
    await ouvrirSection('garder');
    await fiche.getByLabel(x.notesFoyer).fill('Piles de rechange dans le tiroir');
    await fiche.getByRole('button', { name: x.enregistrerNotes }).click();
    await expect.poll(() => fiche.locator('.message-notes').textContent(), { timeout: 20_000 }).toBe(x.notesEnregistrees);
    expect(await reglage()).toMatchObject({ notes: 'Piles de rechange dans le tiroir', poids_g: null });

    // Per-unit values: out of bounds or unchanged cannot be saved; the sheet's values come back.
    await ouvrirSection('mesures');
    const poids = fiche.locator('input[name=reglage-poids_g]');
    const kcal = fiche.locator('input[name=reglage-kcal]');
    const volume = fiche.locator('input[name=reglage-volume_l]');
    const enregistrer = section('mesures').getByRole('button', { name: x.enregistrer, exact: true });
    expect(await enregistrer.isDisabled()).toBe(true);
    for (const [champ, texte] of [[poids, '0'], [poids, '10000001'], [kcal, '-1'], [volume, '1000001']] as const) {
      await champ.fill(texte);
      expect(await enregistrer.isDisabled(), texte).toBe(true);
      await champ.fill('');
    }
    await poids.fill('150');
    await kcal.fill('0');
    await section('mesures').scrollIntoViewIfNeeded();
    await page.screenshot({ path: join(captures, `inventaire-${langue}-fiche-mesures.png`), fullPage: true });
    await enregistrer.click();
    await expect.poll(() => section('mesures').locator('.message-reglage').textContent(), { timeout: 20_000 }).toBe(x.reglageEnregistre);
    expect(await reglage()).toMatchObject({ poids_g: 150, kcal: 0, volume_l: null, notes: 'Piles de rechange dans le tiroir' });
    await section('mesures').getByRole('button', { name: x.reprendre }).click();
    await expect.poll(async () => (await reglage())?.poids_g ?? null, { timeout: 20_000 }).toBeNull();
    expect(await reglage()).toMatchObject({ kcal: null, notes: 'Piles de rechange dans le tiroir' });
    // The field is redrawn after the answer: wait for it rather than read it once.
    await expect.poll(() => poids.inputValue(), { timeout: 20_000 }).toBe('');
    await page.screenshot({ path: join(captures, `inventaire-${langue}-fiche-copies.png`), fullPage: true });
    await page.getByRole('button', { name: x.fermer, exact: true }).click();

    // A car's open line shows its log.
    await appeler('enregistrer_objet', { objet: { habitation_id: lieu.id, genre: 'voiture', quantite: 1 } });
    await rouvrir(page, x, x.catalogue);
    await tuile(page, 'voiture').locator('.tuile-ouvrir').click({ timeout: 20_000 });
    await fiche.locator('.copie-ouverte .suivi-voiture').waitFor({ timeout: 20_000 });
    await fiche.locator('.copie-ouverte .suivi-voiture').scrollIntoViewIfNeeded();
    await page.screenshot({ path: join(captures, `inventaire-${langue}-fiche-voiture.png`), fullPage: true });

    if (langue === 'en') {
      const texte = (await fiche.innerText()).toLowerCase();
      for (const mot of ['enregistrer', 'pièce', 'voiture', 'réglage', 'notes du foyer']) expect(texte, mot).not.toContain(mot);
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
