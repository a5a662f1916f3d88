// The map's radio half against a real tembra_pont on the fixture archives, in
// French then English: a quick report placed at the crosshair, shared and
// followed, then undone; one placed at the only, typed, position; a
// contribution "Résolu" on one's own spot; a report past its lifetime; a
// zone shared as it is drawn; the
// simulated base's water point (port "simulation") raising the group alert,
// opened as a group spot sheet and withdrawn with "Plus là"; and a point a
// second bridge shares through the relay stand-in, seen on this map and
// withdrawn from both.
import { execFileSync } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { appel } from './appels';
import { demarrerRelais, type Relais } from './relais-essai';
import { attendre, demarrerPont, dossierBuild, entrerDepuisAccueil, lancerChromium, ouvrir, passerLancement, type Pont } from './pont';

const SOURCES = join(import.meta.dirname, '../../..');
const captures = join(dossierBuild, 'captures');
let navigateur: Browser;
let modele = '';

beforeAll(async () => {
  mkdirSync(captures, { recursive: true });
  navigateur = await lancerChromium({ webgl: true });
  modele = mkdtempSync(join(tmpdir(), 'kavelo-signalements-modele-'));
  execFileSync('python3', [join(SOURCES, 'moteur/tests/cartes/tuiles_essai.py'), join(modele, 'tuiles'), 'france']);
  execFileSync('python3', [join(SOURCES, 'moteur/tests/cartes/bases_carte_essai.py'), modele]);
}, 60_000);

afterAll(async () => {
  await navigateur?.close();
  if (modele) rmSync(modele, { recursive: true, force: true });
});

function racineCarte(): string {
  const r = mkdtempSync(join(tmpdir(), 'kavelo-signalements-'));
  cpSync(modele, join(r, 'donnees', 'carte'), { recursive: true });
  return r;
}

const TEXTES = {
  fr: {
    langue: 'fr-FR', entrer: 'Entrer en opérations', nav: 'Navigation principale', page: /^Carte/,
    signaler: 'Signaler', centre: 'Centre du viseur', maPosition: 'Ma position', partageAuto: 'Partager automatiquement par radio',
    sansPosition: 'Position inconnue : le picto est posé au centre de la carte, sous le viseur.',
    eau: 'Eau', etape2: 'Compléter le spot (facultatif)', poser: 'Poser le spot', toast: 'Eau signalé · envoyé au groupe',
    annuler: 'Annuler', completer: 'Compléter', radio: 'radio', elements: 'Mes éléments', suivi: 'Abonné', danger: 'Danger',
    contribuer: 'Contribuer à ce spot', resolu: 'Résolu', publier: 'Publier la contribution', diffusee: 'Diffusée au groupe par radio / Wi-Fi local.',
    partage: /^Partagé avec le groupe : chaque modification enregistrée lui est rediffusée\. En attente de la radio\./,
    groupe: 'Groupe radio', vide: /^Ma position, celle des membres et les points partagés par radio apparaîtront ici/,
    source: 'Source (simulée)', signalePar: 'Source (simulée) signalé par Base (simulée)', voir: 'Voir',
    recu: 'Spot partagé par le groupe · reçu de Base (simulée) à l\'instant', plusLa: 'Plus là',
    retrait: '« Source (simulée) » sera retiré de la carte de tout le groupe.', retirer: 'Retirer',
    signaleParBravo: 'Puits de la ferme signalé par Bravo', recuBravo: "Spot partagé par le groupe · reçu de Bravo à l'instant",
    retraitPuits: '« Puits de la ferme » sera retiré de la carte de tout le groupe.',
    hostiles: 'Hostiles', expire: 'expiré', perime: /^Signalement périmé : il n'apparaît plus sur la carte du groupe\. Toujours d'actualité \?$/,
    rediffuser: 'Toujours là : rediffuser',
    zone: 'Zone', terminer: 'Terminer', partagerDessin: 'Partager avec le groupe par radio', nomZone: 'Zone de danger',
    modifierContour: 'Modifier le contour', dejaPartagee: 'Déjà partagée : le groupe recevra la nouvelle version.',
  },
  en: {
    langue: 'en-US', entrer: 'Enter operations', nav: 'Main navigation', page: /^Map/,
    signaler: 'Report', centre: 'Crosshair centre', maPosition: 'My position', partageAuto: 'Share automatically by radio',
    sansPosition: 'Position unknown: the marker is placed at the centre of the map, under the crosshair.',
    eau: 'Water', etape2: 'Complete the spot (optional)', poser: 'Place the spot', toast: 'Water reported · sent to the group',
    annuler: 'Undo', completer: 'Complete', radio: 'radio', elements: 'My items', suivi: 'Following', danger: 'Danger',
    contribuer: 'Contribute to this spot', resolu: 'Resolved', publier: 'Publish the contribution', diffusee: 'Sent to the group by radio / local Wi-Fi.',
    partage: /^Shared with the group: every saved change is sent to it again\. Waiting for the radio\./,
    groupe: 'Radio group', vide: /^My position, the members' positions and the points shared by radio will appear here/,
    source: 'Spring (simulated)', signalePar: 'Spring (simulated) reported by Base (simulated)', voir: 'Show',
    recu: 'Spot shared by the group · received from Base (simulated) just now', plusLa: 'Gone',
    retrait: '“Spring (simulated)” will be removed from the whole group\'s map.', retirer: 'Withdraw',
    signaleParBravo: 'Puits de la ferme reported by Bravo', recuBravo: 'Spot shared by the group · received from Bravo just now',
    retraitPuits: '“Puits de la ferme” will be removed from the whole group\'s map.',
    hostiles: 'Hostiles', expire: 'expired', perime: /^Report out of date: it no longer appears on the group’s map\. Still current\?$/,
    rediffuser: 'Still there: send again',
    zone: 'Zone', terminer: 'Finish', partagerDessin: 'Share with the group by radio', nomZone: 'Danger zone',
    modifierContour: 'Edit outline', dejaPartagee: 'Already shared: the group will receive the new version.',
  },
};
type Textes = (typeof TEXTES)['fr'];

