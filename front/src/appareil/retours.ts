// Feedback sounds and vibrations, and the log of the energy they cost, so
// that the settings can show what switching them off would save.
import { apiTerrain } from '../client/api';
import { jourLocal } from '../langues/formats';
import { instantane, systeme } from './appareil';

export type Ton = { f: number; fin?: number; t?: number; d: number; forme?: OscillatorType; v?: number };
type Retour = { tons: Ton[]; effet: string; motif: number[] };

const carre = 'square' as const;
const triangle = 'triangle' as const;
const scie = 'sawtooth' as const;

export const RETOURS = {
  tic: { tons: [{ f: 1900, d: 0.016, forme: carre, v: 0.35 }], effet: 'tic', motif: [8] },
  ouverture: { tons: [{ f: 620, d: 0.04, forme: carre, v: 0.4 }, { f: 930, t: 0.045, d: 0.05, forme: carre, v: 0.4 }], effet: 'clic', motif: [14] },
  fermeture: { tons: [{ f: 930, d: 0.03, forme: carre, v: 0.3 }, { f: 620, t: 0.035, d: 0.04, forme: carre, v: 0.3 }], effet: 'tic', motif: [8] },
  selection: { tons: [{ f: 1400, fin: 1750, d: 0.045, forme: triangle, v: 0.9 }], effet: 'clic', motif: [14] },
  validation: { tons: [{ f: 880, d: 0.06, forme: triangle, v: 1 }, { f: 1320, t: 0.07, d: 0.1, forme: triangle, v: 1 }], effet: 'double', motif: [14, 60, 14] },
  annulation: { tons: [{ f: 540, fin: 360, d: 0.1, forme: triangle, v: 1 }], effet: 'tic', motif: [10] },
  alerte: { tons: [{ f: 220, d: 0.09, forme: scie, v: 0.35 }, { f: 220, t: 0.13, d: 0.09, forme: scie, v: 0.35 }], effet: 'alerte', motif: [60, 70, 60] },
  notification: { tons: [{ f: 740, d: 0.055, forme: triangle, v: 0.55 }, { f: 988, t: 0.07, d: 0.085, forme: triangle, v: 0.55 }], effet: 'double', motif: [20, 50, 25] },
  coche: { tons: [{ f: 1046, d: 0.035, forme: triangle, v: 1 }, { f: 1568, t: 0.04, d: 0.07, forme: triangle, v: 1 }], effet: 'clic', motif: [14] },
  decoche: { tons: [{ f: 784, fin: 590, d: 0.06, forme: triangle, v: 0.8 }], effet: 'tic', motif: [8] },
  rangement: {
    tons: [
      { f: 420, fin: 150, d: 0.08, forme: triangle },
      { f: 210, fin: 90, d: 0.1, forme: 'sine' as const, v: 0.8 },
      { f: 2200, t: 0.11, d: 0.014, forme: carre, v: 0.3 },
      { f: 1500, t: 0.13, d: 0.016, forme: carre, v: 0.25 },
    ],
    effet: 'double', motif: [18, 70, 10],
  },
  declenchement: {
    tons: [
      { f: 660, d: 0.07, forme: carre, v: 0.45 },
      { f: 880, t: 0.1, d: 0.07, forme: carre, v: 0.45 },
      { f: 1175, t: 0.2, d: 0.14, forme: carre, v: 0.45 },
    ],
    effet: 'evenement', motif: [80, 60, 80, 60, 160],
  },
  message: { tons: [{ f: 1175, d: 0.06, forme: triangle, v: 0.7 }, { f: 1568, t: 0.08, d: 0.12, forme: triangle, v: 0.7 }], effet: 'double', motif: [25, 60, 25] },
  sos: {
    tons: [0, 0.18, 0.36, 0.54].map((t, i) => ({ f: i % 2 ? 660 : 880, t, d: 0.15, forme: scie, v: 0.4 })),
    effet: 'sos', motif: [300, 100, 300, 100, 300],
  },
} satisfies Record<string, Retour>;

export type NomRetour = keyof typeof RETOURS;
type Famille = 'gestes' | 'evenements';
type Compte = { vibreur_ms: number; audio_ms: number };
export type Journal = Record<string, Record<Famille, Compte>>;

const CLE_JOURNAL = 'kavelo.consommation-retours';
const VEILLE_AUDIO_MS = 3000;

// ---------------------------------------------------------------- energy log

function lireJournal(): Journal {
  try {
    const v = JSON.parse(localStorage.getItem(CLE_JOURNAL) ?? '{}');
    return typeof v === 'object' && v !== null && !Array.isArray(v) ? v : {};
  } catch {
    return {};
  }
}

let journal: Journal | null = null;
let ecriture: number | null = null;
const finAudioCompte: Record<Famille, number> = { gestes: 0, evenements: 0 };

function ecrireJournal() {
  ecriture = null;
  if (!journal) return;
  const jours = Object.keys(journal).sort().slice(-7);
  const garde: Journal = {};
  for (const j of jours) garde[j] = journal[j];
  journal = garde;
  try {
    localStorage.setItem(CLE_JOURNAL, JSON.stringify(garde));
  } catch {
    // storage refused: the estimate stays in memory
  }
}

