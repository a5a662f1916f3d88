// The news page and its dot, the user guide of a United States household, and
// the project's stars, in French then in English, against a real tembra_pont;
// and every text that says a part of Kavelo is missing, in the dictionaries,
// the guide and on every screen, read against the commands the bridge has.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { appel } from './appels';
import { auRepos, demarrerPont, dossierBuild, entrerDepuisAccueil, lancerChromium, ouvrir, passerLancement, recharger, type Pont } from './pont';
import { ONGLETS_A_VENIR, type OngletParametres } from '../../src/ecrans/parametres/regles-parametres';
import { en } from '../../src/langues/en';
import { enGB } from '../../src/langues/en-GB';
import { fr } from '../../src/langues/fr';
import { PAGES } from '../../src/navigation/pages';

const captures = join(dossierBuild, 'captures');
let navigateur: Browser;

beforeAll(async () => {
  mkdirSync(captures, { recursive: true });
  navigateur = await lancerChromium();
}, 40_000);

afterAll(async () => {
  await navigateur?.close();
});

const TEXTES = {
  fr: {
    locale: 'fr-FR', entrer: 'Entrer en préparation', nav: 'Navigation principale', version: /^Version 0\.1\.63/,
    installee: 'Version installée', tag: 'Installée', voirSur: /^Voir sur/, guide: /^Guide/, recherche: 'Chercher dans le guide',
    trouvees: /^\d+ sections trouvées$/, projet: /^Le projet/, etoile: 'Noter 4 sur 5', secours: 'Les premiers secours',
    sectionPalette: 'La sauvegarde', aucune: 'Aucune section ne parle de « zzzz ». Essayez un autre mot, ou la palette.',
    secrete: 'phrase secrète', securite: 'La sécurité',
  },
  en: {
    locale: 'en-US', entrer: 'Enter preparation', nav: 'Main navigation', version: /^Version 0\.1\.63/,
    installee: 'Installed version', tag: 'Installed', voirSur: /^See on/, guide: /^Guide/, recherche: 'Search the guide',
    trouvees: /^(\d+ sections|1 section) found$/, projet: /^The project/, etoile: 'Rate 4 out of 5', secours: 'First aid',
    sectionPalette: 'Backup', aucune: 'No section mentions “zzzz”. Try another word, or the palette.',
    secrete: 'passphrase', securite: 'Security',
  },
};

async function entrer(page: Page, x: (typeof TEXTES)['fr']) {
  await passerLancement(page);
  await entrerDepuisAccueil(page, x.entrer, x.nav);
  await page.getByRole('navigation', { name: x.nav }).waitFor();
}

// What says that a part of Kavelo is missing. A phrase quoted (« … », “…”)
// is a mention of it, not a claim.
const A_VENIR = /pas encore disponible|pas encore construit|not available yet|not yet available|available in this version yet|not built yet/i;
const ditAVenir = (texte: string) => A_VENIR.test(texte.replace(/«[^»]*»|“[^”]*”/g, ''));

// Every text of a dictionary with its path; a function's with "◊" for each argument.
function textesDuDictionnaire(noeud: unknown, chemin: string, sortie: [string, string][]): [string, string][] {
  if (typeof noeud === 'string') {
    sortie.push([chemin, noeud]);
  } else if (typeof noeud === 'function') {
    try {
      const texte: unknown = noeud(...Array<string>(noeud.length).fill('◊'));
      if (typeof texte === 'string') sortie.push([chemin, texte]);
    } catch {
      // a text made from other arguments than names
    }
  } else if (noeud && typeof noeud === 'object') {
    for (const [cle, valeur] of Object.entries(noeud)) textesDuDictionnaire(valeur, chemin ? `${chemin}.${cle}` : cle, sortie);
  }
  return sortie;
}

// The dictionaries' texts that say something is missing: only frames that a
// screen fills in for what it finds missing (its command refused as unknown,
// a figure the back end does not give), never a part that exists; where a
// screen shows one, the visit of every screen below finds it. The guide is
// read section by section against its commands.
const CADRES_A_VENIR = new Set([
  'app.aVenir.panneau', 'notifications.briefing.nonDisponible',
  'accueil.mesures.indisponible',
]);

