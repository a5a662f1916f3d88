// "Zone sous le vent": the keyhole around a nuclear or industrial site, from
// the wind direction the household enters, what lies in it and what to do.
import type * as maplibregl from 'maplibre-gl';
import { useEffect, useRef, useState } from 'react';
import { moteurPosition } from '../../../appareil/position';
import { LienFiche } from '../../../fiches/FenetreFiche';
import { formats, t } from '../../../langues';
import type { ElementCarte, LieuFoyer } from '../logique';
import { COULEURS_ZONE } from '../logique';
import { collection, poserSource, retirerCouches } from '../itineraires/outilsCarte';
import type { SiteSousLeVent } from './popups';
import { dansLaZone, lireDegres, portees, rayonProche, trouDeSerrure } from './sousLeVent';

const COUCHES = ['sous-le-vent', 'sous-le-vent-contour'];
const DIRECTIONS = [0, 45, 90, 135, 180, 225, 270, 315];

export function SousLeVent({ carte, site, fermer, lieux, enregistrer }: {
  carte: maplibregl.Map | null;
  site: SiteSousLeVent;
  fermer: () => void;
  lieux: readonly LieuFoyer[];
  enregistrer: (e: ElementCarte) => Promise<string | null>;
}) {
  const x = t.sousLeVent;
  const [vent, setVent] = useState<number | null>(null);
  const [degres, setDegres] = useState('');
  const [portee, setPortee] = useState(site.rayonKm ?? 10);
  const [erreur, setErreur] = useState<string | null>(null);
  const cadre = useRef<string | null>(null);
  const anneau = vent === null ? null : trouDeSerrure(site.position, vent, portee);

  // Under the household's elements; the map fits it when first drawn and when the range changes.
  useEffect(() => {
    if (!carte) return;
    if (!anneau) {
      retirerCouches(carte, COUCHES, ['sous-le-vent']);
      return;
    }
    if (!poserSource(carte, 'sous-le-vent', collection([{ type: 'Feature', geometry: { type: 'Polygon', coordinates: [anneau] }, properties: {} }]))) return;
    const dessous = ['elements-zones'].find((id) => carte.getLayer(id));
    if (!carte.getLayer('sous-le-vent')) {
      carte.addLayer({ id: 'sous-le-vent', type: 'fill', source: 'sous-le-vent', paint: { 'fill-color': '#f59f00', 'fill-opacity': 0.25 } }, dessous);
    }
    if (!carte.getLayer('sous-le-vent-contour')) {
      carte.addLayer({ id: 'sous-le-vent-contour', type: 'line', source: 'sous-le-vent',
        paint: { 'line-color': '#e67700', 'line-width': 2.5, 'line-dasharray': [3, 1.5] } }, dessous);
    }
    const cle = `${site.nom}|${portee}`;
    if (cadre.current !== cle) {
      cadre.current = cle;
      const lons = anneau.map((p) => p[0]);
      const lats = anneau.map((p) => p[1]);
      carte.fitBounds([[Math.min(...lons), Math.min(...lats)], [Math.max(...lons), Math.max(...lats)]], { padding: 60, maxZoom: 13 });
    }
  }, [carte, anneau, site.nom, portee]);
  useEffect(() => () => { if (carte) retirerCouches(carte, COUCHES, ['sous-le-vent']); }, [carte]);

  const dedans: string[] = [];
  if (anneau) {
    for (const l of lieux) if (l.lat !== null && l.lon !== null && dansLaZone([l.lon, l.lat], anneau)) dedans.push(l.nom);
    const p = moteurPosition.lire().position;
    if (p && dansLaZone(p.coord, anneau)) dedans.push(x.maPosition);
  }

  const sauver = async () => {
    if (vent === null || !anneau) return;
    const r = await enregistrer({
      id: null, genre: 'zone', nom: x.nom(site.nom), couleur: COULEURS_ZONE.contaminee, categorie: 'contaminee',
      notes: x.notes(vent, formats.nombre(portee, 1), formats.dateHeure(new Date())),
      geometrie: JSON.stringify({ type: 'Polygon', coordinates: [anneau] }), trajet: null, objet_radio: null, lieu: null, infos: null,
    });
    if (r === null) fermer();
    else setErreur(r);
  };

  return (
    <section className="sous-le-vent">
      <h2>{x.titre(site.nom)}</h2>
      <p>{x.vent}</p>
      <div className="boutons vents" role="radiogroup">
        {DIRECTIONS.map((d, i) => (
          <button key={d} type="button" role="radio" aria-checked={vent === d} className={vent === d ? 'choisie' : ''}
            title={x.venantDe(x.directions[i])} onClick={() => { setVent(d); setDegres(''); }}>{x.directions[i]}</button>
        ))}
      </div>
      <label className="champ">
        <span>{x.degres}</span>
        <input inputMode="numeric" value={degres} onChange={(e) => { setDegres(e.target.value); setVent(lireDegres(e.target.value)); }} />
      </label>
      <div className="boutons portees" role="radiogroup" aria-label={x.portee}>
        {portees(site.rayonKm).map((p) => (
          <button key={p} type="button" role="radio" aria-checked={portee === p} className={portee === p ? 'choisie' : ''}
            onClick={() => setPortee(p)}>{x.km(p)}</button>
        ))}
      </div>
      {anneau && (
        <>
          {dedans.length ? <p className="bandeau alerte" role="alert">{x.dansZone(dedans.join(', '))}</p> : <p className="note">{x.personne}</p>}
          <p className="note">{x.forme(formats.nombre(rayonProche(portee), 1), x.km(portee))}</p>
        </>
      )}
      <p>{site.genre === 'nucleaire' ? x.nucleaire : x.industriel} <LienFiche numero={site.genre === 'nucleaire' ? 14 : 15} libelle={x.lien} /></p>
      <p>{x.partir} <LienFiche numero={27} libelle={x.lien} /></p>
      <p className="note">{x.avertissement}</p>
      {erreur && <p className="bandeau alerte" role="alert">{erreur}</p>}
      <div className="boutons">
        <button type="button" onClick={fermer}>{x.fermer}</button>
        <button type="button" className="principal" disabled={vent === null} onClick={() => void sauver()}>{x.enregistrer}</button>
      </div>
    </section>
  );
}
