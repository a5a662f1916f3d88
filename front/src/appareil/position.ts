// The page's one position: fixes from the browser, the back end's GPS and the
// window events, filtered and smoothed, with a quality and a compass heading.
// It runs while at least one screen asks for positions.
import { api } from '../client/api';
import { t } from '../langues';
import { capDeg as capEntre, distanceM } from '../ecrans/carte/geometrie';
import type { Sommet } from '../ecrans/carte/logique';

export type SourcePosition = 'gps' | 'appareil' | 'module' | 'manuelle';
export type Qualite = 'recherche' | 'excellente' | 'bonne' | 'faible' | 'perdue';
export type Cadence = 'eco' | 'normale' | 'haute';

export type Position = {
  coord: Sommet;
  altitudeM: number | null;
  precisionM: number | null;
  vitesseMs: number | null;
  vitesseLisseeMs: number | null;
  capDeg: number | null;
  capRouteDeg: number | null;
  satellites: number | null;
  satellitesVisibles: number | null;
  source: SourcePosition;
  recuLeMs: number;
};

export type EtatPosition = {
  actif: boolean;
  position: Position | null;
  capBoussoleDeg: number | null;
  qualite: Qualite;
  signalPerduDepuisS: number;
  erreur: string | null;
};

export type Releve = {
  lat: number;
  lon: number;
  source: SourcePosition;
  precisionM?: number | null;
  altitudeM?: number | null;
  vitesseMs?: number | null;
  capDeg?: number | null;
  satellites?: number | null;
  satellitesVisibles?: number | null;
  horodatageMs?: number | null;
};

export type PositionMoteur = {
  latitude: number; longitude: number; altitude_m?: number | null; le_ms?: number | null; source: SourcePosition;
  satellites?: number | null; precision_m?: number | null; vitesse_ms?: number | null; cap_deg?: number | null;
};
export type EtatLocalisation = { position: PositionMoteur | null; gps_port?: string | null };

type Rapport = {
  latitude: number; longitude: number; altitudeM: number | null; precisionM: number | null;
  vitesseMs: number | null; capDeg: number | null; satellites: number | null;
};

type Geolocalisation = Pick<Geolocation, 'watchPosition' | 'clearWatch' | 'getCurrentPosition'>;

export type Dependances = {
  maintenant: () => number;
  lireEtat: () => Promise<EtatLocalisation>;
  signaler: (r: Rapport) => Promise<unknown>;
  geolocalisation: () => Geolocalisation | null;
  fenetre: Pick<Window, 'addEventListener' | 'removeEventListener' | 'setInterval' | 'clearInterval' | 'setTimeout' | 'clearTimeout'> | null;
  textes: () => { indisponible: string };
};

// The USB receiver's state in a few words: the engine's note, in the page's
// language, names the port and why; the usual cases read shorter here, any
// other (a port Kavelo may not use, a file that is no port) as the engine says.
export function etatRecepteurGps(erreur: string | null | undefined): string | null {
  if (!erreur) return null;
  const x = t.carte.position.recepteur;
  if (/^(?:Impossible d'ouvrir|Cannot open).*(?:rien n'est branché|nothing is plugged)/.test(erreur)) return x.introuvable;
  if (/^(?:Aucune phrase NMEA|No NMEA sentence)/.test(erreur)) return x.illisible;
  if (/^(?:GPS débranché|GPS unplugged)/.test(erreur)) return x.debranche;
  return erreur;
}

export const FRAICHEUR_MS = 15_000;
const RAPPORT_DISTANCE_M = 15;
const RAPPORT_DELAI_MS = 5000;
const ENTRETIEN_MS = 45_000;
const ENTRETIEN_AGE_MAX_MS = 90_000;
const TIC_MS = 2000;
const SONDAGE_RAPIDE_MS = 4000;
const SONDAGE_LENT_MS = 30_000;

const fini = (v: number | null | undefined): v is number => typeof v === 'number' && Number.isFinite(v);
const modulo360 = (d: number) => ((d % 360) + 360) % 360;

