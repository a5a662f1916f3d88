// The "Transcription radio" settings tab: the walkie-talkie or scanner
// plugged into the audio input is listened to, each transmission cut,
// transcribed and kept; the tab starts and stops it, shows the level against
// the threshold, edits the listening settings and lists the journal.
import { useCallback, useEffect, useState } from 'react';
import { useEvenement } from '../../cadre/Indicateurs';
import { api, apiAides } from '../../client/api';
import { confirmer } from '../../composants/Dialogues';
import { RedactionAssistant } from '../../composants/RedactionAssistant';
import type { ResultatAide } from '../../composants/redaction';
import { texteErreur } from '../../coquille';
import { formats, t } from '../../langues';
import type { Parametres } from './PageParametres';
import {
  ajouterTransmission, MAX_TRANSMISSIONS, niveauDb, optionsEntrees, positionJauge, type Transmission,
} from './regles-parametres';

type Reglages = {
  entree: string;
  canal: string;
  seuil_db: number;
  silence_ms: number;
  duree_max_s: number;
  conserver_audio: boolean;
  vocabulaire: string;
};
type EtatEcoute = { active: boolean; disponible: boolean };
type Niveau = { niveau: number; emission: boolean; en_attente: number };

const SILENCES = [600, 1000, 1200, 1500, 2500];
const DUREES = [15, 30, 60];

function lireReglages(record: Parametres): Reglages {
  const r = (record.transcription ?? {}) as Partial<Reglages>;
  return {
    entree: r.entree ?? '',
    canal: r.canal ?? '',
    seuil_db: typeof r.seuil_db === 'number' ? Math.round(r.seuil_db) : -38,
    silence_ms: r.silence_ms ?? 1200,
    duree_max_s: r.duree_max_s ?? 30,
    conserver_audio: r.conserver_audio === true,
    vocabulaire: r.vocabulaire ?? '',
  };
}

const deux = (n: number) => String(n).padStart(2, '0');
// Day, month, hour and minute, two digits each: the writing aid's line time.
function heureLigne(ms: number): string {
  const d = new Date(ms);
  return `${deux(d.getDate())}/${deux(d.getMonth() + 1)} ${deux(d.getHours())}:${deux(d.getMinutes())}`;
}

