// @vitest-environment jsdom
import { afterEach, describe, expect, test, vi } from 'vitest';
import { chargerPage } from './rendu';

afterEach(() => vi.unstubAllGlobals());

describe('PDF decoders', () => {
  test.each([
    ['fr', 'qcms_bg.wasm', "qcms_bg.wasm n'est pas livré avec Kavelo"],
    ['en', 'quickjs-eval.wasm', 'quickjs-eval.wasm is not included with Kavelo'],
    ['fr', 'constructor', "constructor n'est pas livré avec Kavelo"],
  ] as const)('%s: %s is refused', async (langue, nom, message) => {
    await chargerPage(langue);
    const appels: string[] = [];
    vi.stubGlobal('fetch', async (a: string) => {
      appels.push(a);
      return new Response(new Uint8Array([0, 97, 115, 109]));
    });
    const { fabriqueDecodeurs } = await import('../../src/composants/decodeurs-pdf');
    const Decodeurs = fabriqueDecodeurs({ 'openjpeg.wasm': '/assets/openjpeg-1.wasm', 'jbig2.wasm': '/assets/jbig2-1.wasm' });
    await expect(new Decodeurs({ baseUrl: null }).fetch({ filename: nom })).rejects.toThrow(message);
    expect(appels).toEqual([]);
  });

  test('the shipped decoders come from their asset; a failed fetch names the file', async () => {
    await chargerPage('fr');
    const { fabriqueDecodeurs } = await import('../../src/composants/decodeurs-pdf');
    const Decodeurs = fabriqueDecodeurs({ 'openjpeg.wasm': '/assets/openjpeg-1.wasm' });
    vi.stubGlobal('fetch', async (a: string) => new Response(a === '/assets/openjpeg-1.wasm' ? new Uint8Array([0, 97, 115, 109]) : null));
    expect([...await new Decodeurs({}).fetch({ filename: 'openjpeg.wasm' })]).toEqual([0, 97, 115, 109]);
    vi.stubGlobal('fetch', async () => new Response(null, { status: 404 }));
    await expect(new Decodeurs({}).fetch({ filename: 'openjpeg.wasm' })).rejects.toThrow('openjpeg.wasm illisible');
  });
});