export function qualitePosition(p: Position | null, maintenant: number): { qualite: Qualite; perduDepuisS: number } {
  if (!p) return { qualite: 'recherche', perduDepuisS: 0 };
  if (p.source === 'manuelle') return { qualite: 'faible', perduDepuisS: 0 };
  const age = maintenant - p.recuLeMs;
  if (age >= FRAICHEUR_MS) return { qualite: 'perdue', perduDepuisS: Math.floor(age / 1000) };
  if (p.precisionM === null) return { qualite: (p.satellites ?? 0) >= 6 ? 'excellente' : 'bonne', perduDepuisS: 0 };
  return { qualite: p.precisionM <= 12 ? 'excellente' : p.precisionM <= 35 ? 'bonne' : 'faible', perduDepuisS: 0 };
}

// ---------------------------------------------------------------- device-fix filter

type EtatFiltre = { coord: Sommet; variance: number; t: number };

export class FiltrePosition {
  private etat: EtatFiltre | null = null;

  reinitialiser() {
    this.etat = null;
  }

  // The filtered point and its reported accuracy (null when the fix had none).
  appliquer(coord: Sommet, precision: number | null, vitesse: number | null, vitesseLissee: number | null, t: number): { coord: Sommet; precision: number | null } {
    const r = Math.max(precision ?? 15, 4) ** 2;
    const e = this.etat;
    const ecoule = e ? (t - e.t) / 1000 : 0;
    if (!e || ecoule <= 0 || ecoule > 30 || distanceM(e.coord, coord) > 80) {
      this.etat = { coord, variance: r, t };
      return { coord, precision };
    }
    const immobile = fini(vitesse) && vitesse < 0.4;
    if (immobile) {
      const q = 0.6;
      if (distanceM(e.coord, coord) < Math.min(4.5, Math.max(2, 0.35 * Math.sqrt(r)))) {
        e.variance = Math.min(e.variance + q * q * ecoule, r);
        e.t = t;
        return { coord: e.coord, precision: precision === null ? null : Math.min(precision, Math.sqrt(e.variance)) };
      }
    }
    const v = fini(vitesse) ? vitesse : vitesseLissee;
    const q = immobile ? 0.6 : fini(v) && v >= 1 ? Math.max(3, 1.35 * v) : 2;
    const prevue = e.variance + q * q * ecoule;
    const k = prevue / (prevue + r);
    e.coord = [e.coord[0] + k * (coord[0] - e.coord[0]), e.coord[1] + k * (coord[1] - e.coord[1])];
    e.variance = (1 - k) * prevue;
    e.t = t;
    return { coord: e.coord, precision: precision === null ? null : Math.round(Math.sqrt(e.variance) * 10) / 10 };
  }
}

// ---------------------------------------------------------------- the engine

// A watch request; its view, when given, is told of changes at most every
// `intervalleMs` (0: every change), the latest state when the wait ends.
type Demande = {
  cadence: Cadence; arrierePlan: boolean; titre: string; intervalleMs: number; vue?: (e: EtatPosition) => void;
};
type VueDemande = { derniere: number | null; minuterie: number | null };
const RANG_CADENCE: Record<Cadence, number> = { eco: 0, normale: 1, haute: 2 };

export class MoteurPosition {
  private etat: EtatPosition = { actif: false, position: null, capBoussoleDeg: null, qualite: 'recherche', signalPerduDepuisS: 0, erreur: null };
  private readonly filtre = new FiltrePosition();
  private dernierAppareil: { t: number; coord: Sommet; precision: number | null } | null = null;
  private dernierRapport: { t: number; coord: Sommet } | null = null;
  private satellitesParSource = new Map<SourcePosition, { satellites: number | null; visibles: number | null }>();
  private readonly demandes = new Map<Demande, VueDemande>();
  private readonly abonnes = new Set<(p: Position) => void>();
  private readonly observateurs = new Set<() => void>();
  private portGps = false;
  private surveillance: number | null = null;
  private sondage: number | null = null;
  private tic: number | null = null;
  private derniereOrientation = 0;
  private arrets: (() => void)[] = [];

