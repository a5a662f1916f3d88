// The survival layers of the panel, their place popup and the barring of a
// place found out of service or destroyed.
import * as maplibregl from 'maplibre-gl';
import { useEffect, useRef, useState, type RefObject } from 'react';
import { t } from '../../langues';
import { COULEURS_POINT, type ElementCarte } from './logique';
import { texteMesure } from './mesures';
import { baseTembra, sourceArchives } from './style';
import { urlSymbole } from './symboles';
import {
  COMMENTAIRE_MAX, couchesSurvie, ETATS_BARRAGE, filtreSurvie, idsBarres, THEMES_SURVIE, type EtatBarrage, type ThemeSurvie,
} from './survie';

type Proprietes = { theme?: string; genre?: string; nom?: string; tel?: string; potable?: string; altitude?: number; source?: string };

export function CouchesSurvie({ carte, prete, fichiers, elements, dessinEnCours, barre, yAller }: {
  yAller?: (nom: string, p: [number, number]) => void;
  carte: RefObject<maplibregl.Map | null>;
  prete: boolean;
  fichiers: readonly string[];
  elements: readonly ElementCarte[];
  dessinEnCours: boolean;
  // Saves the barring point; the error text on failure.
  barre: (element: ElementCarte) => Promise<string | null>;
}) {
  const [visibles, setVisibles] = useState<Partial<Record<ThemeSurvie, boolean>>>({});
  const rappel = useRef(barre);
  rappel.current = barre;
  const rappelAller = useRef(yAller);
  rappelAller.current = yAller;
  const dessin = useRef(dessinEnCours);
  dessin.current = dessinEnCours;
  const barres = idsBarres(elements);
  const cleBarres = barres.join(',');
  const presentes = useRef(false);

  useEffect(() => {
    const m = carte.current;
    if (!prete || !m || !fichiers.length) return;
    if (!m.getSource('survie')) {
      m.addSource('survie', sourceArchives(baseTembra(), fichiers, 6, 14));
      const avant = m.getLayer('elements-zones') ? 'elements-zones' : undefined;
      for (const c of couchesSurvie(barres)) m.addLayer(c, avant);
    }
    presentes.current = true;
    const clic = (e: maplibregl.MapLayerMouseEvent) => {
      const f = e.features?.[0];
      if (!f || dessin.current) return;
      const g = f.geometry as { type: string; coordinates: [number, number] };
      if (g.type !== 'Point') return;
      ouvrirPopup(m, g.coordinates, typeof f.id === 'number' ? f.id : null, f.properties as Proprietes, (el) => rappel.current(el),
        (nom, p) => rappelAller.current?.(nom, p));
    };
    const ids = THEMES_SURVIE.map((x) => `survie-${x.id}`);
    for (const id of ids) m.on('click', id, clic);
    return () => {
      presentes.current = false;
      for (const id of ids) m.off('click', id, clic);
    };
    // The barred ids are applied by the next effect.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [prete, carte, fichiers]);

  useEffect(() => {
    const m = carte.current;
    if (!prete || !m || !presentes.current) return;
    for (const x of THEMES_SURVIE) {
      if (m.getLayer(`survie-${x.id}`)) m.setFilter(`survie-${x.id}`, filtreSurvie(x.id, barres, false) as never);
      if (m.getLayer(`survie-${x.id}-noms`)) m.setFilter(`survie-${x.id}-noms`, filtreSurvie(x.id, barres, true) as never);
    }
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [prete, carte, cleBarres]);

  if (!fichiers.length) return null;
  const basculer = (theme: ThemeSurvie, visible: boolean) => {
    setVisibles((v) => ({ ...v, [theme]: visible }));
    const m = carte.current;
    for (const id of [`survie-${theme}`, `survie-${theme}-noms`]) {
      if (m?.getLayer(id)) m.setLayoutProperty(id, 'visibility', visible ? 'visible' : 'none');
    }
  };
  return (
    <>
      {THEMES_SURVIE.map((x) => (
        <label key={x.id} className="case-couche couche-survie">
          <input type="checkbox" checked={visibles[x.id] ?? false} onChange={(e) => basculer(x.id, e.target.checked)} />
          <span className="pastille point" style={{ background: x.couleur }} /> {t.carte.themesSurvie[x.id]}
        </label>
      ))}
    </>
  );
}

// The place popup: its lines, then a button per barring state that opens the
// comment and the confirmation.
function ouvrirPopup(m: maplibregl.Map, point: [number, number], id: number | null, p: Proprietes,
  barre: (e: ElementCarte) => Promise<string | null>, yAller: (nom: string, p: [number, number]) => void) {
  const x = t.carte.survie;
  const genre = p.genre ?? '';
  const libelleGenre = t.carte.genresLieu[genre] ?? genre;
  const nom = p.nom?.trim() || libelleGenre;
  const contenu = document.createElement('div');
  contenu.className = 'popup-survie';
  const ligne = (texte: string, classe?: string) => {
    const el = document.createElement('p');
    el.textContent = texte;
    if (classe) el.className = classe;
    contenu.append(el);
    return el;
  };
  const image = urlSymbole(`lieu-${genre}`) ?? urlSymbole('lieu-autre');
  if (image) {
    const img = document.createElement('img');
    img.className = 'image-lieu';
    img.src = image;
    img.alt = '';
    contenu.append(img);
  }
  ligne(nom, 'nom');
  if (p.nom?.trim() && libelleGenre) ligne(libelleGenre);
  if (p.tel) ligne(x.tel(p.tel));
  if (p.potable === 'oui' || p.potable === 'non' || p.potable === 'inconnu') ligne(x.potable[p.potable]);
  if (typeof p.altitude === 'number') ligne(`${Math.round(p.altitude)} m`);
  ligne(`${texteMesure({ genre: 'point', lat: point[1], lon: point[0] })} · ${p.source === 'FINESS' ? 'FINESS' : 'OpenStreetMap'}`, 'pied');

  const boutons = document.createElement('div');
  boutons.className = 'boutons';
  const formulaire = document.createElement('div');
  formulaire.className = 'barrer';
  contenu.append(boutons, formulaire);
  const aller = document.createElement('button');
  aller.type = 'button';
  aller.textContent = t.carteItineraire.yAller;
  aller.addEventListener('click', () => {
    popup.remove();
    yAller(nom, point);
  });
  boutons.append(aller);
  const libelle = (etat: EtatBarrage) => t.api.categoriesPoint[etat];
  for (const etat of ETATS_BARRAGE) {
    const b = document.createElement('button');
    b.type = 'button';
    b.textContent = libelle(etat);
    b.addEventListener('click', () => {
      formulaire.replaceChildren();
      const commentaire = document.createElement('textarea');
      commentaire.maxLength = COMMENTAIRE_MAX;
      commentaire.placeholder = x.commentaire;
      commentaire.setAttribute('aria-label', x.commentaire);
      const valider = document.createElement('button');
      valider.type = 'button';
      valider.className = 'principal';
      valider.textContent = x.barrer(libelle(etat).toLocaleLowerCase());
      const erreur = document.createElement('p');
      erreur.className = 'bandeau alerte';
      erreur.hidden = true;
      valider.addEventListener('click', () => {
        valider.disabled = true;
        void barre({
          id: null, genre: 'point', nom, notes: commentaire.value.slice(0, COMMENTAIRE_MAX), couleur: COULEURS_POINT[etat],
          geometrie: JSON.stringify({ type: 'Point', coordinates: point }), categorie: etat, trajet: null, objet_radio: null,
          lieu: JSON.stringify({ id, genre }), infos: null,
        }).then((texte) => {
          valider.disabled = false;
          if (texte === null) popup.remove();
          else {
            erreur.textContent = texte;
            erreur.hidden = false;
          }
        });
      });
      formulaire.append(commentaire, valider, erreur);
      commentaire.focus();
    });
    boutons.append(b);
  }
  const popup = new maplibregl.Popup({ maxWidth: '280px' }).setLngLat(point).setDOMContent(contenu).addTo(m);
}
