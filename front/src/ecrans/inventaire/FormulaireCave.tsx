// Entering bottles (a known wine or a new one, and its lot), or correcting a
// lot and its wine.
import { useState, type FormEvent } from 'react';
import { Couche } from '../../cadre/Couche';
import { apiSites } from '../../client/api';
import { texteErreur } from '../../coquille';
import { comparerNoms, formats, t } from '../../langues';
import { aujourdhuiPlus } from '../../langues/formats';
import { libelleUsage } from '../../langues/libelles';
import { lireNombre } from './regles-stocks';
import {
  bouteillesEntrees, COULEURS, contenance, CONTENANCES, nomVin, pieceParDefaut, type Lieu, type Lot, type Vin,
} from './regles-cave';

const c = () => t.cave;

export function texteContenance(cl: number): string {
  const nomme = c().tailles[cl];
  const { valeur, unite } = contenance(cl, (n) => formats.nombre(n, 1));
  const taille = c().cl(valeur, unite);
  return nomme ? `${nomme} (${taille})` : c().bouteilleDe(taille);
}

type Champs = {
  connu: number | null;  // a wine already in the cellar, or a new one
  domaine: string;
  cuvee: string;
  appellation: string;
  region: string;
  couleur: string;
  millesime: string;
  taille: string;        // a size of the list, or "autre"
  autreTaille: string;
  mode: 'unite' | 6 | 12;
  nombre: string;
  piece: string;
  emplacement: string;
  entreLe: string;
  provenance: string;
  prix: string;
  boireDe: string;
  boireA: string;
  apogee: string;
  notes: string;
  reprise: boolean;
};

const texte = (n: number | null | undefined) => (n === null || n === undefined ? '' : String(n));

function champsDe(lieu: Lieu, lot: Lot | null, vin: Vin | undefined): Champs {
  const cl = vin?.contenance_cl ?? 75;
  return {
    connu: null,
    domaine: vin?.domaine ?? '', cuvee: vin?.cuvee ?? '', appellation: vin?.appellation ?? '', region: vin?.region ?? '',
    couleur: vin?.couleur ?? 'rouge', millesime: texte(vin?.millesime),
    taille: (CONTENANCES as readonly number[]).includes(cl) ? String(cl) : 'autre', autreTaille: String(cl),
    mode: 'unite', nombre: lot ? String(lot.entrees) : '6',
    piece: lot ? lot.piece_uid : pieceParDefaut(lieu), emplacement: lot?.emplacement ?? '',
    entreLe: lot?.entre_le ?? aujourdhuiPlus(0), provenance: lot?.provenance ?? '', prix: texte(lot?.prix),
    boireDe: texte(lot?.boire_de), boireA: texte(lot?.boire_a), apogee: texte(lot?.apogee), notes: lot?.notes ?? '',
    reprise: false,
  };
}

function annee(v: string): number | null | 'invalide' {
  if (v.trim() === '') return null;
  const n = Number(v);
  return Number.isInteger(n) && n >= 1800 && n <= 2200 ? n : 'invalide';
}

