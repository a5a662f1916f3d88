// The logbook as a household keeps it during a crisis, against a real
// tembra_pont, with the bridge and the browser one hour ahead of UTC: an entry
// typed at 14:02 local is stored at 13:02 UTC, listed under its day, found by
// the event filter, edited, exported and shown in the file manager; then an entry tied to the running event,
// a moment handed over by the clock, and a deletion.
import { mkdirSync, readFileSync, realpathSync } from 'node:fs';
import { basename, dirname, join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { appel } from './appels';
import { demarrerGestionnaire, type GestionnaireFichiers } from './gestionnaire-essai';
import { auRepos, choisirOption, demarrerPont, dossierBuild, lancerChromium, ouvrir, passerLancement, type Pont } from './pont';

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
    langue: 'fr-FR',
    entrer: 'Entrer en opérations',
    nav: 'Navigation principale',
    page: /^Carnet de bord/,
    vide: 'Le carnet est vide.',
    sante: 'Santé',
    decision: 'Décision',
    entree: 'Entrée',
    auteur: 'Auteur',
    heure: 'Heure',
    maintenant: "Maintenant, à l'enregistrement",
    latitude: 'Latitude',
    longitude: 'Longitude',
    compteRendu: 'IA · Compte rendu',
    indisponible: "Compte rendu par l'IA indisponible : installez le pack Assistant IA.",
    jour: 'samedi 15 mars 2025',
    heureListe: '14:02',
    filtreEvenement: 'Filtrer par évènement',
    hors: 'Hors évènement',
    toutAfficher: 'Tout afficher',
    exporter: 'Exporter en texte',
    afficher: 'Afficher dans le dossier',
    exporte: /^Carnet exporté : carnet-de-bord-\d{4}-\d{2}-\d{2}-\d{4}\.txt\./,
    ligneExport: '15/03/2025 14:02 · Santé · Marie',
    filtreExport: 'Filtre : hors évènement',
    modifier: 'Modifier',
    enregistrer: 'Enregistrer',
    encours: 'Évènement en cours : Inondation',
    rattachee: 'Rattachée à : Inondation',
    supprimer: 'Supprimer',
    point: "Point de situation avec l'assistant",
  },
  en: {
    langue: 'en-US',
    entrer: 'Enter operations',
    nav: 'Main navigation',
    page: /^Logbook/,
    vide: 'The logbook is empty.',
    sante: 'Health',
    decision: 'Decision',
    entree: 'Entry',
    auteur: 'Author',
    heure: 'Time',
    maintenant: 'Now, when saved',
    latitude: 'Latitude',
    longitude: 'Longitude',
    compteRendu: 'AI · Report',
    indisponible: 'AI report unavailable: install the AI Assistant pack.',
    jour: 'Saturday, March 15, 2025',
    heureListe: '02:02 PM',
    filtreEvenement: 'Filter by incident',
    hors: 'Outside any incident',
    toutAfficher: 'Show all',
    exporter: 'Export as text',
    afficher: 'Show in folder',
    exporte: /^Logbook exported: carnet-de-bord-\d{4}-\d{2}-\d{2}-\d{4}\.txt\./,
    ligneExport: '03/15/2025 14:02 · Health · Marie',
    filtreExport: 'Filter: outside any incident',
    modifier: 'Edit',
    enregistrer: 'Save',
    encours: 'Incident in progress: Inondation',
    rattachee: 'Tied to: Inondation',
    supprimer: 'Delete',
    point: 'Situation report with the assistant',
  },
};

type Entree = { id: number; le: string; categorie: string; texte: string; lat: number | null; lon: number | null; auteur: string; evenement: { debut: string } | null };

async function ouvrirCarnet(page: Page, x: (typeof TEXTES)['fr']) {
  await passerLancement(page);
  await page.getByRole('button', { name: x.entrer }).click();
  await page.getByRole('navigation', { name: x.nav }).getByRole('button', { name: x.page }).first().click();
  await page.locator('.ecran-carnet').waitFor();
}

const choisir = (page: Page, libelle: string, option: string) => choisirOption(page, page.getByLabel(libelle), option);

const textes = (page: Page) => page.locator('.entree-carnet .texte-entree').allTextContents();

