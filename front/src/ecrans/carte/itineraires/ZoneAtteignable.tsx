// "Zone atteignable": how far one gets from a point in a given time, asked of
// the routing service, drawn as the computed feature of the elements.
import * as maplibregl from 'maplibre-gl';
import { useEffect, useMemo, useRef, useState } from 'react';
import { api } from '../../../client/api';
import { texteErreur } from '../../../coquille';
import { t } from '../../../langues';
import type { ElementCarte, Sommet } from '../logique';
import { useClicCapture } from './outilsCarte';
import type { Profil } from './itineraire';
import { BoutonsModes } from './Planificateur';
import { minutesZone } from './planificateur';
import { contours, zonesDanger } from './zones';
import { packTerritoire } from '../../../client/regles-territoire';
import { territoire as territoireCourant } from '../../../client/territoire';
import { OutilPack } from '../../boutique/TelechargementPacks';

export const COULEUR_ZONE_ATTEIGNABLE = '#1098ad';
export type ZoneCalculee = { polygone: Sommet[][]; resume: string };

// The first polygon of the service's geometry, or null.
export function premierPolygone(texte: string): Sommet[][] | null {
  try {
    const g = JSON.parse(texte) as { type?: string; coordinates?: unknown };
    if (g.type === 'Polygon' && Array.isArray(g.coordinates)) return g.coordinates as Sommet[][];
    if (g.type === 'MultiPolygon' && Array.isArray(g.coordinates) && Array.isArray(g.coordinates[0])) return g.coordinates[0] as Sommet[][];
  } catch {
    return null;
  }
  return null;
}

export function ZoneAtteignable({ carte, service, elements, mode, setMode, zone, setZone, enregistrer }: {
  carte: maplibregl.Map | null;
  service: boolean;
  elements: readonly ElementCarte[];
  mode: Profil;
  setMode: (p: Profil) => void;
  zone: ZoneCalculee | null;
  setZone: (z: ZoneCalculee | null) => void;
  enregistrer: (e: ElementCarte) => Promise<string | null>;
}) {
  const x = t.zoneAtteignable;
  const [outil, setOutil] = useState(false);
  const [capture, setCapture] = useState(false);
  const [point, setPoint] = useState<Sommet | null>(null);
  const [duree, setDuree] = useState('60');
  const [calcul, setCalcul] = useState(false);
  const [erreur, setErreur] = useState<string | null>(null);
  const [avis, setAvis] = useState<string | null>(null);
  const marqueur = useRef<maplibregl.Marker | null>(null);
  const zones = useMemo(() => zonesDanger(elements), [elements]);
  const profil: Profil = mode === 'hors-piste' ? 'pied' : mode;

  useClicCapture(carte, capture, (p) => {
    setPoint(p);
    setCapture(false);
  });

  useEffect(() => {
    if (!carte || !point) {
      marqueur.current?.remove();
      marqueur.current = null;
      return;
    }
    marqueur.current ??= new maplibregl.Marker({ color: COULEUR_ZONE_ATTEIGNABLE, scale: 0.8 });
    marqueur.current.setLngLat(point).addTo(carte);
  }, [carte, point]);
  useEffect(() => () => { marqueur.current?.remove(); }, []);

  if (!service) {
    return (
      <section className="zone-atteignable">
        <h2>{x.titre}</h2>
        <p className="note">{x.sansPack}</p>
        <OutilPack pack={packTerritoire('itineraires', territoireCourant())} nom={x.titre} raison={x.sansPack}>
          {t.outilPack.installer}
        </OutilPack>
      </section>
    );
  }

  const commencer = () => {
    setZone(null);
    setErreur(null);
    setAvis(null);
    setPoint(null);
    setOutil(true);
    setCapture(true);
  };
  const abandonner = () => {
    setOutil(false);
    setCapture(false);
    setPoint(null);
    setErreur(null);
  };
  const calculer = async () => {
    if (!point) {
      setErreur(x.placez);
      return;
    }
    const minutes = minutesZone(duree);
    setDuree(String(minutes));
    setCalcul(true);
    setErreur(null);
    try {
      const texte = await api.zoneAtteignable<string>(point, profil, minutes, contours(zones));
      const polygone = premierPolygone(texte);
      if (!polygone) throw new Error(texte);
      const resume = x.resume(minutes, t.carteSymboles.profils[profil].nom.toLocaleLowerCase()) + (zones.length ? x.evitees : '');
      setZone({ polygone, resume });
      setOutil(false);
      setCapture(false);
    } catch (e) {
      setErreur(texteErreur(e));
    } finally {
      setCalcul(false);
    }
  };
  const sauver = async () => {
    if (!zone) return;
    const texte = await enregistrer({
      id: null, genre: 'zone', nom: x.nom, notes: zone.resume, couleur: COULEUR_ZONE_ATTEIGNABLE,
      geometrie: JSON.stringify({ type: 'Polygon', coordinates: zone.polygone }), categorie: 'autre', trajet: null, objet_radio: null,
      lieu: null, infos: null,
    });
    setAvis(texte);
    if (texte === null) {
      setZone(null);
      setPoint(null);
    }
  };

  return (
    <section className="zone-atteignable">
      <h2>{x.titre}</h2>
      <BoutonsModes mode={profil} choisir={setMode} modes={['pied', 'velo', 'voiture']} />
      {!outil && <button type="button" onClick={commencer}>{x.depuisPoint}</button>}
      {outil && (
        <>
          <p className="aide">{x.cliquez}{point ? x.place : ''}</p>
          <label className="champ">
            <span>{x.duree}</span>
            <input inputMode="numeric" value={duree} onChange={(e) => setDuree(e.target.value)}
              onBlur={() => setDuree(String(minutesZone(duree)))} /> {x.minutesUnite}
          </label>
          {zones.length > 0 && <p className="note">{x.exclues}</p>}
          <div className="boutons">
            <button type="button" onClick={abandonner}>{x.abandonner}</button>
            <button type="button" className="principal" disabled={calcul} onClick={() => void calculer()}>{calcul ? x.calcul : x.calculer}</button>
          </div>
        </>
      )}
      {erreur && <p className="bandeau alerte" role="alert">{erreur}</p>}
      {zone && (
        <div className="resultat-zone">
          <p className="resume">{zone.resume}</p>
          <p className="note">{x.note}</p>
          <div className="boutons">
            <button type="button" onClick={() => { setZone(null); setPoint(null); }}>{x.effacer}</button>
            <button type="button" className="principal" onClick={() => void sauver()}>{x.enregistrer}</button>
          </div>
        </div>
      )}
      {avis && <p className="bandeau alerte">{avis}</p>}
    </section>
  );
}
