// The risk layers of the installed archives: their sources, their toggles in
// "Couches", with their swatches and the layers each toggle shows.
import type { LayerSpecification, SourceSpecification } from 'maplibre-gl';
import { t } from '../../../langues';
import { EXTRAS } from '../logique';
import { sourceArchives } from '../style';

export type ToggleRisque = { id: string; titre: string; pastille: string; couches: LayerSpecification[] };

export const FICHIERS_RISQUES = ['risques.pmtiles', 'risques-us.pmtiles', 'risques-uk.pmtiles'];
const REGIONS_US = Object.keys(EXTRAS).filter((id) => id.startsWith('us-'));

const theme = (x: string) => ['==', ['get', 'theme'], x];
const avecNation = ['has', 'nation'];
const sansNation = ['!', ['has', 'nation']];
const rayon = (z1: number, r1: number, z2: number, r2: number) => ['interpolate', ['linear'], ['zoom'], z1, r1, z2, r2];
const CLASSES: [string, string][] = [
  ['tres_faible', '#fff3bf'], ['faible', '#ffe066'], ['modere', '#ffa94d'], ['eleve', '#f76707'], ['tres_eleve', '#d9480f'], ['extreme', '#a61e4d'],
];
const couleurClasse = ['match', ['get', 'categorie'], ...CLASSES.flat(), '#ffd8a8'];

const R = 'risques';
const remplissage = (id: string, filtre: unknown, couleur: unknown, opacite: unknown, minzoom?: number): LayerSpecification => ({
  id, type: 'fill', source: R, 'source-layer': R, ...(minzoom ? { minzoom } : {}), filter: filtre as never,
  paint: { 'fill-color': couleur as never, 'fill-opacity': opacite as never },
});
const cercle = (id: string, filtre: unknown, couleur: unknown, r: unknown, contour: number, minzoom?: number): LayerSpecification => ({
  id, type: 'circle', source: R, 'source-layer': R, ...(minzoom ? { minzoom } : {}), filter: filtre as never,
  paint: { 'circle-color': couleur as never, 'circle-radius': r as never, 'circle-stroke-color': '#ffffff', 'circle-stroke-width': contour },
});

// What the installed list holds of the risk archives.
export function archivesRisques(installes: readonly string[]) {
  return {
    risques: FICHIERS_RISQUES.filter((f) => installes.includes(f)),
    inondationsUs: REGIONS_US.filter((r) => installes.includes(`inondations-${r}.pmtiles`)),
    inondationsUk: installes.includes('inondations-uk.pmtiles'),
    terresPubliques: installes.includes('terres-publiques-us.pmtiles'),
  };
}

export function sourcesRisques(base: string, installes: readonly string[]): Record<string, SourceSpecification> {
  const a = archivesRisques(installes);
  const sources: Record<string, SourceSpecification> = {};
  if (a.risques.length) {
    const s = sourceArchives(base, a.risques, 3, 12);
    sources.risques = { ...s, attribution: a.risques.includes('risques-uk.pmtiles') ? t.carteUk.attributions.risques : s.attribution };
  }
  for (const r of a.inondationsUs) sources[`inondations-${r}`] = sourceArchives(base, [`inondations-${r}.pmtiles`], 0, 14);
  if (a.inondationsUk) sources['inondations-uk'] = { ...sourceArchives(base, ['inondations-uk.pmtiles'], 0, 14), attribution: t.carteUk.attributions.inondations };
  if (a.terresPubliques) sources['terres-publiques'] = sourceArchives(base, ['terres-publiques-us.pmtiles'], 0, 14);
  return sources;
}

