// The support tab: messages to the team, sent at once when online, kept
// encrypted on the device otherwise. The form's content lives in page memory
// so that leaving the tab keeps it.
import { useCallback, useEffect, useState, type FormEvent } from 'react';
import { systeme } from '../../appareil/appareil';
import { retourEvenement } from '../../appareil/retours';
import { apiSupport } from '../../client/api';
import { commandeAbsente } from '../../client/absente';
import { confirmer } from '../../composants/Dialogues';
import { NoteAVenir } from '../../composants/lecture';
import { ecouter, texteErreur } from '../../coquille';
import { formats, langueInterface, t } from '../../langues';
import { Carte } from './CarteReglage';
import {
  SUPPORT_EMAIL_MAX, SUPPORT_MESSAGE_MAX, SUPPORT_MESSAGE_MIN, SUPPORT_OBJET_MAX, longueurTexte, messageSupportValide,
} from './regles-securite';

const MOTIFS = ['contact', 'fonctionnalite', 'bug', 'contenu'] as const;
type Motif = (typeof MOTIFS)[number];
type Enveloppe = { id: string; ecrit_le: number; motif: Motif; objet: string; refus: string | null };
// `service`: whether this build knows the maker's service at all (an older back end says nothing: taken as yes).
type Connexion = { wifi: boolean | null; internet: boolean; service?: boolean };
type Formulaire = { motif: Motif; objet: string; message: string; email: string; joindre_appareil: boolean };

const FORMULAIRE_VIDE: Formulaire = { motif: 'contact', objet: '', message: '', email: '', joindre_appareil: true };
let memoire: Formulaire = FORMULAIRE_VIDE;

