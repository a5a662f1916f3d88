// Settings rules without texts: the tab to open, the text sizes offered, the
// assistant's idle delay, decimal byte sizes and the saving estimates.
import { ecrireSession } from '../../navigation/requetes';

export const ONGLETS_PARAMETRES = [
  'messagerie', 'appareils', 'notifications', 'transcription', 'mises-a-jour', 'credits', 'securite', 'support', 'general',
] as const;
export type OngletParametres = (typeof ONGLETS_PARAMETRES)[number];

// Tabs whose content this version does not build yet: they show the frame's note.
export const ONGLETS_A_VENIR: ReadonlySet<OngletParametres> = new Set([]);

// A stored tab opens itself; anything else opens the first tab that has content.
export function ongletInitial(valeur: string | null): OngletParametres {
  if ((ONGLETS_PARAMETRES as readonly string[]).includes(valeur ?? '')) return valeur as OngletParametres;
  return ONGLETS_PARAMETRES.find((o) => !ONGLETS_A_VENIR.has(o)) ?? ONGLETS_PARAMETRES[0];
}

// Opens a tab of the settings the next time they mount, and now if they are shown.
export function ouvrirOngletParametres(onglet: string): void {
  ecrireSession('kavelo.parametres.onglet', onglet);
  window.dispatchEvent(new CustomEvent('kavelo-onglet-parametres', { detail: onglet }));
}

// Asks the Messages tab to search for a radio module as soon as it is shown.
export function chercherModulesRadio(): void {
  ecrireSession('kavelo.parametres.recherche-modules', '1');
  ouvrirOngletParametres('messagerie');
  window.dispatchEvent(new CustomEvent('kavelo-recherche-modules'));
}

export const TAILLES_TEXTE = [90, 100, 115, 130, 150, 175, 200];

// The sizes offered, with a stored size outside the list in its numeric place.
export function optionsTaille(stockee: number): number[] {
  return TAILLES_TEXTE.includes(stockee) || !Number.isFinite(stockee)
    ? [...TAILLES_TEXTE]
    : [...TAILLES_TEXTE, stockee].sort((a, b) => a - b);
}

// The assistant's idle delay typed in the field: 1 to 5, anything else 1.
export function veilleIa(texte: string): number {
  const t = texte.trim().replace(',', '.');
  const n = t === '' ? Number.NaN : Number(t);
  if (!Number.isFinite(n)) return 1;
  return Math.min(5, Math.max(1, Math.round(n)));
}

// Decimal units: Go from 10^9, Mo from 10^6 (one decimal at most), ko from 10^3 (none), else o.
export function tailleOctets(
  n: number, nombre: (x: number, decimales: number) => string,
  unites: { go: (x: string) => string; mo: (x: string) => string; ko: (x: string) => string; o: (x: string) => string },
): string {
  if (n >= 1e9) return unites.go(nombre(n / 1e9, 1));
  if (n >= 1e6) return unites.mo(nombre(n / 1e6, 1));
  if (n >= 1e3) return unites.ko(nombre(n / 1e3, 0));
  return unites.o(nombre(n, 0));
}

// A saving figure: under 0.01 "less than 0.01", under 1 two decimals, else one.
export function chiffreEconomie(x: number, nombre: (x: number, decimales: number) => string, moinsDe: (n: string) => string): string {
  if (x < 0.01) return moinsDe(nombre(0.01, 2));
  return x < 1 ? nombre(x, 2) : nombre(x, 1);
}

// The language that goes with a territory.
export const langueDuTerritoire = (id: string) => (id === 'us' ? 'en' : id === 'uk' ? 'en-GB' : 'fr');

export type Coordonnees = { lat: number | null; lon: number | null };

