// The Lieux page's frame as a household uses it, in French and in English,
// against a real tembra_pont: the place sheet printed from the top level
// down, the place card in the address tab, "Où est… ?" taking the water that
// expires first, the add-place
// wizard refusing a place with no name, then the added place in the "Lieu"
// selector with one history line for its addition.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { appel } from './appels';
import { demarrerPont, dossierBuild, lancerChromium, ouvrir, passerLancement, type Pont } from './pont';

const captures = join(dossierBuild, 'captures');
let navigateur: Browser;

beforeAll(async () => {
  mkdirSync(captures, { recursive: true });
  navigateur = await lancerChromium();
}, 40_000);

afterAll(async () => {
  await navigateur?.close();
});

type Piece = { uid: string; usage: string; niveau: number; demi?: boolean };
type Lieu = { id: number; nom: string; pieces: Piece[] };
type Objet = { id: number; nom: string; quantite: number; peremption: string | null };

const LIEU = {
  nom: 'Maison des Tilleuls', role: 'principal', commune: 'Brive', logement: 'maison', etage: 0, espace_refuge: false,
  chauffage_combustion: false, groupe_electrogene: false, expositions: [], notes: '', sous_sol: true,
  pieces: [
    { niveau: -1, usage: 'cave', equipements: [] },
    { niveau: 0, usage: 'cuisine', equipements: [] },
    { niveau: 1, usage: 'chambre', equipements: [] },
    { niveau: 1, usage: 'bureau', demi: true, equipements: [] },
  ],
};

const TEXTES = {
  fr: {
    locale: 'fr-FR', entrer: 'Entrer en préparation', navigation: 'Navigation principale', lieux: /^Lieux/,
    maison: 'Maison du foyer', titreMaison: 'La maison du foyer', plan: 'Plan', adresse: 'Adresse et environnement', objets: 'Objets', historique: 'Historique',
    imprimer: 'Imprimer la fiche du lieu', titreFiche: 'Fiche du lieu : Maison des Tilleuls',
    niveaux: ['1er étage ½', '1er étage', 'Rez-de-chaussée', 'Sous-sol'], vanne: /^Vanne sous l'évier — Cuisine \(Rez-de-chaussée\)/,
    recherche: 'Nom, genre, étiquette, marque ou note', prendre: 'En prendre 1', contenu: 'Voir ce qu’il contient', retour: 'Retour à la maison', pris: /^Pris : Cave, péremption 2027-06-01$/,
    ajouter: '+ Ajouter un lieu', uneMaison: /^Une maison/, suivant: 'Suivant', nomRequis: "Donnez d'abord un nom à ce lieu.",
    nom: 'Nom du lieu', terminer: 'Terminer', lieu: 'Lieu', plusAncien: 'Plus ancien', detail: 'Détail',
    commencer: /^Commencez par votre résidence principale/, chambreDePlus: 'Une chambre de plus', modifierAdresse: "Modifier l'adresse", decrire: 'Décrire ma résidence principale', principale: 'Résidence principale', ajoutLieu: /Lieu · ajout — Chalet des Aiguilles/,
  },
  en: {
    locale: 'en-US', entrer: 'Enter preparation', navigation: 'Main navigation', lieux: /^Places/,
    maison: 'Household home', titreMaison: "The household's home", plan: 'Plan', adresse: 'Address and surroundings', objets: 'Objects', historique: 'History',
    imprimer: 'Print the place sheet', titreFiche: 'Place sheet: Maison des Tilleuls',
    niveaux: ['1st floor ½', '1st floor', 'Ground floor', 'Basement'], vanne: /^Vanne sous l'évier — Kitchen \(Ground floor\)/,
    recherche: 'Name, kind, tag, brand or note', prendre: 'Take 1', contenu: 'See what it holds', retour: 'Back to the house', pris: /^Taken: Cellar, expires 2027-06-01$/,
    ajouter: '+ Add a place', uneMaison: /^A house/, suivant: 'Next', nomRequis: 'Give this place a name first.',
    nom: 'Name of the place', terminer: 'Finish', lieu: 'Place', plusAncien: 'Older', detail: 'Detail',
    commencer: /^Start with your main home/, chambreDePlus: 'One more bedroom', modifierAdresse: 'Change the address', decrire: 'Describe my main home', principale: 'Main home', ajoutLieu: /Place · added — Chalet des Aiguilles/,
  },
};

