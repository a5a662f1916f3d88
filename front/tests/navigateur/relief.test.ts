// The map's terrain tools against a real tembra_pont, over an elevation tile
// written by the test: hill shading tiles, contour lines at zoom 12, the view
// from a clicked point and its clearing, the radio range from the manual
// position of the settings,
// the UTM grid drawn a kilometre apart, the choices read back after a
// reload, the tools without any tile, the terrain rows under the night base
// map, and no UTM grid for a United Kingdom household.
import { execFileSync } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Browser, Locator, Page, Response } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { appel } from './appels';
import { echelleAuRepos, lirePixels } from './carte-essai';
import { attendre, demarrerPont, dossierBuild, entrerDepuisAccueil, lancerChromium, ouvrir, passerLancement, recharger, type Pont } from './pont';

const SOURCES = join(import.meta.dirname, '../../..');
const captures = join(dossierBuild, 'captures');
let navigateur: Browser;

beforeAll(async () => {
  mkdirSync(captures, { recursive: true });
  navigateur = await lancerChromium({ webgl: true });
}, 40_000);

afterAll(async () => {
  await navigateur?.close();
});

// Hills and valleys over the square N45E006: big-endian int16, n × n, north row first.
function ecrireTuile(racine: string, n = 241) {
  const octets = Buffer.alloc(2 * n * n);
  for (let r = 0; r < n; r++) {
    const lat = 46 - r / (n - 1);
    for (let c = 0; c < n; c++) {
      const lon = 6 + c / (n - 1);
      const h = 700 + 450 * Math.sin((lat - 45) * Math.PI * 6) * Math.cos((lon - 6) * Math.PI * 5);
      octets.writeInt16BE(Math.round(h), 2 * (r * n + c));
    }
  }
  const dossier = join(racine, 'donnees', 'carte', 'relief', 'N45');
  mkdirSync(dossier, { recursive: true });
  writeFileSync(join(dossier, 'N45E006.hgt'), octets);
}

// The fixture archive and map databases, written once for the file by the
// scripts; every data root gets a copy of its own.
let modeleCarte: string | undefined;

afterAll(() => {
  if (modeleCarte) rmSync(modeleCarte, { recursive: true, force: true });
});

function racineTerrain(avecRelief: boolean): string {
  if (!modeleCarte) {
    modeleCarte = mkdtempSync(join(tmpdir(), 'kavelo-relief-modele-'));
    execFileSync('python3', [join(SOURCES, 'moteur/tests/cartes/tuiles_essai.py'), join(modeleCarte, 'tuiles'), 'france']);
    execFileSync('python3', [join(SOURCES, 'moteur/tests/cartes/bases_carte_essai.py'), modeleCarte]);
  }
  const racine = mkdtempSync(join(tmpdir(), 'kavelo-relief-'));
  cpSync(modeleCarte, join(racine, 'donnees', 'carte'), { recursive: true });
  if (avecRelief) ecrireTuile(racine);
  return racine;
}

