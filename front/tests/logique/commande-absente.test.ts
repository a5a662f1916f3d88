import { describe, expect, test } from 'vitest';
import { commandeAbsente } from '../../src/client/absente';

describe('a command not built yet', () => {
  test.each([
    ['Command etat_radio not found', 'etat_radio', true],
    ['plugin versions not found', 'plugin:versions|verifier', true],
    ['Command plugin:versions|verifier not found', 'plugin:versions|verifier', true],
    // Another command's text, a near text, a refusal of the command itself.
    ['Command ports_series not found', 'etat_radio', false],
    ['Command etat_radio not found.', 'etat_radio', false],
    ['command etat_radio not found', 'etat_radio', false],
    ['plugin versions not found', 'etat_radio', false],
    ['plugin systeme not found', 'plugin:versions|verifier', false],
    ['Command plugin:updater|check not allowed by ACL', 'plugin:updater|check', false],
    ['Lieu introuvable.', 'habitations', false],
  ])('%j for %s: %s', (texte, nom, attendu) => {
    expect(commandeAbsente(texte, nom)).toBe(attendu);
  });

  test('only a text refusal counts', () => {
    expect(commandeAbsente(new Error('Command etat_radio not found'), 'etat_radio')).toBe(false);
    expect(commandeAbsente(null, 'etat_radio')).toBe(false);
  });
});
