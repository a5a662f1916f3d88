// The household's special needs on the household screen, against a real
// tembra_pont: a ticked box is saved at once, survives a reload and changes
// the place's check-list; the section waits for a first member.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { appel } from './appels';
import { demarrerPont, dossierBuild, lancerChromium, ouvrir, passerLancement, recharger } from './pont';

let navigateur: Browser;
const captures = join(dossierBuild, 'captures');

beforeAll(async () => {
  mkdirSync(captures, { recursive: true });
  navigateur = await lancerChromium();
}, 40_000);

afterAll(async () => {
  await navigateur?.close();
});

async function ouvrirFoyer(page: Page, langue: 'fr' | 'en') {
  await passerLancement(page);
  await page.getByRole('button', { name: langue === 'fr' ? 'Entrer en préparation' : 'Enter preparation' }).click();
  const nav = page.getByRole('navigation', { name: langue === 'fr' ? 'Navigation principale' : 'Main navigation' });
  await nav.getByRole('button', { name: langue === 'fr' ? /^Foyer/ : /^Household/ }).click();
  await page.getByRole('heading', { level: 1, name: langue === 'fr' ? 'Foyer et stocks' : 'Household and supplies' }).waitFor();
}

const adulte = {
  membre: { id: null, prenom: 'Alex', categorie: 'adulte', annee_naissance: 1980, poids_kg: null, traitements: '', allergies: '', notes: '', sac_verifie_le: null },
};
const maison = {
  habitation: {
    nom: 'Maison', role: 'principal', commune: 'Brive', logement: 'maison', etage: 0, espace_refuge: false,
    chauffage_combustion: false, groupe_electrogene: false, expositions: [], notes: '', pieces: [],
  },
};
type Groupe = { scenario: { id: string }; taches: { cle: string | null }[] };

const textes = {
  fr: {
    titre: 'Ce qui change votre plan',
    cases: [
      'Une personne de 65 ans ou plus vit au foyer',
      "Quelqu'un ne peut pas partir seul",
      "Quelqu'un dépend d'un appareil médical électrique",
      "Le foyer n'a pas de voiture",
    ],
    seul: 'Vous vivez seul : Kavelo ajoute à votre check-list un appel ou un passage quotidien à convenir avec un voisin.',
    vide: "Ajoutez les membres du foyer pour préparer leurs sacs et calculer l'autonomie.",
  },
  en: {
    titre: 'What changes your plan',
    cases: [
      'Someone aged 65 or over lives in the household',
      'Someone cannot leave on their own',
      'Someone depends on an electric medical device',
      'The household has no car',
    ],
    seul: 'You live alone: Kavelo adds to your checklist a daily call or visit to agree with a neighbor.',
    vide: 'Add the members of the household to prepare their bags and work out how long your supplies last.',
  },
};

describe('special needs', () => {
  for (const langue of ['fr', 'en'] as const) {
    test(`${langue}: a ticked need is saved at once, stays after a reload and reaches the check-list`, async () => {
      const pont = await demarrerPont();
      try {
        const t = textes[langue];
        const lieu = await appel<number>(pont, 'enregistrer_habitation', maison);
        const vide = await ouvrir(navigateur, pont, { langue: langue === 'fr' ? 'fr-FR' : 'en-US' });
        await ouvrirFoyer(vide.page, langue);
        await vide.page.getByText(t.vide).first().waitFor();
        expect(await vide.page.getByRole('heading', { name: t.titre }).count()).toBe(0);
        await vide.contexte.close();

        await appel(pont, 'enregistrer_membre', adulte);
        const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: langue === 'fr' ? 'fr-FR' : 'en-US' });
        await ouvrirFoyer(page, langue);
        const section = page.locator('section.besoins-foyer');
        await section.getByRole('heading', { name: t.titre }).waitFor();
        const cases = section.getByRole('checkbox');
        await expect.poll(() => cases.count()).toBe(4);
        for (const [i, libelle] of t.cases.entries()) {
          expect(await section.locator('li').nth(i).innerText()).toContain(libelle);
        }
        await section.getByText(t.seul).waitFor();

        await section.getByRole('checkbox', { name: new RegExp(t.cases[3].replace(/[()']/g, '.')) }).check();
        await expect.poll(() => appel<string[]>(pont, 'besoins_particuliers')).toEqual(['sans-voiture']);
        await page.screenshot({ path: join(captures, `besoins-particuliers-${langue}.png`) });

        await recharger(page);
        await ouvrirFoyer(page, langue);
        const apres = page.locator('section.besoins-foyer').getByRole('checkbox');
        await expect.poll(() => apres.count()).toBe(4);
        await expect.poll(() => apres.nth(3).isChecked()).toBe(true);
        expect(await apres.nth(0).isChecked()).toBe(false);

        const groupes = await appel<Groupe[]>(pont, 'check_list', { habitationId: lieu });
        const socle = groupes.find((g) => g.scenario.id === 'socle');
        expect(socle?.taches.map((x) => x.cle)).toContain('sans-voiture');
        expect(erreurs).toEqual([]);
        await contexte.close();
      } finally {
        await pont.arreter();
      }
    }, 180_000);
  }
});
