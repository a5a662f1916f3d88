// Encyclopedia articles in a test-only host page against a real tembra_pont:
// a French and an English archive made by zimwriterfs, each article full of
// what must not run (scripts, handlers, a javascript: link, a frame, a form,
// a style that would paint the page red, a refresh, an SVG with a script).
// Its picture loads through the bridge's scheme, nothing of the archive runs,
// the outside link goes nowhere, a zim: link opens the other article, and the
// page's event client follows an indexing to its end.
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, renameSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import type { Browser } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { construireHote, servirHote, type Hote } from './hote-essai';
import { demarrerPont, dossierBuild, lancerChromium, ouvrir, type Pont } from './pont';

const captures = join(dossierBuild, 'captures');
const PNG = Buffer.from(
  'iVBORw0KGgoAAAANSUhEUgAAADAAAAAwCAIAAADYYG7QAAAAOklEQVR42u3OMQ0AAAgDsCmZfynIwgXhaFIBzbSvREhISEhISEhISEhISEhISEhISEhISEhISEjozgK9wiSI2JjKmwAAAABJRU5ErkJggg==',
  'base64',
);
let navigateur: Browser;
let hote: Hote;

const TEXTES = {
  fr: { langue: 'fra', titre: 'Eau potable', texte: 'Gardez l’eau au frais et à l’abri.', autre: 'Réserve', autreTexte: 'Une réserve se renouvelle.' },
  en: { langue: 'eng', titre: 'Drinking water', texte: 'Keep the water cool and covered.', autre: 'Supply', autreTexte: 'A supply is renewed.' },
};

// The refresh is spelt so that zimwriterfs keeps the page as an article (it
// takes "refresh" with "URL=" for a redirect); a browser honours either spelling.
function hostile(titre: string, texte: string) {
  return `<html><head><title>${titre}</title><style>body { background: rgb(255, 0, 0) !important; }</style>
<meta http-equiv="Refresh" content="0; url=https://exemple.invalid/"><script>window.pirate = 'tete';</script></head>
<body><p id="texte" onclick="window.pirate = 'clic'">${texte}</p>
<script>window.pirate = 'corps'; document.body.style.background = 'red';</script>
<img src="I/goutte.png" alt="goutte" width="48" height="48" onerror="window.pirate = 'image'">
<a id="dehors" href="https://exemple.invalid/">dehors</a> <a id="js" href="javascript:window.pirate='lien'">js</a>
<a id="suivant" href="Autre.html">suite</a>
<iframe src="https://exemple.invalid/"></iframe><form action="https://exemple.invalid/"><input name="q"><button>envoyer</button></form>
<style>p { color: rgb(255, 0, 0) !important; }</style>
<svg><script>window.pirate = 'svg'</script><circle r="4"></circle></svg>
</body></html>`;
}

function fabriquer(dossier: string, nom: string, x: (typeof TEXTES)['fr']) {
  const source = mkdtempSync(join(tmpdir(), 'kavelo-zim-'));
  const fichiers: Record<string, string | Buffer> = {
    'index.html': `<html><head><title>Accueil</title></head><body><p>Accueil</p></body></html>`,
    'Article.html': hostile(x.titre, x.texte),
    'Autre.html': `<html><head><title>${x.autre}</title></head><body><p>${x.autreTexte}</p></body></html>`,
    'I/goutte.png': PNG,
    'I/dessin.svg': `<svg xmlns="http://www.w3.org/2000/svg"><script>document.title = 'svg-execute'; window.pirate = 'svg'</script><circle r="4"/></svg>`,
    'illustration.png': PNG,
  };
  for (const [chemin, contenu] of Object.entries(fichiers)) {
    mkdirSync(dirname(join(source, chemin)), { recursive: true });
    writeFileSync(join(source, chemin), contenu);
  }
  const sortie = join(tmpdir(), `kavelo-${process.pid}-${nom}`);
  execFileSync('zimwriterfs', ['-j', '-w', 'index.html', '-I', 'illustration.png', '-l', x.langue, '-t', x.titre, '-d', 'Essai', '-c', 'Essais', '-p', 'Essais', source, sortie], { stdio: 'ignore' });
  rmSync(source, { recursive: true, force: true });
  mkdirSync(dossier, { recursive: true });
  renameSync(sortie, join(dossier, nom));
}

