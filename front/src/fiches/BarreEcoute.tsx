// The frame's player bar while the sheets are being listened to: progress,
// the sheet (which opens it), previous, play or pause, next, the options
// (time left, passage jumps, speed, sleep timer, list of sheets), close.
import { useEffect, useState } from 'react';
import { t } from '../langues';
import { IllustrationFiche } from './Lecteur';
import {
  changerVitesse, choisirMinuteur, demanderFicheEcoutee, ecouterDepuis, fermerEcoute, fichePrecedente, ficheSuivante,
  jouer, mettreEnPause, passagePrecedent, passageSuivant, peutAvancerFiche, peutAvancerPassage, peutReculer,
  programmeCharge, restes, useEcoute,
} from './ecoute';
import { minutesEcoute } from './passages';
import { lireEcoute, VITESSES } from './reglages';

const MINUTEURS = [15, 30, 60] as const;

export function BarreEcoute({ ouvrirBibliotheque }: { ouvrirBibliotheque: () => void }) {
  const e = useEcoute();
  const [options, setOptions] = useState(false);
  const [, rafraichir] = useState(0);
  // The minutes left before the timer stops, shown rounded up, refreshed every 30 s.
  useEffect(() => {
    if (!e?.minuteur || e.minuteur === 'fiche' || !e.enCours) return;
    const id = setInterval(() => rafraichir((n) => n + 1), 30_000);
    return () => clearInterval(id);
  }, [e?.minuteur, e?.enCours]);
  if (!e) return null;
  const b = t.bibliotheque;
  const ec = b.ecoute;
  let statut = '';
  if (!e.enCours) statut = ec.enPause;
  else if (e.minuteur === 'fiche') statut = ec.arretFinFiche;
  else if (e.minuteur) statut = ec.arretDans(Math.max(1, Math.ceil((e.minuteur.fin - Date.now()) / 60_000)));
  const reste = restes();
  const programme = programmeCharge()?.programme;
  const ecoutees = new Set(lireEcoute().ecoutees[e.document] ?? []);
  const minuteurChoisi = e.minuteur === null ? null : e.minuteur === 'fiche' ? 'fiche' : e.minuteur.minutes;
  return (
    <section className="barre-ecoute" aria-label={ec.lecteur}>
      <div className="progression-ecoute" aria-hidden="true">
        <span style={{ width: `${((e.passage + 1) / Math.max(1, e.passages)) * 100}%` }} />
      </div>
      <div className="ligne-ecoute">
        <button
          type="button"
          className="fiche-ecoutee"
          title={ec.ouvrirFiche(e.numero, e.titre)}
          onClick={() => {
            demanderFicheEcoutee();
            ouvrirBibliotheque();
          }}
        >
          <IllustrationFiche document={e.document} numero={e.numero} />
          <span>
            <small className="numero-fiche">{b.numeroFiche(e.numero)}{statut && ` · ${statut}`}</small>
            <span className="titre-fiche">{e.titre}</span>
          </span>
        </button>
        <div className="commandes-ecoute">
          <button type="button" aria-label={ec.fichePrecedente} title={ec.fichePrecedente} disabled={!peutReculer()} onClick={fichePrecedente}>«</button>
          {e.enCours ? (
            <button type="button" className="principal" aria-label={ec.pause} title={ec.pause} onClick={mettreEnPause}>⏸</button>
          ) : (
            <button type="button" className="principal" aria-label={ec.lire} title={ec.lire} onClick={jouer}>▶</button>
          )}
          <button type="button" aria-label={ec.ficheSuivante} title={ec.ficheSuivante} disabled={!peutAvancerFiche()} onClick={ficheSuivante}>»</button>
          <button type="button" aria-label={ec.options} title={ec.options} aria-expanded={options} onClick={() => setOptions((x) => !x)}>⋯</button>
          <button type="button" aria-label={ec.fermer} title={ec.fermer} onClick={fermerEcoute}>×</button>
        </div>
      </div>
      {e.erreur && <p className="alerte-texte erreur-ecoute" role="alert">{e.erreur}</p>}
      {options && (
        <div className="options-ecoute">
          {reste && <p className="restes-ecoute">{ec.restes(ec.duree(reste.fiche), ec.duree(reste.document))}</p>}
          <div className="sauts-ecoute">
            <button type="button" disabled={!peutReculer()} onClick={passagePrecedent}>← {ec.passagePrecedent}</button>
            <button type="button" disabled={!peutAvancerPassage()} onClick={passageSuivant}>{ec.passageSuivant} →</button>
          </div>
          <fieldset>
            <legend>{ec.titreVitesse}</legend>
            {VITESSES.map((v) => (
              <button key={v} type="button" aria-pressed={e.vitesse === v} onClick={() => changerVitesse(v)}>{ec.vitesse(v)}</button>
            ))}
          </fieldset>
          <fieldset>
            <legend>{ec.titreMinuteur}</legend>
            <button type="button" aria-pressed={minuteurChoisi === null} onClick={() => choisirMinuteur(null)}>{ec.sansMinuteur}</button>
            <button type="button" aria-pressed={minuteurChoisi === 'fiche'} onClick={() => choisirMinuteur('fiche')}>{ec.finDeFiche}</button>
            {MINUTEURS.map((m) => (
              <button key={m} type="button" aria-pressed={minuteurChoisi === m} onClick={() => choisirMinuteur(m)}>{ec.minutes(m)}</button>
            ))}
          </fieldset>
          {programme && (
            <>
              <h3>{ec.titreFiches}</h3>
              <ol className="liste-ecoute">
                {programme.numeros.map((n, k) => {
                  const fin = k + 1 < programme.chapitres.length ? programme.chapitres[k + 1] : programme.textes.length;
                  const mots = programme.mots.slice(programme.chapitres[k], fin).reduce((s, m) => s + m, 0);
                  return (
                    <li key={n} aria-current={n === e.numero ? 'true' : undefined}>
                      <button type="button" onClick={() => void ecouterDepuis(e.document, n)}>
                        {n}. {programmeCharge()?.titres.get(n)}
                        <small>
                          {' '}
                          {ecoutees.has(n) && `✓ ${ec.ecoutee} · `}
                          {ec.duree(minutesEcoute(mots, e.vitesse))}
                        </small>
                      </button>
                    </li>
                  );
                })}
              </ol>
            </>
          )}
        </div>
      )}
    </section>
  );
}
