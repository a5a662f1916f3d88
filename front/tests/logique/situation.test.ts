import { describe, expect, test, vi } from 'vitest';
import { en } from '../../src/langues/en';
import { creerFormats } from '../../src/langues/formats';
import { fr, type Textes } from '../../src/langues/fr';
import type { IdTerritoire, Unites } from '../../src/client/regles-territoire';
import {
  completerTerritoireAvec, conseilsFoyer, demandeConfirmation, erreurCodePostal, ligneAdresse, ligneInondation, ligneNucleaire, lireCoordonnee,
  nouveauLieu, obstacleLieu, repartirScenarios, champsDuLieu,
  type Analyse, type Contexte, type Recommandation, type ScenarioPropose, type SiteProche, type ZoneCarte,
} from '../../src/ecrans/situation/regles-situation';
import type { Habitation } from '../../src/lieux/types';

const UNITES: Record<IdTerritoire, Unites> = { fr: 'metrique', us: 'imperial', uk: 'britannique' };
function contexte(territoire: IdTerritoire, textes: Textes = fr, locale = 'fr-FR'): Contexte {
  return { territoire, unites: UNITES[territoire], nombre: creerFormats(locale, textes.api.depuis, textes.api.reference).nombre };
}

function analyse(h: Partial<Habitation>, a: Partial<Analyse> = {}): Analyse {
  return {
    habitation: { ...nouveauLieu(), id: 1, nom: 'Maison', lat: 45.1, lon: 1.5, ...h },
    centrale: null, seveso: null, donnees_risques: true, inondation_carte: [], scenarios: [], recommandations: [],
    ramonage: null, entretien_chaudiere: null, ...a,
  };
}
const inondation = (textes: Textes) => ({ lieu: textes.carteInondationLieu, uk: textes.carteUk, us: textes.carteUs });
const zone = (z: Partial<ZoneCarte>): ZoneCarte => ({ genre: '', nom: '', tri: '', territoire: '', ...z });

describe('the flood line of a place', () => {
  test('a UK place inside FZ3 from rivers and the sea names the zone, its origin, and the defences note', () => {
    const a = analyse({ lat: 51.5, lon: -0.12 }, {
      inondation_carte: [zone({ genre: 'FZ3', nom: 'river and sea', tri: 'ENG-0001' })],
    });
    const l = ligneInondation(a, contexte('uk'), inondation(fr))!;
    expect(l.texte).toBe(
      "Inondation d'après la carte : Zone inondable 3 : probabilité forte (1 % par an ou plus pour les rivières, 0,5 % pour la mer) (rivière et mer). ; non déclarée dans la description du lieu",
    );
    expect(l.texte.startsWith("Inondation d'après la carte : Zone inondable 3 : probabilité forte")).toBe(true);
    expect(l.note?.startsWith('Carte établie sans tenir compte des digues. ')).toBe(true);
    expect(l.alerte).toBe(true);
  });

  test.each<[string, Partial<Habitation>, ZoneCarte[] | null, IdTerritoire, string | null, string | null]>([
    // French zones: the same cause and name once, territories quoted, the exposure declared.
    ['France, one cause twice', { expositions: ['inondation'] },
      [zone({ genre: 'debordement', nom: 'Seine', territoire: 'Paris' }), zone({ genre: 'debordement', nom: 'Seine', territoire: 'Paris' }),
        zone({ genre: 'ruissellement', territoire: 'Meaux' })],
      'fr',
      "Inondation d'après la carte : zone inondable par débordement de cours d'eau (Seine), ruissellement, territoire à risque important « Paris », « Meaux » (Géorisques, scénario moyen)",
      "Calcul fait sur la position enregistrée du lieu : celle d'une commune choisie dans la liste est son centre."],
    // West of −50°: FEMA's wording, whatever the household's territory.
    ['United States', { lat: 29.9, lon: -90.1 }, [zone({ genre: 'A', nom: 'AE' }), zone({ genre: 'A', nom: 'AE' })], 'fr',
      "Inondation d'après la carte : zone AE de FEMA, 1 % de risque d'inondation par an (National Flood Hazard Layer) ; non déclarée dans la description du lieu",
      "Calcul fait sur la position enregistrée du lieu : celle d'une commune choisie dans la liste est son centre."],
    ['outside every zone, declared', { expositions: ['inondation'] }, [], 'fr',
      "Inondation d'après la carte : hors des surfaces inondables connues (exposition déclarée pour ce lieu)", null],
    ['flood zones not installed', {}, null, 'fr', 'Zones inondables de la carte non installées', null],
  ])('%s', (_cas, h, zones, territoire, texte, note) => {
    const l = ligneInondation(analyse(h, { inondation_carte: zones }), contexte(territoire), inondation(fr))!;
    expect(l.texte).toBe(texte);
    expect(l.note).toBe(note);
  });

  test('outside every zone the warning follows the territory; an unlocated place has no flood line', () => {
    const hors = (h: Partial<Habitation>, territoire: IdTerritoire) =>
      ligneInondation(analyse(h), contexte(territoire), inondation(fr))?.avertissement;
    expect(hors({}, 'fr')).toBe(fr.carteInondationLieu.avertissement);
    expect(hors({ lon: -100 }, 'us')).toBe(fr.carteUs.avertissementFema);
    expect(hors({ lon: -2 }, 'uk')).toBe(fr.carteUk.avertissement);
    expect(ligneInondation(analyse({ lat: null, lon: null }, { inondation_carte: null }), contexte('fr'), inondation(fr))).toBeNull();
  });
});

