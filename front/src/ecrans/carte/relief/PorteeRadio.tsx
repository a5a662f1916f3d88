// "Radio range": the estimated coverage of the group's stations over the
// relief, the links between them, and who can be reached through a relay.
import * as maplibregl from 'maplibre-gl';
import type { GeoJSONSource, MapLayerMouseEvent } from 'maplibre-gl';
import { useEffect, useRef, useState } from 'react';
import { api } from '../../../client/api';
import { texteErreur } from '../../../coquille';
import { formats, t } from '../../../langues';
import { libellePrereglage } from '../../../langues/libelles';
import { texteMesure } from '../mesures';
import { coucheDessus, montrer, poserImage, retirer, useReliefInstalle } from './carteTerrain';
import {
  clePostes, couleurLiaison, couleurMarge, ecrirePortee, type Grille, type Liaison, limitePortee, lirePortee, type Point,
  relais, SEUIL_SUR_DB,
} from './logique';
import { Choix } from './VueDepuisPoint';
import { packTerritoire } from '../../../client/regles-territoire';
import { territoire } from '../../../client/territoire';
import { OutilPack } from '../../boutique/TelechargementPacks';

type Poste = { nom: string; point: Point; snr?: number | null };
type Hypotheses = { prereglage: string; frequence_mhz: number; puissance_dbm: number; sensibilite_dbm: number; hauteur_antenne_m: number };
type Couverture = Grille & { marges: number[]; postes_ignores: number; hypotheses: Hypotheses };

const RAYONS = [10, 20, 40];
const COUCHES_COUVERTURE = ['portee-radio', 'portee-radio-limite'];
const COUCHES_LIAISONS = ['liaisons-radio-lignes', 'liaisons-radio-coupees', 'liaisons-radio-obstacles', 'liaisons-radio-altitudes'];

const distance = (km: number) => texteMesure({ genre: 'longueur', m: km * 1000 });
const decibels = (n: number) => formats.nombre(Math.round(n), 0);

function poserLimite(m: maplibregl.Map, segments: Point[][]) {
  const donnees = { type: 'Feature', geometry: { type: 'MultiLineString', coordinates: segments }, properties: {} };
  const source = m.getSource('portee-radio-limite') as GeoJSONSource | undefined;
  if (source) source.setData(donnees as never);
  else m.addSource('portee-radio-limite', { type: 'geojson', data: donnees as never });
  if (!m.getLayer('portee-radio-limite')) {
    m.addLayer({
      id: 'portee-radio-limite', type: 'line', source: 'portee-radio-limite',
      paint: {
        'line-color': '#1b1d14', 'line-opacity': 0.85,
        'line-width': ['interpolate', ['linear'], ['zoom'], 8, 1, 14, 2.5],
      },
    }, coucheDessus(m));
  }
}

function entitesLiaisons(postes: readonly Poste[], liaisons: readonly Liaison[]) {
  const features: object[] = [];
  liaisons.forEach((l, i) => {
    const a = postes[l.de];
    const b = postes[l.vers];
    if (!a || !b) return;
    const couleur = couleurLiaison(l.marge_db);
    features.push({ type: 'Feature', geometry: { type: 'LineString', coordinates: [a.point, b.point] },
      properties: { indice: i, marge: l.marge_db, couleur } });
    if (l.obstacle && l.marge_db < SEUIL_SUR_DB) {
      features.push({ type: 'Feature', geometry: { type: 'Point', coordinates: l.obstacle.position },
        properties: { indice: i, couleur, texte: t.relief.portee.obstacle(formats.nombre(Math.round(l.obstacle.altitude_m), 0)) } });
    }
  });
  return { type: 'FeatureCollection', features };
}

