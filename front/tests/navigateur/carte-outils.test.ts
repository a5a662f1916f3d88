// The map's risk layers, downwind zone, grid and printing against a real
// tembra_pont, over fixture risk archives written by the tests' own script:
// the toggles and their layers, a nuclear site's popup and the keyhole drawn
// from a wind direction with the household place inside it, saved as a
// contaminated zone; the UTM grid's steps; the printed sheet's frame, preview
// and print; and a United Kingdom risk file alone.
import { execFileSync } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { appel } from './appels';
import { lirePixels, projectionCarte } from './carte-essai';
import { attendre, demarrerPont, dossierBuild, entrerDepuisAccueil, lancerChromium, ouvrir, passerLancement, type Pont } from './pont';

const SOURCES = join(import.meta.dirname, '../../..');
const captures = join(dossierBuild, 'captures');
let navigateur: Browser;
const modeles: string[] = [];

beforeAll(async () => {
  mkdirSync(captures, { recursive: true });
  navigateur = await lancerChromium({ webgl: true });
}, 40_000);

afterAll(async () => {
  await navigateur?.close();
  for (const m of modeles) rmSync(m, { recursive: true, force: true });
});

function racine(archives: string[]): string {
  const modele = mkdtempSync(join(tmpdir(), 'kavelo-outils-modele-'));
  modeles.push(modele);
  execFileSync('python3', [join(SOURCES, 'moteur/tests/cartes/tuiles_essai.py'), join(modele, 'tuiles'), '--routes', ...archives]);
  execFileSync('python3', [join(SOURCES, 'moteur/tests/cartes/bases_carte_essai.py'), modele]);
  const r = mkdtempSync(join(tmpdir(), 'kavelo-outils-'));
  cpSync(modele, join(r, 'donnees', 'carte'), { recursive: true });
  return r;
}

type Sommet = [number, number];
// The fixture's power plant (moteur/tests/cartes/tuiles_essai.py) and a place 3 km east of it.
const CENTRALE: Sommet = [2.56, 46.66];
const GITE: Sommet = [2.56 + 3 / (111.32 * Math.cos((46.66 * Math.PI) / 180)), 46.66];
const MAISON: Sommet = [2.47, 46.58];
const lieu = (nom: string, role: string, [lon, lat]: Sommet) => ({
  nom, role, commune: "Ville d'essai", lat, lon, logement: 'maison', etage: 0, espace_refuge: false, chauffage_combustion: false,
  groupe_electrogene: false, expositions: [], notes: '', pieces: [],
});
const aLEst = ([lon, lat]: Sommet, km: number): Sommet => [lon + km / (111.32 * Math.cos((lat * Math.PI) / 180)), lat];

const TEXTES = {
  fr: {
    langue: 'fr-FR', entrer: 'Entrer en opérations', nav: 'Navigation principale', page: /^Carte/,
    inondation: 'Zones inondables', nucleaire: 'Nucléaire (zones PPI)', nucleaireUk: 'Nucléaire (DEPZ et OPZ)', seveso: 'Sites Seveso',
    ppi: "Plan particulier d'intervention : 10 km", sousLeVent: 'Zone sous le vent…', titre: "Zone sous le vent de « Centrale d'essai »",
    ouest: 'O', km5: '5 km', km10: '10 km', dansZone: 'Dans la zone : Gîte.',
    forme5: "Cercle de 2 km autour du site, puis secteur de 67,5° sous le vent jusqu'à 5 km",
    forme10: "Cercle de 3,2 km autour du site, puis secteur de 67,5° sous le vent jusqu'à 10 km",
    enregistrer: 'Enregistrer en zone contaminée', nomZone: "Sous le vent de Centrale d'essai", notes: /^Vent venant du 270°, secteur de 10 km, tracé le /,
    quadrillage: 'Quadrillage UTM (MGRS)', carreaux: 'Carreaux de 1 km',
    large: 'Le quadrillage apparaît sur une carte de moins de 450 km de large : rapprochez-vous.', dezoomer: 'Zoom arrière',
    imprimer: 'Imprimer la carte…', zone: /^Zone imprimée : 4,75 km × 5,6[78] km, centrée sur la carte/, apercu: 'Aperçu',
    barre: 'Aperçu A4 Portrait · 1:25000', coins: /^Coins : 4\d\.\d{4}° N, 2\.\d{4}° E .*\(NO\) · 4\d\.\d{4}° N, 2\.\d{4}° E .*\(SE\)$/,
    lancer: 'Imprimer',
  },
  en: {
    langue: 'en-US', entrer: 'Enter operations', nav: 'Main navigation', page: /^Map/,
    inondation: 'Flood zones', nucleaire: 'Nuclear (emergency planning zones)', nucleaireUk: 'Nuclear (DEPZ and OPZ)', seveso: 'Seveso sites',
    ppi: 'Off-site emergency plan (PPI): 10 km', sousLeVent: 'Downwind zone…', titre: 'Downwind zone of “Centrale d\'essai”',
    ouest: 'W', km5: '5 km', km10: '10 km', dansZone: 'In the zone: Gîte.',
    forme5: 'A 2 km circle around the site, then a 67.5° sector downwind out to 5 km',
    forme10: 'A 3.2 km circle around the site, then a 67.5° sector downwind out to 10 km',
    enregistrer: 'Save as a contaminated zone', nomZone: "Downwind of Centrale d'essai", notes: /^Wind from 270°, 10 km sector, drawn on /,
    quadrillage: 'UTM grid (MGRS)', carreaux: 'Squares of 1 km',
    large: 'The grid shows on a map less than 450 km wide: zoom in.', dezoomer: 'Zoom out',
    imprimer: 'Print the map…', zone: /^Printed area: 4\.75 km × 5\.6[78] km, centred on the map/, apercu: 'Preview',
    barre: 'Preview A4 Portrait · 1:25000', coins: /^Corners: 4\d\.\d{4}° N, 2\.\d{4}° E .*\(NW\) · 4\d\.\d{4}° N, 2\.\d{4}° E .*\(SE\)$/,
    lancer: 'Print',
  },
};
type X = (typeof TEXTES)['fr'];
type Element = { id: number; nom: string; genre: string; categorie: string; notes: string };
const JOUR = { 'kavelo.carte.fond-nuit': 'non' };

