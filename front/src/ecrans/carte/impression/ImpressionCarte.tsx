// "Imprimer la carte…": a paper map at a true scale. The printed area follows
// the map's centre as an orange frame; the preview draws it on an off-screen
// map sized as the sheet's frame, then lays out the sheet around its picture.
import * as maplibregl from 'maplibre-gl';
import { useEffect, useRef, useState } from 'react';
import { createPortal } from 'react-dom';
import { useTerritoire } from '../../../client/territoire';
import { echellesOffertes, formatsOfferts, imprimer, longueurPouces, type FormatPapier } from '../../../composants/impression';
import { formats, t } from '../../../langues';
import { emprise, type ElementCarte } from '../logique';
import { texteGrille } from '../mesures';
import { collection, poserSource, retirerCouches } from '../itineraires/outilsCarte';
import {
  barre, demiEmprise, legende, miseEnPage, PX_PAR_MM, regleImpression, texteCoin, texteSol, zoomEchelle, type OptionsImpression,
} from './miseEnPage';

const RECTANGLE = 'emprise-impression';
const LIMITE_MS = 60_000;

type Apercu = { image: string; nord: number; sud: number; est: number; ouest: number; options: OptionsImpression; titre: string };

function rectangle(centre: [number, number], demi: [number, number]) {
  const [lon, lat] = centre;
  const [dx, dy] = demi;
  return [[lon - dx, lat + dy], [lon + dx, lat + dy], [lon + dx, lat - dy], [lon - dx, lat - dy], [lon - dx, lat + dy]];
}

// The off-screen map: the current style without the frame, the same centre,
// north up and flat, at the zoom of the scale; its canvas as a PNG once idle.
async function dessinerHorsEcran(m: maplibregl.Map, o: OptionsImpression, cadre: [number, number]): Promise<Omit<Apercu, 'options' | 'titre'>> {
  const largeur = Math.round(cadre[0] * PX_PAR_MM);
  const hauteur = Math.round(cadre[1] * PX_PAR_MM);
  const boite = document.createElement('div');
  boite.style.cssText = `position:fixed;left:-${largeur + 100}px;top:0;width:${largeur}px;height:${hauteur}px;`;
  document.body.append(boite);
  const style = m.getStyle();
  style.layers = style.layers.filter((c) => c.id !== RECTANGLE);
  delete style.sources[RECTANGLE];
  const centre = m.getCenter();
  const copie = new maplibregl.Map({
    container: boite, style, center: centre, zoom: zoomEchelle(o.echelle, centre.lat), bearing: 0, pitch: 0, interactive: false,
    attributionControl: false, fadeDuration: 0, pixelRatio: Math.min(3, 4096 / Math.max(largeur, hauteur)),
    canvasContextAttributes: { preserveDrawingBuffer: true },
  });
  copie.on('styleimagemissing', () => undefined);
  copie.on('error', () => undefined);
  for (const id of m.listImages()) {
    const image = m.getImage(id);
    if (!image?.data?.data || copie.hasImage(id)) continue;
    try {
      copie.addImage(id, { width: image.data.width, height: image.data.height, data: image.data.data }, { pixelRatio: image.pixelRatio, sdf: image.sdf });
    } catch {
      // An image the style brings itself is there already.
    }
  }
  try {
    await new Promise<void>((ok, ko) => {
      const minuterie = window.setTimeout(() => ko(new Error(t.impressionCarte.trop)), LIMITE_MS);
      copie.once('idle', () => {
        window.clearTimeout(minuterie);
        ok();
      });
    });
    const b = copie.getBounds();
    return { image: copie.getCanvas().toDataURL('image/png'), nord: b.getNorth(), sud: b.getSouth(), est: b.getEast(), ouest: b.getWest() };
  } finally {
    copie.remove();
    boite.remove();
  }
}

