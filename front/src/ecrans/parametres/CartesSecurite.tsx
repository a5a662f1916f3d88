// The security cards of "Affichage et sécurité": the lock code and duress
// code, the encrypted storage, screen discretion, the dedicated terminal and
// the emergency wipe. Each card shows its own refusals and stays usable.
import { useEffect, useRef, useState, type FormEvent } from 'react';
import {
  enregistrerReglages, instantane, nettoyerApresEffacement, rafraichirVerrouGarde, useAppareil,
} from '../../appareil/appareil';
import { api, apiAppareil, apiTerrain, direct } from '../../client/api';
import { commandeAbsente } from '../../client/absente';
import { useTerritoire } from '../../client/territoire';
import { confirmer } from '../../composants/Dialogues';
import { Liste } from '../../composants/Liste';
import { NoteAVenir } from '../../composants/lecture';
import { texteErreur } from '../../coquille';
import { t } from '../../langues';
import { Carte } from './CarteReglage';
import { effacementPermis } from './regles-securite';

const CODE_MIN = 8;
const DELAIS = [0, 1, 60, 300, 900];

// An action of a card: the busy flag, its note or its error, and whether the command exists.
function useAction() {
  const [enCours, setEnCours] = useState(false);
  const [note, setNote] = useState<string | null>(null);
  const [erreur, setErreur] = useState<string | null>(null);
  const [absente, setAbsente] = useState(false);
  const lancer = async (action: () => Promise<unknown>, succes: string | null, nom: string) => {
    setEnCours(true);
    setNote(null);
    setErreur(null);
    try {
      await action();
      setNote(succes);
      return true;
    } catch (e) {
      if (commandeAbsente(e, nom)) setAbsente(true);
      else setErreur(texteErreur(e));
      return false;
    } finally {
      setEnCours(false);
    }
  };
  return { enCours, note, erreur, absente, lancer, setErreur, setNote };
}

export function CarteVerrouillage() {
  const { verrou, reglages } = useAppareil();
  const x = t.reglagesSecurite.verrouillage;
  const defini = Boolean(verrou?.actif);
  const [actuel, setActuel] = useState('');
  const [nouveau, setNouveau] = useState('');
  const [confirmation, setConfirmation] = useState('');
  const [contrainte, setContrainte] = useState('');
  const [confirmationContrainte, setConfirmationContrainte] = useState('');
  const action = useAction();
  const vider = () => {
    setActuel('');
    setNouveau('');
    setConfirmation('');
    setContrainte('');
    setConfirmationContrainte('');
  };
  const agir = async (appel: () => Promise<unknown>, succes: string, nom: string) => {
    const ok = await action.lancer(appel, succes, nom);
    if (ok) vider();
    await rafraichirVerrouGarde();
  };

  const changerCode = (e: FormEvent) => {
    e.preventDefault();
    if (nouveau !== confirmation) return action.setErreur(x.differents);
    void agir(() => apiAppareil.definirCode(defini ? actuel : null, nouveau), defini ? x.change : x.enregistre, 'definir_code_verrou');
  };
  const enregistrerContrainte = () => {
    if (contrainte !== confirmationContrainte) return action.setErreur(x.contraintesDifferentes);
    void agir(() => apiAppareil.definirContrainte(actuel, contrainte), x.contrainteEnregistree, 'definir_code_contrainte');
  };
  const retirerContrainte = () =>
    void agir(() => apiAppareil.definirContrainte(actuel, null), x.contrainteRetiree, 'definir_code_contrainte');

  const champ = (libelle: string, valeur: string, changer: (v: string) => void, nom: string) => (
    <label className="champ-code">
      <span>{libelle}</span>{' '}
      <input type="password" inputMode="numeric" autoComplete="off" name={nom} value={valeur} onChange={(e) => changer(e.target.value)} />
    </label>
  );

  if (action.absente) {
    return (
      <Carte id="verrouillage" titre={x.titre}>
        <NoteAVenir quoi={x.titre} />
      </Carte>
    );
  }
  return (
    <Carte id="verrouillage" titre={x.titre} erreur={action.erreur}>
      <p className="discret">{x.ordinateur(CODE_MIN)} {x.suite}</p>
      <form onSubmit={changerCode}>
        {defini && champ(x.actuel, actuel, setActuel, 'actuel')}
        {champ(defini ? x.nouveau : x.code(CODE_MIN), nouveau, setNouveau, 'nouveau')}
        {champ(x.confirmation, confirmation, setConfirmation, 'confirmation')}
        <div className="actions">
          <button type="submit" className="principal" disabled={action.enCours || nouveau === ''}>
            {defini ? x.changer : x.activer}
          </button>
        </div>
      </form>
      {defini && (
        <>
          <label>
            {x.aussi}{' '}
            <Liste
              value={reglages.verrou_arriere_plan_s}
              aria-label={x.aussi}
              onChange={(e) => {
                enregistrerReglages({ ...instantane().reglages, verrou_arriere_plan_s: Number(e.target.value) })
                  .catch((err) => action.setErreur(texteErreur(err)));
              }}
            >
              {DELAIS.map((s) => <option key={s} value={s}>{x.delais[s]}</option>)}
            </Liste>
          </label>
          <h3>{x.contrainte}{verrou?.contrainte ? x.defini : ''}</h3>
          <p className="discret">{x.explicationContrainte}</p>
          {champ(x.contrainte, contrainte, setContrainte, 'contrainte')}
          {champ(x.confirmation, confirmationContrainte, setConfirmationContrainte, 'confirmation-contrainte')}
          <div className="actions">
            <button type="button" disabled={action.enCours || actuel === '' || contrainte === ''} onClick={enregistrerContrainte}>
              {x.enregistrerContrainte}
            </button>
            {verrou?.contrainte && (
              <button type="button" disabled={action.enCours || actuel === ''} onClick={retirerContrainte}>{x.retirerContrainte}</button>
            )}
          </div>
        </>
      )}
      {action.enCours && <p role="status">{x.calcul}</p>}
      {action.note && <p className="note" role="status">{action.note}</p>}
    </Carte>
  );
}

