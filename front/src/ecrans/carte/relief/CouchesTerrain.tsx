// The terrain layers of the map panel: hill shading from the `relief` scheme,
// contour lines asked of the back end for the view, and the UTM grid drawn by
// the page itself.
import type * as maplibregl from 'maplibre-gl';
import type { GeoJSONSource } from 'maplibre-gl';
import { useEffect, useRef, useState } from 'react';
import { apiCarteTerrain } from '../../../client/api';
import { useTerritoire } from '../../../client/territoire';
import { texteErreur } from '../../../coquille';
import { formats, t } from '../../../langues';
import { lignesGrille } from '../coordonnees';
import { coucheDessus, montrer, useReliefInstalle } from './carteTerrain';
import {
  baseRelief, type Courbe, type CouchesTerrain as Choix, demandeCourbes, type DemandeCourbes, demandeQuadrillage,
  type DemandeQuadrillage, ecrireCouchesTerrain, type Emprise, entitesCourbes, equidistancePourZoom, lireCouchesTerrain,
  ZOOM_COURBES, ZOOM_OMBRAGE,
} from './logique';
import { packTerritoire } from '../../../client/regles-territoire';
import { OutilPack } from '../../boutique/TelechargementPacks';

const COUCHES_COURBES = ['terrain-courbes', 'terrain-courbes-cotes'];
const COUCHES_QUADRILLAGE = ['terrain-quadrillage', 'terrain-quadrillage-noms'];
const ATTENTE_MS = 250;

function ajouterOmbrage(m: maplibregl.Map) {
  if (!m.getSource('relief')) {
    m.addSource('relief', {
      type: 'raster-dem', tiles: [`${baseRelief(window.location.protocol, window.location.origin)}{z}/{x}/{y}.png`],
      tileSize: 256, encoding: 'terrarium', minzoom: 10, maxzoom: 12, attribution: t.relief.couches.attribution,
    });
  }
  if (!m.getLayer('terrain-ombrage')) {
    m.addLayer({
      id: 'terrain-ombrage', type: 'hillshade', source: 'relief', minzoom: ZOOM_OMBRAGE,
      paint: {
        'hillshade-exaggeration': 0.45, 'hillshade-shadow-color': '#3b3424', 'hillshade-highlight-color': '#fffbe8',
        'hillshade-accent-color': '#5c5338',
      },
    }, coucheDessus(m));
  }
}

function ajouterCourbes(m: maplibregl.Map) {
  if (!m.getSource('terrain-courbes')) m.addSource('terrain-courbes', { type: 'geojson', data: { type: 'FeatureCollection', features: [] } });
  const dessus = coucheDessus(m);
  const maitresse = ['boolean', ['get', 'maitresse'], false];
  if (!m.getLayer('terrain-courbes')) {
    m.addLayer({
      id: 'terrain-courbes', type: 'line', source: 'terrain-courbes', minzoom: ZOOM_COURBES,
      paint: {
        'line-color': '#9c6b30', 'line-width': ['case', maitresse, 1.3, 0.6] as never,
        'line-opacity': ['case', maitresse, 0.85, 0.55] as never,
      },
    }, dessus);
  }
  if (!m.getLayer('terrain-courbes-cotes')) {
    m.addLayer({
      id: 'terrain-courbes-cotes', type: 'symbol', source: 'terrain-courbes', minzoom: ZOOM_COURBES, filter: maitresse as never,
      layout: {
        'symbol-placement': 'line', 'symbol-spacing': 320, 'text-field': ['get', 'cote'], 'text-font': ['Noto Sans Regular'],
        'text-size': 10,
      },
      paint: { 'text-color': '#7a5220', 'text-halo-color': '#f3ecd6', 'text-halo-width': 1.4 },
    }, dessus);
  }
}