function poserLiaisons(m: maplibregl.Map, donnees: object) {
  const source = m.getSource('liaisons-radio') as GeoJSONSource | undefined;
  if (source) {
    source.setData(donnees as never);
    return;
  }
  m.addSource('liaisons-radio', { type: 'geojson', data: donnees as never });
  const ligne = ['==', ['geometry-type'], 'LineString'];
  const peinture = { 'line-color': ['get', 'couleur'], 'line-width': 3, 'line-opacity': 0.9 };
  const dessus = coucheDessus(m);
  m.addLayer({ id: 'liaisons-radio-lignes', type: 'line', source: 'liaisons-radio',
    filter: ['all', ligne, ['>=', ['get', 'marge'], 0]] as never, paint: peinture as never }, dessus);
  m.addLayer({ id: 'liaisons-radio-coupees', type: 'line', source: 'liaisons-radio',
    filter: ['all', ligne, ['<', ['get', 'marge'], 0]] as never,
    paint: { ...peinture, 'line-dasharray': [1.5, 1.5] } as never }, dessus);
  m.addLayer({ id: 'liaisons-radio-obstacles', type: 'circle', source: 'liaisons-radio',
    filter: ['==', ['geometry-type'], 'Point'] as never,
    paint: { 'circle-color': '#f8f4e3', 'circle-radius': 5, 'circle-stroke-color': ['get', 'couleur'] as never, 'circle-stroke-width': 2.5 } },
  dessus);
  m.addLayer({ id: 'liaisons-radio-altitudes', type: 'symbol', source: 'liaisons-radio',
    filter: ['==', ['geometry-type'], 'Point'] as never,
    layout: { 'text-field': ['get', 'texte'], 'text-font': ['Noto Sans Medium'], 'text-size': 11, 'text-anchor': 'top', 'text-offset': [0, 0.8] },
    paint: { 'text-color': '#1b1d14', 'text-halo-color': '#ece5cb', 'text-halo-width': 1.5 } }, dessus);
}

// The popup lines of one link.
export function lignesLiaison(postes: readonly Poste[], l: Liaison): string[] {
  const x = t.relief.portee;
  const a = postes[l.de]?.nom ?? '?';
  const b = postes[l.vers]?.nom ?? '?';
  const marge = x.marge(decibels(l.marge_db));
  const lignes = [x.liaison(a, b), distance(l.distance_km),
    l.marge_db >= SEUIL_SUR_DB ? x.probable(marge) : l.marge_db >= 0 ? x.fragile(marge) : x.aucune(marge)];
  if (l.obstacle) lignes.push(x.masquant(formats.nombre(Math.round(l.obstacle.altitude_m), 0), distance(l.obstacle.distance_km), a));
  const moi = l.de === 0 ? postes[l.vers] : l.vers === 0 ? postes[l.de] : null;
  if (moi && typeof moi.snr === 'number') lignes.push(x.signal(formats.nombre(moi.snr, 1)));
  return lignes;
}

