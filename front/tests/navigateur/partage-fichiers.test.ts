// Files shared between two terminals on the local Wi-Fi, in French then in
// English: two real bridges, each in a network namespace of the test's own
// with a browser in the same namespace, joined in one Wi-Fi group. A shares
// from the messaging side panel's files tab; B receives by itself, exports,
// puts a GPX onto the map, and decides on an offer past its limit.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { beforeAll, describe, test } from 'vitest';
import { partageFichiers as fichiersEn } from '../../src/langues/en/partageFichiers';
import { partageFichiers as fichiersFr } from '../../src/langues/fr/partageFichiers';
import { EspacesReseau } from './espaces-reseau';
import { demarrerPont, dossierBuild, entrerDepuisAccueil, lancerChromium, ouvrir, passerLancement, type Onglet, type Pont } from './pont';

const TEXTES = {
  fr: {
    f: fichiersFr, locale: 'fr-FR', entrer: 'Entrer en opérations', navigation: 'Navigation principale', messagerie: 'Messagerie',
    infos: 'Infos', onglet: 'Fichiers', plusTard: 'Plus tard', annuler: 'Annuler',
  },
  en: {
    f: fichiersEn, locale: 'en-US', entrer: 'Enter operations', navigation: 'Main navigation', messagerie: 'Messaging',
    infos: 'Info', onglet: 'Files', plusTard: 'Later', annuler: 'Cancel',
  },
} as const;
type Langue = keyof typeof TEXTES;

const GPX = `<?xml version="1.0"?>
<gpx version="1.1" creator="essai" xmlns="http://www.topografix.com/GPX/1/1">
  <wpt lat="45.1" lon="5.7"><name>Abri</name></wpt>
  <trk><name>Aller</name><trkseg><trkpt lat="45.1" lon="5.7"/><trkpt lat="45.2" lon="5.8"/></trkseg></trk>
  <trk><name>Retour</name><trkseg><trkpt lat="45.2" lon="5.8"/><trkpt lat="45.1" lon="5.7"/></trkseg></trk>
</gpx>`;

// A call to the bridge from inside its page (the bridge listens on its
// namespace's loopback, which only the page's browser reaches).
async function appelPage<T = unknown>(page: Page, pont: Pont, nom: string, corps: unknown = {}): Promise<T> {
  return page.evaluate(async ({ nom, corps, jeton }) => {
    const r = await fetch(`/ipc/${nom}`, { method: 'POST', headers: { 'X-Jeton': jeton, 'Content-Type': 'application/json' }, body: JSON.stringify(corps) });
    const valeur = await r.json();
    if (!r.ok) throw new Error(typeof valeur === 'string' ? valeur : JSON.stringify(valeur));
    return valeur;
  }, { nom, corps, jeton: pont.jeton }) as Promise<T>;
}

// The command bodies the page sent to `nom`, in order.
function suivreEnvois(page: Page, nom: string): unknown[] {
  const corps: unknown[] = [];
  page.on('request', (r) => {
    if (r.url().endsWith(`/ipc/${nom}`)) corps.push(r.postDataJSON());
  });
  return corps;
}

const captures = join(dossierBuild, 'captures');
beforeAll(() => {
  mkdirSync(captures, { recursive: true });
});

class Reseau {
  espaces: EspacesReseau;
  ponts: Pont[] = [];
  navigateurs: Browser[] = [];
  constructor(prefixe: string) {
    this.espaces = new EspacesReseau(prefixe, 2);
  }
  async terminal(n: number, langue: Langue): Promise<Onglet & { pont: Pont }> {
    // The tests' group key, until the household's private channel gives one.
    const pont = await demarrerPont({ reseau: { espaces: this.espaces, terminal: n }, environnement: { TEMBRA_CLE_GROUPE_WIFI: 'c'.repeat(64) } });
    this.ponts.push(pont);
    const navigateur = await lancerChromium({ espace: pont.espace });
    this.navigateurs.push(navigateur);
    const onglet = await ouvrir(navigateur, pont, { langue: TEXTES[langue].locale });
    return { ...onglet, pont };
  }
  async fin() {
    await Promise.all(this.navigateurs.map((n) => n.close().catch(() => {})));
    await Promise.all(this.ponts.map((p) => p.arreter()));
    this.espaces.detruire();
  }
}