function ajouterQuadrillage(m: maplibregl.Map) {
  if (!m.getSource('terrain-quadrillage')) {
    m.addSource('terrain-quadrillage', { type: 'geojson', data: { type: 'FeatureCollection', features: [] } });
  }
  const dessus = coucheDessus(m);
  if (!m.getLayer('terrain-quadrillage')) {
    m.addLayer({
      id: 'terrain-quadrillage', type: 'line', source: 'terrain-quadrillage',
      paint: { 'line-color': '#1864ab', 'line-opacity': 0.55, 'line-width': 0.8 },
    }, dessus);
  }
  if (!m.getLayer('terrain-quadrillage-noms')) {
    m.addLayer({
      id: 'terrain-quadrillage-noms', type: 'symbol', source: 'terrain-quadrillage',
      layout: {
        'symbol-placement': 'line', 'symbol-spacing': 260, 'text-field': ['get', 'libelle'], 'text-font': ['Noto Sans Medium'],
        'text-size': 11, 'text-keep-upright': true,
      },
      paint: { 'text-color': '#1864ab', 'text-halo-color': '#f8f4e3', 'text-halo-width': 1.6 },
    }, dessus);
  }
}

function vueDe(m: maplibregl.Map): Emprise {
  const b = m.getBounds();
  return [b.getWest(), b.getSouth(), b.getEast(), b.getNorth()];
}

// The grid needs no elevation: the page computes its lines from the view.
function Quadrillage({ carte, actif, changer }: { carte: maplibregl.Map | null; actif: boolean; changer: (v: boolean) => void }) {
  // Step in metres of the lines drawn, null when the view is too wide; undefined until first drawn.
  const [pas, setPas] = useState<number | null | undefined>(undefined);

  useEffect(() => {
    if (!carte) return;
    if (!actif) {
      montrer(carte, COUCHES_QUADRILLAGE, false);
      return;
    }
    ajouterQuadrillage(carte);
    montrer(carte, COUCHES_QUADRILLAGE, true);
    let derniere: DemandeQuadrillage | null = null;
    let minuterie: number | null = null;
    const tracer = () => {
      const demande = demandeQuadrillage(vueDe(carte), carte.getZoom(), derniere);
      if (!demande) return;
      derniere = demande;
      setPas(demande.pas);
      const lignes = demande.pas === null ? [] : lignesGrille(demande.emprise, demande.pas);
      (carte.getSource('terrain-quadrillage') as GeoJSONSource | undefined)
        ?.setData({ type: 'FeatureCollection', features: lignes } as never);
    };
    const apresMouvement = () => {
      if (minuterie !== null) window.clearTimeout(minuterie);
      minuterie = window.setTimeout(tracer, ATTENTE_MS);
    };
    tracer();
    carte.on('moveend', apresMouvement);
    return () => {
      carte.off('moveend', apresMouvement);
      if (minuterie !== null) window.clearTimeout(minuterie);
      // The row goes away with a move to the United Kingdom: so do its lines.
      if (carte.getStyle()) montrer(carte, COUCHES_QUADRILLAGE, false);
    };
  }, [carte, actif]);

  const x = t.relief.couches;
  return (
    <>
      <label className="case-couche" title={x.quadrillageTitre}>
        <input type="checkbox" checked={actif} onChange={(e) => changer(e.target.checked)} />
        <span className="pastille" style={{ background: '#1864ab' }} /> {x.quadrillage}
      </label>
      {actif && pas !== undefined && <p className="note">{pas === null ? x.quadrillageZoom : x.carreaux(pas / 1000)}</p>}
    </>
  );
}

