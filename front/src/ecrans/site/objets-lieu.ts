// The place objects view's rules: which objects show, their groups by room,
// and the room a new object starts in.
import { FAMILLES, montantBillets, quantiteEffective, type GenreCatalogue, type Objet } from '../../objets/regles';
import { replier } from '../../texte/repli';

export type PieceLieu = { uid: string; nom: string; usage: string };

export const HORS_PIECES = '*hors';

const dansPiece = (o: Objet, pieces: readonly PieceLieu[]) => o.piece_uid === 'toit' || pieces.some((p) => p.uid === o.piece_uid);

// Those not inside a container that still exists, through the room filter.
export function visibles(objets: readonly Objet[], filtre: string, pieces: readonly PieceLieu[]): Objet[] {
  const ids = new Set(objets.map((o) => o.id));
  return objets.filter((o) => {
    if (o.contenant_id != null && ids.has(o.contenant_id)) return false;
    if (filtre === '') return true;
    if (filtre === HORS_PIECES) return !dansPiece(o, pieces);
    return o.piece_uid === filtre;
  });
}

// Room order, then the objects in no known room (title ''); one untitled
// group when a filter is chosen.
export function groupesParPiece(objets: readonly Objet[], pieces: readonly PieceLieu[], filtre: string) {
  if (filtre !== '') return objets.length > 0 ? [{ cle: filtre, titre: null, objets: [...objets] }] : [];
  const groupes: { cle: string; titre: string | null; objets: Objet[] }[] = [];
  for (const p of [...pieces, { uid: 'toit', nom: '', usage: '' }]) {
    const dedans = objets.filter((o) => o.piece_uid === p.uid);
    if (dedans.length > 0) groupes.push({ cle: p.uid, titre: p.nom || p.usage || p.uid, objets: dedans });
  }
  const ailleurs = objets.filter((o) => !dansPiece(o, pieces));
  if (ailleurs.length > 0) groupes.push({ cle: HORS_PIECES, titre: '', objets: ailleurs });
  return groupes;
}

// The filter's room when one is chosen (the roof only for roof kinds); else
// the roof for a roof kind, the first room of a usual kind, the first room.
export function pieceParDefaut(
  genre: string, filtre: string, pieces: readonly PieceLieu[], g: GenreCatalogue | null, toit: ReadonlySet<string>,
): string {
  if (filtre !== '' && filtre !== HORS_PIECES && (filtre !== 'toit' || toit.has(genre))) return filtre;
  if (toit.has(genre)) return 'toit';
  const usuelle = pieces.find((p) => g?.pieces.includes(p.usage));
  return (usuelle ?? pieces[0])?.uid ?? '';
}

const SAFES = ['coffre-fort', 'coffre-armes', 'coffre-enterre'];

// The household's containers: container kinds, and free objects once they
// hold something; safes first.
export function contenantsDuFoyer(objets: readonly Objet[], genresContenants: ReadonlySet<string>): Objet[] {
  const tiennent = new Set<number | null>(objets.map((o) => o.contenant_id).filter((id) => id != null));
  return objets
    .filter((o) => !o.retire_le && ((o.genre !== 'libre' && genresContenants.has(o.genre)) || tiennent.has(o.id)))
    .sort((a, b) => Number(SAFES.includes(b.genre)) - Number(SAFES.includes(a.genre)) || (a.id ?? 0) - (b.id ?? 0));
}

// Everything inside a container, at any depth.
export function contenuProfond(objets: readonly Objet[], id: number): Set<number> {
  const dedans = new Set<number>();
  let ajoute = true;
  while (ajoute) {
    ajoute = false;
    for (const o of objets) {
      if (o.id != null && o.contenant_id != null && (o.contenant_id === id || dedans.has(o.contenant_id)) && !dedans.has(o.id)) {
        dedans.add(o.id);
        ajoute = true;
      }
    }
  }
  return dedans;
}

// Loose objects of the place that may go into the container: not in a
// container, not large containers, never the container or what it holds.
export function objetsARanger(objets: readonly Objet[], contenant: Objet, grands: ReadonlySet<string>, memePiece: boolean): Objet[] {
  const dedans = contenuProfond(objets, contenant.id!);
  return objets.filter(
    (o) =>
      o.id !== contenant.id && !dedans.has(o.id!) && o.contenant_id == null && !o.retire_le && !grands.has(o.genre) &&
      o.habitation_id === contenant.habitation_id && (!memePiece || o.piece_uid === contenant.piece_uid),
  );
}

// ---------------------------------------------------------------- containers

export const COFFRES = new Set(SAFES);

export type Presentation = 'porte' | 'etageres' | 'couvercle';

// Safes open by a door, reserve shelving shows its shelves, the rest a lid.
export function presentation(genre: string): Presentation {
  if (genre === 'coffre-fort' || genre === 'coffre-armes') return 'porte';
  if (genre === 'etageres-reserves') return 'etageres';
  return 'couvercle';
}

const CACHES = ['papiers', 'energie', 'eclairage', 'sante', 'outils', 'information'];
const ETANCHES = ['papiers', 'eclairage', 'energie', 'sante', 'information', 'chaleur'];
const RESERVES = ['vivres', 'eau', 'hygiene', 'bebes', 'animaux', 'eclairage', 'energie', 'conservation', 'cuisine'];