export function ImpressionCarte({ carte, elements, couchesCochees, risquesCoches }: {
  carte: maplibregl.Map | null;
  elements: readonly ElementCarte[];
  couchesCochees: readonly string[];
  risquesCoches: readonly string[];
}) {
  const x = t.impressionCarte;
  const territoire = useTerritoire();
  const echelles = echellesOffertes(territoire.id);
  const papiers = formatsOfferts(territoire.id);
  const miles = territoire.unites !== 'metrique';
  const [ouvert, setOuvert] = useState(false);
  const [titre, setTitre] = useState(x.titreDefaut);
  const [echelle, setEchelle] = useState(echelles[0]);
  const [format, setFormat] = useState<FormatPapier>(papiers[0]);
  const [paysage, setPaysage] = useState(false);
  const [preparation, setPreparation] = useState(false);
  const [erreur, setErreur] = useState<string | null>(null);
  const [apercu, setApercu] = useState<Apercu | null>(null);
  const options: OptionsImpression = { format, paysage, echelle, miles };
  const page = miseEnPage(options);
  const optionsRef = useRef(options);
  optionsRef.current = options;

  // The orange frame follows the map's centre while the options are open.
  useEffect(() => {
    if (!carte || !ouvert) return;
    const poser = () => {
      const c = carte.getCenter();
      const demi = demiEmprise(miseEnPage(optionsRef.current).sol, c.lat);
      if (!poserSource(carte, RECTANGLE, collection([{ type: 'Feature', geometry: { type: 'Polygon', coordinates: [rectangle([c.lng, c.lat], demi)] }, properties: {} }]))) return;
      if (!carte.getLayer(RECTANGLE)) {
        carte.addLayer({ id: RECTANGLE, type: 'line', source: RECTANGLE, paint: { 'line-color': '#e8590c', 'line-width': 2.5, 'line-dasharray': [2, 1] } });
      }
    };
    poser();
    carte.on('move', poser);
    return () => {
      carte.off('move', poser);
      retirerCouches(carte, [RECTANGLE], [RECTANGLE]);
    };
  }, [carte, ouvert, format, paysage, echelle]);

  const voirZone = () => {
    if (!carte) return;
    const c = carte.getCenter();
    const [dx, dy] = demiEmprise(page.sol, c.lat);
    carte.fitBounds([[c.lng - dx, c.lat - dy], [c.lng + dx, c.lat + dy]], { padding: 40, animate: false });
  };

  const preparer = async () => {
    if (!carte) return;
    setPreparation(true);
    setErreur(null);
    try {
      const dessin = await dessinerHorsEcran(carte, options, page.cadre);
      setApercu({ ...dessin, options, titre: titre.trim() });
    } catch (e) {
      setErreur(e instanceof Error ? e.message : String(e));
    } finally {
      setPreparation(false);
    }
  };

  return (
    <section className="impression-carte-outil">
      <button type="button" aria-expanded={ouvert} onClick={() => setOuvert(!ouvert)}>{x.titre}</button>
      {ouvert && (
        <div className="options-impression">
          <label className="champ"><span>{x.champTitre}</span><input value={titre} onChange={(e) => setTitre(e.target.value)} /></label>
          <div className="boutons" role="radiogroup" aria-label={x.echelle}>
            {echelles.map((e) => (
              <button key={e} type="button" role="radio" aria-checked={echelle === e} className={echelle === e ? 'choisie' : ''}
                onClick={() => setEchelle(e)}>1:{e}</button>
            ))}
          </div>
          <div className="boutons" role="radiogroup" aria-label={x.papier}>
            {papiers.map((p) => (
              <button key={p} type="button" role="radio" aria-checked={format === p} className={format === p ? 'choisie' : ''}
                onClick={() => setFormat(p)}>{p}</button>
            ))}
            <button type="button" role="radio" aria-checked={!paysage} className={!paysage ? 'choisie' : ''} onClick={() => setPaysage(false)}>{x.portrait}</button>
            <button type="button" role="radio" aria-checked={paysage} className={paysage ? 'choisie' : ''} onClick={() => setPaysage(true)}>{x.paysage}</button>
          </div>
          <p className="note zone-imprimee">{x.zone(texteSol(page.sol[0], miles), texteSol(page.sol[1], miles))}</p>
          <div className="boutons">
            <button type="button" onClick={voirZone}>{x.voirZone}</button>
            <button type="button" className="principal" disabled={preparation} onClick={() => void preparer()}>{preparation ? x.preparation : x.apercu}</button>
          </div>
          {erreur && <p className="bandeau alerte" role="alert">{erreur}</p>}
        </div>
      )}
      {apercu && <Feuille apercu={apercu} fermer={() => setApercu(null)} elements={elements} couches={[...couchesCochees, ...risquesCoches]}
        risques={risquesCoches.length > 0} />}
    </section>
  );
}

