// Crash reports of the page: sent to the crash-report endpoint set at build
// time, with no user information, URLs cut before any query, and only while
// the user allows reports. Without an endpoint the client stays off.
import { api } from '../client/api';

declare const __RAPPORTS_URL__: string;
declare const __VERSION__: string;

type Fil = { categorie?: string; message?: string; url?: string; from?: string; to?: string; le: number };

const adresse = typeof __RAPPORTS_URL__ === 'string' ? __RAPPORTS_URL__ : '';
export const rapportsActifs = adresse !== '';
const version = `kavelo@${typeof __VERSION__ === 'string' ? __VERSION__ : '0'}`;

let permis = true;
const fil: Fil[] = [];

const couper = (u?: string) => (u === undefined ? u : u.split(/[?#]/)[0]);

export function noterFil(f: Omit<Fil, 'le'>) {
  fil.push({ ...f, url: couper(f.url), from: couper(f.from), to: couper(f.to), le: Date.now() / 1000 });
  if (fil.length > 50) fil.shift();
}

export function permettreRapports(v: boolean) {
  permis = v;
}

export function signalerErreur(erreur: unknown, geree: boolean) {
  if (!rapportsActifs || !permis) return;
  const e = erreur instanceof Error ? erreur : new Error(String(erreur));
  const evenement = {
    release: version,
    environment: 'production',
    level: 'error',
    tags: { couche: 'interface' },
    exception: { values: [{ type: e.name, value: e.message, stacktrace: e.stack ?? '', mechanism: { handled: geree } }] },
    breadcrumbs: fil.slice(),
    timestamp: Date.now() / 1000,
  };
  fetch(adresse, { method: 'POST', body: JSON.stringify(evenement), credentials: 'omit', headers: { 'Content-Type': 'application/json' } })
    .catch(() => {});
}

export function demarrerRapports() {
  if (!rapportsActifs) return;
  window.addEventListener('error', (e) => signalerErreur(e.error ?? e.message, false));
  window.addEventListener('unhandledrejection', (e) => signalerErreur(e.reason, false));
  api.rapportsActifs<boolean>().then((v) => permettreRapports(Boolean(v))).catch(() => {});
}
