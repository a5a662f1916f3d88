// @vitest-environment jsdom
// The file-sharing panel's rules: sizes, rates and percentages as the panel
// writes them, the names of recipients and of the received folder, the
// limit as typed, which actions each state of a received transfer offers,
// and what a search for new files says it found.
import './en-francais';
import { describe, expect, test } from 'vitest';
import {
  actionsTransfert, bilanRecherche, debitPartage, destinataireValable, limiteSaisie, nomDestinataire, nomDossier, pourcentage,
  rechercheFinie, suiteEtat, taillePartage, TOUT_LE_GROUPE, type TerminalPartageVu, type TransfertVu, type VuePartage,
} from '../../src/ecrans/partage/regles-partage';

const sp = (s: string) => s.replace(/\u202f|\u00a0/g, ' ');

describe('sizes, rates and percentages', () => {
  test.each([
    [0, '0 octet'],
    [1, '1 octet'],
    [30, '30 octets'],
    [999, '999 octets'],
    [1000, '1 ko'],
    [1499, '1 ko'],
    [300_000, '300 ko'],
    [999_499, '999 ko'],
    [1_000_000, '1 Mo'],
    [2_000_000, '2 Mo'],
    [50_000_000, '50 Mo'],
    [1_499_999_999, '1,5 Go'],
    [12_000_000_000, '12 Go'],
  ])('%d bytes read %j', (octets, attendu) => {
    expect(sp(taillePartage(octets))).toBe(attendu);
  });
  test.each([
    [500, '1 ko/s'],
    [999_000, '999 ko/s'],
    [1_000_000, '1 Mo/s'],
    [12_340_000, '12,3 Mo/s'],
  ])('%d bytes per second read %j', (debit, attendu) => {
    expect(sp(debitPartage(debit))).toBe(attendu);
  });
  test.each([
    [0, 0, 0],
    [5, 0, 100],
    [1, 3, 33],
    [2, 3, 67],
    [30, 10, 100],
  ])('%d of %d is %d %%', (fait, total, p) => {
    expect(pourcentage(fait, total)).toBe(p);
  });
});

describe('recipients and the limit', () => {
  const wifi = [{ noeud: 7, indicatif: 'Cuisine' }];
  const contacts = [{ noeud: 7, indicatif: 'Autre nom' }, { noeud: 9, indicatif: 'Grange' }];
  test('names from the Wi-Fi terminals first, then the contacts, then the node in hexadecimal', () => {
    expect(nomDestinataire(TOUT_LE_GROUPE, wifi, contacts)).toBe('Tout le groupe');
    expect(nomDestinataire(7, wifi, contacts)).toBe('Cuisine');
    expect(nomDestinataire(9, wifi, contacts)).toBe('Grange');
    expect(nomDestinataire(0xabc, wifi, contacts)).toBe('!00000abc');
  });
  test('a recipient that leaves the Wi-Fi falls back to the group', () => {
    expect(destinataireValable(7, wifi)).toBe(7);
    expect(destinataireValable(9, wifi)).toBe(TOUT_LE_GROUPE);
  });
  test.each([
    ['0', 100, null],
    ['-3', 100, null],
    ['', 100, null],
    ['abc', 100, null],
    ['100', 100, null],
    ['1', 100, 1],
    ['2.6', 100, 3],
    ['5000', 100, 1000],
  ])('typed %j with the limit at %d sends %j', (texte, actuelle, attendu) => {
    expect(limiteSaisie(texte, actuelle)).toBe(attendu);
  });
});