type EtatChiffrement = {
  actif: boolean;
  protection: string | null;
  foyer_chiffre: boolean;
  documents_chiffres: boolean;
  radio_chiffree: boolean;
  recus_chiffres: boolean;
  parametres_chiffres: boolean;
  migration: { en_cours: boolean; etape: string | null; erreur: string | null };
  probleme: string | null;
};

export function CarteChiffrement() {
  const { verrou } = useAppareil();
  const { id: territoire } = useTerritoire();
  const x = t.chiffrement;
  const [etat, setEtat] = useState<EtatChiffrement | null>(null);
  const [absente, setAbsente] = useState(false);
  const [erreur, setErreur] = useState<string | null>(null);
  const minuterie = useRef<number | null>(null);
  const actif = Boolean(verrou?.actif);

  useEffect(() => {
    let vivant = true;
    const lire = async () => {
      try {
        const e = await direct.etatChiffrement<EtatChiffrement>();
        if (!vivant) return;
        setEtat(e);
        setErreur(null);
        if (e.migration.en_cours) minuterie.current = window.setTimeout(() => void lire(), 2000);
      } catch (e) {
        if (!vivant) return;
        if (commandeAbsente(e, 'etat_chiffrement')) setAbsente(true);
        else setErreur(texteErreur(e));
      }
    };
    void lire();
    return () => {
      vivant = false;
      if (minuterie.current !== null) window.clearTimeout(minuterie.current);
    };
  }, [actif]);

  if (absente) return <Carte id="chiffrement" titre={x.titre}><NoteAVenir quoi={x.titre} /></Carte>;
  const rappel = territoire === 'us' ? x.rappelLegalEtatsUnis : territoire === 'uk' ? x.rappelLegalRoyaumeUni : x.rappelLegal;
  return (
    <Carte id="chiffrement" titre={x.titre} erreur={erreur}>
      {etat && (
        <>
          <p><strong>{etat.actif && etat.foyer_chiffre ? x.chiffrees : x.nonChiffrees}</strong> {x.explication}</p>
          <ul className="lignes-chiffrement">
            <li>{x.ligne(x.lignes.base, x.etatFeminin(etat.foyer_chiffre))}</li>
            <li>{x.ligne(x.lignes.documents, x.etatPluriel(etat.documents_chiffres))}</li>
            <li>{x.ligne(x.lignes.radio, x.etatPluriel(etat.radio_chiffree))}</li>
            <li>{x.ligne(x.lignes.recus, x.etatPluriel(etat.recus_chiffres))}</li>
            <li>{x.ligne(x.lignes.parametres, x.etatPluriel(etat.parametres_chiffres))}</li>
          </ul>
          {etat.protection && x.protection[etat.protection] && <p>{x.protection[etat.protection]}</p>}
          {etat.migration.en_cours && <p role="status">{x.migration(etat.migration.etape ?? x.etapeParDefaut)}</p>}
          {etat.migration.erreur && <p className="alerte-texte" role="alert">{x.interrompue(etat.migration.erreur)}</p>}
          {etat.probleme && <p className="alerte-texte" role="alert">{etat.probleme}</p>}
          <p className="discret">{x.avertissement}</p>
          <p className="discret">{rappel}</p>
        </>
      )}
    </Carte>
  );
}

