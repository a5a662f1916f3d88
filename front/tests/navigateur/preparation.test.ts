// Notes on guide sheets and the preparation catalogue, from a page served by
// a real tembra_pont to headless chromium. The sheet reader is not built yet,
// so the page reaches these commands through its command client only: the
// calls below are the client's own requests (same origin, same body, a
// refusal asked as 200 and handed back as its text), made from the page.
import type { Browser, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { demarrerPont, lancerChromium, ouvrir, type Pont } from './pont';

let pont: Pont;
let navigateur: Browser;

beforeAll(async () => {
  pont = await demarrerPont();
  navigateur = await lancerChromium();
}, 40_000);

afterAll(async () => {
  await navigateur?.close();
  expect(await pont?.arreter()).toBe(0);
});

type Issue = { ok: true; valeur: unknown } | { ok: false; erreur: unknown };

function client(page: Page, nom: string, corps: Record<string, unknown>): Promise<Issue> {
  return page.evaluate(
    async ([n, c]) => {
      const r = await fetch(`/ipc/${encodeURIComponent(n)}`, {
        method: 'POST',
        body: JSON.stringify(c),
        headers: { 'Content-Type': 'application/json', 'X-Kavelo-Refus': '200' },
      });
      const valeur: unknown = await r.json();
      return !r.ok || r.headers.get('X-Kavelo-Refus') === '1'
        ? { ok: false as const, erreur: valeur }
        : { ok: true as const, valeur };
    },
    [nom, corps] as const,
  );
}

const noterFiche = (page: Page, document: string, numero: number, texte: string) =>
  client(page, 'noter_fiche', { document, numero, texte });

describe('sheet notes and the catalogue from the page', () => {
  test('in French: a note is kept trimmed, a bad key is refused, the catalogue is French', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont);
    try {
      await page.locator('.cadre, .ecran-lancement').first().waitFor();
      expect(await noterFiche(page, 'kavelo-preparation', 3, '  Vérifier la lampe  ')).toEqual({ ok: true, valeur: null });
      expect(await client(page, 'notes_fiches', { document: 'kavelo-preparation' })).toEqual({
        ok: true,
        valeur: [{ numero: 3, texte: 'Vérifier la lampe' }],
      });
      expect(await noterFiche(page, 'kavelo-preparation', 0, 'x')).toEqual({
        ok: false,
        erreur: 'Fiche inconnue : kavelo-preparation 0',
      });
      const catalogue = await client(page, 'catalogue_preparation', {});
      expect(catalogue.ok).toBe(true);
      const { scenarios, expositions } = (catalogue as { valeur: { scenarios: { id: string; titre: string }[]; expositions: object[] } }).valeur;
      expect(scenarios).toHaveLength(19);
      expect(scenarios[0]).toEqual({
        id: 'socle',
        titre: 'Socle commun',
        resume: "Kit d'urgence, alerte, coupures, mise à l'abri et évacuation : valable pour tous les risques.",
      });
      expect(expositions).toHaveLength(11);
      expect(expositions[0]).toEqual({ id: 'inondation', libelle: 'Zone inondable' });
      expect(erreurs).toEqual([]);
    } finally {
      await contexte.close();
    }
  });

  test('in English: the refusal comes in the interface language', async () => {
    const { page, contexte } = await ouvrir(navigateur, pont, { langue: 'en-US' });
    try {
      // The page tells the back end its language as it starts.
      await expect
        .poll(async () => noterFiche(page, 'kavelo-preparation', 0, 'x'), { timeout: 15_000, interval: 300 })
        .toEqual({ ok: false, erreur: 'Unknown guide: kavelo-preparation 0' });
      const note = await client(page, 'notes_fiches', { document: 'kavelo-preparation' });
      expect(note).toEqual({ ok: true, valeur: [{ numero: 3, texte: 'Vérifier la lampe' }] });
    } finally {
      await contexte.close();
    }
  });
});
