// A new household's first hour, walked as the household walks it on a fresh
// data root: the first code, the guided set-up that opens by itself, every
// step (territory, briefing, what it owns, members, places, plans, risks,
// scenarios, action plan), then the home screen and the bags, by day and by
// night. What the set-up saved is read back after a restart.
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Browser, Locator, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { appel } from './appels';
import { auRepos, choisirOption, demarrerPont, dossierBuild, lancerChromium, ouvrir, passerLancement, recharger, type Pont } from './pont';

let navigateur: Browser;
const captures = join(dossierBuild, 'captures');

beforeAll(async () => {
  mkdirSync(captures, { recursive: true });
  navigateur = await lancerChromium();
}, 40_000);

afterAll(async () => {
  await navigateur?.close();
});

const TEXTES = {
  fr: {
    locale: 'fr-FR', miseEnPlace: 'Mise en place guidée', etape: (n: number) => `Mise en place · étape ${n} / 9`,
    territoire: /^France/, familles: "Familles d'objets", eau: 'Eau', eclairage: 'Éclairage', sante: 'Santé', energie: 'Énergie',
    adulte: '+ Adulte', enfant: '+ Enfant', animal: '+ Animal', anneeEnfant: 'Année de naissance · Enfant 1',
    nomLieu: 'Nom du lieu', lieu: 'Maison du bourg', enregistrerLieu: 'Enregistrer ce lieu', accueil: "Aller à l'accueil",
    rangerTous: /^Ranger les \d+ objets comme proposé$/, toutRange: 'Tout ce que vous avez noté est rangé.', sansAdresse: "n'a pas encore d'adresse",
    analyse: 'Analyse du lieu…', aPied: /^Évacuer à pied/, sacsConduites: "Les sacs d'évacuation, adaptés à l'âge",
    entrer: 'Entrer en préparation', nav: 'Navigation principale', foyer: /^Foyer/, sacs: "Sacs d'évacuation",
    deux: (l: number, c: number) => `${l} % · ${c} %`,
  },
  en: {
    locale: 'en-GB', miseEnPlace: 'Guided setup', etape: (n: number) => `Setup · step ${n} / 9`,
    territoire: /^United Kingdom/, familles: 'Item families', eau: 'Water', eclairage: 'Lighting', sante: 'Health', energie: 'Power',
    adulte: '+ Adult', enfant: '+ Child', animal: '+ Animal', anneeEnfant: 'Year of birth · Child 1',
    nomLieu: 'Name of the place', lieu: 'Town house', enregistrerLieu: 'Save this place', accueil: 'Go to the home screen',
    rangerTous: /^Put the \d+ items away as proposed$/, toutRange: 'Everything you noted is put away.', sansAdresse: 'has no address yet',
    analyse: 'Analysing the place…', aPied: /^Evacuate on foot/, sacsConduites: 'Grab bags, suited to each age',
    entrer: 'Enter preparation', nav: 'Main navigation', foyer: /^Household/, sacs: 'Grab bags',
    deux: (l: number, c: number) => `${l}% · ${c}%`,
  },
};

// Where a label belongs, a raw key of the catalogue ("bidon-5l",
// "petite-bouteille", "lampe-frontale"): any of them shown as a word.
async function clesBrutes(pont: Pont): Promise<RegExp> {
  const catalogue = await appel<{ genre: string; formats?: { cle: string }[] }[]>(pont, 'catalogue_objets');
  const cles = new Set(catalogue.flatMap((e) => [e.genre, ...(e.formats ?? []).map((f) => f.cle)]).filter((c) => /[-\d]/.test(c)));
  const echapper = (c: string) => c.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
  return new RegExp(`(?<![\\p{L}\\d-])(?:${[...cles].map(echapper).join('|')})(?![\\p{L}\\d-])`, 'u');
}
const ERREUR_BRUTE = /invalid args|invalid type|Command \S+ not found|could not do this|a pas pu faire cette opération|\[object Object\]|undefined|NaN/;

// Pictures still drawn as the neutral dashed frame of a missing drawing.
const placeholders = (zone: Locator) =>
  zone.locator('img').evaluateAll((imgs) =>
    imgs.map((i) => (i as HTMLImageElement).src).filter((s) => decodeURIComponent(s).includes('stroke-dasharray="10 8"')).length);

