// The page's wipe clean-up, run in Node over stand-ins of the web storages:
// the intervention log goes with the other personal keys.
import { beforeAll, expect, test } from 'vitest';

class Stockage {
  private valeurs = new Map<string, string>();
  get length() {
    return this.valeurs.size;
  }
  key(i: number) {
    return [...this.valeurs.keys()][i] ?? null;
  }
  getItem(k: string) {
    return this.valeurs.get(k) ?? null;
  }
  setItem(k: string, v: string) {
    this.valeurs.set(k, String(v));
  }
  removeItem(k: string) {
    this.valeurs.delete(k);
  }
  clear() {
    this.valeurs.clear();
  }
}

let nettoyer: (recharger?: boolean) => void;

beforeAll(async () => {
  const g = globalThis as Record<string, unknown>;
  g.localStorage = new Stockage();
  g.sessionStorage = new Stockage();
  g.window = { location: { protocol: 'http:' }, addEventListener() {} };
  g.document = { documentElement: {}, getElementById: () => null, querySelector: () => null };
  if (!('navigator' in g)) g.navigator = { language: 'fr-FR', userAgent: '', platform: '' };
  ({ nettoyerApresEffacement: nettoyer } = await import('../../src/appareil/appareil'));
  // The import compiles the page's whole dictionary: slow on a busy machine.
}, 60_000);

test('after a wipe the intervention log is gone, the device settings stay', async () => {
  const { CLE_JOURNAL } = await import('../../src/ecrans/secours/journal');
  localStorage.setItem(CLE_JOURNAL, JSON.stringify([{ le: 1, texte: 'Garrot posé' }]));
  localStorage.setItem('tembra.appareil', '{"nuit":true}');
  sessionStorage.setItem('kavelo.urgence.fiche-secours', 'plaie');
  nettoyer(false);
  expect(localStorage.getItem(CLE_JOURNAL)).toBeNull();
  expect(localStorage.getItem('tembra.appareil')).toBe('{"nuit":true}');
  expect(sessionStorage.getItem('kavelo.urgence.fiche-secours')).toBeNull();
});