describe('the nuclear line', () => {
  const site = (s: Partial<SiteProche>): SiteProche => ({ nom: 'Golfech', distance_km: 12.4, rayon_km: null, dans_le_rayon: true, ...s });
  test.each<[string, IdTerritoire, Partial<SiteProche>, string, boolean]>([
    ['France, default radius', 'fr', {}, 'Nucléaire : Golfech, 12 km · à moins de 20 km', true],
    ['France, published radius', 'fr', { rayon_km: 20 }, 'Nucléaire : Golfech, 12 km · dans son PPI (20 km)', true],
    ['unnamed, outside', 'fr', { nom: ' ', dans_le_rayon: false, distance_km: 40 }, 'Nucléaire : installation sans nom, 40 km', false],
    ['United States, EPZ', 'us', { rayon_km: 16.1 }, "Nucléaire : Golfech, 8 mi (12 km) · dans sa zone de planification d'urgence (EPZ, 10 mi (16,1 km))", true],
    ['United States, default zone', 'us', {}, 'Nucléaire : Golfech, 8 mi (12 km) · à moins de 10 mi (16,1 km)', true],
    // Outside the zone, the ingestion zone reaches 80.5 km.
    ['United States, 60 km', 'us', { dans_le_rayon: false, distance_km: 60 },
      "Nucléaire : Golfech, 37 mi (60 km) · dans sa zone d'ingestion (50 mi (80,5 km), surveillance alimentaire NRC)", false],
    ['United States, 90 km', 'us', { dans_le_rayon: false, distance_km: 90 }, 'Nucléaire : Golfech, 56 mi (90 km)', false],
    ['United Kingdom, DEPZ', 'uk', { rayon_km: 3.5 }, "Nucléaire : Golfech, 8 mi (12 km) · dans sa zone de planification d'urgence détaillée (DEPZ, 2,2 mi (3,5 km))", true],
    ['United Kingdom, default zone', 'uk', {}, 'Nucléaire : Golfech, 8 mi (12 km) · à moins de 18,6 mi (30 km) (zone de planification générale)', true],
  ])('%s', (_cas, territoire, s, texte, alerte) => {
    expect(ligneNucleaire(analyse({}, { centrale: site(s) }), contexte(territoire), fr.situation.fiche)).toEqual({ texte, alerte });
  });

  test('without a facility the line says why', () => {
    const ligne = (h: Partial<Habitation>, donnees: boolean) =>
      ligneNucleaire(analyse(h, { donnees_risques: donnees }), contexte('fr'), fr.situation.fiche).texte;
    expect(ligne({ lat: null, lon: null }, true)).toBe('Position inconnue');
    expect(ligne({}, true)).toBe('Aucune installation nucléaire dans les données');
    expect(ligne({}, false)).toBe('Sites à risque de la carte non installés');
  });
});

