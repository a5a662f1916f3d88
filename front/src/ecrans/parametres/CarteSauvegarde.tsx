// The backup card: the last backup, the creation of an encrypted backup
// with its export banner, and the restore of a backup file.
import { useEffect, useState, type FormEvent } from 'react';
import { recevoirSauvegardesConfiees } from '../../cadre/ouvertures';
import { apiSauvegarde } from '../../client/api';
import { confirmer } from '../../composants/Dialogues';
import { ExportFichier, type ResultatExport } from '../../composants/ExportFichier';
import { NoteAVenir, useLecture } from '../../composants/lecture';
import { texteErreur } from '../../coquille';
import { formats, t } from '../../langues';
import { Carte } from './CarteReglage';
import {
  JOURS_ANCIENNE, OCTETS_ENTETE, PHRASE_MIN, dateLocale, lireEnteteSauvegarde, sauvegardeAncienne, tailleDocuments,
} from './regles-securite';

type EtatSauvegarde = { disponible: boolean; derniere: string | null; documents: number; octets_documents: number };
type Restauree = { cree_le: string; fichiers: number; documents: number | null };
// `confie`: handed over by the system, so the file field shows nothing of it.
type FichierChoisi = { fichier: File; cree_le: string; confie: boolean };

const EXTENSION = 'kavelo';

// "{jour} à {heure}" in the interface's words; a text that does not parse stays as it is.
function dateLisible(texte: string): string {
  const d = dateLocale(texte);
  return d ? t.sauvegarde.jourHeure(formats.date(d), formats.heure(d)) : texte;
}

function LigneDerniere({ derniere }: { derniere: string | null }) {
  const x = t.sauvegarde;
  if (!derniere) return <p className="alerte-texte" role="alert">{x.aucune}</p>;
  if (sauvegardeAncienne(derniere, new Date())) {
    return <p className="alerte-texte" role="alert">{x.derniere(dateLisible(derniere))}{x.ancienne(JOURS_ANCIENNE)}</p>;
  }
  return <p>{x.derniere(dateLisible(derniere))}{x.point}</p>;
}

function Creation({ etat, relire }: { etat: EtatSauvegarde; relire: () => unknown }) {
  const x = t.sauvegarde;
  const [phrase, setPhrase] = useState('');
  const [confirmation, setConfirmation] = useState('');
  const [documents, setDocuments] = useState(true);
  const [enCours, setEnCours] = useState(false);
  const [erreur, setErreur] = useState<string | null>(null);
  const [fait, setFait] = useState<ResultatExport | null>(null);

  const creer = async (e: FormEvent) => {
    e.preventDefault();
    if (phrase !== confirmation) return setErreur(x.differentes);
    setEnCours(true);
    setErreur(null);
    setFait(null);
    try {
      const r = await apiSauvegarde.creer<{ chemin: string; octets: number }>(phrase, documents && etat.documents > 0);
      setPhrase('');
      setConfirmation('');
      setFait({ chemin: r.chemin, n: 1 });
      await relire();
    } catch (err) {
      setErreur(texteErreur(err));
    } finally {
      setEnCours(false);
    }
  };
  const taille = tailleDocuments(etat.octets_documents, formats.nombre, t.parametres.misesAJour.tailles);
  return (
    <form className="creation-sauvegarde" onSubmit={(e) => void creer(e)}>
      <label>
        <span>{x.phrase(PHRASE_MIN)}</span>{' '}
        <input type="password" autoComplete="new-password" name="phrase" value={phrase} onChange={(e) => setPhrase(e.target.value)} />
      </label>
      <label>
        <span>{x.confirmation}</span>{' '}
        <input type="password" autoComplete="new-password" name="confirmation" value={confirmation} onChange={(e) => setConfirmation(e.target.value)} />
      </label>
      {etat.documents > 0 && (
        <label className="case">
          <input type="checkbox" checked={documents} onChange={(e) => setDocuments(e.target.checked)} />
          {x.documents(etat.documents, taille)}
        </label>
      )}
      <div className="actions">
        <button type="submit" className="principal" disabled={enCours || [...phrase.trim()].length < PHRASE_MIN || confirmation === ''}>
          {enCours ? x.chiffrement : x.creer}
        </button>
      </div>
      {enCours && <p role="status">{x.patience}</p>}
      {erreur && <p className="alerte-texte" role="alert">{erreur}</p>}
      {fait && <ExportFichier fait={fait} titre={x.banniere} avis={x.conseil} />}
    </form>
  );
}

