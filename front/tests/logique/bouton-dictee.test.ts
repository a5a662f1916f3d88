// @vitest-environment jsdom
// The dictation button left recording: at two minutes it stops by itself,
// once, waits for the transcription as for a two-minute recording, and
// hands the text to its host.
import { createElement } from 'react';
import { afterEach, expect, test, vi } from 'vitest';
import { avancerHorloge, chargerPage, demonterTout, fauxClient, rendre } from './rendu';

afterEach(async () => {
  await demonterTout();
  vi.useRealTimers();
  vi.unstubAllGlobals();
  document.body.innerHTML = '';
});

test('a recording left running stops by itself at 120 s and is transcribed once', async () => {
  await chargerPage('fr');
  const appels = fauxClient({
    'plugin:event|listen': 1,
    'plugin:event|unlisten': null,
    commencer_dictee: null,
    annuler_dictee: null,
    terminer_dictee: "Deux bouteilles d'eau.",
  });
  // The transcription is held until the test lets it go.
  let demandes = 0;
  let liberer: () => void = () => {};
  const retenue = new Promise<void>((r) => {
    liberer = () => r();
  });
  const precedent = globalThis.fetch;
  vi.stubGlobal('fetch', async (adresse: string, init?: RequestInit) => {
    if (String(adresse).endsWith('/terminer_dictee')) {
      demandes += 1;
      await retenue;
    }
    return precedent(adresse, init);
  });
  // The page's clock and its 250 ms refresh are faked; the rest runs for real.
  vi.useFakeTimers({ toFake: ['setInterval', 'clearInterval', 'Date'] });
  const { BoutonDictee } = await import('../../src/composants/BoutonDictee');
  const dicter = vi.fn();
  const signaler = vi.fn();
  const r = await rendre(createElement(BoutonDictee, { disponible: true, dicter, signaler }));
  const bouton = (titre: string) => r.hote.querySelector(`button[title="${titre}"]`);
  await r.cliquer(bouton('Dicter la question, transcrite sur cette machine'));
  await r.attendre(() => bouton('Terminer et transcrire (Échap pour annuler)') !== null);

  await avancerHorloge(119_750);
  expect(r.hote.querySelector('.duree-dictee')?.textContent).toBe('1:59');
  expect(demandes).toBe(0);

  await avancerHorloge(250);
  expect(demandes).toBe(1);
  expect(r.texte()).toContain('Transcription…');
  // 1.55 × the audio context of 120 s.
  expect(r.texte()).toContain('≈ 186 s');
  await avancerHorloge(1000);
  expect(demandes).toBe(1);

  liberer();
  await r.attendre(() => dicter.mock.calls.length > 0);
  expect(dicter.mock.calls).toEqual([["Deux bouteilles d'eau.", false]]);
  expect(bouton('Dicter la question, transcrite sur cette machine')).not.toBeNull();
  expect(signaler.mock.calls).toEqual([[null]]);
  expect(appels.some((a) => a.nom === 'annuler_dictee')).toBe(false);
  // The factor learnt from a 120-second recording transcribed in 1 s.
  expect(Number(localStorage.getItem('kavelo.vitesse-dictee'))).toBeCloseTo(0.6 * 1.55 + 0.4 * (1 / 120), 9);
});

// What the idle button says, from what the back end found: a missing
// microphone is told as such, never as a missing model.
test.each([
  ['fr', { dictee: true, micro: true }, true, 'Dicter la question, transcrite sur cette machine', false],
  ['fr', { dictee: true, micro: false }, true, 'Aucun micro trouvé : branchez un micro, puis réessayez.', true],
  ['en', { dictee: true, micro: false }, true, 'No microphone found: plug one in, then try again.', true],
  ['fr', { dictee: false, micro: null }, false, 'Saisie vocale indisponible : modèle Whisper ou whisper-cli absent.', true],
  ['en', { dictee: false, micro: null }, false, 'Voice input unavailable: Whisper model or whisper-cli missing.', true],
] as const)('in %s with %j the button reads its state', async (langue, statut, disponible, titre, desactive) => {
  await chargerPage(langue);
  fauxClient({ statut });
  const { BoutonDictee } = await import('../../src/composants/BoutonDictee');
  const r = await rendre(createElement(BoutonDictee, { disponible, dicter: vi.fn(), signaler: vi.fn() }));
  await r.attendre(() => r.hote.querySelector(`button[title="${titre}"]`) !== null);
  expect((r.hote.querySelector(`button[title="${titre}"]`) as HTMLButtonElement).disabled).toBe(desactive);
});
