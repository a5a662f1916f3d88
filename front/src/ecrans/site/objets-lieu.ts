// The place objects view's rules: which objects show, their groups by room,
// and the room a new object starts in.
import type { GenreCatalogue, Objet } from '../../objets/regles';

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

// The household's containers: container kinds and objects that hold
// something, safes first.
export function contenantsDuFoyer(objets: readonly Objet[], genresContenants: ReadonlySet<string>): Objet[] {
  const tiennent = new Set<number | null>(objets.map((o) => o.contenant_id).filter((id) => id != null));
  return objets
    .filter((o) => !o.retire_le && (genresContenants.has(o.genre) || tiennent.has(o.id)))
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
