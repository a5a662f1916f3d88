// Guidance's drawing on the map: the travelled and remaining parts of the
// route with their chevrons, the heading line, the position cursor with its
// halo and arrow, the manoeuvre target.
import * as maplibregl from 'maplibre-gl';
import { distancesCumulees, type Projection } from '../geometrie';
import type { Sommet } from '../logique';
import { couleurProfil, tronconEnLigneDroite, type Itineraire } from '../itineraires/itineraire';
import { collection, poserSource, retirerCouches } from '../itineraires/outilsCarte';
import { croissance } from './logique';

const SOURCES = ['guidage-trace', 'guidage-cap'];
const COUCHES = ['guidage-parcouru', 'guidage-restant-fond', 'guidage-restant', 'guidage-restant-hors-piste', 'guidage-chevrons', 'guidage-cap'];
const CHEVRON = 'guidage-chevron';

const largeur = (a: number, b: number, c: number) => ['interpolate', ['exponential', 1.5], ['zoom'], 12, a, 16, b, 19, c];

// A white "›" on a soft shadow, drawn at pixel ratio 2.
function imageChevron(): ImageData | null {
  const c = document.createElement('canvas');
  c.width = 48;
  c.height = 48;
  const ctx = c.getContext('2d');
  if (!ctx) return null;
  ctx.scale(2, 2);
  ctx.lineCap = 'round';
  ctx.lineJoin = 'round';
  const trait = () => {
    ctx.beginPath();
    ctx.moveTo(9, 6);
    ctx.lineTo(16, 12);
    ctx.lineTo(9, 18);
    ctx.stroke();
  };
  ctx.strokeStyle = 'rgba(0,0,0,0.28)';
  ctx.lineWidth = 6;
  trait();
  ctx.strokeStyle = '#ffffff';
  ctx.lineWidth = 3.4;
  trait();
  return ctx.getImageData(0, 0, 48, 48);
}

export function poserCouchesGuidage(m: maplibregl.Map) {
  if (!m.getStyle()) return;
  poserSource(m, 'guidage-trace', collection([]));
  poserSource(m, 'guidage-cap', collection([]));
  if (!m.hasImage(CHEVRON)) {
    const image = imageChevron();
    if (image) m.addImage(CHEVRON, image, { pixelRatio: 2 });
  }
  const restant = ['==', ['get', 'etat'], 'restant'];
  const horsPiste = ['boolean', ['get', 'horsPiste'], false];
  const ajouter = (c: maplibregl.LayerSpecification) => { if (!m.getLayer(c.id)) m.addLayer(c); };
  const rond = { 'line-cap': 'round', 'line-join': 'round' } as const;
  ajouter({ id: 'guidage-parcouru', type: 'line', source: 'guidage-trace', filter: ['==', ['get', 'etat'], 'parcouru'] as never, layout: rond,
    paint: { 'line-color': '#6c757d', 'line-opacity': 0.65, 'line-dasharray': [1.5, 1.5], 'line-width': largeur(2.5, 4, 7) as never } });
  ajouter({ id: 'guidage-restant-fond', type: 'line', source: 'guidage-trace', filter: restant as never, layout: rond,
    paint: { 'line-color': '#f8f4e3', 'line-opacity': 0.92, 'line-width': largeur(6, 10, 16) as never } });
  ajouter({ id: 'guidage-restant', type: 'line', source: 'guidage-trace', filter: ['all', restant, ['!', horsPiste]] as never, layout: rond,
    paint: { 'line-color': ['get', 'couleur'] as never, 'line-width': largeur(3.5, 6, 11) as never } });
  ajouter({ id: 'guidage-restant-hors-piste', type: 'line', source: 'guidage-trace', filter: ['all', restant, horsPiste] as never,
    paint: { 'line-color': ['get', 'couleur'] as never, 'line-dasharray': [1.6, 1.2], 'line-width': largeur(3, 5.5, 10) as never } });
  ajouter({ id: 'guidage-chevrons', type: 'symbol', source: 'guidage-trace', minzoom: 13, filter: ['all', restant, ['!', horsPiste]] as never,
    layout: {
      'symbol-placement': 'line', 'symbol-spacing': ['interpolate', ['linear'], ['zoom'], 13, 70, 18, 130] as never,
      'icon-image': CHEVRON, 'icon-size': ['interpolate', ['linear'], ['zoom'], 13, 0.9, 16, 1.35, 19, 2.1] as never,
      'icon-rotation-alignment': 'map', 'icon-allow-overlap': true, 'icon-ignore-placement': true,
    },
    paint: { 'icon-opacity': ['interpolate', ['linear'], ['zoom'], 13, 0, 14, 0.9] as never } });
  ajouter({ id: 'guidage-cap', type: 'line', source: 'guidage-cap',
    paint: { 'line-color': '#f08c00', 'line-width': 3, 'line-opacity': 0.9, 'line-dasharray': [2, 2] } });
}

