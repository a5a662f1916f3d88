// The Updates tab's "Installer un paquet" card against a real tembra_pont that
// trusts the test's throw-away key: a typed folder searched, a signed package
// and an unsigned one shown, the confirmation, the progress bar and the end
// note; then the map, which showed its no-map state, draws the installed
// archive without the program being restarted.
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { parLaPalette } from './appels';
import { attendre, auRepos, demarrerPont, dossierBuild, entrerDepuisAccueil, lancerChromium, ouvrir, passerLancement, prefixeVolumesPrives } from './pont';

const SOURCES = join(import.meta.dirname, '../../..');
const SCRIPT = join(dossierBuild, 'essais', 'paquet_essai.py');
const captures = join(dossierBuild, 'captures');
let navigateur: Browser;
let cles: string;
let clePublique: string;

beforeAll(async () => {
  mkdirSync(captures, { recursive: true });
  cles = mkdtempSync(join(tmpdir(), 'kavelo-cle-'));
  clePublique = execFileSync('python3', [SCRIPT, 'cle', cles]).toString().trim();
  navigateur = await lancerChromium({ webgl: true });
}, 40_000);

afterAll(async () => {
  await navigateur?.close();
  rmSync(cles, { recursive: true, force: true });
});

// A package folder written by the independent script.
function paquet(dossier: string, description: Record<string, unknown>) {
  const fichier = `${dossier}.description.json`;
  mkdirSync(dirname(dossier), { recursive: true });
  writeFileSync(fichier, JSON.stringify({ dossier, cle: join(cles, 'cle.pem'), ...description }));
  execFileSync('python3', [SCRIPT, 'paquet', fichier]);
  rmSync(fichier);
}

const TEXTES = {
  fr: {
    langue: 'fr-FR', nav: 'Navigation principale', entrer: 'Entrer en opérations', carte: /^Carte/, palette: 'param',
    titre: 'Paramètres', onglet: 'Mises à jour', champ: 'Autre dossier à fouiller (facultatif)', rechercher: 'Rechercher les paquets',
    signe: 'Signé par Équipe Kavelo (2026).', nonSigne: 'Paquet non signé : son origine ne peut pas être vérifiée, il ne sera pas installé.',
    installer: 'Installer', confirmerTitre: 'Installer la mise à jour ?',
    arret: "L'IA et le calcul d'itinéraires seront arrêtés pendant l'installation.",
    fin: '« Pack Suisse » installé : 4 fichier(s) mis en place.', nouveau: 'nouveau', remplace: "remplace l'existant",
    absente: /^Aucune carte installée/,
  },
  en: {
    langue: 'en-US', nav: 'Main navigation', entrer: 'Enter operations', carte: /^Map/, palette: 'settings',
    titre: 'Settings', onglet: 'Updates', champ: 'Other folder to search (optional)', rechercher: 'Search for packages',
    signe: 'Signed by Équipe Kavelo (2026).', nonSigne: 'Unsigned package: its origin cannot be checked, it will not be installed.',
    installer: 'Install', confirmerTitre: 'Install the update?',
    arret: 'The AI and route planning will be stopped during the installation.',
    fin: '“Pack Suisse” installed: 4 files put in place.', nouveau: 'new', remplace: 'replaces the existing one',
    absente: /^No map installed/,
  },
};

async function ouvrirMisesAJour(page: Page, x: (typeof TEXTES)['fr']) {
  await passerLancement(page);
  await parLaPalette(page, x.palette, 1);
  await page.getByRole('heading', { level: 1, name: x.titre }).waitFor();
  await page.getByRole('tab', { name: x.onglet, exact: true }).click();
  await page.getByRole('tabpanel', { name: x.onglet }).waitFor();
}

async function ouvrirCarte(page: Page, x: (typeof TEXTES)['fr']) {
  await entrerDepuisAccueil(page, x.entrer, x.nav);
  await page.getByRole('navigation', { name: x.nav }).getByRole('button', { name: x.carte }).first().click();
  await attendre(page, '.carte-fond[data-prete="oui"], .carte-absente', 60_000);
}

