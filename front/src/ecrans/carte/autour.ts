// "Autour de moi": the nearest survival places and own points for a need,
// read from the survival archives' tiles around the position.
import { capDeg, cardinal, distanceM } from './geometrie';
import type { ElementCarte, Sommet } from './logique';
import { pointsCouche, tuileDe, versLonLat } from './tuileVectorielle';

export { pointsCouche, tuileDe, versLonLat, type PointTuile } from './tuileVectorielle';

export const BESOINS = [
  { id: 'eau', themes: ['eau'], categories: ['eau'], couleur: '#1971c2' },
  { id: 'soins', themes: ['sante'], categories: ['soins'], couleur: '#c2255c' },
  { id: 'abri', themes: ['abri'], categories: ['abri'], couleur: '#6741d9' },
  { id: 'secours', themes: ['secours'], categories: [], couleur: '#e8590c' },
  { id: 'ravitaillement', themes: ['ravitaillement', 'supermarche'], categories: ['ressource', 'carburant'], couleur: '#2f9e44' },
] as const;
export type Besoin = (typeof BESOINS)[number];
export type IdBesoin = Besoin['id'];

export const ZOOM_AUTOUR = 11;
export const GARDES = 5;

// ---------------------------------------------------------------- candidates

export type Candidat = { nom: string; coord: Sommet; distanceM: number; direction: string; detail: string; propre: boolean };

export async function chercherAutour(
  position: Sommet, besoin: Besoin, lireTuile: (z: number, x: number, y: number) => Promise<Uint8Array>,
  elements: readonly ElementCarte[], barres: readonly number[],
  textes: { genre: (g: string) => string | undefined; monPoint: string; categorie: (c: string) => string },
): Promise<Candidat[]> {
  const centre = tuileDe(position, ZOOM_AUTOUR);
  const vus = new Set<string>();
  const trouves: Omit<Candidat, 'distanceM' | 'direction'>[] = [];
  const themes: readonly string[] = besoin.themes;
  const n = 2 ** ZOOM_AUTOUR;
  for (let dy = -1; dy <= 1; dy++) {
    for (let dx = -1; dx <= 1; dx++) {
      const x = (centre.x + dx + n) % n;
      const y = centre.y + dy;
      if (y < 0 || y >= n) continue;
      let donnees: Uint8Array;
      try {
        donnees = await lireTuile(ZOOM_AUTOUR, x, y);
      } catch {
        continue;
      }
      if (!donnees.length) continue;
      let couche: ReturnType<typeof pointsCouche>;
      try {
        couche = pointsCouche(donnees, 'survie');
      } catch {
        continue;
      }
      for (const p of couche.points) {
        const theme = String(p.proprietes.theme ?? '');
        if (!themes.includes(theme)) continue;
        if (p.id !== null && barres.includes(p.id)) continue;
        const coord = versLonLat(ZOOM_AUTOUR, x, y, p.x, p.y, couche.etendue);
        const cle = `${p.id}:${coord[0].toFixed(5)},${coord[1].toFixed(5)}`;
        if (vus.has(cle)) continue;
        vus.add(cle);
        const genre = String(p.proprietes.genre ?? '');
        const nom = String(p.proprietes.nom ?? '').trim() || textes.genre(genre) || genre;
        trouves.push({ nom, coord, detail: textes.genre(genre) ?? genre, propre: false });
      }
    }
  }
  const categories: readonly string[] = besoin.categories;
  for (const e of elements) {
    if (e.genre !== 'point' || !categories.includes(e.categorie)) continue;
    try {
      const g = JSON.parse(e.geometrie) as { coordinates: Sommet };
      trouves.push({ nom: e.nom, coord: [g.coordinates[0], g.coordinates[1]], detail: `${textes.categorie(e.categorie)} · ${textes.monPoint}`, propre: true });
    } catch {
      // An unreadable geometry is not a candidate.
    }
  }
  return trouves
    .map((c) => ({ ...c, distanceM: distanceM(position, c.coord), direction: cardinal(capDeg(position, c.coord)) }))
    .sort((a, b) => a.distanceM - b.distanceM)
    .slice(0, GARDES);
}