// The commands each guide section's screen needs. A section that says it is
// not available must miss one of them; one that describes its screen must
// find them all. Every "not available" section must be listed here.
const COMMANDES_DES_SECTIONS: Record<string, string[]> = {
  carte: ['rechercher_lieux', 'elements_carte'],
  itineraires: ['calculer_itineraire'],
  assistant: ['demander', 'statut'],
  bibliotheque: ['rechercher_bibliotheque', 'documents', 'livres_wikipedia', 'documents_personnels', 'ajouter_document'],
  signalements: ['objets_radio', 'abonner_spot'],
  groupe: ['foyers_radio', 'partager_foyer_radio'],
  // The station's view and journal come before the screens: a section
  // follows its screen's own commands (the port listing, the statuses).
  'module-radio': ['ports_series'],
  messagerie: ['statuts_radio'],
  'wifi-local': ['regler_wifi_local', 'etat_radio'],
  'fichiers-wifi': ['etat_partage', 'partager_fichier'],
  'plusieurs-appareils': ['lire_lien_liaison'],
  packs: ['catalogue_packs', 'telecharger_pack'],
  'mises-a-jour': ['installer_mise_a_jour', 'plugin:versions|verifier'],
};
// Sections whose commands came before their screen, a settings tab: they
// follow that tab, "not available" while it is one of those to come.
const PAR_ONGLET: Record<string, OngletParametres> = { transcription: 'transcription' };
// Sections another part of the work is still writing with the screens they describe.
const EN_REDACTION = new Set<string>([]);

// Whether the bridge knows the command: an unknown name is refused as such;
// any other answer, a refusal of the arguments included, means it exists.
async function existe(pont: Pont, nom: string): Promise<boolean> {
  try {
    await appel(pont, nom, {});
    return true;
  } catch (e) {
    return !String((e as Error).message).includes(`Command ${nom} not found`);
  }
}

const nav = (page: Page, x: (typeof TEXTES)['fr']) => page.getByRole('navigation', { name: x.nav });

