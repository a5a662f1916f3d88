// Test-only host pages: built from a folder of this directory with the
// page's own code, and served on the bridge's origin so that their calls
// carry the session the real page opened.
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join } from 'node:path';
import react from '@vitejs/plugin-react';
import type { Page } from 'playwright-core';
import { build } from 'vite';
import type { Pont } from './pont';

const TYPES: Record<string, string> = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css' };

export type Hote = { dossier: string; nom: string; effacer: () => void };

export async function construireHote(nom: string): Promise<Hote> {
  const dossier = mkdtempSync(join(tmpdir(), `kavelo-${nom}-`));
  await build({
    configFile: false,
    logLevel: 'error',
    root: join(import.meta.dirname, nom),
    base: `/${nom}/`,
    plugins: [react()],
    define: { __VERSION__: '"essai"', __RAPPORTS_URL__: '""' },
    build: { outDir: dossier, emptyOutDir: true, target: 'es2022' },
  });
  return { dossier, nom, effacer: () => rmSync(dossier, { recursive: true, force: true }) };
}

export async function servirHote(page: Page, pont: Pont, hote: Hote) {
  await page.route(`${pont.adresse}/${hote.nom}/**`, async (route) => {
    const chemin = new URL(route.request().url()).pathname.replace(`/${hote.nom}/`, '') || 'index.html';
    const fichier = join(hote.dossier, chemin);
    await route.fulfill({ body: readFileSync(fichier), contentType: TYPES[extname(fichier)] ?? 'application/octet-stream' });
  });
}