export function retirerCouchesGuidage(m: maplibregl.Map) {
  retirerCouches(m, COUCHES, SOURCES);
  if (m.getStyle() && m.hasImage(CHEVRON)) m.removeImage(CHEVRON);
}

// The travelled part up to the projected point, the rest per leg; `part`
// (0 to 1) of the remaining length is shown while a new route grows in.
export function tracerGuidage(m: maplibregl.Map, route: Itineraire, projection: Projection | null, part = 1) {
  const coords = route.coordonnees;
  const cumul = distancesCumulees(coords);
  const total = cumul[cumul.length - 1] ?? 0;
  const parcouru = projection?.parcouruM ?? 0;
  const limite = parcouru + croissance(part) * Math.max(0, total - parcouru);
  const entites: unknown[] = [];
  if (projection) {
    entites.push({ type: 'Feature', geometry: { type: 'LineString', coordinates: [...coords.slice(0, projection.segment + 1), projection.point] },
      properties: { etat: 'parcouru' } });
  }
  const troncons = route.troncons.length ? route.troncons : [{ profil: 'pied', debut: 0 }];
  troncons.forEach((t, k) => {
    const fin = k + 1 < troncons.length ? troncons[k + 1].debut : coords.length - 1;
    if (projection && fin <= projection.segment) return;
    const points: Sommet[] = [];
    let depuis = t.debut;
    if (projection && projection.segment >= t.debut) {
      points.push(projection.point);
      depuis = projection.segment + 1;
    }
    for (let i = depuis; i <= fin; i++) {
      if (cumul[i] > limite) break;
      points.push(coords[i]);
    }
    if (points.length >= 2) {
      entites.push({ type: 'Feature', geometry: { type: 'LineString', coordinates: points },
        properties: { etat: 'restant', couleur: couleurProfil(t.profil), horsPiste: t.profil === 'hors-piste' || tronconEnLigneDroite(route, k) } });
    }
  });
  poserSource(m, 'guidage-trace', collection(entites));
}

export function tracerCap(m: maplibregl.Map, de: Sommet | null, vers: Sommet | null) {
  const entites = de && vers ? [{ type: 'Feature', geometry: { type: 'LineString', coordinates: [de, vers] }, properties: {} }] : [];
  poserSource(m, 'guidage-cap', collection(entites));
}

// The heading arrow: a 96 px square with one triangle, two echoes on the map screen.
export function flecheCap(echos: boolean): string {
  const triangle = (y: number, opacite: number) =>
    `<polygon points="48,${26 - y} 56,${38 - y} 40,${38 - y}" fill="#1864ab" stroke="#f8f4e3" stroke-width="1.5" opacity="${opacite}"/>`;
  return `<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">${echos ? triangle(10, 0.35) + triangle(5, 0.6) : ''}${triangle(0, 1)}</svg>`;
}
