// "Ma position" on the map: fly to the current position, then follow it with a
// marker until the user moves the map or leaves the screen.
import * as maplibregl from 'maplibre-gl';
import { useCallback, useEffect, useRef, useState, type RefObject } from 'react';
import { api } from '../../client/api';
import { moteurPosition, type EtatLocalisation, type EtatPosition } from '../../appareil/position';
import { t } from '../../langues';
import { flecheCap } from './guidage/dessinGuidage';
import { tourner } from './guidage/logique';

const DUREE_VOL_MS = 550;

function texteMarqueur(e: EtatPosition): string {
  const p = e.position;
  const textes = t.carte.position;
  const qualite = textes.qualites[e.qualite];
  if (!p) return qualite;
  const precision = p.precisionM !== null ? ` · ± ${Math.round(p.precisionM)} m` : '';
  const perdu = e.qualite === 'perdue' ? ` · ${textes.perduDepuis(e.signalPerduDepuisS)}` : '';
  return `${textes.sources[p.source]} · ${qualite}${precision}${perdu}`;
}

export function useMaPosition(carte: RefObject<maplibregl.Map | null>, prete: boolean) {
  const [enCours, setEnCours] = useState(false);
  const finSuivi = useRef<(() => void) | null>(null);
  const suivre = useRef(false);
  const marqueur = useRef<maplibregl.Marker | null>(null);
  const fleche = useRef<{ el: HTMLElement; angle: number } | null>(null);

  const dessiner = useCallback(() => {
    const m = carte.current;
    if (!m) return;
    const e = moteurPosition.lire();
    const p = e.position;
    if (!p || !finSuivi.current) {
      marqueur.current?.remove();
      marqueur.current = null;
      return;
    }
    if (!marqueur.current) {
      const el = document.createElement('div');
      el.setAttribute('role', 'img');
      const f = document.createElement('div');
      f.className = 'fleche-cap';
      f.innerHTML = flecheCap(true);
      el.append(f);
      fleche.current = { el: f, angle: 0 };
      marqueur.current = new maplibregl.Marker({ element: el, rotationAlignment: 'map' }).setLngLat(p.coord).addTo(m);
    }
    const el = marqueur.current.getElement();
    // The heading arrow with its echoes: the compass, else the position's heading.
    const cap = p.source !== 'manuelle' ? e.capBoussoleDeg ?? p.capDeg : null;
    el.className = `marqueur-position qualite-${e.qualite}${cap !== null ? ' avec-cap' : ''}`;
    el.title = texteMarqueur(e);
    el.setAttribute('aria-label', el.title);
    if (fleche.current) {
      fleche.current.el.style.display = cap === null ? 'none' : '';
      if (cap !== null) {
        fleche.current.angle = tourner(fleche.current.angle, cap);
        fleche.current.el.style.transform = `translate(-50%, -50%) rotate(${fleche.current.angle}deg)`;
      }
    }
    marqueur.current.setLngLat(p.coord);
    if (suivre.current && !m.isMoving()) m.easeTo({ center: p.coord, duration: 300 });
  }, [carte]);

  useEffect(() => {
    const m = carte.current;
    if (!prete || !m) return;
    // A drag by the user, not the page's own moves, stops following.
    const glisser = (e: { originalEvent?: unknown }) => { if (e.originalEvent) suivre.current = false; };
    m.on('dragstart', glisser);
    return () => { m.off('dragstart', glisser); };
  }, [prete, carte, dessiner]);

  useEffect(() => () => {
    finSuivi.current?.();
    finSuivi.current = null;
    marqueur.current?.remove();
    marqueur.current = null;
  }, []);

  // The error text to show, or null.
  const maPosition = useCallback(async (): Promise<string | null> => {
    const m = carte.current;
    setEnCours(true);
    try {
      const p = await moteurPosition.positionCourante();
      if (p) {
        m?.flyTo({ center: p.coord, zoom: Math.max(15, m.getZoom()), duration: DUREE_VOL_MS });
        if (p.source !== 'manuelle') {
          suivre.current = true;
          // The watch's own view moves the marker at every change.
          finSuivi.current ??= moteurPosition.demander({ cadence: 'eco', intervalleMs: 0, vue: dessiner });
        }
        dessiner();
        return null;
      }
      const moteur = await api.etatLocalisation<EtatLocalisation & { gps_erreur?: string | null }>().catch(() => null);
      if (moteur?.position) {
        m?.flyTo({ center: [moteur.position.longitude, moteur.position.latitude], zoom: 15, duration: DUREE_VOL_MS });
        return null;
      }
      // Why nothing came: the receiver set in the settings and its failure, or that none is set.
      const x = t.carte.position;
      return moteur?.gps_port ? x.sansFixGps(moteur.gps_port, moteur.gps_erreur ?? null) : x.sansSource;
    } finally {
      setEnCours(false);
    }
  }, [carte, dessiner]);

  return { maPosition, enCours };
}
