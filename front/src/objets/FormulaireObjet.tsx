// The form to add or edit an object: where it is, how many, its format and
// level, its dates, purchase, name, notes and tags, photo and access notes,
// then save, cancel or remove with a reason. The host saves and shows errors.
import { useEffect, useState, type FormEvent } from 'react';
import { api, apiObjets } from '../client/api';
import { commandeAbsente } from '../client/absente';
import { useTerritoire } from '../client/territoire';
import { poids } from '../ecrans/foyer/mesures';
import { formats, t } from '../langues';
import { DemandeAchat } from './DemandeAchat';
import { NiveauVrac } from './NiveauVrac';
import { ACCES_VIDE, OuvertureObjet, type NotesAcces } from './OuvertureObjet';
import { PhotoObjet } from './PhotoObjet';
import { VignetteObjet } from './VignetteObjet';
import {
  devise, etatEcheance, formatsOrdonnes, garantieParDefaut, GENRES_A_CLE, GENRES_TOIT, libelleFormat, libelleGenre,
  libelleObjet, mesuresPrevues, montantBillets, MOTIFS_RETRAIT, quantiteEffective, SITUATIONS, totaux, aujourdhui, peremptionAffichee, placerObjet, valeurBillet, ajouterMois,
  type GenreCatalogue, type Objet, type TerritoireId, type TextesLibelles,
} from './regles';
import './objets.css';
import { LienFiche } from '../fiches/FenetreFiche';

export type PieceOfferte = { uid: string; nom: string; usage: string };
export type ContenantOffert = { id: number; nom: string; piece_uid: string };

type Props = {
  initial: Objet;
  genre: GenreCatalogue | null;
  lieux: PieceOfferte[];
  contenants: ContenantOffert[];
  maison?: boolean;
  enregistrer: (objet: Objet, acces: NotesAcces | null) => void | Promise<void>;
  retirer?: (motif: string) => void | Promise<void>;
  annuler: () => void;
  dansFiche?: boolean;
};

export function textesLibelles(): TextesLibelles {
  return {
    autreObjet: t.formulaireObjet.autreObjet,
    genres: t.objets.genres,
    equipements: (t.configurateur as { equipements?: Record<string, string> }).equipements ?? {},
    formats: t.objets.formats,
    formatsAPart: t.formulaireObjet.formatsAPart,
  };
}

type DocumentPersonnel = { id: string; titre: string };

// Cross-sections offered for an extension cord, in mm².
const SECTIONS = [0.75, 1, 1.5, 2.5, 4, 6];

const nombre = (v: string) => (v.trim() === '' ? null : Number(v.replace(',', '.')));