describe('the address line', () => {
  test.each<[IdTerritoire, Partial<Habitation>, string]>([
    ['fr', { adresse: '3 rue Haute', code_postal: '19100', commune: 'Brive', lat: 45.158333, lon: 1.533333 }, '3 rue Haute, 19100 Brive · 45.15833, 1.53333'],
    ['fr', { lat: null, lon: null }, 'Commune non renseignée'],
    ['us', { code_postal: '59715', commune: 'Bozeman', lat: null, lon: null }, 'Bozeman 59715'],
    ['us', { lat: null, lon: null }, 'Ville et code ZIP non renseignés'],
    ['uk', { lat: null, lon: null }, 'Ville et code postal non renseignés'],
  ])('%s %o', (territoire, h, attendu) => {
    expect(ligneAdresse(analyse(h).habitation, contexte(territoire), fr.situation.fiche)).toBe(attendu);
  });
});

describe('the place editor', () => {
  test.each<[IdTerritoire, string, string | null]>([
    ['uk', 'sw1a2aa', null],
    ['uk', 'SW1A 2AA', null],
    ['uk', 'M1 1AE', null],
    ['uk', 'SW1A', fr.situation.editeur.codeUkInvalide],
    ['us', '59715', null],
    ['us', '5971', fr.situation.editeur.zipInvalide],
    ['us', '59715-1234', fr.situation.editeur.zipInvalide],
    ['fr', 'SW1A', fr.situation.editeur.codeFrInvalide],
    ['fr', 'ABCDE', fr.situation.editeur.codeFrInvalide],
    ['fr', '7400', fr.situation.editeur.codeFrInvalide],
    ['fr', '74000', null],
    ['fr', ' 20090 ', null],
    ['uk', '', null],
  ])('%s postcode %j', (territoire, code, erreur) => {
    expect(erreurCodePostal(code, territoire, fr.situation.editeur)).toBe(erreur);
  });

  test('the form saves only once named, with a valid postcode and a whole position', () => {
    const c = { ...champsDuLieu(nouveauLieu()), nom: 'Chalet' };
    const x = en.situation.editeur;
    expect(obstacleLieu({ ...c, nom: '  ' }, 'fr', x)).toBe('Give this place a name first.');
    expect(obstacleLieu({ ...c, code_postal: 'SW1A' }, 'uk', x)).toBe('Invalid UK postcode (e.g. SW1A 2AA).');
    expect(obstacleLieu({ ...c, lat: '45,2', lon: '1.5' }, 'fr', x)).toBeNull();
    expect(obstacleLieu({ ...c, lat: '45,2' }, 'fr', x)).toBe(x.coordonneeInvalide);
    expect(obstacleLieu({ ...c, lat: '95', lon: '1' }, 'fr', x)).toBe(x.coordonneeInvalide);
    expect(obstacleLieu(c, 'fr', x)).toBeNull();
    expect([lireCoordonnee('−1,25', 90), lireCoordonnee('', 90), lireCoordonnee('abc', 90)]).toEqual([-1.25, null, undefined]);
  });
});

