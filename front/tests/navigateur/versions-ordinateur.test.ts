// The program's own update as a household sees it: an installed copy of the
// bridge (no data root named, its data under the test's HOME) asks the tests'
// HTTPS pack server on loopback (its authority trusted through
// TEMBRA_AUTORITES, its key made for the run) and finds a signed 0.1.64, the
// real program relinked at that version. The notice offers it, the Updates
// tab follows the download, "Redémarrer" restarts the bridge on it; a
// tampered release ends in the record's message with "Réessayer".
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, test } from 'vitest';
import { appel, parLaPalette } from './appels';
import { demarrerPont, dossierBuild, lancerChromium, ouvrir, passerLancement, type Pont } from './pont';
import { demarrerServeurPacks, type ServeurPacks } from './serveur-packs';

const SCRIPT = join(dossierBuild, 'essais', 'paquet_essai.py');
const SUIVANT = join(dossierBuild, 'essais', '0.1.64', 'tembra_pont');
const captures = join(dossierBuild, 'captures');
let navigateur: Browser;

beforeAll(async () => {
  mkdirSync(captures, { recursive: true });
  navigateur = await lancerChromium();
}, 40_000);

afterAll(async () => {
  await navigateur?.close();
});

// The release as the update endpoint serves it: its manifest signed over its
// exact bytes, and the program file (`servi` in place of the declared one).
function publierVersion(serveur: ServeurPacks, version: string, servi?: Buffer) {
  const pont = readFileSync(SUIVANT);
  const base = join(serveur.racine, 'ordinateur');
  const dossier = join(base, version, 'linux-x86_64');
  mkdirSync(dossier, { recursive: true });
  writeFileSync(join(dossier, 'tembra_pont'), servi ?? pont);
  const manifeste = JSON.stringify({
    format: 1, nom: 'Kavelo', version, publie_le: '2026-12-30', notes: '', cible: 'linux', arch: 'x86_64',
    fichiers: [{ chemin: 'tembra_pont', octets: pont.length, sha256: createHash('sha256').update(pont).digest('hex') }],
  });
  writeFileSync(join(base, 'version-linux-x86_64.json'), manifeste);
  execFileSync('python3', [SCRIPT, 'signer', serveur.clePrivee, join(base, 'version-linux-x86_64.json'),
    join(base, 'version-linux-x86_64.sig'), 'brut']);
}

const TEXTES = {
  fr: {
    langue: 'fr-FR', palette: 'param', titre: 'Paramètres', onglet: 'Mises à jour',
    disponible: 'Kavelo 0.1.64 est disponible. Le téléchargement se fait en arrière-plan, vous pourrez continuer à utiliser Kavelo.',
    mettreAJour: 'Mettre à jour', telechargement: /^Téléchargement de la nouvelle version \(0\.1\.64\) \d+ %$/,
    prete: 'Nouvelle version de Kavelo téléchargée. Le redémarrage prend quelques secondes.', redemarrer: 'Redémarrer',
    reessayer: 'Réessayer', manuelle: 'Cette version se met à jour par les paquets de mise à jour ci-dessous.',
    abimee: 'Téléchargement interrompu : tembra_pont ne correspond pas à son empreinte : le paquet est abîmé ou a été modifié.',
  },
  en: {
    langue: 'en-US', palette: 'settings', titre: 'Settings', onglet: 'Updates',
    disponible: 'Kavelo 0.1.64 is available. It downloads in the background; you can keep using Kavelo.',
    mettreAJour: 'Update', telechargement: /^Downloading the new version \(0\.1\.64\) \d+%$/,
    prete: 'New version of Kavelo downloaded. Restarting takes a few seconds.', redemarrer: 'Restart',
    reessayer: 'Try again', manuelle: 'This version is updated through the update packages below.',
    abimee: 'Download interrupted: tembra_pont does not match its digest: the package is damaged or was modified.',
  },
};

async function ouvrirMisesAJour(page: Page, x: (typeof TEXTES)['fr']) {
  await parLaPalette(page, x.palette, 1);
  await page.getByRole('heading', { level: 1, name: x.titre }).waitFor();
  await page.getByRole('tab', { name: x.onglet, exact: true }).click();
  await page.getByRole('tabpanel', { name: x.onglet }).waitFor();
}

async function copieInstallee(serveur: ServeurPacks): Promise<{ pont: Pont; dossier: string }> {
  const dossier = mkdtempSync(join(tmpdir(), 'kavelo-installee-'));
  const pont = await demarrerPont({
    installee: dossier,
    environnement: { TEMBRA_CLE_PAQUETS: serveur.clePublique, TEMBRA_AUTORITES: serveur.autorite, TEMBRA_SERVEUR_PACKS: serveur.adresse },
  });
  return { pont, dossier };
}

