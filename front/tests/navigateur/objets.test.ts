// The object form and the sheet part, mounted in a test-only host page built
// here and served on the bridge's own origin, against a real tembra_pont, in
// French and in English: a water can bought today, a padlock's masked code,
// a photo reduced before it is sent, the month picker, the unwritten sheet
// and a removal with its reason.
import { mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join } from 'node:path';
import react from '@vitejs/plugin-react';
import type { Browser, Page } from 'playwright-core';
import { build } from 'vite';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { appel } from './appels';
import { tailleJpeg } from './fixtures-papiers';
import { demarrerPont, dossierBuild, lancerChromium, ouvrir, type Pont } from './pont';

const captures = join(dossierBuild, 'captures');
let navigateur: Browser;
let hote: string;

beforeAll(async () => {
  mkdirSync(captures, { recursive: true });
  hote = mkdtempSync(join(tmpdir(), 'kavelo-essai-objets-'));
  await build({
    configFile: false,
    logLevel: 'error',
    root: join(import.meta.dirname, 'essai-objets'),
    base: '/essai-objets/',
    plugins: [react()],
    define: { __VERSION__: '"essai"', __RAPPORTS_URL__: '""' },
    build: { outDir: hote, emptyOutDir: true, target: 'es2022' },
  });
  navigateur = await lancerChromium();
}, 180_000);

afterAll(async () => {
  await navigateur?.close();
  if (hote) rmSync(hote, { recursive: true, force: true });
});

const TYPES: Record<string, string> = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css' };

// The host page's files answered on the bridge's origin, so that its calls
// carry the session the real page opened.
async function servirHote(page: Page, pont: Pont) {
  await page.route(`${pont.adresse}/essai-objets/**`, async (route) => {
    const chemin = new URL(route.request().url()).pathname.replace('/essai-objets/', '') || 'index.html';
    const fichier = join(hote, chemin);
    await route.fulfill({ body: readFileSync(fichier), contentType: TYPES[extname(fichier)] ?? 'application/octet-stream' });
  });
}

async function aller(page: Page, pont: Pont, ancre: string) {
  await page.goto(`${pont.adresse}/essai-objets/index.html#${ancre}`);
  await page.reload();
  await page.locator('.formulaire-objet, .fiche-catalogue, #erreur:not(:empty)').first().waitFor();
}

async function enregistrer(page: Page, texte: string): Promise<number> {
  await page.getByRole('button', { name: texte, exact: true }).click();
  const r = page.locator('#resultat');
  await expect.poll(() => r.textContent(), { timeout: 20_000 }).toMatch(/^enregistre:\d+$/);
  return Number((await r.textContent())!.split(':')[1]);
}

const aujourdhui = () => {
  const d = new Date();
  return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;
};

type Objet = { id: number; quantite: number; acquis_le: string | null; retire_le: string | null; motif_retrait: string };

const LANGUES = [
  {
    langue: 'fr-FR', code: 'fr', oui: "Oui, aujourd’hui", mois: "Non, choisir le mois et l’année", quantite: 'Quantité',
    enregistrer: 'Enregistrer', estimee: /jusqu'au .+ \(estimée\)/, codeNote: 'Code noté', afficher: 'Afficher',
    choisirPhoto: 'Choisir une photo', retirer: 'Retirer', aEcrire: 'La description de cet objet reste à écrire.',
  },
  {
    langue: 'en-US', code: 'en', oui: 'Yes, today', mois: 'No, choose the month and year', quantite: 'Quantity',
    enregistrer: 'Save', estimee: /until .+ \(estimated\)/, codeNote: 'Code noted', afficher: 'Show',
    choisirPhoto: 'Choose a photo', retirer: 'Remove', aEcrire: 'The description of this item has yet to be written.',
  },
] as const;

