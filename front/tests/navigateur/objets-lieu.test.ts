// The place objects view and the containers page, mounted in a test-only
// host page served on the bridge's origin, against a real tembra_pont: a
// free object whose room left the plan, its withdrawal as lost, a new object
// in the filtered room, and storing a loose object in a trunk; a safe with
// its cash sum, an object dragged into it, its access card and what it
// proposes to store; the keys and code typed in the form of an object added
// or updated in the place, kept and shown masked when it reopens, and kept
// when typed before the stored notes reach the form; the bags'
// contents; the stocks tab without a microphone while dictation is
// unavailable; a dictated consumption and its undo.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { appel } from './appels';
import { construireHote, servirHote, type Hote } from './hote-essai';
import { demarrerPont, dossierBuild, lancerChromium, ouvrir, type Pont } from './pont';

const captures = join(dossierBuild, 'captures');
let navigateur: Browser;
let hote: Hote;

beforeAll(async () => {
  mkdirSync(captures, { recursive: true });
  hote = await construireHote('essai-lieu');
  navigateur = await lancerChromium();
}, 180_000);

afterAll(async () => {
  await navigateur?.close();
  hote?.effacer();
});

async function aller(page: Page, pont: Pont, ancre: string) {
  await servirHote(page, pont, hote);
  await page.goto(`${pont.adresse}/essai-lieu/index.html#${ancre}`);
  await page.reload();
}

type Objet = { id: number; nom: string; genre: string; piece_uid: string; contenant_id: number | null; retire_le: string | null; motif_retrait: string };
type Piece = { uid: string; usage: string; nom: string };

const TEXTES = {
  fr: {
    langue: 'fr-FR', hors: 'Rangés dans aucune pièce', retirer: 'Retirer du logement', perdu: 'Perdu', confirmer: 'Retirer', ajouter: 'Ajouter un objet', enregistrer: 'Enregistrer', piece: 'Pièce',
    argent: /argent : 60,00\s€/, enTout: /En tout : 60,00\s€/, annulerForm: 'Annuler', noter: 'Noter les clés et le code', cles: 'Où sont les clés', chercher: 'Chercher dans le catalogue',
    passeport: 'Passeport', especes: 'Argent liquide', ranger: 'Ranger', description: 'Description', voirSacs: 'Voir le contenu des sacs',
    sacDe: 'Sac de Léa', sacVide: 'Ce sac est encore vide : remplissez-le depuis le foyer, onglet Sacs.', aucuneProposition: 'Aucun objet du catalogue ne correspond.',
    aucunContenant: 'Aucun coffre ni contenant dans le logement', ajouterContenant: 'Ajouter',
    dicteeTitre: 'Dicter une consommation', zero: "Il n'en reste que 2 : la réserve passera à zéro.", incomprises: "Rapproché d'aucune réserve : « une boîte de raviolis ». Décomptez-le depuis sa carte.",
    decompter: 'Décompter', decomptee: 'Consommation décomptée.', annulerDecompte: 'Annuler', annule: 'Décompte annulé : les quantités sont remises.',
    mettreAJour: 'Mettre à jour', clesEtCode: 'Clés et code', codeNote: 'Code noté', afficher: 'Afficher',
  },
  en: {
    langue: 'en-US', hors: 'Kept in no room', retirer: 'Remove from the home', perdu: 'Lost', confirmer: 'Remove', ajouter: 'Add an item', enregistrer: 'Save', piece: 'Room',
    argent: /cash: €60\.00/, enTout: /€60\.00/, annulerForm: 'Cancel', noter: 'Note the keys and the code', cles: 'Where the keys are', chercher: 'Search the catalog',
    passeport: 'Passport', especes: 'Cash', ranger: 'Store', description: 'Description', voirSacs: 'See what is in the bags',
    sacDe: "Léa's bag", sacVide: 'This bag is still empty: fill it from the household screen, Bags tab.', aucuneProposition: 'No catalog item matches.',
    aucunContenant: 'No safe or container in the home', ajouterContenant: 'Add',
    dicteeTitre: 'Dictate what was used', zero: 'Only 2 left: the supply will go down to zero.', incomprises: 'Matched to no supply: “une boîte de raviolis”. Subtract it from its card.',
    decompter: 'Subtract', decomptee: 'Use subtracted.', annulerDecompte: 'Undo', annule: 'Subtraction undone: the quantities are back.',
    mettreAJour: 'Update', clesEtCode: 'Keys and code', codeNote: 'Code noted', afficher: 'Show',
  },
};

