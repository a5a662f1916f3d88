// The sun's position by the usual low-precision formulas (angles in radians,
// days since J2000.0), shared by the night map and the route screen.
const RAD = Math.PI / 180;
const OBLIQUITE = 23.4397 * RAD;
const JOUR_MS = 86_400_000;
const J1970 = 2440588;
const J2000 = 2451545;

export const joursDepuisJ2000 = (ms: number) => ms / JOUR_MS - 0.5 + J1970 - J2000;
export const versMs = (j: number) => (j + 0.5 - J1970) * JOUR_MS;

const ascensionDroite = (l: number, b: number) => Math.atan2(Math.sin(l) * Math.cos(OBLIQUITE) - Math.tan(b) * Math.sin(OBLIQUITE), Math.cos(l));
const declinaison = (l: number, b: number) => Math.asin(Math.sin(b) * Math.cos(OBLIQUITE) + Math.cos(b) * Math.sin(OBLIQUITE) * Math.sin(l));
const tempsSideral = (d: number, lw: number) => RAD * (280.16 + 360.9856235 * d) - lw;
const altitude = (h: number, phi: number, dec: number) => Math.asin(Math.sin(phi) * Math.sin(dec) + Math.cos(phi) * Math.cos(dec) * Math.cos(h));
const anomalie = (d: number) => RAD * (357.5291 + 0.98560028 * d);
function longitudeEcliptique(m: number): number {
  const c = RAD * (1.9148 * Math.sin(m) + 0.02 * Math.sin(2 * m) + 0.0003 * Math.sin(3 * m));
  return m + c + RAD * 102.9372 + Math.PI;
}

// The sun's altitude above the horizon, in degrees.
export function altitudeSoleilDeg(ms: number, lat: number, lon: number): number {
  const d = joursDepuisJ2000(ms);
  const l = longitudeEcliptique(anomalie(d));
  const h = tempsSideral(d, -lon * RAD) - ascensionDroite(l, 0);
  return altitude(h, lat * RAD, declinaison(l, 0)) / RAD;
}

// Rise and set of the day for an altitude in degrees (null: none that day).
export function heuresSoleil(ms: number, lat: number, lon: number, hauteurDeg = -0.833): { lever: number; coucher: number } | null {
  const lw = -lon * RAD;
  const phi = lat * RAD;
  const d = joursDepuisJ2000(ms);
  const n = Math.round(d - 0.0009 - lw / (2 * Math.PI));
  const ds = 0.0009 + lw / (2 * Math.PI) + n;
  const m = anomalie(ds);
  const l = longitudeEcliptique(m);
  const dec = declinaison(l, 0);
  const transit = (x: number) => J2000 + x + 0.0053 * Math.sin(m) - 0.0069 * Math.sin(2 * l);
  const midi = transit(ds);
  const c = (Math.sin(hauteurDeg * RAD) - Math.sin(phi) * Math.sin(dec)) / (Math.cos(phi) * Math.cos(dec));
  if (c < -1 || c > 1) return null;
  const w = Math.acos(c);
  const coucher = transit(0.0009 + (w + lw) / (2 * Math.PI) + n);
  return { lever: versMs(midi - (coucher - midi)), coucher: versMs(coucher) };
}

export const HAUTEUR_COUCHER_DEG = -0.833;

// Dawn and the end of dusk: the sun's centre 6° below the horizon.
export const HAUTEUR_CREPUSCULE_DEG = -6;

// The moon by the same low-precision series: ecliptic longitude and
// latitude, distance in km, then equatorial coordinates.
function coordonneesLune(d: number) {
  const l0 = RAD * (218.316 + 13.176396 * d);
  const m = RAD * (134.963 + 13.064993 * d);
  const f = RAD * (93.272 + 13.22935 * d);
  const l = l0 + RAD * 6.289 * Math.sin(m);
  const b = RAD * 5.128 * Math.sin(f);
  return { ra: ascensionDroite(l, b), dec: declinaison(l, b), distance: 385001 - 20905 * Math.cos(m) };
}