describe('a received transfer', () => {
  const tr = (etat: TransfertVu['etat'], autres: Partial<TransfertVu> = {}): TransfertVu => ({
    id: 'x', source: 1, indicatif: 'Salon', genre: 'fichier', nom: 'carte.bin', octets: 1000, pour: TOUT_LE_GROUPE, fait: 0,
    debit: 0, etat, erreur: null, chemin: null, ...autres,
  });
  test.each([
    [tr('propose'), ['recevoir', 'refuser']],
    [tr('en-attente'), ['interrompre']],
    [tr('en-cours'), ['interrompre']],
    [tr('interrompu'), ['recevoir', 'abandonner']],
    [tr('interrompu', { fait: 10 }), ['reprendre', 'abandonner']],
    [tr('erreur', { fait: 10 }), ['recevoir', 'abandonner']],
    [tr('refuse', { fait: 10 }), ['reprendre', 'abandonner']],
    [tr('termine'), ['exporter', 'retirer']],
    [tr('termine', { nom: 'TRACE.GPX' }), ['importer', 'exporter', 'retirer']],
    [tr('termine', { genre: 'pack', nom: 'a.gpx' }), ['retirer']],
  ])('%j offers %j', (transfert, actions) => {
    expect(actionsTransfert(transfert)).toEqual(actions);
  });
  test('its state line: progress and rate while receiving, what is already there otherwise', () => {
    expect(sp(suiteEtat(tr('en-cours', { fait: 250, debit: 2_000_000 })))).toBe(' · 25 % · 2 Mo/s');
    expect(sp(suiteEtat(tr('en-cours', { fait: 250, debit: 0 })))).toBe(' · 25 %');
    expect(sp(suiteEtat(tr('interrompu', { fait: 300_000, octets: 1_000_000 })))).toBe(' · 300 ko déjà reçus');
    expect(suiteEtat(tr('termine', { fait: 1000 }))).toBe('');
  });
});

describe('the received folder and a search for new files', () => {
  test.each([
    ['/home/ana/Kavelo/recus', 'recus'],
    ['/home/ana/Kavelo/recus/', 'recus'],
    ['C:\\Kavelo\\recus', 'recus'],
    ['recus', 'recus'],
  ])('%j is named %j', (chemin, nom) => {
    expect(nomDossier(chemin)).toBe(nom);
  });

  const terminal = (noeud: number, autres: Partial<TerminalPartageVu> = {}): TerminalPartageVu => ({
    noeud, indicatif: `T${noeud}`, vu_le_ms: 100, fichiers: 0, erreur: null, ...autres,
  });
  const vue = (terminaux: TerminalPartageVu[], receptions: Partial<TransfertVu>[] = []): VuePartage => ({
    en_service: true, port: 48869, erreur: null, reglages: { limite_mo: 100, reception_auto: true },
    receptions: receptions.map((r) => ({
      id: 'x', source: 1, indicatif: '', genre: 'fichier', nom: 'n', octets: 1, pour: TOUT_LE_GROUPE, fait: 0, debit: 0,
      etat: 'en-attente', erreur: null, chemin: null, ...r,
    })),
    envois: [], exports: [], dossier_recus: '/r/recus', libre: null, terminaux,
  });

  test('it is over once every terminal listed before was asked again; one gone is not waited for', () => {
    const avant = vue([terminal(1), terminal(2, { vu_le_ms: null })]);
    expect(rechercheFinie(avant, vue([terminal(1), terminal(2, { vu_le_ms: 300 })]))).toBe(false);
    expect(rechercheFinie(avant, vue([terminal(1, { vu_le_ms: 200 }), terminal(2, { vu_le_ms: null })]))).toBe(false);
    expect(rechercheFinie(avant, vue([terminal(1, { vu_le_ms: 200 }), terminal(2, { vu_le_ms: 300 })]))).toBe(true);
    expect(rechercheFinie(avant, vue([terminal(1, { vu_le_ms: 200 })]))).toBe(true);
  });

  test('it says, terminal by terminal, what each offers and how much of it is new, or why it could not be asked', () => {
    const avant = vue([terminal(1), terminal(2), terminal(3), terminal(4), terminal(5)], [{ id: 'ancien', source: 1 }]);
    const apres = vue(
      [
        terminal(1, { vu_le_ms: 200, fichiers: 3 }),
        terminal(2, { vu_le_ms: 200, fichiers: 0 }),
        terminal(3, { vu_le_ms: 200, fichiers: 1, erreur: 'T3 ne répond pas.' }),
        terminal(4),
        terminal(5, { vu_le_ms: 200, fichiers: 1 }),
      ],
      [{ id: 'ancien', source: 1 }, { id: 'neuf', source: 1 }, { id: 'neuf2', source: 1 }, { id: 'deja', source: 5 }],
    );
    avant.receptions.push({ ...apres.receptions[3] });
    expect(bilanRecherche(avant, apres)).toBe(
      'T1 propose 3 fichiers, dont 2 nouveaux. T2 ne propose aucun fichier à ce poste. T3 ne répond pas. '
        + 'T4 n’a pas encore répondu. T5 propose 1 fichier, déjà dans la liste.',
    );
    expect(bilanRecherche(avant, vue([]))).toBe(
      'Aucun autre terminal du groupe n’est sur ce Wi-Fi : rien à chercher pour l’instant.',
    );
  });
});
