// "Où est… ?": the place's objects found by a word or a family, where each
// one is, and taking one of what the household uses up.
import { useMemo, useState } from 'react';
import { apiSites } from '../../client/api';
import { texteErreur } from '../../coquille';
import { t } from '../../langues';
import { libellePiece } from '../../lieux/maison';
import type { Habitation } from '../../lieux/types';
import { textesLibelles } from '../../objets/FormulaireObjet';
import { libelleGenre, libelleObjet, type GenreCatalogue, type Objet } from '../../objets/regles';
import { VignetteObjet } from '../../objets/VignetteObjet';
import { libelles } from './libelles';
import { chercherObjets, seConsomme } from './regles-site';

type Prise = { objet_id: number; piece_uid: string; peremption: string | null };

export function OuEst(props: {
  habitation: Habitation; objets: readonly Objet[]; catalogue: readonly GenreCatalogue[]; change: () => void;
  ouvrirContenant?: (id: number) => void;
}) {
  const { habitation: h, objets, catalogue, change, ouvrirContenant } = props;
  const to = t.site.ouEst;
  const txt = textesLibelles();
  const [texte, setTexte] = useState('');
  const [familles, setFamilles] = useState<ReadonlySet<string>>(new Set());
  const [annonce, setAnnonce] = useState<string | null>(null);
  const [erreur, setErreur] = useState<string | null>(null);

  const familleDe = useMemo(() => {
    const par = new Map(catalogue.map((g) => [g.genre, g.famille]));
    return (genre: string) => par.get(genre) ?? '';
  }, [catalogue]);
  const presents = objets.filter((o) => !o.retire_le);
  const famillesPresentes = [...new Set(presents.map((o) => familleDe(o.genre)).filter(Boolean))];
  const resultats = chercherObjets(presents, texte, familles, familleDe, (o) => libelleObjet(o, txt), (g) => libelleGenre(g, txt));
  const cherche = texte.trim() !== '' || familles.size > 0;

  const piece = (uid: string) => {
    if (uid === 'toit') return t.site.feuille.surLeToit;
    const i = h.pieces.findIndex((p) => p.uid === uid);
    return i >= 0 && uid ? libellePiece(h.pieces, i, h.structures ?? [], libelles()) : t.site.feuille.sansPiece;
  };
  const ou = (o: Pick<Objet, 'piece_uid' | 'contenant_id'>) => {
    const c = o.contenant_id != null ? objets.find((x) => x.id === o.contenant_id) : undefined;
    return `${piece(c?.piece_uid ?? o.piece_uid)}${c ? to.dans(libelleObjet(c, txt)) : ''}`;
  };

  const basculer = (f: string) =>
    setFamilles((s) => {
      const n = new Set(s);
      if (!n.delete(f)) n.add(f);
      return n;
    });

  const prendre = async (o: Objet) => {
    try {
      const prises = await apiSites.consommer<Prise[]>(h.id, o.genre, o.nom, 1);
      const premiere = prises[0];
      const objet = premiere ? objets.find((x) => x.id === premiere.objet_id) : undefined;
      setAnnonce(premiere ? to.pris(objet ? ou(objet) : piece(premiere.piece_uid), premiere.peremption) : null);
      setErreur(null);
      change();
    } catch (e) {
      setErreur(texteErreur(e));
    }
  };

  return (
    <section className="ou-est">
      <h3>{to.titre}</h3>
      <input
        type="search"
        className="recherche-ou-est"
        value={texte}
        placeholder={to.recherche}
        aria-label={to.recherche}
        onChange={(e) => setTexte(e.target.value)}
      />
      {famillesPresentes.length >= 2 && (
        <div className="puces-familles" role="group" aria-label={to.familles}>
          {famillesPresentes.map((f) => (
            <button key={f} type="button" className="puce" aria-pressed={familles.has(f)} onClick={() => basculer(f)}>
              {t.formulaireObjet.familles[f as keyof typeof t.formulaireObjet.familles] ?? f}
            </button>
          ))}
        </div>
      )}
      {annonce && <p className="bandeau" aria-live="polite">{annonce}</p>}
      {erreur && <p className="alerte-texte" role="alert">{erreur}</p>}
      {cherche && resultats.length === 0 && <p>{to.rien}</p>}
      {resultats.length > 0 && (
        <ul className="resultats-ou-est">
          {resultats.map((o) => (
            <li key={o.id}>
              <VignetteObjet genre={o.genre} format={o.format} taille={36} />
              <span className="texte-ou-est">
                <strong>{libelleObjet(o, txt)}</strong>
                {o.quantite !== 1 && ` ${to.fois(o.quantite)}`}
                <small> {ou(o)}</small>
                {o.etiquettes.length > 0 && <small className="etiquettes"> {o.etiquettes.join(', ')}</small>}
              </span>
              {seConsomme(o.genre, familleDe(o.genre)) && (
                <button type="button" title={to.prendreAide} onClick={() => void prendre(o)}>{to.prendre}</button>
              )}
              {ouvrirContenant && o.id != null && objets.some((x) => x.contenant_id === o.id) && (
                <button type="button" onClick={() => ouvrirContenant(o.id!)}>{to.voirContenu}</button>
              )}
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}