async function ouvrirLieux(page: Page, x: (typeof TEXTES)['fr']) {
  await passerLancement(page);
  await page.getByRole('button', { name: x.entrer }).click();
  await page.getByRole('navigation', { name: x.navigation }).getByRole('button', { name: x.lieux }).click();
  await page.locator('.onglets-site').waitFor();
}

describe.each(['fr', 'en'] as const)('the Lieux page frame (%s)', (langue) => {
  const x = TEXTES[langue];
  let pont: Pont;
  let lieu: Lieu;

  beforeAll(async () => {
    pont = await demarrerPont();
    const id = await appel<number>(pont, 'enregistrer_habitation', { habitation: LIEU });
    lieu = (await appel<Lieu[]>(pont, 'habitations')).find((h) => h.id === id)!;
    const piece = (usage: string) => lieu.pieces.find((p) => p.usage === usage)!.uid;
    const objet = (o: Record<string, unknown>) => appel<number>(pont, 'enregistrer_objet', { objet: { habitation_id: id, ...o } });
    // The extinguisher is saved first: the sheet still lists the water valve before it.
    await objet({ genre: 'extincteur', nom: 'Extincteur', piece_uid: piece('cuisine') });
    await objet({ genre: 'vanne-eau', nom: "Vanne sous l'évier", piece_uid: piece('cuisine'), notes: 'quart de tour' });
    await objet({ genre: 'eau', nom: "Bidons d'eau", quantite: 3, peremption: '2028-01-01', piece_uid: piece('cave') });
    await objet({ genre: 'eau', nom: "Bidons d'eau", quantite: 3, peremption: '2027-06-01', piece_uid: piece('cave') });
    const caisse = await objet({ genre: 'caisse-metallique', nom: 'Caisse du cellier', piece_uid: piece('cave') });
    await objet({ genre: 'bougies', nom: 'Bougies chauffe-plat', contenant_id: caisse, piece_uid: piece('cave') });
  }, 40_000);

  afterAll(async () => {
    expect(await pont?.arreter()).toBe(0);
  });

  test('the main place opens on the household home; its sheet prints levels from the top and the valve first', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.locale });
    // The sheet is drawn from the objects the page holds when it prints, and
    // nothing on this tab shows them: wait for the place's objects to be read.
    const objetsLus = page.waitForResponse((r) =>
      r.url().endsWith('/ipc/objets') && (r.request().postDataJSON() as { habitationId?: number } | null)?.habitationId === lieu.id);
    await ouvrirLieux(page, x);
    await objetsLus;
    expect(await page.getByRole('tab', { name: x.maison }).getAttribute('aria-selected')).toBe('true');
    await page.locator('.onglet-site').getByRole('heading', { name: x.titreMaison }).waitFor();

    // The system's print dialog is not the page's.
    await page.evaluate(() => {
      window.print = () => {};
    });
    await page.getByRole('button', { name: x.imprimer }).click();
    const feuille = page.locator('.feuille-impression');
    await feuille.getByText(x.titreFiche).waitFor({ state: 'attached' });
    expect(await feuille.locator('caption').allTextContents()).toEqual(x.niveaux);
    const reperes = await feuille.locator('.reperes-lieu li').allTextContents();
    expect(reperes).toHaveLength(2);
    expect(reperes[0]).toMatch(x.vanne);
    expect(reperes[0]).toContain('quart de tour');
    // A box's contents follow it in brackets, not on their own.
    const cave = await feuille.locator('table').last().innerText();
    expect(cave).toContain('Caisse du cellier (Bougies chauffe-plat)');
    expect(cave.match(/Bougies chauffe-plat/g)).toHaveLength(1);

    // The address tab holds the place card, on the same place.
    await page.getByRole('tab', { name: x.adresse }).click();
    await expect.poll(() => page.locator('.onglet-site .fiche-lieu .adresse-lieu').textContent()).toContain('Brive');
    expect(erreurs).toEqual([]);
    await contexte.close();
  });

  test('"Où est… ?" takes the water that expires first and opens a box on the containers page', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.locale });
    await ouvrirLieux(page, x);
    await page.getByRole('tab', { name: x.objets }).click();
    const resultats = page.locator('.resultats-ou-est li');
    expect(await resultats.count()).toBe(0);
    await page.getByRole('searchbox', { name: x.recherche }).fill('BIDON');
    await expect.poll(() => resultats.count()).toBe(2);
    await resultats.first().getByRole('button', { name: x.prendre }).click();
    await expect.poll(() => page.locator('.ou-est .bandeau').textContent()).toMatch(x.pris);
    const eau = (await appel<Objet[]>(pont, 'objets', { habitationId: lieu.id, retires: false })).filter((o) => o.nom === "Bidons d'eau");
    expect(eau.map((o) => [o.peremption, o.quantite]).sort()).toEqual([['2027-06-01', 2], ['2028-01-01', 3]]);
    await page.screenshot({ path: join(captures, `lieux-site-${langue}-ou-est.png`), fullPage: true });

    // A box found opens on the containers page, whose back button returns to the tab.
    await page.getByRole('searchbox', { name: x.recherche }).fill('caisse');
    await resultats.first().getByRole('button', { name: x.contenu }).click();
    await page.locator('.page-contenant').getByText('Bougies chauffe-plat').waitFor();
    await page.getByRole('button', { name: x.retour }).click();
    await expect.poll(() => page.getByRole('tab', { name: x.objets }).getAttribute('aria-selected')).toBe('true');
    expect(erreurs).toEqual([]);
    await contexte.close();
  });

  test('the wizard refuses a place with no name, then the added place is chosen and its history has one line', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.locale });
    await ouvrirLieux(page, x);
    await page.getByRole('button', { name: x.ajouter }).click();
    await page.getByRole('button', { name: x.uneMaison }).click();
    await page.getByRole('button', { name: x.suivant }).click();
    await expect.poll(() => page.getByRole('alert').textContent()).toBe(x.nomRequis);
    expect(await appel<Lieu[]>(pont, 'habitations')).toHaveLength(1);
    await page.screenshot({ path: join(captures, `lieux-site-${langue}-ajout.png`), fullPage: true });

    await page.getByRole('textbox', { name: x.nom }).fill('Chalet des Aiguilles');
    await page.getByRole('button', { name: x.suivant }).click();
    await page.locator('.etape-pieces-lieu .configurateur-logement').waitFor();
    await page.getByRole('button', { name: x.terminer }).click();

    const choix = page.getByRole('button', { name: x.lieu, exact: true });
    await expect.poll(() => choix.textContent()).toContain('Chalet des Aiguilles');
    expect(await page.getByRole('tab', { name: x.plan }).getAttribute('aria-selected')).toBe('true');
    const lieux = await appel<Lieu[]>(pont, 'habitations');
    expect(lieux.map((h) => h.nom).sort()).toEqual(['Chalet des Aiguilles', 'Maison des Tilleuls']);
    // The fallback place has no household-home tab.
    expect(await page.getByRole('tab', { name: x.maison }).count()).toBe(0);

    await page.getByRole('tab', { name: x.historique }).click();
    // Saving a place also sets up its crisis tasks: those make lines of their
    // own; the place itself has one, the oldest.
    const lignes = page.locator('.ligne-journal');
    await lignes.first().waitFor();
    const duLieu = page.locator('.ligne-journal[data-sujet="habitations"]');
    expect(await duLieu.count()).toBe(1);
    expect(await lignes.last().innerText()).toMatch(x.ajoutLieu);
    await page.screenshot({ path: join(captures, `lieux-site-${langue}-historique.png`), fullPage: true });

    // Back on the first place through the selector, with the keyboard.
    await choix.focus();
    await page.keyboard.press('Enter');
    await page.getByRole('option', { name: 'Maison des Tilleuls' }).click();
    await expect.poll(() => choix.textContent()).toContain('Maison des Tilleuls');
    await expect.poll(() => page.locator('.ligne-journal[data-sujet="objets"]').count()).toBeGreaterThan(0);
    expect(erreurs).toEqual([]);
    await contexte.close();
  });

  test('a bedroom added just before going back to the address is kept by the next save', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.locale });
    await ouvrirLieux(page, x);
    await page.getByRole('button', { name: x.ajouter }).click();
    await page.getByRole('button', { name: x.uneMaison }).click();
    await page.getByRole('textbox', { name: x.nom }).fill('Cabane du Lac');
    await page.getByRole('button', { name: x.suivant }).click();
    await page.getByRole('button', { name: x.chambreDePlus }).click();
    await page.getByRole('button', { name: x.modifierAdresse }).click();
    await page.getByRole('textbox', { name: x.nom }).fill('Cabane du Lac Vert');
    await page.getByRole('button', { name: x.suivant }).click();
    await page.locator('.etape-pieces-lieu .configurateur-logement').waitFor();
    const cabane = (await appel<Lieu[]>(pont, 'habitations')).find((h) => h.nom === 'Cabane du Lac Vert')!;
    expect(cabane.pieces.filter((p) => p.usage === 'chambre')).toHaveLength(3);
    expect(erreurs).toEqual([]);
    await contexte.close();
  });

  test('the history reads 100 entries at a time and details a modification', async () => {
    const id = await appel<number>(pont, 'enregistrer_habitation', { habitation: { ...LIEU, nom: 'Refuge du Col', role: 'repli', pieces: [] } });
    for (let i = 0; i < 110; i++) await appel(pont, 'enregistrer_objet', { objet: { habitation_id: id, genre: 'bougies', nom: `Bougie ${i}` } });
    const [derniere] = await appel<(Objet & Record<string, unknown>)[]>(pont, 'objets', { habitationId: id, retires: false });
    await appel(pont, 'enregistrer_objet', { objet: { ...derniere, notes: 'sous l’escalier' } });

    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.locale });
    await ouvrirLieux(page, x);
    const choix = page.getByRole('button', { name: x.lieu, exact: true });
    await choix.focus();
    await page.keyboard.press('Enter');
    await page.getByRole('option', { name: 'Refuge du Col' }).click();
    await page.getByRole('tab', { name: x.historique }).click();

    // Newest first: the modification alone, then the 99 newest additions as one line.
    const lignes = page.locator('.ligne-journal');
    await expect.poll(() => lignes.count()).toBe(2);
    const modification = lignes.first();
    expect(await modification.getAttribute('data-action')).toBe('modification');
    await modification.getByText(x.detail).click();
    const detail = await modification.locator('tbody tr').allInnerTexts();
    expect(detail).toEqual([expect.stringMatching(/^notes\s+—\s+sous l’escalier$/)]);
    expect(await lignes.nth(1).locator('.nombre-journal').textContent()).toBe(' ×99');
    await page.screenshot({ path: join(captures, `lieux-site-${langue}-historique-pages.png`), fullPage: true });

    // The next page joins the line and ends the list.
    await page.getByRole('button', { name: x.plusAncien }).click();
    await expect.poll(() => lignes.nth(1).locator('.nombre-journal').textContent()).toBe(' ×110');
    await expect.poll(() => page.getByRole('button', { name: x.plusAncien }).count()).toBe(0);
    expect(await page.locator('.ligne-journal[data-sujet="habitations"]').count()).toBe(1);
    expect(erreurs).toEqual([]);
    await contexte.close();
  });
});

describe.each(['fr', 'en'] as const)('the Lieux page with no place (%s)', (langue) => {
  const x = TEXTES[langue];

  test('it asks for the main home and opens the wizard on a place named after it', async () => {
    const pont = await demarrerPont();
    try {
      const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.locale });
      await passerLancement(page);
      await page.getByRole('button', { name: x.entrer }).click();
      await page.getByRole('navigation', { name: x.navigation }).getByRole('button', { name: x.lieux }).click();
      await expect.poll(() => page.locator('.site-sans-lieu p').textContent()).toMatch(x.commencer);
      expect(await page.getByRole('button', { name: x.imprimer }).count()).toBe(0);
      await page.getByRole('button', { name: x.decrire }).click();
      await page.getByRole('button', { name: x.uneMaison }).click();
      expect(await page.getByRole('textbox', { name: x.nom }).inputValue()).toBe(x.principale);
      expect(erreurs).toEqual([]);
      await contexte.close();
    } finally {
      await pont.arreter();
    }
  });
});
