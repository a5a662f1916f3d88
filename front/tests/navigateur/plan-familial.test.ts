// The family plan as a household fills it in, against a real tembra_pont,
// in French then in English: a contact added through the form, the diagram's
// rings and points, and the emergency cards, one per person.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { choisirOption, demarrerPont, dossierBuild, lancerChromium, ouvrir, passerLancement, type Pont } from './pont';
import { appel } from './appels';

let navigateur: Browser;
const captures = join(dossierBuild, 'captures');

beforeAll(async () => {
  mkdirSync(captures, { recursive: true });
  navigateur = await lancerChromium();
}, 40_000);

afterAll(async () => {
  await navigateur?.close();
});

async function membre(pont: Pont, prenom: string, categorie: string, annee: number | null) {
  await appel(pont, 'enregistrer_membre', {
    membre: { prenom, categorie, annee_naissance: annee, traitements: '', allergies: prenom === 'Jeanne' ? 'Pénicilline' : '', notes: '' },
  });
}

const TEXTES = {
  fr: {
    langue: 'fr-FR',
    entrer: 'Entrer en préparation',
    nav: 'Navigation principale',
    page: /^Plan familial/,
    vide: 'Contact hors zone, points de convergence',
    ajouterContact: 'Ajouter un contact',
    nom: 'Nom',
    telephone: 'Téléphone',
    horsZone: /Contact hors zone : habite/,
    enregistre: 'Enregistré automatiquement',
    fermer: 'Fermer',
    enregistrer: 'Enregistrer',
    resume: '1 contact, dont 1 hors zone',
    aChoisir: 'Base arrière, hors de la zone exposée à choisir',
    baseArriere: 'Base arrière, hors de la zone exposée',
    ongletPoints: 'Points de convergence',
    commune: 'Hors de la commune',
    ajouterPoint: 'Ajouter',
    nomPoint: 'Nom du point',
    cartes: "Imprimer les cartes d'urgence",
    horsZoneTag: 'hors zone',
    placez: 'Placez un point « Rendez-vous » sur la carte pour le relier ici et retrouver ses coordonnées.',
    depuisLieu: 'Depuis le lieu',
    lieuxAbsents: 'pas encore disponible',
    allergies: 'Allergies',
    ongletRoles: 'Rôles',
    confieA: 'Confié à',
    ajouterRole: 'Ajouter le rôle',
    trajetAujourdhui: "Trajet fait aujourd'hui",
    role: 'Couper gaz, électricité et …',
    fiche: 'Imprimer la fiche A4',
    titreFiche: 'Plan familial de crise',
  },
  en: {
    langue: 'en-US',
    entrer: 'Enter preparation',
    nav: 'Main navigation',
    page: /^Family plan/,
    vide: 'Out-of-area contact, meeting points',
    ajouterContact: 'Add a contact',
    nom: 'Name',
    telephone: 'Phone',
    horsZone: /Out-of-area contact: lives/,
    enregistre: 'Saved automatically',
    fermer: 'Close',
    enregistrer: 'Save',
    resume: '1 contact, 1 out of area',
    aChoisir: 'Rear base, outside the exposed area: to choose',
    baseArriere: 'Rear base, outside the exposed area',
    ongletPoints: 'Meeting points',
    commune: 'Outside the town',
    ajouterPoint: 'Add',
    nomPoint: 'Name of the point',
    cartes: 'Print the emergency cards',
    horsZoneTag: 'out of area',
    placez: 'Place a point of the “Meeting point” kind on the map to link it here and find its coordinates.',
    depuisLieu: 'From the place',
    lieuxAbsents: 'not available yet',
    allergies: 'Allergies',
    ongletRoles: 'Roles',
    confieA: 'Given to',
    ajouterRole: 'Add the role',
    trajetAujourdhui: 'Route walked today',
    role: 'Shut off gas, electricity, …',
    fiche: 'Print the plan sheet',
    titreFiche: 'Family emergency plan',
  },
};

