// The "Cave à vin" tab: the lots of the chosen place with their state and
// window, bottles entered and taken out, and the lots' own history of exits.
import { useCallback, useEffect, useMemo, useState } from 'react';
import { apiSites } from '../../client/api';
import { confirmer } from '../../composants/Dialogues';
import { texteErreur } from '../../coquille';
import { comparerNoms, formats, t } from '../../langues';
import { libelleUsage } from '../../langues/libelles';
import { FormulaireCave, texteContenance } from './FormulaireCave';
import type { EtatLieux } from './PageInventaire';
import { SansLieu } from './PageInventaire';
import {
  COULEURS, filtrerLots, INDICATEURS, nomVin, periode, trierLots, TRIS, type InventaireCave, type Lieu, type Lot,
  type LotAffiche, type Statut, type TriCave,
} from './regles-cave';
import { SortieCave } from './SortieCave';

const c = () => t.cave;

export function libellePiece(lieu: Lieu | undefined, uid: string): string {
  const piece = lieu?.pieces?.find((p) => p.uid === uid);
  if (!piece) return '';
  return piece.nom?.trim() || libelleUsage(t, piece.usage ?? '');
}

export function textePeriode(l: Pick<Lot, 'boire_de' | 'boire_a' | 'apogee'>): string {
  const p = periode(l);
  const texte = p.genre === 'deux' ? c().periode.deux(p.de, p.a) : p.genre === 'des' ? c().periode.des(p.de)
    : p.genre === 'jusqua' ? c().periode.jusqua(p.a) : c().periode.aucune;
  return l.apogee !== null ? `${texte} · ${c().periode.apogee(l.apogee)}` : texte;
}

type Edition = { genre: 'entrer' } | { genre: 'modifier'; lot: Lot } | { genre: 'sortir'; lot: Lot } | null;