export function CouchesTerrain({ carte }: { carte: maplibregl.Map | null }) {
  const relief = useReliefInstalle();
  const territoire = useTerritoire();
  const [choix, setChoix] = useState(() => lireCouchesTerrain(localStorage));
  const [zoom, setZoom] = useState<number | null>(null);
  const [erreur, setErreur] = useState<string | null>(null);
  const derniere = useRef<DemandeCourbes | null>(null);
  const numero = useRef(0);

  const changer = (champ: keyof Choix, valeur: boolean) => {
    // Read again: another tool of the screen may have written the key meanwhile.
    const c = { ...lireCouchesTerrain(localStorage), [champ]: valeur };
    ecrireCouchesTerrain(localStorage, c);
    setChoix(c);
  };

  useEffect(() => {
    if (!carte) return;
    const suivre = () => setZoom(carte.getZoom());
    suivre();
    carte.on('zoomend', suivre);
    return () => { carte.off('zoomend', suivre); };
  }, [carte]);

  useEffect(() => {
    if (!carte || !relief) return;
    if (choix.ombrage) ajouterOmbrage(carte);
    montrer(carte, ['terrain-ombrage'], choix.ombrage);
  }, [carte, relief, choix.ombrage]);

  useEffect(() => {
    if (!carte || !relief) return;
    if (!choix.courbes) {
      montrer(carte, COUCHES_COURBES, false);
      return;
    }
    ajouterCourbes(carte);
    montrer(carte, COUCHES_COURBES, true);
    let minuterie: number | null = null;
    const demander = () => {
      const z = carte.getZoom();
      if (z < ZOOM_COURBES) return;
      const demande = demandeCourbes(vueDe(carte), z, derniere.current);
      if (!demande) return;
      const n = ++numero.current;
      derniere.current = demande;
      apiCarteTerrain.courbesNiveau<Courbe[]>(demande.emprise, demande.equidistance)
        .then((courbes) => {
          if (n !== numero.current) return;
          setErreur(null);
          const donnees = entitesCourbes(courbes, (a) => t.relief.couches.cote(formats.nombre(a, 0)));
          (carte.getSource('terrain-courbes') as GeoJSONSource | undefined)?.setData(donnees as never);
        })
        .catch((e) => {
          if (n !== numero.current) return;
          derniere.current = null;
          setErreur(texteErreur(e));
        });
    };
    const apresMouvement = () => {
      if (minuterie !== null) window.clearTimeout(minuterie);
      minuterie = window.setTimeout(demander, ATTENTE_MS);
    };
    demander();
    carte.on('moveend', apresMouvement);
    return () => {
      carte.off('moveend', apresMouvement);
      if (minuterie !== null) window.clearTimeout(minuterie);
      // Answers still on their way belong to a choice that changed.
      numero.current++;
      derniere.current = null;
    };
  }, [carte, relief, choix.courbes]);

  const x = t.relief.couches;
  // The grid is the MGRS one: the United Kingdom reads the National Grid instead.
  const quadrillage = territoire.id === 'uk' ? null
    : <Quadrillage carte={carte} actif={choix.quadrillage} changer={(v) => changer('quadrillage', v)} />;
  if (relief === null) return quadrillage && <div className="couches-terrain">{quadrillage}</div>;
  if (!relief) {
    return (
      <div className="couches-terrain sans-relief">
        <p className="note">{x.sansPack}</p>
        <OutilPack pack={packTerritoire('terrain', territoire)} nom={x.installationPack} raison={x.sansPack}>{t.outilPack.installer}</OutilPack>
        {quadrillage}
      </div>
    );
  }
  return (
    <div className="couches-terrain">
      <label className="case-couche">
        <input type="checkbox" checked={choix.ombrage} onChange={(e) => changer('ombrage', e.target.checked)} />
        <span className="pastille" style={{ background: '#5c5338' }} /> {x.ombrage}
      </label>
      {choix.ombrage && zoom !== null && zoom < ZOOM_OMBRAGE && <p className="note">{x.ombrageZoom}</p>}
      <label className="case-couche" title={x.courbesTitre}>
        <input type="checkbox" checked={choix.courbes} onChange={(e) => changer('courbes', e.target.checked)} />
        <span className="pastille" style={{ background: '#9c6b30' }} /> {x.courbes}
      </label>
      {choix.courbes && zoom !== null && (
        <p className="note">{zoom < ZOOM_COURBES ? x.courbesZoom : x.equidistance(equidistancePourZoom(zoom))}</p>
      )}
      {choix.courbes && erreur && <p className="bandeau alerte" role="alert">{erreur}</p>}
      {quadrillage}
    </div>
  );
}