async function connecter(t: Onglet & { pont: Pont }, indicatif: string) {
  await passerLancement(t.page);
  const reglages = await appelPage<Record<string, Record<string, unknown>>>(t.page, t.pont, 'lire_parametres');
  reglages.messagerie.indicatif = indicatif;
  reglages.messagerie.port = 'wifi';
  await appelPage(t.page, t.pont, 'enregistrer_parametres', { valeur: reglages });
  await appelPage(t.page, t.pont, 'connecter_radio');
}

// The files tab of the messaging side panel.
async function ouvrirFichiers(page: Page, langue: Langue) {
  const x = TEXTES[langue];
  await entrerDepuisAccueil(page, x.entrer, x.navigation);
  await page.getByRole('navigation', { name: x.navigation }).getByRole('button', { name: new RegExp(`^${x.messagerie}`) }).click();
  await page.locator('.ecran-messagerie').waitFor();
  const plusTard = page.getByRole('button', { name: x.plusTard, exact: true });
  if (await plusTard.isVisible()) await plusTard.click();
  const volet = page.locator('.volet-messagerie');
  if (!(await volet.isVisible())) await page.getByRole('button', { name: x.infos, exact: true }).click();
  await volet.getByRole('tab', { name: x.onglet }).click();
  const panneau = page.locator('.partage-fichiers');
  await panneau.getByRole('heading', { name: x.f.titre }).waitFor();
  return panneau;
}

async function partager(page: Page, nom: string, contenu: Buffer | string) {
  await page.locator('.partage-fichiers input[type=file]').setInputFiles({ name: nom, mimeType: 'application/octet-stream', buffer: Buffer.from(contenu) });
}

// Each language on a network of its own, both at once: most of a test is
// waiting on the transfers.
const cote = EspacesReseau.possibles() ? describe.concurrent : describe;