async function ouvrirPlanFamilial(page: Page, x: (typeof TEXTES)['fr']) {
  await passerLancement(page);
  await page.getByRole('button', { name: x.entrer }).click();
  const nav = page.getByRole('navigation', { name: x.nav });
  await nav.getByRole('button', { name: x.page }).first().click();
  await page.locator('.ecran-planfamilial').waitFor();
}

const choisir = (page: Page, libelle: string, option: string) => choisirOption(page, page.getByLabel(libelle), option);

// A meeting point added through the form of its level.
async function ajouterPoint(page: Page, x: (typeof TEXTES)['fr'], niveau: string, nom: string) {
  const section = page.getByRole('region', { name: niveau, exact: true });
  await section.getByRole('button', { name: x.ajouterPoint, exact: true }).click();
  await page.getByLabel(x.nomPoint).fill(nom);
  await page.getByRole('button', { name: x.enregistrer, exact: true }).click();
  await page.locator('.formulaire-plan').waitFor({ state: 'detached' });
  await section.getByRole('heading', { name: nom }).waitFor();
}

const LIEU = {
  nom: 'Maison des Tilleuls', role: 'principal', commune: 'Brive', logement: 'maison', etage: 0,
  espace_refuge: false, chauffage_combustion: false, groupe_electrogene: false, expositions: [], notes: '', pieces: [],
};

