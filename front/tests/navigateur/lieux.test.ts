// The Lieux page as a household uses it, in French and in English, against a
// real tembra_pont: a place saved through the bridge opens in the
// configurator, a bedroom added is saved, the model draws the attic under the
// roof, and a second smoke detector in a room is refused without a save.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { auRepos, demarrerPont, dossierBuild, lancerChromium, ouvrir, passerLancement, type Pont } from './pont';

const captures = join(dossierBuild, 'captures');
let navigateur: Browser;

beforeAll(async () => {
  mkdirSync(captures, { recursive: true });
  navigateur = await lancerChromium();
}, 40_000);

afterAll(async () => {
  await navigateur?.close();
});

type Piece = { usage: string; niveau: number; equipements: string[]; combles?: boolean };

async function appel<T>(pont: Pont, nom: string, corps: unknown = {}): Promise<T> {
  const r = await fetch(`${pont.adresse}/ipc/${nom}`, {
    method: 'POST',
    headers: { 'X-Jeton': pont.jeton, 'Content-Type': 'application/json' },
    body: JSON.stringify(corps),
  });
  const texte = await r.text();
  if (r.status !== 200) throw new Error(`${nom}: ${texte}`);
  return JSON.parse(texte) as T;
}

const LIEU = {
  nom: 'Maison des Tilleuls', role: 'principal', commune: 'Brive', logement: 'maison', etage: 0,
  espace_refuge: false, chauffage_combustion: false, groupe_electrogene: false, expositions: [], notes: '',
  pieces: [
    { niveau: 0, usage: 'entree', equipements: ['detecteur-fumee', 'tableau-electrique'] },
    { niveau: 0, usage: 'sejour', equipements: [] },
    { niveau: 0, usage: 'cuisine', equipements: ['extincteur'] },
    { niveau: 1, usage: 'chambre', equipements: [] },
    { niveau: 1, usage: 'chambre', equipements: [] },
    { niveau: 1, usage: 'salle-de-bain', equipements: ['pharmacie'] },
    { niveau: 2, usage: 'grenier', combles: true, equipements: [] },
  ],
};

const TEXTES = {
  fr: {
    locale: 'fr-FR', entrer: 'Entrer en préparation', navigation: 'Navigation principale', lieux: /^Lieux/,
    chambres: /Les chambres/, deux: '2 chambres', trois: '3 chambres', plus: 'Une chambre de plus',
    detecteur: /Détecteur de fumée/, entree: 'Entrée', grenier: 'Grenier', chambre1: 'Chambre 1',
    arme: 'Touchez la pièce où poser : Détecteur de fumée', deja: 'Détecteur de fumée est déjà dans cette pièce.',
    extincteur: /^Extincteur/, sejour: 'Séjour', plan: 'Plan',
  },
  en: {
    locale: 'en-US', entrer: 'Enter preparation', navigation: 'Main navigation', lieux: /^Places/,
    chambres: /Bedrooms/, deux: '2 bedrooms', trois: '3 bedrooms', plus: 'One more bedroom',
    detecteur: /Smoke detector/, entree: 'Entrance hall', grenier: 'Attic', chambre1: 'Bedroom 1',
    arme: 'Touch the room to place it in: Smoke detector', deja: 'Smoke detector is already in this room.',
    extincteur: /^Fire extinguisher/, sejour: 'Living room', plan: 'Plan',
  },
};

async function ouvrirLieux(page: Page, x: (typeof TEXTES)['fr']) {
  await passerLancement(page);
  await page.getByRole('button', { name: x.entrer }).click();
  await page.getByRole('navigation', { name: x.navigation }).getByRole('button', { name: x.lieux }).click();
  await page.getByRole('tab', { name: x.plan, exact: true }).click();
  await page.locator('.configurateur-logement').waitFor();
}