// The two fallback-position fields: both blank (no position), or each a
// number written with a point or a comma within its range; anything else,
// or only one of them, is refused.
export function coordonneesSecours(lat: string, lon: string): Coordonnees | 'invalide' {
  const lire = (texte: string, borne: number): number | null | 'invalide' => {
    const v = texte.trim();
    if (v === '') return null;
    if (!/^[-+]?(\d+([.,]\d*)?|[.,]\d+)$/.test(v)) return 'invalide';
    const n = Number(v.replace(',', '.'));
    return Math.abs(n) <= borne ? n : 'invalide';
  };
  const a = lire(lat, 90);
  const b = lire(lon, 180);
  if (a === 'invalide' || b === 'invalide' || (a === null) !== (b === null)) return 'invalide';
  return { lat: a, lon: b };
}

// The module's port typed by hand: a Bluetooth module chosen before is no longer named.
export function portTape<M extends { port: string; nom_module: string }>(messagerie: M, port: string): M {
  return { ...messagerie, port, nom_module: '' };
}

// The GPS receiver's suggestions: every serial port but the module's.
export function portsGps(ports: readonly string[], portModule: string): string[] {
  const module = portModule.trim();
  return ports.filter((p) => p !== module);
}

export const INTERVALLES_POSITION = [5, 15, 30, 60, 120] as const;
export const PREREGLAGES = ['long-fast', 'long-slow', 'medium-fast'] as const;

export type BudgetRadio = {
  budget_heure_s: number;
  textes_par_heure: number;
  temps_sos_ms: number;
  temps_statut_ms: number;
  temps_position_ms: number;
  temps_texte_ms: number;
};

// The share of the hourly budget that sharing the position takes, in percent.
export function partPartage(budget: BudgetRadio, intervalleMin: number): number {
  if (!(intervalleMin > 0) || !(budget.budget_heure_s > 0)) return 0;
  return ((60 / intervalleMin) * (budget.temps_position_ms / 1000)) / budget.budget_heure_s * 100;
}

// Quick messages as saved: trimmed, the blank lines dropped.
export function messagesRapides(texte: string): string[] {
  return texte.split('\n').map((l) => l.trim()).filter((l) => l !== '');
}

// Listening: the level in dB of a linear amplitude (never below -120 dB),
// -60 dB before any report.
export function niveauDb(niveau: number | null | undefined): number {
  if (niveau === null || niveau === undefined || !Number.isFinite(niveau)) return -60;
  return 20 * Math.log10(Math.max(niveau, 1e-6));
}

// Where a level sits on the meter, 0 (-60 dB) to 100 (0 dB), clamped.
export function positionJauge(db: number): number {
  return Math.min(100, Math.max(0, ((db + 60) / 60) * 100));
}

export type Transmission = { debut_ms: number; duree_ms: number; canal: string; texte: string };
export const MAX_TRANSMISSIONS = 200;

// A transmission told by event goes first; the oldest beyond 200 go.
export function ajouterTransmission(liste: readonly Transmission[], t: Transmission): Transmission[] {
  return [t, ...liste].slice(0, MAX_TRANSMISSIONS);
}

// The inputs offered: the system default, each listed one, and a saved one
// no longer listed, kept and marked unplugged.
export function optionsEntrees(entrees: readonly string[], choisie: string): { valeur: string; debranchee: boolean }[] {
  const options = [{ valeur: '', debranchee: false }, ...entrees.map((e) => ({ valeur: e, debranchee: false }))];
  if (choisie !== '' && !entrees.includes(choisie)) options.push({ valeur: choisie, debranchee: true });
  return options;
}

// One module found by a Bluetooth search.
export type ModuleBluetooth = { id: string; nom: string; rssi: number | null; appaire: boolean | null };

// A heard module's signal: strong from -70 dBm up, fair from -85 up, weak
// below; none for a module linked already (no signal reading).
export function forceSignal(rssi: number | null): 'fort' | 'correct' | 'faible' | null {
  if (rssi === null) return null;
  if (rssi >= -70) return 'fort';
  if (rssi >= -85) return 'correct';
  return 'faible';
}

// The module named by a port setting "ble:<id>", or none.
export function moduleDuPort(port: string): string | null {
  const t = port.trim();
  return t.startsWith('ble:') && t.slice(4).trim() !== '' ? t.slice(4).trim() : null;
}