export function FormulaireCave({ lieu, vins, lot, vin, fermer, enregistre }: {
  lieu: Lieu;
  vins: readonly Vin[];
  lot: Lot | null;
  vin: Vin | undefined;
  fermer: () => void;
  enregistre: () => void;
}) {
  const [champs, setChamps] = useState<Champs>(() => champsDe(lieu, lot, vin));
  const [nouveau, setNouveau] = useState(lot !== null || vins.length === 0);
  const [erreur, setErreur] = useState<string | null>(null);
  const [enCours, setEnCours] = useState(false);
  const changer = (x: Partial<Champs>) => setChamps((a) => ({ ...a, ...x }));
  const aujourdHui = aujourdhuiPlus(0);
  const connus = [...vins].filter((v) => v.id !== null).sort((a, b) => comparerNoms(nomVin(a), nomVin(b)));

  const choisirConnu = (id: number | null) => {
    const v = vins.find((x) => x.id === id);
    if (!v) return changer({ connu: null, reprise: false });
    const cl = v.contenance_cl;
    const reprise = v.boire_de != null || v.boire_a != null || v.apogee != null;
    changer({
      connu: id, couleur: v.couleur, millesime: texte(v.millesime), domaine: v.domaine, cuvee: v.cuvee,
      appellation: v.appellation, region: v.region,
      taille: (CONTENANCES as readonly number[]).includes(cl) ? String(cl) : 'autre', autreTaille: String(cl),
      boireDe: texte(v.boire_de), boireA: texte(v.boire_a), apogee: texte(v.apogee), reprise,
    });
  };

  const contenanceCl = champs.taille === 'autre' ? Number(champs.autreTaille) : Number(champs.taille);
  const bouteilles = bouteillesEntrees(champs.mode, Number(champs.nombre));

  const enregistrer = async (e: FormEvent) => {
    e.preventDefault();
    const millesime = annee(champs.millesime);
    const boireDe = annee(champs.boireDe);
    const boireA = annee(champs.boireA);
    const apogee = annee(champs.apogee);
    if ([millesime, boireDe, boireA, apogee].includes('invalide')) return setErreur(c().anneeInvalide);
    if (!Number.isInteger(contenanceCl) || contenanceCl < 10 || contenanceCl > 3000) return setErreur(c().contenanceInvalide);
    if (!Number.isInteger(bouteilles) || bouteilles < 1 || bouteilles > 10000) return setErreur(c().bouteillesMax(10000));
    if (champs.entreLe > aujourdHui) return setErreur(c().dateFuture);
    const prix = champs.prix.trim() === '' ? null : lireNombre(champs.prix);
    const connu = vins.find((v) => v.id === champs.connu && !nouveau);
    const vinEnvoye: Partial<Vin> = connu && connu.contenance_cl === contenanceCl
      ? { id: connu.id }
      : {
          id: lot ? (vin?.id ?? null) : null,
          domaine: champs.domaine, cuvee: champs.cuvee, appellation: champs.appellation, region: champs.region,
          couleur: champs.couleur, millesime: millesime as number | null, contenance_cl: contenanceCl,
          notes: lot ? (vin?.notes ?? '') : '',
        };
    const lotEnvoye: Lot = {
      id: lot?.id ?? null, vin_id: lot?.vin_id ?? null, habitation_id: lieu.id, piece_uid: champs.piece,
      emplacement: champs.emplacement, entrees: bouteilles, entre_le: champs.entreLe, provenance: champs.provenance,
      prix: prix, boire_de: boireDe as number | null, boire_a: boireA as number | null, apogee: apogee as number | null,
      notes: champs.notes,
    };
    setEnCours(true);
    try {
      if (lot) {
        await apiSites.enregistrerVin(vinEnvoye);
        await apiSites.enregistrerLot(lotEnvoye);
      } else {
        await apiSites.entrerEnCave({ vin: vinEnvoye, lot: lotEnvoye });
      }
      enregistre();
      fermer();
    } catch (err) {
      setErreur(texteErreur(err));
    } finally {
      setEnCours(false);
    }
  };

  const champTexte = (cle: keyof Champs, libelle: string, max = 200, props: Record<string, unknown> = {}) => (
    <label>
      {libelle}
      <input value={String(champs[cle])} maxLength={max} onChange={(e) => changer({ [cle]: e.target.value } as Partial<Champs>)} {...props} />
    </label>
  );
  const champAnnee = (cle: keyof Champs, libelle: string) => champTexte(cle, libelle, 4, { inputMode: 'numeric', type: 'number', min: 1800, max: 2200 });

  return (
    <Couche
      titre={lot ? c().modifierLot : c().entrer}
      fermer={fermer}
      classe="formulaire-cave"
      actions={
        <>
          <button type="button" onClick={fermer}>{c().annuler}</button>
          <button type="submit" form="formulaire-cave" className="principal" disabled={enCours}>
            {enCours ? t.commun.enregistrementEnCours : lot ? c().enregistrer : c().entrerEnCave}
          </button>
        </>
      }
    >
      <form id="formulaire-cave" onSubmit={(e) => void enregistrer(e)}>
        {erreur && <p className="bandeau alerte" role="alert">{erreur}</p>}
        {!lot && connus.length > 0 && (
          <div className="choix-rapides" role="group">
            <button type="button" aria-pressed={!nouveau} onClick={() => setNouveau(false)}>{c().vinConnu}</button>
            <button type="button" aria-pressed={nouveau} onClick={() => { setNouveau(true); changer({ connu: null, reprise: false }); }}>{c().nouveauVin}</button>
          </div>
        )}
        {!nouveau && (
          <label>
            {c().choisirVin}
            <select value={champs.connu ?? ''} onChange={(e) => choisirConnu(e.target.value === '' ? null : Number(e.target.value))}>
              <option value="">—</option>
              {connus.map((v) => <option key={v.id} value={v.id ?? ''}>{nomVin(v)}{v.millesime ? ` ${v.millesime}` : ''}</option>)}
            </select>
          </label>
        )}
        {nouveau && (
          <>
            {champTexte('domaine', c().champs.domaine)}
            {champTexte('cuvee', c().champs.cuvee)}
            {champTexte('appellation', c().champs.appellation)}
            {champTexte('region', c().champs.region)}
            <label>
              {c().champs.couleur}
              <select value={champs.couleur} onChange={(e) => changer({ couleur: e.target.value })}>
                {COULEURS.map((x) => <option key={x} value={x}>{c().couleurs[x]}</option>)}
              </select>
            </label>
            {champAnnee('millesime', c().champs.millesime)}
          </>
        )}
        <label>
          {c().champs.contenance}
          <select value={champs.taille} onChange={(e) => changer({ taille: e.target.value })}>
            {CONTENANCES.map((cl) => <option key={cl} value={cl}>{texteContenance(cl)}</option>)}
            <option value="autre">{c().champs.autreFormat}</option>
          </select>
        </label>
        {champs.taille === 'autre' && champTexte('autreTaille', c().champs.contenanceCl, 4, { type: 'number', min: 10, max: 3000 })}
        <fieldset className="choix-rapides">
          <legend>{c().champs.bouteilles}</legend>
          {(['unite', 6, 12] as const).map((m) => (
            <button key={m} type="button" aria-pressed={champs.mode === m} onClick={() => changer({ mode: m })}>
              {m === 'unite' ? c().aLUnite : c().caisse(m)}
            </button>
          ))}
        </fieldset>
        {champTexte('nombre', c().champs.combien, 5, { type: 'number', min: 1, max: 10000 })}
        {champs.mode !== 'unite' && <p className="petit">{c().total(bouteilles)}</p>}
        <label>
          {c().champs.piece}
          <select value={champs.piece} onChange={(e) => changer({ piece: e.target.value })}>
            <option value="">{c().sansPiece}</option>
            {(lieu.pieces ?? []).map((p) => <option key={p.uid} value={p.uid}>{p.nom?.trim() || libelleUsage(t, p.usage ?? '')}</option>)}
          </select>
        </label>
        {champTexte('emplacement', c().champs.emplacement, 200, { placeholder: c().champs.emplacementExemple })}
        <label>
          {c().champs.entreLe}
          <input type="date" value={champs.entreLe} max={aujourdHui} onChange={(e) => changer({ entreLe: e.target.value })} />
        </label>
        {champTexte('provenance', c().champs.provenance)}
        {champTexte('prix', c().champs.prix, 12, { inputMode: 'decimal' })}
        {champAnnee('boireDe', c().champs.boireDe)}
        {champAnnee('boireA', c().champs.boireA)}
        {champAnnee('apogee', c().champs.apogee)}
        {champs.reprise && <p className="petit">{c().periodeReprise}</p>}
        <label>
          {c().champs.notes}
          <textarea value={champs.notes} maxLength={2000} onChange={(e) => changer({ notes: e.target.value })} />
        </label>
      </form>
    </Couche>
  );
}