describe.each(['fr', 'en'] as const)('the Lieux page (%s)', (langue) => {
  const x = TEXTES[langue];
  let pont: Pont;

  beforeAll(async () => {
    pont = await demarrerPont();
    await appel(pont, 'enregistrer_habitation', { habitation: LIEU });
  }, 40_000);

  afterAll(async () => {
    expect(await pont?.arreter()).toBe(0);
  });

  test('the model draws the attic under the roof and refuses a second smoke detector in a room', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.locale });
    await ouvrirLieux(page, x);
    const scene = page.locator('svg.scene-maquette');
    await scene.waitFor();
    const toit = await scene.locator('.pente-toit').boundingBox();
    const grenier = await scene.getByRole('button', { name: x.grenier, exact: true }).boundingBox();
    const chambre = await scene.getByRole('button', { name: x.chambre1, exact: true }).boundingBox();
    expect(toit && grenier && chambre).toBeTruthy();
    // Inside the roof's outline, above the top storey.
    expect(grenier!.y).toBeGreaterThanOrEqual(toit!.y - 1);
    expect(grenier!.x).toBeGreaterThan(toit!.x);
    expect(grenier!.x + grenier!.width).toBeLessThan(toit!.x + toit!.width);
    expect(grenier!.y + grenier!.height).toBeLessThanOrEqual(chambre!.y + 1);

    const avant = await appel<unknown[]>(pont, 'habitations');
    // The page's clock runs the editor's save delay out instead of the test waiting for it.
    await page.clock.install();
    await page.locator('.reserve-maquette').getByRole('button', { name: x.detecteur }).first().click();
    await expect.poll(() => page.locator('.annonce').textContent()).toContain(x.arme);
    // The room is touched on a free spot, near its left wall, the scene in view.
    await page.locator('.barre-maquette').evaluate((e) => e.scrollIntoView({ block: 'start' }));
    const entree = scene.getByRole('button', { name: x.entree, exact: true });
    const cadre = await entree.boundingBox();
    await entree.click({ position: { x: 3, y: cadre!.height * 0.5 } });
    await expect.poll(() => page.locator('.annonce').textContent()).toContain(x.deja);
    await page.locator('.barre-maquette').evaluate((e) => e.scrollIntoView({ block: 'start' }));
    await page.screenshot({ path: join(captures, `page-${langue}-lieux-maquette.png`) });
    await page.clock.runFor(1200);
    await auRepos(page);
    expect(await appel<unknown[]>(pont, 'habitations')).toEqual(avant);

    // An extinguisher dragged from its chip onto the living room lands there, at a spot.
    const puce = page.locator('.reserve-maquette').getByRole('button', { name: x.extincteur }).first();
    await page.keyboard.press('Escape');  // the detector is still armed: Escape puts it down
    await expect.poll(() => page.locator('.puce.armee').count()).toBe(0);
    await page.locator('.barre-maquette').evaluate((e) => e.scrollIntoView({ block: 'start' }));
    const depart = (await puce.boundingBox())!;
    const sejour = (await scene.getByRole('button', { name: x.sejour, exact: true }).boundingBox())!;
    await page.mouse.move(depart.x + depart.width / 2, depart.y + depart.height / 2);
    await page.mouse.down();
    for (let k = 1; k <= 8; k++) {
      await page.mouse.move(
        depart.x + ((sejour.x + sejour.width * 0.3 - depart.x) * k) / 8,
        depart.y + ((sejour.y + sejour.height * 0.9 - depart.y) * k) / 8,
      );
    }
    await page.mouse.up();
    await expect
      .poll(async () => {
        const lieux = await appel<{ pieces: (Piece & { positions?: { equipement: string; y: number }[] })[] }[]>(pont, 'habitations');
        const salle = lieux[0].pieces.find((p) => p.usage === 'sejour')!;
        return salle.positions?.find((p) => p.equipement === 'extincteur')?.y ?? null;
      }, { timeout: 8000 })
      .toBeGreaterThanOrEqual(0.8);
    expect(erreurs).toEqual([]);
    await contexte.close();
  });

  test('the bedroom step shows 2 and "+" saves a third bedroom', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.locale });
    await ouvrirLieux(page, x);
    await page.getByRole('button', { name: x.chambres }).click();
    const compte = page.locator('.etape-chambres output');
    await expect.poll(() => compte.textContent()).toBe(x.deux);
    await page.getByRole('button', { name: x.plus }).click();
    await expect.poll(() => compte.textContent()).toBe(x.trois);
    await page.screenshot({ path: join(captures, `page-${langue}-lieux-chambres.png`) });
    await expect
      .poll(async () => {
        const lieux = await appel<{ pieces: Piece[] }[]>(pont, 'habitations');
        return lieux[0].pieces.filter((p) => p.usage === 'chambre').length;
      }, { timeout: 8000 })
      .toBe(3);
    expect(erreurs).toEqual([]);
    await contexte.close();
  });
});