describe.each(['fr', 'en'] as const)('family plan in %s', (langue) => {
  let pont: Pont;
  const x = TEXTES[langue];

  beforeAll(async () => {
    pont = await demarrerPont();
    await membre(pont, 'Jeanne', 'adulte', 1980);
    await membre(pont, 'Hugo', 'enfant', 2015);
    await membre(pont, 'Filou', 'animal', null);
    await appel(pont, 'enregistrer_habitation', { habitation: LIEU });
  }, 40_000);

  afterAll(async () => {
    expect(await pont?.arreter()).toBe(0);
  });

  test('a household fills in its plan and prints one card per person', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.langue });
    await ouvrirPlanFamilial(page, x);
    // The system's print dialog is not the page's: count the calls instead.
    await page.evaluate(() => {
      (window as unknown as { impressions: number }).impressions = 0;
      window.print = () => {
        (window as unknown as { impressions: number }).impressions += 1;
      };
    });
    await page.getByText(x.vide).waitFor();
    await page.screenshot({ path: join(captures, `plan-familial-${langue}-vide.png`) });

    // An out-of-area contact with a 25-character name, saved by auto-save.
    const nom = 'Bérénice-Alexandra Dupont';
    expect([...nom].length).toBe(25);
    await page.getByRole('button', { name: x.ajouterContact }).click();
    await page.getByLabel(x.nom, { exact: true }).fill(nom);
    await page.getByLabel(x.telephone, { exact: true }).fill('06 12 34 56 78');
    await page.getByLabel(x.horsZone).check();
    await page.getByText(x.enregistre).waitFor();
    // A slow page may save the name before the box is ticked, then save again:
    // the first "saved" does not mean the last change has landed.
    await expect.poll(async () => {
      const plan = (await appel(pont, 'plan_familial', {})) as { contacts: { nom: string; hors_zone: boolean }[] };
      return plan.contacts.map((c) => [c.nom, c.hors_zone]);
    }).toEqual([[nom, true]]);
    await page.getByRole('button', { name: x.fermer, exact: true }).click();

    await expect.poll(() => page.locator('.resume-plan').textContent()).toContain(x.resume);
    const liste = page.locator('.liste-appel li');
    await expect.poll(() => liste.count()).toBe(1);
    expect(await liste.locator('.nom-appel').textContent()).toBe(`${[...nom].slice(0, 21).join('')}…`);
    expect(await liste.locator('.etiquette-plan').textContent()).toBe(x.horsZoneTag);
    expect(await page.locator('.anneau[data-niveau="base-arriere"] text').textContent()).toBe(x.aChoisir);
    expect(await page.locator('.anneau.manquant').count()).toBe(1);

    // A role given to a member: the first task of the catalogue.
    await page.getByRole('tab', { name: x.ongletRoles }).click();
    await choisir(page, x.confieA, 'Jeanne');
    await page.getByRole('button', { name: x.ajouterRole }).click();
    await expect.poll(() => page.locator('.liste-roles li').allTextContents()).toEqual([`Jeanne ${x.role}`]);

    // Three points outside the town, then a rear base.
    await page.getByRole('tab', { name: x.ongletPoints }).click();
    await page.getByRole('region', { name: x.commune, exact: true }).getByRole('button', { name: x.ajouterPoint, exact: true }).click();
    await page.getByText(x.placez).waitFor();
    // The household's places are offered as the point's starting place.
    await choisir(page, x.depuisLieu, LIEU.nom);
    expect(await page.locator('.formulaire-plan').innerText()).not.toContain(x.lieuxAbsents);
    await page.screenshot({ path: join(captures, `plan-familial-${langue}-formulaire-point.png`), fullPage: true });
    await page.getByRole('button', { name: x.fermer, exact: true }).click();
    for (const p of ['Gymnase', 'Église Saint-Roch', 'Salle polyvalente des Tilleuls']) await ajouterPoint(page, x, x.commune, p);
    const angles = await page.locator('.point-schema').evaluateAll((g) => g.map((e) => Number(e.getAttribute('data-angle'))));
    expect(angles).toEqual([120, 220, 320]);
    expect(await page.locator('.anneau[data-niveau="base-arriere"] text').textContent()).toBe(x.aChoisir);
    await ajouterPoint(page, x, x.baseArriere, 'Chez Mamie');
    await expect.poll(() => page.locator('.anneau[data-niveau="base-arriere"] text').textContent()).toBe(x.baseArriere);
    expect(await page.locator('.anneau.manquant').count()).toBe(0);
    // The route to the rear base walked today: its dot turns to "walked".
    await page.getByRole('region', { name: x.baseArriere, exact: true }).getByRole('button', { name: x.trajetAujourdhui }).click();
    await expect.poll(() => page.locator('.point-schema.reconnu').count()).toBe(1);
    await page.locator('.schema-plan').scrollIntoViewIfNeeded();
    await page.screenshot({ path: join(captures, `plan-familial-${langue}-schema.png`), fullPage: true });

    // The cards: one per member who is not an animal.
    await page.getByRole('button', { name: x.cartes }).click();
    await expect.poll(() => page.evaluate(() => (window as unknown as { impressions: number }).impressions)).toBe(1);
    await page.emulateMedia({ media: 'print' });
    const cartes = page.locator('.carte-urgence');
    await expect.poll(() => cartes.count()).toBe(2);
    expect(await cartes.locator('h2').allTextContents()).toEqual([
      expect.stringMatching(/^Jeanne · (née?\(e\) en|born) 1980/),
      expect.stringMatching(/^Hugo · (née?\(e\) en|born) 2015/),
    ]);
    expect(await cartes.first().isVisible()).toBe(true);
    expect(await page.locator('.feuille-plan-familial').isVisible()).toBe(false);
    expect(await cartes.first().textContent()).toContain(`${x.allergies} Pénicilline`);
    await page.screenshot({ path: join(captures, `plan-familial-${langue}-cartes.png`), fullPage: true });
    await page.emulateMedia({ media: 'screen' });

    // The plan on one sheet of paper.
    await page.getByRole('button', { name: x.fiche }).click();
    await expect.poll(() => page.evaluate(() => (window as unknown as { impressions: number }).impressions)).toBe(2);
    const pdf = await page.pdf({ path: join(captures, `plan-familial-${langue}-fiche.pdf`), preferCSSPageSize: true });
    expect(pdf.toString('latin1').match(/\/Type\s*\/Page\b/g)).toHaveLength(1);
    await page.emulateMedia({ media: 'print' });
    expect(await page.locator('.feuille-plan-familial h1').textContent()).toBe(x.titreFiche);
    expect(await page.locator('.carte-urgence').first().isVisible()).toBe(false);
    await page.screenshot({ path: join(captures, `plan-familial-${langue}-fiche.png`), fullPage: true });
    await page.emulateMedia({ media: 'screen' });
    expect(erreurs).toEqual([]);
    await contexte.close();
  });
});
