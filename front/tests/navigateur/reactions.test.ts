// The reactions of a crisis plan, as a household reads them at a place in
// French then in English against a real tembra_pont: the decision chosen,
// the priorities in order, the call for help put first once the situation
// tells of someone in danger, and the items kept from the inventory.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import type { Browser } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { appel, ouvrirOngletPlans } from './appels';
import { demarrerPont, dossierBuild, lancerChromium, ouvrir, type Pont } from './pont';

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
    onglet: 'Plans par crise', titre: "Réactions dans l'ordre", trois: /^Partir trois jours/,
    situation: 'Ce qui se passe (facultatif)', retenus: 'Objets retenus dans votre inventaire (1)',
    note: "Installez le pack Assistant IA pour que l'assistant mette ces gestes dans l'ordre.",
    donner: "Donner les réactions dans l'ordre",
  },
  en: {
    locale: 'en-US', entrer: 'Enter preparation', nav: 'Main navigation', plans: /^Plans/,
    onglet: 'Crisis plans', titre: 'Reactions in order', trois: /^Leave for three days/,
    situation: 'What is happening (optional)', retenus: 'Items kept from your inventory (1)',
    note: 'Install the AI Assistant pack to have the assistant put these actions in order.',
    donner: 'Give the reactions in order',
  },
};

const LIEU = {
  nom: 'Maison des Tilleuls', role: 'principal', commune: 'Brive', logement: 'appartement', etage: 3,
  espace_refuge: false, chauffage_combustion: false, groupe_electrogene: false, expositions: [], notes: '',
  pieces: [{ niveau: 0, usage: 'cuisine', uid: 'p-cuisine' }],
};

describe.each(['fr', 'en'] as const)('reactions in %s', (langue) => {
  const x = TEXTES[langue];
  let pont: Pont;

  beforeAll(async () => {
    pont = await demarrerPont();
  }, 40_000);

  afterAll(async () => {
    expect(await pont?.arreter()).toBe(0);
  });

  test('the household picks its decision, says what happens and reads what to do first', async () => {
    const lieu = await appel<number>(pont, 'enregistrer_habitation', { habitation: LIEU });
    await appel(pont, 'activer_scenario', { habitationId: lieu, scenario: 'inondation' });
    await appel(pont, 'enregistrer_membre', {
      membre: { prenom: 'Marie', categorie: 'adulte', annee_naissance: 1982, traitements: '', allergies: '', notes: '' },
    });
    await appel(pont, 'enregistrer_objet', {
      objet: {
        id: null, habitation_id: lieu, piece_uid: 'p-cuisine', contenant_id: null, genre: 'lampe-frontale', nom: '',
        quantite: 2, x: null, y: null, etiquettes: [], notes: '', marque: '', modele: '', numero_serie: '',
        acquis_le: null, mis_en_service_le: null, peremption: null, retire_le: null, motif_retrait: '', photo: false,
        format: '', poids_g: null, kcal: null, entretien_mois: null, entretien_le: null, montant: null,
      },
    });
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.locale });
    await ouvrirOngletPlans(page, x, '.ecran-planscrise');
    const inondation = page.locator('section.bloc-plan').nth(1);
    await inondation.locator('.entete-bloc').click();
    const section = inondation.getByRole('region', { name: x.titre });
    await section.waitFor();
    await section.getByText(x.note).waitFor();
    // Without a library the writing aid is not offered.
    expect(await section.getByRole('button', { name: x.donner }).count()).toBe(0);

    await section.getByRole('radio', { name: x.trois }).click();
    // The sheet itself speaks the household territory's language: French.
    const priorites = section.locator('ol.priorites > li');
    await priorites.first().waitFor();
    expect(await section.getByRole('radio', { name: x.trois }).getAttribute('aria-checked')).toBe('true');
    await section.getByText(x.retenus).waitFor();
    expect(await section.locator('.objets-retenus li').first().textContent()).toContain('×2');

    await section.getByLabel(x.situation).fill('Mon fils ne respire plus');
    await expect.poll(() => priorites.first().textContent(), { timeout: 10_000 })
      .toContain('appelez le 15 (SAMU) ou le 112 avant tout autre geste.');
    expect(await priorites.first().getAttribute('class')).toBe('alerte');
    await section.scrollIntoViewIfNeeded();
    await page.screenshot({ path: join(captures, `page-${langue}-reactions.png`), fullPage: false });
    expect(erreurs).toEqual([]);
    await contexte.close();
  }, 120_000);
});
