// The messaging screen's rules: conversations and their tabs, grouping, the
// folded search and its highlights, the station's texts, distances and the
// SOS banners.
import { describe, expect, test } from 'vitest';
import {
  antenneOrdinaireS, bandeauxSos, cap, cleConversation, conversationInitiale, correspond, distanceEtCap, dureeAutonomie,
  estSuite, hex8, horsAscii, liaisonConfiguree, membresAccuse, nomNoeud, onglets, replier, surlignages, tempsRelatif, texteCoupure, TOUS,
  voyantPoste, type Contact, type EtatPoste, type Message,
} from '../../src/ecrans/messagerie/logique';

const T = new Date(2026, 5, 10, 12, 0, 0).getTime();

function message(x: Partial<Message>): Message {
  return { id: 1, le_ms: T, de: 0, vers: TOUS, genre: 'texte', texte: 't', etat: 'emis', lu: true, ...x };
}
function contact(noeud: number, x: Partial<Contact> = {}): Contact {
  return { noeud, indicatif: `C${noeud}`, tembra: true, vu_le_ms: 0, ...x };
}

describe('conversations', () => {
  test('a message belongs to the group, to its sender when received, else to its recipient', () => {
    expect(cleConversation(message({ vers: TOUS, de: 5, etat: 'recu' }))).toBe('groupe');
    expect(cleConversation(message({ vers: 9, de: 5, etat: 'recu' }))).toBe('5');
    expect(cleConversation(message({ vers: 9, de: 0, etat: 'remis' }))).toBe('9');
  });

  test('tabs: the group, then the latest exchanges, then the silent terminals; plain modules never', () => {
    const messages = [
      message({ id: 1, vers: 7, le_ms: T }),
      message({ id: 2, vers: 5, le_ms: T + 10, etat: 'recu', de: 5 }),
      message({ id: 3, vers: 7, le_ms: T + 5 }),
    ];
    const contacts = [contact(9), contact(11, { tembra: false }), contact(5)];
    expect(onglets(messages, contacts, 'groupe')).toEqual(['groupe', '5', '7', '9']);
    expect(onglets([], [], '42')).toEqual(['groupe', '42']);
  });

  test('the first conversation opened is that of the latest unread message', () => {
    expect(conversationInitiale([])).toBe('groupe');
    expect(conversationInitiale([
      message({ id: 1, etat: 'recu', lu: false, de: 5, vers: 3 }),
      message({ id: 2, etat: 'recu', lu: true, de: 6, vers: TOUS }),
    ])).toBe('5');
  });

  test('names: a callsign, else eight hex digits; every node reads as the whole group', () => {
    expect(hex8(0xabc)).toBe('!00000abc');
    expect(nomNoeud(0xabc, [], 'tout le groupe')).toBe('!00000abc');
    expect(nomNoeud(5, [contact(5, { indicatif: 'Ruche' })], 'x')).toBe('Ruche');
    expect(nomNoeud(5, [contact(5, { indicatif: '' })], 'x')).toBe('!00000005');
    expect(nomNoeud(TOUS, [], 'tout le groupe')).toBe('tout le groupe');
  });
});

describe('thread', () => {
  test('texts run together within five minutes, same sender, same day, both ways alike', () => {
    const a = message({ id: 1, etat: 'recu', de: 5, le_ms: T });
    expect(estSuite(a, message({ id: 2, etat: 'recu', de: 5, le_ms: T + 299_999 }))).toBe(true);
    expect(estSuite(a, message({ id: 2, etat: 'recu', de: 5, le_ms: T + 300_000 }))).toBe(false);
    expect(estSuite(a, message({ id: 2, etat: 'recu', de: 6, le_ms: T + 1 }))).toBe(false);
    expect(estSuite(a, message({ id: 2, etat: 'emis', le_ms: T + 1 }))).toBe(false);
    expect(estSuite(a, message({ id: 2, etat: 'recu', de: 5, genre: 'statut', le_ms: T + 1 }))).toBe(false);
    const minuit = new Date(2026, 5, 10, 23, 59, 0).getTime();
    expect(estSuite(message({ etat: 'recu', de: 5, le_ms: minuit }), message({ etat: 'recu', de: 5, le_ms: minuit + 120_000 }))).toBe(false);
  });

  test('the search folds accents and case, and highlights the original characters', () => {
    expect(replier('Été À LA Mer')).toBe('ete a la mer');
    const texte = "L'été arrive, été comme hiver";
    expect(surlignages(texte, 'ete').map(([a, b]) => texte.slice(a, b))).toEqual(['été', 'été']);
    expect(surlignages('œuf', 'œ')).toEqual([[0, 1]]);
    expect(surlignages('abc', '')).toEqual([]);
    expect(correspond(message({ texte: 'Rendez-vous' }), 'VOUS', 'Ruche', 'tout le groupe')).toBe(true);
    expect(correspond(message({ texte: 'Rendez-vous' }), 'ruche', 'Ruche', 'tout le groupe')).toBe(true);
    expect(correspond(message({ texte: 'Rendez-vous' }), '   ', 'Ruche', 'x')).toBe(false);
  });

  test('group receipts list the terminals heard and those that acknowledged, once each', () => {
    const m = message({ recu_par: [7, 5] });
    expect(membresAccuse(m, [contact(5), contact(9), contact(3, { tembra: false })])).toEqual([
      { noeud: 5, recu: true }, { noeud: 7, recu: true }, { noeud: 9, recu: false },
    ]);
    expect(membresAccuse(message({}), [])).toEqual([]);
  });
});

