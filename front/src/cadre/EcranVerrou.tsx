// The lock screen: the code, by keyboard or keypad, with the wait after
// wrong codes; an SOS received meanwhile; and the emergency wipe for a
// computer lost, seized or given away.
import { useEffect, useRef, useState, useSyncExternalStore, type FormEvent } from 'react';
import { marquerDeverrouille, nettoyerApresEffacement, useAppareil } from '../appareil/appareil';
import { retourEvenement } from '../appareil/retours';
import { apiAppareil } from '../client/api';
import { texteErreur } from '../coquille';
import { Insigne } from '../images/Insigne';
import { formats, t } from '../langues';
import { CompteARebours } from './compte-a-rebours';
import { useEvenement } from './Indicateurs';

type Issue = { issue?: string; attente_s?: number };
type Bilan = { fichiers: number; documents_retires: number; avertissements: string[] };

const TOUCHES = ['1', '2', '3', '4', '5', '6', '7', '8', '9', '', '0', '⌫'];

function useCompte(compte: CompteARebours): number {
  return useSyncExternalStore((f) => compte.abonner(f), () => compte.secondes);
}

export function EcranVerrou() {
  const { verrou } = useAppareil();
  const [compte] = useState(() => new CompteARebours());
  const reste = useCompte(compte);
  const [effacement, setEffacement] = useState(false);
  const [sos, setSos] = useState<string | null>(null);
  const tx = t.ecranVerrou;

  useEffect(() => {
    compte.demarrer(verrou?.attente_s ?? 0);
    return () => compte.arreter();
    // The wait known when the screen opens; later ones come with each answer.
  }, [compte]);

  useEvenement('sos-radio', () => {
    retourEvenement('sos');
    setSos(formats.heure(new Date()));
  });

  return (
    <main className="ecran-verrou" data-ecran="verrou">
      <div className="ecran-verrou-carte">
        <Insigne />
        <h1>{tx.titre}</h1>
        {sos && <p className="bandeau alerte" role="alert">{tx.sosRecu(sos)}</p>}
        {effacement ? (
          <FormulaireEffacement annuler={() => setEffacement(false)} />
        ) : (
          <>
            <FormulaireCode compte={compte} />
            {reste > 0 && <p className="petit" role="status">{tx.attente(reste)}</p>}
            <button type="button" className="lien" onClick={() => setEffacement(true)}>{tx.effacementUrgence}</button>
          </>
        )}
      </div>
    </main>
  );
}

function FormulaireCode({ compte }: { compte: CompteARebours }) {
  const [code, setCode] = useState('');
  const [enCours, setEnCours] = useState(false);
  const [message, setMessage] = useState<string | null>(null);
  const champ = useRef<HTMLInputElement>(null);
  const tx = t.ecranVerrou;

  const ouvrir = async (e: FormEvent) => {
    e.preventDefault();
    if (enCours || code === '') return;
    setEnCours(true);
    setMessage(null);
    const tape = code;
    setCode('');
    try {
      const r = await apiAppareil.deverrouiller<Issue>(tape);
      if (r?.issue === 'ouvert') {
        marquerDeverrouille();
        return;
      }
      if (r?.issue === 'efface') {
        // As after any wipe: nothing of the household stays in the page.
        nettoyerApresEffacement();
        return;
      }
      compte.demarrer(r?.attente_s ?? 0);
      setMessage(tx.incorrect);
    } catch (err) {
      setMessage(texteErreur(err));
    }
    setEnCours(false);
    champ.current?.focus();
  };

  const touche = (k: string) => {
    if (k === '⌫') setCode((c) => Array.from(c).slice(0, -1).join(''));
    else setCode((c) => c + k);
    champ.current?.focus();
  };

  return (
    <form className="verrou-code" onSubmit={ouvrir}>
      <input ref={champ} type="password" inputMode="numeric" autoComplete="current-password" autoFocus
        placeholder={tx.champ} aria-label={tx.libelleChamp} value={code} onChange={(e) => setCode(e.target.value)} />
      <div className="verrou-clavier" role="group" aria-label={tx.clavier}>
        {TOUCHES.map((k, i) => k === '' ? <span key={i} /> : (
          <button key={i} type="button" aria-label={k === '⌫' ? tx.effacerChiffre : undefined} onClick={() => touche(k)}>{k}</button>
        ))}
      </div>
      <button type="submit" className="principal" disabled={enCours || code === ''}>
        {enCours ? tx.verification : tx.ouvrir}
      </button>
      {message && <p className="alerte-texte" role="alert">{message}</p>}
    </form>
  );
}

function FormulaireEffacement({ annuler }: { annuler: () => void }) {
  const [tape, setTape] = useState('');
  const [enCours, setEnCours] = useState(false);
  const [erreur, setErreur] = useState<string | null>(null);
  const [bilan, setBilan] = useState<Bilan | null>(null);
  const tx = t.ecranVerrou;
  const mot = t.appareil.motEffacement;

  const effacer = async (e: FormEvent) => {
    e.preventDefault();
    if (enCours || tape.trim() !== mot) return;
    setEnCours(true);
    setErreur(null);
    try {
      const r = await apiAppareil.effacer(tape, mot) as Bilan;
      if (!r?.avertissements?.length) {
        nettoyerApresEffacement();
        return;
      }
      // What could not be removed is said before the page starts again.
      nettoyerApresEffacement(false);
      setBilan(r);
    } catch (err) {
      setErreur(texteErreur(err));
      setEnCours(false);
    }
  };

  if (bilan) {
    const r = t.reglagesSecurite.effacement;
    return (
      <div className="verrou-effacement">
        <p role="status">{r.bilan(bilan.fichiers, bilan.documents_retires)}</p>
        <ul className="alerte-texte" role="alert">
          {bilan.avertissements.map((a, i) => <li key={i}>{a}</li>)}
        </ul>
        <button type="button" className="principal" autoFocus onClick={() => window.location.reload()}>{r.redemarrer}</button>
      </div>
    );
  }

  return (
    <form className="verrou-effacement" onSubmit={effacer}>
      <h2>{tx.effacementUrgence}</h2>
      <p>{tx.explicationEffacement}</p>
      <label>
        <span>{tx.recopiez(mot)}</span>
        <input type="text" autoComplete="off" autoFocus value={tape} onChange={(e) => setTape(e.target.value)} />
      </label>
      <div className="actions-verrou">
        <button type="submit" className="principal danger" disabled={enCours || tape.trim() !== mot}>
          {enCours ? tx.effacement : tx.effacerMaintenant}
        </button>
        <button type="button" onClick={annuler} disabled={enCours}>{tx.annuler}</button>
      </div>
      {erreur && <p className="alerte-texte" role="alert">{erreur}</p>}
    </form>
  );
}
