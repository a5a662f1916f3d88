// The printed place sheet, for the emergency services or a relative: where
// the shut-offs, extinguishers and supplies are, then every room's contents.
import { EnteteFeuille } from '../../composants/impression';
import { t } from '../../langues';
import { libellePiece } from '../../lieux/maison';
import type { Habitation, Piece } from '../../lieux/types';
import { textesLibelles } from '../../objets/FormulaireObjet';
import { libelleObjet, type Objet } from '../../objets/regles';
import { libelleNiveau, libelles } from './libelles';
import { niveauxFeuille, reperesEssentiels, titreNiveau } from './regles-site';

type PieceIndexee = Piece & { i: number };

// Where an object sits, as the sheet says it: "<room> (<level>)".
export function ouSurFeuille(h: Habitation, pieceUid: string): string {
  const tf = t.site.feuille;
  if (pieceUid === 'toit') return tf.surLeToit;
  const i = h.pieces.findIndex((p) => p.uid === pieceUid);
  if (i < 0 || !pieceUid) return tf.sansPiece;
  const p = h.pieces[i];
  const nom = libellePiece(h.pieces, i, h.structures ?? [], libelles());
  if (p.dependance || p.structure) return `${nom} (${tf.dependances})`;
  return `${nom} (${titreNiveau({ niveau: p.niveau, demi: p.demi === true }, (n) => libelleNiveau(h, n))})`;
}

export function FeuilleLieu({ habitation: h, objets, nom }: { habitation: Habitation; objets: readonly Objet[]; nom: string }) {
  const tf = t.site.feuille;
  const txt = textesLibelles();
  const presents = objets.filter((o) => !o.retire_le);
  const avecNombre = (o: Objet) => (o.quantite > 1 ? `${libelleObjet(o, txt)} ${tf.fois(o.quantite)}` : libelleObjet(o, txt));
  const reperes = reperesEssentiels(presents);
  const pieces: PieceIndexee[] = h.pieces.map((p, i) => ({ ...p, i }));
  const { niveaux, dependances } = niveauxFeuille(pieces);
  const nomPiece = (p: PieceIndexee) => libellePiece(h.pieces, p.i, h.structures ?? [], libelles());
  const contenuPiece = (p: PieceIndexee) => {
    const directs = presents.filter((o) => o.piece_uid === p.uid && o.contenant_id == null);
    if (directs.length === 0) return '—';
    return directs
      .map((o) => {
        const dedans = presents.filter((x) => x.contenant_id === o.id);
        return dedans.length > 0 ? `${avecNombre(o)} (${dedans.map(avecNombre).join(', ')})` : avecNombre(o);
      })
      .join(' · ');
  };
  const table = (titre: string, liste: PieceIndexee[]) => (
    <table key={titre} className="feuille-lieu-niveau">
      <caption>{titre}</caption>
      <thead>
        <tr><th>{tf.piece}</th><th>{tf.contenu}</th></tr>
      </thead>
      <tbody>
        {liste.map((p) => (
          <tr key={p.uid ?? p.i}><td>{nomPiece(p)}</td><td>{contenuPiece(p)}</td></tr>
        ))}
      </tbody>
    </table>
  );

  return (
    <article className="feuille-lieu">
      <EnteteFeuille titre={tf.titre(nom)}>{tf.intro}</EnteteFeuille>
      <h2>{tf.reperes}</h2>
      {reperes.length === 0 ? (
        <p>{tf.aucunRepere}</p>
      ) : (
        <ul className="reperes-lieu">
          {reperes.map((o) => {
            const peremption = o.peremption ?? o.peremption_estimee;
            return (
              <li key={o.id}>
                <strong>{avecNombre(o)}</strong> — {ouSurFeuille(h, o.piece_uid)}
                {o.notes.trim() && ` — ${o.notes.trim()}`}
                {peremption && ` — ${tf.peremption(peremption)}`}
              </li>
            );
          })}
        </ul>
      )}
      <h2>{tf.pieceParPiece}</h2>
      {niveaux.map((n) => table(titreNiveau(n, (x) => libelleNiveau(h, x)), n.pieces))}
      {dependances.length > 0 && table(tf.dependances, dependances)}
    </article>
  );
}