function compter(famille: Famille, r: Retour, avecSon: boolean) {
  journal ??= lireJournal();
  const jour = jourLocal(new Date());
  const j = (journal[jour] ??= { gestes: { vibreur_ms: 0, audio_ms: 0 }, evenements: { vibreur_ms: 0, audio_ms: 0 } });
  if (peutVibrer()) j[famille].vibreur_ms += r.motif.reduce((n, d, i) => (i % 2 === 0 ? n + d : n), 0);
  if (avecSon) {
    const maintenant = performance.now();
    const finTons = Math.max(...r.tons.map((t) => ((t.t ?? 0) + t.d) * 1000));
    const fin = maintenant + finTons + VEILLE_AUDIO_MS;
    const debut = Math.max(maintenant, finAudioCompte[famille]);
    if (fin > debut) j[famille].audio_ms += Math.round(fin - debut);
    finAudioCompte[famille] = Math.max(fin, finAudioCompte[famille]);
  }
  if (ecriture === null) ecriture = window.setTimeout(ecrireJournal, 5000);
}

// Average per day of each family, in mAh; null while the log is empty.
export function estimationEnergie(j: Journal = journal ?? lireJournal()) {
  const jours = Object.values(j);
  if (jours.length === 0) return null;
  const mah = (ms: number, ma: number) => (ms * ma) / 3_600_000;
  const moyenne = (famille: Famille) => {
    const v = jours.reduce((n, x) => n + (x[famille]?.vibreur_ms ?? 0), 0) / jours.length;
    const a = jours.reduce((n, x) => n + (x[famille]?.audio_ms ?? 0), 0) / jours.length;
    return { vibreur_mah: mah(v, 80), audio_mah: mah(a, 40) };
  };
  return { jours: jours.length, gestes: moyenne('gestes'), evenements: moyenne('evenements'), batterie_mah: 4000 };
}

// ---------------------------------------------------------------- output

let contexte: AudioContext | null = null;
let sortie: AudioNode | null = null;
let suspension: number | null = null;

// Plays tones at once, whatever the feedback settings: for tools that carry
// their own sound switch (the resuscitation metronome). Silent without audio.
export function jouerTons(tons: Ton[]) {
  try {
    if (!contexte) {
      contexte = new AudioContext();
      const gain = contexte.createGain();
      gain.gain.value = 0.14;
      const filtre = contexte.createBiquadFilter();
      filtre.type = 'lowpass';
      filtre.frequency.value = 4200;
      filtre.connect(gain);
      gain.connect(contexte.destination);
      sortie = filtre;
    }
    const c = contexte;
    if (c.state === 'suspended') c.resume().catch(() => {});
    const depart = c.currentTime + 0.005;
    let fin = 0;
    for (const ton of tons) {
      const debut = depart + (ton.t ?? 0);
      const arret = debut + ton.d;
      fin = Math.max(fin, arret);
      const osc = c.createOscillator();
      osc.type = ton.forme ?? 'sine';
      osc.frequency.setValueAtTime(ton.f, debut);
      if (ton.fin) osc.frequency.exponentialRampToValueAtTime(ton.fin, arret);
      const env = c.createGain();
      env.gain.setValueAtTime(0.0001, debut);
      env.gain.exponentialRampToValueAtTime(ton.v ?? 1, debut + 0.003);
      env.gain.exponentialRampToValueAtTime(0.0001, arret);
      osc.connect(env);
      env.connect(sortie!);
      osc.start(debut);
      osc.stop(arret + 0.01);
    }
    if (suspension !== null) window.clearTimeout(suspension);
    suspension = window.setTimeout(() => c.suspend().catch(() => {}), (fin - c.currentTime) * 1000 + VEILLE_AUDIO_MS);
  } catch {
    // no audio output on this system
  }
}

function peutVibrer(): boolean {
  return systeme.mobile || typeof navigator.vibrate === 'function';
}

export function vibrer(effet: string, motif: number[]) {
  if (systeme.mobile) {
    apiTerrain.vibrer(effet).catch(() => navigator.vibrate?.(motif));
  } else if (typeof navigator.vibrate === 'function') {
    navigator.vibrate(motif);
  }
}

let precedent: { nom: string; le: number } | null = null;

function jouer(nom: NomRetour, famille: Famille, son: boolean, vibration: boolean, avecSon: boolean) {
  const maintenant = performance.now();
  if (precedent && precedent.nom === nom && maintenant - precedent.le < 40) return;
  precedent = { nom, le: maintenant };
  const r: Retour = RETOURS[nom];
  compter(famille, r, avecSon);
  if (son && avecSon) jouerTons(r.tons);
  if (vibration) vibrer(r.effet, r.motif);
}

export function retourGeste(nom: NomRetour) {
  const r = instantane().reglages;
  jouer(nom, 'gestes', r.bruitages, r.vibrations, true);
}

export function retourEvenement(nom: NomRetour, options: { bip?: boolean } = {}) {
  const r = instantane().reglages;
  jouer(nom, 'evenements', r.bip_evenements, r.vibrations_evenements, options.bip ?? true);
}

// Clicks anywhere: ticks, and ticked or unticked boxes.
export function installerRetoursClic() {
  document.addEventListener(
    'click',
    (e) => {
      const cible = e.target as Element | null;
      if (!cible || cible.closest('[data-retour]')) return;
      const champ = cible.closest('input');
      if (champ && (champ.type === 'checkbox' || champ.type === 'radio')) {
        retourGeste(champ.checked ? 'coche' : 'decoche');
        return;
      }
      if (cible.closest('button, summary, [role="tab"], [role="button"], [role="radio"]')) retourGeste('tic');
    },
    true,
  );
  document.addEventListener('visibilitychange', () => {
    if (document.hidden && ecriture !== null) {
      window.clearTimeout(ecriture);
      ecrireJournal();
    }
  });
}