describe.each(['fr', 'en'] as const)('update packages (%s)', (langue) => {
  const x = TEXTES[langue];

  test('a typed folder shows the signed and the unsigned package; the signed one installs and the map draws it', async () => {
    const travail = mkdtempSync(join(tmpdir(), 'kavelo-paquets-'));
    const choisi = join(travail, 'cle USB');
    const tuiles = join(travail, 'tuiles');
    execFileSync('python3', [join(SOURCES, 'moteur/tests/cartes/tuiles_essai.py'), tuiles, 'france', 'suisse']);
    writeFileSync(join(travail, 'zone'), 'Construction du graphe : reseau 2026-03-01\n');
    paquet(join(choisi, 'suisse-1'), {
      nom: 'Pack Suisse', version: '1', publie_le: '2026-03-01', forme: 'HEX-crlf',
      fichiers: [
        { chemin: 'donnees/carte/tuiles/france.pmtiles', source: join(tuiles, 'france.pmtiles') },
        { chemin: 'donnees/carte/tuiles/suisse.pmtiles', source: join(tuiles, 'suisse.pmtiles') },
        { chemin: 'donnees/carte/itineraires/reseau/zones/suisse', source: join(travail, 'zone') },
        { chemin: 'donnees/carte/lieux-suisse.txt', octets: 40 << 20 },
      ],
    });
    paquet(join(choisi, 'non-signe'), { nom: 'Pack sans signature', version: '1', forme: 'aucune', fichiers: [{ chemin: 'donnees/x', texte: 'x' }] });
    const pont = await demarrerPont({ environnement: { TEMBRA_CLE_PAQUETS: clePublique }, prefixe: prefixeVolumesPrives() });
    try {
      const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.langue });
      // Before: the map has nothing to draw.
      await passerLancement(page);
      await ouvrirCarte(page, x);
      await page.getByText(x.absente).first().waitFor();

      await ouvrirMisesAJour(page, x);
      const carte = page.locator('section.carte-reglage').filter({ has: page.getByRole('button', { name: x.rechercher }) });
      await carte.getByRole('textbox', { name: x.champ }).fill(choisi);
      await carte.getByRole('button', { name: x.rechercher }).click();
      const signe = carte.locator('article.paquet').filter({ hasText: 'Pack Suisse' });
      const nonSigne = carte.locator('article.paquet').filter({ hasText: 'Pack sans signature' });
      await signe.getByText(x.signe).waitFor();
      await nonSigne.getByText(x.nonSigne).waitFor();
      expect(await nonSigne.getByRole('button', { name: x.installer, exact: true }).isDisabled()).toBe(true);
      expect(await signe.locator('li').first().innerText()).toContain(x.nouveau);
      await page.screenshot({ path: join(captures, `mises-a-jour-${langue}-paquets.png`) });

      await signe.getByRole('button', { name: x.installer, exact: true }).click();
      const dialogue = page.getByRole('alertdialog');
      await dialogue.getByText(x.confirmerTitre).waitFor();
      expect(await dialogue.innerText()).toContain(x.arret);
      await dialogue.getByRole('button', { name: x.installer, exact: true }).click();
      // The bar moves while the 40 MB file is copied, then the end note.
      await signe.locator('.progression span').waitFor();
      await carte.getByText(x.fin).waitFor({ timeout: 60_000 });
      await page.screenshot({ path: join(captures, `mises-a-jour-${langue}-installe.png`) });
      // The search is repeated: what was added now replaces the existing.
      await expect.poll(() => signe.locator('li').first().innerText()).toContain(x.remplace);

      // The map, without the program being restarted.
      await ouvrirCarte(page, x);
      await attendre(page, '.carte-fond[data-prete="oui"]', 60_000);
      await auRepos(page);
      await page.screenshot({ path: join(captures, `mises-a-jour-${langue}-carte.png`) });
      expect(erreurs.filter((e) => !/^Failed to load resource/.test(e))).toEqual([]);
      await contexte.close();
    } finally {
      await pont.arreter();
      rmSync(travail, { recursive: true, force: true });
    }
  }, 240_000);
});