const TEXTES = {
  fr: {
    langue: 'fr-FR', entrer: 'Entrer en opérations', nav: 'Navigation principale', page: /^Carte/, position: 'Ma position',
    fondNuit: 'Carte sombre la nuit',
    ombrage: 'Ombrage du relief', courbes: 'Courbes de niveau', equidistance: 'Tous les 50 m (cotées tous les 250 m)',
    unPoint: 'Depuis un point…', touchez: "Touchez la carte à l'endroit de l'observateur.",
    vue: /^\d+ % du terrain vu dans un rayon de 10 km, depuis \d[\d\u202f\u00a0]* m d'altitude\.$/, effacer: 'Effacer',
    portee: 'Afficher la portée selon le relief', hypotheses: /^Estimation : relief SRTM 30 m, préréglage « Longue portée, rapide », module \d+ dBm/,
    sansPack: "Sans ce pack, ni ombrage, ni courbes de niveau, ni vue depuis un point : ils sont tirés des dalles d'altitude SRTM.",
    sansRelief: 'Relief non installé : la portée des radios du groupe ne peut pas être estimée sur le terrain.',
    quadrillage: 'Quadrillage UTM (MGRS)', carreaux: 'Carreaux de 1 km',
    quadrillageZoom: 'Le quadrillage apparaît sur une carte de moins de 450 km de large : rapprochez-vous.',
    scriptFrance: 'Relief non installé : lancer scripts/relief.sh (France) ou scripts/relief.sh 8 41 9 43 (Corse) pour estimer la portée sur le terrain.',
    scriptEcosse: 'Relief non installé : avec des dalles SRTM déjà téléchargées, lancer scripts/relief.sh -9 54 -1 60 <dossier-ou-archive> (Écosse) pour estimer la portée sur le terrain.',
    scriptMontana: "Relief non installé : avec des dalles SRTM déjà téléchargées, lancer scripts/relief.sh <ouest> <sud> <est> <nord> <dossier-ou-archive> avec l'emprise de votre État en degrés entiers (-117 44 -105 48 pour le Montana) pour estimer la portée sur le terrain.",
  },
  en: {
    langue: 'en-US', entrer: 'Enter operations', nav: 'Main navigation', page: /^Map/, position: 'My position',
    fondNuit: 'Dark map at night',
    ombrage: 'Hill shading', courbes: 'Contour lines', equidistance: 'Every 50 m (labelled every 250 m)',
    unPoint: 'From a point…', touchez: 'Tap the map where the observer stands.',
    vue: /^\d+ % of the ground seen within 10 km, from \d[\d,]* m above sea level\.$/, effacer: 'Clear',
    portee: 'Show the range over the relief', hypotheses: /^Estimate: SRTM 30 m relief, preset “Long range, fast”, module \d+ dBm/,
    sansPack: 'Without this pack, no hill shading, no contour lines and no view from a point: they are drawn from the SRTM elevation tiles.',
    sansRelief: 'Relief not installed: the range of the group’s radios cannot be estimated over the terrain.',
    quadrillage: 'UTM grid (MGRS)', carreaux: 'Squares of 1 km',
    quadrillageZoom: 'The grid shows on a map less than 450 km wide: zoom in.',
    scriptFrance: 'Relief not installed: run scripts/relief.sh (France) or scripts/relief.sh 8 41 9 43 (Corsica) to estimate the range over the terrain.',
    scriptEcosse: 'Relief not installed: with SRTM tiles already downloaded, run scripts/relief.sh -9 54 -1 60 <folder-or-archive> (Scotland) to estimate the range over the terrain.',
    scriptMontana: 'Relief not installed: with SRTM tiles already downloaded, run scripts/relief.sh <west> <south> <east> <north> <folder-or-archive> with the box of your state in whole degrees (-117 44 -105 48 for Montana) to estimate the range over the terrain.',
  },
};

const JOUR = { 'kavelo.carte.fond-nuit': 'non' };

async function ouvrirCarte(page: Page, x: (typeof TEXTES)['fr']) {
  await passerLancement(page);
  await entrerDepuisAccueil(page, x.entrer, x.nav);
  await page.getByRole('navigation', { name: x.nav }).getByRole('button', { name: x.page }).first().click();
  await attendre(page, '.carte-fond[data-prete="oui"]', 60_000);
}

// The panel's layer rows from the last of the "Layers" section on: that
// section's rows, then the night base map, then the terrain rows.
async function rangeesCouches(page: Page) {
  const textes = async (l: Locator) => (await l.allTextContents()).map((s) => s.trim());
  const couches = await textes(page.locator('.couches-carte label'));
  const panneau = await textes(page.locator('.panneau-carte label.case-couche'));
  const fin = panneau.indexOf(couches[couches.length - 1]);
  return { couches, suite: panneau.slice(fin + 1) };
}

// The map has stopped moving and drawn what it asked for.
const carteAuRepos = (page: Page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));

