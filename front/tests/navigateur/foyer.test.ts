// The household screen as a household uses it, against a real tembra_pont:
// members, grab bags, papers and the sections whose commands are not built.
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { jpeg2000, jpegAvecProfil, pdfDeImage, pdfDeTaille, tailleJpeg } from './fixtures-papiers';
import { appel } from './appels';
import { choisirOption, demarrerPont, dossierBuild, lancerChromium, ouvrir, passerLancement, recharger } from './pont';

let navigateur: Browser;
const captures = join(dossierBuild, 'captures');
const annee = new Date().getFullYear();

beforeAll(async () => {
  mkdirSync(captures, { recursive: true });
  navigateur = await lancerChromium();
}, 40_000);

afterAll(async () => {
  await navigateur?.close();
});

// Opens the household screen from the navigation.
export async function ouvrirFoyer(page: Page, langue: 'fr' | 'en' = 'fr') {
  await passerLancement(page);
  await page.getByRole('button', { name: langue === 'fr' ? 'Entrer en préparation' : 'Enter preparation' }).click();
  const nav = page.getByRole('navigation', { name: langue === 'fr' ? 'Navigation principale' : 'Main navigation' });
  await nav.getByRole('button', { name: langue === 'fr' ? /^Foyer/ : /^Household/ }).click();
  await page.getByRole('heading', { level: 1, name: langue === 'fr' ? 'Foyer et stocks' : 'Household and supplies' }).waitFor();
}

// Picks an option of the page's list box.
const choisir = (page: Page, libelle: string, option: string) =>
  choisirOption(page, page.getByRole('button', { name: libelle, exact: true }), option, true);

type Membre = { id: number; prenom: string; categorie: string; annee_naissance: number | null };

describe('members', () => {
  test('a child born last year is stored once as a baby and reads the same after a reload, a restart and in English', async () => {
    const racine = mkdtempSync(join(tmpdir(), 'kavelo-foyer-'));
    let pont = await demarrerPont({ racine });
    try {
      const { page, contexte, erreurs } = await ouvrir(navigateur, pont);
      await ouvrirFoyer(page);
      await page.getByText("Ajoutez les membres du foyer pour préparer leurs sacs et calculer l'autonomie.").waitFor();
      await page.screenshot({ path: join(captures, 'foyer-fr-vide.png') });

      await page.getByRole('button', { name: 'Ajouter un membre' }).first().click();
      // The form saves by itself 800 ms after it is complete: the name comes
      // last, so that it is never complete before the refused values are in.
      await choisir(page, 'Catégorie', 'Enfant');
      // A year before 1901 and a weight that is no number say why beside their fields; nothing is saved.
      await page.getByLabel('Année de naissance').fill('1850');
      await page.getByLabel('Poids (kg)').fill('abc');
      await page.getByLabel('Prénom').fill('Zoé');
      const raisons = page.locator('.fiche-membre .raison-saisie, form .raison-saisie');
      await expect.poll(() => raisons.allTextContents())
        .toEqual([`Une année de naissance entre 1901 et ${annee}.`, 'Un poids en chiffres, par exemple 62,5.']);
      expect(await appel<Membre[]>(pont, 'membres')).toEqual([]);
      expect(await page.getByRole('button', { name: 'Enregistrer' }).isDisabled()).toBe(true);
      expect(await page.getByLabel('Poids (kg)').inputValue()).toBe('abc');
      await page.screenshot({ path: join(captures, 'foyer-fr-refus.png') });
      await page.getByLabel('Poids (kg)').fill('');
      await page.getByLabel('Année de naissance').fill(String(annee - 1));
      await expect.poll(() => raisons.count()).toBe(0);
      await page.getByRole('button', { name: 'Enregistrer' }).click();
      const carte = page.locator('.carte-membre', { hasText: 'Zoé' });
      await carte.waitFor();
      const attendu = `Bébé · 1 an · né(e) en ${annee - 1}`;
      await expect.poll(() => carte.locator('.sous-titre').textContent()).toBe(attendu);
      await page.screenshot({ path: join(captures, 'foyer-fr-zoe.png') });

      const membres = await appel<Membre[]>(pont, 'membres');
      expect(membres.map((m) => [m.prenom, m.categorie, m.annee_naissance])).toEqual([['Zoé', 'bebe', annee - 1]]);

      await recharger(page);
      await ouvrirFoyer(page);
      await expect.poll(() => page.locator('.carte-membre .sous-titre').textContent()).toBe(attendu);
      expect(erreurs).toEqual([]);
      await contexte.close();

      expect(await pont.arreter()).toBe(0);
      pont = await demarrerPont({ racine });
      const apres = await ouvrir(navigateur, pont);
      await ouvrirFoyer(apres.page);
      await expect.poll(() => apres.page.locator('.carte-membre .sous-titre').textContent()).toBe(attendu);
      expect(apres.erreurs).toEqual([]);
      await apres.contexte.close();

      const anglais = await ouvrir(navigateur, pont, { langue: 'en-US' });
      await ouvrirFoyer(anglais.page, 'en');
      await expect.poll(() => anglais.page.locator('.carte-membre .sous-titre').textContent()).toBe(`Baby · 1 year · born in ${annee - 1}`);
      const texte = (await anglais.page.locator('main').innerText()) ?? '';
      for (const francais of ['Bébé', 'né(e)', 'Ajouter un membre', 'Modifier', 'Supprimer', 'pas encore disponible', 'Membres']) {
        expect(texte, francais).not.toContain(francais);
      }
      expect(texte).not.toMatch(/Command \S+ not found/);
      await anglais.page.screenshot({ path: join(captures, 'foyer-en-zoe.png') });
      expect(anglais.erreurs).toEqual([]);
      await anglais.contexte.close();
    } finally {
      await pont.arreter();
      rmSync(racine, { recursive: true, force: true });
    }
  }, 180_000);
});

