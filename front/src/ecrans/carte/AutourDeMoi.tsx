// "Autour de moi": one button per need, the five nearest places and own
// points, listed and circled on the map.
import type * as maplibregl from 'maplibre-gl';
import type { GeoJSONSource } from 'maplibre-gl';
import { useEffect, useState, type RefObject } from 'react';
import { moteurPosition } from '../../appareil/position';
import { t } from '../../langues';
import { BESOINS, chercherAutour, type Candidat, type IdBesoin } from './autour';
import type { ElementCarte } from './logique';
import { texteMesure } from './mesures';
import { baseTembra, lireTuile } from './style';
import { idsBarres } from './survie';

const SOURCE = 'autour-de-moi';

export function AutourDeMoi({ carte, prete, fichiers, elements, allerA, yAller, preparation = false }: {
  carte: RefObject<maplibregl.Map | null>;
  yAller?: (nom: string, p: [number, number]) => void;
  preparation?: boolean;
  prete: boolean;
  fichiers: readonly string[];
  elements: readonly ElementCarte[];
  allerA: (lon: number, lat: number, zoom: number) => void;
}) {
  const x = t.carte.autour;
  const [actif, setActif] = useState<IdBesoin | null>(null);
  const [resultats, setResultats] = useState<Candidat[] | null>(null);
  const [erreur, setErreur] = useState<string | null>(null);
  const [enCours, setEnCours] = useState(false);
  const [afficher, setAfficher] = useState(true);

  const chercher = async (id: IdBesoin) => {
    if (actif === id) {
      setActif(null);
      setResultats(null);
      setErreur(null);
      return;
    }
    setActif(id);
    setEnCours(true);
    setErreur(null);
    setResultats(null);
    try {
      const p = await moteurPosition.positionCourante();
      if (!p) {
        setErreur(t.carte.position.inconnue);
        return;
      }
      const besoin = BESOINS.find((b) => b.id === id)!;
      const base = baseTembra();
      setResultats(await chercherAutour(p.coord, besoin, (z, tx, ty) => lireTuile(base, fichiers, z, tx, ty), elements,
        idsBarres(elements), {
          genre: (g) => t.carte.genresLieu[g],
          monPoint: x.monPoint,
          categorie: (c) => t.api.categoriesPoint[c as keyof typeof t.api.categoriesPoint] ?? c,
        }));
    } finally {
      setEnCours(false);
    }
  };

  useEffect(() => {
    const m = carte.current;
    if (!prete || !m) return;
    const couleur = BESOINS.find((b) => b.id === actif)?.couleur ?? '#1971c2';
    const entites = afficher && resultats ? resultats.map((c, i) => ({
      type: 'Feature' as const, geometry: { type: 'Point' as const, coordinates: c.coord }, properties: { rang: String(i + 1) },
    })) : [];
    const donnees = { type: 'FeatureCollection' as const, features: entites };
    const source = m.getSource(SOURCE) as GeoJSONSource | undefined;
    if (source) source.setData(donnees);
    else {
      m.addSource(SOURCE, { type: 'geojson', data: donnees });
      m.addLayer({ id: SOURCE, type: 'circle', source: SOURCE,
        paint: { 'circle-radius': 13, 'circle-color': 'rgba(0,0,0,0)', 'circle-stroke-color': couleur, 'circle-stroke-width': 3 } });
      m.addLayer({ id: `${SOURCE}-rangs`, type: 'symbol', source: SOURCE,
        layout: { 'text-field': ['get', 'rang'], 'text-font': ['Noto Sans Medium'], 'text-size': 11, 'text-offset': [1.2, -1.2] },
        paint: { 'text-halo-color': '#f8f4e3', 'text-halo-width': 2 } });
    }
    if (m.getLayer(SOURCE)) m.setPaintProperty(SOURCE, 'circle-stroke-color', couleur);
  }, [prete, carte, resultats, afficher, actif]);

  return (
    <section className="autour-de-moi">
      <h2>{x.titre}</h2>
      <div className="boutons">
        {BESOINS.map((b) => (
          <button key={b.id} type="button" aria-pressed={actif === b.id} disabled={enCours} onClick={() => void chercher(b.id)}>
            <span className="pastille point" style={{ background: b.couleur }} /> {x.besoins[b.id]}
          </button>
        ))}
      </div>
      {erreur && <p className="bandeau alerte" role="alert">{erreur}</p>}
      {resultats && resultats.length === 0 && <p className="note">{fichiers.length ? x.rien : x.sansCouche}</p>}
      {resultats && resultats.length > 0 && (
        <>
          <label className="case-couche">
            <input type="checkbox" checked={afficher} onChange={(e) => setAfficher(e.target.checked)} /> {x.afficher}
          </label>
          <ol className="resultats-autour">
            {resultats.map((c, i) => (
              <li key={`${c.nom}-${i}`}>
                <button type="button" className="nom-element" onClick={() => allerA(c.coord[0], c.coord[1], Math.max(15, carte.current?.getZoom() ?? 15))}>
                  {c.nom}
                </button>
                <span className="mesure">{texteMesure({ genre: 'longueur', m: c.distanceM })} {c.direction}</span>
                {c.detail && <small className="discret">{c.detail}</small>}
                {yAller && (
                  <button type="button" className="y-aller" disabled={preparation} onClick={() => yAller(c.nom, c.coord)}>
                    {t.carteItineraire.yAller}
                  </button>
                )}
              </li>
            ))}
          </ol>
          <p className="note">{x.volOiseau}</p>
        </>
      )}
    </section>
  );
}
