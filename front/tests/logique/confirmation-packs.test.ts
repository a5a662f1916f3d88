// @vitest-environment jsdom
// The download confirmation against a fake back end: a pack whose free space
// is below what is left is refused with the place message and no download,
// a silent server names the pack, and two packs' lines are totalled in the
// dialog's text.
import { describe, expect, test } from 'vitest';
import { chargerPage, fauxClient, Refus } from './rendu';

const suisse = { id: 'suisse', nom: 'Pack Suisse', octets: 3_000_000 };
const italie = { id: 'italie', nom: 'Pack Italie', octets: 2_000_000 };

describe('the download confirmation', () => {
  test('not enough space refuses before any download, and names what to free', async () => {
    await chargerPage('fr');
    const appels = fauxClient({
      estimer_telechargement_pack: { octets: 3_000_000, reste: 3_000_000, telechargement: 3_000_000, reste_telechargement: 3_000_000, libre: 1_000_000, debit: null },
    });
    const { confirmerTelechargement } = await import('../../src/ecrans/boutique/TelechargementPacks');
    const issue = await confirmerTelechargement([suisse]);
    expect(issue).toEqual({
      genre: 'refus',
      texte: "Place insuffisante pour « Pack Suisse » : il demande 3 Mo, il reste 1 Mo sur l'appareil. Libérez au moins 2 Mo, puis relancez le téléchargement.",
    });
    expect(appels.map((a) => a.nom)).toEqual(['estimer_telechargement_pack']);
  });

  test('a server that does not answer names the pack to start again', async () => {
    await chargerPage('fr');
    fauxClient({ estimer_telechargement_pack: new Refus('lecture du manifeste du pack: statut HTTP 503') });
    const { confirmerTelechargement } = await import('../../src/ecrans/boutique/TelechargementPacks');
    expect(await confirmerTelechargement([italie])).toEqual({
      genre: 'refus', texte: 'Le serveur des packs ne répond pas : vérifiez la connexion, puis relancez « Pack Italie ».',
    });
  });

  test('a common free space below the total refuses the list, each pack fitting alone', async () => {
    await chargerPage('fr');
    fauxClient({
      estimer_telechargement_pack: (c: unknown) => ((c as { id: string }).id === 'suisse'
        ? { octets: 3_000_000, reste: 3_000_000, libre: 4_000_000, debit: 1_500_000 }
        : { octets: 2_000_000, reste: 2_000_000, libre: 4_000_000, debit: null }),
    });
    const { confirmerTelechargement } = await import('../../src/ecrans/boutique/TelechargementPacks');
    const issue = await confirmerTelechargement([suisse, italie]);
    expect(issue).toEqual({
      genre: 'refus',
      texte: "Place insuffisante pour « Pack Suisse », avec « Pack Italie » : il demande 5 Mo, il reste 4 Mo sur l'appareil. Libérez au moins 1 Mo, puis relancez le téléchargement.",
    });
  });
});