async function ouvrirCarte(page: Page, x: X) {
  await passerLancement(page);
  await entrerDepuisAccueil(page, x.entrer, x.nav);
  await page.getByRole('navigation', { name: x.nav }).getByRole('button', { name: x.page }).first().click();
  await attendre(page, '.carte-fond[data-prete="oui"]', 60_000);
}

// The map at rest: its scale bar has kept the same text and width over a few frames.
const auRepos = (page: Page) => page.evaluate(() => new Promise<void>((fini) => {
  const lire = () => {
    const e = document.querySelector<HTMLElement>('.maplibregl-ctrl-scale');
    return e ? `${e.textContent}|${e.style.width}` : '';
  };
  let avant = lire();
  let stables = 0;
  const tour = () => {
    const v = lire();
    stables = v === avant ? stables + 1 : 0;
    avant = v;
    if (stables >= 8) fini();
    else requestAnimationFrame(tour);
  };
  requestAnimationFrame(tour);
}));

const orange = ([r, g, b]: [number, number, number]) => r > 200 && g > 100 && g < 200 && b < 110;

describe.each(['fr', 'en'] as const)('map tools in %s', (langue) => {
  const x = TEXTES[langue];
  let pont: Pont;
  let dossier: string;

  beforeAll(async () => {
    dossier = racine(['france', 'risques']);
    pont = await demarrerPont({ racine: dossier });
    await appel(pont, 'enregistrer_habitation', { habitation: lieu('Maison', 'principal', MAISON) });
    await appel(pont, 'enregistrer_habitation', { habitation: lieu('Gîte', 'secondaire', GITE) });
  }, 60_000);

  afterAll(async () => {
    await pont?.arreter();
    rmSync(dossier, { recursive: true, force: true });
  });

  test('risk layers, a nuclear site\'s downwind zone saved, the grid and a printed sheet', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.langue, stockage: JOUR });
    await ouvrirCarte(page, x);
    const couches = page.locator('.couches-carte');
    for (const titre of [x.inondation, x.nucleaire, x.seveso]) await couches.getByText(titre, { exact: true }).waitFor();
    await auRepos(page);
    const ecran = await projectionCarte(page);

    // The nuclear layers drawn: the plant's orange circle.
    const c = ecran(CENTRALE);
    const autour = { x: c.x - 3, y: c.y - 3, width: 7, height: 7 };
    expect((await lirePixels(page, autour)).some(orange)).toBe(false);
    await couches.getByText(x.nucleaire, { exact: true }).click();
    await expect.poll(async () => (await lirePixels(page, autour)).some(orange), { timeout: 30_000 }).toBe(true);
    await page.screenshot({ path: join(captures, `outils-${langue}-risques.png`) });

    // Its popup, then the downwind tool.
    await page.mouse.click(c.x, c.y);
    const popup = page.locator('.popup-risque');
    await popup.getByText(x.ppi).waitFor();
    await popup.getByRole('button', { name: x.sousLeVent }).click();
    const outil = page.locator('.sous-le-vent');
    await outil.getByText(x.titre).waitFor();
    await outil.getByRole('radio', { name: x.ouest, exact: true }).click();
    await outil.getByText(x.dansZone).waitFor();
    expect(await outil.getByText(x.forme10, { exact: false }).count()).toBe(1);
    // The plume goes east: once fitted on screen, orange 6 km east of the site, not 6 km north.
    const teinte = async (p: { x: number; y: number }) => {
      const [r, , b] = (await lirePixels(page, { x: p.x, y: p.y, width: 1, height: 1 }))[0];
      return r - b;
    };
    await expect.poll(async () => {
      await auRepos(page);
      const e = await projectionCarte(page);
      return (await teinte(e(aLEst(CENTRALE, 6)))) - (await teinte(e([CENTRALE[0], CENTRALE[1] + 6 / 110.574])));
    }, { timeout: 30_000 }).toBeGreaterThan(40);
    await page.screenshot({ path: join(captures, `outils-${langue}-sous-le-vent.png`) });
    await outil.getByRole('radio', { name: x.km5 }).click();
    await outil.getByText(x.forme5, { exact: false }).waitFor();
    await outil.getByRole('radio', { name: x.km10 }).click();
    await outil.getByRole('button', { name: x.enregistrer }).click();
    await outil.waitFor({ state: 'detached' });
    const zone = (await appel<Element[]>(pont, 'elements_carte')).find((e) => e.categorie === 'contaminee')!;
    expect(zone).toMatchObject({ genre: 'zone', nom: x.nomZone });
    expect(zone.notes).toMatch(x.notes);

    // The grid: 1 km squares on this view, nothing beyond 450 km wide.
    await page.getByText(x.quadrillage, { exact: true }).click();
    await page.getByText(x.carreaux, { exact: true }).waitFor();
    for (let i = 0; i < 6; i++) {
      await page.getByRole('button', { name: x.dezoomer }).click();
      await auRepos(page);
    }
    await page.getByText(x.large, { exact: true }).waitFor();

    // Printing at 1:25000 on A4 portrait: the frame's note, the preview, then the print.
    for (let i = 0; i < 6; i++) {
      await page.getByRole('button', { name: x.dezoomer.replace('arrière', 'avant').replace('out', 'in') }).click();
      await auRepos(page);
    }
    await page.getByRole('button', { name: x.imprimer }).click();
    await expect.poll(() => page.locator('.zone-imprimee').textContent()).toMatch(x.zone);
    await page.getByRole('button', { name: x.apercu, exact: true }).click();
    const feuille = page.getByRole('dialog', { name: x.barre });
    await feuille.waitFor({ timeout: 70_000 });
    await expect.poll(() => feuille.locator('.cadre-carte-imprimee img').getAttribute('src')).toMatch(/^data:image\/png;base64,/);
    expect(await feuille.locator('.barre-echelle').count()).toBe(1);
    expect(await feuille.locator('.coins').textContent()).toMatch(x.coins);
    const cadre = (await feuille.locator('.cadre-carte-imprimee').boundingBox())!;
    const pageBoite = (await feuille.locator('.feuille-carte').boundingBox())!;
    // 190 × 227 mm inside a 210 × 297 mm sheet, whatever the preview's zoom.
    expect(cadre.width / pageBoite.width).toBeCloseTo(190 / 210, 2);
    expect(cadre.height / pageBoite.height).toBeCloseTo(227 / 297, 2);
    await page.screenshot({ path: join(captures, `outils-${langue}-apercu.png`) });
    await page.evaluate(() => {
      const vus: string[] = [];
      (window as unknown as { vus: string[] }).vus = vus;
      new MutationObserver(() => {
        const etat = `${document.getElementById('regle-impression-carte') ? 'regle' : '-'}|${document.body.classList.contains('impression-carte') ? 'classe' : '-'}`;
        if (vus[vus.length - 1] !== etat) vus.push(etat);
      }).observe(document.documentElement, { subtree: true, childList: true, attributes: true, attributeFilter: ['class'] });
    });
    await feuille.getByRole('button', { name: x.lancer, exact: true }).click();
    await expect.poll(() => page.evaluate(() => (window as unknown as { vus: string[] }).vus)).toEqual(
      expect.arrayContaining(['regle|classe']));
    await expect.poll(() => page.evaluate(() => {
      const vus = (window as unknown as { vus: string[] }).vus;
      return vus[vus.length - 1];
    })).toBe('-|-');

    expect(erreurs.filter((e) => !/^Failed to load resource/.test(e))).toEqual([]);
    await contexte.close();
  }, 300_000);
});

describe('a United Kingdom risk file alone', () => {
  test('the nuclear toggle reads "Nucléaire (DEPZ et OPZ)" and "Sites Seveso" is absent', async () => {
    const dossier = racine(['france', 'risques-uk']);
    const pont = await demarrerPont({ racine: dossier });
    try {
      const x = TEXTES.fr;
      const { page, contexte } = await ouvrir(navigateur, pont, { langue: x.langue, stockage: JOUR });
      await ouvrirCarte(page, x);
      const couches = page.locator('.couches-carte');
      await couches.getByText(x.nucleaireUk, { exact: true }).waitFor();
      expect(await couches.getByText(x.seveso, { exact: true }).count()).toBe(0);
      expect(await couches.getByText(x.nucleaire, { exact: true }).count()).toBe(0);
      await contexte.close();
    } finally {
      await pont.arreter();
      rmSync(dossier, { recursive: true, force: true });
    }
  }, 120_000);
});