type Sac = { articles: { id: number; nom: string; present: boolean; litres: number | null; poids_g: number | null }[] };

const membre = (prenom: string, categorie: string, anneeNaissance: number | null) => ({
  membre: {
    id: null, prenom, categorie, annee_naissance: anneeNaissance, poids_kg: null, traitements: '', allergies: '', notes: '',
    sac_verifie_le: null,
  },
});

describe('grab bags', () => {
  test('empty bags offer their own list, the offered list fills the bag and the row shows how ready it is', async () => {
    const pont = await demarrerPont();
    try {
      const leo = await appel<number>(pont, 'enregistrer_membre', membre('Léo', 'enfant', annee - 8));
      const { page, contexte, erreurs } = await ouvrir(navigateur, pont);
      await ouvrirFoyer(page);
      await page.getByRole('tab', { name: "Sacs d'évacuation" }).click();
      // A child's empty bag offers both lists.
      await page.getByRole('button', { name: 'Sac léger', exact: true }).waitFor();
      expect(await page.getByRole('button', { name: 'Sac complet (72 h)', exact: true }).count()).toBe(1);

      const alex = await appel<number>(pont, 'enregistrer_membre', membre('Alex', 'adulte', 1988));
      await page.getByRole('tab', { name: 'Membres' }).click();
      await page.getByRole('tab', { name: "Sacs d'évacuation" }).click();
      // The adult comes first; the full bag offers only the full list, the light one only the light list.
      await page.getByRole('tab', { name: 'Sac complet (72 h)' }).waitFor();
      await expect.poll(() => page.getByRole('button', { name: 'Sac complet (72 h)', exact: true }).count()).toBe(1);
      expect(await page.getByRole('button', { name: 'Sac léger', exact: true }).count()).toBe(0);
      await page.getByRole('tab', { name: 'Sac léger' }).click();
      await expect.poll(() => page.getByRole('button', { name: 'Sac léger', exact: true }).count()).toBe(1);
      expect(await page.getByRole('button', { name: 'Sac complet (72 h)', exact: true }).count()).toBe(0);
      await page.getByRole('tab', { name: 'Sac complet (72 h)' }).click();

      await page.getByRole('button', { name: 'Sac complet (72 h)', exact: true }).click();
      const tuile = page.getByRole('button', { name: 'Eau (6 litres en bouteille) : à mettre dans le sac' });
      await tuile.waitFor();
      const rempli = await appel<Sac>(pont, 'sac', { membreId: alex, leger: false });
      expect(rempli.articles.length).toBeGreaterThan(20);
      await tuile.click();
      const attendu = `0 % · ${Math.round(100 / rempli.articles.length)} %`;
      const personne = page.locator('.personne-rangee', { hasText: 'Alex' });
      await expect.poll(() => personne.locator('.pourcents').textContent()).toBe(attendu);
      expect(await personne.getAttribute('title')).toBe(
        `Alex, sac léger : encore vide ; Alex, sac complet (72 h) : prêt à ${Math.round(100 / rempli.articles.length)} %`,
      );
      expect(await page.locator('.personne-rangee', { hasText: 'Léo' }).locator('.pourcents').textContent()).toBe('0 %');
      await page.screenshot({ path: join(captures, 'foyer-fr-sacs.png'), fullPage: true });

      // Water: the weight follows the litres while it is the computed one, and stays once weighed.
      await page.getByRole('button', { name: /^Paramétrer les objets du sac/ }).click();
      const ligne = page.locator('tr', { hasText: 'Eau (6 litres en bouteille)' });
      await ligne.waitFor();
      const eau = () => appel<Sac>(pont, 'sac', { membreId: alex, leger: false }).then((s) => s.articles.find((a) => a.nom === 'Eau (6 litres en bouteille)')!);
      expect(await eau()).toMatchObject({ litres: 1.5, poids_g: 1500 });
      await ligne.getByRole('button', { name: '2 L', exact: true }).click();
      await expect.poll(eau).toMatchObject({ litres: 2, poids_g: 2000 });
      await expect.poll(() => ligne.getByText('calculé : 1 L = 1 kg, contenant non compté').count()).toBe(1);
      const poids = ligne.getByRole('textbox', { name: 'Poids unitaire (g)' });
      // Typed before the page re-reads the bag, the weight would land in a field about to be redrawn.
      await expect.poll(() => poids.inputValue()).toBe('2000');
      await poids.fill('1600');
      await poids.blur();
      await expect.poll(eau).toMatchObject({ poids_g: 1600 });
      // The page re-reads the bag after the save; until then it still holds the computed weight.
      await expect.poll(() => ligne.getByRole('button', { name: /^Recalculer \(2[  ]000 g\)$/ }).count()).toBe(1);
      await ligne.getByRole('button', { name: '1,5 L', exact: true }).click();
      await expect.poll(eau).toMatchObject({ litres: 1.5, poids_g: 1600 });
      await expect.poll(() => ligne.getByRole('button', { name: /^Recalculer \(1[  ]500 g\)$/ }).count()).toBe(1);
      // A quick hand: a weight typed, then a size clicked at once. The field's
      // save and the click's both leave before the bag is read again; the
      // weight must survive the size.
      await poids.fill('1700');
      await ligne.getByRole('button', { name: '2 L', exact: true }).click();
      await expect.poll(eau).toMatchObject({ litres: 2, poids_g: 1700 });
      await expect.poll(() => poids.inputValue()).toBe('1700');
      await page.screenshot({ path: join(captures, 'foyer-fr-parametrage.png'), fullPage: true });
      await page.getByRole('button', { name: '← Retour au sac' }).click();

      // Printing every bag: the sheet holds the bag of each member.
      await page.getByRole('button', { name: 'Imprimer tous les sacs' }).click();
      await page.locator('.feuille-impression').getByText("Sac d'évacuation de Léo").waitFor({ state: 'attached' });
      expect(await page.getByText('Les sacs du foyer à imprimer : pas encore disponible').count()).toBe(0);
      expect(await page.locator('main').innerText()).not.toMatch(/Command \S+ not found/);
      expect(leo).toBeGreaterThan(0);
      expect(erreurs).toEqual([]);
      await contexte.close();
    } finally {
      await pont.arreter();
    }
  }, 120_000);
});

