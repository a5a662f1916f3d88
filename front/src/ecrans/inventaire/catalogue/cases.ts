// The catalogue tab's slots: one per kind, or one per format for kinds that
// come in several; what the place holds of each; and which objects a count
// change touches.
import { formatsOrdonnes, type GenreCatalogue, type Objet } from '../../../objets/regles';

export type Case = { genre: string; format: string | null };

export const HORS_CATALOGUE = new Set(['sacs', 'garde-manger']);
// Kinds whose formats are separate tiles named by the format alone.
export const TUILES_PAR_FORMAT = new Set(['eau', 'conserves', 'aliments-secs']);

export const cleCase = (c: Case) => (c.format === null ? c.genre : `${c.genre}:${c.format}`);

export function casesDuGenre(g: GenreCatalogue): Case[] {
  if (g.formats.length < 2 || g.genre === 'chargeur-telephone') return [{ genre: g.genre, format: null }];
  return formatsOrdonnes(g).map((f) => ({ genre: g.genre, format: f.cle }));
}

export function appartient(o: Pick<Objet, 'genre' | 'format' | 'retire_le'>, c: Case, g: GenreCatalogue | undefined): boolean {
  if (o.retire_le || o.genre !== c.genre) return false;
  if (c.format === null) return true;
  return (o.format || g?.formats[0]?.cle || '') === c.format;
}

export function compte(objets: readonly Objet[], c: Case, g: GenreCatalogue | undefined): number {
  return objets.reduce((s, o) => (appartient(o, c, g) ? s + o.quantite : s), 0);
}

// Nothing noted on it but its kind, format, count and purchase date.
export function simple(o: Objet): boolean {
  return (
    !o.nom.trim() && !o.marque && !o.modele && !o.numero_serie && o.puissance_w == null && o.longueur_m == null &&
    o.prix == null && !o.vendeur && !o.notice && !o.photo && !o.notes.trim()
  );
}

const libre = (o: Objet) => o.piece_uid === '' && o.contenant_id == null;

// The object an addition goes to: a plain loose one bought the same day.
export function objetPourAjout(objets: readonly Objet[], c: Case, g: GenreCatalogue | undefined, acquisLe: string | null): Objet | undefined {
  return objets.find((o) => appartient(o, c, g) && libre(o) && simple(o) && (o.acquis_le ?? null) === acquisLe);
}

// Plain loose ones first, then plain placed ones, then those with details.
export function ordreRetrait(objets: readonly Objet[], c: Case, g: GenreCatalogue | undefined): Objet[] {
  const rang = (o: Objet) => (simple(o) ? (libre(o) ? 0 : 1) : 2);
  return objets.filter((o) => appartient(o, c, g)).sort((a, b) => rang(a) - rang(b) || (a.id ?? 0) - (b.id ?? 0));
}

export type Geste = { objet: Objet; retirer: boolean; quantite: number };

// What removing `n` units does, object by object.
export function planRetrait(objets: readonly Objet[], c: Case, g: GenreCatalogue | undefined, n: number): Geste[] {
  const gestes: Geste[] = [];
  let reste = n;
  for (const o of ordreRetrait(objets, c, g)) {
    if (reste <= 1e-9) break;
    if (o.quantite <= reste + 1e-9) {
      gestes.push({ objet: o, retirer: true, quantite: o.quantite });
      reste -= o.quantite;
    } else {
      gestes.push({ objet: o, retirer: false, quantite: o.quantite - reste });
      reste = 0;
    }
  }
  return gestes;
}

// A typed count: commas accepted, rounded, kept within 0 to 100 000.
export function lireCompte(texte: string): number | null {
  const n = Number(texte.trim().replace(',', '.'));
  if (texte.trim() === '' || !Number.isFinite(n)) return null;
  return Math.min(100000, Math.max(0, Math.round(n)));
}

// Changes run one after the other, each seeing what the previous one left.
export class FileCompteur {
  private fin: Promise<void> = Promise.resolve();
  private enAttente = 0;
  constructor(private readonly vide: () => void) {}
  ajouter(travail: () => Promise<void>): Promise<void> {
    this.enAttente += 1;
    const suite = this.fin.then(travail).finally(() => {
      this.enAttente -= 1;
      if (this.enAttente === 0) this.vide();
    });
    this.fin = suite.catch(() => undefined);
    return suite;
  }
}
