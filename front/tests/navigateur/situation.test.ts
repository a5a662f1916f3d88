// The risks page as a household uses it, in French and in English, against a
// real tembra_pont: a place with no position says only the risks present
// everywhere are recommended; a scenario switched on stays on after a reload;
// switching it off once a task is done asks first.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { appel } from './appels';
import { demarrerPont, dossierBuild, lancerChromium, ouvrir, passerLancement, recharger } from './pont';

const captures = join(dossierBuild, 'captures');
let navigateur: Browser;

beforeAll(async () => {
  mkdirSync(captures, { recursive: true });
  navigateur = await lancerChromium();
}, 40_000);

afterAll(async () => {
  await navigateur?.close();
});

type Analyse = { scenarios: { scenario: { id: string }; actif: boolean; faites: number }[] };
type Groupe = { scenario: { id: string }; taches: { id: number; fait: boolean }[] };

const TEXTES = {
  fr: {
    locale: 'fr-FR', entrer: 'Entrer en préparation', navigation: 'Navigation principale', risques: /^Risques/,
    // Its town is known, its position is not: that is what the page says is missing.
    sansAdresse: '« Maison » a une adresse mais pas encore de position sur la carte : seuls les risques présents partout sont recommandés.',
    recommandes: 'Recommandés pour ce lieu', retirerTitre: 'Retirer ce scénario ?', retirer: 'Retirer',
  },
  en: {
    locale: 'en-US', entrer: 'Enter preparation', navigation: 'Main navigation', risques: /^Risks/,
    sansAdresse: '"Maison" has an address but no position on the map yet: only the risks present everywhere are recommended.',
    recommandes: 'Recommended for this place', retirerTitre: 'Remove this scenario?', retirer: 'Remove',
  },
};

async function ouvrirRisques(page: Page, x: (typeof TEXTES)['fr']) {
  await passerLancement(page);
  await page.getByRole('button', { name: x.entrer }).click();
  await page.getByRole('navigation', { name: x.navigation }).getByRole('button', { name: x.risques }).click();
  await page.getByRole('heading', { name: x.recommandes }).waitFor({ timeout: 30_000 });
}

describe.each(['fr', 'en'] as const)('the risks page (%s)', (langue) => {
  const x = TEXTES[langue];

  test('a switched scenario survives a reload, and removing done tasks is confirmed first', async () => {
    const pont = await demarrerPont();
    try {
      const id = await appel<number>(pont, 'enregistrer_habitation', {
        habitation: {
          nom: 'Maison', role: 'principal', commune: 'Brive', logement: 'maison', etage: 0, espace_refuge: false,
          chauffage_combustion: false, groupe_electrogene: false, expositions: [], notes: '',
        },
      });
      const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.locale });
      await ouvrirRisques(page, x);
      await page.getByText(x.sansAdresse).waitFor();

      // A scenario from "Autres risques", switched on.
      const analyse = await appel<Analyse>(pont, 'analyser_habitation', { habitationId: id });
      const cible = analyse.scenarios.find((s) => s.scenario.id !== 'socle' && !s.actif)!.scenario.id;
      const interrupteur = page.locator(`li[data-scenario="${cible}"] button[role=switch]`);
      expect(await interrupteur.getAttribute('aria-checked')).toBe('false');
      await interrupteur.click();
      await expect.poll(() => interrupteur.getAttribute('aria-checked')).toBe('true');
      await expect.poll(() => interrupteur.isDisabled()).toBe(false);
      await page.screenshot({ path: join(captures, `situation-${langue}.png`), fullPage: true });

      await recharger(page);
      await ouvrirRisques(page, x);
      await expect.poll(() => interrupteur.getAttribute('aria-checked')).toBe('true');
      const relue = await appel<Analyse>(pont, 'analyser_habitation', { habitationId: id });
      expect(relue.scenarios.find((s) => s.scenario.id === cible)?.actif).toBe(true);

      // One task of its check-list done: switching off asks first; Escape keeps it.
      const groupes = await appel<Groupe[]>(pont, 'check_list', { habitationId: id });
      const tache = groupes.find((g) => g.scenario.id === cible)!.taches[0];
      await appel(pont, 'cocher_tache', { id: tache.id, fait: true });
      await recharger(page);
      await ouvrirRisques(page, x);
      await page.locator(`li[data-scenario="${cible}"] .avancement`).waitFor();
      await interrupteur.click();
      const question = page.getByText(x.retirerTitre);
      await question.waitFor();
      await page.screenshot({ path: join(captures, `situation-${langue}-retirer.png`) });
      await page.keyboard.press('Escape');
      await question.waitFor({ state: 'detached' });
      expect(await interrupteur.getAttribute('aria-checked')).toBe('true');

      await interrupteur.click();
      await page.getByRole('button', { name: x.retirer, exact: true }).click();
      await expect.poll(() => interrupteur.getAttribute('aria-checked')).toBe('false');
      const apres = await appel<Analyse>(pont, 'analyser_habitation', { habitationId: id });
      expect(apres.scenarios.find((s) => s.scenario.id === cible)?.actif).toBe(false);

      expect(await page.locator('body').innerText()).not.toMatch(/Command \S+ not found/);
      expect(erreurs).toEqual([]);
      await contexte.close();
    } finally {
      await pont.arreter();
    }
  }, 180_000);
});