// Every test on a server and an installed copy of its own: they run side by side.
describe.concurrent.each(['fr', 'en'] as const)('the program updating itself (%s)', (langue) => {
  const x = TEXTES[langue];

  test('the notice offers 0.1.64, the tab follows its download, and the bridge restarts on it', async ({ expect }) => {
    const serveur = await demarrerServeurPacks();
    const { pont, dossier } = await copieInstallee(serveur);
    try {
      publierVersion(serveur, '0.1.64');
      // Held a third of the way until the tab has shown the download under
      // way: on a busy core a download of seconds ended before the page drew it.
      const programme = '/ordinateur/0.1.64/linux-x86_64/tembra_pont';
      serveur.regles([{ chemin: programme, bloquer: 32 << 20 }]);
      expect((await appel<{ etat: string }>(pont, 'plugin:versions|verifier')).etat).toBe('disponible');
      const { page, contexte } = await ouvrir(navigateur, pont, { langue: x.langue });
      await passerLancement(page);
      const notice = page.locator('.toast-carte.nouvelle-version');
      await notice.getByText(x.disponible, { exact: true }).waitFor();
      await ouvrirMisesAJour(page, x);
      await page.screenshot({ path: join(captures, `versions-ordinateur-${langue}-disponible.png`) });
      await notice.getByRole('button', { name: x.mettreAJour, exact: true }).click();
      const panneau = page.getByRole('tabpanel', { name: x.onglet });
      await panneau.getByText(x.telechargement).waitFor({ timeout: 30_000 });
      await page.screenshot({ path: join(captures, `versions-ordinateur-${langue}-telechargement.png`) });
      serveur.regles([]);
      await notice.getByText(x.prete, { exact: true }).waitFor({ timeout: 120_000 });
      await page.screenshot({ path: join(captures, `versions-ordinateur-${langue}-prete.png`) });
      const suivant = pont.prochainPont();
      await notice.getByRole('button', { name: x.redemarrer, exact: true }).click();
      const nouveau = await suivant;
      expect(await appel<string>({ ...pont, ...nouveau }, 'plugin:app|version')).toBe('0.1.64');
      expect(createHash('sha256').update(readFileSync(join(dossier, 'programme', 'tembra_pont'))).digest('hex'))
        .toBe(createHash('sha256').update(readFileSync(SUIVANT)).digest('hex'));
      await contexte.close();
    } finally {
      await pont.arreter();
      serveur.arreter();
      rmSync(dossier, { recursive: true, force: true });
    }
  }, 300_000);

  test('a copy with a data root named cannot replace itself and says so in the Updates tab', async ({ expect }) => {
    const pont = await demarrerPont();
    try {
      const { page, contexte } = await ouvrir(navigateur, pont, { langue: x.langue });
      await passerLancement(page);
      await ouvrirMisesAJour(page, x);
      const carte = page.locator('section.carte-reglage').first();
      await carte.getByText(x.manuelle, { exact: true }).waitFor();
      expect(await carte.locator('.note-a-venir, .a-venir').count()).toBe(0);
      await contexte.close();
    } finally {
      await pont.arreter();
    }
  }, 120_000);

  test('a tampered release shows the record\'s message with the retry', async ({ expect }) => {
    const serveur = await demarrerServeurPacks();
    const { pont, dossier } = await copieInstallee(serveur);
    try {
      const abime = Buffer.from(readFileSync(SUIVANT));
      abime[abime.length >> 1] ^= 0x20;
      publierVersion(serveur, '0.1.64', abime);
      await appel(pont, 'plugin:versions|verifier');
      const { page, contexte } = await ouvrir(navigateur, pont, { langue: x.langue });
      await passerLancement(page);
      const notice = page.locator('.toast-carte.nouvelle-version');
      await notice.getByRole('button', { name: x.mettreAJour, exact: true }).click();
      // The record's own text, as the back end wrote it, in the page's language.
      await notice.getByText(x.abimee, { exact: true })
        .waitFor({ timeout: 120_000 });
      await notice.getByRole('button', { name: x.reessayer, exact: true }).waitFor();
      expect(await notice.getAttribute('role')).toBe('alert');
      await page.screenshot({ path: join(captures, `versions-ordinateur-${langue}-echec.png`) });
      await contexte.close();
    } finally {
      await pont.arreter();
      serveur.arreter();
      rmSync(dossier, { recursive: true, force: true });
    }
  }, 300_000);
});