export function CaveVin({ etatLieux, lieu, decrireLieu }: { etatLieux: EtatLieux; lieu: Lieu | undefined; decrireLieu: () => void }) {
  const [vides, setVides] = useState(false);
  const [inventaire, setInventaire] = useState<InventaireCave | null>(null);
  const [erreur, setErreur] = useState<string | null>(null);
  const [statut, setStatut] = useState<Statut | null>(null);
  const [couleur, setCouleur] = useState<string | null>(null);
  const [recherche, setRecherche] = useState('');
  const [tri, setTri] = useState<TriCave>('periode');
  const [edition, setEdition] = useState<Edition>(null);
  const habitationId = lieu?.id ?? null;

  const recharger = useCallback(async () => {
    try {
      setInventaire(await apiSites.cave<InventaireCave>(habitationId, vides));
      setErreur(null);
    } catch (e) {
      setErreur(texteErreur(e));
    }
  }, [habitationId, vides]);
  useEffect(() => {
    void recharger();
  }, [recharger]);

  const vins = useMemo(() => new Map((inventaire?.vins ?? []).map((v) => [v.id, v])), [inventaire]);
  const lots: LotAffiche[] = useMemo(
    () => (inventaire?.lots ?? []).map((l) => ({ lot: l, vin: vins.get(l.vin_id), piece: libellePiece(lieu, l.piece_uid) })),
    [inventaire, vins, lieu],
  );
  const montres = trierLots(filtrerLots(lots, { statut, couleur, recherche }), tri, comparerNoms);
  const couleursPresentes = COULEURS.filter((x) => lots.some((l) => l.vin?.couleur === x));

  if (etatLieux.genre === 'lu' && etatLieux.lieux.length === 0) return <SansLieu etat={etatLieux} decrire={decrireLieu} />;

  const effacer = async (l: Lot) => {
    if (l.id === null || !(await confirmer(c().effacerQuestion, { titre: c().effacerLot, ok: c().effacerLot, danger: true }))) return;
    try {
      await apiSites.supprimerLot(l.id);
      setErreur(null);
    } catch (e) {
      setErreur(texteErreur(e));
    }
    await recharger();
  };

  const ind = inventaire?.indicateurs;
  return (
    <div className="cave-vin">
      {erreur && <p className="alerte-texte" role="alert">{erreur}</p>}
      <div className="barre-cave">
        <label className="case">
          <input type="checkbox" checked={vides} onChange={(e) => setVides(e.target.checked)} /> {c().montrerFinis}
        </label>
        {lieu ? (
          <button type="button" className="principal" onClick={() => setEdition({ genre: 'entrer' })}>{c().entrer}</button>
        ) : (
          etatLieux.genre !== 'lu' && <SansLieu etat={etatLieux} decrire={decrireLieu} />
        )}
      </div>
      {ind && (
        <div className="indicateurs-cave" role="group">
          {INDICATEURS.map(([cle, s]) => (
            <button key={cle} type="button" aria-pressed={s === null ? statut === null : statut === s}
              disabled={s !== null && ind[cle] === 0} onClick={() => setStatut(s === null || statut === s ? null : s)}>
              <span>{c().indicateurs[cle]}</span> <strong>{formats.nombre(ind[cle] ?? 0, 0)}</strong>
            </button>
          ))}
          <span className="valeur-cave">{c().valeur} <strong>{formats.monnaie(ind.valeur ?? 0)}</strong></span>
        </div>
      )}
      {lots.length > 0 && (
        <div className="outils-cave">
          <input type="search" value={recherche} placeholder={c().chercher} aria-label={c().chercher} onChange={(e) => setRecherche(e.target.value)} />
          <label>
            {c().trierPar}{' '}
            <select value={tri} onChange={(e) => setTri(e.target.value as TriCave)}>
              {TRIS.map((x) => <option key={x} value={x}>{c().tris[x]}</option>)}
            </select>
          </label>
          {couleursPresentes.map((x) => (
            <button key={x} type="button" className={`pastille ${x}`} aria-pressed={couleur === x} onClick={() => setCouleur(couleur === x ? null : x)}>
              {c().couleurs[x]}
            </button>
          ))}
        </div>
      )}
      {inventaire && inventaire.lots.length === 0 && !vides && <p className="cave-vide">{c().vide}</p>}
      {lots.length > 0 && montres.length === 0 && <p>{c().aucunVin}</p>}
      <ul className="lots-cave">
        {montres.map(({ lot, vin, piece }) => {
          const restantes = lot.restantes ?? 0;
          return (
            <li key={lot.id} className={`lot-cave statut-${lot.statut}`} data-lot={lot.id}>
              <span className={`pastille-couleur ${vin?.couleur ?? ''}`} aria-hidden="true" />
              <div className="texte-lot">
                <strong className="nom-vin">{vin ? nomVin(vin) : ''}</strong>
                <span className="details">
                  {vin && (vin.domaine || vin.cuvee) && vin.appellation && <span>{vin.appellation}</span>}
                  {vin?.region && <span>{vin.region}</span>}
                  <span>{vin?.millesime ?? c().nonMillesime}</span>
                  {vin && <span>{texteContenance(vin.contenance_cl)}</span>}
                </span>
                <span className="details">
                  <span>{piece || c().sansPiece}</span>
                  {lot.emplacement && <span>{lot.emplacement}</span>}
                  {lot.entre_le && <span>{c().entreLe(formats.dateJour(lot.entre_le))}</span>}
                  {lot.provenance && <span>{lot.provenance}</span>}
                </span>
                <span className="details">
                  <span className="etat-lot">{c().statuts[lot.statut ?? ''] ?? ''}</span>
                  <span>{textePeriode(lot)}</span>
                </span>
              </div>
              <span className="restantes">{c().restantes(restantes, lot.entrees)}</span>
              <div className="actions-lot">
                {restantes > 0 && <button type="button" onClick={() => setEdition({ genre: 'sortir', lot })}>{c().sortir}</button>}
                {lieu && <button type="button" onClick={() => setEdition({ genre: 'modifier', lot })}>{c().modifierLot}</button>}
                {restantes === lot.entrees && <button type="button" className="danger" onClick={() => void effacer(lot)}>{c().effacerLot}</button>}
              </div>
            </li>
          );
        })}
      </ul>
      {edition && edition.genre !== 'sortir' && lieu && (
        <FormulaireCave
          lieu={lieu}
          vins={inventaire?.vins ?? []}
          lot={edition.genre === 'modifier' ? edition.lot : null}
          vin={edition.genre === 'modifier' ? vins.get(edition.lot.vin_id) : undefined}
          fermer={() => setEdition(null)}
          enregistre={() => void recharger()}
        />
      )}
      {edition?.genre === 'sortir' && (
        <SortieCave
          lot={edition.lot}
          nom={nomVin(vins.get(edition.lot.vin_id) ?? { domaine: '', cuvee: '', appellation: '' })}
          fermer={() => setEdition(null)}
          enregistre={() => void recharger()}
        />
      )}
    </div>
  );
}