type RecordParametres = Record<string, unknown> & { securite?: { masquer_ecran?: boolean | null } };

export function CarteDiscretion() {
  const { verrou } = useAppareil();
  const x = t.reglagesSecurite.discretion;
  const [record, setRecord] = useState<RecordParametres | null>(null);
  const [absente, setAbsente] = useState(false);
  const [erreur, setErreur] = useState<string | null>(null);
  const actif = Boolean(verrou?.actif);

  useEffect(() => {
    api.parametres<RecordParametres>().then(setRecord).catch((e) => {
      if (commandeAbsente(e, 'lire_parametres')) setAbsente(true);
      else setErreur(texteErreur(e));
    });
  }, []);
  // What the system answers decides what the card may promise: a refusal
  // means captures show Kavelo whatever is ticked.
  const [impossible, setImpossible] = useState(false);
  const appliquer = () =>
    direct.appliquerMasquageEcran().then(
      () => setImpossible(false),
      (e) => {
        if (!commandeAbsente(e, 'appliquer_masquage_ecran')) setImpossible(true);
      },
    );
  useEffect(() => {
    void appliquer();
  }, [actif]);

  const choisir = async (valeur: boolean | null) => {
    setErreur(null);
    try {
      const lu = await api.parametres<RecordParametres>();
      const suivant = { ...lu, securite: { masquer_ecran: valeur } };
      await api.enregistrerParametres(suivant);
      setRecord(suivant);
      await appliquer();
    } catch (e) {
      setErreur(texteErreur(e));
    }
  };

  if (absente) return <Carte id="discretion" titre={x.titre}><NoteAVenir quoi={x.titre} /></Carte>;
  const valeur = record?.securite?.masquer_ecran ?? null;
  const coche = valeur === null ? actif : valeur;
  if (impossible) {
    // The stored choice is kept as it is, for a system that can apply it.
    return (
      <Carte id="discretion" titre={x.titre} erreur={erreur}>
        <p className="discret">{x.impossible}</p>
        <label className="case">
          <input type="checkbox" disabled checked={false} readOnly />
          {x.case}
        </label>
      </Carte>
    );
  }
  return (
    <Carte id="discretion" titre={x.titre} erreur={erreur}>
      <p className="discret">{x.texte}</p>
      <label className="case">
        <input type="checkbox" disabled={record === null} checked={coche} onChange={(e) => void choisir(e.target.checked)} />
        {x.case}
      </label>
      {record !== null && (valeur === null
        ? <p className="discret">{x.automatique}</p>
        : <button type="button" onClick={() => void choisir(null)}>{x.suivre}</button>)}
    </Carte>
  );
}

type EtatDedie = { actif: boolean; proprietaire: boolean };

