// A shut-off valve's card: where it is, the photo of the gesture, how to shut
// it, and who in the family plan is in charge of shutting off.
import { useState } from 'react';
import { apiObjets, apiPlanFamilial } from '../../../client/api';
import { texteErreur } from '../../../coquille';
import { t } from '../../../langues';
import type { Habitation } from '../../../lieux/types';
import type { Objet } from '../../../objets/regles';
import { PhotoObjet } from '../../../objets/PhotoObjet';
import type { Membre, RoleVue, Tache } from '../../planfamilial/types';
import type { Vanne } from './regles-maison';

export const GESTE_MAX = 2000;

type Props = {
  vanne: Vanne;
  lieu: Habitation | null;
  objets: readonly Objet[];
  roles: readonly RoleVue[];
  membres: readonly Membre[];
  tache: Tache | null;
  placer: () => void;
  ouvrirPlanFamilial: () => void;
  change: () => void;
};

export function CarteVanne({ vanne, lieu, objets, roles, membres, tache, placer, ouvrirPlanFamilial, change }: Props) {
  const x = t.maison.coupures;
  const existant = objets.find((o) => o.genre === vanne.equipement && (vanne.pieceUid === null || o.piece_uid === vanne.pieceUid))
    ?? objets.find((o) => o.genre === vanne.equipement);
  const [objetId, setObjetId] = useState<number | null>(existant?.id ?? null);
  const [geste, setGeste] = useState(existant?.notes ?? '');
  const [charges, setCharges] = useState<readonly RoleVue[]>(roles);
  const [message, setMessage] = useState<{ texte: string; erreur: boolean } | null>(null);
  const piece = lieu?.pieces.find((p) => p.uid === vanne.pieceUid);
  const nomPiece = piece ? (piece.nom?.trim() || t.configurateur.usages[piece.usage] || piece.usage) : '';
  const nom = x.vannes[vanne.id];

  const reussi = () => {
    setMessage({ texte: x.enregistre, erreur: false });
    change();
  };
  const echec = (e: unknown) => setMessage({ texte: texteErreur(e), erreur: true });

  // The valve's object carries the photo and the gesture; made on first use.
  const assurerObjet = async (): Promise<number | null> => {
    if (objetId != null) return objetId;
    if (!lieu?.id || !vanne.pieceUid) return null;
    const id = await apiObjets.enregistrerObjet<number>({
      id: null, habitation_id: lieu.id, piece_uid: vanne.pieceUid, contenant_id: null, genre: vanne.equipement, nom, quantite: 1,
      notes: '',
    });
    setObjetId(id);
    return id;
  };

  const enregistrerGeste = async () => {
    if (geste === (existant?.notes ?? '') && objetId != null) return;
    try {
      const id = await assurerObjet();
      if (id == null) return;
      const base = existant ?? objets.find((o) => o.id === id);
      await apiObjets.enregistrerObjet({ ...(base ?? {}), id, habitation_id: lieu!.id, piece_uid: vanne.pieceUid, genre: vanne.equipement, nom: base?.nom ?? nom, notes: geste });
      reussi();
    } catch (e) {
      echec(e);
    }
  };

  const designer = async (membreId: number) => {
    try {
      await apiPlanFamilial.enregistrerRole({ id: null, tache: 'couper', precision: '', membre_id: membreId, contact_id: null });
      const plan = await apiPlanFamilial.plan<{ roles: RoleVue[] }>();
      setCharges(plan.roles.filter((r) => r.tache === 'couper'));
      reussi();
    } catch (e) {
      echec(e);
    }
  };

  const deja = new Set(charges.map((r) => r.membre_id));
  const candidats = membres.filter((m) => m.categorie !== 'animal' && !deja.has(m.id));
  return (
    <div className="carte-vanne">
      {tache && (
        <p className="tache-couper">
          {tache.detail}
          {tache.source && <span className="petit"> {x.source(tache.source.libelle)}</span>}
        </p>
      )}
      {vanne.pieceUid === null ? (
        <>
          <p>{x.nonPlace}</p>
          <button type="button" onClick={placer}>{x.placer}</button>
        </>
      ) : (
        <>
          <p>{x.placeDans(nomPiece)}</p>
          <PhotoObjet objetId={objetId} nom={nom} titre={x.photo} changee={change} avant={x.photo} />
          {objetId == null && (
            <button type="button" onClick={() => void assurerObjet().catch(echec)}>{x.choisirPhoto}</button>
          )}
          <label className="geste-vanne">
            <span>{x.geste}</span>
            <textarea
              maxLength={GESTE_MAX}
              rows={3}
              placeholder={x.gesteAide}
              value={geste}
              onChange={(e) => setGeste(e.target.value.slice(0, GESTE_MAX))}
              onBlur={() => void enregistrerGeste()}
            />
          </label>
        </>
      )}
      <section className="charges-couper">
        <h3>{x.charges}</h3>
        {charges.length === 0 ? <p>{x.personne}</p> : (
          <ul>{charges.map((r) => <li key={r.id ?? r.responsable}>{r.responsable}</li>)}</ul>
        )}
        {candidats.length > 0 && (
          <label>
            <span>{x.designer}</span>
            <select value="" onChange={(e) => e.target.value && void designer(Number(e.target.value))}>
              <option value="">{x.choisirMembre}</option>
              {candidats.map((m) => <option key={m.id} value={m.id}>{m.prenom}</option>)}
            </select>
          </label>
        )}
        <button type="button" className="lien" onClick={ouvrirPlanFamilial}>{x.ouvrirPlan}</button>
      </section>
      {message && <p className={message.erreur ? 'bandeau alerte' : 'petit'} role={message.erreur ? 'alert' : 'status'}>{message.texte}</p>}
    </div>
  );
}
