// Support, catalogue sharing and the measurement switches through the page,
// against a real tembra_pont and the recording HTTPS service on loopback:
// a message sent at once or kept encrypted until the service answers, the
// sharing question, and the Updates tab's boxes kept across a reload.
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, test } from 'vitest';
import { appel, parLaPalette } from './appels';
import { auRepos, demarrerPont, dossierBuild, lancerChromium, ouvrir, passerLancement, recharger } from './pont';
import { demarrerService } from './service-essai';

let navigateur: Browser;
const captures = join(dossierBuild, 'captures');

beforeAll(async () => {
  mkdirSync(captures, { recursive: true });
  navigateur = await lancerChromium();
}, 40_000);

afterAll(async () => {
  await navigateur?.close();
});

const LANGUES = {
  fr: {
    locale: 'fr-FR', palette: 'param', parametres: 'Paramètres', support: 'Support', misesAJour: 'Mises à jour',
    connecte: 'Connecté à internet : votre message nous sera transmis.', horsLigne: 'Aucune connexion à internet.',
    objet: 'Objet', message: 'Message', envoyer: 'Envoyer le message', garder: "Garder pour l'envoi",
    envoye: "Message envoyé à l'équipe de développement. Merci !", garde: "Message gardé sur l'appareil, chiffré",
    attente: "En attente d'envoi (1)", verifier: 'Vérifier à nouveau', parti: 'Le message en attente est parti.',
    carte: 'Compléter le catalogue', voir: 'Voir ce qui part', nonMerci: 'Non merci', origine: 'Coin de recharge (inventaire)',
    partager: "Partager les noms des objets que j'ajoute hors catalogue",
    merci: 'Merci ! Les noms partiront à la prochaine connexion.', partage: /^1 nom partagé, dernier envoi le .+\. Merci !$/,
    mesure: 'Signaler anonymement que Kavelo sert', rapports: 'Envoyer un rapport quand Kavelo rencontre une erreur',
    sansAdresse: "Cette version de Kavelo n'a pas d'adresse de support : aucun message ne peut en partir vers l'équipe.",
    garderIci: "Garder sur l'appareil", gardeIci: "Message gardé sur l'appareil, chiffré. Cette version n'ayant pas d'adresse de support, il ne partira pas d'ici.",
    attenteIci: "Gardés chiffrés sur l'appareil : cette version n'a pas d'adresse de support pour les envoyer. Un effacement d'urgence les supprime.",
  },
  en: {
    locale: 'en-US', palette: 'settings', parametres: 'Settings', support: 'Support', misesAJour: 'Updates',
    connecte: 'Connected to the internet: your message will reach us.', horsLigne: 'No internet connection.',
    objet: 'Subject', message: 'Message', envoyer: 'Send the message', garder: 'Keep for sending',
    envoye: 'Message sent to the development team. Thank you!', garde: 'Message kept on the device, encrypted',
    attente: 'Waiting to be sent (1)', verifier: 'Check again', parti: 'The waiting message has left.',
    carte: 'Complete the catalog', voir: 'See what is sent', nonMerci: 'No thanks', origine: 'Coin de recharge (inventory)',
    partager: 'Share the names of the items I add outside the catalog',
    merci: 'Thank you! The names will go at the next connection.', partage: /^1 name shared, last sent on .+\. Thank you!$/,
    mesure: 'Report anonymously that Kavelo is used', rapports: 'Send a report when Kavelo runs into an error',
    sansAdresse: 'This version of Kavelo has no support address: no message can leave it for the team.',
    garderIci: 'Keep on the device', gardeIci: 'Message kept on the device, encrypted. As this version has no support address, it will not leave from here.',
    attenteIci: 'Kept encrypted on the device: this version has no support address to send them to. An emergency wipe deletes them.',
  },
} as const;
type Langue = keyof typeof LANGUES;

async function ouvrirOnglet(page: Page, x: (typeof LANGUES)[Langue], onglet: string) {
  await passerLancement(page);
  await parLaPalette(page, x.palette, 1);
  await page.getByRole('heading', { level: 1, name: x.parametres }).waitFor();
  await page.getByRole('tab', { name: onglet, exact: true }).click();
  return page.getByRole('tabpanel', { name: onglet });
}

async function ecrire(page: Page, x: (typeof LANGUES)[Langue], objet: string, message: string) {
  await page.getByLabel(x.objet, { exact: true }).fill(objet);
  await page.getByLabel(x.message, { exact: true }).fill(message);
}

