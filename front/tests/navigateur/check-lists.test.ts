// The check lists as a household uses them, in French then in English,
// against a real tembra_pont: the banner without a place, then with a place
// the summary ring, a scenario added, a task ticked and its date after a
// reload, a task of its own added and removable, done tasks hidden, and a
// finished block stamped.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import type { Browser } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { appel, ouvrirOngletPlans } from './appels';
import { demarrerPont, dossierBuild, lancerChromium, ouvrir, recharger, type Pont } from './pont';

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
    locale: 'fr-FR', entrer: 'Entrer en préparation', nav: 'Navigation principale', plans: /^Plans/,
    onglet: 'Check-lists', sansLieu: "Aucun lieu d'habitation : créez-en un pour obtenir sa check-list.",
    resume: /^\d+ \/ \d+ tâches faites$/, ajouterScenario: 'Ajouter un scénario…', ajouter: 'Ajouter',
    coupure: 'Crise majeure et coupures prolongées', masquer: 'Masquer les tâches faites', faitLe: /^fait le /,
    ajoutee: 'Ajoutée par vous', retirer: 'Retirer', nouvelle: 'Ajouter une tâche à ce scénario', termine: 'Terminé',
    maTache: 'Vérifier la lampe du palier',
  },
  en: {
    locale: 'en-US', entrer: 'Enter preparation', nav: 'Main navigation', plans: /^Plans/,
    onglet: 'Checklists', sansLieu: 'No place yet: create one to get its checklist.',
    resume: /^\d+ \/ \d+ tasks done$/, ajouterScenario: 'Add a scenario…', ajouter: 'Add',
    // Scenario titles come from the household territory's catalogue (France).
    coupure: 'Crise majeure et coupures prolongées', masquer: 'Hide done tasks', faitLe: /^done on /,
    ajoutee: 'Added by you', retirer: 'Remove', nouvelle: 'Add a task to this scenario', termine: 'Done',
    maTache: 'Check the landing lamp',
  },
};

const LIEU = {
  nom: 'Maison des Tilleuls', role: 'principal', commune: 'Brive', logement: 'maison', etage: 0,
  espace_refuge: false, chauffage_combustion: false, groupe_electrogene: false, expositions: [], notes: '', pieces: [],
};


describe.each(['fr', 'en'] as const)('check lists in %s', (langue) => {
  const x = TEXTES[langue];
  let pont: Pont;

  beforeAll(async () => {
    pont = await demarrerPont();
  }, 40_000);

  afterAll(async () => {
    expect(await pont?.arreter()).toBe(0);
  });

  test('a household ticks, adds, hides and finishes its tasks', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.locale });
    await ouvrirOngletPlans(page, x, '.ecran-checklists');
    await page.getByText(x.sansLieu).waitFor();
    await page.screenshot({ path: join(captures, `page-${langue}-checklists-sans-lieu.png`) });

    const lieu = await appel<number>(pont, 'enregistrer_habitation', { habitation: LIEU });
    await appel(pont, 'activer_scenario', { habitationId: lieu, scenario: 'socle' });
    await recharger(page);
    await ouvrirOngletPlans(page, x, '.ecran-checklists');
    const resume = page.locator('.resume-checklists p');
    await expect.poll(() => resume.textContent()).toMatch(x.resume);
    const blocs = page.locator('.bloc-checklist');
    await expect.poll(() => blocs.count()).toBe(1);

    // A scenario added through the list box adds a block.
    // By the keyboard: a list closes when the page scrolls.
    await page.getByLabel(x.ajouterScenario).focus();
    await page.keyboard.press('ArrowDown');
    await page.getByRole('option', { name: x.coupure, exact: true }).click();
    await page.getByRole('button', { name: x.ajouter, exact: true }).first().click();
    await expect.poll(() => blocs.count()).toBe(2);
    const coupure = page.getByRole('region', { name: x.coupure });

    // A task ticked keeps its date after a reload.
    const premiere = coupure.locator('li.tache').first();
    const texte = await premiere.locator('.texte-tache').textContent();
    // A click, not check(): the box follows the back end, never ahead of it.
    await premiere.getByRole('checkbox').click();
    await expect.poll(() => coupure.locator('.groupe-faites').count()).toBe(1);
    await recharger(page);
    await ouvrirOngletPlans(page, x, '.ecran-checklists');
    const faite = page.getByRole('region', { name: x.coupure }).locator('.groupe-faites');
    await faite.getByRole('button').click();
    const ligneFaite = faite.locator('li.tache', { hasText: texte! });
    await expect.poll(() => ligneFaite.locator('.fait-le').textContent()).toMatch(x.faitLe);

    // A task of its own shows its origin and can be removed.
    const bloc = page.getByRole('region', { name: x.coupure });
    await bloc.getByLabel(x.nouvelle).fill(x.maTache);
    await bloc.getByRole('button', { name: x.ajouter, exact: true }).click();
    const mienne = bloc.locator('li.tache', { hasText: x.maTache });
    await expect.poll(() => mienne.locator('.ajoutee').textContent()).toBe(x.ajoutee);
    await expect.poll(() => mienne.getByRole('button', { name: x.retirer }).count()).toBe(1);
    await expect.poll(() => bloc.locator('li.tache:not(.faite) button.danger').count()).toBe(1);
    await page.screenshot({ path: join(captures, `page-${langue}-checklists.png`), fullPage: true });

    // Hidden done tasks; then every task of the block ticked stamps it.
    await page.getByLabel(x.masquer).check();
    await expect.poll(() => bloc.locator('.groupe-faites').count()).toBe(0);
    await mienne.getByRole('button', { name: x.retirer }).click();
    await expect.poll(() => mienne.count()).toBe(0);
    for (;;) {
      const restante = bloc.locator('li.tache:not(.faite)').first();
      if ((await restante.count()) === 0) break;
      const avant = await bloc.locator('li.tache:not(.faite)').count();
      await restante.getByRole('checkbox').click();
      await expect.poll(() => bloc.locator('li.tache:not(.faite)').count()).toBe(avant - 1);
    }
    await expect.poll(() => bloc.locator('.tampon-termine').textContent()).toBe(x.termine);
    await page.screenshot({ path: join(captures, `page-${langue}-checklists-termine.png`) });
    expect(erreurs).toEqual([]);
    await contexte.close();
  }, 90_000);
});