// Where a strip of the map turned towards the grid's blue: the columns
// changed down the whole strip, one run per line met. The median gap between
// runs in pixels, or 0 with fewer than three.
function ecartLignes(avant: [number, number, number][], apres: [number, number, number][], largeur: number): number {
  const bleui = (a: [number, number, number], b: [number, number, number]) =>
    Math.abs(b[0] - a[0]) + Math.abs(b[1] - a[1]) + Math.abs(b[2] - a[2]) > 30 && (b[2] - b[0]) - (a[2] - a[0]) > 15;
  const rangs = avant.length / largeur;
  const centres: number[] = [];
  let debut = -1;
  for (let c = 0; c <= largeur; c++) {
    let n = 0;
    for (let r = 0; c < largeur && r < rangs; r++) if (bleui(avant[r * largeur + c], apres[r * largeur + c])) n++;
    const surLigne = n >= rangs - 1;
    if (surLigne && debut < 0) debut = c;
    if (!surLigne && debut >= 0) {
      centres.push((debut + c - 1) / 2);
      debut = -1;
    }
  }
  if (centres.length < 3) return 0;
  const ecarts = centres.slice(1).map((v, i) => v - centres[i]).sort((a, b) => a - b);
  return ecarts[Math.floor(ecarts.length / 2)];
}

type Pixels = Awaited<ReturnType<typeof lirePixels>>;

// The share of pixels that differ clearly between two readings of one patch:
// the terrain images are tints of a quarter to a half over the map.
const partChangee = (a: Pixels, b: Pixels) =>
  a.filter((p, i) => Math.abs(p[0] - b[i][0]) + Math.abs(p[1] - b[i][1]) + Math.abs(p[2] - b[i][2]) > 15).length / a.length;

// A patch of the map once two readings a moment apart are the same: tiles still arriving change it.
async function patchAuRepos(page: Page, zone: { x: number; y: number; width: number; height: number }): Promise<Pixels> {
  let avant = await lirePixels(page, zone);
  let maintenant = avant;
  await expect.poll(async () => {
    avant = maintenant;
    maintenant = await lirePixels(page, zone);
    return partChangee(avant, maintenant);
  }, { timeout: 30_000, interval: 300 }).toBe(0);
  return maintenant;
}

async function reponse(page: Page, morceau: string, action: () => Promise<unknown>): Promise<Response> {
  const [r] = await Promise.all([page.waitForResponse((r) => r.url().includes(morceau), { timeout: 60_000 }), action()]);
  return r;
}

