// The radio transcription tab with the real speech-to-text tool on the
// build's tiny model, a private sound server's source playing speech said by
// espeak-ng, and the tiny chat model for the summary: listening started
// (its settings saved first), the meter moving, a transmission put first in
// the journal, the restart on save, the stop, the summary noted in the
// logbook and the journal emptied. Without a model, the banner and a
// disabled start. In French and in English.
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Browser, Locator, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { appel, parLaPalette } from './appels';
import { ENV_ASSISTANT, PASSAGES_EAU, preparerBibliotheque } from './bibliotheque-essai';
import { auRepos, demarrerPont, dossierBuild, lancerChromium, ouvrir, passerLancement } from './pont';
import { MARQUE, demarrerSonEssai, parole, ton, type SonEssai } from './son-essai';

const outil = join(dossierBuild, 'outils', 'whisper', 'whisper-cli');
const modele = join(dossierBuild, 'modeles-essai', 'dictee-bonjour.bin');
let navigateur: Browser;
let son: SonEssai;
let dossier: string;
const captures = join(dossierBuild, 'captures');

beforeAll(async () => {
  if (!existsSync(outil) || !existsSync(modele)) throw new Error(`build the whisper_essai target first (${outil}, ${modele})`);
  mkdirSync(captures, { recursive: true });
  son = await demarrerSonEssai();
  dossier = mkdtempSync(join(tmpdir(), 'kavelo-ecoute-'));
  mkdirSync(join(dossier, 'runtime'), { mode: 0o700 });
  delete process.env.TEMBRA_WHISPER;
  delete process.env.TEMBRA_MODELE_DICTEE;
  Object.assign(process.env, { PULSE_SERVER: son.adresse, XDG_RUNTIME_DIR: join(dossier, 'runtime') });
  navigateur = await lancerChromium();
}, 40_000);

afterAll(async () => {
  await navigateur?.close();
  son?.arreter();
  if (dossier) rmSync(dossier, { recursive: true, force: true });
});

const TEXTES = {
  fr: {
    locale: 'fr-FR', voix: 'fr' as 'fr' | 'en', palette: 'param', titre: 'Paramètres', onglet: 'Transcription radio',
    demarrer: "Démarrer l'écoute", arreter: "Arrêter l'écoute", canal: 'Canal ou fréquence écoutée',
    relancer: "Enregistrer et relancer l'écoute", journal: 'Journal des transmissions',
    aucune: "Aucune transmission transcrite pour l'instant.", resumer: "Résumer l'écoute avec l'assistant",
    fontFoi: "Rédigé par l'assistant à partir des lignes ci-dessous : elles font foi.",
    noter: 'Noter dans le carnet', note: 'Noté dans le carnet', effacer: 'Effacer le journal',
    indisponible: 'Transcription indisponible : il manque whisper-cli dans outils/whisper ou un modèle Whisper dans donnees/modeles.',
    duree: /^\d+(,\d)? s$/, phrase: 'Ici Renard, nous arrivons au lavoir dans dix minutes.',
  },
  en: {
    locale: 'en-US', voix: 'en' as 'fr' | 'en', palette: 'settings', titre: 'Settings', onglet: 'Radio transcription',
    demarrer: 'Start listening', arreter: 'Stop listening', canal: 'Channel or frequency listened to',
    relancer: 'Save and restart listening', journal: 'Transmission log',
    aucune: 'No transmission transcribed yet.', resumer: 'Summarize the listening with the assistant',
    fontFoi: 'Written by the assistant from the lines below: they are authoritative.',
    noter: 'Note in the logbook', note: 'Noted in the logbook', effacer: 'Clear the log',
    indisponible: 'Transcription unavailable: whisper-cli is missing from outils/whisper or a Whisper model from donnees/modeles.',
    duree: /^\d+(\.\d)? s$/, phrase: 'This is Fox, we reach the wash house in ten minutes.',
  },
};
type Textes = (typeof TEXTES)['fr'];

async function ouvrirOnglet(page: Page, x: Textes): Promise<Locator> {
  await passerLancement(page);
  await parLaPalette(page, x.palette, 1);
  await page.getByRole('heading', { level: 1, name: x.titre }).waitFor();
  await page.getByRole('tab', { name: x.onglet, exact: true }).click();
  return page.getByRole('tabpanel', { name: x.onglet });
}

type Entree = { categorie: string; auteur: string; texte: string };