function Feuille({ apercu, fermer, elements, couches, risques }: {
  apercu: Apercu; fermer: () => void; elements: readonly ElementCarte[]; couches: readonly string[]; risques: boolean;
}) {
  const x = t.impressionCarte;
  const territoire = useTerritoire();
  const { options } = apercu;
  const page = miseEnPage(options);
  const titre = apercu.titre || x.carte;
  const orientation = options.paysage ? x.paysage : x.portrait;
  const echelle = String(options.echelle);
  const [zoom, setZoom] = useState(1);
  const feuille = useRef<HTMLDivElement>(null);
  useEffect(() => {
    const ajuster = () => {
      const w = page.page[0] * PX_PAR_MM;
      const h = page.page[1] * PX_PAR_MM;
      setZoom(Math.min(1, (window.innerWidth - 40) / w, (window.innerHeight - 90) / h));
    };
    ajuster();
    window.addEventListener('resize', ajuster);
    return () => window.removeEventListener('resize', ajuster);
  }, [page.page]);

  const dansLaBoite = elements.filter((e) => {
    const b = emprise(e.geometrie);
    return b && !(b[1][0] < apercu.ouest || b[0][0] > apercu.est || b[1][1] < apercu.sud || b[0][1] > apercu.nord);
  }).map((e) => e.nom);
  const { lignes, autres } = legende(dansLaBoite, couches);
  const attribution = [x.attribution.osm, ...(territoire.id === 'fr' ? [x.attribution.ign] : []), x.attribution.schema,
    ...(risques ? [territoire.id === 'us' ? x.attribution.etatsUnis : territoire.id === 'uk' ? x.attribution.royaumeUni : x.attribution.france] : [])]
    .join(' · ');
  const metrique = barre(options.echelle, false);
  const impériale = options.miles ? barre(options.echelle, true) : null;
  const coin = (lat: number, lon: number) => {
    const g = texteGrille(lat, lon).replace(/^ · /, '');
    return `${texteCoin(lat, lon)}${g ? ` (${g})` : ''}`;
  };

  const lancer = async () => {
    const regle = document.createElement('style');
    regle.id = 'regle-impression-carte';
    regle.textContent = regleImpression(options.format, options.paysage);
    document.head.append(regle);
    document.body.classList.add('impression-carte');
    try {
      await imprimer(titre, { format: options.format, paysage: options.paysage, territoire: territoire.id });
    } finally {
      regle.remove();
      document.body.classList.remove('impression-carte');
    }
  };

  return createPortal(
    <div className="apercu-impression" role="dialog" aria-label={x.barre(options.format, orientation, echelle)}>
      <div className="barre-apercu">
        <span>{x.barre(options.format, orientation, echelle)}</span>
        <button type="button" onClick={fermer}>{x.retour}</button>
        <button type="button" className="principal" onClick={() => void lancer()}>{x.imprimer}</button>
      </div>
      <div className="defilement-apercu">
        <div ref={feuille} className="feuille-carte" style={{ width: `${page.page[0]}mm`, height: `${page.page[1]}mm`, zoom }}>
          <header className="entete-carte-imprimee" style={{ height: '14mm' }}>
            <h1>{titre}</h1>
            <p>{x.entete(echelle, formats.date(new Date()))}</p>
          </header>
          <div className="cadre-carte-imprimee" style={{ width: `${page.cadre[0]}mm`, height: `${page.cadre[1]}mm` }}>
            <img src={apercu.image} alt="" />
            <span className="fleche-nord" aria-hidden="true">▲<br />N</span>
          </div>
          <footer className="pied-carte-imprimee">
            <div className="barres">
              {[metrique, impériale].filter((b): b is NonNullable<typeof b> => b !== null).map((b, i) => (
                <div key={i} className="barre-echelle" style={{ width: `${b.mm}mm` }}>
                  <div className="parties">{[0, 1, 2, 3].map((k) => <span key={k} className={k % 2 ? 'blanc' : 'noir'} />)}</div>
                  <div className="etiquettes">{b.etiquettes.map((e, k) => <span key={k}>{e}</span>)}</div>
                </div>
              ))}
            </div>
            <p>
              {options.miles && `${x.pouce(longueurPouces(options.echelle / 12))} · `}
              {x.centimetre(formats.nombre(options.echelle / 100, 0))}
            </p>
            <p className="coins">{x.coins(coin(apercu.nord, apercu.ouest), coin(apercu.sud, apercu.est))}</p>
            <p>{x.exacte}</p>
            {lignes.length > 0 && (
              <ul className="legende">
                {lignes.map((l, i) => <li key={i}>{l}</li>)}
                {autres > 0 && <li>{x.autres(autres)}</li>}
              </ul>
            )}
            <p className="attribution">{attribution}. {x.attribution.fin}</p>
          </footer>
        </div>
      </div>
    </div>,
    document.body,
  );
}
