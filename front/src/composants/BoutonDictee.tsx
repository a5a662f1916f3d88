// The dictation button and the fields that carry it: the microphone records
// on this machine, the back end transcribes it with the local speech-to-text
// tool, and the text lands where the host puts it. Escape, or leaving,
// cancels; two minutes stop it by themselves.
import { useEffect, useRef, useState, type InputHTMLAttributes, type TextareaHTMLAttributes } from 'react';
import { api } from '../client/api';
import { ecouter, texteErreur } from '../coquille';
import { Icone } from '../images/Icone';
import { t } from '../langues';
import { useDisponibiliteAssistant } from './aides';
import {
  DUREE_MAX_DICTEE_S, apprendreVitesse, contexteDictee, enregistrerVitesse, lireVitesse, minutesSecondes,
  progressionTranscription, remplissageNiveau, texteAvecDictee,
} from './dictee';
import './BoutonDictee.css';

type Etat = 'repos' | 'ecoute' | 'transcription';

export type ProprietesBoutonDictee = {
  disponible: boolean;
  desactive?: boolean;
  dicter: (texte: string, parTouche: boolean) => void;
  signaler: (erreur: string | null) => void;
  titreDicter?: string;
  // Named for the phones' dictation keys; this desktop has none.
  cible?: string;
};

