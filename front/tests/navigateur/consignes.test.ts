// The guidance screen as a household uses it during an event, against a real
// tembra_pont, in French then in English: declare the event at a place, walk
// the funnel to an outcome, see the reactions follow its posture, tick steps
// that survive a reload, and end the operation, which forgets them.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { appel } from './appels';
import { auRepos, choisirOption, demarrerPont, dossierBuild, entrerDepuisAccueil, lancerChromium, ouvrir, passerLancement, recharger, type Pont } from './pont';

const captures = join(dossierBuild, 'captures');
let navigateur: Browser;

beforeAll(async () => {
  mkdirSync(captures, { recursive: true });
  navigateur = await lancerChromium();
}, 40_000);

afterAll(async () => {
  await navigateur?.close();
});

const TEXTES = {
  fr: {
    locale: 'fr-FR', entrer: 'Entrer en opérations', nav: 'Navigation principale', page: /^Consignes/,
    aucun: 'Aucun évènement déclenché.', evenement: 'Évènement', ou: 'Où êtes-vous ?', declencher: 'Déclencher',
    enCours: 'Évènement en cours · depuis', premiersGestes: 'Premiers gestes à faire maintenant',
    question: 'Le préfet ordonne-t-il d’évacuer ?', oui: 'Oui', posture: 'Partir de manière préparée · Repli',
    titre: 'Évacuer sur ordre du préfet', checklist: 'Check-list : quoi faire maintenant', trois: /^Partir trois jours/,
    reactions: "Réactions dans l'ordre", recommencer: 'La situation a changé ? Réévaluer',
    terminer: "Terminer l'opération", confirmer: 'Terminer', oublie: 'Les consignes cochées seront oubliées.',
    lieu: 'Lieu : Maison des Tilleuls', hors: 'Hors de mes lieux', votreFoyer: 'votre foyer',
    modifier: 'Modifier', mettreAJour: 'Mettre à jour', questionInondation: 'Les autorités ordonnent-elles d’évacuer ?',
    // A sheet written from a public page of the household's territory.
    territoire: 'fr', ecrite: 'pandemie', questionEcrite: 'Quelqu’un a-t-il du mal à respirer ou un autre signe grave ?', non: 'Non',
    issueEcrite: 'Isoler le malade', citation: 'Fiche rédigée d\'après : Ministère de la Santé — Les gestes barrières',
    adresse: 'https://sante.gouv.fr/', aRediger: '[À rédiger',
  },
  en: {
    locale: 'en-US', entrer: 'Enter operations', nav: 'Main navigation', page: /^Guidance/,
    aucun: 'No incident started.', evenement: 'Incident', ou: 'Where are you?', declencher: 'Start',
    enCours: 'Incident under way · for', premiersGestes: 'First things to do now',
    question: 'Have the authorities ordered an evacuation?', oui: 'Yes', posture: 'Leave prepared · Fallback',
    titre: 'Evacuate as ordered', checklist: 'Check list: what to do now', trois: /^Leave for three days/,
    reactions: 'Reactions in order', recommencer: 'Has the situation changed? Reassess',
    terminer: 'End the operation', confirmer: 'End', oublie: 'The ticked instructions will be forgotten.',
    lieu: 'Place: Maison des Tilleuls', hors: 'Away from my places', votreFoyer: 'your household',
    modifier: 'Change', mettreAJour: 'Update', questionInondation: 'Have the authorities ordered an evacuation?',
    territoire: 'us', ecrite: 'meteo-espace', questionEcrite: 'Can you stay in the home with the supplies you have now?', non: 'No',
    issueEcrite: 'Go to your fallback place', citation: 'Sheet written from: National Weather Service (NOAA) — Space Weather Safety: During',
    adresse: 'https://www.weather.gov/safety/space-during', aRediger: '[To be written',
  },
};
type Textes = (typeof TEXTES)['fr'];

const LIEU = {
  nom: 'Maison des Tilleuls', role: 'principal', commune: 'Brive', logement: 'maison', etage: 0,
  espace_refuge: false, chauffage_combustion: false, groupe_electrogene: false, expositions: [], notes: '',
  pieces: [{ niveau: 0, usage: 'cuisine', uid: 'p-cuisine' }],
};