describe.each(LANGUES)('object form ($code)', (l) => {
  test('a household adds water, notes a padlock code, adds a photo and removes an item', async () => {
    const pont = await demarrerPont();
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: l.langue });
    try {
      await servirHote(page, pont);
      const lieu = await appel<number>(pont, 'enregistrer_habitation', {
        habitation: {
          nom: 'Maison', role: 'principal', commune: 'Brive', logement: 'maison', etage: 0, espace_refuge: false,
          expositions: [], notes: '',
          chauffage_combustion: false, groupe_electrogene: false,
          pieces: [{ niveau: -1, usage: 'cave', equipements: [], nom: 'Cave' }],
        },
      });

      // Water in a 5 L can, bought today, two of them.
      await aller(page, pont, `nouveau/${lieu}/eau/bidon-5l`);
      await page.getByRole('button', { name: l.oui }).click();
      await page.getByLabel(l.quantite, { exact: true }).fill('2');
      const eau = await enregistrer(page, l.enregistrer);
      const liste = await appel<Objet[]>(pont, 'objets', { habitationId: lieu, retires: false });
      expect(liste.find((o) => o.id === eau)).toMatchObject({ quantite: 2, acquis_le: aujourdhui() });

      // Reopened, it shows its estimated expiry.
      await aller(page, pont, `objet/${eau}`);
      await expect.poll(() => page.locator('.echeance').textContent()).toMatch(l.estimee);
      await page.screenshot({ path: join(captures, `objet-eau-${l.code}.png`), fullPage: true });

      // In the month picker, the months after this one are disabled this year.
      await aller(page, pont, `nouveau/${lieu}/eau/bidon-5l`);
      await page.getByRole('button', { name: l.mois }).click();
      const desactives = await page.locator('.demande-achat-mois select').first().locator('option').evaluateAll(
        (options) => options.map((o) => (o as HTMLOptionElement).disabled),
      );
      const mois = new Date().getMonth();
      expect(desactives).toEqual(desactives.map((_, i) => i > mois));

      // A padlock with its code: masked once saved, shown on request.
      await aller(page, pont, `nouveau/${lieu}/cadenas`);
      await page.locator('.code-objet').fill('1234');
      const cadenas = await enregistrer(page, l.enregistrer);
      await aller(page, pont, `objet/${cadenas}`);
      const masque = page.locator('.code-masque');
      await expect.poll(() => masque.textContent()).toContain(`${l.codeNote} ••••`);
      await expect.poll(() => page.locator('.code-objet').count()).toBe(0);
      await masque.getByRole('button', { name: l.afficher }).click();
      await expect.poll(() => page.locator('.code-objet').inputValue()).toBe('1234');

      // A picture from a file is sent reduced to a JPEG of at most 480 × 480.
      const photo = await page.evaluate(async () => {
        const c = document.createElement('canvas');
        c.width = 1200;
        c.height = 800;
        const ctx = c.getContext('2d')!;
        ctx.fillStyle = '#2050b0';
        ctx.fillRect(0, 0, 1200, 800);
        const blob = await new Promise<Blob>((ok) => c.toBlob((b) => ok(b!), 'image/png'));
        return [...new Uint8Array(await blob.arrayBuffer())];
      });
      await page.locator('.photo-objet input[type=file]').first().setInputFiles({
        name: 'cadenas.png', mimeType: 'image/png', buffer: Buffer.from(photo),
      });
      await page.locator('.photo-objet-image').waitFor({ timeout: 20_000 });
      const octets = await appel<Uint8Array>(pont, 'photo_objet', { objetId: cadenas });
      expect([octets[0], octets[1]]).toEqual([0xff, 0xd8]);
      const [largeur, hauteur] = tailleJpeg(octets);
      expect(Math.max(largeur, hauteur)).toBeLessThanOrEqual(480);
      expect(largeur).toBe(hauteur);
      await page.screenshot({ path: join(captures, `objet-cadenas-${l.code}.png`), fullPage: true });

      // Removed with its reason.
      await page.locator('select[name=motif]').selectOption('perdu');
      await page.getByRole('button', { name: l.retirer, exact: true }).click();
      await expect.poll(() => page.locator('#resultat').textContent()).toBe('retire:perdu');
      const tous = await appel<Objet[]>(pont, 'objets', { habitationId: lieu, retires: true });
      expect(tous.find((o) => o.id === cadenas)).toMatchObject({ motif_retrait: 'perdu' });

      // The sheet part of batteries in AA, not written yet.
      await aller(page, pont, 'fiche/piles/aa');
      await expect.poll(() => page.locator('.fiche-catalogue').textContent()).toContain(l.aEcrire);

      if (l.code === 'en') {
        await aller(page, pont, `objet/${eau}`);
        const texte = (await page.locator('body').innerText()).toLowerCase();
        for (const mot of ['enregistrer', 'quantité', 'annuler', 'péremption', 'niveau', 'retirer', 'garantie']) {
          expect(texte, mot).not.toContain(mot);
        }
      }
      expect(erreurs.filter((e) => !e.includes('favicon'))).toEqual([]);
    } finally {
      await contexte.close();
      await pont.arreter();
    }
  });
});