// The toggles, in the panel's order: public lands first, then the risks.
export function togglesRisques(installes: readonly string[]): ToggleRisque[] {
  const a = archivesRisques(installes);
  const titres = t.carteRisques.couches;
  const fr = installes.includes('risques.pmtiles');
  const us = installes.includes('risques-us.pmtiles');
  const uk = installes.includes('risques-uk.pmtiles');
  const toggles: ToggleRisque[] = [];
  if (a.terresPubliques) {
    toggles.push({
      id: 'terres-publiques', titre: titres['terres-publiques'], pastille: '#2f9e44', couches: [
        { id: 'terres-publiques', type: 'fill', source: 'terres-publiques', 'source-layer': 'terres_publiques', minzoom: 5,
          paint: {
            'fill-color': ['match', ['get', 'type_gestionnaire'], 'FED', '#69db7c', 'STAT', '#a9e34b', 'LOC', '#d8f5a2', 'TRIB', '#ffd43b',
              'NGO', '#66d9e8', '#ced4da'] as never,
            'fill-opacity': ['case', ['==', ['get', 'acces'], 'XA'], 0.12, 0.3] as never,
          } },
        { id: 'terres-publiques-contour', type: 'line', source: 'terres-publiques', 'source-layer': 'terres_publiques', minzoom: 9,
          paint: { 'line-color': '#2b8a3e', 'line-width': 0.8, 'line-opacity': 0.6 } },
      ],
    });
  }
  if (!a.risques.length && !a.inondationsUs.length && !a.inondationsUk) return toggles;
  const inondations: LayerSpecification[] = [];
  if (a.risques.length) {
    inondations.push(remplissage('risques-inondation', theme('inondation'),
      ['match', ['get', 'genre'], 'submersion', '#1864ab', 'ruissellement', '#74c0fc', '#228be6'], 0.35, 7));
  }
  for (const r of a.inondationsUs) {
    inondations.push({ id: `risques-inondation-${r}`, type: 'fill', source: `inondations-${r}`, 'source-layer': 'inondations', minzoom: 7,
      paint: { 'fill-color': ['case', ['==', ['slice', ['to-string', ['get', 'genre']], 0, 1], 'V'], '#1864ab', '#228be6'] as never, 'fill-opacity': 0.35 } });
  }
  if (a.inondationsUk) {
    inondations.push({ id: 'risques-inondation-uk', type: 'fill', source: 'inondations-uk', 'source-layer': 'inondations', minzoom: 7,
      paint: { 'fill-color': ['match', ['get', 'genre'], ['FZ3', 'MEDIUM'], '#1864ab', '#74c0fc'] as never, 'fill-opacity': 0.35 } });
  }
  toggles.push({ id: 'risques-inondation', titre: titres['risques-inondation'], pastille: '#228be6', couches: inondations });
  if (!a.risques.length) return toggles;
  toggles.push({
    id: 'risques-nucleaire', titre: uk && !fr && !us ? titres['risques-nucleaire-uk'] : titres['risques-nucleaire'], pastille: '#f08c00', couches: [
      { id: 'risques-ppi', type: 'line', source: R, 'source-layer': R, filter: ['all', theme('ppi'), ['!=', ['get', 'genre'], 'opz']] as never,
        paint: { 'line-color': '#f08c00', 'line-width': 2, 'line-dasharray': [3, 2] } },
      cercle('risques-nucleaire', theme('nucleaire'), '#f08c00', 5, 1.5),
    ],
  });
  if (fr) {
    toggles.push({ id: 'risques-seveso', titre: titres['risques-seveso'], pastille: '#c92a2a', couches: [
      cercle('risques-seveso', theme('seveso'), ['match', ['get', 'genre'], 'seuil_haut', '#c92a2a', '#ff8787'], rayon(7, 3, 13, 6), 1, 7),
    ] });
  }
  if (us) {
    toggles.push(
      { id: 'risques-industriel', titre: titres['risques-industriel'], pastille: '#9c36b5', couches: [
        cercle('risques-industriel', ['all', theme('industriel'), sansNation], ['match', ['get', 'cancerogene'], 'oui', '#862e9c', '#cc5de8'],
          rayon(6, 2.5, 13, 6), 1, 6),
      ] },
      { id: 'risques-hopitaux', titre: titres['risques-hopitaux'], pastille: '#e03131', couches: [
        cercle('risques-hopitaux', ['all', theme('sante'), sansNation], ['match', ['get', 'urgences'], 'oui', '#e03131', '#ff8787'],
          rayon(7, 3, 13, 6), 1.5, 7),
      ] },
      { id: 'risques-onde', titre: titres['risques-onde'], pastille: '#1971c2', couches: [
        remplissage('risques-onde', theme('onde'), ['interpolate', ['linear'], ['to-number', ['get', 'categorie'], 1], 1, '#1864ab', 5, '#a5d8ff'], 0.4),
      ] },
      { id: 'risques-feu', titre: titres['risques-feu'], pastille: '#f76707', couches: [remplissage('risques-feu', theme('feu'), couleurClasse, 0.35)] },
      { id: 'risques-seisme', titre: titres['risques-seisme'], pastille: '#a61e4d', couches: [remplissage('risques-seisme', theme('seisme'), couleurClasse, 0.25)] },
    );
  }
  if (uk) {
    toggles.push(
      { id: 'risques-opz', titre: titres['risques-opz'], pastille: '#ffa94d', couches: [
        { id: 'risques-opz', type: 'line', source: R, 'source-layer': R, filter: ['all', theme('ppi'), ['==', ['get', 'genre'], 'opz']] as never,
          paint: { 'line-color': '#ffa94d', 'line-width': 1.5, 'line-dasharray': [1, 2] } },
      ] },
      { id: 'risques-comah', titre: titres['risques-comah'], pastille: '#c92a2a', couches: [
        cercle('risques-comah', ['all', theme('industriel'), avecNation], ['match', ['get', 'genre'], 'comah_haut', '#c92a2a', '#ff8787'],
          rayon(6, 2.5, 13, 6), 1, 6),
      ] },
      { id: 'risques-hopitaux-uk', titre: titres['risques-hopitaux-uk'], pastille: '#e03131', couches: [
        cercle('risques-hopitaux-uk', ['all', theme('sante'), avecNation], '#e03131', rayon(7, 3, 13, 6), 1.5, 7),
      ] },
    );
  }
  return toggles;
}