  constructor(private readonly d: Dependances) {}

  lire(): EtatPosition {
    return this.etat;
  }

  // ---- listeners

  observer(f: () => void): () => void {
    this.observateurs.add(f);
    return () => { this.observateurs.delete(f); };
  }

  // Every accepted fix, unthrottled.
  abonner(f: (p: Position) => void): () => void {
    this.abonnes.add(f);
    return () => { this.abonnes.delete(f); };
  }

  private publier(changement: Partial<EtatPosition>) {
    this.etat = { ...this.etat, ...changement };
    for (const f of this.observateurs) f();
    for (const d of this.demandes.keys()) this.rafraichir(d);
  }

  private rafraichir(d: Demande) {
    const v = this.demandes.get(d);
    if (!d.vue || !v || v.minuterie !== null) return;
    const maintenant = this.d.maintenant();
    const attente = v.derniere === null ? 0 : v.derniere + d.intervalleMs - maintenant;
    if (attente <= 0 || !this.d.fenetre) {
      v.derniere = maintenant;
      d.vue(this.etat);
      return;
    }
    v.minuterie = this.d.fenetre.setTimeout(() => {
      v.minuterie = null;
      if (!this.demandes.has(d)) return;
      v.derniere = this.d.maintenant();
      d.vue?.(this.etat);
    }, attente);
  }

  // ---- fixes

  // Whether the fix was accepted.
  ingerer(r: Releve, options: { signaler?: boolean; vue?: boolean } = {}): boolean {
    const maintenant = this.d.maintenant();
    if (!fini(r.lat) || !fini(r.lon) || Math.abs(r.lat) > 90 || Math.abs(r.lon) > 180 || (r.lat === 0 && r.lon === 0)) return false;
    const t = fini(r.horodatageMs) && r.horodatageMs >= maintenant - 600_000 && r.horodatageMs <= maintenant + 5000
      ? Math.min(r.horodatageMs, maintenant) : maintenant;
    const brut: Sommet = [r.lon, r.lat];
    const precision = fini(r.precisionM) ? r.precisionM : null;
    const appareil = r.source === 'appareil';

    if (appareil && this.dernierAppareil) {
      const prec = this.dernierAppareil;
      if (t < prec.t) return false;
      const ecoule = (t - prec.t) / 1000;
      if (ecoule <= 25 && precision !== null && precision > 120 && prec.precision !== null && prec.precision <= 120) return false;
      if (ecoule <= 15) {
        const saut = distanceM(prec.coord, brut);
        const ameliore = precision !== null && prec.precision !== null && precision < prec.precision / 2 && prec.precision > 40;
        if (saut > 80 && saut / Math.max(ecoule, 0.05) > 120 && !ameliore) return false;
      }
    }

    let vitesse = fini(r.vitesseMs) && r.vitesseMs >= 0 ? r.vitesseMs : null;
    let cap = fini(r.capDeg) && r.capDeg >= 0 ? modulo360(r.capDeg) : null;
    const avant = this.etat.position;

    let coord = brut;
    let precisionRetenue = precision;
    if (appareil) {
      const f = this.filtre.appliquer(brut, precision, vitesse, avant?.vitesseLisseeMs ?? null, t);
      coord = f.coord;
      precisionRetenue = f.precision;
      this.dernierAppareil = { t, coord: brut, precision };
    } else {
      this.filtre.reinitialiser();
    }

    if (avant && avant.source !== 'manuelle' && (vitesse === null || cap === null)) {
      const ecoule = (t - avant.recuLeMs) / 1000;
      if (ecoule >= 0.5 && ecoule <= 20) {
        const d = distanceM(avant.coord, coord);
        const seuil = Math.max(3, 0.35 * (precision ?? 10));
        if (vitesse === null) vitesse = d >= seuil ? d / ecoule : 0;
        if (cap === null && d >= Math.max(4, seuil)) cap = capEntre(avant.coord, coord);
      }
    }

    let lissee: number | null = avant?.vitesseLisseeMs ?? null;
    if (vitesse !== null) {
      const v = vitesse < 0.35 ? 0 : vitesse;
      lissee = lissee === null ? v : 0.72 * lissee + 0.28 * v;
      if (lissee < 0.2) lissee = 0;
    }

    const enMouvement = vitesse !== null && vitesse >= 1;
    const capAffiche = enMouvement && cap !== null ? cap : this.etat.capBoussoleDeg ?? cap ?? avant?.capDeg ?? null;
    const sats = this.satellitesParSource.get(r.source);
    const satellites = fini(r.satellites) ? r.satellites : sats?.satellites ?? null;
    const visibles = fini(r.satellitesVisibles) ? r.satellitesVisibles : sats?.visibles ?? null;
    this.satellitesParSource.set(r.source, { satellites, visibles });

    const position: Position = {
      coord,
      altitudeM: fini(r.altitudeM) ? r.altitudeM : avant?.altitudeM ?? null,
      precisionM: precisionRetenue,
      vitesseMs: vitesse,
      vitesseLisseeMs: lissee,
      capDeg: capAffiche,
      capRouteDeg: enMouvement ? cap : null,
      satellites,
      satellitesVisibles: visibles,
      source: r.source,
      recuLeMs: t,
    };
    for (const f of this.abonnes) f(position);
    const q = qualitePosition(position, maintenant);
    if (options.vue !== false) this.publier({ position, qualite: q.qualite, signalPerduDepuisS: q.perduDepuisS, erreur: null });
    else this.etat = { ...this.etat, position, qualite: q.qualite, signalPerduDepuisS: q.perduDepuisS };
    if (options.signaler) this.rapporter(position, false);
    return true;
  }

