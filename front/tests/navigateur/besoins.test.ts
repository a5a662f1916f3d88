// How long the household holds out, as the stocks tab and the resources page
// show it, against a real tembra_pont, in French then in English.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { appel } from './appels';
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

const annee = new Date().getUTCFullYear();
const dansUnAn = new Date(Date.now() + 365 * 86_400_000).toISOString().slice(0, 10);

const adulte = (prenom: string, age: number) => ({
  membre: {
    id: null, prenom, categorie: 'adulte', annee_naissance: annee - age, poids_kg: null, traitements: '', allergies: '',
    notes: '', sac_verifie_le: null,
  },
});
const article = (categorie: string, nom: string, quantite: number, unite: string, kcal: number | null) => ({
  article: {
    id: null, categorie, nom, quantite, unite, emplacement: 'Cellier', peremption: dansUnAn, litres_par_unite: null,
    kcal_par_unite: kcal,
  },
});

// Two adults born 30 and 40 years ago, 10 L of water and 20 rations of 1000 kcal.
async function remplirFoyer(pont: Pont) {
  await appel(pont, 'enregistrer_membre', adulte('Alix', 30));
  await appel(pont, 'enregistrer_membre', adulte('Noé', 40));
  await appel(pont, 'enregistrer_article_stock', article('eau', 'Bidon', 10, 'L', null));
  await appel(pont, 'enregistrer_article_stock', article('nourriture', 'Rations', 20, 'ration', 1000));
}

// The main home with six 1.5 L bottles of water in its inventory, and two
// empty 10 L containers, which hold no water counted.
async function ajouterBouteilles(pont: Pont) {
  const maison = await appel<number>(pont, 'enregistrer_habitation', {
    habitation: {
      nom: 'Maison', role: 'principal', commune: 'Brive', logement: 'maison', etage: 0, espace_refuge: false,
      expositions: [], notes: '', chauffage_combustion: false, groupe_electrogene: false, pieces: [],
    },
  });
  await appel(pont, 'enregistrer_objet', {
    objet: {
      id: null, habitation_id: maison, piece_uid: '', contenant_id: null, genre: 'eau', nom: '', quantite: 6,
      x: null, y: null, etiquettes: [], notes: '', marque: '', modele: '', numero_serie: '', acquis_le: null,
      mis_en_service_le: null, peremption: dansUnAn, retire_le: null, motif_retrait: '', photo: false, format: 'bouteille',
      poids_g: null, kcal: null, entretien_mois: null, entretien_le: null, montant: null,
    },
  });
  await appel(pont, 'enregistrer_objet', { objet: { habitation_id: maison, genre: 'bidon-eau', nom: '', quantite: 2, format: '' } });
  return maison;
}

const FR = {
  entrer: 'Entrer en préparation', nav: 'Navigation principale', modes: 'Mode de navigation', modeOperations: 'Opérations',
  inventaire: /^Inventaire/, ressources: /^Ressources/, onglet: 'Stocks de survie', tenir: 'Tenir',
  sansMembre: 'Ajoutez les membres du foyer pour savoir combien de temps cela tient.', eau: 'Eau', nourriture: 'Nourriture',
  autonomie: '2,5 jours', manque: 'Il manque 2 L', colonne: 'J3', premier: /l'eau manque en premier/,
  deuxSemaines: '2 semaines', manque14: 'Il manque 46 L', titreRessources: 'Ressources restantes',
  eauDeBoisson: 'Eau de boisson', moinsUn: '− 1', pris: /1 pris en 7 j/, besoin: /Besoin théorique : 2,5 j pour 2 personnes/,
  noteCatalogue: "Les jauges comptent aussi l'eau et les vivres notés dans le Catalogue du logement principal.",
  recipients: 'Récipients notés, sans eau comptée : 2 × Bidon à eau vide (10 L).',
  enReserve19: 'En réserve 19 L', bouteilles: "Réserve d'eau · Bouteille d'eau (1,5 L)",
  prisesAbsentes: "Prises dans l'inventaire du logement : pas encore disponible dans cette version.",
  voirEau: 'Voir les bouteilles et réserves (2)', masquer: 'Masquer le détail', autres: 'Autres réserves',
};
const EN = {
  entrer: 'Enter preparation', nav: 'Main navigation', modes: 'Navigation mode', modeOperations: 'Operations',
  inventaire: /^Inventory/, ressources: /^Resources/, onglet: 'Emergency supplies', tenir: 'Hold out',
  sansMembre: 'Add the household members to know how long this lasts.', eau: 'Water', nourriture: 'Food',
  autonomie: '2.5 days', manque: 'Missing 2 L', colonne: 'D3', premier: /water runs out first/,
  deuxSemaines: '2 weeks', manque14: 'Missing 46 L', titreRessources: 'Remaining resources',
  eauDeBoisson: 'Drinking water', moinsUn: '− 1', pris: /1 taken in 7 d/, besoin: /Theoretical need: 2.5 d for 2 people/,
  noteCatalogue: 'The gauges also count the water and food recorded in the main home item catalog.',
  recipients: 'Containers noted, with no water counted: 2 × Empty water container (10 L).',
  enReserve19: 'In reserve 19 L', bouteilles: 'Water supply · Bottle of water (1.5 L)',
  prisesAbsentes: 'Taking from the home inventory: not available yet in this version.',
  voirEau: 'See the bottles and reserves (2)', masquer: 'Hide the details', autres: 'Other reserves',
};