describe.each(['fr', 'en'] as const)('logbook in %s', (langue) => {
  let pont: Pont;
  const x = TEXTES[langue];

  let gestionnaire: GestionnaireFichiers;

  beforeAll(async () => {
    gestionnaire = await demarrerGestionnaire();
    pont = await demarrerPont({ fuseau: 'UTC-1', environnement: { DBUS_SESSION_BUS_ADDRESS: gestionnaire.adresse } });
    await appel(pont, 'enregistrer_membre', {
      membre: { prenom: 'Marie', categorie: 'adulte', annee_naissance: 1982, traitements: '', allergies: '', notes: '' },
    });
  }, 40_000);

  afterAll(async () => {
    expect(await pont?.arreter()).toBe(0);
    await gestionnaire?.arreter();
  });

  test('entries are noted in local time, filtered, edited, exported and deleted', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.langue, fuseau: 'Etc/GMT-1' });
    await ouvrirCarnet(page, x);
    await page.getByText(x.vide).waitFor();
    await page.getByText(x.maintenant).waitFor();

    // A health entry at 14:02 local, with a decimal comma, saved by Ctrl+Enter.
    await page.locator('.categories-carnet').getByText(x.sante).click();
    await page.getByLabel(x.entree, { exact: true }).fill('Fièvre de Léo\n39,5 °C');
    await page.getByRole('button', { name: x.compteRendu }).click();
    await page.getByText(x.indisponible).waitFor();
    await page.getByLabel(x.auteur, { exact: true }).fill('Marie');
    await page.getByLabel(x.heure, { exact: true }).fill('2025-03-15T14:02');
    await page.getByLabel(x.latitude, { exact: true }).fill('48,856613');
    await page.getByLabel(x.longitude, { exact: true }).fill('2,352222');
    await page.getByLabel(x.entree, { exact: true }).press('Control+Enter');
    await expect.poll(() => textes(page)).toEqual(['Fièvre de Léo\n39,5 °C']);

    const [stockee] = await appel<Entree[]>(pont, 'entrees_carnet', { filtre: {} });
    expect([stockee.le, stockee.lat, stockee.lon, stockee.auteur, stockee.evenement]).toEqual(
      ['2025-03-15 13:02:00', 48.856613, 2.352222, 'Marie', null],
    );
    // The form stays on its category and keeps the author for the next entry.
    expect(await page.getByLabel(x.entree, { exact: true }).inputValue()).toBe('');
    expect(await page.getByRole('radio', { name: x.sante }).isChecked()).toBe(true);
    expect(await page.getByLabel(x.auteur, { exact: true }).inputValue()).toBe('Marie');
    const jour = page.getByRole('region', { name: x.jour });
    expect(await jour.locator('time').textContent()).toBe(x.heureListe);
    expect(await jour.locator('.position-entree').textContent()).toBe('48.85661, 2.35222');

    // An entry written once an event runs is tied to it.
    await appel(pont, 'demarrer_operation', { scenario: 'inondation' });
    await page.locator('.categories-carnet').getByText(x.decision).click();
    await page.getByLabel(x.entree, { exact: true }).fill('On monte à l\'étage');
    await page.getByLabel(x.entree, { exact: true }).press('Control+Enter');
    await expect.poll(() => textes(page)).toEqual(['On monte à l\'étage', 'Fièvre de Léo\n39,5 °C']);
    await page.getByText(x.encours).waitFor();
    await page.getByText(x.rattachee).waitFor();
    // Without a library, no situation report is offered under the event.
    await auRepos(page);
    expect(await page.getByRole('button', { name: x.point }).count()).toBe(0);
    await page.screenshot({ path: join(captures, `carnet-${langue}.png`), fullPage: true });

    await choisir(page, x.filtreEvenement, x.hors);
    await expect.poll(() => textes(page)).toEqual(['Fièvre de Léo\n39,5 °C']);
    await page.getByRole('button', { name: x.exporter }).click();
    const banniere = page.locator('.export-fichier');
    await expect.poll(() => banniere.locator('p').first().textContent()).toMatch(x.exporte);
    const chemin = (await banniere.locator('code').textContent())!;
    const fichier = readFileSync(chemin, 'utf8');
    expect(fichier).toContain(`${x.filtreExport}\n`);
    expect(fichier).toContain(`${x.ligneExport}\n  Fièvre de Léo\n  39,5 °C\n`);
    await page.screenshot({ path: join(captures, `carnet-${langue}-export.png`), fullPage: true });
    // The banner's button shows the file in the file manager, with no error.
    await banniere.getByRole('button', { name: x.afficher }).click();
    const uri = `file://${realpathSync(dirname(chemin))}/${encodeURIComponent(basename(chemin))}`;
    await expect.poll(() => gestionnaire.recu()).toContain(`ShowItems ["${uri}"] ""`);
    expect(await banniere.locator('.alerte-texte').count()).toBe(0);

    // Edited in place: its time and tie stay.
    await page.getByRole('button', { name: x.modifier }).click();
    await page.getByLabel(x.entree, { exact: true }).fill('Fièvre de Léo, 38 °C');
    await page.getByRole('button', { name: x.enregistrer, exact: true }).click();
    await expect.poll(() => textes(page)).toEqual(['Fièvre de Léo, 38 °C']);
    const [modifiee] = await appel<Entree[]>(pont, 'entrees_carnet', { filtre: { evenement: '' } });
    expect([modifiee.id, modifiee.le]).toEqual([stockee.id, '2025-03-15 13:02:00']);

    // The clock hands a moment over: a fresh form at that local time.
    await page.getByRole('button', { name: x.toutAfficher }).click();
    await page.evaluate(() => {
      sessionStorage.setItem('kavelo.carnet.moment-en-attente', '2025-03-16 07:45:00');
      window.dispatchEvent(new CustomEvent('kavelo-moment-carnet'));
    });
    await expect.poll(() => page.getByLabel(x.heure, { exact: true }).inputValue()).toBe('2025-03-16T08:45');

    await page.locator('.entree-carnet').filter({ hasText: 'On monte' }).getByRole('button', { name: x.supprimer }).click();
    await page.getByRole('alertdialog').getByRole('button', { name: x.supprimer }).click();
    await expect.poll(() => textes(page)).toEqual(['Fièvre de Léo, 38 °C']);
    expect(erreurs).toEqual([]);
    await contexte.close();
  }, 120_000);
});