  private rapporter(p: Position, entretien: boolean) {
    const maintenant = this.d.maintenant();
    const r = this.dernierRapport;
    if (!entretien && r && distanceM(r.coord, p.coord) < RAPPORT_DISTANCE_M && maintenant - r.t < RAPPORT_DELAI_MS) return;
    this.dernierRapport = { t: maintenant, coord: p.coord };
    void this.d.signaler({
      latitude: p.coord[1], longitude: p.coord[0], altitudeM: p.altitudeM, precisionM: p.precisionM,
      vitesseMs: entretien ? 0 : p.vitesseMs, capDeg: p.capDeg, satellites: p.satellites,
    }).catch(() => undefined);
  }

  // A one-shot device location, as the settings take it.
  injecterAppareil(lat: number, lon: number, precisionM: number | null): boolean {
    return this.ingerer({ lat, lon, precisionM, source: 'appareil' }, { signaler: true });
  }

  private ingererMoteur(p: PositionMoteur | null) {
    if (!p) return;
    const frais = this.dernierAppareil !== null && this.d.maintenant() - this.dernierAppareil.t < FRAICHEUR_MS;
    if (p.source !== 'gps' && (frais || p.source === 'appareil')) return;
    this.ingerer({
      lat: p.latitude, lon: p.longitude, source: p.source, altitudeM: p.altitude_m, precisionM: p.precision_m,
      vitesseMs: p.vitesse_ms, capDeg: p.cap_deg, satellites: p.satellites, horodatageMs: p.le_ms,
    });
  }

  // ---- compass