// The moon's apparent altitude, refraction included, in degrees.
export function altitudeLuneDeg(ms: number, lat: number, lon: number): number {
  const d = joursDepuisJ2000(ms);
  const c = coordonneesLune(d);
  const h = altitude(tempsSideral(d, -lon * RAD) - c.ra, lat * RAD, c.dec);
  const hp = Math.max(h, 0);
  return (h + 0.0002967 / Math.tan(hp + 0.00312536 / (hp + 0.08901179))) / RAD;
}

// The lit fraction (0 to 1) and the phase (0 new, 0.5 full, back to 1).
export function eclairementLune(ms: number): { fraction: number; phase: number } {
  const d = joursDepuisJ2000(ms);
  const l = longitudeEcliptique(anomalie(d));
  const s = { ra: ascensionDroite(l, 0), dec: declinaison(l, 0) };
  const m = coordonneesLune(d);
  const distanceSoleil = 149598000;
  const phi = Math.acos(Math.sin(s.dec) * Math.sin(m.dec) + Math.cos(s.dec) * Math.cos(m.dec) * Math.cos(s.ra - m.ra));
  const i = Math.atan2(distanceSoleil * Math.sin(phi), m.distance - distanceSoleil * Math.cos(phi));
  const angle = Math.atan2(Math.cos(s.dec) * Math.sin(s.ra - m.ra),
    Math.sin(s.dec) * Math.cos(m.dec) - Math.cos(s.dec) * Math.sin(m.dec) * Math.cos(s.ra - m.ra));
  return { fraction: (1 + Math.cos(i)) / 2, phase: 0.5 + (0.5 * i * (angle < 0 ? -1 : 1)) / Math.PI };
}

// The phase's name among eight, by round(phase × 8).
export const indicePhase = (phase: number) => ((Math.round(phase * 8) % 8) + 8) % 8;

// Moonrise and moonset of the local day that holds `ms`: hourly altitudes
// from local midnight, a parabola through each three.
export function heuresLune(ms: number, lat: number, lon: number): { lever: number | null; coucher: number | null } {
  const minuit = new Date(ms);
  minuit.setHours(0, 0, 0, 0);
  const t0 = minuit.getTime();
  const h = (heures: number) => altitudeLuneDeg(t0 + heures * 3_600_000, lat, lon) - 0.133;
  let h0 = h(0);
  let lever: number | null = null;
  let coucher: number | null = null;
  for (let i = 1; i <= 23 && (lever === null || coucher === null); i += 2) {
    const h1 = h(i);
    const h2 = h(i + 1);
    const a = (h0 + h2) / 2 - h1;
    const b = (h2 - h0) / 2;
    const xe = -b / (2 * a);
    const ye = (a * xe + b) * xe + h1;
    const disc = b * b - 4 * a * h1;
    if (disc >= 0) {
      const dx = Math.sqrt(disc) / (Math.abs(a) * 2);
      let x1 = xe - dx;
      const x2 = xe + dx;
      let racines = 0;
      if (Math.abs(x1) <= 1) racines++;
      if (Math.abs(x2) <= 1) racines++;
      if (x1 < -1) x1 = x2;
      if (racines === 1) {
        if (h0 < 0) lever ??= i + x1;
        else coucher ??= i + x1;
      } else if (racines === 2) {
        lever ??= i + (ye < 0 ? x2 : x1);
        coucher ??= i + (ye < 0 ? x1 : x2);
      }
    }
    h0 = h2;
  }
  const versInstant = (x: number | null) => (x === null ? null : t0 + x * 3_600_000);
  return { lever: versInstant(lever), coucher: versInstant(coucher) };
}

// The day's sunrise and sunset, dawn and full dark; null where the sun
// does not cross that height.
export function ephemeridesSoleil(ms: number, lat: number, lon: number) {
  const jour = heuresSoleil(ms, lat, lon, HAUTEUR_COUCHER_DEG);
  const crepuscule = heuresSoleil(ms, lat, lon, HAUTEUR_CREPUSCULE_DEG);
  return { lever: jour?.lever ?? null, coucher: jour?.coucher ?? null, aube: crepuscule?.lever ?? null, nuit: crepuscule?.coucher ?? null };
}