async function ouvrirConsignes(page: Page, x: Textes) {
  await passerLancement(page);
  await entrerDepuisAccueil(page, x.entrer, x.nav);
  await page.getByRole('navigation', { name: x.nav }).getByRole('button', { name: x.page }).first().click();
  await page.locator('.ecran-consignes').waitFor();
}

const choisir = (page: Page, libelle: string, option: string) =>
  choisirOption(page, page.getByLabel(libelle, { exact: true }), option, true);

// The keys the household file holds for this device; the web view's storage
// must hold none of them.
async function cles(page: Page, pont: Pont) {
  const web = await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('tembra.decision.') || k.startsWith('tembra.reflexes.')));
  expect(web).toEqual([]);
  const lues = await Promise.all(['tembra.decision.', 'tembra.reflexes.'].map((prefixe) => appel<Record<string, string>>(pont, 'lire_memoire_page', { prefixe })));
  return lues.flatMap((l) => Object.keys(l));
}

describe.each(['fr', 'en'] as const)('guidance in %s', (langue) => {
  const x = TEXTES[langue];
  let pont: Pont;

  beforeAll(async () => {
    pont = await demarrerPont();
  }, 40_000);

  afterAll(async () => {
    expect(await pont?.arreter()).toBe(0);
  });

  test('declare, answer, tick, reload and end the operation', async () => {
    const lieu = await appel<number>(pont, 'enregistrer_habitation', { habitation: LIEU });
    const catalogue = await appel<{ scenarios: { id: string; titre: string }[] }>(pont, 'catalogue_preparation');
    const nucleaire = catalogue.scenarios.find((s) => s.id === 'nucleaire')!.titre;

    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.locale });
    await ouvrirConsignes(page, x);
    const ecran = page.locator('.ecran-consignes');
    await ecran.getByText(x.aucun).waitFor();
    const declencher = ecran.getByRole('button', { name: x.declencher });
    expect(await declencher.isDisabled()).toBe(true);
    await choisir(page, x.evenement, nucleaire);
    await declencher.click();

    await ecran.getByText(x.enCours).waitFor();
    await ecran.getByText(x.lieu).waitFor();
    const operation = await appel<{ scenario: string; habitation_id: number; debut: string }>(pont, 'operation');
    expect([operation.scenario, operation.habitation_id]).toEqual(['nucleaire', lieu]);
    // The banner carries the running scenario's own pictogram.
    expect(await ecran.locator('.evenement-en-cours svg.pictogramme-scenario').getAttribute('data-scenario')).toBe('nucleaire');

    // The first basic action, then the funnel: one answer ends on the prefect's evacuation.
    const base = ecran.locator('.liste-cochee').first();
    // A ticked item moves to the folded done group.
    await base.getByRole('checkbox').first().click();
    await expect.poll(() => base.locator('.entete-liste .compte').first().textContent()).toMatch(/^1 \/ \d$/);
    await ecran.getByText(x.question).waitFor();
    await ecran.locator('.carte-question').getByRole('button', { name: x.oui, exact: true }).click();
    const issue = ecran.locator('.carte-issue');
    await issue.getByText(x.posture).waitFor();
    await issue.getByRole('heading', { name: x.titre }).waitFor();
    const reactions = ecran.getByRole('region', { name: x.reactions });
    await expect.poll(() => reactions.getByRole('radio', { name: x.trois }).getAttribute('aria-checked'), { timeout: 10_000 }).toBe('true');
    await issue.getByRole('checkbox').nth(1).click();
    await expect.poll(() => issue.locator('.entete-liste .compte').textContent()).toBe('1 / 4');

    await issue.scrollIntoViewIfNeeded();
    await page.screenshot({ path: join(captures, `page-${langue}-consignes.png`), fullPage: false });
    await ecran.locator('.votre-plan').evaluate((e) => e.scrollIntoView({ block: 'start' }));
    await page.screenshot({ path: join(captures, `page-${langue}-consignes-plan.png`), fullPage: false });

    // After a reload the path and both ticks are still there, under this operation's start.
    await auRepos(page);
    await recharger(page);
    await ouvrirConsignes(page, x);
    await issue.getByText(x.posture).waitFor();
    // The ticks are read from the household file once the lists are drawn.
    await expect.poll(() => issue.locator('.entete-liste .compte').textContent()).toBe('1 / 4');
    await expect.poll(() => base.locator('.entete-liste .compte').first().textContent()).toMatch(/^1 \/ \d$/);
    expect((await cles(page, pont)).sort()).toEqual([
      `tembra.decision.${operation.debut}.nucleaire.base`,
      `tembra.decision.${operation.debut}.nucleaire.chemin`,
      `tembra.decision.${operation.debut}.nucleaire.issue.i-evacuer-prefet`,
    ]);

    // Changing the event keeps the start: another sheet, then the ticks come
    // back when the scenario is set back.
    const inondation = catalogue.scenarios.find((s) => s.id === 'inondation')!.titre;
    for (const [titre, attendu] of [[inondation, x.questionInondation], [nucleaire, x.posture]]) {
      await ecran.getByRole('button', { name: x.modifier, exact: true }).click();
      await choisir(page, x.evenement, titre);
      await ecran.getByRole('button', { name: x.mettreAJour }).click();
      await ecran.getByText(attendu).waitFor();
    }
    expect((await appel<{ debut: string }>(pont, 'operation')).debut).toBe(operation.debut);
    expect(await issue.locator('.entete-liste .compte').textContent()).toBe('1 / 4');

    // The chip of the first answer asks the first question again.
    await ecran.locator('.chemin').getByRole('button').first().click();
    await ecran.getByText(x.question).waitFor();
    await ecran.locator('.carte-question').getByRole('button', { name: x.oui, exact: true }).click();
    await issue.getByText(x.posture).waitFor();

    await ecran.getByRole('button', { name: x.terminer }).click();
    const dialogue = page.getByRole('alertdialog');
    await dialogue.getByText(x.oublie).waitFor();
    await dialogue.getByRole('button', { name: x.confirmer, exact: true }).click();
    await ecran.getByText(x.aucun).waitFor();
    expect(await appel(pont, 'operation')).toBeNull();
    await expect.poll(() => cles(page, pont)).toEqual([]);

    // A new operation, away from the household's places, starts with nothing
    // ticked and the first question, and has no place to react from.
    await choisir(page, x.evenement, nucleaire);
    await choisir(page, x.ou, x.hors);
    await ecran.getByRole('button', { name: x.declencher }).click();
    await ecran.getByText(x.question).waitFor();
    await ecran.getByText(x.hors, { exact: false }).first().waitFor();
    expect(await base.locator('.entete-liste .compte').first().textContent()).toMatch(/^0 \/ \d$/);
    expect(await ecran.getByRole('region', { name: x.reactions }).count()).toBe(0);
    const { ecartees } = await appel<{ ecartees: unknown[] }>(pont, 'reflexes', { scenario: 'nucleaire', habitationId: null });
    if (ecartees.length > 0) expect(await ecran.locator('.ecartees summary').textContent()).toContain(x.votreFoyer);
    expect(erreurs).toEqual([]);
    await contexte.close();
  }, 180_000);

  test('a written sheet cites its public page and shows no placeholder', async () => {
    await appel(pont, 'choisir_territoire', { id: x.territoire, etat: x.territoire === 'us' ? 'CA' : null });
    const catalogue = await appel<{ scenarios: { id: string; titre: string }[] }>(pont, 'catalogue_preparation');
    const titre = catalogue.scenarios.find((s) => s.id === x.ecrite)!.titre;

    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.locale });
    await ouvrirConsignes(page, x);
    const ecran = page.locator('.ecran-consignes');
    // The operation left running by the test before moves to the written sheet.
    await ecran.getByRole('button', { name: x.modifier, exact: true }).click();
    await choisir(page, x.evenement, titre);
    await ecran.getByRole('button', { name: x.mettreAJour }).click();
    await ecran.getByText(x.questionEcrite).waitFor();

    const source = ecran.locator('.source-fiche');
    await source.getByText(x.citation).waitFor();
    expect(await source.locator('.adresse').textContent()).toContain(x.adresse);
    expect(await source.locator('.a-rediger').count()).toBe(0);
    // Down the branch the page settles: every line is written.
    await ecran.locator('.carte-question').getByRole('button', { name: x.non, exact: true }).click();
    if (x.ecrite === 'pandemie') await ecran.locator('.carte-question').getByRole('button', { name: 'Oui', exact: true }).click();
    await ecran.locator('.carte-issue').getByRole('heading', { name: x.issueEcrite }).waitFor();
    expect(await ecran.textContent()).not.toContain(x.aRediger);
    expect(erreurs).toEqual([]);
    await contexte.close();
  }, 120_000);
});
