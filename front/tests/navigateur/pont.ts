// A real tembra_pont child and a headless Debian chromium driven over CDP.
import { execFileSync, spawn, type ChildProcess } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { chromium, type Browser, type BrowserContext, type ConsoleMessage, type Page } from 'playwright-core';

export const dossierBuild = process.env.KAVELO_BUILD ?? join(import.meta.dirname, '../../../build');

export type Pont = { adresse: string; jeton: string; racine: string; arreter: () => Promise<number | null> };

// `reglages`: a household whose settings table holds these keys (what no
// command writes yet, such as the territory), prepared before the start.
export async function demarrerPont(options: { reglages?: Record<string, string> } = {}): Promise<Pont> {
  const racine = mkdtempSync(join(tmpdir(), 'kavelo-page-'));
  if (options.reglages) {
    const paires = Object.entries(options.reglages).map(([cle, valeur]) => `${cle}=${valeur}`);
    execFileSync(join(dossierBuild, 'preparer_foyer_essai'), [racine, ...paires], { stdio: 'inherit' });
  }
  const enfant: ChildProcess = spawn(join(dossierBuild, 'tembra_pont'), [], {
    env: { ...process.env, TEMBRA_RACINE: racine },
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const ligne = await new Promise<string>((ok, ko) => {
    const minuterie = setTimeout(() => ko(new Error('tembra_pont printed nothing in 20 s')), 20_000);
    enfant.once('exit', (c) => ko(new Error(`tembra_pont ended early (${c})`)));
    createInterface({ input: enfant.stdout! }).once('line', (l) => {
      clearTimeout(minuterie);
      ok(l);
    });
  });
  const [mot, adresse, jeton] = ligne.split(' ');
  if (mot !== 'PONT') throw new Error(`unexpected first line: ${ligne}`);
  return {
    adresse,
    jeton,
    racine,
    arreter: () =>
      new Promise((ok) => {
        if (enfant.exitCode !== null) return ok(enfant.exitCode);
        enfant.once('exit', (c) => {
          rmSync(racine, { recursive: true, force: true });
          ok(c);
        });
        enfant.kill('SIGTERM');
      }),
  };
}

export async function lancerChromium(): Promise<Browser> {
  return chromium.launch({
    executablePath: process.env.KAVELO_CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: [
      '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
    ],
  });
}

export type Onglet = { page: Page; contexte: BrowserContext; erreurs: string[] };

// A fresh profile per context; console errors and page errors are collected.
export async function ouvrir(
  navigateur: Browser,
  pont: Pont,
  options: { langue?: string; stockage?: Record<string, string>; largeur?: number; hauteur?: number } = {},
): Promise<Onglet> {
  const contexte = await navigateur.newContext({
    locale: options.langue ?? 'fr-FR',
    viewport: { width: options.largeur ?? 1360, height: options.hauteur ?? 860 },
  });
  if (options.stockage) {
    await contexte.addInitScript((s: Record<string, string>) => {
      if (sessionStorage.getItem('essai.stockage-pose')) return;
      sessionStorage.setItem('essai.stockage-pose', '1');
      for (const [k, v] of Object.entries(s)) localStorage.setItem(k, v);
    }, options.stockage);
  }
  const page = await contexte.newPage();
  const erreurs: string[] = [];
  page.on('console', (m: ConsoleMessage) => {
    if (m.type() === 'error') erreurs.push(m.text());
  });
  page.on('pageerror', (e) => erreurs.push(String(e)));
  await page.goto(`${pont.adresse}/?jeton=${pont.jeton}`);
  return { page, contexte, erreurs };
}

// Past the launch screen (a click skips it). The launch screen and the frame
// are drawn together, once the page has started.
export async function passerLancement(page: Page) {
  await page.locator('.ecran-lancement, .cadre').first().waitFor();
  const lancement = page.locator('.ecran-lancement');
  if (await lancement.count()) await lancement.click({ timeout: 2000 }).catch(() => {});
  await lancement.waitFor({ state: 'detached', timeout: 5000 });
}