describe('the radio transcription tab', () => {
  test.each(['fr', 'en'] as const)('listening, the journal, the summary and the clearing (%s)', async (langue) => {
    const x = TEXTES[langue];
    const racine = join(dossier, `racine-${langue}`);
    mkdirSync(join(racine, 'donnees', 'modeles'), { recursive: true });
    copyFileSync(modele, join(racine, 'donnees', 'modeles', 'ggml-base.bin'));
    preparerBibliotheque(join(racine, 'donnees'), PASSAGES_EAU);
    const pont = await demarrerPont({ racine, environnement: ENV_ASSISTANT });
    try {
      const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.locale });
      const panneau = await ouvrirOnglet(page, x);
      const journal = panneau.getByRole('region', { name: x.journal });
      await journal.getByText(x.aucune).waitFor();
      expect(await panneau.getByRole('button', { name: x.resumer }).count()).toBe(0);
      await panneau.getByRole('textbox', { name: x.canal }).fill('PMR 446 canal 3');
      await panneau.getByRole('button', { name: x.demarrer }).click();
      const arreter = panneau.getByRole('button', { name: x.arreter });
      await arreter.waitFor();
      expect((await appel<{ transcription: { canal: string } }>(pont, 'lire_parametres')).transcription.canal).toBe('PMR 446 canal 3');

      // Speech fed as a receiver would play it, a fifth of a second at a
      // time, then silence: the bar moves, then the transmission comes first.
      await page.evaluate(() => {
        const suivi = window as unknown as { barreMax?: number };
        suivi.barreMax = 0;
        new MutationObserver(() => {
          const b = document.querySelector<HTMLElement>('.jauge-niveau .barre');
          if (b) suivi.barreMax = Math.max(suivi.barreMax ?? 0, parseFloat(b.style.width) || 0);
        }).observe(document.body, { subtree: true, attributes: true, attributeFilter: ['style'] });
      });
      const sons = Buffer.concat([parole(x.voix, x.phrase), ton(2.0, 0), MARQUE]);
      for (let i = 0; i < sons.length; i += 6400) {
        await son.nourrir(sons.subarray(i, i + 6400));
        await new Promise((ok) => setTimeout(ok, 120));
      }
      const ligne = journal.locator('tbody tr').first();
      await ligne.waitFor({ timeout: 180_000 });
      expect(await page.evaluate(() => (window as unknown as { barreMax?: number }).barreMax ?? 0)).toBeGreaterThan(0);
      const cellules = await ligne.locator('td').allTextContents();
      expect(cellules[1]).toMatch(x.duree);
      expect(cellules[2]).toBe('PMR 446 canal 3');
      const [premiere] = await appel<{ texte: string; canal: string }[]>(pont, 'journal_radio', { limite: 200 });
      expect(cellules[3]).toBe(premiere.texte);
      await page.screenshot({ path: join(captures, `transcription-${langue}-journal.png`), fullPage: true });

      // Saving while listening restarts it; the stop ends it.
      const envoi = page.waitForRequest((r) => r.url().includes('/ipc/commencer_ecoute'));
      await panneau.getByRole('button', { name: x.relancer }).click();
      await envoi;
      await arreter.waitFor();
      await auRepos(page);
      await arreter.click();
      await panneau.getByRole('button', { name: x.demarrer }).waitFor();
      expect((await appel<{ active: boolean }>(pont, 'etat_ecoute')).active).toBe(false);

      // The summary, streamed, then noted in the logbook by the assistant.
      const fini = panneau.getByText(x.fontFoi, { exact: true });
      // The tiny model's random words may come to nothing: the panel says so and is tried again.
      const rien = panneau.locator('.redaction-assistant [role="alert"]');
      for (let essai = 0; ; essai++) {
        await panneau.getByRole('button', { name: x.resumer }).click();
        await fini.or(rien).first().waitFor({ timeout: 180_000 });
        if (await fini.count()) break;
        if (essai === 3) throw new Error('the assistant wrote nothing in four tries');
      }
      const avant = (await appel<Entree[]>(pont, 'entrees_carnet', { filtre: {} })).length;
      await panneau.getByRole('button', { name: x.noter }).click();
      await panneau.getByRole('button', { name: x.note }).waitFor();
      const entrees = await appel<Entree[]>(pont, 'entrees_carnet', { filtre: {} });
      expect(entrees).toHaveLength(avant + 1);
      const notee = entrees.find((e) => e.categorie === 'radio');
      expect(notee?.auteur).toBe('Assistant Kavelo');

      await panneau.getByRole('button', { name: x.effacer }).click();
      await page.getByRole('alertdialog').getByRole('button', { name: x.effacer, exact: true }).click();
      await journal.getByText(x.aucune).waitFor();
      expect(await appel(pont, 'journal_radio', { limite: 200 })).toEqual([]);
      expect(erreurs).toEqual([]);
      await contexte.close();
    } finally {
      expect(await pont.arreter()).toBe(0);
    }
  }, 600_000);

  test('without a speech model the banner shows and the start is disabled', async () => {
    const x = TEXTES.fr;
    const pont = await demarrerPont();
    try {
      const { page, contexte, erreurs } = await ouvrir(navigateur, pont);
      const panneau = await ouvrirOnglet(page, x);
      await panneau.getByRole('alert').getByText(x.indisponible).waitFor();
      expect(await panneau.getByRole('button', { name: x.demarrer }).isDisabled()).toBe(true);
      expect(await panneau.getByRole('button', { name: x.resumer }).count()).toBe(0);
      await page.screenshot({ path: join(captures, 'transcription-fr-indisponible.png') });
      expect(erreurs).toEqual([]);
      await contexte.close();
    } finally {
      expect(await pont.arreter()).toBe(0);
    }
  }, 120_000);
});
