// The writing-aid panel's states and texts: a streamed message replaces the
// previous one, a failed note keeps the written text, the count of lines
// left out agrees in both languages, and the availability reads the
// assistant's part of the status.
import { describe, expect, test } from 'vitest';
import { disponibilite, REPOS, redaction, texteANoter, type EtatRedaction, type EvenementRedaction } from '../../src/composants/redaction';
import { en } from '../../src/langues/en';
import { fr } from '../../src/langues/fr';

const resultat = { texte: 'Situation\n- [08:00] Départ', nombres_ajoutes: ['41'], nombres_perdus: [], lignes_ignorees: 1 };

function suite(...evenements: EvenementRedaction[]): EtatRedaction {
  return evenements.reduce(redaction, REPOS);
}

describe('writing-aid panel', () => {
  test('each streamed message replaces the previous one, and the answer replaces them', () => {
    expect(suite({ type: 'commencer' })).toEqual({ phase: 'redaction', texte: null });
    expect(suite({ type: 'commencer' }, { type: 'message', texte: 'Sit' }, { type: 'message', texte: 'Situation' }))
      .toEqual({ phase: 'redaction', texte: 'Situation' });
    const fini = suite({ type: 'commencer' }, { type: 'message', texte: 'Sit' }, { type: 'reponse', resultat });
    expect(fini).toEqual({ phase: 'fini', resultat, note: 'aucune', erreur: null });
    // A late message after the answer changes nothing.
    expect(redaction(fini, { type: 'message', texte: 'x' })).toBe(fini);
  });

  test('a failed writing returns to the button with its text; a new start clears it', () => {
    const echec = suite({ type: 'commencer' }, { type: 'echec', erreur: 'Aucun modèle' });
    expect(echec).toEqual({ phase: 'repos', erreur: 'Aucun modèle' });
    expect(redaction(echec, { type: 'commencer' })).toEqual({ phase: 'redaction', texte: null });
  });

  test('a failed logbook call keeps the result and lets the note be tried again', () => {
    const apres = suite({ type: 'commencer' }, { type: 'reponse', resultat }, { type: 'noter' }, { type: 'echecNote', erreur: 'Coffre verrouillé' });
    expect(apres).toEqual({ phase: 'fini', resultat, note: 'aucune', erreur: 'Coffre verrouillé' });
    const notee = suite({ type: 'commencer' }, { type: 'reponse', resultat }, { type: 'noter' }, { type: 'notee' });
    expect(notee).toMatchObject({ note: 'notee' });
    // Noted once: a second press does nothing.
    expect(redaction(notee, { type: 'noter' })).toBe(notee);
    expect(redaction(notee, { type: 'fermer' })).toEqual(REPOS);
  });

  test('the noted text is the heading, a line feed and the text', () => {
    expect(texteANoter('Point de situation : Crue, 18/12 09:30', 'Texte')).toBe('Point de situation : Crue, 18/12 09:30\nTexte');
  });

  test.each([
    [1, "1 ligne parmi les plus anciennes n'a pas été lue, faute de place.", '1 of the oldest lines was not read, for lack of room.'],
    [3, "3 lignes parmi les plus anciennes n'ont pas été lues, faute de place.", '3 of the oldest lines were not read, for lack of room.'],
  ])('%i line(s) left out', (n, francais, anglais) => {
    expect(fr.aides.lignesIgnorees(n)).toBe(francais);
    expect(en.aides.lignesIgnorees(n)).toBe(anglais);
  });

  test.each([
    [{ assistant: { index_present: true, modele_recherche: true, palier: 'leger' } }, true],
    [{ assistant: { index_present: false, modele_recherche: true, palier: 'leger' } }, false],
    [{ assistant: { index_present: true, modele_recherche: false, palier: 'leger' } }, false],
    [{ assistant: { index_present: true, modele_recherche: true, palier: 'extraits-seuls' } }, false],
    [null, false],
  ])('writing aids available from %j: %s', (statut, attendu) => {
    expect(disponibilite(statut).redaction).toBe(attendu);
  });
});