type PapierLu = { id: number; intitule: string; fichiers: { id: number; pdf: boolean }[]; jours_restants: number | null };

// A picture drawn by the page's own canvas: `type` image/png or image/jpeg.
async function imageDessinee(page: Page, largeur: number, hauteur: number, type: string): Promise<Uint8Array> {
  const octets = await page.evaluate(async ([l, h, t]) => {
    const c = document.createElement('canvas');
    c.width = l as number;
    c.height = h as number;
    const ctx = c.getContext('2d')!;
    ctx.fillStyle = '#c83c28';
    ctx.fillRect(0, 0, c.width / 2, c.height);
    ctx.fillStyle = '#2050b0';
    ctx.fillRect(c.width / 2, 0, c.width / 2, c.height);
    const blob = await new Promise<Blob>((ok) => c.toBlob((b) => ok(b!), t as string, 0.9));
    return [...new Uint8Array(await blob.arrayBuffer())];
  }, [largeur, hauteur, type] as const);
  return new Uint8Array(octets);
}

const jour = (decalage: number) => {
  const d = new Date();
  d.setDate(d.getDate() + decalage);
  return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;
};

describe('papers', () => {
  test('scans are prepared on the page, stored, and open in the viewer; one byte over 20 MiB is refused before sending', async () => {
    const pont = await demarrerPont();
    try {
      const alex = await appel<number>(pont, 'enregistrer_membre', membre('Alex', 'adulte', 1988));
      const papier = (intitule: string, genre: string, expire: string | null) =>
        appel<number>(pont, 'enregistrer_papier', { papier: { id: null, membre_id: alex, genre, intitule, date_document: null, expire_le: expire, notes: '' } });
      await papier('Traitement de fond', 'ordonnance', jour(0));
      await papier('Passeport', 'identite', jour(91));

      const { page, contexte, erreurs } = await ouvrir(navigateur, pont);
      const envois: string[] = [];
      page.on('request', (r) => {
        if (r.url().includes('/ipc/ajouter_fichier_papier')) envois.push(r.url());
      });
      await ouvrirFoyer(page);
      await page.getByRole('tab', { name: 'Papiers et ordonnances' }).click();
      const banniere = page.locator('.onglet-papiers .bandeau.alerte[role=status]');
      await expect.poll(() => banniere.innerText()).toBe('Alex · Traitement de fond : dernier jour de validité');
      await page.locator('.carte-papier', { hasText: 'Traitement de fond' }).getByText('Dernier jour de validité').waitFor();
      const passeport = page.locator('.carte-papier', { hasText: 'Passeport' });
      await expect.poll(() => passeport.locator('p').nth(0).textContent()).toMatch(/^Expire le /);

      // A PDF of exactly 20 MiB is taken as it is; one byte more is refused on the page.
      const jpeg = await imageDessinee(page, 600, 400, 'image/jpeg');
      const page1 = pdfDeImage(jpeg, 'jpg');
      const limite = pdfDeTaille(page1, 20_971_520);
      const trop = pdfDeTaille(page1, 20_971_521);
      const dossier = mkdtempSync(join(tmpdir(), 'kavelo-scans-'));
      const fichier = (nom: string, octets: Uint8Array) => {
        writeFileSync(join(dossier, nom), octets);
        return join(dossier, nom);
      };
      await passeport.getByRole('button', { name: 'Ajouter les pages' }).click();
      const fichiers = page.locator('.fiche-papier input[type=file][multiple]');
      await fichiers.setInputFiles(fichier('trop.pdf', trop));
      await page.getByText('« trop.pdf » dépasse 20 Mo.').waitFor();
      await fichiers.setInputFiles(fichier('passeport.pdf', limite));
      await page.getByRole('img', { name: '« passeport.pdf », pas encore envoyé' }).waitFor({ timeout: 30_000 });
      // The form saves by itself: the paper, then its prepared page.
      await page.locator('.fiche-papier').getByText('Enregistré automatiquement').waitFor({ timeout: 60_000 });
      await page.getByRole('button', { name: 'Fermer' }).click();
      await page.locator('.fiche-papier').waitFor({ state: 'detached', timeout: 30_000 });
      expect(envois.length).toBe(1);
      const lus = await appel<PapierLu[]>(pont, 'papiers', { membreId: alex });
      const lu = lus.find((x) => x.intitule === 'Passeport')!;
      expect(lu.fichiers).toEqual([{ id: expect.any(Number), pdf: true }]);
      const stocke = await appel<Uint8Array>(pont, 'fichier_papier', { id: lu.fichiers[0].id });
      expect(stocke.length).toBe(20_971_520);
      const miniature = await appel<Uint8Array>(pont, 'miniature_papier', { id: lu.fichiers[0].id });
      expect(tailleJpeg(miniature)[0]).toBe(360);

      await passeport.getByRole('button', { name: 'Afficher' }).click();
      const visionneuse = page.getByRole('dialog', { name: 'Passeport' });
      await visionneuse.locator('canvas[aria-label="Page 1"]').waitFor({ timeout: 30_000 });
      await expect.poll(() => visionneuse.locator('header p').textContent()).toBe('Alex · PDF de 1 page');
      await page.screenshot({ path: join(captures, 'foyer-fr-visionneuse-pdf.png') });
      await page.keyboard.press('Escape');
      await visionneuse.waitFor({ state: 'detached' });

      // A photo is reduced to 2400 pixels with a 360-pixel thumbnail; a page
      // removed before the next save is never sent.
      await page.getByRole('button', { name: 'Ajouter un papier' }).click();
      await choisir(page, 'Papier', "Carte d'identité");
      const photo = await imageDessinee(page, 3000, 2000, 'image/png');
      // The new paper saves itself first; its pages come after.
      await page.locator('.fiche-papier').getByText('Enregistré automatiquement').waitFor({ timeout: 60_000 });
      const avant = envois.length;
      // The form saves 800 ms after its last change; on a slow machine the
      // removal could come later than that. The page's clock stands still
      // until the second page is in, then runs on to the save.
      await page.clock.install();
      await page.clock.pauseAt(Date.now() + 1000);
      await fichiers.setInputFiles({ name: 'brouillon.png', mimeType: 'image/png', buffer: Buffer.from(photo) });
      await page.getByRole('img', { name: '« brouillon.png », pas encore envoyé' }).waitFor();
      await page.locator('.fiche-papier li.prepare').getByRole('button', { name: 'Retirer' }).click();
      await fichiers.setInputFiles({ name: 'recto.png', mimeType: 'image/png', buffer: Buffer.from(photo) });
      await page.getByRole('img', { name: '« recto.png », pas encore envoyé' }).waitFor();
      expect(envois.length).toBe(avant);
      await page.clock.resume();
      await expect.poll(() => envois.length, { timeout: 10_000 }).toBe(avant + 1);
      await page.getByRole('button', { name: 'Fermer' }).click();
      // The page was seen sending, not the back end storing: the form closes once the save has answered.
      await page.locator('.fiche-papier').waitFor({ state: 'detached', timeout: 30_000 });
      const carte = (await appel<PapierLu[]>(pont, 'papiers', { membreId: alex })).find((x) => x.intitule === "Carte d'identité")!;
      expect(carte.fichiers).toEqual([{ id: expect.any(Number), pdf: false }]);
      expect(tailleJpeg(await appel<Uint8Array>(pont, 'fichier_papier', { id: carte.fichiers[0].id }))).toEqual([2400, 1600]);
      expect(tailleJpeg(await appel<Uint8Array>(pont, 'miniature_papier', { id: carte.fichiers[0].id }))).toEqual([360, 240]);
      await page.screenshot({ path: join(captures, 'foyer-fr-papiers.png') });
      expect(erreurs).toEqual([]);
      await contexte.close();
      rmSync(dossier, { recursive: true, force: true });
    } finally {
      await pont.arreter();
    }
  }, 180_000);

  test('a scan with a colour profile and a JPEG 2000 page render with the shipped decoders only', async () => {
    const pont = await demarrerPont();
    try {
      const alex = await appel<number>(pont, 'enregistrer_membre', membre('Alex', 'adulte', 1988));
      await appel(pont, 'enregistrer_papier', { papier: { id: null, membre_id: alex, genre: 'identite', intitule: 'Passeport', date_document: null, expire_le: null, notes: '' } });
      const { page, contexte, erreurs } = await ouvrir(navigateur, pont);
      const demandes: string[] = [];
      page.on('request', (r) => demandes.push(new URL(r.url()).pathname));
      await ouvrirFoyer(page);
      await page.getByRole('tab', { name: 'Papiers et ordonnances' }).click();
      await page.locator('.carte-papier', { hasText: 'Passeport' }).getByRole('button', { name: 'Ajouter les pages' }).click();
      const profil = pdfDeImage(jpegAvecProfil(await imageDessinee(page, 300, 200, 'image/jpeg')), 'jpg');
      expect(new TextDecoder('latin1').decode(profil)).toContain('/ICCBased');
      const jpx = pdfDeImage(jpeg2000(), 'jp2');
      expect(new TextDecoder('latin1').decode(jpx)).toContain('/JPXDecode');
      await page.locator('.fiche-papier input[type=file][multiple]').setInputFiles([
        { name: 'profil.pdf', mimeType: 'application/pdf', buffer: Buffer.from(profil) },
        { name: 'jpx.pdf', mimeType: 'application/pdf', buffer: Buffer.from(jpx) },
      ]);
      await page.getByRole('img', { name: '« jpx.pdf », pas encore envoyé' }).waitFor({ timeout: 30_000 });
      await page.getByRole('button', { name: 'Enregistrer' }).click();
      await page.locator('.fiche-papier').waitFor({ state: 'detached', timeout: 30_000 });
      const lu = (await appel<PapierLu[]>(pont, 'papiers', { membreId: alex }))[0];
      expect(lu.fichiers.length).toBe(2);
      // Both thumbnails hold the drawing's colours, not a blank page.
      for (const f of lu.fichiers) {
        const m = await appel<Uint8Array>(pont, 'miniature_papier', { id: f.id });
        const couleurs = await page.evaluate(async (octets) => {
          const bitmap = await createImageBitmap(new Blob([new Uint8Array(octets)], { type: 'image/jpeg' }));
          const c = new OffscreenCanvas(bitmap.width, bitmap.height);
          const ctx = c.getContext('2d')!;
          ctx.drawImage(bitmap, 0, 0);
          const gauche = ctx.getImageData(Math.floor(bitmap.width * 0.2), Math.floor(bitmap.height * 0.25), 1, 1).data;
          const droite = ctx.getImageData(Math.floor(bitmap.width * 0.8), Math.floor(bitmap.height * 0.75), 1, 1).data;
          return [[...gauche], [...droite]];
        }, [...m]);
        expect(couleurs[0]).not.toEqual(couleurs[1]);
        expect(couleurs.flat().some((v, i) => i % 4 !== 3 && v < 200)).toBe(true);
      }
      await page.locator('.carte-papier').getByRole('button', { name: 'Afficher' }).click();
      const visionneuse = page.getByRole('dialog', { name: 'Passeport' });
      await visionneuse.locator('canvas[aria-label="Page 1"]').waitFor({ timeout: 30_000 });
      await expect.poll(() => visionneuse.locator('header p').textContent()).toBe('Alex · 1 sur 2 · PDF de 1 page');
      await visionneuse.getByRole('button', { name: 'Suivant ›' }).click();
      await expect.poll(() => visionneuse.locator('header p').textContent()).toMatch(/^Alex · 2 sur 2/);
      await visionneuse.locator('canvas[aria-label="Page 1"]').waitFor({ timeout: 30_000 });
      await page.screenshot({ path: join(captures, 'foyer-fr-visionneuse-jpx.png') });
      // Only the two shipped decoders were ever fetched, and the page fetched nothing outside its own origin.
      const wasm = demandes.filter((d) => d.endsWith('.wasm'));
      expect(wasm.length).toBeGreaterThan(0);
      expect(wasm.every((d) => /\/assets\/openjpeg-[\w-]+\.wasm$|\/assets\/jbig2-[\w-]+\.wasm$/.test(d))).toBe(true);
      expect(erreurs).toEqual([]);
      await contexte.close();
    } finally {
      await pont.arreter();
    }
  });
});