// What each kind of container is meant to keep, by family, in order.
export const FAMILLES_PAR_CONTENANT: Record<string, readonly string[]> = {
  'coffre-fort': ['papiers', 'securite', 'information'],
  'coffre-armes': ['securite', 'papiers'],
  'coffre-enterre': CACHES,
  'malle-securite': CACHES,
  'caisse-metallique': CACHES,
  'tube-cache': CACHES,
  cachette: CACHES,
  'caisse-etanche': ETANCHES,
  'sacs-etanches': ETANCHES,
  'porte-cartes': ['information', 'papiers'],
  'fut-etanche': ['vivres', 'eau', 'papiers', 'eclairage', 'sante', 'hygiene', 'animaux'],
  'caisse-rangement': RESERVES,
  'etageres-reserves': RESERVES,
  'boite-a-outils': ['outils', 'energie', 'eclairage'],
  'sac-a-dos': ['eau', 'vivres', 'sante', 'eclairage', 'chaleur', 'hygiene', 'bebes'],
};

export function famillesDuContenant(genre: string): readonly string[] {
  return FAMILLES_PAR_CONTENANT[genre] ?? FAMILLES;
}

export const VALEURS = [
  'argent-liquide', 'arme-poing', 'arme-longue', 'munitions', 'copies-papiers', 'passeport', 'carte-identite',
  'livret-famille', 'double-cles', 'disque-sauvegarde', 'permis-conduire', 'carnet-sante',
];
const ARMES = ['arme-poing', 'arme-longue', 'munitions'];

export function valeursPour(genre: string): string[] {
  if (genre !== 'coffre-armes') return [...VALEURS];
  return [...ARMES, ...VALEURS.filter((g) => !ARMES.includes(g))];
}

export type TextesProposition = { libelle: (genre: string) => string; famille: (famille: string) => string; motsCles?: (genre: string) => string };

// "Ranger dans : …": without a query the valuables for a safe, else the
// kinds of the container's families, those with a sheet first, then by
// family order; with a query, the kinds whose label, family and keywords
// hold every word. Never a large container nor the container's own kind.
export function propositions(
  catalogue: readonly GenreCatalogue[], contenant: string, requete: string, textes: TextesProposition, grands: ReadonlySet<string>,
): string[] {
  const offerts = catalogue.filter((g) => !grands.has(g.genre) && g.genre !== contenant);
  const mots = replier(requete).split(/\s+/).filter(Boolean);
  if (mots.length > 0) {
    return offerts
      .filter((g) => {
        const texte = replier(`${textes.libelle(g.genre)} ${textes.famille(g.famille)} ${textes.motsCles?.(g.genre) ?? ''}`);
        return mots.every((m) => texte.includes(m));
      })
      .slice(0, 24)
      .map((g) => g.genre);
  }
  if (COFFRES.has(contenant)) {
    const connus = new Set(offerts.map((g) => g.genre));
    return valeursPour(contenant).filter((g) => connus.has(g)).slice(0, 12);
  }
  const familles = famillesDuContenant(contenant);
  return offerts
    .map((g, rang) => ({ g, rang, famille: familles.indexOf(g.famille) }))
    .filter((x) => x.famille >= 0)
    .sort((a, b) => Number(b.g.fiche != null) - Number(a.g.fiche != null) || a.famille - b.famille || a.rang - b.rang)
    .slice(0, 12)
    .map((x) => x.g.genre);
}

// The loose objects one may put in a container from elsewhere in the home:
// free ones, valuables, and those of the container's families.
export function objetsAccueillis(
  objets: readonly Objet[], contenant: Objet, catalogue: readonly GenreCatalogue[], grands: ReadonlySet<string>,
): Objet[] {
  const familles = famillesDuContenant(contenant.genre);
  const famille = new Map(catalogue.map((g) => [g.genre, g.famille]));
  return objetsARanger(objets, contenant, grands, false).filter(
    (o) => o.genre === 'libre' || VALEURS.includes(o.genre) || familles.includes(famille.get(o.genre) ?? ''),
  );
}

// The cash an object stands for: its banknotes' value, else its amount;
// nothing for any other kind.
export function montantObjet(o: Pick<Objet, 'genre' | 'format' | 'quantite' | 'montant'>): number | null {
  if (o.genre !== 'argent-liquide') return null;
  return montantBillets(o.genre, o.format, o.quantite) ?? o.montant ?? null;
}

export type Bilan = { objets: number; poids_g: number; kcal: number; argent: number };

// What a set of objects weighs and feeds (own figures, else the expected
// ones, times the effective quantity) and the cash among them.
export function bilanObjets(objets: readonly Objet[]): Bilan {
  let poids = 0;
  let kcal = 0;
  let argent = 0;
  for (const o of objets) {
    const q = quantiteEffective(o);
    poids += q * (o.poids_g ?? o.poids_prevu_g ?? 0);
    kcal += q * (o.kcal ?? o.kcal_prevues ?? 0);
    argent += montantObjet(o) ?? 0;
  }
  return { objets: objets.length, poids_g: poids, kcal, argent };
}

// Everything inside a container at any depth, as objects.
export function bilanContenu(objets: readonly Objet[], id: number): Bilan {
  const dedans = contenuProfond(objets, id);
  return bilanObjets(objets.filter((o) => o.id != null && dedans.has(o.id)));
}

// A tile's short name: the label cut before the first "(", ":", ";" or ", ".
export function nomCourt(libelle: string): string {
  return libelle.split(/[(:;]|, /)[0].trim() || libelle;
}

// A pointer that moved this far is dragging, not tapping.
export const SEUIL_GLISSER_PX = 6;
export const glisse = (dx: number, dy: number) => Math.hypot(dx, dy) >= SEUIL_GLISSER_PX;

// The room a new container starts in: the first room of one of its usual
// kinds, else the first room, else none.
export function pieceDuContenant(g: GenreCatalogue | null, pieces: readonly PieceLieu[]): string {
  return (pieces.find((p) => g?.pieces.includes(p.usage)) ?? pieces[0])?.uid ?? '';
}