describe('the station', () => {
  const etat = (x: Partial<EtatPoste>): EtatPoste => ({
    connecte: false, port: '/dev/ttyACM0', liaison: 'usb', noeud: null, en_attente: 0, temps_disponible_s: 360, erreur: null,
    station_de_base: false, contacts: [], wifi: { actif: false, en_service: false, groupe: false, port: 48868, erreur: null, terminaux: [] },
    mode_licencie: false, batterie_module: null, reconnexion: false, maintenu: false, ...x,
  });
  const textes = {
    transport: (l: string) => ({ usb: 'USB' } as Record<string, string>)[l] ?? l,
    perdue: (t: string, d: string) => `Liaison ${t} perdue${d} : reconnexion automatique dès que le module répond.`,
    interrompue: (t: string, e: string) => `Liaison ${t} interrompue : ${e}`,
  };

  test('the light: connected green, reconnecting amber, cut off red, configured amber, else off', () => {
    expect(voyantPoste(etat({ connecte: true }), true)).toEqual({ voyant: 'allume', cas: 'connecte' });
    expect(voyantPoste(etat({ reconnexion: true, erreur: 'x' }), true)).toEqual({ voyant: 'ambre', cas: 'reconnexion' });
    expect(voyantPoste(etat({ erreur: 'x' }), true)).toEqual({ voyant: 'alerte', cas: 'deconnecte' });
    expect(voyantPoste(etat({}), true).voyant).toBe('ambre');
    expect(voyantPoste(null, false).voyant).toBe('');
  });

  test('the cut-off text names the transport and the error', () => {
    expect(texteCoupure(etat({ reconnexion: true, erreur: 'câble' }), textes)).toBe(
      'Liaison USB perdue (câble) : reconnexion automatique dès que le module répond.');
    expect(texteCoupure(etat({ reconnexion: true }), textes)).toBe('Liaison USB perdue : reconnexion automatique dès que le module répond.');
    expect(texteCoupure(etat({ erreur: 'non' }), textes)).toBe('Liaison USB interrompue : non');
    expect(texteCoupure(etat({ connecte: true, erreur: 'non' }), textes)).toBeNull();
  });

  test.each([
    ['/dev/ttyUSB0', false, 'usb'], [' ble:C0:FF:EE:00:00:02', false, 'bluetooth'], ['simulation', true, 'simulation'],
    ['wifi', false, 'wifi'], ['', true, 'wifi'], ['  ', false, ''], [undefined, undefined, ''],
  ])('a station never connected names the link its settings give: %j with Wi-Fi %j is %j', (port, wifi, liaison) => {
    expect(liaisonConfiguree(port, wifi)).toBe(liaison);
  });

  test('the ordinary airtime leaves out the quarter kept for statuses and distress', () => {
    expect(antenneOrdinaireS(360, false)).toBe(270);
    expect(antenneOrdinaireS(100, false)).toBe(10);
    expect(antenneOrdinaireS(60, false)).toBe(0);
    expect(antenneOrdinaireS(720, true)).toBe(540);
    expect(antenneOrdinaireS(null, false)).toBe(0);
  });

  test('durations, relative times and the accent advice', () => {
    const d = { minutes: (n: number) => `${n} min`, heures: (n: number) => `${n} h`, jours: (n: number) => `${n} j` };
    expect([59, 60, 89, 90, 2879, 2880, 3600].map((m) => dureeAutonomie(m, d))).toEqual(['59 min', '1 h', '1 h', '2 h', '48 h', '2 j', '3 j']);
    const r = { instant: 'now', minutes: (n: number) => `${n}m`, heures: (n: number) => `${n}h`, date: () => 'date' };
    expect(tempsRelatif(T - 59_000, T, r)).toBe('now');
    expect(tempsRelatif(T - 61_000, T, r)).toBe('1m');
    expect(tempsRelatif(T - 90 * 60_000, T, r)).toBe('2h');
    expect(tempsRelatif(T - 49 * 3_600_000, T, r)).toBe('date');
    expect(horsAscii('abc')).toBe(false);
    expect(horsAscii('é')).toBe(true);
  });

  test('distance and bearing from the own position', () => {
    const paris: [number, number] = [48.8566, 2.3522];
    expect(cap(paris, [49.8566, 2.3522])).toBe('N');
    expect(cap(paris, [48.8566, 1.3522])).toBe('O');
    expect(cap(paris, [47.9, 3.3])).toBe('SE');
    expect(cap(paris, [49.8566, 1.3522], ['N', 'NE', 'E', 'SE', 'S', 'SW', 'W', 'NW'])).toBe('NW');
    const f = (n: number, dec: number) => n.toFixed(dec).replace('.', ',');
    expect(distanceEtCap(paris, [48.8566, 2.3552], f, (d, p) => `${d} au ${p}`)).toBe('219 m au E');
    expect(distanceEtCap(paris, [48.95, 2.3522], f, (d, p) => `${d} au ${p}`)).toBe('10,4 km au N');
  });

  test('one SOS banner per sender of the last six hours, back with a newer SOS after being hidden', () => {
    const sos = (id: number, de: number, le_ms: number) => message({ id, de, le_ms, genre: 'sos', etat: 'recu' });
    const liste = [sos(1, 5, T - 7 * 3_600_000), sos(2, 5, T - 3_600_000), sos(3, 5, T - 60_000), sos(4, 5, T - 30_000), sos(5, 6, T)];
    const b = bandeauxSos(liste, new Set(), T);
    expect(b.map((x) => [x.de, x.dernier.id, x.nombre])).toEqual([[5, 4, 3], [6, 5, 1]]);
    expect(bandeauxSos(liste, new Set([4]), T).map((x) => x.de)).toEqual([6]);
    expect(bandeauxSos([...liste, sos(6, 5, T + 1)], new Set([4]), T + 2).map((x) => x.dernier.id)).toEqual([6, 5]);
  });
});
