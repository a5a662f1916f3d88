// @vitest-environment jsdom
// The radio settings' rules: a typed port forgets the Bluetooth module, the
// GPS never offered the module's port, the quick messages as saved, the
// share of position sharing in the airtime budget, the listening meter, the
// journal's bound and an unplugged input; the private channel's module card.
import { describe, expect, test } from 'vitest';
import { etatModuleCanal, type VueCanalPrive } from '../../src/ecrans/liaison/regles-liaison';
import {
  ajouterTransmission, messagesRapides, niveauDb, optionsEntrees, partPartage, portsGps, portTape, positionJauge,
  type Transmission,
} from '../../src/ecrans/parametres/regles-parametres';

describe('the module and GPS ports', () => {
  test.each([
    ['a Bluetooth module then a typed port', { port: 'ble:AA:BB:CC:DD:EE:FF', nom_module: 'T-Echo' }, '/dev/ttyUSB0'],
    ['simulation then cleared', { port: 'simulation', nom_module: '' }, ''],
  ])('%s: the name goes', (_nom, avant, tape) => {
    expect(portTape({ ...avant, indicatif: 'Renard' }, tape)).toEqual({ port: tape, nom_module: '', indicatif: 'Renard' });
  });
  test.each([
    [['/dev/ttyACM0', '/dev/ttyUSB0'], '/dev/ttyUSB0', ['/dev/ttyACM0']],
    [['/dev/ttyACM0', '/dev/ttyUSB0'], ' /dev/ttyUSB0 ', ['/dev/ttyACM0']],
    [['/dev/ttyACM0'], '', ['/dev/ttyACM0']],
    [[], 'simulation', []],
  ])('ports %j with the module on %j offer %j for the GPS', (ports, module, attendus) => {
    expect(portsGps(ports, module)).toEqual(attendus);
  });
  test('quick messages: trimmed, blank lines dropped', () => {
    expect(messagesRapides('  RAS \n\n   \nBesoin d’eau\n')).toEqual(['RAS', 'Besoin d’eau']);
  });
});

describe('the airtime share of position sharing', () => {
  const budget = { budget_heure_s: 360, textes_par_heure: 230, temps_sos_ms: 560, temps_statut_ms: 440, temps_position_ms: 560, temps_texte_ms: 1170 };
  test('every 5 minutes costs twelve times every 60', () => {
    expect(partPartage(budget, 5)).toBeCloseTo(12 * partPartage(budget, 60), 10);
    expect(partPartage(budget, 5)).toBeCloseTo(1.8667, 3);
    expect(partPartage(budget, 60)).toBeCloseTo(0.1556, 3);
  });
  test.each([[0], [-5], [Number.NaN]])('an interval of %s shares nothing', (n) => {
    expect(partPartage(budget, n)).toBe(0);
  });
});

describe('the listening meter', () => {
  test.each([
    [0, -120, 0],
    [1e-9, -120, 0],
    [0.001, -60, 0],
    [0.1, -20, 66.667],
    [1, 0, 100],
    [2, 6.0206, 100],
    [null, -60, 0],
  ])('niveau %s is %s dB, the bar at %s %%', (niveau, db, barre) => {
    expect(niveauDb(niveau)).toBeCloseTo(db, 3);
    expect(positionJauge(niveauDb(niveau))).toBeCloseTo(barre, 2);
  });
  test('a threshold of -60 dB puts the mark at the left end, -10 dB at five sixths', () => {
    expect(positionJauge(-60)).toBe(0);
    expect(positionJauge(-10)).toBeCloseTo(83.333, 2);
  });
});

describe('the journal of transmissions', () => {
  const tr = (i: number): Transmission => ({ debut_ms: 1_800_000_000_000 + i * 1000, duree_ms: 1500, canal: 'PMR 446 canal 3', texte: `t${i}` });
  test('the 201st pushes the oldest out, the newest first', () => {
    let liste: Transmission[] = [];
    for (let i = 0; i < 200; i++) liste = ajouterTransmission(liste, tr(i));
    expect(liste).toHaveLength(200);
    expect(liste[199].texte).toBe('t0');
    liste = ajouterTransmission(liste, tr(200));
    expect(liste).toHaveLength(200);
    expect(liste[0].texte).toBe('t200');
    expect(liste[199].texte).toBe('t1');
  });
  test.each([
    [['Micro'], 'Récepteur USB', [['', false], ['Micro', false], ['Récepteur USB', true]]],
    [['Micro', 'Récepteur USB'], 'Récepteur USB', [['', false], ['Micro', false], ['Récepteur USB', false]]],
    [['Micro'], '', [['', false], ['Micro', false]]],
  ])('inputs %j with %j saved', (entrees, choisie, attendues) => {
    expect(optionsEntrees(entrees, choisie).map((o) => [o.valeur, o.debranchee])).toEqual(attendues);
  });
});

describe('the private channel’s module card', () => {
  const module = (m: Partial<NonNullable<VueCanalPrive['module']>>): NonNullable<VueCanalPrive['module']> => ({
    nom: 'Renards', public: false, canal_conforme: true, preset_conforme: true, region_conforme: true, mode_licencie: false, ...m,
  });
  const groupe = { nom: 'Renards', prereglage: 'long-slow', empreinte: '0A1B-2C3D', lien: 'l', qr_svg: '', region: 'EU_868' };
  test.each([
    ['not connected', { groupe, connecte: false, module: null }, 'non-connecte'],
    ['no report yet', { groupe, connecte: true, module: null }, 'attente'],
    ['licensed', { groupe, connecte: true, module: module({ canal_conforme: false, mode_licencie: true }) }, 'licencie'],
    ['on the channel', { groupe, connecte: true, module: module({}) }, 'conforme'],
    ['LoRa not reported', { groupe, connecte: true, module: module({ preset_conforme: null, region_conforme: null }) }, 'conforme'],
    ['public', { groupe, connecte: true, module: module({ nom: '', public: true, canal_conforme: false }) }, 'public'],
    ['other band', { groupe, connecte: true, module: module({ preset_conforme: false, region_conforme: false }) }, 'autre-region'],
    ['other preset', { groupe, connecte: true, module: module({ preset_conforme: false }) }, 'autre-prereglage'],
    ['other channel', { groupe, connecte: true, module: module({ nom: 'Voisins', canal_conforme: false, preset_conforme: false }) }, 'autre-canal'],
  ] as const)('%s', (_nom, vue, genre) => {
    expect(etatModuleCanal(vue as VueCanalPrive).genre).toBe(genre);
  });
});