describe('the scenarios of a place', () => {
  const s = (id: string, x: Partial<ScenarioPropose> = {}): ScenarioPropose => ({
    scenario: { id, titre: id, resume: `résumé ${id}` }, actif: false, propose: false, raisons: [], faites: 0, total: 0, ...x,
  });
  test('the common core apart, recommended then others, each in the order answered', () => {
    const r = repartirScenarios([s('socle', { propose: true }), s('tempete'), s('nucleaire', { propose: true }), s('coupure'), s('inondation', { propose: true })]);
    expect(r.socle?.scenario.id).toBe('socle');
    expect(r.recommandes.map((x) => x.scenario.id)).toEqual(['nucleaire', 'inondation']);
    expect(r.autres.map((x) => x.scenario.id)).toEqual(['tempete', 'coupure']);
  });
  test('switching off asks first only when done tasks would go', () => {
    expect(demandeConfirmation(s('a', { actif: true, faites: 1, total: 4 }))).toBe(true);
    expect(demandeConfirmation(s('a', { actif: true, faites: 0, total: 4 }))).toBe(false);
    expect(demandeConfirmation(s('a', { actif: false, faites: 2 }))).toBe(false);
  });
});

describe('household advice', () => {
  const r = (theme: string, niveau: string): Recommandation => ({ cle: `${theme}-${niveau}`, theme, niveau, texte: '' });
  test.each<[string, Recommandation[], number, number, boolean]>([
    ['place points are left out, three others open', [r('lieu', 'prioritaire'), r('foyer', 'conseille'), r('stocks', 'info'), r('foyer', 'info')], 0, 3, true],
    ['four others stay closed', [r('foyer', 'conseille'), r('stocks', 'info'), r('foyer', 'info'), r('stocks', 'conseille')], 0, 4, false],
    ['a priority one keeps them closed', [r('foyer', 'prioritaire'), r('stocks', 'info')], 1, 1, false],
  ])('%s', (_cas, liste, prioritaires, autres, ouvert) => {
    const c = conseilsFoyer(liste);
    expect([c.prioritaires.length, c.autres.length, c.ouvert]).toEqual([prioritaires, autres, ouvert]);
  });
});

describe('territory completion after a main place is saved', () => {
  function acces(page: IdTerritoire, stocke: { departement?: string | null; etat?: string | null; comte?: string | null } = {}) {
    return {
      territoirePage: () => page,
      departement: vi.fn(async () => stocke.departement ?? null),
      departements: vi.fn(async () => [{ code: '19' }, { code: '2A' }]),
      definirDepartement: vi.fn(async () => null),
      lireTerritoire: vi.fn(async () => ({ id: page, etat: stocke.etat ?? null, comte: stocke.comte ?? null })),
      choisirTerritoire: vi.fn(async () => null),
    };
  }
  test('France: a known département is stored only when none is set', async () => {
    const a = acces('fr');
    await completerTerritoireAvec(a, 'principal', '2A', null);
    expect(a.definirDepartement).toHaveBeenCalledWith('2A');
    for (const [role, code, stocke] of [['principal', '19', '87'], ['principal', '99', null], ['secondaire', '19', null]] as const) {
      const b = acces('fr', { departement: stocke });
      await completerTerritoireAvec(b, role, code, null);
      expect(b.definirDepartement).not.toHaveBeenCalled();
    }
  });
  test('elsewhere the state and county are filled, never replaced, and failures are ignored', async () => {
    const a = acces('us');
    await completerTerritoireAvec(a, 'principal', 'MT', 'Gallatin');
    expect(a.choisirTerritoire).toHaveBeenCalledWith('us', 'MT', 'Gallatin');
    const b = acces('us', { etat: 'WY', comte: null });
    await completerTerritoireAvec(b, 'principal', 'MT', 'Gallatin');
    expect(b.choisirTerritoire).not.toHaveBeenCalled();
    const c = { ...acces('us'), lireTerritoire: vi.fn(async () => Promise.reject('Command lire_territoire not found')) };
    await expect(completerTerritoireAvec(c, 'principal', 'MT', null)).resolves.toBeUndefined();
  });
});