  recevoirCap(degres: number) {
    if (!fini(degres)) return;
    const cap = modulo360(degres);
    const ancien = this.etat.capBoussoleDeg;
    let lisse: number;
    if (ancien === null) lisse = cap;
    else {
      const ecart = ((cap - ancien + 540) % 360) - 180;
      if (Math.abs(ecart) < 2) return;
      lisse = modulo360(ancien + ecart * (Math.abs(ecart) > 45 ? 0.65 : 0.35));
    }
    let position = this.etat.position;
    if (position && !(fini(position.vitesseMs) && position.vitesseMs >= 1)) position = { ...position, capDeg: lisse };
    const lissee = this.etat.position?.vitesseLisseeMs;
    if (lissee === null || lissee === undefined || lissee < 3) this.publier({ capBoussoleDeg: lisse, position });
    else this.etat = { ...this.etat, capBoussoleDeg: lisse, position };
  }

  // ---- current position

  positionFraiche(): Position | null {
    const p = this.etat.position;
    return p && p.source !== 'manuelle' && this.d.maintenant() - p.recuLeMs < FRAICHEUR_MS ? p : null;
  }

  async positionCourante(): Promise<Position | null> {
    const fraiche = this.positionFraiche();
    if (fraiche) return fraiche;
    const geo = this.d.geolocalisation();
    if (geo) {
      const p = await new Promise<GeolocationPosition | null>((ok) => {
        geo.getCurrentPosition(ok, () => ok(null), { enableHighAccuracy: true, timeout: 6000, maximumAge: 15_000 });
      });
      if (p && this.ingererNavigateur(p)) return this.etat.position;
    }
    try {
      this.ingererMoteur((await this.d.lireEtat()).position);
    } catch {
      // The engine's own position below.
    }
    return this.etat.position;
  }

  private ingererNavigateur(p: GeolocationPosition): boolean {
    const c = p.coords;
    return this.ingerer({
      lat: c.latitude, lon: c.longitude, precisionM: c.accuracy, altitudeM: c.altitude, vitesseMs: c.speed,
      capDeg: c.heading, horodatageMs: p.timestamp, source: 'appareil',
    }, { signaler: true });
  }

  // ---- running

  // A screen's request for positions; the returned function ends it.
  demander(options: Partial<Demande> = {}): () => void {
    const demande: Demande = { cadence: 'normale', arrierePlan: false, titre: 'Suivi GPS actif', intervalleMs: 0, ...options };
    this.demandes.set(demande, { derniere: null, minuterie: null });
    if (!this.etat.actif) this.demarrer();
    return () => {
      const v = this.demandes.get(demande);
      if (!v) return;
      if (v.minuterie !== null) this.d.fenetre?.clearTimeout(v.minuterie);
      this.demandes.delete(demande);
      if (this.demandes.size === 0) this.arreter();
    };
  }

  cadence(): Cadence | null {
    let c: Cadence | null = null;
    for (const d of this.demandes.keys()) if (c === null || RANG_CADENCE[d.cadence] > RANG_CADENCE[c]) c = d.cadence;
    return c;
  }

  private demarrer() {
    this.publier({ actif: true, erreur: null });
    const f = this.d.fenetre;
    if (f) {
      const unFix = (e: Event) => this.ingererEvenement((e as CustomEvent).detail);
      const lot = (e: Event) => {
        const liste = (e as CustomEvent).detail;
        if (Array.isArray(liste)) for (const x of liste) this.ingererEvenement(x);
      };
      const cap = (e: Event) => this.recevoirCap(Number(((e as CustomEvent).detail ?? {}).cap_deg));
      const orientation = (e: Event) => this.orientation(e as DeviceOrientationEvent & { webkitCompassHeading?: number });
      f.addEventListener('kavelo-position', unFix);
      f.addEventListener('kavelo-positions-lot', lot);
      f.addEventListener('kavelo-cap', cap);
      f.addEventListener('deviceorientationabsolute', orientation);
      f.addEventListener('deviceorientation', orientation);
      this.arrets.push(() => {
        f.removeEventListener('kavelo-position', unFix);
        f.removeEventListener('kavelo-positions-lot', lot);
        f.removeEventListener('kavelo-cap', cap);
        f.removeEventListener('deviceorientationabsolute', orientation);
        f.removeEventListener('deviceorientation', orientation);
      });
      this.tic = f.setInterval(() => this.battre(), TIC_MS);
    }
    const geo = this.d.geolocalisation();
    if (geo) {
      this.surveillance = geo.watchPosition(
        (p) => { this.ingererNavigateur(p); },
        (e) => { if (!this.etat.position) this.publier({ erreur: e?.message || this.d.textes().indisponible }); },
        { enableHighAccuracy: true, maximumAge: 5000, timeout: 15_000 },
      );
    }
    void this.sonder();
  }

