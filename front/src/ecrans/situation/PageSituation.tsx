// The risks page: for each place, the scenarios of the territory, those its
// analysis recommends first, each with the switch that turns its preparation
// on or off. The analysis is read again after every switch.
import { useState } from 'react';
import type { Operations } from '../../cadre/operations';
import { api } from '../../client/api';
import { useTerritoire } from '../../client/territoire';
import { confirmer } from '../../composants/Dialogues';
import { EntetePage } from '../../composants/EntetePage';
import { NoteAVenir, useLecture } from '../../composants/lecture';
import { texteErreur } from '../../coquille';
import { t } from '../../langues';
import { raisonsScenario } from '../../langues/textes-moteur';
import type { Habitation } from '../../lieux/types';
import { PackManquant } from './FicheLieu';
import { PictogrammeScenario } from './PictogrammeScenario';
import {
  demandeConfirmation, detailScenario, lieuMontre, nomAffiche, repartirScenarios, type ScenarioPropose,
} from './regles-situation';
import { useAnalyse } from './useAnalyse';
import './situation.css';

export default function PageSituation({ ops }: { ops: Operations }) {
  const x = t.situation;
  const [lieux] = useLecture(() => api.habitations<Habitation[]>(), 'habitations');
  const [choisi, setChoisi] = useState<number | null>(null);
  const ouvrirLieux = (id?: number | null) => ops.ouvrirEtape({ page: 'site', onglet: 'adresse', habitationId: id ?? null });

  let corps: React.ReactNode = null;
  if (lieux.etat === 'absente') corps = <NoteAVenir quoi={x.lieux} />;
  else if (lieux.etat === 'erreur') corps = <p className="bandeau alerte" role="alert">{lieux.texte}</p>;
  else if (lieux.etat === 'ok') {
    const liste = lieux.valeur.filter((h) => h.id !== null);
    const lieu = lieuMontre(liste, choisi);
    if (!lieu) {
      corps = (
        <div className="bandeau aucun-lieu">
          <p>{x.aucunLieu}</p>
          <div className="actions">
            <button type="button" className="principal" onClick={() => ouvrirLieux()}>{x.decrireResidence}</button>
            <button type="button" onClick={ops.lancerMiseEnPlace}>{x.miseEnPlace}</button>
          </div>
        </div>
      );
    } else {
      corps = (
        <>
          {liste.length > 1 && (
            <div className="sous-onglets" role="tablist" aria-label={x.lieux}>
              {liste.map((h) => (
                <button key={h.id} type="button" role="tab" aria-selected={h.id === lieu.id} onClick={() => setChoisi(h.id)}>
                  {nomAffiche(h, x.roles)}
                </button>
              ))}
            </div>
          )}
          <RisquesDuLieu key={lieu.id} habitationId={lieu.id!} indiquerAdresse={() => ouvrirLieux(lieu.id)} />
        </>
      );
    }
  }
  return (
    <div className="page page-situation">
      <EntetePage section={x.section} nom={x.nom} titre={x.titre}>
        <p>{x.intro}</p>
      </EntetePage>
      {corps}
    </div>
  );
}

function RisquesDuLieu({ habitationId, indiquerAdresse }: { habitationId: number; indiquerAdresse: () => void }) {
  const x = t.situation;
  const { analyse, erreur, setErreur, relire } = useAnalyse(habitationId);
  const [enCours, setEnCours] = useState<string | null>(null);

  const basculer = async (s: ScenarioPropose) => {
    if (enCours) return;
    if (demandeConfirmation(s) && !(await confirmer(x.retirerTexte(s.faites), { titre: x.retirerTitre, ok: x.retirer, danger: true }))) return;
    setEnCours(s.scenario.id);
    setErreur(null);
    let echec: string | null = null;
    try {
      if (s.actif) await api.desactiverScenario(habitationId, s.scenario.id);
      else await api.activerScenario(habitationId, s.scenario.id);
    } catch (e) {
      echec = texteErreur(e);
    }
    await relire();
    if (echec) setErreur(echec);
    setEnCours(null);
  };

  if (analyse.etat === 'absente') return <NoteAVenir quoi={x.analyseLieu} />;
  if (analyse.etat === 'chargement') return <p className="discret">{x.chargement}</p>;
  if (analyse.etat === 'erreur') return <p className="bandeau alerte" role="alert">{analyse.texte}</p>;

  const a = analyse.valeur;
  const { socle, recommandes, autres } = repartirScenarios(a.scenarios);
  const ligne = (s: ScenarioPropose) => (
    <LigneScenario key={s.scenario.id} s={s} occupe={enCours !== null} basculer={() => void basculer(s)} />
  );
  return (
    <section className="risques-du-lieu">
      {erreur && <p className="bandeau alerte" role="alert">{erreur}</p>}
      {!a.donnees_risques && <PackManquant />}
      {a.habitation.lat === null && (
        <div className="bandeau sans-adresse">
          {/* Say what is missing: the whole address, or only its position. */}
          {a.habitation.adresse.trim() || a.habitation.commune.trim() ? (
            <>
              <p>{x.sansCoordonnees(nomAffiche(a.habitation, x.roles))}</p>
              <button type="button" onClick={indiquerAdresse}>{x.placerSurCarte}</button>
            </>
          ) : (
            <>
              <p>{x.sansAdresse(nomAffiche(a.habitation, x.roles))}</p>
              <button type="button" onClick={indiquerAdresse}>{x.indiquerAdresse}</button>
            </>
          )}
        </div>
      )}
      {socle && <p className="socle">{x.socle(socle.scenario.titre)}</p>}
      <h2>{x.recommandes}</h2>
      {recommandes.length > 0 ? (
        <>
          <p className="discret">{t.risques.recommandesNote}</p>
          <ul className="scenarios">{recommandes.map(ligne)}</ul>
        </>
      ) : (
        <p>{x.aucunRecommande}</p>
      )}
      {autres.length > 0 && (
        <>
          <h2>{x.autres}</h2>
          <p className="discret">{x.autresNote}</p>
          <ul className="scenarios">{autres.map(ligne)}</ul>
        </>
      )}
    </section>
  );
}

function LigneScenario({ s, occupe, basculer }: { s: ScenarioPropose; occupe: boolean; basculer: () => void }) {
  const x = t.situation;
  const territoire = useTerritoire();
  const classes = ['scenario', s.actif && 'actif', s.propose && 'propose'].filter(Boolean).join(' ');
  return (
    <li className={classes} data-scenario={s.scenario.id}>
      <PictogrammeScenario scenario={s.scenario.id} taille={32} />
      <div className="texte-scenario">
        <strong>{s.scenario.titre}</strong>
        <span className="discret">{detailScenario(s, (a) => raisonsScenario(a, territoire.id, territoire.unites))}</span>
        {s.actif && s.total > 0 && <small className="avancement">{x.checkList(s.faites, s.total)}</small>}
      </div>
      <button
        type="button"
        role="switch"
        className="interrupteur"
        aria-checked={s.actif}
        aria-label={x.preparer(s.scenario.titre)}
        disabled={occupe}
        onClick={basculer}
      >
        <span className="curseur" aria-hidden="true" />
      </button>
    </li>
  );
}
