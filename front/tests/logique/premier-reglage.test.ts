// @vitest-environment jsdom
// The messaging's first set-up against a fake back end: the module guide's
// link opens the build's address through the shell, and a build without one
// shows no link and no "not available" line; the phone branch saves the
// preset of the channel it joins, not the one the settings had.
import { describe, expect, test } from 'vitest';
import { chargerPage, fauxClient, rendre, saisir } from './rendu';

const REGLAGES = { messagerie: { port: '', wifi_local: false, indicatif: '', nom_module: '', prereglage: 'long-fast', messages_rapides: [] as string[], partager_position: false, intervalle_position_min: 30 } };
const bouton = (hote: Element, nom: string) => [...hote.querySelectorAll('button')].find((b) => b.textContent === nom) as HTMLButtonElement | undefined;

async function premierReglage(reponses: Record<string, unknown>, guide?: string) {
  await chargerPage('fr');
  const appels = fauxClient({ canal_prive: { groupe: null, connecte: false, module: null }, lire_parametres: REGLAGES, ...reponses });
  const { PremierReglage } = await import('../../src/ecrans/messagerie/PremierReglage');
  const { createElement } = await import('react');
  const vue = await rendre(createElement(PremierReglage, {
    reglages: structuredClone(REGLAGES), ouvrirReglages: () => {}, fermer: () => {}, ...(guide !== undefined ? { guide } : {}),
  }));
  return { vue, appels };
}

describe('the first set-up', () => {
  test('the module guide opens the address of the build through the shell', async () => {
    const { vue, appels } = await premierReglage({ 'plugin:terrain|ouvrir_lien': null }, 'https://guide.exemple/t1000-e');
    await vue.cliquer(bouton(vue.hote, 'Continuer') ?? null);
    await vue.cliquer(bouton(vue.hote, 'Guide pas à pas du T1000-E, avec schémas') ?? null);
    await vue.attendre(() => appels.some((a) => a.nom === 'plugin:terrain|ouvrir_lien'));
    expect(appels.find((a) => a.nom === 'plugin:terrain|ouvrir_lien')?.corps).toEqual({ adresse: 'https://guide.exemple/t1000-e' });
  });

  test('a build with no guide address shows no link and no "not available" line', async () => {
    const { vue } = await premierReglage({});
    await vue.cliquer(bouton(vue.hote, 'Continuer') ?? null);
    await vue.attendre(() => vue.texte().includes('Relier votre module'));
    expect(bouton(vue.hote, 'Guide pas à pas du T1000-E, avec schémas')).toBeUndefined();
    expect(vue.texte()).not.toMatch(/pas encore disponible|guide du module/i);
  });

  test('the phone branch saves the preset of the channel it joined', async () => {
    let groupe: unknown = null;
    const enregistre: unknown[] = [];
    const { vue, appels } = await premierReglage({
      canal_prive: () => ({ groupe, connecte: false, module: null }),
      importer_canal_prive: () => {
        groupe = { nom: 'Renards', prereglage: 'medium-fast', empreinte: 'ABCD-1234', lien: 'https://meshtastic.org/e/#x', qr_svg: '', region: 'EU_868' };
        return { groupe, connecte: false, module: null };
      },
      enregistrer_parametres: (c: unknown) => { enregistre.push(c); return null; },
      regler_wifi_local: null, connecter_radio: null,
    });
    const choix = [...vue.hote.querySelectorAll('input[type="radio"]')] as HTMLInputElement[];
    await vue.cliquer(choix[2]);
    await vue.cliquer(bouton(vue.hote, 'Continuer') ?? null);
    await vue.attendre(() => vue.hote.querySelector('textarea') !== null);
    expect(bouton(vue.hote, 'Activer et se connecter')?.disabled).toBe(true);
    await saisir(vue.hote.querySelector('textarea'), 'https://meshtastic.org/e/#x');
    await vue.cliquer(bouton(vue.hote, 'Rejoindre') ?? null);
    await vue.attendre(() => bouton(vue.hote, 'Activer et se connecter')?.disabled === false);
    // The channel's preset is the one the screen now holds: no mismatch banner.
    expect(vue.texte()).not.toContain("n'est pas celui du groupe");
    await vue.cliquer(bouton(vue.hote, 'Activer et se connecter') ?? null);
    await vue.attendre(() => appels.some((a) => a.nom === 'connecter_radio'));
    expect(enregistre).toHaveLength(1);
    expect((enregistre[0] as { valeur: typeof REGLAGES }).valeur.messagerie.prereglage).toBe('medium-fast');
    expect(appels.map((a) => a.nom).filter((n) => ['enregistrer_parametres', 'regler_wifi_local', 'connecter_radio'].includes(n)))
      .toEqual(['enregistrer_parametres', 'regler_wifi_local', 'connecter_radio']);
  });
});
