// The short form of an object kept in a container: what it is, how much, its
// level, expiry and serial where they matter, notes; then store or save,
// open, take out, or remove it with a reason. The page saves.
import { useState, type FormEvent } from 'react';
import { useTerritoire } from '../../client/territoire';
import { formats, t } from '../../langues';
import { NiveauVrac } from '../../objets/NiveauVrac';
import {
  devise, formatsOrdonnes, libelleFormat, libelleGenre, montantBillets, MOTIFS_RETRAIT, valeurBillet,
  type GenreCatalogue, type Objet, type TerritoireId,
} from '../../objets/regles';
import { textesLibelles } from '../../objets/FormulaireObjet';
import { VignetteObjet } from '../../objets/VignetteObjet';

const ARMES = new Set(['arme-poing', 'arme-longue']);
const nombre = (v: string) => (v.trim() === '' ? null : Number(v.replace(',', '.')));

type Props = {
  initial: Objet;
  genre: GenreCatalogue | null;
  tient: boolean;
  enregistrer: (o: Objet) => Promise<void>;
  sortir: (o: Objet) => Promise<void>;
  retirer: (o: Objet, motif: string) => Promise<void>;
  ouvrir: (id: number) => void;
  annuler: () => void;
};

export function FormulaireContenu({ initial, genre, tient, enregistrer, sortir, retirer, ouvrir, annuler }: Props) {
  const tf = t.objetsLieu.contenants.formulaire;
  const to = t.formulaireObjet;
  const territoire = useTerritoire().id as TerritoireId;
  const libelles = textesLibelles();
  const [o, setO] = useState<Objet>(initial);
  const [motif, setMotif] = useState<string>('consomme');
  const poser = <K extends keyof Objet>(cle: K, v: Objet[K]) => setO((x) => ({ ...x, [cle]: v }));
  const nouveau = initial.id == null;
  const libre = o.genre === 'libre';
  const argent = o.genre === 'argent-liquide';
  const billet = valeurBillet(o.genre, o.format);
  const monnaie = (n: number) => formats.monnaie(n, devise(territoire));
  const envoyer = (e: FormEvent) => {
    e.preventDefault();
    void enregistrer({ ...o, nom: o.nom.trim() });
  };

  return (
    <form className="formulaire-contenu" aria-label={tf.titre} onSubmit={envoyer}>
      <header>
        <VignetteObjet genre={o.genre} format={o.format} taille={44} />
        <strong>{libre ? t.formulaireObjet.autreObjet : libelleGenre(o.genre, libelles)}</strong>
      </header>
      <label>
        {tf.description}
        <input
          name="nom" maxLength={80} required={libre} value={o.nom} autoFocus
          placeholder={tf.exemples[o.genre] ?? (libre ? tf.exemples.libre : libelleGenre(o.genre, libelles))}
          onChange={(e) => poser('nom', e.target.value)}
        />
      </label>
      {argent && genre && genre.formats.length > 0 && (
        <label>
          {to.format}
          <select name="format" value={o.format} onChange={(e) => poser('format', e.target.value)}>
            {formatsOrdonnes(genre).map((f) => <option key={f.cle} value={f.cle}>{libelleFormat(o.genre, f.cle, libelles)}</option>)}
          </select>
        </label>
      )}
      {argent && billet == null && (
        <label>
          {to.montant}
          <input name="montant" type="number" min={0} max={1e9} step="any" value={o.montant ?? ''} onChange={(e) => poser('montant', nombre(e.target.value))} />
        </label>
      )}
      <label>
        {argent ? (billet == null ? to.liasses : to.nombreBillets) : to.quantite}
        <input name="quantite" type="number" min={0} step="any" required value={o.quantite} onChange={(e) => poser('quantite', nombre(e.target.value) ?? 0)} />
      </label>
      {billet != null && <p className="en-tout">{to.enTout(monnaie(montantBillets(o.genre, o.format, o.quantite) ?? 0))}</p>}
      {(genre?.vrac || libre) && (
        <NiveauVrac quantite={o.quantite} remplissage={o.remplissage} changer={(v) => setO((x) => ({ ...x, ...v }))} />
      )}
      {genre?.perissable && (
        <label>
          {tf.peremption}
          <input name="peremption" type="date" value={o.peremption ?? ''} onChange={(e) => poser('peremption', e.target.value || null)} />
        </label>
      )}
      {ARMES.has(o.genre) && (
        <>
          <label>
            {tf.marque}
            <input name="marque" maxLength={80} value={o.marque} onChange={(e) => poser('marque', e.target.value)} />
          </label>
          <label>
            {tf.modele}
            <input name="modele" maxLength={80} value={o.modele} onChange={(e) => poser('modele', e.target.value)} />
          </label>
          <label>
            {tf.numeroSerie}
            <input name="numero_serie" maxLength={80} value={o.numero_serie} onChange={(e) => poser('numero_serie', e.target.value)} />
          </label>
        </>
      )}
      <label>
        {tf.notes}
        <textarea name="notes" maxLength={2000} value={o.notes} onChange={(e) => poser('notes', e.target.value)} />
      </label>
      <div className="actions">
        <button type="submit" className="principal">{nouveau ? tf.ranger : tf.enregistrer}</button>
        <button type="button" onClick={annuler}>{tf.annuler}</button>
        {!nouveau && tient && <button type="button" onClick={() => ouvrir(initial.id!)}>{tf.ouvrir}</button>}
        {!nouveau && <button type="button" onClick={() => void sortir(initial)}>{tf.sortir}</button>}
      </div>
      {!nouveau && (
        <div className="retrait-contenu">
          <label>
            {tf.motif}
            <select name="motif" value={motif} onChange={(e) => setMotif(e.target.value)}>
              {MOTIFS_RETRAIT.map((m) => <option key={m} value={m}>{to.motifs[m]}</option>)}
            </select>
          </label>
          <button type="button" onClick={() => void retirer(initial, motif)}>{tf.retirer}</button>
        </div>
      )}
    </form>
  );
}
