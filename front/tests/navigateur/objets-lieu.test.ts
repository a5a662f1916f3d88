// The place objects view and the containers page, mounted in a test-only
// host page served on the bridge's origin, against a real tembra_pont: a
// free object whose room left the plan, its withdrawal as lost, a new object
// in the filtered room, and storing a loose object in a trunk.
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
  fr: { langue: 'fr-FR', hors: 'Rangés dans aucune pièce', retirer: 'Retirer du logement', perdu: 'Perdu', confirmer: 'Retirer', ajouter: 'Ajouter un objet', enregistrer: 'Enregistrer', piece: 'Pièce' },
  en: { langue: 'en-US', hors: 'Kept in no room', retirer: 'Remove from the home', perdu: 'Lost', confirmer: 'Remove', ajouter: 'Add an item', enregistrer: 'Save', piece: 'Room' },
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
});