// Boxes drawn with a dotted or dashed border where a picture belongs.
const boitesPointillees = (zone: Locator) =>
  zone.locator('.rangee-sacs *').evaluateAll((els) =>
    els.filter((e) => ['dotted', 'dashed'].includes(getComputedStyle(e).borderTopStyle)).map((e) => e.outerHTML.slice(0, 80)));

async function nuit(page: Page, active: boolean) {
  if ((await page.locator('html').getAttribute('data-theme')) === 'nuit' !== active) await page.keyboard.press('Control+Shift+N');
  await expect.poll(() => page.locator('html').getAttribute('data-theme').then((v) => v === 'nuit')).toBe(active);
  // The theme changes before the back end has the setting: the next toggle
  // or a reload waits for it, or the back end could keep the other one.
  await auRepos(page);
}

async function capturerJourNuit(page: Page, nom: string) {
  for (const n of [false, true]) {
    await nuit(page, n);
    await page.screenshot({ path: join(captures, `${nom}-${n ? 'nuit' : 'jour'}.png`) });
  }
  await nuit(page, false);
}

type Objet = { genre: string; format: string; quantite: number; retire_le: string | null; piece_uid: string | null; contenant_id: number | null };
type Analyse = { scenarios: { scenario: { id: string }; actif: boolean }[] };
type Sac = { articles: { present: boolean }[] };