// The two languages of each test side by side, each on its own service and
// bridge; the two tests one after the other, so that a loaded core holds two.
describe('support, sharing and measurement', () => {
  describe('a message kept until the service answers', () => {
    test.concurrent.for(['fr', 'en'] as const)('%s: a message leaves at once online, waits encrypted offline, and leaves once the service answers', { timeout: 180_000 }, async (langue, { expect }) => {
      const x = LANGUES[langue];
      const dossier = mkdtempSync(join(tmpdir(), 'kavelo-support-'));
      const racine = join(dossier, 'racine');
      let service = await demarrerService(join(dossier, 'service'));
      const port = service.port;
      let pont = await demarrerPont({ racine, environnement: service.environnement });
      try {
        let onglet = await ouvrir(navigateur, pont, { langue: x.locale });
        let panneau = await ouvrirOnglet(onglet.page, x, x.support);
        await panneau.getByText(x.connecte).waitFor();
        await ecrire(onglet.page, x, 'Carte vide', "La carte reste blanche après l'import.");
        await panneau.getByRole('button', { name: x.envoyer }).click();
        await panneau.getByText(x.envoye).waitFor();
        const recues = await service.recues('/api/support');
        expect(recues).toHaveLength(1);
        expect(JSON.parse(recues[0].corps)).toMatchObject({ motif: 'contact', objet: 'Carte vide', message: "La carte reste blanche après l'import." });
        await onglet.page.screenshot({ path: join(captures, `support-${langue}-envoye.png`) });

        // Offline: kept, and listed.
        await service.arreter();
        await recharger(onglet.page);
        panneau = await ouvrirOnglet(onglet.page, x, x.support);
        await panneau.getByText(x.horsLigne).waitFor();
        await ecrire(onglet.page, x, 'Radio muette', 'Le poste ne capte plus rien depuis hier soir.');
        await panneau.getByRole('button', { name: x.garder }).click();
        await panneau.getByText(x.garde).waitFor();
        const carte = panneau.getByRole('region', { name: x.attente });
        await carte.getByText('Radio muette').waitFor();
        await onglet.page.screenshot({ path: join(captures, `support-${langue}-garde.png`) });
        expect(onglet.erreurs).toEqual([]);
        await onglet.contexte.close();

        // Still there after the bridge restarts; leaves once the service is back.
        expect(await pont.arreter()).toBe(0);
        pont = await demarrerPont({ racine, environnement: service.environnement });
        onglet = await ouvrir(navigateur, pont, { langue: x.locale });
        panneau = await ouvrirOnglet(onglet.page, x, x.support);
        await panneau.getByRole('region', { name: x.attente }).getByText('Radio muette').waitFor();
        service = await demarrerService(join(dossier, 'service'), port);
        await panneau.getByRole('button', { name: x.verifier }).click();
        await panneau.getByText(x.parti).waitFor();
        await auRepos(onglet.page);
        expect(await panneau.getByRole('region', { name: x.attente }).count()).toBe(0);
        const partie = await service.recues('/api/support');
        expect(partie.map((r) => JSON.parse(r.corps).objet)).toEqual(['Radio muette']);
        expect(onglet.erreurs).toEqual([]);
        await onglet.contexte.close();
      } finally {
        await pont.arreter();
        await service.arreter();
        rmSync(dossier, { recursive: true, force: true });
      }
    });
  });

  describe('a build with no support address', () => {
    test.concurrent.for(['fr', 'en'] as const)('%s: the panel says so, promises no delivery and keeps the message', { timeout: 120_000 }, async (langue, { expect }) => {
      const x = LANGUES[langue];
      const pont = await demarrerPont({ environnement: { TEMBRA_HOTE_SERVICE: '' } });
      try {
        const onglet = await ouvrir(navigateur, pont, { langue: x.locale });
        const panneau = await ouvrirOnglet(onglet.page, x, x.support);
        await panneau.getByText(x.sansAdresse).waitFor();
        await ecrire(onglet.page, x, 'Carte vide', "La carte reste blanche après l'import.");
        await panneau.getByRole('button', { name: x.garderIci }).click();
        await panneau.getByText(x.gardeIci).waitFor();
        await panneau.getByRole('region', { name: x.attente }).getByText(x.attenteIci).waitFor();
        const texte = await panneau.innerText();
        // Neither a placeholder address, nor a promise, nor a check that cannot succeed.
        for (const faux of [/\[/, /à venir|to come/, /de lui-même|by itself|automati/, new RegExp(x.horsLigne), new RegExp(x.verifier)]) {
          expect(texte).not.toMatch(faux);
        }
        await onglet.page.screenshot({ path: join(captures, `support-${langue}-sans-adresse.png`), fullPage: true });
        expect(onglet.erreurs).toEqual([]);
        await onglet.contexte.close();
      } finally {
        await pont.arreter();
      }
    });
  });

  describe('the sharing question and the Updates tab', () => {
    test.concurrent.for(['fr', 'en'] as const)('%s: the sharing question, then the Updates tab keeps its three boxes', { timeout: 240_000 }, async (langue, { expect }) => {
      const x = LANGUES[langue];
      const dossier = mkdtempSync(join(tmpdir(), 'kavelo-partage-'));
      const racine = join(dossier, 'racine');
      const service = await demarrerService(join(dossier, 'service'));
      const pont = await demarrerPont({ racine, environnement: service.environnement });
      try {
        const habitation = await appel<number>(pont, 'enregistrer_habitation', {
          habitation: {
            nom: 'Maison', role: 'principal', commune: 'Brive', expositions: [], notes: '', logement: 'maison', etage: 0,
            espace_refuge: false, chauffage_combustion: false, groupe_electrogene: false,
            pieces: [{ niveau: 0, usage: 'garage', equipements: [] }],
          },
        });
        await appel(pont, 'enregistrer_objet', { objet: { genre: 'libre', nom: 'Coin de recharge', habitation_id: habitation } });
        const onglet = await ouvrir(navigateur, pont, { langue: x.locale });
        const { page } = onglet;
        await passerLancement(page);
        // 20 s after the start, the question.
        const question = page.getByRole('dialog', { name: x.carte });
        await question.waitFor({ timeout: 60_000 });
        await question.getByRole('button', { name: x.voir }).click();
        await question.getByText(x.origine).waitFor();
        await page.screenshot({ path: join(captures, `partage-${langue}-question.png`) });
        await question.getByRole('button', { name: x.nonMerci }).click();
        await question.waitFor({ state: 'detached' });
        expect((await appel<{ accord: boolean | null }>(pont, 'etat_partage_catalogue')).accord).toBe(false);

        // The Updates tab: sharing ticked, delivered at the next pass (started here by the command).
        const panneau = await ouvrirOnglet(page, x, x.misesAJour);
        // The boxes follow the back end's answer, so they change once it has come.
        const partager = panneau.getByRole('checkbox', { name: x.partager });
        await partager.click();
        await expect.poll(() => partager.isChecked()).toBe(true);
        await panneau.getByText(x.merci).waitFor();
        await expect.poll(async () => (await service.recues('/api/objets-crees')).length, { timeout: 120_000 }).toBe(1);
        await recharger(page);
        const apres = await ouvrirOnglet(page, x, x.misesAJour);
        await apres.getByText(x.partage).waitFor();
        expect(await apres.getByRole('checkbox', { name: x.partager }).isChecked()).toBe(true);

        await apres.getByRole('checkbox', { name: x.mesure }).click();
        await expect.poll(() => appel<boolean>(pont, 'mesure_active')).toBe(false);
        await expect.poll(() => apres.getByRole('checkbox', { name: x.mesure }).isChecked()).toBe(false);
        await apres.getByRole('checkbox', { name: x.rapports }).click();
        await expect.poll(() => apres.getByRole('checkbox', { name: x.rapports }).isChecked()).toBe(false);
        await expect.poll(() => appel<boolean>(pont, 'rapports_actifs')).toBe(false);
        await recharger(page);
        const relu = await ouvrirOnglet(page, x, x.misesAJour);
        await relu.getByRole('checkbox', { name: x.mesure }).waitFor();
        await auRepos(page);
        expect(await relu.getByRole('checkbox', { name: x.mesure }).isChecked()).toBe(false);
        expect(await relu.getByRole('checkbox', { name: x.rapports }).isChecked()).toBe(false);
        await page.screenshot({ path: join(captures, `partage-${langue}-mises-a-jour.png`), fullPage: true });
        expect(await page.locator('main').innerText()).not.toMatch(/Command \S+ not found/);
        expect(onglet.erreurs).toEqual([]);
        await onglet.contexte.close();
      } finally {
        await pont.arreter();
        await service.arreter();
        rmSync(dossier, { recursive: true, force: true });
      }
    });
  });
});
