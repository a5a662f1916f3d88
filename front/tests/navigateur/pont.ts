// A real tembra_pont child and Debian's chromium headless shell driven over CDP.
import { execFileSync, spawn, type ChildProcess } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import type { EspacesReseau } from './espaces-reseau';
import { chromium, type Browser, type BrowserContext, type ConsoleMessage, type Locator, type Page, type Request } from 'playwright-core';

export const dossierBuild = process.env.KAVELO_BUILD ?? join(import.meta.dirname, '../../../build');
// The tests' bridge: the household's, which alone also reads the tests'
// variables (their throw-away signing key, pack server and Wi-Fi key).
export const pontDesEssais = join(dossierBuild, 'tembra_pont_essais');

export type Pont = {
  adresse: string; jeton: string; racine: string; espace?: string; arreter: () => Promise<number | null>;
  // The next "PONT" line of the same process (after it restarted itself).
  prochainPont: () => Promise<{ adresse: string; jeton: string }>;
};

// A bridge on a fresh data root, or on `racine` (kept at stop) to restart on the same data.
// `reglages`: a household whose settings table holds these keys (what no
// command writes yet, such as the territory), prepared before the start.
// `fuseau`: the bridge's time zone, as TZ reads it (its local times: exports).
// `environnement`: more variables for the bridge (the assistant's models).
// `reseau`: the bridge is terminal `terminal` of a local network of the
// test's own, started inside its namespace (or on its loopback address in
// the fallback); its page must then be opened by a browser of that namespace.
// `prefixe`: put before the program on its command line (`prefixeVolumesPrives()`).
// `arguments`: after it (files handed to Kavelo).
// `installee`: a folder of the test's own that becomes the program's
// folder: the bridge is copied there (`programme`, default the tests') and
// started as an installed copy, without TEMBRA_RACINE, its data under HOME
// and XDG_DATA_HOME inside that folder (`racine` is then the folder).
export async function demarrerPont(
  options: {
    racine?: string; reglages?: Record<string, string>; fuseau?: string; environnement?: Record<string, string>;
    reseau?: { espaces: EspacesReseau; terminal: number };
    prefixe?: string[]; arguments?: string[];
    installee?: string; programme?: string;
  } = {},
): Promise<Pont> {
  if (options.installee) {
    mkdirSync(join(options.installee, 'programme'), { recursive: true });
    copyFileSync(options.programme ?? pontDesEssais, join(options.installee, 'programme', 'tembra_pont'));
  }
  const racine = options.installee ?? options.racine ?? mkdtempSync(join(tmpdir(), 'kavelo-page-'));
  const garder = options.racine !== undefined || options.installee !== undefined;
  if (options.reglages) {
    const paires = Object.entries(options.reglages).map(([cle, valeur]) => `${cle}=${valeur}`);
    execFileSync(join(dossierBuild, 'preparer_foyer_essai'), [racine, ...paires], { stdio: 'inherit' });
  }
  const espace = options.reseau?.espaces.espace(options.reseau.terminal);
  const commande = [
    ...(options.prefixe ?? []), ...(espace ? ['ip', 'netns', 'exec', espace] : []),
    options.installee ? join(options.installee, 'programme', 'tembra_pont') : pontDesEssais,
    ...(options.arguments ?? []),
  ];
  const enfant: ChildProcess = spawn(commande[0], commande.slice(1), {
    env: {
      ...process.env, ...options.environnement, ...options.reseau?.espaces.environnement(options.reseau.terminal),
      ...(options.installee
        ? { HOME: join(options.installee, 'maison'), XDG_DATA_HOME: join(options.installee, 'maison', 'xdg') }
        : { TEMBRA_RACINE: racine }),
      ...(options.fuseau ? { TZ: options.fuseau } : {}),
    },
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const lecteur = createInterface({ input: enfant.stdout! });
  const lignePont = (delaiMs: number) =>
    new Promise<{ adresse: string; jeton: string }>((ok, ko) => {
      const minuterie = setTimeout(() => ko(new Error(`tembra_pont printed nothing in ${delaiMs / 1000} s`)), delaiMs);
      enfant.once('exit', (c) => ko(new Error(`tembra_pont ended early (${c})`)));
      lecteur.once('line', (l) => {
        clearTimeout(minuterie);
        const [mot, a, j] = l.split(' ');
        if (mot !== 'PONT') ko(new Error(`unexpected line: ${l}`));
        else ok({ adresse: a, jeton: j });
      });
    });
  const { adresse, jeton } = await lignePont(20_000);
  return {
    prochainPont: () => lignePont(120_000),
    adresse,
    jeton,
    racine,
    espace,
    arreter: () =>
      new Promise((ok) => {
        if (enfant.exitCode !== null) return ok(enfant.exitCode);
        enfant.once('exit', (c) => {
          if (!garder) rmSync(racine, { recursive: true, force: true });
          ok(c);
        });
        enfant.kill('SIGTERM');
      }),
  };
}

// A mount namespace of the bridge's own, where empty file systems hide the
// machine's removable drives (/media, /run/media, /mnt) from the update
// package search. Only root may make one; elsewhere nothing is put before.
export function prefixeVolumesPrives(): string[] {
  if (process.getuid?.() !== 0) return [];
  return ['unshare', '--mount', '--propagation', 'private', 'sh', '-c',
    'for d in /media /run/media /mnt; do [ -d "$d" ] && mount -t tmpfs -o size=1m tmpfs "$d"; done; exec "$@"', 'sh'];
}

// The namespace each browser was started in (none: the machine's own).
const espacesNavigateurs = new WeakMap<Browser, string>();

// `webgl`: WebGL through SwiftShader, for the map; the page itself is still
// composited in software, as through SwiftShader every frame of it cost the
// GPU process as much again as the rest of the browser. `espace`: the browser runs
// inside that network namespace, through a wrapper that enters it, so that
// it reaches a bridge started there.
// The headless shell by default: the same engine without the full browser's
// shell, for about a third less processor time per test file.
export async function lancerChromium(options: { webgl?: boolean; espace?: string } = {}): Promise<Browser> {
  const reel = process.env.KAVELO_CHROMIUM ?? '/usr/bin/chromium-headless-shell';
  const navigateur = await chromium.launch({
    executablePath: options.espace ? join(import.meta.dirname, 'chromium-espace.sh') : reel,
    ...(options.espace ? { env: { ...process.env, KAVELO_ESPACE: options.espace, KAVELO_CHROMIUM_REEL: reel } } : {}),
    headless: true,
    args: [
      '--headless', '--no-sandbox', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      ...(options.webgl ? ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--disable-gpu-compositing'] : ['--disable-gpu']),
    ],
  });
  if (options.espace) espacesNavigateurs.set(navigateur, options.espace);
  return navigateur;
}

export type Onglet = { page: Page; contexte: BrowserContext; erreurs: string[] };

// The lock code every page test's household chooses, and types again after a reload.
export const CODE_ESSAI = 'pharedesein29';

export type Porte = 'code-choisi' | 'deverrouille' | 'cadre';

// The lock gate as a household passes it: the test code saved on "Choisir un
// code" (a data root without one), typed on the lock screen (a data root that
// has one, after a reload), nothing when the page is already on its frame.
// It goes by the screens' marks, so it works in every language, and it
// submits the forms without a key press, so the launch screen plays on.
export async function passerPorte(page: Page, code = CODE_ESSAI): Promise<Porte> {
  const porte = page.locator('.ecran-verrou[data-ecran], .cadre').first();
  await attendre(page, '.ecran-verrou[data-ecran], .cadre', 20_000);
  const ecran = await porte.getAttribute('data-ecran');
  if (ecran === null) return 'cadre';
  const formulaire = ecran === 'code-obligatoire'
    ? page.locator('[data-ecran="code-obligatoire"] form')
    : page.locator('[data-ecran="verrou"] form.verrou-code');
  const champs = formulaire.locator('input[type="password"]');
  for (let i = 0; i < (await champs.count()); i += 1) await champs.nth(i).fill(code);
  await formulaire.evaluate((f) => (f as HTMLFormElement).requestSubmit());
  await attendre(page, '.cadre', 30_000);
  return ecran === 'code-obligatoire' ? 'code-choisi' : 'deverrouille';
}

// The first element `selecteur` matches is shown (a box of its own, not
// hidden), looked at every 20 ms. A locator's wait looks only every half
// second once it has waited a moment, and the gate, the frame and the launch
// screen each take about that long at every opening of the page. A timer
// rather than the frames: it asks the page for no frame of its own, which
// software drawing would pay for.
export async function attendre(page: Page, selecteur: string, limiteMs = 30_000) {
  await page.waitForFunction((s) => {
    const element = document.querySelector(s);
    if (!element) return false;
    const boite = element.getBoundingClientRect();
    return boite.width > 0 && boite.height > 0 && getComputedStyle(element).visibility === 'visible';
  }, selecteur, { timeout: limiteMs, polling: 20 }).catch((e: Error) => {
    throw new Error(`${selecteur}: not shown within ${limiteMs} ms (${e.message})`);
  });
}

// A reload, then the lock screen that follows it.
export async function recharger(page: Page): Promise<Porte> {
  await page.reload();
  return passerPorte(page);
}

// A fresh profile per context; console errors and page errors are collected.
// The page is past the lock gate when it is given; `avant` looks at it first.
// A new household meets the guided set-up right after its first code; the
// profile has read the safety briefing, so that the set-up stays closed,
// unless `nouveauFoyer` asks for the household's very first visit.
// `horloge`: the page's timers run on Playwright's clock from the first load,
// at their natural pace, so that a test can bring a poll forward
// (`page.clock.runFor`) rather than wait for it.
export async function ouvrir(
  navigateur: Browser,
  pont: Pont,
  options: {
    langue?: string; stockage?: Record<string, string>; largeur?: number; hauteur?: number;
    avant?: (page: Page) => Promise<void>; fuseau?: string; nouveauFoyer?: boolean; horloge?: boolean;
  } = {},
): Promise<Onglet> {
  if (pont.espace !== espacesNavigateurs.get(navigateur)) {
    throw new Error(`the bridge runs in namespace ${pont.espace ?? '(none)'}, the browser in ${espacesNavigateurs.get(navigateur) ?? '(none)'}`);
  }
  const contexte = await navigateur.newContext({
    locale: options.langue ?? 'fr-FR',
    ...(options.fuseau ? { timezoneId: options.fuseau } : {}),
    viewport: { width: options.largeur ?? 1360, height: options.hauteur ?? 860 },
  });
  const stockage = { ...(options.nouveauFoyer ? {} : { 'tembra.avertissement-lu': 'oui' }), ...options.stockage };
  if (Object.keys(stockage).length) {
    await contexte.addInitScript((s: Record<string, string>) => {
      if (sessionStorage.getItem('essai.stockage-pose')) return;
      sessionStorage.setItem('essai.stockage-pose', '1');
      for (const [k, v] of Object.entries(s)) localStorage.setItem(k, v);
    }, stockage);
  }
  if (options.horloge) await contexte.clock.install();
  const page = await contexte.newPage();
  suivreCommandes(page);
  const erreurs: string[] = [];
  page.on('console', (m: ConsoleMessage) => {
    if (m.type() === 'error') erreurs.push(m.text());
  });
  page.on('pageerror', (e) => erreurs.push(String(e)));
  await page.goto(`${pont.adresse}/?jeton=${pont.jeton}`);
  await options.avant?.(page);
  await passerPorte(page);
  return { page, contexte, erreurs };
}

// Commands the page has sent and not yet seen answered, and how many it sent in all.
const commandes = new WeakMap<Page, { enVol: Set<Request>; envoyees: number }>();

function suivreCommandes(page: Page) {
  const suivi = { enVol: new Set<Request>(), envoyees: 0 };
  commandes.set(page, suivi);
  page.on('request', (r) => {
    if (!r.url().includes('/ipc/')) return;
    suivi.enVol.add(r);
    suivi.envoyees++;
  });
  page.on('requestfinished', (r) => suivi.enVol.delete(r));
  page.on('requestfailed', (r) => suivi.enVol.delete(r));
}

// The page is at rest: its effects have run, every command they sent has been
// answered and drawn, and drawing the answers sent nothing more. What a test
// checks is absent is checked then, not after a pause.
export async function auRepos(page: Page, limiteMs = 30_000) {
  const suivi = commandes.get(page);
  if (!suivi) throw new Error('page not opened by ouvrir()');
  const deuxImages = () => page.evaluate(() => new Promise<void>((r) => requestAnimationFrame(() => requestAnimationFrame(() => r()))));
  const fin = Date.now() + limiteMs;
  for (;;) {
    const avant = suivi.envoyees;
    await deuxImages();
    while (suivi.enVol.size > 0) {
      if (Date.now() > fin) throw new Error(`commands still unanswered: ${[...suivi.enVol].map((r) => r.url()).join(', ')}`);
      await new Promise((r) => setTimeout(r, 10));
    }
    await deuxImages();
    if (suivi.envoyees === avant) return;
    if (Date.now() > fin) throw new Error('the page kept sending commands');
  }
}

// Every finite animation and transition of the page has ended (endless ones, such as spinners, are left).
export async function animationsFinies(page: Page) {
  await page.evaluate(() =>
    Promise.all(
      document.getAnimations()
        .filter((a) => Number.isFinite(Number(a.effect?.getComputedTiming().endTime ?? Infinity)))
        .map((a) => a.finished.catch(() => undefined)),
    ),
  );
}

// An option of one of the page's lists. A list closes on a scroll of its
// page, and the driver's own click scrolls the button into view, that
// scroll's event coming after the list opened: the list is opened again
// until the option is taken.
export async function choisirOption(page: Page, bouton: Locator, option: string, exact = false): Promise<void> {
  const choix = page.getByRole('option', { name: option, exact });
  const limite = Date.now() + 30_000;
  for (;;) {
    if (!(await choix.isVisible())) await bouton.click();
    try {
      await choix.click({ timeout: 2_000 });
      return;
    } catch (e) {
      if (Date.now() > limite) throw e;
    }
  }
}

// Past the launch screen (a click skips it). The launch screen and the frame
// (or the lock gate's screen) are drawn together, once the page has started.
// The click is sent to the screen as an event, while it still plays its
// entrance: once it fades it lets a pointer's clicks through, and a
// pointer's click would wait for it in vain.
export async function passerLancement(page: Page) {
  await attendre(page, '.ecran-lancement, .cadre, .ecran-verrou');
  await page.waitForFunction(() => {
    const lancement = document.querySelector('.ecran-lancement');
    if (lancement?.classList.contains('entree')) lancement.dispatchEvent(new MouseEvent('click', { bubbles: true }));
    return lancement === null;
  }, undefined, { timeout: 7000, polling: 20 }).catch((e: Error) => {
    throw new Error(`the launch screen is still up (${e.message})`);
  });
}

// The home page is loaded on demand, so its entry button can come a moment
// after the frame; a page reopened by a reload shows the navigation instead.
// Waits for either before choosing, then enters when on the home page.
export async function entrerDepuisAccueil(page: Page, entrer: string, nav: string) {
  const bouton = page.getByRole('button', { name: entrer });
  await bouton.or(page.getByRole('navigation', { name: nav })).first().waitFor();
  if (await bouton.count()) await bouton.click();
}