// Only on terminals of a fleet: elsewhere the plug-in call fails and the card stays hidden.
export function CarteTerminalDedie() {
  const x = t.reglagesSecurite.terminal;
  const [etat, setEtat] = useState<EtatDedie | null>(null);
  const action = useAction();
  useEffect(() => {
    apiTerrain.modeDedie<EtatDedie>('etat').then(setEtat).catch(() => setEtat(null));
  }, []);
  if (!etat || (!etat.actif && !etat.proprietaire)) return null;
  const lancer = (nom: string, texte: string) =>
    action.lancer(async () => setEtat(await apiTerrain.modeDedie<EtatDedie>(nom)), texte, 'plugin:terrain|regler_mode_dedie');
  const quitter = async () => {
    if (await confirmer(x.quitterTexte, { titre: x.quitterTitre, ok: x.quitterBouton })) await lancer('quitter', x.suspendu);
  };
  const rendre = async () => {
    if (!(await confirmer(x.rendreTexte, { titre: x.rendreTitre, ok: x.continuer, danger: true }))) return;
    if (!(await confirmer(x.definitifTexte, { titre: x.definitifTitre, ok: x.rendre, danger: true }))) return;
    await lancer('rendre', x.rendu);
  };
  return (
    <Carte id="terminal" titre={x.titre} erreur={action.erreur}>
      <p>{etat.actif ? x.epingle : x.libre}</p>
      <div className="actions">
        {etat.actif
          ? <button type="button" disabled={action.enCours} onClick={() => void quitter()}>{x.quitter}</button>
          : <button type="button" className="principal" disabled={action.enCours} onClick={() => void lancer('activer', x.repris)}>{x.reprendre}</button>}
        {etat.proprietaire && <button type="button" className="danger" disabled={action.enCours} onClick={() => void rendre()}>{x.rendre}</button>}
      </div>
      {action.note && <p role="status">{action.note}</p>}
      <p className="discret">{x.note}</p>
    </Carte>
  );
}

type Bilan = { fichiers: number; documents_retires: number; avertissements: string[] };

export function CarteEffacement() {
  const x = t.reglagesSecurite.effacement;
  const mot = t.appareil.motEffacement;
  const [tape, setTape] = useState('');
  const [bilan, setBilan] = useState<Bilan | null>(null);
  const action = useAction();

  const effacer = async (e: FormEvent) => {
    e.preventDefault();
    if (action.enCours || !effacementPermis(tape, mot)) return;
    if (!(await confirmer(x.confirmer, { titre: x.confirmerTitre, ok: x.confirmerBouton, danger: true }))) return;
    await action.lancer(async () => {
      const r = await apiAppareil.effacer(tape, mot) as Bilan;
      nettoyerApresEffacement(false);
      setBilan(r);
    }, null, 'effacer_donnees_personnelles');
  };

  if (action.absente) return <Carte id="effacement" titre={x.titre}><NoteAVenir quoi={x.titre} /></Carte>;
  if (bilan) {
    return (
      <Carte id="effacement" titre={x.titre}>
        <p role="status">{x.bilan(bilan.fichiers, bilan.documents_retires)}</p>
        {bilan.avertissements.length > 0 && (
          <ul className="alerte-texte" role="alert">
            {bilan.avertissements.map((a, i) => <li key={i}>{a}</li>)}
          </ul>
        )}
        <button type="button" className="principal" onClick={() => window.location.reload()}>{x.redemarrer}</button>
      </Carte>
    );
  }
  return (
    <Carte id="effacement" titre={x.titre} erreur={action.erreur}>
      <p>{x.intro}</p>
      <ul>
        {x.elements.map((el) => <li key={el}>{el}</li>)}
      </ul>
      <p className="discret">{x.restent}</p>
      <form onSubmit={(e) => void effacer(e)}>
        <label>
          <span>{x.recopiez(mot)}</span>{' '}
          <input type="text" autoComplete="off" value={tape} onChange={(e) => setTape(e.target.value)} />
        </label>
        <div className="actions">
          <button type="submit" className="principal danger" disabled={action.enCours || !effacementPermis(tape, mot)}>
            {action.enCours ? x.enCours : x.bouton}
          </button>
        </div>
      </form>
    </Carte>
  );
}
