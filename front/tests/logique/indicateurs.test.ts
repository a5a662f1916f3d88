import { describe, expect, test } from 'vitest';
import {
  ABSENTE, casAssistant, casVoyant, lecture, type CasAssistant, type CasVoyant, type EtatRadio, type Lecture, type Statut,
} from '../../src/cadre/regles-cadre';

describe('what an indicator read', () => {
  test.each([
    ['an answer', () => Promise.resolve({ connecte: true }), { connecte: true }],
    ['its own command not built', () => Promise.reject('Command etat_radio not found'), ABSENTE],
    ['another command not built', () => Promise.reject('Command ports_series not found'), null],
    ['a refusal of the command itself', () => Promise.reject('Liaison impossible'), null],
    ['a transport failure', () => Promise.reject(new Error('Command etat_radio not found')), null],
  ])('%s', async (_cas, appel, attendu) => {
    expect(await lecture('etat_radio', appel())).toEqual(attendu);
  });
});

describe('the radio lamp', () => {
  const connectee: EtatRadio = { connecte: true, port: '/dev/ttyUSB0', contacts: [] };
  test.each<[string, Lecture<EtatRadio>, Lecture<unknown[]>, CasVoyant]>([
    ['neither command built', ABSENTE, ABSENTE, 'aVenir'],
    ['no state command', ABSENTE, [], 'aVenir'],
    ['no port command', { connecte: false }, ABSENTE, 'aVenir'],
    ['no state command, a port found', ABSENTE, [{ port: '/dev/ttyUSB0' }], 'detecte'],
    ['no port command, connected', connectee, ABSENTE, 'connectee'],
    ['no port command, simulated', { connecte: true, port: 'simulation' }, ABSENTE, 'simulee'],
    ['no port command, link lost', { connecte: false, erreur: 'port fermé' }, ABSENTE, 'coupee'],
    ['both answer: nothing plugged', { connecte: false }, [], 'absente'],
    ['both failed otherwise', null, null, 'absente'],
    ['both answer: a port', { connecte: false }, [{}], 'detecte'],
  ])('%s', (_cas, etat, ports, attendu) => {
    expect(casVoyant(etat, ports)).toBe(attendu);
  });
});

describe('the assistant lamp', () => {
  test.each<[string, Lecture<Statut>, CasAssistant]>([
    ['command not built', ABSENTE, 'aVenir'],
    ['active', { assistant: { actif: true, modele: 'm' } }, 'actif'],
    ['idle', { assistant: { actif: false } }, 'veille'],
    ['failed otherwise', null, 'veille'],
  ])('%s', (_cas, statut, attendu) => {
    expect(casAssistant(statut)).toBe(attendu);
  });
});
