// Crash reports of the page: sent to the crash-report endpoint set at build
// time, with no user information, URLs cut before any query, and only while
// the user allows reports. Without an endpoint the client stays off.
import { api } from '../client/api';

declare const __RAPPORTS_URL__: string;
declare const __VERSION__: string;

type Fil = { categorie?: string; message?: string; url?: string; from?: string; to?: string; le: number };

const adresse = typeof __RAPPORTS_URL__ === 'string' ? __RAPPORTS_URL__ : '';
const version = `kavelo@${typeof __VERSION__ === 'string' ? __VERSION__ : '0'}`;

const couper = (u?: string) => (u === undefined ? u : u.split(/[?#]/)[0]);

export type Rapporteur = {
  actif: boolean;
  noterFil: (f: Omit<Fil, 'le'>) => void;
  permettre: (v: boolean) => void;
  signaler: (erreur: unknown, geree: boolean) => void;
};

// A reporter posting to `vers` (none: it stays off) through `poster`.
export function creerRapporteur(vers: string, poster: (corps: string) => void): Rapporteur {
  let permis = true;
  const fil: Fil[] = [];
  return {
    actif: vers !== '',
    noterFil(f) {
      fil.push({ ...f, url: couper(f.url), from: couper(f.from), to: couper(f.to), le: Date.now() / 1000 });
      if (fil.length > 50) fil.shift();
    },
    permettre(v) {
      permis = v;
    },
    signaler(erreur, geree) {
      if (vers === '' || !permis) return;
      const e = erreur instanceof Error ? erreur : new Error(String(erreur));
      poster(JSON.stringify({
        release: version,
        environment: 'production',
        level: 'error',
        tags: { couche: 'interface' },
        exception: { values: [{ type: e.name, value: e.message, stacktrace: e.stack ?? '', mechanism: { handled: geree } }] },
        breadcrumbs: fil.slice(),
        timestamp: Date.now() / 1000,
      }));
    },
  };
}

const rapporteur = creerRapporteur(adresse, (corps) => {
  fetch(adresse, { method: 'POST', body: corps, credentials: 'omit', headers: { 'Content-Type': 'application/json' } })
    .catch(() => {});
});

export const rapportsActifs = rapporteur.actif;
export const noterFil = rapporteur.noterFil;
export const permettreRapports = rapporteur.permettre;
export const signalerErreur = rapporteur.signaler;

// The settings' switch: the back end's answer is what the page's reporter follows, at once.
export async function reglerRapports(
  actifs: boolean,
  regler: (actifs: boolean) => Promise<boolean> = (a) => api.reglerRapports<boolean>(a),
  r: Rapporteur = rapporteur,
): Promise<boolean> {
  const v = await regler(actifs);
  r.permettre(v);
  return v;
}

export function demarrerRapports() {
  if (!rapportsActifs) return;
  window.addEventListener('error', (e) => signalerErreur(e.error ?? e.message, false));
  window.addEventListener('unhandledrejection', (e) => signalerErreur(e.reason, false));
  api.rapportsActifs<boolean>().then((v) => permettreRapports(Boolean(v))).catch(() => {});
}