export function OngletSupport() {
  const x = t.support;
  const wifi = systeme.android ? x.wifi : '';
  const [formulaire, setFormulaireEtat] = useState<Formulaire>(memoire);
  const [attente, setAttente] = useState<Enveloppe[]>([]);
  const [connexion, setConnexion] = useState<Connexion | null>(null);
  const [verification, setVerification] = useState(false);
  const [envoi, setEnvoi] = useState(false);
  const [note, setNote] = useState<string | null>(null);
  const [erreur, setErreur] = useState<string | null>(null);
  const [absente, setAbsente] = useState(false);

  const setFormulaire = (patch: Partial<Formulaire>) =>
    setFormulaireEtat((f) => (memoire = { ...f, ...patch }));

  const partis = (n: number) => (n === 1 ? x.partiUn : x.partis(n));

  const lireAttente = useCallback(async () => {
    try {
      setAttente(await apiSupport.enAttente<Enveloppe[]>());
    } catch (e) {
      if (commandeAbsente(e, 'support_en_attente')) setAbsente(true);
      else setErreur(texteErreur(e));
    }
  }, []);

  const verifier = useCallback(async () => {
    setVerification(true);
    let c: Connexion;
    try {
      c = await apiSupport.connexion<Connexion>();
    } catch {
      c = { wifi: null, internet: false };
    }
    setConnexion(c);
    if (c.internet && c.wifi !== false) {
      try {
        const r = await apiSupport.transmettre<{ attente: Enveloppe[]; partis: number }>();
        setAttente(r.attente);
        if (r.partis > 0) setNote(partis(r.partis));
      } catch (e) {
        setErreur(texteErreur(e));
      }
    }
    setVerification(false);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  useEffect(() => {
    void lireAttente().then(() => verifier());
    const relancer = () => void verifier();
    window.addEventListener('online', relancer);
    window.addEventListener('offline', relancer);
    let arreter: (() => Promise<void>) | null = null;
    ecouter('support-maj', () => void lireAttente()).then((f) => (arreter = f)).catch(() => {});
    return () => {
      window.removeEventListener('online', relancer);
      window.removeEventListener('offline', relancer);
      void arreter?.();
    };
  }, [lireAttente, verifier]);

  const retirer = async (e: Enveloppe) => {
    if (!(await confirmer(x.confirmerRetrait(e.objet), { ok: x.retirer, danger: true }))) return;
    try {
      setAttente(await apiSupport.retirer<Enveloppe[]>(e.id));
    } catch (err) {
      setErreur(texteErreur(err));
    }
  };

  const enLigne = Boolean(connexion?.internet && connexion.wifi !== false);
  const sansAdresse = connexion?.service === false;
  const valide = messageSupportValide(formulaire.objet, formulaire.message);

  const envoyer = async (ev: FormEvent) => {
    ev.preventDefault();
    if (!valide || envoi || connexion === null) return;
    setEnvoi(true);
    setNote(null);
    setErreur(null);
    try {
      const email = formulaire.email.trim();
      const r = await apiSupport.envoyer<{ envoye: boolean; partis: number; attente: Enveloppe[] }>({
        motif: formulaire.motif, objet: formulaire.objet, message: formulaire.message,
        email: email === '' ? null : email, joindre_appareil: formulaire.joindre_appareil, langue: langueInterface,
      });
      retourEvenement('validation');
      setAttente(r.attente);
      setFormulaire({ objet: '', message: '' });
      if (r.envoye) setNote(x.envoye + (r.partis > 0 ? ` ${partis(r.partis)}` : ''));
      else if (connexion.service === false) setNote(x.gardeSansAdresse);
      else {
        setNote(x.garde(wifi));
        void verifier();
      }
    } catch (err) {
      retourEvenement('alerte');
      setErreur(texteErreur(err));
      void verifier();
    } finally {
      setEnvoi(false);
    }
  };

  if (absente) return <NoteAVenir quoi={t.parametres.aVenir.support} />;
  const longueur = longueurTexte(formulaire.message);
  const motif = x.motifs[formulaire.motif];
  const nonRefuses = attente.some((e) => e.refus === null);
  return (
    <div className="onglet-support">
      <Carte id="support" titre={x.titre}>
        {sansAdresse ? (
          <div className="bandeau sans-adresse-support">
            <p>{x.sansAdresse}</p>
            <p>{x.sansAdresseDetail}</p>
          </div>
        ) : (
          <>
            <p>{x.intro}</p>
            <p className="discret">{x.donneesEnvoyees}</p>
          </>
        )}
        {connexion === null ? (
          <p role="status">{x.verification}</p>
        ) : sansAdresse ? null : enLigne ? (
          <p className="connexion-support"><span className="voyant allume" aria-hidden="true" />{x.connecte}{x.transmis}</p>
        ) : (
          <div className="bandeau alerte">
            <p>{connexion.wifi === false ? x.horsWifi : x.horsLigne} {x.horsReseau}</p>
            <button type="button" disabled={verification} onClick={() => void verifier()}>
              {verification ? x.verificationEnCours : x.verifierEncore}
            </button>
          </div>
        )}
      </Carte>
      {attente.length > 0 && (
        <Carte id="support-attente" titre={x.attente(attente.length)}>
          <p className="discret">{!nonRefuses ? x.noteRefuses : sansAdresse ? x.noteAttenteSansAdresse : x.noteAttente(wifi)}</p>
          <ul className="attente-support">
            {attente.map((e) => (
              <li key={e.id}>
                <strong>{x.motifs[e.motif]?.libelle ?? e.motif}</strong> {e.objet}
                {e.refus !== null && <span className="alerte-texte"> {x.refuse(e.refus)}</span>}
                <span className="discret"> {x.ecritLe(formats.dateHeure(new Date(e.ecrit_le * 1000)))}</span>{' '}
                <button type="button" onClick={() => void retirer(e)}>{x.retirer}</button>
              </li>
            ))}
          </ul>
          {enLigne && nonRefuses && (
            <button type="button" disabled={verification} onClick={() => void verifier()}>
              {verification ? x.envoi : x.envoyerMaintenant}
            </button>
          )}
        </Carte>
      )}
      <form className="carte-reglage formulaire-support" onSubmit={(e) => void envoyer(e)}>
        <div role="radiogroup" aria-label={x.motif} className="sous-onglets">
          {MOTIFS.map((m) => (
            <button key={m} type="button" role="radio" aria-checked={formulaire.motif === m} onClick={() => setFormulaire({ motif: m })}>
              {x.motifs[m].libelle}
            </button>
          ))}
        </div>
        <p className="discret">{motif.aide}</p>
        <label>
          <span>{x.objet}</span>
          <input type="text" required maxLength={SUPPORT_OBJET_MAX} placeholder={motif.exemple} value={formulaire.objet}
            onChange={(e) => setFormulaire({ objet: e.target.value })} />
        </label>
        <label>
          <span>{x.message}</span>
          <textarea required rows={8} maxLength={SUPPORT_MESSAGE_MAX} value={formulaire.message}
            onChange={(e) => setFormulaire({ message: e.target.value })} />
        </label>
        <p className="discret" aria-live="polite">
          {longueur < SUPPORT_MESSAGE_MIN ? x.auMoins(SUPPORT_MESSAGE_MIN) : x.compteur(longueur, SUPPORT_MESSAGE_MAX)}
        </p>
        <label>
          <span>{x.email}</span>
          <input type="email" maxLength={SUPPORT_EMAIL_MAX} placeholder={x.exempleEmail} value={formulaire.email}
            onChange={(e) => setFormulaire({ email: e.target.value })} />
        </label>
        <label className="case">
          <input type="checkbox" checked={formulaire.joindre_appareil} onChange={(e) => setFormulaire({ joindre_appareil: e.target.checked })} />
          {x.joindre}
        </label>
        <div className="actions">
          <button type="submit" className="principal" disabled={!valide || envoi || connexion === null}>
            {enLigne ? x.envoyer : sansAdresse ? x.garderSansAdresse : x.garder}
          </button>
          {!enLigne && !sansAdresse && connexion !== null && <span className="discret">{x.auto}</span>}
        </div>
        {note && <p className="note" role="status">{note}</p>}
        {erreur && <p className="alerte-texte" role="alert">{erreur}</p>}
      </form>
    </div>
  );
}