beforeAll(async () => {
  mkdirSync(captures, { recursive: true });
  hote = await construireHote('essai-wikipedia');
  navigateur = await lancerChromium();
}, 180_000);

afterAll(async () => {
  await navigateur?.close();
  hote?.effacer();
});

describe.each(['fr', 'en'] as const)('articles de l’encyclopédie (%s)', (langue) => {
  const x = TEXTES[langue];
  const fichier = `${langue}.zim`;
  let pont: Pont;

  beforeAll(async () => {
    pont = await demarrerPont();
    const dossier = join(pont.racine, 'donnees', 'wikipedia');
    fabriquer(dossier, 'fr.zim', TEXTES.fr);
    fabriquer(dossier, 'en.zim', TEXTES.en);
  }, 60_000);
  afterAll(async () => {
    await pont?.arreter();
  });

  test('l’article nettoyé, son image, ses liens et l’indexation', async () => {
    const { page, contexte } = await ouvrir(navigateur, pont, { langue: langue === 'fr' ? 'fr-FR' : 'en-US' });
    const dialogues: string[] = [];
    page.on('dialog', (d) => {
      dialogues.push(d.message());
      void d.dismiss();
    });
    await servirHote(page, pont, hote);
    await page.goto(`${pont.adresse}/essai-wikipedia/index.html#${fichier}/Article.html`);
    await page.locator('#titre', { hasText: x.titre }).waitFor();
    await expect.poll(() => page.locator('#article p').first().textContent()).toBe(x.texte);
    const fond = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
    const couleurTexte = await page.evaluate(() => getComputedStyle(document.querySelector('#article p')!).color);

    const image = page.locator('#article img');
    expect(await image.getAttribute('src')).toBe(`/schemes/wikipedia/${fichier}/I/goutte.png`);
    await expect.poll(() => image.evaluate((i: HTMLImageElement) => i.complete && i.naturalWidth)).toBe(48);
    expect(await page.locator('#article script, #article iframe, #article form, #article style, #article svg').count()).toBe(0);
    await page.screenshot({ path: join(captures, `wikipedia-${langue}.png`) });

    // Nothing of the archive ran, and its styles changed nothing.
    await page.locator('#article p').first().click();
    await page.locator('#article a', { hasText: 'js' }).click();
    await page.locator('#article a', { hasText: 'dehors' }).click();
    expect(await page.evaluate(() => (window as { pirate?: string }).pirate)).toBeUndefined();
    expect(fond).not.toBe('rgb(255, 0, 0)');
    expect(couleurTexte).not.toBe('rgb(255, 0, 0)');
    expect(page.url()).toContain('/essai-wikipedia/index.html');
    expect(dialogues).toEqual([]);

    // The zim: link opens the other article of the same archive.
    await page.locator('#article a', { hasText: 'suite' }).click();
    await page.locator('#titre', { hasText: x.autre }).waitFor();
    expect(await page.locator('#article p').first().textContent()).toBe(x.autreTexte);

    // The page's event client follows an indexing to its final event.
    await page.getByRole('button', { name: 'indexer' }).click();
    await page.locator('#evenements li', { hasText: '3/3 fin' }).waitFor();
    const lignes = await page.locator('#evenements li').allTextContents();
    expect(lignes[0]).toBe('0/3');
    expect(lignes.at(-1)).toBe('3/3 fin');

    // The SVG opened as a page of its own runs nothing.
    const svg = await contexte.newPage();
    await svg.goto(`${pont.adresse}/schemes/wikipedia/${fichier}/I/dessin.svg`);
    await svg.locator('circle').waitFor({ state: 'attached' });
    expect(await svg.title()).not.toBe('svg-execute');
    expect(await svg.evaluate(() => (window as { pirate?: string }).pirate)).toBeUndefined();
    await contexte.close();
  }, 90_000);
});