cote.each(['fr', 'en'] as const)('files over the local Wi-Fi (%s)', (langue) => {
  const x = TEXTES[langue];
  const f = x.f;

  test('A shares, B receives by itself, exports and imports; a large offer waits for a yes', async ({ expect }) => {
    const reseau = new Reseau(langue === 'fr' ? 'pff' : 'pfe');
    try {
      const a = await reseau.terminal(1, langue);
      const b = await reseau.terminal(2, langue);
      await connecter(a, 'Salon');
      await connecter(b, 'Cuisine');
      const panneauA = await ouvrirFichiers(a.page, langue);
      const panneauB = await ouvrirFichiers(b.page, langue);
      // In service once the group is up; nothing yet.
      await panneauA.getByText(f.aucun).waitFor({ timeout: 30_000 });
      await expect.poll(() => panneauA.getByRole('combobox', { name: f.destinataire }).locator('option').allTextContents(), { timeout: 30_000 })
        .toEqual([f.toutLeGroupe, 'Cuisine']);
      await panneauA.screenshot({ path: join(captures, `partage-${langue}-vide.png`) });

      // The limit: 0 is not sent and the field goes back; 1 is sent.
      const reglages = suivreEnvois(a.page, 'regler_partage');
      await panneauA.getByText(f.reglages, { exact: true }).click();
      const limite = panneauA.getByLabel(f.limite);
      await limite.fill('0');
      await limite.blur();
      await expect.poll(() => limite.inputValue()).toBe('100');
      expect(reglages).toEqual([]);
      // The panel checks a file against the view it read back after the save.
      const vueRelue = a.page.waitForResponse(async (r) =>
        r.url().endsWith('/ipc/etat_partage') && /"limite_mo":1[,}]/.test(await r.text()));
      await limite.fill('1');
      await limite.blur();
      await expect.poll(() => reglages.length).toBe(1);
      expect(reglages[0]).toEqual({ reglages: { limite_mo: 1, reception_auto: true } });
      await vueRelue;

      // Past the limit the page refuses before sending; a small file goes to the group.
      const partages = suivreEnvois(a.page, 'partager_fichier');
      await partager(a.page, 'gros.bin', Buffer.alloc(2_000_000, 7));
      await panneauA.getByText(f.tropGros('gros.bin', f.unites.mo('2'), 1)).waitFor();
      expect(partages).toEqual([]);
      const carte = Buffer.alloc(300_000);
      for (let i = 0; i < carte.length; i++) carte[i] = (i * 31 + (i >> 10)) & 0xff;
      await partager(a.page, 'carte.bin', carte);
      await panneauA.getByText(f.partage('carte.bin', f.toutLeGroupe)).waitFor({ timeout: 20_000 });

      // B receives it by itself, from Salon, for the group.
      const ligneB = panneauB.locator('.recus-partage li', { hasText: 'carte.bin' });
      await ligneB.getByText(f.etats.termine, { exact: true }).waitFor({ timeout: 60_000 });
      const texteB = await ligneB.innerText();
      for (const attendu of [f.de('Salon'), f.auGroupe, f.unites.ko('300')]) expect(texteB).toContain(attendu);
      // And A sees who received it.
      await panneauA.locator('.envoyes-partage li', { hasText: 'carte.bin' }).getByText(f.remiseRecue('Cuisine')).waitFor({ timeout: 20_000 });
      await panneauA.screenshot({ path: join(captures, `partage-${langue}-envoyes.png`) });

      // Exporting writes a readable copy, with its warning.
      await ligneB.getByRole('button', { name: f.exporter }).click();
      const banniere = panneauB.locator('.export-fichier');
      await banniere.waitFor();
      expect(await banniere.innerText()).toContain(f.exportAvis);
      expect(await banniere.innerText()).toContain(f.exportTitre);
      await panneauB.screenshot({ path: join(captures, `partage-${langue}-recu.png`) });

      // A received GPX, in upper case, goes onto the map.
      await partager(a.page, 'TRACE.GPX', GPX);
      const trace = panneauB.locator('.recus-partage li', { hasText: 'TRACE.GPX' });
      await trace.getByRole('button', { name: f.importer }).click({ timeout: 60_000 });
      await panneauB.getByText(f.importe(3)).waitFor();

      // Without automatic reception, an offer waits for a yes; declined, it can be abandoned after a question.
      await panneauB.getByText(f.reglages, { exact: true }).click();
      await panneauB.getByRole('checkbox', { name: f.receptionAuto }).uncheck();
      await partager(a.page, 'autre.bin', 'un autre fichier');
      const autre = panneauB.locator('.recus-partage li', { hasText: 'autre.bin' });
      await autre.getByText(f.etats.propose, { exact: true }).waitFor({ timeout: 60_000 });
      expect(await autre.getByRole('button').allTextContents()).toEqual([f.recevoir, f.refuser]);
      await panneauB.screenshot({ path: join(captures, `partage-${langue}-propose.png`) });
      await autre.getByRole('button', { name: f.refuser }).click();
      await autre.getByText(f.etats.refuse, { exact: true }).waitFor();
      await autre.getByRole('button', { name: f.abandonner }).click();
      const question = b.page.getByRole('alertdialog', { name: f.abandonTitre });
      await question.getByText(f.abandonMessage('autre.bin')).waitFor();
      await question.getByRole('button', { name: x.annuler }).click();
      await autre.getByRole('button', { name: f.recevoir }).click();
      await autre.getByText(f.etats.termine, { exact: true }).waitFor({ timeout: 60_000 });

      // The station disconnected: the panel says when it will work.
      await appelPage(b.page, b.pont, 'deconnecter_radio');
      await panneauB.getByText(f.horsService).waitFor({ timeout: 20_000 });
      await panneauB.screenshot({ path: join(captures, `partage-${langue}-hors-service.png`) });
      expect(a.erreurs).toEqual([]);
      expect(b.erreurs).toEqual([]);
    } finally {
      await reseau.fin();
    }
  });
});