describe.each(['fr', 'en'] as const)('objets du lieu (%s)', (langue) => {
  const x = TEXTES[langue];
  let pont: Pont;
  let lieu: number;
  let pieces: Piece[];
  const appeler = <T>(nom: string, corps: unknown = {}) => appel<T>(pont, nom, corps);
  const objets = async (retires = false) => appeler<Objet[]>('objets', { habitationId: lieu, retires });
  const habitation = {
    nom: 'Maison', role: 'principal', commune: 'Brest', logement: 'maison', etage: 0, espace_refuge: false,
    chauffage_combustion: false, groupe_electrogene: false, expositions: [], notes: '',
  };

  beforeAll(async () => {
    pont = await demarrerPont();
    lieu = await appeler<number>('enregistrer_habitation', {
      habitation: { ...habitation, pieces: [{ niveau: 0, usage: 'cuisine', nom: 'Cuisine', equipements: [] }, { niveau: 0, usage: 'sejour', nom: 'Salon', equipements: [] }] },
    });
    pieces = (await appeler<{ id: number; pieces: Piece[] }[]>('habitations')).find((l) => l.id === lieu)!.pieces;
  }, 40_000);

  afterAll(async () => {
    expect(await pont?.arreter()).toBe(0);
  });

  test('un objet libre dont la pièce a quitté le plan, puis retiré comme perdu', async () => {
    const salon = pieces.find((p) => p.usage === 'sejour')!.uid;
    const lanterne = await appeler<number>('enregistrer_objet', { objet: { habitation_id: lieu, genre: 'libre', nom: 'Lanterne de grand-mère', piece_uid: salon } });
    await appeler('enregistrer_habitation', { habitation: { ...habitation, id: lieu, pieces: pieces.filter((p) => p.uid !== salon).map((p) => ({ ...p, niveau: 0, equipements: [] })) } });
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.langue });
    await aller(page, pont, `vue/${lieu}`);
    const groupe = page.locator('.groupe-objets-lieu', { has: page.getByRole('heading', { name: x.hors }) });
    await groupe.getByText('Lanterne de grand-mère').waitFor({ timeout: 20_000 });
    await page.screenshot({ path: join(captures, `objets-lieu-${langue}.png`) });

    await groupe.getByText('Lanterne de grand-mère').click();
    await page.getByRole('button', { name: x.retirer }).waitFor();
    await page.screenshot({ path: join(captures, `objets-lieu-fiche-${langue}.png`) });
    await page.getByRole('button', { name: x.retirer }).click();
    await page.getByLabel(x.perdu, { exact: true }).check();
    await page.getByRole('button', { name: x.confirmer, exact: true }).click();
    await expect
      .poll(async () => (await objets(true)).find((o) => o.id === lanterne)?.motif_retrait, { timeout: 20_000 })
      .toBe('perdu');

    // With a room chosen in the filter, a new object starts in that room.
    const cuisine = pieces.find((p) => p.usage === 'cuisine')!.uid;
    await page.locator('.filtres-objets-lieu select').selectOption(cuisine);
    await page.getByRole('button', { name: x.ajouter }).click();
    await page.locator('input[name="nom"]').fill('Radio de secours');
    await page.getByRole('button', { name: x.enregistrer, exact: true }).click();
    await expect.poll(async () => (await objets()).find((o) => o.nom === 'Radio de secours')?.piece_uid, { timeout: 20_000 }).toBe(cuisine);
    expect(erreurs).toEqual([]);
    await contexte.close();
  }, 90_000);

  test('sans contenant, le formulaire d’ajout crée une caisse dans la pièce de son usage, puis la montre', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.langue });
    await aller(page, pont, 'contenants/0');
    await page.getByText(x.aucunContenant).waitFor({ timeout: 20_000 });
    await page.locator('input[name="sorte"][value="caisse-etanche"]').check();
    await page.getByRole('button', { name: x.ajouterContenant, exact: true }).click();
    await expect.poll(async () => (await objets()).filter((o) => o.genre === 'caisse-etanche').length, { timeout: 20_000 }).toBe(1);
    const caisse = (await objets()).find((o) => o.genre === 'caisse-etanche')!;
    // Preset to the first room of one of its usual kinds, else the first room.
    const usuelles = (await appeler<{ genre: string; pieces: string[] }[]>('catalogue_objets')).find((g) => g.genre === 'caisse-etanche')!.pieces;
    const actuelles = (await appeler<{ id: number; pieces: Piece[] }[]>('habitations')).find((l) => l.id === lieu)!.pieces;
    expect(caisse.piece_uid).toBe((actuelles.find((p) => usuelles.includes(p.usage)) ?? actuelles[0]).uid);
    await page.locator(`.scene-contenant[data-contenant="${caisse.id}"]`).waitFor({ timeout: 20_000 });
    expect(await page.locator('.scene-contenant').getAttribute('data-presentation')).toBe('couvercle');
    expect(erreurs).toEqual([]);
    await contexte.close();
  }, 60_000);

  test('une malle ne se range ni en elle-même ni dans ce qu’elle contient', async () => {
    const cuisine = pieces.find((p) => p.usage === 'cuisine')!.uid;
    const malle = await appeler<number>('enregistrer_objet', { objet: { habitation_id: lieu, genre: 'malle-securite', piece_uid: cuisine } });
    await appeler('enregistrer_objet', { objet: { habitation_id: lieu, genre: 'libre', nom: 'Boîte à papiers', piece_uid: cuisine, contenant_id: malle } });
    const lampe = await appeler<number>('enregistrer_objet', { objet: { habitation_id: lieu, genre: 'libre', nom: 'Lampe de poche', piece_uid: cuisine } });
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.langue });
    await aller(page, pont, `contenants/${malle}`);
    const offerts = page.locator('.ranger-meme-piece button.a-ranger');
    await offerts.first().waitFor({ timeout: 20_000 });
    const noms = await offerts.allTextContents();
    expect(noms).toContain('Lampe de poche');
    expect(noms).not.toContain('Boîte à papiers');
    expect(noms.some((n) => /malle|trunk|safe/i.test(n))).toBe(false);
    await page.screenshot({ path: join(captures, `contenants-${langue}.png`) });
    await offerts.filter({ hasText: 'Lampe de poche' }).click();
    await expect.poll(async () => (await objets()).find((o) => o.id === lampe)?.contenant_id, { timeout: 20_000 }).toBe(malle);
    expect(erreurs).toEqual([]);
    await contexte.close();
  }, 90_000);

  test('un coffre : la somme des billets, un objet glissé dedans, la carte d’accès, les propositions', async () => {
    const cuisine = pieces.find((p) => p.usage === 'cuisine')!.uid;
    const coffre = await appeler<number>('enregistrer_objet', { objet: { habitation_id: lieu, genre: 'coffre-fort', piece_uid: cuisine } });
    await appeler('enregistrer_objet', { objet: { habitation_id: lieu, genre: 'argent-liquide', format: 'billet-20', quantite: 3, piece_uid: cuisine, contenant_id: coffre } });
    const carnet = await appeler<number>('enregistrer_objet', { objet: { habitation_id: lieu, genre: 'libre', nom: 'Carnet d’adresses', piece_uid: cuisine } });
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.langue });
    await aller(page, pont, `contenants/${coffre}`);
    const scene = page.locator(`.scene-contenant[data-contenant="${coffre}"]`);
    await scene.waitFor({ timeout: 20_000 });
    expect(await scene.getAttribute('data-presentation')).toBe('porte');
    await expect.poll(() => page.locator('.bilan-contenant').textContent()).toMatch(x.argent);
    // The three notes of 20 read as 60 in the container's form.
    await scene.locator('.contenu-scene button').first().click();
    await expect.poll(() => page.locator('.formulaire-contenu .en-tout').textContent()).toMatch(x.enTout);
    await page.locator('.formulaire-contenu').getByRole('button', { name: x.annulerForm, exact: true }).click();

    // Dragged past the threshold and let go on the drawn safe.
    const bouton = page.locator('.ranger-meme-piece button.a-ranger', { hasText: 'Carnet d’adresses' });
    await scene.scrollIntoViewIfNeeded();
    const depart = (await bouton.boundingBox())!;
    const cible = (await scene.boundingBox())!;
    await page.mouse.move(depart.x + depart.width / 2, depart.y + depart.height / 2);
    await page.mouse.down();
    for (let k = 1; k <= 8; k++) {
      await page.mouse.move(
        depart.x + depart.width / 2 + ((cible.x + cible.width / 2 - depart.x - depart.width / 2) * k) / 8,
        depart.y + depart.height / 2 + ((cible.y + cible.height / 2 - depart.y - depart.height / 2) * k) / 8,
      );
    }
    // A drag, not a tap: the safe is marked as the target while it lasts.
    expect(await page.locator('.scene-contenant.cible-glisser').count()).toBe(1);
    await page.mouse.up();
    await expect.poll(async () => (await objets()).find((o) => o.id === carnet)?.contenant_id, { timeout: 20_000 }).toBe(coffre);
    await scene.getByText('Carnet d’adresses').waitFor({ timeout: 20_000 });
    await page.screenshot({ path: join(captures, `contenants-coffre-${langue}.png`), fullPage: true });

    // The access card, open for a safe, saved and read back.
    const carte = page.locator('.acces-contenant .carte-acces');
    await carte.getByRole('button', { name: x.noter }).click();
    await carte.getByLabel(x.cles).fill('Tiroir du bureau');
    await carte.locator('input.code-objet').fill('4711');
    await carte.getByRole('button', { name: x.enregistrer, exact: true }).click();
    await expect
      .poll(async () => {
        const a = await appeler<{ cles: string; code: string }>('acces_objet', { objetId: coffre });
        return [a.cles, a.code];
      }, { timeout: 20_000 })
      .toEqual(['Tiroir du bureau', '4711']);

    // The valuables are proposed; a search narrows them; a proposal opens
    // the form of a new object stored in the safe.
    const propositions = page.locator('.ranger-propositions .propositions button');
    const offerts = await propositions.allTextContents();
    expect(offerts).toEqual(expect.arrayContaining([x.especes, x.passeport]));
    expect(offerts.length).toBeLessThanOrEqual(12);
    await page.getByRole('searchbox', { name: x.chercher }).fill('zzzz');
    await page.getByText(x.aucuneProposition).waitFor();
    await page.getByRole('searchbox', { name: x.chercher }).fill(x.passeport.slice(0, 5).toLowerCase());
    await propositions.filter({ hasText: x.passeport }).click();
    await page.locator('.formulaire-contenu input[name="nom"]').fill('Passeport de Léa');
    await page.locator('.formulaire-contenu').getByRole('button', { name: x.ranger, exact: true }).click();
    await expect
      .poll(async () => (await objets()).find((o) => o.nom === 'Passeport de Léa'), { timeout: 20_000 })
      .toMatchObject({ genre: 'passeport', contenant_id: coffre, piece_uid: cuisine });
    await page.screenshot({ path: join(captures, `contenants-propositions-${langue}.png`), fullPage: true });
    expect(erreurs).toEqual([]);
    await contexte.close();
  }, 120_000);

  // A free object added here, and a padlock updated here: the two forms of
  // the place that offer the keys-and-code block.
  test.each([
    { cas: 'ajouté', nom: 'Cadenas du portail', genre: null, code: '2468' },
    { cas: 'mis à jour', nom: 'Cadenas de la remise', genre: 'cadenas', code: '1357' },
  ])('le code d’un objet $cas depuis le lieu est gardé, puis masqué quand sa fiche se rouvre', async ({ nom, genre, code }) => {
    const cuisine = pieces.find((p) => p.usage === 'cuisine')!.uid;
    if (genre) await appeler('enregistrer_objet', { objet: { habitation_id: lieu, genre, nom, piece_uid: cuisine } });
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.langue });
    await aller(page, pont, `vue/${lieu}`);
    const tuile = page.locator('.tuile-objet-lieu button', { hasText: nom });
    const formulaire = page.locator('form.formulaire-objet');
    if (genre) {
      await tuile.click({ timeout: 20_000 });
      await page.getByRole('button', { name: x.mettreAJour }).click();
    } else {
      await page.locator('.maison-lieu .dessin-maison').waitFor({ timeout: 20_000 });
      await page.getByRole('button', { name: x.ajouter }).click();
      await formulaire.locator('input[name="nom"]').fill(nom);
      // Folded for a free object until something is noted.
      await formulaire.getByText(x.clesEtCode, { exact: true }).click();
    }
    await formulaire.locator('input.code-objet').fill(code);
    await formulaire.getByRole('button', { name: x.enregistrer, exact: true }).click();
    // The place closes the form once the object and its code are both
    // kept, and says nothing else: read at once, not polled.
    await formulaire.waitFor({ state: 'detached', timeout: 20_000 });
    await tuile.waitFor({ timeout: 20_000 });
    expect(await page.getByRole('alert').count()).toBe(0);
    const id = (await objets()).find((o) => o.nom === nom)!.id;
    expect((await appeler<{ code: string }>('acces_objet', { objetId: id })).code).toBe(code);

    await page.reload();
    await tuile.click({ timeout: 20_000 });
    await page.getByRole('button', { name: x.mettreAJour }).click();
    const masque = formulaire.locator('.code-masque');
    await masque.waitFor({ timeout: 20_000 });
    expect(await masque.textContent()).toContain(x.codeNote);
    expect(await masque.textContent()).not.toContain(code);
    expect(await formulaire.locator('input.code-objet').count()).toBe(0);
    await masque.scrollIntoViewIfNeeded();
    await page.screenshot({ path: join(captures, `objets-lieu-code-${genre ?? 'libre'}-${langue}.png`) });
    await masque.getByRole('button', { name: x.afficher }).click();
    expect(await formulaire.locator('input.code-objet').inputValue()).toBe(code);
    expect(erreurs).toEqual([]);
    await contexte.close();
  }, 90_000);

  // The stored notes reach the form after the household has typed a code:
  // the typed code is kept, and so is the stored place of the keys.
  test('un code tapé avant l’arrivée des notes gardées est enregistré avec elles', async () => {
    const cuisine = pieces.find((p) => p.usage === 'cuisine')!.uid;
    const nom = 'Cadenas de la cave';
    const id = await appeler<number>('enregistrer_objet', { objet: { habitation_id: lieu, genre: 'cadenas', nom, piece_uid: cuisine } });
    await appeler('enregistrer_acces_objet', { acces: { objet_id: id, cles: 'Sous le pot de fleurs', code: '', pose: '', contenu: '' } });
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.langue });
    await aller(page, pont, `vue/${lieu}`);
    let retenue = false;
    let relacher = () => {};
    const relachee = new Promise<void>((r) => { relacher = r; });
    await page.route('**/ipc/acces_objet', async (route) => {
      retenue = true;
      await relachee;
      await route.continue();
    });
    await page.locator('.tuile-objet-lieu button', { hasText: nom }).click({ timeout: 20_000 });
    await page.getByRole('button', { name: x.mettreAJour }).click();
    await expect.poll(() => retenue, { timeout: 20_000 }).toBe(true);
    const formulaire = page.locator('form.formulaire-objet');
    await formulaire.locator('input.code-objet').fill('8642');
    relacher();
    await expect.poll(() => formulaire.getByLabel(x.cles).inputValue(), { timeout: 20_000 }).toBe('Sous le pot de fleurs');
    expect(await formulaire.locator('input.code-objet').inputValue()).toBe('8642');
    await formulaire.getByRole('button', { name: x.enregistrer, exact: true }).click();
    await formulaire.waitFor({ state: 'detached', timeout: 20_000 });
    expect(await appeler<{ cles: string; code: string }>('acces_objet', { objetId: id })).toMatchObject({ cles: 'Sous le pot de fleurs', code: '8642' });
    expect(erreurs).toEqual([]);
    await contexte.close();
  }, 90_000);

  test('le contenu des sacs depuis la fiche des sacs du logement', async () => {
    const cuisine = pieces.find((p) => p.usage === 'cuisine')!.uid;
    await appeler('enregistrer_membre', {
      membre: { id: null, prenom: 'Léa', categorie: 'adulte', annee_naissance: 1990, poids_kg: null, traitements: '', allergies: '', notes: '', sac_verifie_le: null },
    });
    await appeler('enregistrer_objet', { objet: { habitation_id: lieu, genre: 'sacs', nom: 'Sacs près de la porte', piece_uid: cuisine } });
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.langue });
    await aller(page, pont, `vue/${lieu}`);
    await page.locator('.maison-lieu .dessin-maison').waitFor({ timeout: 20_000 });
    await page.locator('.tuile-objet-lieu button', { hasText: 'Sacs près de la porte' }).click();
    await page.getByRole('button', { name: x.voirSacs }).click();
    const panneau = page.getByRole('dialog').filter({ has: page.locator('details') });
    await panneau.getByText(x.sacDe).waitFor({ timeout: 20_000 });
    await panneau.getByText(x.sacVide).waitFor();
    await page.screenshot({ path: join(captures, `objets-lieu-sacs-${langue}.png`) });
    expect(erreurs).toEqual([]);
    await contexte.close();
  }, 90_000);

  test('l’onglet des stocks ne montre pas le micro tant que la dictée n’est pas disponible', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.langue });
    await aller(page, pont, 'stocks');
    await page.locator('.gestion-stocks .tuiles-categories').waitFor({ timeout: 20_000 });
    expect(await page.locator('.micro-dictee, .dictee-consommations').count()).toBe(0);
    expect(erreurs).toEqual([]);
    await contexte.close();
  }, 60_000);

  test('une consommation dictée : 3 demandées, 2 restent, l’alerte, 2 prises, puis remises par l’annulation', async () => {
    const cuisine = pieces.find((p) => p.usage === 'cuisine')!.uid;
    const eau = await appeler<number>('enregistrer_objet', { objet: { habitation_id: lieu, genre: 'eau', quantite: 2, piece_uid: cuisine } });
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.langue });
    await aller(page, pont, `dictee/${lieu}`);
    await page.evaluate((l) => {
      window.lectureEssai = {
        reconnues: [{
          article_id: null, inventaire: { habitation_id: l, genre: 'eau', format: '' }, nom: '', designation: '', categorie: 'eau',
          quantite: 3, unite: 'bouteille', disponible: 2, peremption: null, extrait: 'trois bouteilles d’eau',
        }],
        incomprises: ['une boîte de raviolis'],
      };
    }, lieu);
    await page.getByLabel('phrase').fill('trois bouteilles d’eau et une boîte de raviolis');
    await page.getByRole('button', { name: 'dicter' }).click();
    const panneau = page.getByRole('dialog', { name: x.dicteeTitre });
    await panneau.getByText(x.zero).waitFor({ timeout: 20_000 });
    await panneau.getByText(x.incomprises).waitFor();
    const decompter = panneau.getByRole('button', { name: x.decompter, exact: true });
    await panneau.getByRole('checkbox').uncheck();
    expect(await decompter.isDisabled()).toBe(true);
    await panneau.getByRole('checkbox').check();
    await page.screenshot({ path: join(captures, `dictee-consommations-${langue}.png`) });
    await decompter.click();
    await page.getByText(x.decomptee).waitFor({ timeout: 20_000 });
    const pris = (await objets(true)).find((o) => o.id === eau)!;
    expect(pris.motif_retrait).toBe('consomme');

    await page.getByRole('status').getByRole('button', { name: x.annulerDecompte }).click();
    await page.getByText(x.annule).waitFor({ timeout: 20_000 });
    const remis = (await objets()).find((o) => o.id === eau) as Objet & { quantite: number };
    expect(remis.quantite).toBe(2);
    expect(remis.retire_le).toBeNull();
    expect(Number(await page.locator('#rafraichi').textContent())).toBe(2);
    expect(erreurs).toEqual([]);
    await contexte.close();
  }, 90_000);
});