  private arreter() {
    for (const a of this.arrets.splice(0)) a();
    const geo = this.d.geolocalisation();
    if (geo && this.surveillance !== null) geo.clearWatch(this.surveillance);
    this.surveillance = null;
    const f = this.d.fenetre;
    if (f) {
      if (this.tic !== null) f.clearInterval(this.tic);
      if (this.sondage !== null) f.clearTimeout(this.sondage);
    }
    this.tic = null;
    this.sondage = null;
    this.filtre.reinitialiser();
    this.publier({ actif: false });
  }

  private async sonder() {
    if (!this.etat.actif) return;
    try {
      const e = await this.d.lireEtat();
      this.portGps = Boolean(e.gps_port);
      if (this.etat.actif) this.ingererMoteur(e.position);
    } catch {
      // Read again at the next turn.
    }
    if (!this.etat.actif || !this.d.fenetre) return;
    const appareilRecent = this.dernierAppareil !== null && this.d.maintenant() - this.dernierAppareil.t < 20_000;
    this.sondage = this.d.fenetre.setTimeout(() => void this.sonder(), this.portGps || !appareilRecent ? SONDAGE_RAPIDE_MS : SONDAGE_LENT_MS);
  }

  // The quality ticker, and the keep-alive report of a device fix.
  battre() {
    const maintenant = this.d.maintenant();
    const q = qualitePosition(this.etat.position, maintenant);
    if (q.qualite !== this.etat.qualite || q.perduDepuisS !== this.etat.signalPerduDepuisS) {
      this.publier({ qualite: q.qualite, signalPerduDepuisS: q.perduDepuisS });
    }
    const p = this.etat.position;
    if (p && p.source === 'appareil' && maintenant - p.recuLeMs < ENTRETIEN_AGE_MAX_MS
      && (!this.dernierRapport || maintenant - this.dernierRapport.t >= ENTRETIEN_MS)) {
      this.rapporter(p, true);
    }
  }

  private ingererEvenement(x: unknown) {
    if (!x || typeof x !== 'object') return;
    const f = x as Record<string, number | null | undefined>;
    this.ingerer({
      lat: Number(f.lat), lon: Number(f.lon), altitudeM: f.altitude_m, precisionM: f.precision_m, vitesseMs: f.vitesse_ms,
      capDeg: f.cap_deg, satellites: f.satellites, satellitesVisibles: f.satellites_visibles, horodatageMs: f.horodatage_ms,
      source: 'appareil',
    }, { signaler: true });
  }

  private orientation(e: DeviceOrientationEvent & { webkitCompassHeading?: number }) {
    const maintenant = this.d.maintenant();
    if (maintenant - this.derniereOrientation < 150) return;
    let cap: number | null = null;
    if (fini(e.webkitCompassHeading)) cap = e.webkitCompassHeading;
    else if (e.absolute && fini(e.alpha)) cap = (360 - e.alpha) % 360;
    if (cap === null) return;
    this.derniereOrientation = maintenant;
    this.recevoirCap(cap);
  }
}

export const moteurPosition = new MoteurPosition({
  maintenant: () => Date.now(),
  lireEtat: () => api.etatLocalisation<EtatLocalisation>(),
  signaler: (r) => api.signalerPositionAppareil(r),
  geolocalisation: () => (typeof navigator !== 'undefined' && navigator.geolocation ? navigator.geolocation : null),
  fenetre: typeof window !== 'undefined' ? window : null,
  textes: () => ({ indisponible: t.carte.position.indisponible }),
});
