// @vitest-environment jsdom
// The packs page's selection of the complete set against a fake back end:
// each module row carries its companions and the memory warning of its
// card, the advice of "not everything fits" names a memory card only where
// the system has storage places, and sizes and memory read in the
// interface language's units.
import { describe, expect, test } from 'vitest';
import { chargerPage, fauxClient, rendre } from './rendu';

const G = 1e9;
const pack = (id: string, plus: Record<string, unknown> = {}) => ({ id, nom: id, categorie: 'Carte', octets: 0, telecharge: 0, libre: 3 * G, ...plus });
const catalogue = {
  serveur: true,
  packs: [
    pack('carte-france', { octets: 2 * G, composant: true, avec: ['itineraires-france'] }),
    pack('itineraires-france', { octets: 0.5 * G, composant: true }),
    pack('assistant-ia', { octets: 4 * G, composant: true, memoire_min_go: 6, themes: ['ia'] }),
    pack('integral-france', { inclut: ['carte-france', 'itineraires-france', 'assistant-ia'], themes: ['fond-de-carte', 'ia'] }),
  ],
};
const SANS_CHOIX = { indisponible: 'Choix de la carte : Android seulement.', interne: null, cartes: [], choisie: null, choisie_absente: false };
const AVEC_CHOIX = { indisponible: null, interne: { libre: 3 * G, total: 32 * G }, cartes: [], choisie: null, choisie_absente: false };

async function page(langue: 'fr' | 'en', emplacements: unknown) {
  await chargerPage(langue);
  fauxClient({
    catalogue_packs: catalogue, lire_parametres: { packs: { adresse: '' } }, emplacements_stockage: emplacements,
    statut: { assistant: { memoire_octets: 4 * 1024 ** 3 } }, packs_reseau: [],
  });
  const { default: Boutique } = await import('../../src/ecrans/Boutique');
  const { createElement } = await import('react');
  const vue = await rendre(createElement(Boutique));
  const selection = () => vue.hote.querySelector('.selection-packs');
  await vue.attendre(() => selection() !== null && (selection()!.textContent ?? '').includes('4'));
  return { vue, selection: () => (selection()!.textContent ?? '').replace(/\u202f|\u00a0/g, ' ') };
}

describe('the selection of the complete set', () => {
  test('a module row names its companions and warns of too little memory', async () => {
    const { vue } = await page('fr', SANS_CHOIX);
    await vue.attendre(() => (vue.texte()).includes('Cet appareil en annonce 4 Go'));
    const lignes = [...vue.hote.querySelectorAll('.selection-packs li.module')].map((l) => (l.textContent ?? '').replace(/\u202f|\u00a0/g, ' '));
    expect(lignes).toHaveLength(2);
    expect(lignes[0]).toContain('Offert avec ce pack et téléchargé à sa suite : itineraires-france.');
    expect(lignes[1]).toContain("Réponses rédigées à partir de 6 Go de mémoire vive. Cet appareil en annonce 4 Go : l'assistant y montrera seulement les extraits les plus proches de la question.");
    expect(vue.hote.querySelector('.selection-packs li.module:nth-child(2) .bandeau.alerte')).not.toBeNull();
  });

  test.each([
    ['no storage places', SANS_CHOIX, false],
    ['storage places', AVEC_CHOIX, true],
  ])('"not everything fits" with %s', async (_quoi, emplacements, carte) => {
    const { vue, selection } = await page('fr', emplacements);
    await vue.attendre(() => selection().includes('Tout ne tient pas'));
    expect(selection()).toContain('installez les autres modules plus tard, quand la place le permettra.');
    expect(selection().includes('exFAT')).toBe(carte);
  });

  test('in English, sizes, memory and the themes read in English', async () => {
    const { vue } = await page('en', SANS_CHOIX);
    await vue.attendre(() => vue.texte().includes('This device reports 4 GB'));
    const texte = vue.texte().replace(/\u202f|\u00a0/g, ' ');
    expect(texte).toContain('Areas included: Base map, AI');
    expect(texte).toContain('Detailed map of France and Corsica · 2.5 GB');
    expect(texte).not.toMatch(/\d Go\b|\d Mo\b|Domaines|Environ|libres|Offert avec| : /);
  });
});