describe.each(['fr', 'en'] as const)('news, guide and project in %s', (langue) => {
  const x = TEXTES[langue];
  let pont: Pont;

  beforeAll(async () => {
    pont = await demarrerPont({ reglages: { territoire: 'us' } });
  }, 40_000);

  afterAll(async () => {
    expect(await pont?.arreter()).toBe(0);
  });

  test('a fresh installation shows no dot on the version button', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.locale });
    await entrer(page, x);
    await auRepos(page);
    await expect.poll(() => nav(page, x).locator('.point-nouveautes').count()).toBe(0);
    expect(erreurs).toEqual([]);
    await contexte.close();
  }, 90_000);

  test('after an update the dot shows until the news page is opened', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.locale, stockage: { 'kavelo.nouveautes-vues': '0.1.62' } });
    await entrer(page, x);
    await nav(page, x).locator('.point-nouveautes').waitFor();
    await nav(page, x).getByRole('button', { name: x.version }).click();
    await page.locator('.ecran-nouveautes').waitFor();
    await page.getByText(x.installee, { exact: true }).waitFor();
    await page.getByText('v0.1.63', { exact: true }).waitFor();
    await page.locator('.version-journal .installee', { hasText: x.tag }).waitFor();
    await expect.poll(() => nav(page, x).locator('.point-nouveautes').count()).toBe(0);
    expect(await page.getByRole('button', { name: x.voirSur }).count()).toBe(0);
    await page.screenshot({ path: join(captures, `page-${langue}-nouveautes.png`) });
    expect(erreurs).toEqual([]);
    await contexte.close();
  }, 90_000);

  test('the guide of a United States household, its search and the palette; the project stars', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.locale });
    await entrer(page, x);
    await nav(page, x).getByRole('button', { name: x.guide }).first().click();
    await page.locator('.ecran-guide').waitFor();
    await page.locator('#guide-sauvegarde').waitFor();
    expect(await page.locator('#guide-premiers-secours').count()).toBe(0);
    expect(await page.locator('.ecran-guide').getByRole('button', { name: x.secours, exact: true }).count()).toBe(0);
    await page.getByRole('searchbox', { name: x.recherche }).fill(langue === 'fr' ? 'sauvegarde' : 'backup');
    await expect.poll(() => page.locator('.resultat-recherche').textContent()).toMatch(x.trouvees);
    const resumes = await page.locator('.section-guide .resume').allTextContents();
    expect(resumes.length).toBeGreaterThan(0);
    for (const r of resumes) expect(r.trim()).not.toBe('');
    await page.screenshot({ path: join(captures, `page-${langue}-guide.png`) });
    const recherche = page.getByRole('searchbox', { name: x.recherche });
    await recherche.fill('zzzz');
    await expect.poll(() => page.locator('.resultat-recherche').textContent()).toBe(x.aucune);
    // A section the search hides, opened from a link, clears the search and is highlighted.
    await recherche.fill(x.secrete);
    await expect.poll(() => page.locator('#guide-securite').count()).toBe(0);
    await page.locator('#guide-sauvegarde').getByRole('button', { name: x.securite, exact: true }).click();
    await page.locator('#guide-securite.surlignee').waitFor();
    expect(await recherche.inputValue()).toBe('');

    // The palette lists the guide's sections.
    await page.keyboard.press('Control+k');
    await page.getByRole('searchbox').last().fill(x.sectionPalette);
    await page.getByRole('option', { name: new RegExp(`^${x.sectionPalette}`) }).first().waitFor();
    await page.keyboard.press('Escape');

    await nav(page, x).getByRole('button', { name: x.projet }).first().click();
    await page.locator('.ecran-projet').waitFor();
    await page.getByRole('radio', { name: x.etoile }).click();
    await expect.poll(() => page.locator('.ligne-note').textContent()).toBe('4 / 5');
    await page.screenshot({ path: join(captures, `page-${langue}-projet.png`), fullPage: true });
    expect(erreurs).toEqual([]);
    await contexte.close();
  }, 90_000);

  test('each guide section says what the program does: the commands of its screen exist, or it says it is not available', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur, pont, { langue: x.locale });
    await entrer(page, x);
    await nav(page, x).getByRole('button', { name: x.guide }).first().click();
    await page.locator('#guide-sauvegarde').waitFor();
    const sections = await page.locator('.section-guide').evaluateAll((noeuds) =>
      noeuds.map((n) => ({
        id: n.id.replace(/^guide-/, ''),
        textes: [...n.querySelectorAll('p:not(.resume):not(.renvois), li')].map((p) => p.textContent ?? ''),
      })),
    );
    expect(sections.length).toBeGreaterThan(10);
    const ecarts: string[] = [];
    for (const s of sections) {
      // Any line of it, not only the section's own "not available" text.
      const absente = s.textes.some(ditAVenir);
      const commandes = COMMANDES_DES_SECTIONS[s.id];
      if (EN_REDACTION.has(s.id)) continue;
      const onglet = PAR_ONGLET[s.id];
      if (onglet) {
        if (absente !== ONGLETS_A_VENIR.has(onglet)) ecarts.push(`${s.id}: ${absente ? 'says not available though its tab is built' : 'describes a tab still to come'}`);
        continue;
      }
      if (!commandes) {
        if (absente) ecarts.push(`${s.id}: says not available and names no command`);
        continue;
      }
      const manquantes: string[] = [];
      for (const c of commandes) if (!(await existe(pont, c))) manquantes.push(c);
      if (absente && manquantes.length === 0) ecarts.push(`${s.id}: says not available though ${commandes.join(', ')} exist`);
      if (!absente && manquantes.length > 0) ecarts.push(`${s.id}: describes its screen though ${manquantes.join(', ')} are missing`);
    }
    expect(ecarts).toEqual([]);
    // The sections of the built screens describe them.
    for (const id of ['carte', 'assistant', 'bibliotheque', 'mises-a-jour']) {
      expect(sections.find((s) => s.id === id)?.textes.filter(ditAVenir)).toEqual([]);
    }
    await page.locator('#guide-mises-a-jour').scrollIntoViewIfNeeded();
    await page.screenshot({ path: join(captures, `page-${langue}-guide-mises-a-jour.png`) });
    expect(erreurs).toEqual([]);
    await contexte.close();
  }, 90_000);

  test('no text of the dictionaries says missing what the program has', () => {
    const textes = langue === 'fr' ? textesDuDictionnaire(fr, '', []) : textesDuDictionnaire(enGB, '', textesDuDictionnaire(en, '', []));
    const ecarts = textes
      .filter(([chemin, texte]) => !chemin.startsWith('guide.') && ditAVenir(texte) && !CADRES_A_VENIR.has(chemin))
      .map(([chemin, texte]) => `${chemin}: ${texte}`);
    expect(ecarts).toEqual([]);
  });

  test('no screen, nor any tab of one, says missing what the bridge has', async () => {
    const { page, contexte } = await ouvrir(navigateur, pont, { langue: x.locale });
    await entrer(page, x);
    const trouvees: string[] = [];
    for (const id of PAGES) {
      await page.evaluate((p) => sessionStorage.setItem('kavelo.page-a-rouvrir', p), id);
      await recharger(page);
      await passerLancement(page);
      await auRepos(page);
      const lire = async (ou: string) => {
        const lignes = (await page.locator('body').innerText()).split('\n');
        for (const l of lignes) if (ditAVenir(l)) trouvees.push(`${ou}: ${l.trim()}`);
      };
      await lire(id);
      const onglets = page.locator('main [role="tab"]');
      const n = await onglets.count();
      for (let i = 0; i < n; i++) {
        const onglet = onglets.nth(i);
        if (!(await onglet.isVisible())) continue;
        const nom = (await onglet.textContent())?.trim() ?? String(i);
        await onglet.click();
        await auRepos(page);
        await lire(`${id} › ${nom}`);
      }
    }
    const restantes = [...new Set(trouvees)];
    // Every command is registered here: what says missing is a stub left over.
    expect(restantes).toEqual([]);
    await contexte.close();
  }, 300_000);
});