export function PorteeRadio({ carte }: { carte: maplibregl.Map | null }) {
  const relief = useReliefInstalle();
  const [choix, setChoix] = useState(() => lirePortee(localStorage));
  const [postes, setPostes] = useState<Poste[] | null>(null);
  const [selection, setSelection] = useState<number | null>(null);
  const [couverture, setCouverture] = useState<Couverture | null>(null);
  const [liaisons, setLiaisons] = useState<Liaison[]>([]);
  const [enCours, setEnCours] = useState(false);
  const [erreur, setErreur] = useState<string | null>(null);
  const numeroCouverture = useRef(0);
  const numeroLiaisons = useRef(0);
  const x = t.relief.portee;

  const changer = (c: Partial<typeof choix>) => {
    const suivant = { ...choix, ...c };
    ecrirePortee(localStorage, suivant);
    setChoix(suivant);
  };

  // "Me" at my last known position; the group's contacts join once the radio station gives their positions.
  useEffect(() => {
    if (!relief) return;
    let vivant = true;
    api.etatLocalisation<{ position: { latitude: number; longitude: number } | null }>()
      .then((e) => vivant && setPostes(e.position ? [{ nom: x.moi, point: [e.position.longitude, e.position.latitude] }] : []))
      .catch(() => vivant && setPostes([]));
    return () => { vivant = false; };
  }, [relief, choix.actif, x.moi]);

  const choisis = postes ? (selection === null ? postes : postes.slice(selection, selection + 1)) : [];
  const cleCouverture = `${clePostes(choisis.map((p) => p.point))}|${choix.hauteur}|${choix.rayon}`;
  const cleLiaisons = `${clePostes((postes ?? []).map((p) => p.point))}|${choix.hauteur}`;

  useEffect(() => {
    if (!carte || !relief || !choix.actif || choisis.length === 0) {
      numeroCouverture.current++;
      setEnCours(false);
      return;
    }
    const n = ++numeroCouverture.current;
    setEnCours(true);
    api.couvertureRadio<Couverture>(choisis.map((p) => p.point), choix.hauteur, choix.rayon)
      .then((c) => {
        if (n !== numeroCouverture.current) return;
        setErreur(null);
        setCouverture(c);
        poserImage(carte, 'portee-radio', c, c.marges, couleurMarge, true);
        poserLimite(carte, limitePortee(c, c.marges));
      })
      .catch((e) => {
        if (n !== numeroCouverture.current) return;
        setCouverture(null);
        retirer(carte, COUCHES_COUVERTURE, COUCHES_COUVERTURE);
        setErreur(texteErreur(e));
      })
      .finally(() => n === numeroCouverture.current && setEnCours(false));
    // The key holds the stations compared to 4 decimals.
  }, [carte, relief, choix.actif, cleCouverture]);

  useEffect(() => {
    const liste = postes ?? [];
    if (!carte || !relief || !choix.actif || liste.length < 2) {
      numeroLiaisons.current++;
      setLiaisons([]);
      return;
    }
    const n = ++numeroLiaisons.current;
    api.liaisonsRadio<Liaison[]>(liste.map((p) => p.point), choix.hauteur)
      .then((l) => n === numeroLiaisons.current && setLiaisons(l))
      // A failed link request lists no link.
      .catch(() => n === numeroLiaisons.current && setLiaisons([]));
    // The key holds the stations compared to 4 decimals.
  }, [carte, relief, choix.actif, cleLiaisons]);

  useEffect(() => {
    if (!carte || !relief) return;
    poserLiaisons(carte, entitesLiaisons(postes ?? [], liaisons));
    montrer(carte, COUCHES_LIAISONS, choix.actif);
    montrer(carte, COUCHES_COUVERTURE, choix.actif);
  }, [carte, relief, postes, liaisons, choix.actif]);

  // A click on a link or an obstacle tells what the link is worth.
  const etat = useRef({ postes, liaisons });
  etat.current = { postes, liaisons };
  useEffect(() => {
    if (!carte || !relief) return;
    const clic = (e: MapLayerMouseEvent) => {
      const i = e.features?.[0]?.properties?.indice as number | undefined;
      const l = i === undefined ? undefined : etat.current.liaisons[i];
      if (!l) return;
      const contenu = document.createElement('div');
      contenu.className = 'popup-liaison';
      for (const ligne of lignesLiaison(etat.current.postes ?? [], l)) {
        const p = document.createElement('p');
        p.textContent = ligne;
        contenu.append(p);
      }
      new maplibregl.Popup().setLngLat(e.lngLat).setDOMContent(contenu).addTo(carte);
    };
    const couches = ['liaisons-radio-lignes', 'liaisons-radio-coupees', 'liaisons-radio-obstacles'];
    for (const c of couches) carte.on('click', c, clic);
    return () => { for (const c of couches) carte.off('click', c, clic); };
  }, [carte, relief]);

  if (relief === null) return null;
  if (!relief) {
    return (
      <section className="outil-terrain portee-radio">
        <h2>{x.titre}</h2>
        <p className="note">{x.sansRelief}</p>
        <OutilPack pack={packTerritoire('terrain', territoire())} nom={t.relief.couches.installationPack} raison={x.sansRelief}>
          {t.outilPack.installer}
        </OutilPack>
        <NoteScriptRelief />
      </section>
    );
  }
  const liste = postes ?? [];
  const joignables = liste.length >= 2 ? relais(liste.length, liaisons) : [];
  const h = couverture?.hypotheses;
  return (
    <section className="outil-terrain portee-radio">
      <h2>{x.titre}</h2>
      <label className="case-couche">
        <input type="checkbox" checked={choix.actif} onChange={(e) => changer({ actif: e.target.checked })} /> {x.afficher}
      </label>
      {postes !== null && liste.length === 0 && <p className="note">{x.aucunPoste}</p>}
      {choix.actif && liste.length > 0 && (
        <>
          <label className="champ">
            <span>{x.porteeDe}</span>
            <select value={selection ?? ''} onChange={(e) => setSelection(e.target.value === '' ? null : Number(e.target.value))}>
              <option value="">{x.toutLeGroupe}</option>
              {liste.map((p, i) => <option key={`${p.nom}-${i}`} value={i}>{p.nom}</option>)}
            </select>
          </label>
          <Choix titre={x.antennes} options={x.hauteurs} valeur={choix.hauteur} choisir={(m) => changer({ hauteur: m })} />
          <Choix titre={x.rayon} options={RAYONS.map((m) => ({ m, nom: t.relief.km(formats.nombre(m, 0)) }))} valeur={choix.rayon}
            choisir={(m) => changer({ rayon: m })} />
          {enCours && <p className="note" role="status">{x.calcul}</p>}
          {erreur && <p className="bandeau alerte" role="alert">{erreur}</p>}
          {liaisons.length > 0 && (
            <ul className="liste-liaisons" aria-label={x.liaisons}>
              {liaisons.map((l, i) => (
                <li key={i}>
                  <span className="pastille" style={{ background: couleurLiaison(l.marge_db) }} />{' '}
                  {x.liaison(liste[l.de]?.nom ?? '?', liste[l.vers]?.nom ?? '?')}{' '}
                  <span className="mesure">{x.distanceMarge(distance(l.distance_km), decibels(l.marge_db))}</span>
                  {l.marge_db < 0 && <> · {l.obstacle ? x.coupee(formats.nombre(Math.round(l.obstacle.altitude_m), 0)) : x.tropLoin}</>}
                </li>
              ))}
            </ul>
          )}
          {joignables.map((j, i) => {
            if (i === 0 || j.genre === 'direct') return null;
            const nom = liste[i].nom;
            return (
              <p key={i} className="relais">
                {j.genre === 'relais' ? x.relais(nom, j.via.map((v) => liste[v].nom).join(', ')) : x.injoignable(nom)}
              </p>
            );
          })}
          {couverture && couverture.postes_ignores > 0 && <p className="note">{x.ignores(couverture.postes_ignores)}</p>}
          {h && (
            <p className="note">
              {x.hypotheses(libellePrereglage(t, h.prereglage), formats.nombre(h.puissance_dbm, 0), formats.nombre(Math.round(h.sensibilite_dbm), 0))}
            </p>
          )}
          <ul className="legende-terrain">
            <li><span className="pastille" style={{ background: 'rgb(47, 158, 68)' }} /> {x.sure(formats.nombre(SEUIL_SUR_DB, 0))}</li>
            <li><span className="pastille" style={{ background: 'rgb(240, 140, 0)' }} /> {x.fragileLegende}</li>
            <li><span className="pastille" style={{ background: 'rgb(27, 29, 20)' }} /> {x.ombre}</li>
            <li><span className="trait-limite" /> {x.limite}</li>
          </ul>
        </>
      )}
    </section>
  );
}