export function BoutonDictee({ disponible, desactive = false, dicter, signaler, titreDicter }: ProprietesBoutonDictee) {
  const tb = t.boutonDictee;
  // Dictation installed with no microphone to record from says so.
  const { micro } = useDisponibiliteAssistant();
  const [etat, setEtat] = useState<Etat>('repos');
  const [niveau, setNiveau] = useState(0);
  const [ecoule, setEcoule] = useState(0);
  const [prevu, setPrevu] = useState(0);
  const debut = useRef(0);
  const demarrage = useRef(false);
  const etatCourant = useRef<Etat>('repos');
  etatCourant.current = etat;
  const rappels = useRef({ dicter, signaler });
  rappels.current = { dicter, signaler };

  // Leaving while recording drops the recording.
  useEffect(() => () => {
    if (etatCourant.current === 'ecoute') void api.annulerDictee().catch(() => {});
  }, []);

  const annuler = () => {
    setEtat('repos');
    void api.annulerDictee().catch(() => {});
  };

  const terminer = async () => {
    const duree = Math.min(DUREE_MAX_DICTEE_S, (Date.now() - debut.current) / 1000);
    const vitesse = lireVitesse();
    setPrevu(vitesse * contexteDictee(duree));
    setEcoule(0);
    setEtat('transcription');
    const depart = Date.now();
    try {
      const texte = String(await api.terminerDictee());
      enregistrerVitesse(apprendreVitesse(vitesse, (Date.now() - depart) / 1000, duree));
      rappels.current.dicter(texte, false);
    } catch (e) {
      rappels.current.signaler(texteErreur(e));
    }
    setEtat('repos');
  };

  useEffect(() => {
    if (etat === 'repos') return undefined;
    const reperes = etat === 'ecoute' ? debut.current : Date.now();
    const minuterie = window.setInterval(() => {
      const s = (Date.now() - reperes) / 1000;
      setEcoule(s);
      if (etat === 'ecoute' && s >= DUREE_MAX_DICTEE_S) void terminer();
    }, 250);
    let fini = false;
    let oublier: (() => Promise<void>) | null = null;
    if (etat === 'ecoute') {
      const touche = (e: KeyboardEvent) => {
        if (e.key === 'Escape') annuler();
      };
      window.addEventListener('keydown', touche);
      void ecouter<number | null>('niveau-dictee', (n) => setNiveau(remplissageNiveau(n)))
        .then((f) => {
          if (fini) void f().catch(() => {});
          else oublier = f;
        })
        .catch(() => {});
      return () => {
        fini = true;
        window.clearInterval(minuterie);
        window.removeEventListener('keydown', touche);
        if (oublier) void oublier().catch(() => {});
      };
    }
    return () => window.clearInterval(minuterie);
    // `terminer` reads only refs and the clock.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [etat]);

  const commencer = async () => {
    if (demarrage.current) return;
    demarrage.current = true;
    rappels.current.signaler(null);
    setNiveau(0);
    setEcoule(0);
    try {
      await api.commencerDictee();
      debut.current = Date.now();
      setEtat('ecoute');
    } catch (e) {
      rappels.current.signaler(texteErreur(e));
    } finally {
      demarrage.current = false;
    }
  };

  if (etat === 'transcription') {
    const reste = Math.ceil(prevu - ecoule);
    return (
      <span className="bouton-dictee transcription" role="status">
        <span>{tb.transcription}</span>
        <progress aria-label={tb.enCours} max={1} value={progressionTranscription(ecoule, prevu)} />
        {reste > 0 && <small>{tb.reste(reste)}</small>}
      </span>
    );
  }
  if (etat === 'ecoute') {
    return (
      <span className="bouton-dictee ecoute">
        <button type="button" className="micro-dictee ecoute" title={tb.terminer} aria-label={tb.terminer} onClick={() => void terminer()}>
          <span className="carre-arret" aria-hidden="true" />
        </button>
        <span className="voyant-dictee" aria-hidden="true" />
        <span className="duree-dictee">{minutesSecondes(ecoule)}</span>
        <span className="niveau-dictee" aria-hidden="true"><span style={{ width: `${Math.round(niveau * 100)}%` }} /></span>
      </span>
    );
  }
  const sansMicro = disponible && !micro;
  const titre = !disponible ? tb.indisponible : sansMicro ? tb.sansMicro : titreDicter ?? tb.dicter;
  return (
    <button
      type="button" className="micro-dictee" title={titre} aria-label={titre}
      disabled={!disponible || sansMicro || desactive} onClick={() => void commencer()}
    >
      <Icone nom="micro" />
    </button>
  );
}

type AttributsChamp = Omit<TextareaHTMLAttributes<HTMLTextAreaElement> & InputHTMLAttributes<HTMLInputElement>, 'value' | 'onChange'>;

export type ProprietesChampVocal = AttributsChamp & {
  valeur: string;
  changer: (valeur: string) => void;
  remplacer?: boolean;
  dicte?: (valeur: string) => void;
  titreDicter?: string;
  desactive?: boolean;
  ligne?: boolean;
};

// A text field (or area) with the microphone inside when dictation is available.
export function ChampVocal({
  valeur, changer, remplacer = false, dicte, titreDicter, desactive = false, ligne = false, maxLength, className, ...attributs
}: ProprietesChampVocal) {
  const { dictee } = useDisponibiliteAssistant();
  const [erreur, setErreur] = useState<string | null>(null);
  const recevoir = (texte: string) => {
    const nouveau = texteAvecDictee(valeur, texte, remplacer, maxLength);
    changer(nouveau);
    dicte?.(nouveau);
  };
  return (
    <span className={`champ-vocal${ligne ? ' ligne' : ''}${className ? ` ${className}` : ''}`}>
      <span className="champ-vocal-saisie">
        {ligne ? (
          <input {...(attributs as InputHTMLAttributes<HTMLInputElement>)} value={valeur} maxLength={maxLength} disabled={desactive} onChange={(e) => changer(e.target.value)} />
        ) : (
          <textarea {...(attributs as TextareaHTMLAttributes<HTMLTextAreaElement>)} value={valeur} maxLength={maxLength} disabled={desactive} onChange={(e) => changer(e.target.value)} />
        )}
        {dictee && (
          <BoutonDictee disponible desactive={desactive} dicter={recevoir} signaler={setErreur} titreDicter={titreDicter ?? t.boutonDictee.dicterChamp} />
        )}
      </span>
      {erreur && <small className="alerte-texte" role="alert">{erreur}</small>}
    </span>
  );
}

// The microphone alone, with an optional label; only where dictation is.
export function MicroLibre({ dicter, titre, libelle, desactive = false }: { dicter: (texte: string) => void; titre?: string; libelle?: string; desactive?: boolean }) {
  const { dictee } = useDisponibiliteAssistant();
  const [erreur, setErreur] = useState<string | null>(null);
  if (!dictee) return null;
  return (
    <span className="micro-libre">
      {libelle && <span>{libelle}</span>}
      <BoutonDictee disponible desactive={desactive} dicter={(x) => dicter(x)} signaler={setErreur} titreDicter={titre} />
      {erreur && <small className="alerte-texte" role="alert">{erreur}</small>}
    </span>
  );
}