type Objet = { id: string; nom: string; categorie: string; de: number; en_attente: boolean; coordonnees: [number, number][]; contributions: { genre: string; etat: string | null }[] };
type Element = { id: number; nom: string; objet_radio: string | null; geometrie: string };

async function ouvrirCarte(page: Page, x: Textes) {
  await passerLancement(page);
  await entrerDepuisAccueil(page, x.entrer, x.nav);
  await page.getByRole('navigation', { name: x.nav }).getByRole('button', { name: x.page }).first().click();
  await attendre(page, '.carte-fond[data-prete="oui"]', 60_000);
}

const badgeCarte = (page: Page, x: Textes) =>
  page.getByRole('navigation', { name: x.nav }).getByRole('button', { name: x.page }).first().locator('.badge').count();

describe.each(['fr', 'en'] as const)('quick reports and the radio group on the map (%s)', (langue) => {
  const x = TEXTES[langue];
  let pont: Pont;
  let racine: string;

  beforeAll(async () => {
    racine = racineCarte();
    pont = await demarrerPont({ racine });
  }, 60_000);

  afterAll(async () => {
    expect(await pont?.arreter()).toBe(0);
    rmSync(racine, { recursive: true, force: true });
  });

  test('a report at the crosshair is saved, shared and followed; "Annuler" takes it back', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.langue });
    await ouvrirCarte(page, x);
    await page.getByText(x.vide).waitFor();

    await page.getByRole('button', { name: x.signaler, exact: true }).click();
    const panneau = page.getByRole('dialog', { name: x.signaler });
    // No position known: "Ma position" is off and the crosshair is used.
    await panneau.getByText(x.sansPosition).waitFor();
    expect(await panneau.getByRole('radio', { name: x.maPosition }).isDisabled()).toBe(true);
    expect(await panneau.getByRole('radio', { name: x.centre }).isChecked()).toBe(true);
    await page.locator('.viseur-centre').waitFor();
    expect(await panneau.getByRole('checkbox', { name: x.partageAuto }).isChecked()).toBe(true);
    expect(await panneau.locator('.grille-signalement button').allInnerTexts()).toHaveLength(12);
    await panneau.getByRole('button', { name: x.eau, exact: true }).click();
    await panneau.getByRole('heading', { name: x.etape2 }).waitFor();
    await panneau.getByRole('button', { name: x.poser }).click();

    const toast = page.locator('.toast-signalement');
    await expect.poll(() => toast.locator('span').first().textContent()).toBe(x.toast);
    await panneau.waitFor({ state: 'detached' });
    const liste = page.locator('.elements-carte');
    await liste.getByRole('button', { name: x.eau, exact: true }).waitFor();
    await expect.poll(() => liste.locator('.etiquette-radio').textContent()).toBe(x.radio);
    expect(await liste.locator('.etoile-suivi').count()).toBe(1);
    const objets = await appel<Objet[]>(pont, 'objets_radio', {});
    expect(objets).toHaveLength(1);
    expect(objets[0]).toMatchObject({ nom: x.eau, categorie: 'eau', de: 0, en_attente: true });
    const abonnements = await appel<{ cle_spot: string }[]>(pont, 'abonnements_spots', {});
    expect(abonnements.map((a) => a.cle_spot)).toEqual([`radio:${objets[0].id}`]);
    // The household's own report is no news.
    expect(await badgeCarte(page, x)).toBe(0);
    await page.locator('.fiche-element').getByText(x.partage).waitFor();
    await page.locator('.fiche-element').scrollIntoViewIfNeeded();
    await page.screenshot({ path: join(captures, `signalement-${langue}.png`) });

    await toast.getByRole('button', { name: x.annuler }).click();
    await toast.waitFor({ state: 'detached' });
    await expect.poll(() => appel<Element[]>(pont, 'elements_carte', {})).toEqual([]);
    await expect.poll(async () => (await appel<Objet[]>(pont, 'objets_radio', {})).length).toBe(0);
    await liste.getByRole('button', { name: x.eau, exact: true }).waitFor({ state: 'detached' });
    expect(erreurs).toEqual([]);
    await contexte.close();
  }, 120_000);

  test('with only a position typed in the settings, "Ma position" places the report there', async () => {
    const reglages = await appel<Record<string, Record<string, unknown>>>(pont, 'lire_parametres');
    reglages.messagerie.latitude = 48.8412;
    reglages.messagerie.longitude = 2.3317;
    await appel(pont, 'enregistrer_parametres', { valeur: reglages });
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.langue });
    await ouvrirCarte(page, x);
    await page.getByRole('button', { name: x.signaler, exact: true }).click();
    const panneau = page.getByRole('dialog', { name: x.signaler });
    const maPosition = panneau.getByRole('radio', { name: x.maPosition });
    await expect.poll(() => maPosition.isDisabled(), { timeout: 20_000 }).toBe(false);
    expect(await maPosition.isChecked()).toBe(true);
    expect(await panneau.getByText(x.sansPosition).count()).toBe(0);
    await panneau.getByRole('button', { name: x.danger, exact: true }).click();
    await panneau.getByRole('button', { name: x.poser }).click();
    await page.locator('.toast-signalement').waitFor();
    const [element] = await appel<Element[]>(pont, 'elements_carte', {});
    expect(JSON.parse(element.geometrie)).toEqual({ type: 'Point', coordinates: [2.3317, 48.8412] });
    await appel(pont, 'supprimer_element_carte', { id: element.id });
    reglages.messagerie.latitude = null;
    reglages.messagerie.longitude = null;
    await appel(pont, 'enregistrer_parametres', { valeur: reglages });
    expect(erreurs).toEqual([]);
    await contexte.close();
  }, 120_000);

  test('a contribution "Résolu" with no state makes the spot resolved', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.langue });
    await ouvrirCarte(page, x);
    await page.getByRole('button', { name: x.signaler, exact: true }).click();
    const panneau = page.getByRole('dialog', { name: x.signaler });
    await panneau.getByRole('button', { name: x.danger, exact: true }).click();
    await panneau.getByRole('button', { name: x.poser }).click();
    const fiche = page.locator('.fiche-element');
    await fiche.waitFor();
    const formulaire = fiche.getByRole('form', { name: x.contribuer });
    await formulaire.getByText(x.diffusee).waitFor();
    expect(await formulaire.getByRole('button', { name: x.publier }).isDisabled()).toBe(true);
    await formulaire.getByRole('radio', { name: x.resolu }).click();
    await formulaire.getByRole('button', { name: x.publier }).click();
    await expect.poll(() => fiche.locator('.badges-spot .etat-resolu').first().textContent()).toBe(x.resolu);
    const [objet] = await appel<Objet[]>(pont, 'objets_radio', {});
    expect(objet.contributions).toMatchObject([{ genre: 'resolu', etat: 'resolu' }]);
    await fiche.locator('.contributions-spot').scrollIntoViewIfNeeded();
    await page.screenshot({ path: join(captures, `signalement-resolu-${langue}.png`) });
    // Deleting the element withdraws it from the group too.
    await fiche.locator('.boutons').getByRole('button', { name: langue === 'fr' ? 'Supprimer' : 'Delete', exact: true }).click();
    await page.getByRole('alertdialog').getByRole('button', { name: langue === 'fr' ? 'Supprimer' : 'Delete', exact: true }).click();
    await expect.poll(async () => (await appel<Objet[]>(pont, 'objets_radio', {})).length).toBe(0);
    expect(erreurs).toEqual([]);
    await contexte.close();
  }, 120_000);

  test('a "Hostiles" report two hours and one minute old reads "expiré" and offers to send it again', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.langue, horloge: true });
    await ouvrirCarte(page, x);
    await page.getByRole('button', { name: x.signaler, exact: true }).click();
    const panneau = page.getByRole('dialog', { name: x.signaler });
    await panneau.getByRole('button', { name: x.hostiles, exact: true }).click();
    await panneau.getByRole('button', { name: x.poser }).click();
    const ligne = page.locator('.elements-carte li').filter({ hasText: x.hostiles });
    await expect.poll(() => ligne.locator('.etiquette-radio').textContent()).toBe(x.radio);
    await page.clock.fastForward('02:01:00');
    await expect.poll(() => ligne.locator('.etiquette-radio').textContent(), { timeout: 30_000 }).toBe(x.expire);
    const fiche = page.locator('.fiche-element');
    await expect.poll(() => fiche.locator('.partage-element p').textContent()).toMatch(x.perime);
    await fiche.getByRole('button', { name: x.rediffuser }).waitFor();
    for (const e of await appel<Element[]>(pont, 'elements_carte', {})) await appel(pont, 'supprimer_element_carte', { id: e.id });
    expect(erreurs).toEqual([]);
    await contexte.close();
  }, 120_000);

  test('a zone drawn with "Partager avec le groupe par radio" is saved then shared; edited, it says it is shared already', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.langue });
    await ouvrirCarte(page, x);
    const boite = (await page.locator('.carte-fond').boundingBox())!;
    const centre = { x: Math.round(boite.x + boite.width / 2), y: Math.round(boite.y + boite.height / 2) };
    await page.getByRole('button', { name: x.zone, exact: true }).click();
    for (const [dx, dy] of [[-100, -60], [80, -60], [0, 80]]) await page.mouse.click(centre.x + dx, centre.y + dy);
    await expect.poll(() => page.locator('.sommet-dessin').count()).toBe(3);
    await page.getByRole('checkbox', { name: x.partagerDessin }).check();
    await page.getByRole('button', { name: x.terminer }).click();
    const ligne = page.locator('.elements-carte li').filter({ hasText: x.nomZone });
    await expect.poll(() => ligne.locator('.etiquette-radio').textContent()).toBe(x.radio);
    const objets = await appel<Objet[]>(pont, 'objets_radio', {});
    expect(objets.map((o) => [o.nom, (o as Objet & { forme: string }).forme])).toEqual([[x.nomZone, 'zone']]);
    expect(objets[0].coordonnees).toHaveLength(3);
    await page.locator('.fiche-element').getByRole('button', { name: x.modifierContour }).click();
    await page.getByText(x.dejaPartagee).waitFor();
    expect(await page.getByRole('checkbox', { name: x.partagerDessin }).count()).toBe(0);
    await page.screenshot({ path: join(captures, `signalement-zone-${langue}.png`) });
    for (const e of await appel<Element[]>(pont, 'elements_carte', {})) await appel(pont, 'supprimer_element_carte', { id: e.id });
    expect(await appel<Objet[]>(pont, 'objets_radio', {})).toEqual([]);
    expect(erreurs).toEqual([]);
    await contexte.close();
  }, 120_000);

  test("the simulated base's point raises the group alert, opens as a group sheet and leaves with \"Plus là\"", async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.langue });
    await ouvrirCarte(page, x);
    await page.locator('.groupe-carte').getByText(x.vide).waitFor();
    const reglages = await appel<Record<string, Record<string, unknown>>>(pont, 'lire_parametres');
    reglages.messagerie.port = 'simulation';
    reglages.messagerie.indicatif = 'Maison';
    await appel(pont, 'enregistrer_parametres', { valeur: reglages });
    await appel(pont, 'connecter_radio', {});

    const alerte = page.locator('.alertes-groupe .alerte-recu');
    await expect.poll(() => alerte.locator('span').textContent(), { timeout: 30_000 }).toBe(x.signalePar);
    await page.screenshot({ path: join(captures, `signalement-alerte-${langue}.png`) });
    await alerte.getByRole('button', { name: x.voir }).click();
    const fiche = page.locator('.fiche-groupe');
    await expect.poll(() => fiche.locator('.note-groupe').textContent()).toBe(x.recu);
    expect(await page.locator('.groupe-carte').getByRole('button', { name: x.source }).count()).toBe(1);
    await fiche.scrollIntoViewIfNeeded();
    await page.screenshot({ path: join(captures, `signalement-groupe-${langue}.png`) });

    await fiche.getByRole('button', { name: x.plusLa }).click();
    const dialogue = page.getByRole('alertdialog');
    await expect.poll(() => dialogue.innerText()).toContain(x.retrait);
    await dialogue.getByRole('button', { name: x.retirer, exact: true }).click();
    await fiche.waitFor({ state: 'detached' });
    await page.locator('.groupe-carte').getByRole('button', { name: x.source }).waitFor({ state: 'detached' });
    await expect.poll(async () => (await appel<Objet[]>(pont, 'objets_radio', {})).length).toBe(0);
    await appel(pont, 'deconnecter_radio', {});
    expect(erreurs).toEqual([]);
    await contexte.close();
  }, 120_000);
});

