// The library's "My documents" tab against a real tembra_pont whose import
// starts the real embeddings server on the tiny test model: a PDF made here
// is added with its progress, listed, found by the search after a restart,
// then removed; the typed-text threshold; an import followed after leaving
// the tab and coming back; in French then in English.
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import type { Route } from 'playwright-core';
import { appel } from './appels';
import { auRepos, demarrerPont, dossierBuild, entrerDepuisAccueil, lancerChromium, ouvrir, passerLancement } from './pont';
import { SCHEMA_INDEX } from './bibliotheque-essai';

const captures = join(dossierBuild, 'captures');
let navigateur: Browser;

beforeAll(async () => {
  mkdirSync(captures, { recursive: true });
  navigateur = await lancerChromium();
}, 40_000);

afterAll(async () => {
  await navigateur?.close();
});

// A common index with one guide, and its registry, as the base pack brings them.
function preparerDonnees(donnees: string) {
  mkdirSync(join(donnees, 'index'), { recursive: true });
  mkdirSync(join(donnees, 'modeles'), { recursive: true });
  copyFileSync(join(dossierBuild, 'modeles-essai', 'vecteurs.gguf'), join(donnees, 'modeles', 'bge-m3-Q8_0.gguf'));
  const script = `
import sqlite3, sys
c = sqlite3.connect(sys.argv[1])
c.executescript('''${SCHEMA_INDEX}INSERT INTO documents VALUES ('guide-eau', 'Guide de l''eau', 'ARS', '2019', 2019, 'CC BY', 'fr', 'eau', 'oui');
INSERT INTO passages (id, document_id, page, texte) VALUES (1, 'guide-eau', 3, 'Constituer une réserve d''eau potable.');
INSERT INTO passages_fts (rowid, texte) VALUES (1, 'Constituer une réserve d''eau potable.');
''')
c.commit()
`;
  execFileSync('python3', ['-c', script, join(donnees, 'index', 'tembra.sqlite')]);
  writeFileSync(join(donnees, 'registre.csv'),
    'id,titre,domaine,langue,editeur,edition,licence,conditions,redistribuable,url,date_verification,remarques\n' +
    "guide-eau,Guide de l'eau,eau,fr,ARS,2019,Licence Ouverte,,oui,,2026-01-02,\n");
}

// Two pages of text, the first with the word the search looks for.
function fabriquerPdf(dossier: string): string {
  const chemin = join(dossier, 'Guide_du_puits.pdf');
  const ligne = 'Le puits se vide avec la pompe manuelle puis se nettoie avec soin chaque printemps.';
  const page = (mot: string) => [mot, ...Array.from({ length: 12 }, () => ligne)].join('\n');
  execFileSync(join(dossierBuild, 'fabriquer_pdf_essai'), [chemin, page('Margelle quinconciale du puits.'), page('Seconde page.')]);
  return chemin;
}

const TEXTES = {
  fr: {
    locale: 'fr-FR', entrer: 'Entrer en préparation', nav: 'Navigation principale', page: /^Bibliothèque/,
    onglet: 'Mes documents', rechercher: 'Rechercher', requete: 'Mots-clés', chercher: 'Chercher',
    titre: 'Titre', ajouter: 'Ajouter à la bibliothèque', texteSaisi: 'Texte saisi',
    zone: 'Texte (notes, procédure, consignes du foyer…)', auMoins: 'Au moins 80 caractères.',
    demarrage: 'Démarrage du modèle de recherche…', analyse: /^Analyse du document : \d+ \/ \d+ passages$/,
    succes: "« Guide du puits » a été ajouté à la bibliothèque. L'assistant peut maintenant le consulter et le citer.",
    retirer: 'Retirer', question: '« Guide du puits » sera retiré de la bibliothèque et le fichier copié supprimé.',
    aucun: 'Aucun document ajouté pour l’instant.', enCours: 'Ajout en cours…',
  },
  en: {
    locale: 'en-US', entrer: 'Enter preparation', nav: 'Main navigation', page: /^Library/,
    onglet: 'My documents', rechercher: 'Search', requete: 'Keywords', chercher: 'Search',
    titre: 'Title', ajouter: 'Add to the library', texteSaisi: 'Typed text',
    zone: 'Text (notes, procedure, household instructions…)', auMoins: 'At least 80 characters.',
    demarrage: 'Starting the search model…', analyse: /^Analysing the document: \d+ \/ \d+ passages$/,
    succes: '“Guide du puits” has been added to the library. The assistant can now consult and cite it.',
    retirer: 'Remove', question: '“Guide du puits” will be removed from the library and the copied file deleted.',
    aucun: 'No document added yet.', enCours: 'Adding…',
  },
};
type Textes = (typeof TEXTES)['fr'];