export function FormulaireObjet(props: Props) {
  const { initial, genre, lieux, contenants, enregistrer, retirer, annuler, dansFiche } = props;
  const tf = t.formulaireObjet;
  const etatTerritoire = useTerritoire();
  const territoire = etatTerritoire.id as TerritoireId;
  const libelles = textesLibelles();
  const [o, setO] = useState<Objet>(initial);
  const [etiquettes, setEtiquettes] = useState(initial.etiquettes.join(', '));
  const [acces, setAcces] = useState<NotesAcces>(ACCES_VIDE);
  const [accesLu, setAccesLu] = useState<NotesAcces>(ACCES_VIDE);
  const [erreurAcces, setErreurAcces] = useState<string | null>(null);
  const [motif, setMotif] = useState<string>('consomme');
  // null while loading; 'absents' when this version has no document library.
  const [documents, setDocuments] = useState<DocumentPersonnel[] | 'absents' | null>(null);
  const aCle = GENRES_A_CLE.has(o.genre);
  const nouveau = initial.id == null;
  const materiel = genre?.materiel ?? o.genre === 'libre';
  const achete = o.genre !== 'argent-liquide' && (genre?.achete ?? true);
  const vrac = genre?.vrac ?? o.genre === 'libre';

  useEffect(() => {
    if (!aCle || initial.id == null) return;
    apiObjets.accesObjet(initial.id).then(
      (r: unknown) => {
        const a = r as NotesAcces;
        const lu = { cles: a.cles, code: a.code, pose: a.pose, contenu: a.contenu };
        // What was typed while the stored notes were on their way is kept,
        // beside the stored ones: a slow answer never overwrites it.
        setAcces((tape) => ({
          cles: tape.cles || lu.cles, code: tape.code || lu.code, pose: tape.pose || lu.pose, contenu: tape.contenu || lu.contenu,
        }));
        setAccesLu(lu);
      },
      (e: Error) => setErreurAcces(String(e?.message ?? e)),
    );
  }, [aCle, initial.id]);

  useEffect(() => {
    if (!materiel) return undefined;
    let actif = true;
    api.documentsPersonnels().then(
      (r: unknown) => actif && setDocuments(r as DocumentPersonnel[]),
      (e: unknown) => actif && setDocuments(commandeAbsente(e, 'documents_personnels') ? 'absents' : []),
    );
    return () => {
      actif = false;
    };
  }, [materiel]);

  const poser = <K extends keyof Objet>(cle: K, v: Objet[K]) => setO((x) => ({ ...x, [cle]: v }));
  const billet = valeurBillet(o.genre, o.format);
  const monnaie = (v: number) => v.toLocaleString(undefined, { style: 'currency', currency: devise(territoire) });
  const dansContenant = o.contenant_id != null;
  const piecesOffertes = [...lieux];
  const toitPossible = props.maison && (GENRES_TOIT.has(o.genre) || initial.piece_uid === 'toit');
  const peremption = peremptionAffichee(o, genre, initial.format);
  const garantieDefaut = garantieParDefaut(o.etat_achat, territoire);
  const garantie = o.garantie_mois ?? garantieDefaut;
  const intervalle = genre
    ? genre.entretien.filter((g) => g.geste !== 'remplacer' && g.geste !== 'peremption').reduce<number | null>((m, g) => (m == null || g.mois < m ? g.mois : m), null)
    : null;
  const baseEntretien = o.entretien_le ?? o.mis_en_service_le ?? o.acquis_le;
  const periode = o.entretien_mois ?? intervalle;
  const prochain = baseEntretien && periode ? ajouterMois(baseEntretien, periode) : null;
  const vie = genre?.entretien.find((g) => g.geste === 'remplacer')?.mois;
  const baseVie = o.mis_en_service_le ?? o.acquis_le;
  const remplacement = vie && baseVie ? ajouterMois(baseVie, vie) : null;
  const prevues = mesuresPrevues(genre, o, initial.format);
  const total = totaux(o, prevues);
  const unites = etatTerritoire.unites;
  const kcalTexte = (n: number) => `${formats.nombre(n, 0)} kcal`;
  const prevision = [prevues.poids_g != null ? poids(prevues.poids_g, unites) : null, prevues.kcal != null ? kcalTexte(prevues.kcal) : null]
    .filter(Boolean).join(', ');
  const pese = genre ? genre.pese : true;
  const voirKcal = !genre || prevues.kcal != null || o.kcal != null;
  const voirVolume = !genre || prevues.volume_l != null || o.volume_l != null;
  const voirPuissance = genre?.electrique || o.genre === 'libre' || o.puissance_w != null;
  const voirRallonge = genre?.rallonge || o.longueur_m != null || o.section_mm2 != null;
  const liste = Array.isArray(documents) ? documents : [];
  const noticeAbsente = !!o.notice && documents != null && !liste.some((d) => d.id === o.notice);
  const finGarantie = o.acquis_le && garantie > 0 ? ajouterMois(o.acquis_le, garantie) : null;

  const soumettre = (e: FormEvent) => {
    e.preventDefault();
    const tags = etiquettes.split(',').map((x) => x.trim()).filter(Boolean);
    const place = placerObjet(initial, o.piece_uid, o.contenant_id);
    const objet: Objet = { ...o, nom: o.nom.trim(), etiquettes: tags, x: place.x, y: place.y };
    const accesChange = aCle && JSON.stringify(acces) !== JSON.stringify(accesLu);
    void enregistrer(objet, accesChange ? acces : null);
  };

  return (
    <form className="formulaire-objet" onSubmit={soumettre} data-genre={o.genre}>
      {!dansFiche && (
        <header>
          <VignetteObjet genre={o.genre} format={o.format} taille={64} />
          <h3>{libelleObjet(o, libelles)}</h3>
          {genre && genre.pieces.length > 0 && (
            <p className="conseil-piece">
              {tf.aRangerPlutot(genre.pieces.map((p) => (t.configurateur as { usages?: Record<string, string> }).usages?.[p] ?? p).join(', '))}
            </p>
          )}
        </header>
      )}

      <label>
        {tf.rangerDans}
        <select name="piece" value={o.piece_uid} disabled={dansContenant} onChange={(e) => setO(placerObjet(o, e.target.value, o.contenant_id))}>
          <option value="">{tf.sansPiece}</option>
          {piecesOffertes.map((p) => <option key={p.uid} value={p.uid}>{p.nom}</option>)}
          {toitPossible && <option value="toit">{tf.surLeToit}</option>}
        </select>
      </label>
      {contenants.length > 0 && (
        <label>
          {tf.dansContenant}
          <select
            name="contenant" value={o.contenant_id ?? ''}
            onChange={(e) => {
              const id = e.target.value === '' ? null : Number(e.target.value);
              const c = contenants.find((x) => x.id === id);
              setO(placerObjet(o, c ? c.piece_uid : o.piece_uid, id));
            }}
          >
            <option value="">{tf.aMemeLaPiece}</option>
            {contenants.map((c) => {
              const piece = lieux.find((p) => p.uid === c.piece_uid)?.nom;
              return <option key={c.id} value={c.id}>{piece ? `${c.nom} (${piece})` : c.nom}</option>;
            })}
          </select>
        </label>
      )}
      {dansContenant && <p className="note">{tf.suitContenant}</p>}

      {o.genre === 'argent-liquide' && billet == null && (
        <label>
          {tf.montant}
          <input name="montant" type="number" min={0} max={1e9} placeholder={monnaie(0)} value={o.montant ?? ''} onChange={(e) => poser('montant', nombre(e.target.value))} />
        </label>
      )}
      <label>
        {o.genre === 'argent-liquide' ? (billet == null ? tf.liasses : tf.nombreBillets) : tf.quantite}
        <input name="quantite" type="number" min={0} step="any" value={o.quantite} onChange={(e) => poser('quantite', Number(e.target.value))} />
      </label>
      {billet != null && <p>{tf.enTout(monnaie(montantBillets(o.genre, o.format, o.quantite) ?? 0))}</p>}

      {nouveau && achete && <DemandeAchat valeur={o.acquis_le} changer={(d) => poser('acquis_le', d)} />}

      {vrac && (
        <NiveauVrac quantite={o.quantite} remplissage={o.remplissage} changer={(v) => setO((x) => ({ ...x, ...v }))} />
      )}
      {genre && genre.formats.length > 1 && (
        <label>
          {o.genre === 'chargeur-telephone' ? tf.priseTelephone : tf.format}
          <select name="format" value={o.format} onChange={(e) => poser('format', e.target.value)}>
            <option value="" />
            {formatsOrdonnes(genre).map((f) => (
              <option key={f.cle} value={f.cle}>{libelleFormat(o.genre, f.cle, libelles)}</option>
            ))}
          </select>
        </label>
      )}

      {o.genre !== 'argent-liquide' && (
        <fieldset className="mesures-objet">
          {pese && (
            <label>
              {tf.mesures.poids}
              <input name="poids_g" type="number" min={0} step="any" placeholder={prevues.poids_g != null ? String(prevues.poids_g) : ''} value={o.poids_g ?? ''} onChange={(e) => poser('poids_g', nombre(e.target.value))} />
            </label>
          )}
          {voirKcal && (
            <label>
              {tf.mesures.kcal}
              <input name="kcal" type="number" min={0} step="any" placeholder={prevues.kcal != null ? String(prevues.kcal) : ''} value={o.kcal ?? ''} onChange={(e) => poser('kcal', nombre(e.target.value))} />
            </label>
          )}
          {voirVolume && (
            <label>
              {tf.mesures.volume}
              <input name="volume_l" type="number" min={0} step="any" placeholder={prevues.volume_l != null ? String(prevues.volume_l) : ''} value={o.volume_l ?? ''} onChange={(e) => poser('volume_l', nombre(e.target.value))} />
            </label>
          )}
          {o.poids_g == null && o.kcal == null
            ? prevision && <p className="note prevision">{tf.mesures.prevision(prevision)}</p>
            : (
              <button type="button" onClick={() => setO((x) => ({ ...x, poids_g: null, kcal: null }))}>{tf.mesures.reprendre}</button>
            )}
          {quantiteEffective(o) !== 1 && (total.poids_g != null || total.kcal != null) && (
            <p className="total-mesures">
              {tf.enTout([total.poids_g != null && pese ? poids(total.poids_g, unites) : null, total.kcal != null ? kcalTexte(total.kcal) : null].filter(Boolean).join(', '))}
            </p>
          )}
        </fieldset>
      )}

      {voirPuissance && (
        <label>
          {tf.courant.puissance}
          <input name="puissance_w" type="number" min={0} max={100000} step="any" value={o.puissance_w ?? ''} onChange={(e) => poser('puissance_w', nombre(e.target.value))} />
          <span className="note">{tf.courant.puissanceAide}</span>
        </label>
      )}
      {voirRallonge && (
        <fieldset className="rallonge-objet">
          <label>
            {tf.courant.longueur}
            <input name="longueur_m" type="number" min={0} max={1000} step="any" value={o.longueur_m ?? ''} onChange={(e) => poser('longueur_m', nombre(e.target.value))} />
          </label>
          <label>
            {tf.courant.section}
            <input name="section_mm2" type="number" min={0} max={50} step="any" list="sections-rallonge" value={o.section_mm2 ?? ''} onChange={(e) => poser('section_mm2', nombre(e.target.value))} />
            <datalist id="sections-rallonge">{SECTIONS.map((v) => <option key={v} value={v} />)}</datalist>
          </label>
          <p className="note">{tf.courant.rallongeAide}</p>
        </fieldset>
      )}

      {(genre?.perissable || o.peremption || peremption) && (
        <label>
          {tf.peremption}
          <input name="peremption" type="date" value={o.peremption ?? ''} onChange={(e) => poser('peremption', e.target.value || null)} />
          {peremption && (
            <span className="echeance" data-etat={etatEcheance(peremption.date) ?? 'ok'}>
              {etatEcheance(peremption.date) === 'perime' ? tf.perime : etatEcheance(peremption.date) === 'bientot' ? tf.bientotPerime : tf.jusquau(peremption.date, peremption.estimee)}
            </span>
          )}
        </label>
      )}

      {genre && genre.entretien.length > 0 && (
        <fieldset className="entretien-objet">
          <legend>{tf.entretien.titre}</legend>
          {!dansFiche && (
            <ul className="gestes">
              {genre.entretien.map((g) => (
                <li key={g.geste}>
                  {g.geste === 'controle-technique'
                    ? tf.controleTechnique[territoire]
                    : `${t.objets.gestes[g.geste] ?? g.geste} · ${
                      g.geste === 'remplacer' ? tf.entretien.auBout(g.mois) : g.geste === 'peremption' ? tf.entretien.conservation(g.mois) : tf.entretien.frequence(g.mois)
                    }`}
                  {' · '}
                  {g.fiche != null ? <LienFiche numero={g.fiche} libelle={tf.fiche.fiche} /> : tf.entretien.aSourcer}
                </li>
              ))}
            </ul>
          )}
          <label>
            {o.genre === 'voiture' ? tf.entretien.immatriculation : tf.entretien.misEnService}
            <input name="mis_en_service_le" type="date" value={o.mis_en_service_le ?? ''} onChange={(e) => poser('mis_en_service_le', e.target.value || null)} />
          </label>
          <label>
            {tf.entretien.delai}
            <input name="entretien_mois" type="number" min={1} max={600} placeholder={intervalle != null ? String(intervalle) : ''} value={o.entretien_mois ?? ''} onChange={(e) => poser('entretien_mois', nombre(e.target.value))} />
          </label>
          <label>
            {tf.entretien.dernier}
            <span>
              <input name="entretien_le" type="date" value={o.entretien_le ?? ''} onChange={(e) => poser('entretien_le', e.target.value || null)} />
              <button type="button" onClick={() => poser('entretien_le', aujourdhui())}>{tf.entretien.faitAujourdhui}</button>
            </span>
          </label>
          <p className="note">{prochain ? tf.entretien.prochain(prochain) : tf.entretien.notez}</p>
          {remplacement && <p className="note">{tf.entretien.aRemplacer(remplacement)}</p>}
        </fieldset>
      )}

      {achete && (
        <fieldset className="achat-garantie">
          <legend>{materiel ? tf.garantie.titre : tf.garantie.achatSeul}</legend>
          {!nouveau && <DemandeAchat valeur={o.acquis_le} changer={(d) => poser('acquis_le', d)} />}
          {materiel && (
            <>
              <label>
                {tf.garantie.etat}
                <select name="etat_achat" value={o.etat_achat || 'neuf'} onChange={(e) => poser('etat_achat', e.target.value)}>
                  <option value="neuf">{tf.garantie.neuf}</option>
                  <option value="occasion">{tf.garantie.occasion}</option>
                </select>
              </label>
              <label>
                {tf.garantie.mois}
                <input name="garantie_mois" type="number" min={0} max={600} placeholder={String(garantieDefaut)} value={o.garantie_mois ?? ''} onChange={(e) => poser('garantie_mois', nombre(e.target.value))} />
              </label>
              {o.garantie_mois == null && <p className="note">{tf.garantieAide[territoire]}</p>}
              <p className="etat-garantie">
                {garantie === 0
                  ? tf.garantie.sans
                  : !finGarantie
                    ? tf.garantie.notezAchat
                    : etatEcheance(finGarantie) === 'perime'
                      ? tf.garantie.terminee(finGarantie)
                      : etatEcheance(finGarantie) === 'bientot'
                        ? tf.garantie.bientot(finGarantie)
                        : tf.garantie.jusquau(finGarantie)}
              </p>
            </>
          )}
          <label>
            {tf.garantie.prix}
            <input name="prix" type="number" min={0} max={1e9} step="any" placeholder={monnaie(0)} value={o.prix ?? ''} onChange={(e) => poser('prix', nombre(e.target.value))} />
          </label>
          <label>
            {tf.garantie.vendeur}
            <input name="vendeur" maxLength={80} placeholder={tf.garantie.vendeurExemple} value={o.vendeur ?? ''} onChange={(e) => poser('vendeur', e.target.value)} />
          </label>
          {materiel && (
            <>
              <label>
                {tf.garantie.marque}
                <input name="marque" maxLength={80} value={o.marque} onChange={(e) => poser('marque', e.target.value)} />
              </label>
              <label>
                {tf.garantie.modele}
                <input name="modele" maxLength={80} value={o.modele} onChange={(e) => poser('modele', e.target.value)} />
              </label>
              <label>
                {tf.garantie.serie}
                <input name="numero_serie" maxLength={80} value={o.numero_serie} onChange={(e) => poser('numero_serie', e.target.value)} />
              </label>
              <label>
                {tf.notice.titre}
                <select name="notice" value={o.notice ?? ''} disabled={documents == null} onChange={(e) => poser('notice', e.target.value)}>
                  <option value="">{tf.notice.aucune}</option>
                  {liste.map((d) => <option key={d.id} value={d.id}>{d.titre}</option>)}
                  {noticeAbsente && <option value={o.notice}>{tf.notice.absente}</option>}
                </select>
              </label>
              {documents != null && liste.length === 0 && <p className="note">{tf.notice.sansDocuments}</p>}
              <p className="note">{tf.notice.ticket}</p>
            </>
          )}
        </fieldset>
      )}

      {!dansFiche && genre && (
        <fieldset className="utilite-objet">
          <legend>{tf.utilite.titre}</legend>
          <dl>
            {SITUATIONS.map((s) => (
              <div key={s} data-situation={s} data-niveau={genre.utilite[s]}>
                <dt>{tf.situations[s]}</dt>
                <dd>{tf.utilites[genre.utilite[s]] ?? ''}</dd>
              </div>
            ))}
          </dl>
          <p className="note">{tf.utilite.note}</p>
        </fieldset>
      )}

      <label>
        {tf.nom}
        <input name="nom" maxLength={80} required={o.genre === 'libre'} placeholder={o.genre === 'libre' ? '' : libelleGenre(o.genre, libelles)} value={o.nom} onChange={(e) => poser('nom', e.target.value)} />
      </label>
      <label>
        {tf.notes}
        <textarea name="notes" maxLength={2000} value={o.notes} onChange={(e) => poser('notes', e.target.value)} />
      </label>
      <label>
        {tf.etiquettes}
        <input name="etiquettes" placeholder={tf.etiquettesExemple} value={etiquettes} onChange={(e) => setEtiquettes(e.target.value)} />
      </label>

      {/* The product sheet shows the photo block beside the form. */}
      {!dansFiche && <PhotoObjet objetId={initial.id} nom={libelleObjet(o, libelles)} />}
      {aCle && (
        <details className="acces-objet" open={o.genre !== 'libre' || !!(accesLu.cles || accesLu.code || accesLu.pose || accesLu.contenu)}>
          <summary>{tf.acces.titre}</summary>
          {erreurAcces && <p className="erreur" role="alert">{tf.acces.relectureImpossible} {erreurAcces}</p>}
          <OuvertureObjet key={accesLu.code} genre={o.genre} valeur={acces} codeStocke={!!accesLu.code} changer={setAcces} />
        </details>
      )}

      <div className="actions">
        <button type="submit" className="principal">{tf.enregistrer}</button>
        <button type="button" onClick={annuler}>{tf.annuler}</button>
        {retirer && !nouveau && (
          <span className="retrait">
            <label>
              {tf.motifRetrait}
              <select name="motif" value={motif} onChange={(e) => setMotif(e.target.value)}>
                {MOTIFS_RETRAIT.map((m) => <option key={m} value={m}>{tf.motifs[m]}</option>)}
              </select>
            </label>
            <button type="button" onClick={() => void retirer(motif)}>{tf.retirer}</button>
          </span>
        )}
      </div>
    </form>
  );
}