describe('member photo', () => {
  test('a photo refused after the member was saved keeps the form open and is sent again at the next save', async () => {
    const pont = await demarrerPont();
    try {
      const { page, contexte, erreurs } = await ouvrir(navigateur, pont);
      let refuser = true;
      await page.route('**/ipc/definir_photo_membre', async (route) => {
        if (refuser) {
          await route.fulfill({ status: 200, headers: { 'Content-Type': 'application/json', 'X-Kavelo-Refus': '1' }, body: JSON.stringify('Disque plein.') });
        } else await route.continue();
      });
      await ouvrirFoyer(page);
      await page.getByRole('button', { name: 'Ajouter un membre' }).first().click();
      await page.getByLabel('Prénom').fill('Léa');
      const photo = await imageDessinee(page, 800, 600, 'image/png');
      await page.locator('.fiche-membre input[type=file]').last().setInputFiles({ name: 'lea.png', mimeType: 'image/png', buffer: Buffer.from(photo) });
      await page.getByRole('img', { name: 'Photo de Léa' }).waitFor();
      await page.getByRole('button', { name: 'Enregistrer' }).click();
      await page.locator('.fiche-membre').getByText('Disque plein.').waitFor();
      const [lea] = await appel<Membre[]>(pont, 'membres');
      expect(lea.prenom).toBe('Léa');
      expect((await appel<Uint8Array>(pont, 'photo_membre', { membreId: lea.id })).length).toBe(0);
      // Closing is a save: the photo goes this time, then the form closes.
      refuser = false;
      await page.getByRole('button', { name: 'Fermer' }).click();
      await page.locator('.fiche-membre').waitFor({ state: 'detached' });
      const stockee = await appel<Uint8Array>(pont, 'photo_membre', { membreId: lea.id });
      expect(tailleJpeg(stockee)).toEqual([480, 480]);
      expect((await appel<Membre[]>(pont, 'membres')).length).toBe(1);
      await page.locator('.carte-membre').getByRole('img', { name: 'Photo de Léa' }).waitFor();
      expect(erreurs.filter((e) => !e.includes('Disque plein'))).toEqual([]);
      await contexte.close();
    } finally {
      await pont.arreter();
    }
  });
});