async function ouvrirOnglet(page: Page, x: Textes) {
  await entrerDepuisAccueil(page, x.entrer, x.nav);
  await page.getByRole('navigation', { name: x.nav }).getByRole('button', { name: x.page }).first().click();
  await page.locator('.ecran-bibliotheque').waitFor();
  await page.getByRole('tab', { name: x.onglet, exact: true }).click();
  await page.locator('.onglet-mes-documents').waitFor();
  await auRepos(page);
}

describe.each(['fr', 'en'] as const)('my documents in %s', (langue) => {
  const x = TEXTES[langue];

  test('add a PDF with its progress, find it after a restart, remove it', async () => {
    const racine = mkdtempSync(join(tmpdir(), 'kavelo-mes-documents-'));
    const fixtures = mkdtempSync(join(tmpdir(), 'kavelo-pdf-'));
    preparerDonnees(join(racine, 'donnees'));
    const pdf = fabriquerPdf(fixtures);
    const aujourdhui = new Date().toLocaleDateString('sv-SE');
    let pont = await demarrerPont({ racine });
    try {
      let { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.locale });
      await passerLancement(page);
      await ouvrirOnglet(page, x);
      await page.getByText(x.aucun).waitFor();

      // Typed text: 79 characters are not enough, 80 are.
      await page.getByRole('radio', { name: x.texteSaisi }).check();
      await page.getByRole('textbox', { name: x.titre }).fill('Note');
      const zone = page.getByRole('textbox', { name: x.zone });
      await zone.fill('a'.repeat(79));
      await page.getByText(x.auMoins).waitFor();
      expect(await page.getByRole('button', { name: x.ajouter }).isDisabled()).toBe(true);
      await zone.fill('a'.repeat(80));
      expect(await page.getByText(x.auMoins).count()).toBe(0);
      expect(await page.getByRole('button', { name: x.ajouter }).isEnabled()).toBe(true);
      await zone.fill('');
      await page.getByRole('textbox', { name: x.titre }).fill('');

      // The PDF: its name fills the title, then the progress and the success.
      await page.getByRole('radio', { name: /PDF/ }).check();
      await page.locator('input[type=file]').setInputFiles(pdf);
      expect(await page.getByRole('textbox', { name: x.titre }).inputValue()).toBe('Guide du puits');
      // Every state of the progress line, however briefly it shows: the
      // tiny model answers a small PDF in a moment.
      await page.evaluate(() => {
        const vus: string[] = [];
        (window as unknown as { etatsProgression: string[] }).etatsProgression = vus;
        new MutationObserver(() => {
          const texte = document.querySelector('.progression-document span')?.textContent ?? '';
          if (texte && vus[vus.length - 1] !== texte) vus.push(texte);
        }).observe(document.body, { subtree: true, childList: true, characterData: true });
      });
      await page.getByRole('button', { name: x.ajouter }).click();
      await page.getByText(x.succes).waitFor({ timeout: 60_000 });
      const etats = await page.evaluate(() => (window as unknown as { etatsProgression: string[] }).etatsProgression);
      expect(etats[0]).toBe(x.demarrage);
      expect(etats.slice(1).length).toBeGreaterThan(0);
      for (const e of etats.slice(1)) expect(e).toMatch(x.analyse);
      await auRepos(page);
      const ligne = page.locator('.onglet-mes-documents tbody tr', { hasText: 'Guide du puits' });
      expect(await ligne.locator('td').nth(3).textContent()).toBe(aujourdhui);
      await page.screenshot({ path: join(captures, `mes-documents-${langue}-ajoute.png`), fullPage: true });
      expect(erreurs).toEqual([]);
      await contexte.close();

      // After a restart it is still listed and the search finds its words.
      expect(await pont.arreter()).toBe(0);
      pont = await demarrerPont({ racine });
      ({ page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.locale }));
      await passerLancement(page);
      await ouvrirOnglet(page, x);
      await page.locator('.onglet-mes-documents tbody tr', { hasText: 'Guide du puits' }).waitFor();
      await page.getByRole('tab', { name: x.rechercher, exact: true }).click();
      await page.getByRole('searchbox', { name: x.requete }).fill('quinconciale');
      await page.getByRole('button', { name: x.chercher, exact: true }).click();
      await auRepos(page);
      await page.locator('.passage-trouve', { hasText: 'Guide du puits' }).first().waitFor();

      // Removal, after its question.
      await page.getByRole('tab', { name: x.onglet, exact: true }).click();
      await page.getByRole('button', { name: x.retirer }).click();
      const dialogue = page.getByRole('alertdialog');
      await dialogue.getByText(x.question).waitFor();
      await page.screenshot({ path: join(captures, `mes-documents-${langue}-retirer.png`) });
      await dialogue.getByRole('button', { name: x.retirer }).click();
      await page.getByText(x.aucun).waitFor();
      await auRepos(page);
      await page.getByRole('tab', { name: x.rechercher, exact: true }).click();
      await page.locator('table.documents-bibliotheque').getByText("Guide de l'eau").waitFor();
      expect(await page.locator('table.documents-bibliotheque').getByText('Guide du puits').count()).toBe(0);
      expect(erreurs).toEqual([]);
      await contexte.close();
    } finally {
      await pont.arreter();
      rmSync(racine, { recursive: true, force: true });
      rmSync(fixtures, { recursive: true, force: true });
    }
  }, 300_000);

  test('an import goes on while the household looks elsewhere, and the tab shows it on return', async () => {
    const racine = mkdtempSync(join(tmpdir(), 'kavelo-mes-documents-'));
    const fixtures = mkdtempSync(join(tmpdir(), 'kavelo-pdf-'));
    preparerDonnees(join(racine, 'donnees'));
    const pdf = fabriquerPdf(fixtures);
    const pont = await demarrerPont({ racine });
    try {
      const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.locale });
      await passerLancement(page);
      await ouvrirOnglet(page, x);
      // The upload is held on its way out, so that the import is still
      // starting however many times the household leaves and comes back.
      let lacher: () => void = () => undefined;
      const tenu = new Promise<Route>((ok) => {
        void page.route('**/ipc/ajouter_document', (r) => ok(r));
      });
      await page.locator('input[type=file]').setInputFiles(pdf);
      await page.getByRole('textbox', { name: x.titre }).fill('Guide du puits');
      await page.getByRole('button', { name: x.ajouter }).click();
      const route = await tenu;
      const envoi = new Promise<void>((ok) => {
        lacher = () => void route.continue().then(ok);
      });
      const progression = page.locator('.progression-document');
      await progression.getByText(x.demarrage).waitFor();

      // Away and back: the progress, and the form the import left with.
      await page.getByRole('tab', { name: x.rechercher, exact: true }).click();
      await page.locator('.onglet-mes-documents').waitFor({ state: 'detached' });
      await page.getByRole('tab', { name: x.onglet, exact: true }).click();
      await progression.getByText(x.demarrage).waitFor();
      expect(await page.getByRole('textbox', { name: x.titre }).inputValue()).toBe('Guide du puits');
      expect(await page.getByRole('textbox', { name: x.titre }).isDisabled()).toBe(true);
      expect(await page.getByRole('button', { name: x.enCours }).isDisabled()).toBe(true);
      await page.screenshot({ path: join(captures, `mes-documents-${langue}-retour-import.png`), fullPage: true });

      // It ends while the tab is closed; coming back shows how it ended, once.
      await page.getByRole('tab', { name: x.rechercher, exact: true }).click();
      await page.locator('.onglet-mes-documents').waitFor({ state: 'detached' });
      lacher();
      await envoi;
      await expect.poll(async () => (await appel<{ titre: string }[]>(pont, 'documents_personnels')).map((d) => d.titre), { timeout: 60_000 })
        .toEqual(['Guide du puits']);
      await page.locator('table.documents-bibliotheque').getByText('Guide du puits').waitFor();
      await page.getByRole('tab', { name: x.onglet, exact: true }).click();
      await page.getByText(x.succes).waitFor();
      await page.locator('.onglet-mes-documents tbody tr', { hasText: 'Guide du puits' }).waitFor();
      expect(await progression.count()).toBe(0);
      expect(await page.getByRole('textbox', { name: x.titre }).inputValue()).toBe('');
      await page.getByRole('tab', { name: x.rechercher, exact: true }).click();
      await page.getByRole('tab', { name: x.onglet, exact: true }).click();
      await page.locator('.onglet-mes-documents tbody tr', { hasText: 'Guide du puits' }).waitFor();
      await auRepos(page);
      expect(await page.getByText(x.succes).count()).toBe(0);
      expect(erreurs).toEqual([]);
      await contexte.close();
    } finally {
      await pont.arreter();
      rmSync(racine, { recursive: true, force: true });
      rmSync(fixtures, { recursive: true, force: true });
    }
  }, 300_000);
});