// Two bridges, each on its own end of the relay stand-in.
describe.each(['fr', 'en'] as const)('a point shared by another station (%s)', (langue) => {
  const x = TEXTES[langue];
  let relais: Relais;
  let a: Pont;
  let b: Pont;
  let racine: string;

  const brancher = async (p: Pont, port: string, indicatif: string) => {
    const reglages = await appel<Record<string, Record<string, unknown>>>(p, 'lire_parametres');
    reglages.messagerie.port = port;
    reglages.messagerie.indicatif = indicatif;
    await appel(p, 'enregistrer_parametres', { valeur: reglages });
    await appel(p, 'connecter_radio', {});
  };
  const voit = async (p: Pont, indicatif: string) =>
    ((await appel<{ contacts: { indicatif: string; tembra: boolean }[] }>(p, 'etat_radio', {})).contacts ?? [])
      .some((c) => c.indicatif === indicatif && c.tembra);

  beforeAll(async () => {
    relais = await demarrerRelais();
    racine = racineCarte();
    a = await demarrerPont({ racine });
    b = await demarrerPont();
  }, 120_000);

  afterAll(async () => {
    await appel(a, 'deconnecter_radio', {}).catch(() => undefined);
    await appel(b, 'deconnecter_radio', {}).catch(() => undefined);
    expect(await a?.arreter()).toBe(0);
    expect(await b?.arreter()).toBe(0);
    await relais?.arreter();
    rmSync(racine, { recursive: true, force: true });
  });

  test('the group alert names the sender, "Voir" opens its sheet, and "Plus là" takes it off both maps', async () => {
    // B on the air first, so that each station hears the other's greeting.
    await brancher(b, relais.portB, 'Bravo');
    await expect.poll(async () => (await appel<{ connecte: boolean }>(b, 'etat_radio', {})).connecte, { timeout: 30_000 }).toBe(true);
    await brancher(a, relais.portA, 'Alpha');
    await expect.poll(() => voit(a, 'Bravo'), { timeout: 30_000 }).toBe(true);
    await expect.poll(() => voit(b, 'Alpha'), { timeout: 30_000 }).toBe(true);
    const { page, contexte, erreurs } = await ouvrir(navigateur, a, { langue: x.langue });
    await ouvrirCarte(page, x);
    await page.locator('.groupe-carte h2').waitFor();
    const id = await appel<string>(b, 'partager_point_radio', {
      nom: 'Puits de la ferme', note: 'Eau claire', categorie: 'eau', latitude: 48.85, longitude: 2.35,
    });
    const alerte = page.locator('.alertes-groupe .alerte-recu');
    await expect.poll(() => alerte.locator('span').textContent(), { timeout: 60_000 }).toBe(x.signaleParBravo);
    await alerte.getByRole('button', { name: x.voir }).click();
    const fiche = page.locator('.fiche-groupe');
    await expect.poll(() => fiche.locator('.note-groupe').textContent()).toBe(x.recuBravo);
    await fiche.scrollIntoViewIfNeeded();
    await page.screenshot({ path: join(captures, `signalement-relais-${langue}.png`) });

    await fiche.getByRole('button', { name: x.plusLa }).click();
    const dialogue = page.getByRole('alertdialog');
    await expect.poll(() => dialogue.innerText()).toContain(x.retraitPuits);
    await dialogue.getByRole('button', { name: x.retirer, exact: true }).click();
    await fiche.waitFor({ state: 'detached' });
    await page.locator('.groupe-carte').getByRole('button', { name: 'Puits de la ferme' }).waitFor({ state: 'detached' });
    expect((await appel<Objet[]>(a, 'objets_radio', {})).some((o) => o.id === id)).toBe(false);
    // The withdrawal went by radio: the sharing station lists it no more either.
    await expect.poll(async () => (await appel<Objet[]>(b, 'objets_radio', {})).some((o) => o.id === id), { timeout: 60_000 }).toBe(false);
    expect(erreurs).toEqual([]);
    await contexte.close();
  }, 180_000);
});