export function OngletTranscription({ record, enregistrer }: { record: Parametres; enregistrer: (v: Parametres) => Promise<void> }) {
  const x = t.parametres.transcription;
  const [reglages, setReglages] = useState<Reglages>(() => lireReglages(record));
  const [etat, setEtat] = useState<EtatEcoute | null>(null);
  const [journal, setJournal] = useState<Transmission[]>([]);
  const [entrees, setEntrees] = useState<string[]>([]);
  const [niveau, setNiveau] = useState<Niveau | null>(null);
  const [occupe, setOccupe] = useState(false);
  const [erreur, setErreur] = useState<string | null>(null);

  const relire = useCallback(async () => {
    await Promise.all([
      api.etatEcoute<EtatEcoute>().then(setEtat, () => setEtat(null)),
      api.journalRadio<Transmission[]>(MAX_TRANSMISSIONS).then(setJournal, () => undefined),
    ]);
  }, []);
  useEffect(() => {
    void relire();
    api.entreesAudio<string[]>().then(setEntrees, () => setEntrees([]));
  }, [relire]);
  useEvenement<Niveau>('niveau-ecoute', (n) => setNiveau(n));
  useEvenement<Transmission>('transmission-radio', (tr) => setJournal((l) => ajouterTransmission(l, tr)));
  useEvenement<string>('erreur-ecoute', (e) => setErreur(String(e)));

  const agir = async (travail: () => Promise<void>) => {
    setErreur(null);
    setOccupe(true);
    try {
      await travail();
    } catch (e) {
      setErreur(texteErreur(e));
    } finally {
      setOccupe(false);
      await relire();
    }
  };
  const sauverReglages = () => enregistrer({ ...record, transcription: { ...(record.transcription as Record<string, unknown>), ...reglages } });

  const active = etat?.active === true;
  const disponible = etat?.disponible === true;
  const db = active && niveau ? niveauDb(niveau.niveau) : -60;
  const lignes = [...journal].reverse().map((tr) => ({
    heure: heureLigne(tr.debut_ms),
    texte: tr.canal ? `(${tr.canal}) ${tr.texte}` : tr.texte,
  }));
  return (
    <div className="onglet-transcription">
      {etat && !disponible && <p className="bandeau alerte" role="alert">{x.indisponible}</p>}
      {erreur && <p className="bandeau alerte" role="alert">{erreur}</p>}
      <section className="carte-reglage ecoute-radio">
        <div className="commandes-ecoute">
          <button
            type="button"
            className={active ? 'ecoute-active' : 'principal'}
            disabled={occupe || !disponible}
            onClick={() => void agir(async () => {
              if (active) {
                await api.arreterEcoute();
                setNiveau(null);
              } else {
                await sauverReglages();
                await api.commencerEcoute();
              }
            })}
          >
            {active && <span className="voyant allume" aria-hidden="true" />}
            {active ? x.arreter : x.demarrer}
          </button>
          <span className="voyant-emission">
            <span className={`voyant${active && niveau?.emission ? ' allume' : ''}`} aria-hidden="true" />
            {active && niveau?.emission ? x.emission : x.silencieux}
          </span>
          {active && niveau && niveau.en_attente > 0 && <span className="etiquette">{x.enTranscription(niveau.en_attente)}</span>}
        </div>
        <div className="jauge-niveau" role="meter" aria-valuemin={-60} aria-valuemax={0} aria-valuenow={Math.round(Math.max(db, -60))}
          aria-label={x.niveau(Math.round(db), reglages.seuil_db)} title={x.niveau(Math.round(db), reglages.seuil_db)}>
          <div className="barre" style={{ width: `${active ? positionJauge(db) : 0}%` }} />
          <div className="seuil" style={{ left: `${positionJauge(reglages.seuil_db)}%` }} />
        </div>
        <p className="discret">{x.noteSeuil}</p>
      </section>

      <section className="carte-reglage reglages-ecoute">
        <label>
          {x.entree}
          <select value={reglages.entree} onChange={(e) => setReglages({ ...reglages, entree: e.target.value })}>
            {optionsEntrees(entrees, reglages.entree).map((o) => (
              <option key={o.valeur} value={o.valeur}>
                {o.valeur === '' ? x.entreeDefaut : o.debranchee ? x.debranchee(o.valeur) : o.valeur}
              </option>
            ))}
          </select>
        </label>
        <label>
          {x.canal}
          <input type="text" placeholder={x.exempleCanal} value={reglages.canal} onChange={(e) => setReglages({ ...reglages, canal: e.target.value })} />
        </label>
        <label>
          {x.seuil(reglages.seuil_db)}
          <input type="range" min={-60} max={-10} step={1} value={reglages.seuil_db}
            onChange={(e) => setReglages({ ...reglages, seuil_db: Number(e.target.value) })} />
        </label>
        <label>
          {x.finEmission}
          <select value={String(reglages.silence_ms)} onChange={(e) => setReglages({ ...reglages, silence_ms: Number(e.target.value) })}>
            {(SILENCES.includes(reglages.silence_ms) ? SILENCES : [...SILENCES, reglages.silence_ms]).map((s) => (
              <option key={s} value={String(s)}>{x.silence(formats.nombre(s / 1000, 1))}</option>
            ))}
          </select>
        </label>
        <label>
          {x.decouper}
          <select value={String(reglages.duree_max_s)} onChange={(e) => setReglages({ ...reglages, duree_max_s: Number(e.target.value) })}>
            {(DUREES.includes(reglages.duree_max_s) ? DUREES : [...DUREES, reglages.duree_max_s]).map((d) => (
              <option key={d} value={String(d)}>{x.duree(d)}</option>
            ))}
          </select>
        </label>
        <label>
          {x.enregistrements}
          <select value={reglages.conserver_audio ? 'oui' : 'non'} onChange={(e) => setReglages({ ...reglages, conserver_audio: e.target.value === 'oui' })}>
            <option value="non">{x.effaces}</option>
            <option value="oui">{x.conserves}</option>
          </select>
        </label>
        <label>
          {x.vocabulaire}
          <textarea rows={2} placeholder={x.exempleVocabulaire} value={reglages.vocabulaire}
            onChange={(e) => setReglages({ ...reglages, vocabulaire: e.target.value })} />
        </label>
        <button type="button" className="principal" disabled={occupe} onClick={() => void agir(async () => {
          await sauverReglages();
          if (active) {
            await api.arreterEcoute();
            await api.commencerEcoute();
          }
        })}>
          {active ? x.enregistrerRelancer : x.enregistrer}
        </button>
      </section>

      <section className="carte-reglage journal-transmissions" aria-label={x.journal}>
        <h3>{x.journal}</h3>
        {journal.length === 0 ? (
          <p className="discret">{x.aucune}</p>
        ) : (
          <>
            <RedactionAssistant
              lignes={lignes}
              ecrire={(l, fil) => apiAides.resumerEcoute<ResultatAide>(l, fil)}
              bouton={x.resumer}
              titre={() => x.titreBulletin}
              categorie="radio"
            />
            <table>
              <thead>
                <tr><th>{x.colonnes.heure}</th><th>{x.colonnes.duree}</th><th>{x.colonnes.canal}</th><th>{x.colonnes.texte}</th></tr>
              </thead>
              <tbody>
                {journal.map((tr) => (
                  <tr key={`${tr.debut_ms}-${tr.duree_ms}`}>
                    <td>{formats.heure(new Date(tr.debut_ms))}<br /><small>{formats.date(new Date(tr.debut_ms))}</small></td>
                    <td>{x.dureeS(formats.nombre(tr.duree_ms / 1000, 1))}</td>
                    <td>{tr.canal || x.sansCanal}</td>
                    <td>{tr.texte}</td>
                  </tr>
                ))}
              </tbody>
            </table>
            <p className="note">{x.avertissement}</p>
            <button type="button" disabled={occupe} onClick={() => void (async () => {
              const ok = await confirmer(x.effacerTexte, { titre: x.effacerTitre, ok: x.effacer, danger: true });
              if (ok) await agir(() => api.effacerJournalRadio());
            })()}>{x.effacer}</button>
          </>
        )}
      </section>
    </div>
  );
}