describe.each(['fr', 'en'] as const)('terrain tools in %s', (langue) => {
  const x = TEXTES[langue];
  let pont: Pont;
  let racine: string;

  beforeAll(async () => {
    racine = racineTerrain(true);
    pont = await demarrerPont({ racine });
  }, 60_000);

  afterAll(async () => {
    await pont?.arreter();
    rmSync(racine, { recursive: true, force: true });
  });

  test('shading, contours, the view from a point and the radio range', async () => {
    // Daylight whatever the hour of the run, so the grid's colour reads the same.
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.langue, stockage: JOUR });
    // My position is the manual one of the settings: no receiver, no browser position.
    const reglages = await appel<{ messagerie: Record<string, unknown> }>(pont, 'lire_parametres');
    reglages.messagerie.latitude = 45.5;
    reglages.messagerie.longitude = 6.5;
    await appel(pont, 'enregistrer_parametres', { valeur: reglages });
    await ouvrirCarte(page, x);
    await page.getByLabel(x.ombrage).waitFor();
    const { couches, suite } = await rangeesCouches(page);
    expect(couches.length).toBeGreaterThan(0);
    expect(suite.slice(0, 4)).toEqual([x.fondNuit, x.ombrage, x.courbes, x.quadrillage]);

    // My position at zoom 15, then three steps out to zoom 12, each step read
    // on the scale bar once the map has come to rest (at latitude 45.5).
    // A step taken while the map still flies would land between two zooms.
    await page.getByRole('button', { name: x.position, exact: true }).click();
    for (const attendu of ['100 m', '300 m', '500 m', '1 km']) {
      if (attendu !== '100 m') await page.locator('.maplibregl-ctrl-zoom-out').click();
      await expect.poll(() => echelleAuRepos(page), { timeout: 30_000 }).toBe(attendu);
    }

    // The UTM grid: lines across the map as far apart as the scale bar's kilometre,
    // seen on a strip of the map read before and after.
    const kilometrePx = await page.evaluate(() =>
      parseFloat(document.querySelector<HTMLElement>('.maplibregl-ctrl-scale')!.style.width));
    const canevas = (await page.locator('.carte-fond canvas').boundingBox())!;
    const bande = {
      x: Math.ceil(canevas.x), y: Math.round(canevas.y + canevas.height * 0.3), width: Math.floor(canevas.width) - 1, height: 5,
    };
    let fond = await lirePixels(page, bande);
    await expect.poll(async () => {
      const avant = fond;
      fond = await lirePixels(page, bande);
      return JSON.stringify(fond) === JSON.stringify(avant);
    }, { timeout: 30_000, interval: 300 }).toBe(true);
    await page.getByLabel(x.quadrillage).check();
    await page.getByText(x.carreaux, { exact: true }).waitFor();
    await expect.poll(async () => ecartLignes(fond, await lirePixels(page, bande), bande.width), { timeout: 30_000 })
      .toBeCloseTo(kilometrePx, -1);
    await page.screenshot({ path: join(captures, `relief-${langue}-quadrillage.png`) });

    const tuiles: Response[] = [];
    page.on('response', (r) => {
      if (r.url().includes('/schemes/relief/')) tuiles.push(r);
    });
    await page.getByLabel(x.ombrage).check();
    await expect.poll(() => tuiles.filter((r) => r.status() === 200).length, { timeout: 60_000 }).toBeGreaterThan(0);
    expect(tuiles.every((r) => r.status() === 200 && r.headers()['content-type'] === 'image/png')).toBe(true);

    const courbes = await reponse(page, '/ipc/courbes_niveau_carte', () => page.getByLabel(x.courbes).check());
    expect(courbes.status()).toBe(200);
    const lignes = (await courbes.json()) as { altitude_m: number; maitresse: boolean }[];
    expect(lignes.length).toBeGreaterThan(0);
    expect(lignes.every((l) => l.altitude_m % 50 === 0)).toBe(true);
    await page.getByText(x.equidistance, { exact: true }).waitFor();
    await carteAuRepos(page);
    await page.screenshot({ path: join(captures, `relief-${langue}-courbes.png`) });

    // The view from a clicked point: the click goes to the tool, not to the map's other tools.
    const boite = (await page.locator('.carte-fond canvas').boundingBox())!;
    // A patch beside the observer, inside the view's 10 km and the range's 20 km.
    const patch = { x: Math.round(boite.x + boite.width / 2 - 120), y: Math.round(boite.y + boite.height / 2 - 70), width: 40, height: 40 };
    const sol = await patchAuRepos(page, patch);
    await page.getByRole('button', { name: x.unPoint }).click();
    await page.getByText(x.touchez).waitFor();
    const vue = await reponse(page, '/ipc/vue_depuis_point', () =>
      page.mouse.click(boite.x + boite.width / 2, boite.y + boite.height / 2));
    expect(vue.status()).toBe(200);
    const resultat = page.locator('.resultat-vue');
    await expect.poll(async () => (await resultat.textContent()) ?? '', { timeout: 60_000 }).toMatch(x.vue);
    await page.getByText(x.touchez).waitFor({ state: 'detached' });
    // The image is drawn over the ground: most of the patch takes its tint.
    await expect.poll(async () => partChangee(sol, await lirePixels(page, patch)), { timeout: 30_000 }).toBeGreaterThan(0.6);
    await carteAuRepos(page);
    const avecVue = await lirePixels(page, patch);
    await page.screenshot({ path: join(captures, `relief-${langue}-vue.png`) });
    await page.getByRole('button', { name: x.effacer }).click();
    await resultat.waitFor({ state: 'detached' });
    await expect.poll(async () => partChangee(avecVue, await lirePixels(page, patch)), { timeout: 30_000 }).toBeGreaterThan(0.6);

    // The radio range from my position.
    const couverture = await reponse(page, '/ipc/couverture_radio', () => page.getByLabel(x.portee).check());
    expect(couverture.status()).toBe(200);
    await expect.poll(async () => (await page.locator('.portee-radio .note').allTextContents()).join('\n'), { timeout: 60_000 })
      .toMatch(new RegExp(x.hypotheses.source, 'm'));
    await expect.poll(async () => partChangee(sol, await lirePixels(page, patch)), { timeout: 30_000 }).toBeGreaterThan(0.6);
    await carteAuRepos(page);
    await page.screenshot({ path: join(captures, `relief-${langue}-portee.png`) });

    // The choices come back from the two stored keys.
    await recharger(page);
    await ouvrirCarte(page, x);
    await expect.poll(() => page.getByLabel(x.ombrage).isChecked()).toBe(true);
    expect(await page.getByLabel(x.courbes).isChecked()).toBe(true);
    expect(await page.getByLabel(x.portee).isChecked()).toBe(true);
    expect(await page.getByLabel(x.quadrillage).isChecked()).toBe(true);
    // The map opens on the whole country again, too wide for the grid.
    await page.getByText(x.quadrillageZoom).waitFor();
    const cles = await page.evaluate(() => [localStorage.getItem('kavelo.couches-terrain'), localStorage.getItem('tembra.portee-radio')]);
    expect(JSON.parse(cles[0]!)).toEqual({ ombrage: true, courbes: true, quadrillage: true });
    expect(JSON.parse(cles[1]!)).toEqual({ actif: true, hauteur: 1.5, rayon: 20 });

    expect(erreurs.filter((e) => !/^Failed to load resource/.test(e))).toEqual([]);
    await contexte.close();
  }, 300_000);

  test('with no elevation tile the tools say what is missing', async () => {
    const r = racineTerrain(false);
    const p = await demarrerPont({ racine: r });
    try {
      const { page, contexte } = await ouvrir(navigateur, p, { langue: x.langue });
      await ouvrirCarte(page, x);
      await page.getByText(x.sansPack).waitFor();
      await page.getByText(x.sansRelief).waitFor();
      expect(await page.getByLabel(x.ombrage).count()).toBe(0);
      // The grid needs no elevation.
      expect(await page.getByLabel(x.quadrillage).count()).toBe(1);
      expect(await page.getByRole('button', { name: x.unPoint }).count()).toBe(0);
      expect(await page.locator('.portee-radio code').allTextContents()).toEqual(['scripts/relief.sh', 'scripts/relief.sh 8 41 9 43']);
      expect(await page.locator('.portee-radio .script-relief').textContent()).toBe(x.scriptFrance);
      // The pack button's padlock is a drawing of the page, not a glyph a font may lack.
      const bouton = page.locator('.portee-radio .outil-pack');
      expect(await bouton.locator('svg path').count()).toBeGreaterThan(0);
      expect(await bouton.textContent()).not.toMatch(/\p{Extended_Pictographic}/u);
      await page.locator('.portee-radio').screenshot({ path: join(captures, `relief-${langue}-absent.png`) });
      // A Scottish and a Montana household read the box of their own region, not France's.
      for (const [territoire, texte, nom] of [[{ id: 'uk', etat: 'SCT' }, x.scriptEcosse, 'ecosse'], [{ id: 'us', etat: 'MT' }, x.scriptMontana, 'montana']] as const) {
        await appel(p, 'choisir_territoire', territoire);
        await recharger(page);
        await ouvrirCarte(page, x);
        await expect.poll(() => page.locator('.portee-radio .script-relief').textContent(), { timeout: 30_000 }).toBe(texte);
        await page.locator('.portee-radio').screenshot({ path: join(captures, `relief-${langue}-absent-${nom}.png`) });
      }
      await contexte.close();
    } finally {
      await p.arreter();
      rmSync(r, { recursive: true, force: true });
    }
  }, 120_000);

  test('a United Kingdom household has no UTM grid row', async () => {
    const r = racineTerrain(true);
    const p = await demarrerPont({ racine: r });
    try {
      await appel(p, 'choisir_territoire', { id: 'uk', etat: null });
      const { page, contexte, erreurs } = await ouvrir(navigateur, p, { langue: x.langue });
      await ouvrirCarte(page, x);
      // The frame's numbers read the same territory state as the panel.
      await expect.poll(() => page.getByRole('navigation', { name: x.nav }).locator('.numeros-urgence strong').first().textContent(),
        { timeout: 30_000 }).toBe('999');
      await page.getByLabel(x.ombrage).waitFor();
      expect((await rangeesCouches(page)).suite.slice(0, 3)).toEqual([x.fondNuit, x.ombrage, x.courbes]);
      expect(await page.getByLabel(x.quadrillage).count()).toBe(0);
      expect(erreurs.filter((e) => !/^Failed to load resource/.test(e))).toEqual([]);
      await contexte.close();
    } finally {
      await p.arreter();
      rmSync(r, { recursive: true, force: true });
    }
  }, 120_000);
});