function Restauration({ relire }: { relire: () => unknown }) {
  const x = t.sauvegarde.restaurer;
  const [choisi, setChoisi] = useState<FichierChoisi | null>(null);
  const [refus, setRefus] = useState<string | null>(null);
  const [phrase, setPhrase] = useState('');
  const [enCours, setEnCours] = useState(false);
  const [erreur, setErreur] = useState<string | null>(null);
  const [resultat, setResultat] = useState<Restauree | null>(null);

  const choisir = async (fichier: File | null, confie = false) => {
    setChoisi(null);
    setRefus(null);
    setErreur(null);
    if (!fichier) return;
    const debut = new Uint8Array(await fichier.slice(0, OCTETS_ENTETE).arrayBuffer());
    const entete = lireEnteteSauvegarde(debut);
    if (!entete) return setRefus(x.pasUneSauvegarde);
    setChoisi({ fichier, cree_le: entete.cree_le, confie });
  };
  // A backup handed over by the system, which may have come before the card.
  // eslint-disable-next-line react-hooks/exhaustive-deps
  useEffect(() => recevoirSauvegardesConfiees((f) => void choisir(f, true)), []);

  const restaurer = async (e: FormEvent) => {
    e.preventDefault();
    if (!choisi || !phrase.trim() || enCours) return;
    const date = dateLisible(choisi.cree_le);
    if (!(await confirmer(x.confirmer(date), { titre: x.confirmerTitre, ok: x.bouton, danger: true }))) return;
    setEnCours(true);
    setErreur(null);
    try {
      setResultat(await apiSauvegarde.restaurer(phrase, choisi.fichier) as Restauree);
      void relire();
    } catch (err) {
      setErreur(texteErreur(err));
    } finally {
      setEnCours(false);
    }
  };

  if (resultat) {
    const r = t.sauvegarde.restauration;
    const documents = resultat.documents === null ? r.documentsConserves : r.documents(resultat.documents);
    return (
      <div className="bilan-restauration">
        <p role="status">{r.bilan(dateLisible(resultat.cree_le), resultat.fichiers, documents)}</p>
        <button type="button" className="principal" onClick={() => window.location.reload()}>{r.redemarrer}</button>
      </div>
    );
  }
  return (
    <form className="restauration" onSubmit={(e) => void restaurer(e)}>
      <h3>{x.titre}</h3>
      <p className="discret">{x.explication}</p>
      <label>
        <span>{x.fichier(EXTENSION)}</span>{' '}
        <input type="file" accept={`.${EXTENSION}`} name="fichier-sauvegarde" onChange={(e) => void choisir(e.target.files?.[0] ?? null)} />
      </label>
      {refus && <p className="alerte-texte" role="alert">{refus}</p>}
      {choisi?.confie && <p className="fichier-confie">{x.confie(choisi.fichier.name)}</p>}
      {choisi && <p>{x.du(dateLisible(choisi.cree_le))}</p>}
      <label>
        <span>{x.phrase}</span>{' '}
        <input type="password" autoComplete="off" name="phrase-restauration" value={phrase} onChange={(e) => setPhrase(e.target.value)} />
      </label>
      <div className="actions">
        <button type="submit" className="principal danger" disabled={!choisi || !phrase.trim() || enCours}>{x.bouton}</button>
      </div>
      {enCours && <p role="status">{t.sauvegarde.restaurer.enCours} {x.patience}</p>}
      {erreur && <p className="alerte-texte" role="alert">{erreur}</p>}
    </form>
  );
}

export function CarteSauvegarde() {
  const x = t.sauvegarde;
  const [lecture, relire] = useLecture(() => apiSauvegarde.etat<EtatSauvegarde>(), 'etat_sauvegarde');
  if (lecture.etat === 'absente') return <Carte id="sauvegarde" titre={x.titre}><NoteAVenir quoi={x.titre} /></Carte>;
  return (
    <Carte id="sauvegarde" titre={x.titre} erreur={lecture.etat === 'erreur' ? lecture.texte : null}>
      <p className="discret">{x.intro}</p>
      <p className="discret">{x.contenu}</p>
      {lecture.etat === 'ok' && (lecture.valeur.disponible ? (
        <>
          <LigneDerniere derniere={lecture.valeur.derniere} />
          <Creation etat={lecture.valeur} relire={relire} />
          <Restauration relire={relire} />
        </>
      ) : <p>{x.deverrouiller}</p>)}
    </Carte>
  );
}

