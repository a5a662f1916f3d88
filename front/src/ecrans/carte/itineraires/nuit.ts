// Night on the way: the sun and moon line of a point, and the check of a
// departure against sunrise and of an arrival against sunset.
import { formats, t } from '../../../langues';
import type { Sommet } from '../logique';
import { eclairementLune, ephemeridesSoleil, heuresLune, indicePhase } from '../soleil';

const JOUR_MS = 86_400_000;
const heure = (ms: number) => formats.heure(new Date(ms));

// The sun's part and the moon's part of the line.
export function ligneEphemerides(ms: number, [lon, lat]: Sommet): [string, string] {
  const e = t.ephemerides;
  const s = ephemeridesSoleil(ms, lat, lon);
  let soleil = s.lever !== null && s.coucher !== null ? e.soleil(heure(s.lever), heure(s.coucher)) : e.niLeverNiCoucher;
  if (s.lever !== null && s.coucher !== null && s.nuit !== null) soleil += e.nuitNoire(heure(s.nuit));
  const l = eclairementLune(ms);
  const h = heuresLune(ms, lat, lon);
  let lune = e.lune(Math.round(l.fraction * 100), e.phases[indicePhase(l.phase)]);
  if (h.lever !== null) lune += e.leverLune(heure(h.lever));
  if (h.coucher !== null) lune += e.coucherLune(heure(h.coucher));
  return [soleil, lune];
}

// The notice for a trip leaving at `departMs` and lasting `dureeS` to a
// destination, or null when it is all in daylight.
export function verifierNuit(departMs: number, dureeS: number, [lon, lat]: Sommet, guidage = false): string | null {
  const e = t.ephemerides;
  const jour = ephemeridesSoleil(departMs, lat, lon);
  if (jour.lever === null || jour.coucher === null) return null;
  if (departMs < jour.lever) return e.departNuit(heure(jour.lever));
  if (departMs > jour.coucher) {
    const lendemain = ephemeridesSoleil(departMs + JOUR_MS, lat, lon);
    return lendemain.lever === null ? null : e.departNuit(heure(lendemain.lever));
  }
  const arrivee = departMs + dureeS * 1000;
  if (arrivee <= jour.coucher) return null;
  let texte = e.arriveeNuit(heure(arrivee), heure(jour.coucher));
  if (jour.nuit !== null) texte += e.lampe(heure(jour.nuit));
  const avant = jour.coucher - dureeS * 1000;
  if (!guidage && avant > jour.lever) texte += e.partirAvant(heure(avant));
  return texte;
}

// During guidance: an arrival after sunset, from a time of day between
// sunrise and sunset; the remaining time rounded to five minutes.
export function nuitALArrivee(maintenant: number, resteS: number, [lon, lat]: Sommet): string | null {
  const jour = ephemeridesSoleil(maintenant, lat, lon);
  if (jour.lever === null || jour.coucher === null || maintenant < jour.lever || maintenant > jour.coucher) return null;
  const arrivee = maintenant + Math.round(resteS / 300) * 300_000;
  if (arrivee <= jour.coucher) return null;
  const e = t.ephemerides;
  return e.arriveeNuit(heure(arrivee), heure(jour.coucher)) + (jour.nuit !== null ? e.lampe(heure(jour.nuit)) : '');
}
