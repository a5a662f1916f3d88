// One start of a new household, timed as the household waits for it: from
// starting tembra_pont on an empty data root to the lock-code form drawn in
// a headless chromium (launched before the clock starts, as the window's web
// view is). Prints the milliseconds on one line. Arguments: the build folder.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';

const build = process.argv[2];
const front = join(dirname(fileURLToPath(import.meta.url)), '../front/package.json');
const { chromium } = createRequire(front)('playwright-core');

const navigateur = await chromium.launch({
  executablePath: process.env.KAVELO_CHROMIUM ?? '/usr/bin/chromium',
  headless: true,
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-sync'],
});
const page = await navigateur.newPage();
const racine = mkdtempSync(join(tmpdir(), 'kavelo-banc-demarrage-'));
let enfant;
try {
  const debut = performance.now();
  enfant = spawn(join(build, 'tembra_pont'), [], {
    env: { ...process.env, TEMBRA_RACINE: racine, DBUS_SESSION_BUS_ADDRESS: 'unix:path=/nonexistent/kavelo-sans-bus' },
    stdio: ['ignore', 'pipe', 'ignore'],
  });
  const ligne = await new Promise((ok, ko) => {
    enfant.once('exit', (c) => ko(new Error(`tembra_pont ended early (${c})`)));
    createInterface({ input: enfant.stdout }).once('line', ok);
  });
  const [, adresse, jeton] = ligne.split(' ');
  await page.goto(`${adresse}/?jeton=${jeton}`);
  await page.locator('[data-ecran="code-obligatoire"] form input[type="password"]').first().waitFor({ state: 'visible', timeout: 60_000 });
  process.stdout.write(`${(performance.now() - debut).toFixed(1)}\n`);
} finally {
  enfant?.kill('SIGTERM');
  await new Promise((ok) => (enfant && enfant.exitCode === null ? enfant.once('exit', ok) : ok()));
  await navigateur.close();
  rmSync(racine, { recursive: true, force: true });
}
