// @vitest-environment jsdom
// The command client's note and catalogue functions: the arguments they name,
// and a refusal handed to the caller as its text.
import { afterEach, describe, expect, test, vi } from 'vitest';
import { chargerPage, fauxClient, Refus } from './rendu';

afterEach(() => {
  vi.unstubAllGlobals();
});

describe('sheet notes through the command client', () => {
  test('each function sends its arguments under the names the back end reads', async () => {
    await chargerPage('fr');
    const appels = fauxClient({
      noter_fiche: (c: unknown) =>
        (c as { numero: number }).numero > 0 ? null : new Refus('Fiche inconnue : kavelo-preparation 0'),
      notes_fiches: [{ numero: 3, texte: 'Vérifier la lampe' }],
      catalogue_preparation: { scenarios: [], expositions: [] },
    });
    const { api } = await import('../../src/client/api');
    expect(await api.noterFiche('kavelo-preparation', 3, '  Vérifier la lampe  ')).toBeNull();
    expect(await api.notesFiches('kavelo-preparation')).toEqual([{ numero: 3, texte: 'Vérifier la lampe' }]);
    await api.cataloguePreparation();
    await expect(api.noterFiche('kavelo-preparation', 0, 'x')).rejects.toBe('Fiche inconnue : kavelo-preparation 0');
    expect(appels.map((a) => [a.nom, a.corps])).toEqual([
      ['noter_fiche', { document: 'kavelo-preparation', numero: 3, texte: '  Vérifier la lampe  ' }],
      ['notes_fiches', { document: 'kavelo-preparation' }],
      ['catalogue_preparation', {}],
      ['noter_fiche', { document: 'kavelo-preparation', numero: 0, texte: 'x' }],
    ]);
  });
});
