// What a place holds as real objects: grouped by room (and "kept in no room"
// for those whose room left the plan), with a room filter, the sheet of each
// object with its actions, and the inventory table of rooms and bags.
import { useCallback, useEffect, useState } from 'react';
import { api, apiObjets } from '../../client/api';
import { texteErreur } from '../../coquille';
import { t } from '../../langues';
import { FormulaireObjet, textesLibelles } from '../../objets/FormulaireObjet';
import { VignetteObjet } from '../../objets/VignetteObjet';
import {
  contenantsPossibles, etatEcheance, GENRES_TOIT, libelleObjet, MOTIFS_RETRAIT, nouvelObjet, quantiteEffective,
  type GenreCatalogue, type Objet,
} from '../../objets/regles';
import { groupesParPiece, pieceParDefaut, visibles, type PieceLieu } from './objets-lieu';
import './objets-lieu.css';

type Lieu = { id: number; nom: string; logement?: string; pieces: PieceLieu[] };
type LigneInventaire = {
  genre: string; nom: string; dans_pieces: number; pieces: { piece_uid: string; quantite: number }[];
  dans_sacs: number; sacs: { membre_id: number; prenom: string; quantite: number; litres: number | null }[]; peremption: string | null;
};

export function VueObjetsLieu({ habitationId, ouvrirContenant, change }: {
  habitationId: number; ouvrirContenant?: (id: number) => void; change?: () => void;
}) {
  const to = t.objetsLieu;
  const [lieu, setLieu] = useState<Lieu | null>(null);
  const [catalogue, setCatalogue] = useState<GenreCatalogue[]>([]);
  const [objets, setObjets] = useState<Objet[]>([]);
  const [lignes, setLignes] = useState<LigneInventaire[]>([]);
  const [erreur, setErreur] = useState<string | null>(null);
  const [filtre, setFiltre] = useState('');
  const [choisi, setChoisi] = useState<number | null>(null);
  const [nouveau, setNouveau] = useState<Objet | null>(null);

  const recharger = useCallback(async () => {
    try {
      const [o, inv] = await Promise.all([
        apiObjets.objets<Objet[]>(habitationId, false),
        apiObjets.inventaire<{ lignes: LigneInventaire[] }>(habitationId),
      ]);
      setObjets(o);
      setLignes(inv.lignes);
    } catch (e) {
      setErreur(texteErreur(e));
    }
  }, [habitationId]);

  useEffect(() => {
    void api.habitations<Lieu[]>().then((l) => setLieu(l.find((x) => x.id === habitationId) ?? null), (e) => setErreur(texteErreur(e)));
    void apiObjets.catalogue<GenreCatalogue[]>().then(setCatalogue, (e) => setErreur(texteErreur(e)));
    void recharger();
  }, [habitationId, recharger]);

  // Every change: on success the error and the new-object form go, and the lists reload.
  const changer = async (travail: () => Promise<unknown>) => {
    try {
      await travail();
      setErreur(null);
      setNouveau(null);
      await recharger();
      change?.();
    } catch (e) {
      setErreur(`${to.changementRefuse} ${texteErreur(e)}`);
    }
  };

  if (!lieu) return erreur ? <p className="alerte-texte" role="alert">{erreur}</p> : <p className="chargement">{t.inventaire.lecture}</p>;

  const libelles = textesLibelles();
  const nomPiece = (uid: string) => {
    if (uid === 'toit') return t.formulaireObjet.surLeToit;
    const p = lieu.pieces.find((x) => x.uid === uid);
    return p ? p.nom || p.usage : '';
  };
  const ou = (o: Objet) => {
    const c = o.contenant_id != null ? objets.find((x) => x.id === o.contenant_id) : undefined;
    return c ? to.fiche.dans(libelleObjet(c, libelles), nomPiece(c.piece_uid)) : nomPiece(o.piece_uid);
  };
  const contenus = (id: number | null) => objets.filter((o) => o.contenant_id === id).length;
  const groupes = groupesParPiece(visibles(objets, filtre, lieu.pieces), lieu.pieces, filtre);
  const objet = objets.find((o) => o.id === choisi) ?? null;
  const genreDe = (g: string) => catalogue.find((x) => x.genre === g) ?? null;
  const poids = objets.reduce((s, o) => s + quantiteEffective(o) * (o.poids_g ?? o.poids_prevu_g ?? 0), 0);

  const nouvelObjetLibre = () => {
    const base = nouvelObjet(habitationId, 'libre');
    setNouveau({ ...base, piece_uid: pieceParDefaut('libre', filtre, lieu.pieces, genreDe('libre'), GENRES_TOIT) });
  };

  return (
    <section className="inventaire-lieu">
      <h3>{to.titre}</h3>
      <p className="totaux-lieu">
        {to.objets(objets.length)}
        {poids > 0 && ` · ${(poids / 1000).toLocaleString(undefined, { maximumFractionDigits: 1 })} kg`}
      </p>
      {erreur && <p className="alerte-texte" role="alert">{erreur}</p>}
      <div className="filtres-objets-lieu">
        <label>
          {to.filtre}
          <select value={filtre} onChange={(e) => setFiltre(e.target.value)}>
            <option value="">{to.toutesPieces}</option>
            {lieu.pieces.map((p) => <option key={p.uid} value={p.uid}>{p.nom || p.usage}</option>)}
            <option value="*hors">{to.horsPieces}</option>
          </select>
        </label>
        <button type="button" onClick={nouvelObjetLibre}>{to.ajouter}</button>
      </div>
      {groupes.length === 0 && <p>{to.aucun}</p>}
      {groupes.map((g) => (
        <div key={g.cle} className="groupe-objets-lieu">
          {g.titre !== null && <h4>{g.titre === '' ? to.horsPieces : g.titre}</h4>}
          <ul className="tuiles-objets-lieu">
            {g.objets.map((o) => {
              const revoir = etatEcheance(o.peremption ?? o.peremption_estimee) || etatEcheance(o.prochain_entretien);
              const n = contenus(o.id);
              return (
                <li key={o.id} className={`tuile-objet-lieu${revoir ? ' a-revoir' : ''}`} title={[libelleObjet(o, libelles), ou(o)].filter(Boolean).join(' · ')}>
                  <button type="button" onClick={() => setChoisi(o.id)}>
                    <VignetteObjet genre={o.genre} format={o.format} />
                    <span className="nom-court">{libelleObjet(o, libelles).split(/[(:;]|, /)[0].trim()}</span>
                    {n > 0 && <small>{to.contient(n)}</small>}
                    {o.quantite !== 1 && <small>×{o.quantite}</small>}
                  </button>
                </li>
              );
            })}
          </ul>
        </div>
      ))}
      {lignes.length > 0 && (
        <table className="contenu-lieu">
          <caption>{to.contenu}</caption>
          <thead>
            <tr>{to.colonnes.map((c) => <th key={c}>{c}</th>)}</tr>
          </thead>
          <tbody>
            {lignes.map((l) => (
              <tr key={`${l.genre}:${l.nom}`}>
                <td>
                  <VignetteObjet genre={l.genre} format="" taille={28} /> {libelleObjet({ nom: l.nom, genre: l.genre }, libelles)}
                </td>
                <td>
                  <strong>{l.dans_pieces}</strong>
                  {l.pieces.map((p) => <small key={p.piece_uid}>{`${nomPiece(p.piece_uid) || to.horsPieces} : ${p.quantite}`}</small>)}
                </td>
                <td>
                  <strong>{l.dans_sacs}</strong>
                  {l.sacs.map((s) => <small key={s.membre_id}>{`${s.prenom} : ${s.litres ?? s.quantite}`}</small>)}
                </td>
                <td>{l.peremption ?? ''}</td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
      {objet && (
        <FicheObjetLieu
          objet={objet}
          objets={objets}
          ou={ou(objet)}
          genre={genreDe(objet.genre)}
          pieces={lieu.pieces}
          fermer={() => setChoisi(null)}
          changer={changer}
          ouvrirContenant={ouvrirContenant}
        />
      )}
      {nouveau && (
        <div className="fiche-objet-lieu" role="dialog" aria-label={to.ajouter}>
          <FormulaireObjet
            initial={nouveau}
            genre={genreDe(nouveau.genre)}
            lieux={lieu.pieces.map((p) => ({ uid: p.uid, nom: p.nom, usage: p.usage }))}
            contenants={contenantsPossibles(objets, null).map((c) => ({ id: c.id!, nom: libelleObjet(c, libelles), piece_uid: c.piece_uid }))}
            maison={lieu.logement === 'maison'}
            enregistrer={(o) => changer(() => apiObjets.enregistrerObjet(o))}
            annuler={() => setNouveau(null)}
          />
        </div>
      )}
    </section>
  );
}

function FicheObjetLieu(props: {
  objet: Objet; objets: Objet[]; ou: string; genre: GenreCatalogue | null; pieces: PieceLieu[];
  fermer: () => void; changer: (f: () => Promise<unknown>) => Promise<void>; ouvrirContenant?: (id: number) => void;
}) {
  const { objet: o, objets, ou, genre, pieces, fermer, changer, ouvrirContenant } = props;
  const tf = t.objetsLieu.fiche;
  const libelles = textesLibelles();
  const [retrait, setRetrait] = useState<string | null>(null);
  const [edition, setEdition] = useState(false);
  const contenant = o.contenant_id != null ? objets.find((x) => x.id === o.contenant_id) : undefined;
  const possibles = contenantsPossibles(objets, o.id)
    .filter((c) => c.id !== o.contenant_id)
    .sort((a, b) => Number(b.piece_uid === o.piece_uid) - Number(a.piece_uid === o.piece_uid));
  const tient = objets.some((x) => x.contenant_id === o.id);

  if (edition) {
    return (
      <div className="fiche-objet-lieu" role="dialog" aria-label={tf.legende}>
        <FormulaireObjet
          initial={o}
          genre={genre}
          lieux={pieces.map((p) => ({ uid: p.uid, nom: p.nom, usage: p.usage }))}
          contenants={contenantsPossibles(objets, o.id).map((c) => ({ id: c.id!, nom: libelleObjet(c, libelles), piece_uid: c.piece_uid }))}
          enregistrer={(x) => changer(() => apiObjets.enregistrerObjet(x)).then(() => setEdition(false))}
          annuler={() => setEdition(false)}
        />
      </div>
    );
  }
  return (
    <div className="fiche-objet-lieu" role="dialog" aria-label={tf.legende}>
      <p className="fiche-legende">{tf.legende}</p>
      <VignetteObjet genre={o.genre} format={o.format} taille={64} />
      <h4>{libelleObjet(o, libelles)}</h4>
      {o.notes && <p>{o.notes}</p>}
      <dl>
        <dt>{tf.range}</dt>
        <dd>{ou || t.objetsLieu.horsPieces}</dd>
        <dt>{tf.quantite}</dt>
        <dd>{o.quantite}</dd>
        {(o.peremption ?? o.peremption_estimee) && (
          <>
            <dt>{tf.peremption}</dt>
            <dd>{o.peremption ?? o.peremption_estimee}</dd>
          </>
        )}
      </dl>
      {retrait === null ? (
        <div className="actions-fiche">
          <button type="button" onClick={() => setRetrait('')}>{tf.retirer}</button>
          <button type="button" onClick={() => setEdition(true)}>{tf.mettreAJour}</button>
          <button type="button" className="principal" autoFocus onClick={fermer}>{tf.conserver}</button>
        </div>
      ) : (
        <fieldset className="retrait-objet">
          <legend>{tf.pourquoi}</legend>
          {MOTIFS_RETRAIT.map((m) => (
            <label key={m}>
              <input type="radio" name="motif" checked={retrait === m} onChange={() => setRetrait(m)} />
              {t.formulaireObjet.motifs[m]}
            </label>
          ))}
          <button type="button" disabled={!retrait} onClick={() => void changer(() => apiObjets.retirerObjet(o.id, retrait)).then(fermer)}>
            {tf.confirmer}
          </button>
          <button type="button" onClick={() => setRetrait(null)}>{tf.annuler}</button>
        </fieldset>
      )}
      {possibles.length > 0 && (
        <div className="ranger-dans">
          <p>{tf.rangerDans}</p>
          {possibles.map((c) => (
            <button key={c.id} type="button" onClick={() => void changer(() => apiObjets.enregistrerObjet({ ...o, contenant_id: c.id }))}>
              {[libelleObjet(c, libelles), pieces.find((p) => p.uid === c.piece_uid)?.nom].filter(Boolean).join(' · ')}
            </button>
          ))}
        </div>
      )}
      {contenant && (
        <button type="button" onClick={() => void changer(() => apiObjets.enregistrerObjet({ ...o, contenant_id: null }))}>
          {tf.sortirDe(libelleObjet(contenant, libelles))}
        </button>
      )}
      {ouvrirContenant && tient && o.id != null && (
        <button type="button" onClick={() => ouvrirContenant(o.id!)}>{tf.ouvrir(libelleObjet(o, libelles))}</button>
      )}
    </div>
  );
}
