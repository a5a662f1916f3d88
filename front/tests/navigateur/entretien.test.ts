// The inventory's upkeep tab as a household uses it, against a real
// tembra_pont, in French then in English: the late boiler service first,
// marked done with a picture of its certificate, which then shows.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import type { Browser } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { appel } from './appels';
import { demarrerPont, dossierBuild, lancerChromium, ouvrir, passerLancement } from './pont';

let navigateur: Browser;
const captures = join(dossierBuild, 'captures');

beforeAll(async () => {
  mkdirSync(captures, { recursive: true });
  navigateur = await lancerChromium();
}, 40_000);

afterAll(async () => {
  await navigateur?.close();
});

// A place with a gas boiler last serviced long ago, saved as the Lieux page saves one.
const LIEU = {
  nom: 'Maison des Tilleuls', role: 'principal', commune: 'Brive', logement: 'maison', etage: 0, espace_refuge: false,
  chauffage_combustion: false, chaudiere: 'gaz', entretien_chaudiere_le: '2023-10-02', groupe_electrogene: false,
  expositions: [], notes: '', pieces: [{ niveau: 0, usage: 'cuisine', equipements: [] }],
};


const FR = {
  langue: 'fr-FR', entrer: 'Entrer en préparation', nav: 'Navigation principale', inventaire: /^Inventaire/,
  onglet: "Suivi de l'entretien", premier: 'Bâtiment · Entretien de la chaudière', retard: /en retard de \d+ jours/,
  fait: "Fait aujourd'hui", fichier: "Joindre l'attestation", noter: 'Noter', faits: 'Gestes faits (1)',
  voir: "Voir l'attestation", image: 'Attestation',
};
const EN = {
  langue: 'en-US', entrer: 'Enter preparation', nav: 'Main navigation', inventaire: /^Inventory/,
  onglet: 'Upkeep', premier: 'Building · Boiler service', retard: /\d+ days overdue/,
  fait: 'Done today', fichier: 'Attach the certificate', noter: 'Record', faits: 'Tasks done (1)',
  voir: 'View the certificate', image: 'Certificate',
};

describe('the upkeep tab', () => {
  for (const x of [FR, EN]) {
    test(`the boiler comes first, is marked done with its certificate, which then shows (${x.langue})`, async () => {
      const pont = await demarrerPont();
      try {
        const lieu = await appel<number>(pont, 'enregistrer_habitation', { habitation: LIEU });
        await appel(pont, 'enregistrer_objet', { objet: { habitation_id: lieu, genre: 'extincteur', nom: 'Extincteur cuisine' } });
        const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.langue });
        await passerLancement(page);
        await page.getByRole('button', { name: x.entrer }).click();
        await page.getByRole('navigation', { name: x.nav }).getByRole('button', { name: x.inventaire }).click();
        await page.getByRole('tab', { name: x.onglet }).click();

        const premiere = page.locator('.liste-entretien > .ligne-entretien').first();
        await expect.poll(() => premiere.locator('.quoi strong').textContent()).toBe(x.premier);
        expect(await premiere.locator('.quand').textContent()).toMatch(x.retard);
        await page.screenshot({ path: join(captures, `entretien-${x.langue}-plan.png`), fullPage: true });

        // A real JPEG, drawn and encoded by the browser itself.
        const jpeg = Buffer.from(await page.evaluate(() => {
          const toile = document.createElement('canvas');
          toile.width = 64;
          toile.height = 40;
          const c = toile.getContext('2d')!;
          c.fillStyle = '#2a6';
          c.fillRect(0, 0, 64, 40);
          return toile.toDataURL('image/jpeg').split(',')[1];
        }), 'base64');
        await premiere.getByRole('button', { name: x.fait }).click();
        await premiere.getByLabel(x.fichier).setInputFiles({ name: 'attestation.jpg', mimeType: 'image/jpeg', buffer: jpeg });
        await premiere.getByRole('button', { name: x.noter }).click();
        const faits = page.getByText(x.faits);
        await faits.waitFor();
        await faits.click();
        await page.getByRole('button', { name: x.voir }).click();
        const image = page.getByRole('img', { name: x.image });
        await image.waitFor();
        await expect.poll(() => image.evaluate((i: HTMLImageElement) => i.complete && i.naturalWidth)).toBe(64);
        await page.screenshot({ path: join(captures, `entretien-${x.langue}-fait.png`), fullPage: true });

        const enregistres = await appel<{ geste: string; attestation: boolean }[]>(pont, 'entretiens_faits', { habitationId: lieu, objetId: null });
        expect(enregistres).toMatchObject([{ geste: 'chaudiere', attestation: true }]);
        expect(erreurs).toEqual([]);
        await contexte.close();
      } finally {
        expect(await pont.arreter()).toBe(0);
      }
    }, 120_000);
  }
});