// Words of these French screens that an English screen must never show.
const FRANCAIS =
  /Tenir|Ajoutez|autonomie ·|En réserve|Besoin|Il manque|périm|jours|Nourriture|Ressources restantes|Eau de boisson|Stocks du foyer|Remettre|Quantité|pas encore disponible/;

async function ouvrirStocks(page: Page, x: typeof FR) {
  await passerLancement(page);
  await page.getByRole('button', { name: x.entrer }).click();
  await page.getByRole('navigation', { name: x.nav }).getByRole('button', { name: x.inventaire }).click();
  await page.getByRole('tab', { name: x.onglet }).click();
}

async function ouvrirRessources(p: Page, x: typeof FR) {
  const nav = p.getByRole('navigation', { name: x.nav });
  await nav.getByRole('radiogroup', { name: x.modes }).getByRole('radio', { name: x.modeOperations }).click();
  await nav.getByRole('button', { name: x.ressources }).click();
  await p.getByRole('heading', { name: x.titreRessources }).waitFor();
}

const carte = (page: Page, nom: string) => page.getByRole('article', { name: nom, exact: true });

async function parcours(x: typeof FR, langue: string) {
  const pont = await demarrerPont();
  try {
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue });
    await ouvrirStocks(page, x);
    await carte(page, x.eau).getByText(x.sansMembre).waitFor();
    await page.screenshot({ path: join(captures, `besoins-${langue}-sans-membre.png`), fullPage: true });

    await remplirFoyer(pont);
    await recharger(page);
    const p = page;
    await ouvrirStocks(p, x);
    const eau = carte(p, x.eau);
    await eau.locator('.autonomie-reserve strong').filter({ hasText: x.autonomie }).waitFor();
    await eau.getByText(x.manque, { exact: true }).waitFor();
    expect(await eau.locator('.jauge-reserve').getAttribute('data-etat')).toBe('partiel');
    const nourriture = carte(p, x.nourriture);
    expect(await nourriture.locator('.jauge-reserve').getAttribute('data-etat')).toBe('atteint');
    expect(await nourriture.getByText(/\d/).filter({ hasText: /^(Il manque|Missing)/ }).count()).toBe(0);
    const frise = p.locator('.frise-autonomie');
    expect(await frise.locator('thead th').allTextContents()).toHaveLength(3);
    expect(await frise.locator('th[data-rupture]').textContent()).toContain(x.colonne);
    expect(await frise.locator('.phrase-frise').textContent()).toMatch(x.premier);
    await p.screenshot({ path: join(captures, `besoins-${langue}-trois-jours.png`), fullPage: true });

    // 14 days: both cards read again for the new goal.
    await p.getByRole('group', { name: x.tenir }).getByRole('button', { name: x.deuxSemaines }).click();
    await eau.getByText(x.manque14, { exact: true }).waitFor();
    expect(await nourriture.locator('.jauge-reserve').getAttribute('data-etat')).toBe('faible');
    expect(await p.evaluate(() => JSON.parse(localStorage.getItem('tembra.preparation.suivi') ?? '{}').jours_eau)).toBe(14);
    expect(await frise.locator('thead th').count()).toBe(14);
    await p.screenshot({ path: join(captures, `besoins-${langue}-deux-semaines.png`), fullPage: true });
    if (langue !== 'fr-FR') expect(await p.locator('.reserves-foyer').innerText()).not.toMatch(FRANCAIS);

    // The resources page: the totals, then one unit taken from the rations.
    await ouvrirRessources(p, x);
    await carte(p, x.eauDeBoisson).getByText(x.besoin).waitFor();
    const rations = p.locator('.carte-ressource', { hasText: 'Rations' });
    await rations.getByRole('button', { name: x.moinsUn }).click();
    await rations.getByText(x.pris).waitFor();
    await expect.poll(async () =>
      (await appel<{ nom: string; quantite: number }[]>(pont, 'stocks')).find((a) => a.nom === 'Rations')?.quantite).toBe(19);
    await p.screenshot({ path: join(captures, `ressources-${langue}.png`), fullPage: true });
    if (langue !== 'fr-FR') expect(await p.locator('.page-ressources').innerText()).not.toMatch(FRANCAIS);

    // Bottles in the main home's inventory count in the gauges and get a
    // line of their own, named by their kind and format.
    const maison = await ajouterBouteilles(pont);
    await recharger(p);
    await ouvrirStocks(p, x);
    await p.getByText(x.noteCatalogue).waitFor();
    // The containers are named as containers; the reserve holds the bottles only.
    await p.locator('.note-catalogue', { hasText: x.recipients }).waitFor();
    await carte(p, x.eau).getByText(x.enReserve19, { exact: true }).waitFor();
    await p.locator('.note-catalogue').scrollIntoViewIfNeeded();
    await p.screenshot({ path: join(captures, `besoins-${langue}-recipients.png`) });
    await ouvrirRessources(p, x);
    const reserve = p.locator('.carte-ressource', { has: p.getByRole('heading', { name: x.bouteilles, exact: true }) });
    await reserve.locator('.quantite-ressource', { hasText: /^6 / }).waitFor();
    // Taking one goes to the reserve command.
    await reserve.getByRole('button', { name: x.moinsUn }).click();
    await expect.poll(async () => {
      const alerte = await p.getByRole('alert').allTextContents();
      const objets = await appel<{ genre: string; quantite: number }[]>(pont, 'objets', { habitationId: maison, retires: false });
      return objets.find((o) => o.genre === 'eau')?.quantite === 5 ? 'prise' : `attente ${JSON.stringify(alerte)}`;
    }).toBe('prise');
    expect(await p.getByRole('alert').allTextContents()).not.toContain(x.prisesAbsentes);

    // Narrow: water and food fold on their cards, the rest under "Autres réserves".
    await p.setViewportSize({ width: 390, height: 844 });
    const repli = carte(p, x.eauDeBoisson).getByRole('button', { name: x.voirEau });
    await repli.press('Enter');
    await carte(p, x.eauDeBoisson).getByRole('button', { name: x.masquer }).waitFor();
    await carte(p, x.eauDeBoisson).getByRole('heading', { name: x.bouteilles, exact: true }).waitFor();
    expect(await p.getByRole('heading', { name: x.autres }).count()).toBe(1);
    await p.screenshot({ path: join(captures, `ressources-${langue}-etroit.png`), fullPage: true, animations: 'disabled' });
    if (langue !== 'fr-FR') expect(await p.locator('.page-ressources').innerText()).not.toMatch(FRANCAIS);

    expect(erreurs).toEqual([]);
    await contexte.close();
  } finally {
    expect(await pont.arreter()).toBe(0);
  }
}

describe('needs on the stocks tab and the resources page', () => {
  test('in French', () => parcours(FR, 'fr-FR'), 120_000);
  test('in English, with no French text', () => parcours(EN, 'en-US'), 120_000);
});
