// Files shared between two terminals on the local Wi-Fi, in French then in
// English: two real bridges, each in a network namespace of the test's own
// with a browser in the same namespace, joined in one Wi-Fi group. A shares
// from the messaging side panel's files tab; B receives by itself, exports,
// puts a GPX onto the map, and decides on an offer past its limit. Then two
// devices paired by number on the group's private channel, one on its radio
// module, share both ways, B fetches a pack A sent, and a search for new
// files says what it found.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { beforeAll, describe, test } from 'vitest';
import { partageFichiers as fichiersEn } from '../../src/langues/en/partageFichiers';
import { partageFichiers as fichiersFr } from '../../src/langues/fr/partageFichiers';
import { appelPage } from './appels';
import { EspacesReseau } from './espaces-reseau';
import { demarrerModule } from './module-essai';
import { creerSignataire } from './paquets-essai';
import { ReseauNavigateurs } from './reseau-navigateurs';
import { dossierBuild, entrerDepuisAccueil, passerLancement, type Onglet, type Pont } from './pont';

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

// The tests' group key, for a test that does not join the devices to one
// private channel itself.
const CLE_GROUPE = { TEMBRA_CLE_GROUPE_WIFI: 'c'.repeat(64) };

// The station on the local Wi-Fi alone, or on what `messagerie` says (a module's port).
async function connecter(t: Onglet & { pont: Pont }, indicatif: string, messagerie: Record<string, unknown> = { port: 'wifi' }) {
  await passerLancement(t.page);
  const reglages = await appelPage<Record<string, Record<string, unknown>>>(t.page, t.pont, 'lire_parametres');
  reglages.messagerie.indicatif = indicatif;
  Object.assign(reglages.messagerie, messagerie);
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
    const reseau = new ReseauNavigateurs(langue === 'fr' ? 'pff' : 'pfe', 2);
    try {
      const a = await reseau.terminal(1, { locale: TEXTES[langue].locale, environnement: CLE_GROUPE });
      const b = await reseau.terminal(2, { locale: TEXTES[langue].locale, environnement: CLE_GROUPE });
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
      await panneauA.getByText(f.partage('carte.bin', f.toutLeGroupePhrase)).waitFor({ timeout: 20_000 });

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

cote.each(['fr', 'en'] as const)('devices paired by number on the group channel (%s)', (langue) => {
  const x = TEXTES[langue];
  const f = x.f;

  test('a file shared on either shows on the other within 30 s; the search says what it found', async ({ expect }) => {
    const reseau = new ReseauNavigateurs(langue === 'fr' ? 'pfa' : 'pfb', 2);
    const module = await demarrerModule();
    // Both trust the key that signs the pack A has installed.
    const signataire = creerSignataire();
    try {
      const a = await reseau.terminal(1, { locale: TEXTES[langue].locale, environnement: { TEMBRA_CLE_PAQUETS: signataire.clePublique } });
      const b = await reseau.terminal(2, { locale: TEXTES[langue].locale, environnement: { TEMBRA_CLE_PAQUETS: signataire.clePublique } });
      await passerLancement(a.page);
      await passerLancement(b.page);
      const paquet = join(a.pont.racine, 'mises-a-jour', 'atlas-1');
      signataire.paquet(paquet, {
        nom: 'Atlas d’essai', version: '1', fichiers: [{ chemin: 'donnees/atlas/atlas.bin', octets: 200_000, graine: 4 }],
      });
      await appelPage(a.page, a.pont, 'installer_mise_a_jour', { dossier: paquet });
      // Paired by number, as the devices page does it.
      const vue = await appelPage<{ invitation: { numero: string } }>(a.page, a.pont, 'inviter_appareil', { role: 'foyer' });
      await appelPage(b.page, b.pont, 'rejoindre_par_numero', { numero: vue.invitation.numero });
      await expect.poll(async () => (await appelPage<{ invitation: { etat: string } | null }>(a.page, a.pont, 'appareils_lies')).invitation?.etat,
        { timeout: 10_000 }).toBe('liee');
      await appelPage(b.page, b.pont, 'accepter_liaison', { garderDonnees: true });
      // The group's private channel, made on A and joined on B by its link.
      const canal = await appelPage<{ groupe: { lien: string } }>(a.page, a.pont, 'creer_canal_prive', { nom: 'Tilleuls', prereglage: 'long-fast' });
      await appelPage(b.page, b.pont, 'importer_canal_prive', { lien: canal.groupe.lien });
      // A on its radio module, which also carries over the Wi-Fi; B on the Wi-Fi alone.
      await connecter(a, 'Salon', { port: module.port, wifi_local: true });
      await connecter(b, 'Cuisine');
      const panneauA = await ouvrirFichiers(a.page, langue);
      const panneauB = await ouvrirFichiers(b.page, langue);
      const destinataires = (p: typeof panneauA) => p.getByRole('combobox', { name: f.destinataire }).locator('option').allTextContents();
      await expect.poll(() => destinataires(panneauA), { timeout: 60_000 }).toEqual([f.toutLeGroupe, 'Cuisine']);
      await expect.poll(() => destinataires(panneauB), { timeout: 60_000 }).toEqual([f.toutLeGroupe, 'Salon']);

      // A 30-byte file from A shows on B, received, within 30 s.
      await partager(a.page, 'de-salon.txt', 'trente octets venus du salon.\n');
      await panneauA.getByText(f.partage('de-salon.txt', f.toutLeGroupePhrase)).waitFor({ timeout: 20_000 });
      const surB = panneauB.locator('.recus-partage li', { hasText: 'de-salon.txt' });
      await surB.getByText(f.etats.termine, { exact: true }).waitFor({ timeout: 30_000 });
      const texteB = await surB.innerText();
      for (const attendu of [f.de('Salon'), f.unites.octets(30, '30')]) expect(texteB).toContain(attendu);
      // And one from B shows on A.
      await partager(b.page, 'de-cuisine.bin', Buffer.alloc(120_000, 3));
      await panneauB.getByText(f.partage('de-cuisine.bin', f.toutLeGroupePhrase)).waitFor({ timeout: 20_000 });
      const surA = panneauA.locator('.recus-partage li', { hasText: 'de-cuisine.bin' });
      await surA.getByText(f.etats.termine, { exact: true }).waitFor({ timeout: 30_000 });
      expect(await surA.innerText()).toContain(f.de('Cuisine'));

      // B fetches A's pack: A lists it among what it sent, fetched by Cuisine.
      let pack: { source: number; id: string } | undefined;
      await expect.poll(async () => {
        const liste = await appelPage<{ source: number; id: string; nom: string }[]>(b.page, b.pont, 'packs_reseau');
        pack = liste.find((p) => p.nom === 'Atlas d’essai');
        return pack !== undefined;
      }, { timeout: 30_000 }).toBe(true);
      await appelPage(b.page, b.pont, 'recevoir_pack_reseau', { source: pack!.source, id: pack!.id });
      const packSurA = panneauA.locator('.envoyes-partage li', { hasText: 'Atlas d’essai' });
      await packSurA.getByText(f.remiseRecue('Cuisine')).waitFor({ timeout: 30_000 });
      expect(await packSurA.innerText()).toContain(f.packDemande);
      expect(await panneauA.locator('.envoyes-partage li strong').allTextContents()).toEqual(['de-salon.txt', 'Atlas d’essai']);

      // Looking again on B: Salon's one file, already in the list.
      await panneauB.getByText(f.reglages, { exact: true }).click();
      await panneauB.getByRole('button', { name: f.chercher }).click();
      await panneauB.locator('.bilan-recherche').getByText(f.trouve('Salon', 1, 0), { exact: true }).waitFor({ timeout: 30_000 });
      // The received folder is named, not given as a path of this machine.
      const note = await panneauB.locator('.reglages-partage').innerText();
      expect(note).toContain(f.dossierRecus('recus').trim());
      expect(note).not.toContain(b.pont.racine);
      await panneauB.screenshot({ path: join(captures, `partage-${langue}-apparies-recu.png`) });
      await panneauA.screenshot({ path: join(captures, `partage-${langue}-apparies-envoyes.png`) });
      expect(a.erreurs).toEqual([]);
      expect(b.erreurs).toEqual([]);
    } finally {
      await reseau.fin();
      await module.arreter();
      signataire.supprimer();
    }
  });
});