describe.each(['fr', 'en'] as const)('a new household’s first hour (%s)', (langue) => {
  const x = TEXTES[langue];

  test('from the first code through every set-up step to the home screen, with what it owns saved', async () => {
    const racine = mkdtempSync(join(tmpdir(), 'kavelo-premiere-heure-'));
    let pont = await demarrerPont({ racine });
    try {
      const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.locale, nouveauFoyer: true, largeur: 1280, hauteur: 800 });
      await passerLancement(page);
      const fenetre = page.getByRole('dialog', { name: x.miseEnPlace });
      await fenetre.waitFor();
      const entete = fenetre.locator('header .etiquette');
      const continuer = fenetre.locator('footer button.principal');
      const aEtape = (n: number) => expect.poll(() => entete.textContent(), { timeout: 20_000 }).toBe(x.etape(n));
      const CLE_BRUTE = await clesBrutes(pont);
      const propre = async (n: number) => {
        const texte = await fenetre.innerText();
        expect(texte, `step ${n}`).not.toMatch(ERREUR_BRUTE);
        expect(texte.match(CLE_BRUTE)?.[0] ?? null, `step ${n}`).toBeNull();
        expect(await fenetre.locator('[role="alert"]').count(), `step ${n}`).toBe(0);
      };

      // 1. The territory offered by the system's language.
      await aEtape(1);
      expect(await fenetre.getByRole('radio', { name: x.territoire }).isChecked()).toBe(true);
      await propre(1);
      await continuer.click();
      // 2. The briefing, read to its end.
      await aEtape(2);
      await propre(2);
      await continuer.click();

      // 3. What the household already owns: two water formats and three more objects.
      await aEtape(3);
      const familles = fenetre.getByRole('tablist', { name: x.familles });
      await familles.waitFor({ timeout: 20_000 });
      const tuiles = fenetre.locator('.tuile-article');
      const noms = () => tuiles.locator('.nom').allInnerTexts();
      await familles.getByRole('tab', { name: new RegExp(`^${x.eau}`) }).click();
      await expect.poll(() => tuiles.count()).toBeGreaterThan(1);
      const eau = await noms();
      for (const nom of eau) expect(nom).not.toMatch(/^[a-z0-9:-]+$/);
      await tuiles.nth(0).click();
      await tuiles.nth(1).click();
      await tuiles.nth(1).click();
      for (const famille of [x.eclairage, x.sante, x.energie]) {
        await familles.getByRole('tab', { name: new RegExp(`^${famille}`) }).click();
        await expect.poll(() => tuiles.count()).toBeGreaterThan(0);
        for (const nom of await noms()) expect(nom).not.toMatch(/^[a-z0-9:-]+$/);
        await tuiles.first().click();
      }
      const habitations = await appel<{ id: number }[]>(pont, 'habitations');
      expect(habitations.length).toBe(1);
      const lireObjets = () => appel<Objet[]>(pont, 'objets', { habitationId: habitations[0].id, retires: false });
      await expect.poll(async () => (await lireObjets()).reduce((n, o) => n + o.quantite, 0), { timeout: 20_000 }).toBe(6);
      const enregistres = await lireObjets();
      const formatsEau = enregistres.filter((o) => o.genre === 'eau').map((o) => o.format);
      expect(new Set(formatsEau).size).toBe(2);
      expect(formatsEau.every((f) => f !== '')).toBe(true);
      expect(enregistres.length).toBe(5);
      await propre(3);
      await page.screenshot({ path: join(captures, `premiere-heure-${langue}-objets.png`) });
      await continuer.click();

      // 4. The household: an adult, a child and an animal, each drawn.
      await aEtape(4);
      for (const bouton of [x.adulte, x.enfant, x.animal]) {
        const avant = (await appel<unknown[]>(pont, 'membres')).length;
        await fenetre.getByRole('button', { name: bouton, exact: true }).click();
        await expect.poll(async () => (await appel<unknown[]>(pont, 'membres')).length).toBe(avant + 1);
      }
      // The child's year of birth, without which the step does not go on.
      // The list closes when the page scrolls under it (the new member is still
      // being scrolled into view): the shared helper opens it until the year is taken.
      await choisirOption(page, fenetre.getByRole('button', { name: x.anneeEnfant, exact: true }),
        String(new Date().getFullYear() - 8), true);
      await expect.poll(async () => (await appel<{ annee_naissance: number | null }[]>(pont, 'membres')).filter((m) => m.annee_naissance !== null).length)
        .toBeGreaterThan(0);
      await expect.poll(() => continuer.isEnabled()).toBe(true);
      await expect.poll(() => fenetre.locator('.figurine').count()).toBe(3);
      expect(await placeholders(fenetre)).toBe(0);
      await propre(4);
      await capturerJourNuit(page, `premiere-heure-${langue}-foyer`);
      await continuer.click();
      // The equipment review of the household follows, within the step.
      await fenetre.locator('.niveau-preparation .libelle-niveau').waitFor({ timeout: 20_000 });
      await propre(4);
      await continuer.click();

      // 5. The main residence: named and saved.
      await aEtape(5);
      const nomLieu = fenetre.getByRole('textbox', { name: x.nomLieu });
      await nomLieu.waitFor({ timeout: 20_000 });
      await nomLieu.fill(x.lieu);
      await fenetre.getByRole('button', { name: x.enregistrerLieu }).click();
      await expect.poll(async () => (await appel<{ nom: string }[]>(pont, 'habitations')).map((h) => h.nom)).toEqual([x.lieu]);
      await continuer.waitFor();
      await propre(5);
      await continuer.click();

      // 6. Plans: every noted object put away as proposed, in a bag or a room.
      await aEtape(6);
      const ranger = fenetre.getByRole('button', { name: x.rangerTous });
      await ranger.waitFor({ timeout: 20_000 });
      await propre(6);
      await ranger.click();
      await fenetre.getByText(x.toutRange).waitFor({ timeout: 20_000 });
      const ranges = await lireObjets();
      expect(ranges.filter((o) => !o.piece_uid && o.contenant_id == null)).toEqual([]);
      const sacs = async () => Promise.all((await appel<{ id: number }[]>(pont, 'membres')).map((m) => appel<Sac | null>(pont, 'sac', { membreId: m.id })));
      expect((await sacs()).some((s) => s?.articles.some((a) => a.present))).toBe(true);
      await propre(6);
      await page.screenshot({ path: join(captures, `premiere-heure-${langue}-plans.png`) });
      await continuer.click();

      // 7. Risks: the place has no address yet, and says so; the risks it
      // proposes are kept as ticked.
      await aEtape(7);
      const risques = fenetre.locator('.etape-risques');
      await risques.waitFor({ timeout: 20_000 });
      await expect.poll(() => risques.innerText(), { timeout: 20_000 }).not.toContain(x.analyse);
      expect(await risques.innerText()).toContain(x.sansAdresse);
      const coches = await risques.locator('.scenarios input[type="checkbox"]:checked').count();
      await propre(7);
      await continuer.click();
      await aEtape(8);
      const analyse = await appel<Analyse>(pont, 'analyser_habitation', { habitationId: habitations[0].id });
      expect(analyse.scenarios.filter((r) => r.actif && r.scenario.id !== 'socle').length).toBe(coches);

      // 8. Scenarios: leaving on foot is added; the bags suited to each age
      // appear, drawn.
      const aPied = fenetre.getByRole('checkbox', { name: x.aPied });
      await expect.poll(() => aPied.isEnabled(), { timeout: 20_000 }).toBe(true);
      if (!(await aPied.isChecked())) await aPied.check();
      await expect.poll(async () => (await appel<{ conduites: string[] }>(pont, 'bilan_equipement')).conduites).toContain('a-pied');
      const sacsAge = fenetre.locator('.etape-conduites section').filter({ hasText: x.sacsConduites });
      await expect.poll(() => sacsAge.locator('.rangee-sacs img').count(), { timeout: 20_000 }).toBeGreaterThan(0);
      expect(await placeholders(sacsAge)).toBe(0);
      // An empty bag is drawn as a bag in dots, never as a bare dotted box.
      expect(await boitesPointillees(sacsAge)).toEqual([]);
      await expect.poll(() => sacsAge.locator('.sac-pointille svg path').count()).toBeGreaterThan(0);
      // Under the adult, the light and full bags' figures, as the engine counts them.
      const [adulte] = await appel<{ id: number; prenom: string; categorie: string }[]>(pont, 'membres');
      const pourcent = (s: Sac | null) => (s && s.articles.length ? Math.round((100 * s.articles.filter((a) => a.present).length) / s.articles.length) : 0);
      const leger = await appel<Sac | null>(pont, 'sac', { membreId: adulte.id, leger: true });
      const complet = await appel<Sac | null>(pont, 'sac', { membreId: adulte.id, leger: false });
      expect(pourcent(complet)).toBeGreaterThan(0);
      await expect.poll(() => sacsAge.locator('.personne-rangee', { hasText: adulte.prenom }).locator('.pourcents').textContent())
        .toBe(x.deux(pourcent(leger), pourcent(complet)));
      await propre(8);
      await page.screenshot({ path: join(captures, `premiere-heure-${langue}-scenarios.png`) });
      await continuer.click();
      await aEtape(9);
      await propre(9);
      await page.screenshot({ path: join(captures, `premiere-heure-${langue}-fin.png`) });
      await fenetre.getByRole('button', { name: x.accueil }).click();
      await fenetre.waitFor({ state: 'detached' });

      // The home screen shows at once what the set-up saved: the household's
      // figures, each drawn, by day and by night.
      const principal = page.locator('main');
      await page.getByRole('button', { name: x.entrer }).waitFor();
      await expect.poll(() => principal.locator('.rangee-sacs img').count(), { timeout: 10_000 }).toBeGreaterThan(0);
      expect(await placeholders(principal)).toBe(0);
      expect(await boitesPointillees(principal)).toEqual([]);
      await capturerJourNuit(page, `premiere-heure-${langue}-accueil`);

      // A reload does not open the set-up again.
      await recharger(page);
      await passerLancement(page);
      await page.getByRole('button', { name: x.entrer }).waitFor();
      expect(await page.getByRole('dialog', { name: x.miseEnPlace }).count()).toBe(0);

      // The bags tab draws each member's bag.
      await page.getByRole('button', { name: x.entrer }).click();
      await page.getByRole('navigation', { name: x.nav }).getByRole('button', { name: x.foyer }).click();
      await page.getByRole('tab', { name: x.sacs }).click();
      await page.locator('.rangee-sacs').waitFor();
      // The adult's bag is shown: the animal's tab is not the one highlighted.
      await page.locator('.sac-membre').waitFor();
      expect(await page.getByRole('tab', { name: 'Animal 1', exact: true }).getAttribute('aria-selected')).toBe('false');
      expect(await page.locator('.sac-rangee.actif').count()).toBe(1);
      // The members and their bags are drawn; the catalogue's objects below
      // keep the visible frame of a picture still to come.
      expect(await placeholders(page.locator('.rangee-sacs, .dessin-sac'))).toBe(0);
      expect(await boitesPointillees(page.locator('main'))).toEqual([]);
      await capturerJourNuit(page, `premiere-heure-${langue}-sacs`);
      expect(erreurs).toEqual([]);
      await contexte.close();

      // After a restart, every owned object reads back as the set-up left it.
      expect(await pont.arreter()).toBe(0);
      pont = await demarrerPont({ racine });
      const suite = await ouvrir(navigateur, pont, { langue: x.locale });
      const relus = await appel<Objet[]>(pont, 'objets', { habitationId: habitations[0].id, retires: false });
      const cle = (o: Objet) => `${o.genre}:${o.format}:${o.quantite}:${o.piece_uid}`;
      expect(relus.map(cle).sort()).toEqual(ranges.map(cle).sort());
      expect(suite.erreurs).toEqual([]);
      await suite.contexte.close();
    } finally {
      await pont.arreter();
      rmSync(racine, { recursive: true, force: true });
    }
  }, 240_000);
});
