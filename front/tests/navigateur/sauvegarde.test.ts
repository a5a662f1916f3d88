// Backup and restore from the security tab against real tembra_pont bridges:
// a household backed up on one data root, restored on another whose vault
// key differs, in French, then the same steps in English.
import { mkdirSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { appel, parLaPalette } from './appels';
import { demarrerPont, dossierBuild, lancerChromium, ouvrir, passerLancement, recharger, type Pont } from './pont';

let navigateur: Browser;
const captures = join(dossierBuild, 'captures');

beforeAll(async () => {
  mkdirSync(captures, { recursive: true });
  navigateur = await lancerChromium();
}, 40_000);

afterAll(async () => {
  await navigateur?.close();
});

// The household screen from the navigation.
async function ouvrirFoyer(page: Page, langue: Langue) {
  await passerLancement(page);
  await page.getByRole('button', { name: langue === 'fr' ? 'Entrer en préparation' : 'Enter preparation' }).click();
  const nav = page.getByRole('navigation', { name: langue === 'fr' ? 'Navigation principale' : 'Main navigation' });
  await nav.getByRole('button', { name: langue === 'fr' ? /^Foyer/ : /^Household/ }).click();
  await page.getByRole('heading', { level: 1, name: langue === 'fr' ? 'Foyer et stocks' : 'Household and supplies' }).waitFor();
}

const PHRASE = 'cheval pile agrafe correcte';

const TEXTES = {
  fr: {
    palette: 'param', titre: 'Paramètres', onglet: 'Affichage et sécurité', chiffrees: 'Données du foyer chiffrées.',
    aucune: "Aucune sauvegarde pour l'instant.", phrase: /^Phrase de passe \(10/, confirmation: 'Confirmation',
    creer: 'Créer la sauvegarde', banniere: 'Sauvegarde chiffrée', derniere: 'Dernière sauvegarde le',
    fichier: 'Fichier de sauvegarde (.kavelo)', pasUne: "Ce fichier n'est pas une sauvegarde de Kavelo.",
    du: 'Sauvegarde du ', phraseRestauration: 'Phrase de passe', restaurer: 'Restaurer', restauree: 'restaurée',
    redemarrer: "Redémarrer l'interface", lignes: ['Base du foyer : chiffrée', 'Documents personnels et leur index : chiffrés'],
  },
  en: {
    palette: 'settings', titre: 'Settings', onglet: 'Display and security', chiffrees: 'Household data encrypted.',
    aucune: 'No backup yet.', phrase: /^Passphrase \(at least 10/, confirmation: 'Confirmation',
    creer: 'Create the backup', banniere: 'Encrypted backup', derniere: 'Last backup on',
    fichier: 'Backup file (.kavelo)', pasUne: 'This file is not a Kavelo backup.',
    du: 'Backup of ', phraseRestauration: 'Passphrase', restaurer: 'Restore', restauree: 'restored',
    redemarrer: 'Restart the interface', lignes: ['Household database: encrypted', 'Personal documents and their index: encrypted'],
  },
} as const;

type Langue = keyof typeof TEXTES;

async function ouvrirSecurite(page: Page, langue: Langue) {
  const x = TEXTES[langue];
  await passerLancement(page);
  await parLaPalette(page, x.palette, 1);
  await page.getByRole('heading', { level: 1, name: x.titre }).waitFor();
  await page.getByRole('tab', { name: x.onglet, exact: true }).click();
  return page.getByRole('tabpanel', { name: x.onglet });
}

const membre = (prenom: string) => ({
  membre: {
    id: null, prenom, categorie: 'adulte', annee_naissance: 1980, poids_kg: null, traitements: '', allergies: '', notes: '',
    sac_verifie_le: null,
  },
});

// A household made on `pont`, backed up from the page; the backup's path.
async function sauvegarder(pont: Pont, langue: Langue, prenoms: string[]): Promise<string> {
  const x = TEXTES[langue];
  for (const p of prenoms) await appel(pont, 'enregistrer_membre', membre(p));
  const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: langue === 'fr' ? 'fr-FR' : 'en-US' });
  const panneau = await ouvrirSecurite(page, langue);
  await panneau.getByText(x.chiffrees).waitFor();
  for (const ligne of x.lignes) await panneau.getByText(ligne, { exact: true }).waitFor();
  await panneau.getByText(x.aucune).waitFor();
  const creation = panneau.locator('form.creation-sauvegarde');
  await creation.getByLabel(x.phrase).fill(PHRASE);
  await creation.getByLabel(x.confirmation, { exact: true }).fill(PHRASE);
  await creation.getByRole('button', { name: x.creer }).click();
  const banniere = panneau.locator('.export-fichier');
  await banniere.getByText(x.banniere).waitFor({ timeout: 60_000 });
  const chemin = (await banniere.locator('code').textContent()) ?? '';
  expect(chemin).toMatch(/exports[\\/]kavelo-sauvegarde-\d{8}-\d{4}\.kavelo$/);
  await panneau.getByText(x.derniere).waitFor();
  await page.screenshot({ path: join(captures, `sauvegarde-${langue}-creee.png`), fullPage: true });
  expect(erreurs).toEqual([]);
  await contexte.close();
  return chemin;
}

async function restaurer(pont: Pont, langue: Langue, chemin: string, prenoms: string[]) {
  const x = TEXTES[langue];
  const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: langue === 'fr' ? 'fr-FR' : 'en-US' });
  const envois: string[] = [];
  page.on('request', (r) => {
    if (r.url().includes('/ipc/restaurer_sauvegarde')) envois.push(r.url());
  });
  const panneau = await ouvrirSecurite(page, langue);
  const champ = panneau.getByLabel(x.fichier);
  await champ.waitFor();

  // A file of 23 bytes is refused on the page: nothing is sent.
  const court = join(pont.racine, 'court.kavelo');
  writeFileSync(court, 'KAVELO-SAUVEGARDE-1\n\x05\x00\x00');
  await champ.setInputFiles(court);
  await panneau.getByText(x.pasUne).waitFor();
  expect(await panneau.getByRole('button', { name: x.restaurer, exact: true }).isDisabled()).toBe(true);

  await champ.setInputFiles(chemin);
  await panneau.getByText(x.du).waitFor();
  expect(await panneau.getByText(x.pasUne).count()).toBe(0);

  // A wrong phrase: the back end's text, the phrase kept.
  const phrase = panneau.getByLabel(x.phraseRestauration, { exact: true });
  await phrase.fill('une phrase qui ne va pas');
  await panneau.getByRole('button', { name: x.restaurer, exact: true }).click();
  await page.getByRole('alertdialog').getByRole('button', { name: x.restaurer, exact: true }).click();
  await panneau.getByText('Phrase de passe incorrecte, ou fichier endommagé.').waitFor({ timeout: 60_000 });
  expect(await phrase.inputValue()).toBe('une phrase qui ne va pas');
  expect(envois.length).toBe(1);

  await phrase.fill(PHRASE);
  await panneau.getByRole('button', { name: x.restaurer, exact: true }).click();
  await page.getByRole('alertdialog').getByRole('button', { name: x.restaurer, exact: true }).click();
  await panneau.getByText(x.restauree).waitFor({ timeout: 60_000 });
  await page.screenshot({ path: join(captures, `sauvegarde-${langue}-restauree.png`), fullPage: true });
  if (langue === 'en') {
    const texte = await page.locator('main').innerText();
    // Only the back end's own texts may stay French; the page says nothing in French.
    expect(texte).not.toMatch(/Sauvegarde|Restaurer|Phrase de passe \(|chiffrée/);
  }
  await panneau.getByRole('button', { name: x.redemarrer }).click();
  await recharger(page).catch(() => undefined);
  await ouvrirFoyer(page, langue);
  for (const p of prenoms) await page.getByText(p, { exact: true }).first().waitFor();
  await page.screenshot({ path: join(captures, `sauvegarde-${langue}-foyer.png`) });
  expect(erreurs.filter((e) => !e.includes('400'))).toEqual([]);
  await contexte.close();
}

describe('backup and restore', () => {
  for (const langue of ['fr', 'en'] as const) {
    test(`${langue}: a household backed up on one data root comes back on another`, async () => {
      const source = await demarrerPont();
      const cible = await demarrerPont();
      try {
        const prenoms = langue === 'fr' ? ['Ysaline', 'Bastien'] : ['Harriet', 'Owen'];
        const chemin = await sauvegarder(source, langue, prenoms);
        expect(readdirSync(join(source.racine, 'exports'))).toHaveLength(1);
        await appel(cible, 'enregistrer_membre', membre('Effacé'));
        await restaurer(cible, langue, chemin, prenoms);
        const membres = await appel<{ prenom: string }[]>(cible, 'membres');
        expect(membres.map((m) => m.prenom).sort()).toEqual([...prenoms].sort());
        const etat = await appel<{ derniere: string }>(cible, 'etat_sauvegarde');
        expect(etat.derniere).toMatch(/^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d$/);
      } finally {
        await source.arreter();
        await cible.arreter();
      }
    }, 300_000);
  }
});