// Elevation tiles of one's own, by territory: the whole-degree box the script
// needs (its default is metropolitan France, of no use elsewhere).
const EMPRISES_UK: Readonly<Record<string, string>> = {
  SCT: '-9 54 -1 60', ENG: '-6 49 1 55', WLS: '-6 51 -3 53', NIR: '-9 54 -6 55',
};
const EMPRISE_UK = '-9 49 1 60';
const EMPRISE_MONTANA = '-117 44 -105 48';

function NoteScriptRelief() {
  const x = t.relief.portee;
  const { id, subdivision } = territoire();
  if (id === 'uk') {
    const code = (subdivision ?? '').toUpperCase();
    const emprise = EMPRISES_UK[code] ?? EMPRISE_UK;
    return (
      <p className="note script-relief">
        {x.lancerAvecDalles}<code>{`scripts/relief.sh ${emprise} ${x.source}`}</code>{x.pourRegion(x.nations[code] ?? x.royaumeUni)}
      </p>
    );
  }
  if (id === 'us') {
    return (
      <p className="note script-relief">
        {x.lancerAvecDalles}<code>{`scripts/relief.sh ${x.emprise} ${x.source}`}</code>{x.empriseEtat}
        <code>{EMPRISE_MONTANA}</code>{x.empriseExemple}
      </p>
    );
  }
  return (
    <p className="note script-relief">
      {x.lancer}<code>scripts/relief.sh</code>{x.france}<code>scripts/relief.sh 8 41 9 43</code>{x.corse}
    </p>
  );
}
