// The alert drill window: the accelerated crisis simulation and the
// 15-minute evacuation drill, each run on a clock (at once when the system
// asks for reduced motion), then debriefed; best results stay on the device.
import { useEffect, useRef, useState } from 'react';
import { commandeAbsente } from '../../../client/absente';
import { apiCalculateurs } from '../../../client/api';
import { retourEvenement } from '../../../appareil/retours';
import { texteErreur } from '../../../coquille';
import { useTerritoire } from '../../../client/territoire';
import { formats, langueInterface, t } from '../../../langues';
import { FICHES_EN } from '../../consignes/fiches/en';
import { FICHES_FR } from '../../consignes/fiches/fr';
import { ficheDuTerritoire } from '../../consignes/logique';
import type { Habitation } from '../../../lieux/types';
import type { CibleEtape } from '../../../navigation/cibles';
import type { EtatGeneral } from '../../../parcours/regles-parcours';
import type { Analyse } from '../../situation/regles-situation';
import { libelleNiveau } from '../libelles';
import {
  bilanEpreuves, ciel, CLE_EXERCICES, CLE_SIMULATIONS, cleSimulation, CRISES, crisesDuFoyer, decorScene, DUREES, epreuvesEvacuation,
  heureDuJour, lireMeilleurs, lumiereScene, niveauJauge, SCENARIO_DE_CRISE, simuler, VOYANTS, voyants, type Bilan, type Crise, type Epreuve, type LieuSimulation, type Meilleurs, type RessourcesSimulation,
  type DecorScene, type Simulation,
} from './regles-exercices';
import { SceneSimulation } from './SceneSimulation';
import type { Membre } from '../../foyer/regles-foyer';

// The decision sheets of the interface's language, as the Consignes screen reads them.
const FICHES = langueInterface === 'fr' ? FICHES_FR : FICHES_EN;

const mouvementReduit = () => window.matchMedia?.('(prefers-reduced-motion: reduce)').matches ?? false;

function lireStockage(cle: string): Meilleurs {
  try {
    return lireMeilleurs(localStorage.getItem(cle));
  } catch {
    return {};
  }
}
function ecrireStockage(cle: string, m: Meilleurs) {
  try {
    localStorage.setItem(cle, JSON.stringify(m));
  } catch {
    // storage refused: the best result lasts for this run
  }
}

// The conduct of the simulated crisis, from its decision sheet, with the page
// of the household's territory it follows, or a word that none backs it yet.
function ConsigneCrise({ crise }: { crise: Crise }) {
  const x = t.maison.simulation;
  const territoire = useTerritoire();
  const fiche = ficheDuTerritoire(FICHES, SCENARIO_DE_CRISE[crise], territoire.id);
  return (
    <>
      <p className="consigne-simulation">{fiche.conduite}</p>
      <p className="source-consigne">{fiche.source ? x.consigneSource(fiche.source.editeur, fiche.source.titre) : x.consigneSansSource}</p>
    </>
  );
}

// Plays `duree` ms of a run from 0 to `fin`, calling back on each frame; at once with reduced motion.
function useDeroulement(duree: number) {
  const [avance, setAvance] = useState<number | null>(null);
  const cadre = useRef<number | null>(null);
  const arreter = () => {
    if (cadre.current !== null) cancelAnimationFrame(cadre.current);
    cadre.current = null;
  };
  useEffect(() => arreter, []);
  const lancer = () => {
    arreter();
    if (mouvementReduit()) return setAvance(1);
    const debut = performance.now();
    setAvance(0);
    const pas = () => {
      const a = Math.min(1, (performance.now() - debut) / duree);
      setAvance(a);
      if (a < 1) cadre.current = requestAnimationFrame(pas);
    };
    cadre.current = requestAnimationFrame(pas);
  };
  const finir = () => {
    arreter();
    setAvance(1);
  };
  const remettre = () => {
    arreter();
    setAvance(null);
  };
  return { avance, lancer, finir, remettre };
}

type Props = {
  etat: EtatGeneral;
  lieux: readonly Habitation[];
  lieu: Habitation | null;
  analyse: Analyse | null;
  membres: readonly Membre[];
  ouvrirCible: (c: CibleEtape) => void;
};

export function Exercices({ etat, lieux, lieu, analyse, membres, ouvrirCible }: Props) {
  const x = t.maison.exercice;
  const [simulationEnCours, setSimulationEnCours] = useState(false);
  const [exerciceEnCours, setExerciceEnCours] = useState(false);
  if (etat.membres === 0) return <p>{x.sansMembre}</p>;
  return (
    <div className="exercices-maison">
      {!exerciceEnCours && (
        <SimulationCrise
          etat={etat} lieux={lieux} lieu={lieu} analyse={analyse} membres={membres} ouvrirCible={ouvrirCible} enCours={setSimulationEnCours}
        />
      )}
      {!simulationEnCours && <Evacuation etat={etat} ouvrirCible={ouvrirCible} enCours={setExerciceEnCours} />}
    </div>
  );
}

function Points({ epreuves }: { epreuves: readonly Epreuve[] }) {
  return (
    <div className="points-debrief" aria-hidden="true">
      {epreuves.map((e) => <span key={e.cle} className={e.reussie ? 'ok' : 'ko'}>●</span>)}
    </div>
  );
}

function Debrief({ epreuves, bilan, ouvrirCible, lignes = [], autre, recommencer, autreLibelle }: {
  epreuves: readonly Epreuve[]; bilan: Bilan; ouvrirCible: (c: CibleEtape) => void; lignes?: string[];
  autre: () => void; recommencer: () => void; autreLibelle: string;
}) {
  const x = t.maison.exercice;
  return (
    <section className="debrief-maison" aria-label={x.debrief}>
      <h3>{x.debrief}</h3>
      <Points epreuves={epreuves} />
      {lignes.map((l) => <p key={l}>{l}</p>)}
      <p className="score-debrief">{x.reussies(bilan.reussies, bilan.total)}</p>
      {bilan.nouveauRecord && <p className="record-maison">{x.record}</p>}
      {bilan.reussi && <p className="tampon-reussi">{x.reussi}</p>}
      <ul className="epreuves-debrief">
        {epreuves.map((e) => (
          <li key={e.cle} className={e.reussie ? 'ok' : 'ko'}>
            <span aria-hidden="true">{e.reussie ? '✓' : '✕'}</span> <strong>{e.titre}</strong> {e.texte}
            {!e.reussie && e.cible && <button type="button" onClick={() => ouvrirCible(e.cible!)}>{x.corriger}</button>}
          </li>
        ))}
      </ul>
      <div className="actions-maison">
        <button type="button" onClick={autre}>{autreLibelle}</button>
        <button type="button" className="principal" onClick={recommencer}>{x.recommencer}</button>
      </div>
    </section>
  );
}

function Evacuation({ etat, ouvrirCible, enCours }: { etat: EtatGeneral; ouvrirCible: (c: CibleEtape) => void; enCours: (v: boolean) => void }) {
  const x = t.maison.exercice;
  const [meilleurs, setMeilleurs] = useState<Meilleurs>(() => lireStockage(CLE_EXERCICES));
  const [epreuves, setEpreuves] = useState<Epreuve[] | null>(null);
  const [bilan, setBilan] = useState<Bilan | null>(null);
  const deroule = useDeroulement(6500);
  const vues = useRef(0);
  const minute = deroule.avance === null ? 0 : deroule.avance * 15;
  const atteintes = epreuves?.filter((e) => e.moment <= minute) ?? [];

  useEffect(() => {
    if (!epreuves || deroule.avance === null) return;
    const n = epreuves.filter((e) => e.moment <= minute).length;
    if (n > vues.current && deroule.avance < 1) retourEvenement(epreuves[n - 1].reussie ? 'coche' : 'alerte');
    vues.current = n;
    if (deroule.avance >= 1 && !bilan) {
      const b = bilanEpreuves(epreuves, 'evacuation', lireStockage(CLE_EXERCICES), new Date().toISOString());
      ecrireStockage(CLE_EXERCICES, b.meilleurs);
      setMeilleurs(b.meilleurs);
      setBilan(b);
    }
  }, [deroule.avance, epreuves, minute, bilan]);

  const lancer = () => {
    setEpreuves(epreuvesEvacuation(etat, t.maison));
    setBilan(null);
    vues.current = 0;
    enCours(true);
    deroule.lancer();
  };
  const quitter = () => {
    deroule.remettre();
    setEpreuves(null);
    setBilan(null);
    enCours(false);
  };

  const record = meilleurs.evacuation;
  if (!epreuves) {
    return (
      <section className="exercice-evacuation">
        <h3>{x.evacuation}</h3>
        <p>{x.evacuationDetail}</p>
        {record && <p className="meilleur-resultat">{x.meilleur(record.meilleur, record.total)}</p>}
        <button type="button" className="principal" onClick={lancer}>{x.lancer}</button>
      </section>
    );
  }
  if (bilan) {
    return <Debrief epreuves={epreuves} bilan={bilan} ouvrirCible={ouvrirCible} autre={quitter} recommencer={lancer} autreLibelle={x.autre} />;
  }
  return (
    <section className="exercice-evacuation en-cours">
      <h3>{x.evacuation}</h3>
      <p className="horloge-exercice" role="timer">{x.horloge(Math.floor(minute))}</p>
      <progress max={1} value={deroule.avance ?? 0} />
      <ul className="epreuves-en-cours">
        {atteintes.map((e) => (
          <li key={e.cle} className={e.reussie ? 'ok' : 'ko'}>
            <span aria-hidden="true">{e.reussie ? '✓' : '✕'}</span> <strong>{e.titre}</strong> {e.texte}
          </li>
        ))}
      </ul>
      <button type="button" onClick={deroule.finir}>{x.passer}</button>
    </section>
  );
}

function SimulationCrise({ etat, lieux, lieu, analyse, membres, ouvrirCible, enCours }: Props & { enCours: (v: boolean) => void }) {
  const x = t.maison.simulation;
  const choixLieux: { lieu: LieuSimulation; titre: string; detail: string }[] = [];
  const principal = lieu;
  if (principal) {
    const type = principal.logement === 'appartement' ? x.appartement(libelleNiveau(principal, 0)) : x.maison;
    choixLieux.push({ lieu: { genre: 'domicile' }, titre: x.chezVous, detail: `${type} · ${x.reservesLogement}` });
  }
  for (const h of lieux) {
    if (h.id == null || h.id === principal?.id) continue;
    choixLieux.push({ lieu: { genre: 'refuge', id: h.id, nom: h.nom }, titre: x.auRefuge(h.nom), detail: x.reservesRefuge(h.nom) });
  }
  choixLieux.push({ lieu: { genre: 'nature' }, titre: x.nature, detail: x.seulementSacs });
  choixLieux.push({ lieu: { genre: 'ville' }, titre: x.ville, detail: x.seulementSacs });

  const actifs = (analyse?.scenarios ?? []).filter((s) => s.actif).map((s) => s.scenario.id);
  const vosRisques = crisesDuFoyer(actifs);
  const [choix, setChoix] = useState(0);
  const [crise, setCrise] = useState<Crise>(vosRisques[0] ?? 'coupure');
  const [heures, setHeures] = useState<number>(72);
  const [erreur, setErreur] = useState<string | null>(null);
  const [absente, setAbsente] = useState(false);
  const [meilleurs, setMeilleurs] = useState<Meilleurs>(() => lireStockage(CLE_SIMULATIONS));
  const [run, setRun] = useState<{ simulation: Simulation; cle: string; heures: number; crise: Crise; lieu: LieuSimulation; decor: DecorScene } | null>(null);
  const [bilan, setBilan] = useState<Bilan | null>(null);
  const deroule = useDeroulement(30_000);
  const vues = useRef(0);
  const [annonce, setAnnonce] = useState<Epreuve | null>(null);
  const finAnnonce = useRef<number | null>(null);
  useEffect(() => () => {
    if (finAnnonce.current !== null) window.clearTimeout(finAnnonce.current);
  }, []);
  const ou = choixLieux[Math.min(choix, choixLieux.length - 1)];
  const cle = cleSimulation(ou.lieu, crise, heures);
  const heure = deroule.avance === null || !run ? 0 : deroule.avance * run.heures;
  const atteintes = run?.simulation.epreuves.filter((e) => e.moment <= heure) ?? [];

  useEffect(() => {
    if (!run || deroule.avance === null) return;
    const n = run.simulation.epreuves.filter((e) => e.moment <= heure).length;
    if (n > vues.current && deroule.avance < 1) {
      const e = run.simulation.epreuves[n - 1];
      retourEvenement(e.reussie ? 'coche' : 'alerte');
      // Each new trial is announced for 2.6 s.
      setAnnonce(e);
      if (finAnnonce.current !== null) window.clearTimeout(finAnnonce.current);
      finAnnonce.current = window.setTimeout(() => setAnnonce(null), 2600);
    }
    vues.current = n;
    if (deroule.avance >= 1 && !bilan) {
      const b = bilanEpreuves(run.simulation.epreuves, run.cle, lireStockage(CLE_SIMULATIONS), new Date().toISOString());
      ecrireStockage(CLE_SIMULATIONS, b.meilleurs);
      setMeilleurs(b.meilleurs);
      setBilan(b);
    }
  }, [deroule.avance, run, heure, bilan]);

  const lancer = async () => {
    setErreur(null);
    const l = ou.lieu;
    const genre = l.genre === 'nature' || l.genre === 'ville' ? 'chemin' : l.genre;
    try {
      const ressources = await apiCalculateurs.ressourcesSimulation<RessourcesSimulation>(genre, l.genre === 'refuge' ? l.id : null, heures / 24);
      const habitation = l.genre === 'domicile' ? principal : lieux.find((h) => l.genre === 'refuge' && h.id === l.id) ?? null;
      const simulation = simuler({ lieu: l, crise, heures, ressources, habitation, etat, nombre: (n, d) => formats.nombre(n, d) }, t.maison);
      setRun({ simulation, cle, heures, crise, lieu: l, decor: decorScene(l, habitation) });
      setBilan(null);
      vues.current = 0;
      enCours(true);
      deroule.lancer();
    } catch (e) {
      if (commandeAbsente(e, 'ressources_simulation')) setAbsente(true);
      else setErreur(texteErreur(e));
    }
  };
  const quitter = () => {
    deroule.remettre();
    setRun(null);
    setBilan(null);
    enCours(false);
  };

  if (run && bilan) {
    return (
      <Debrief
        epreuves={run.simulation.epreuves}
        bilan={bilan}
        lignes={run.simulation.debrief}
        ouvrirCible={ouvrirCible}
        autre={quitter}
        recommencer={() => void lancer()}
        autreLibelle={x.changer}
      />
    );
  }
  if (run) {
    const s = run.simulation;
    const jauge = (heuresTenues: number | null) => niveauJauge(heure, heuresTenues);
    const eau = jauge(s.heuresEau);
    const lampes = voyants(s.epreuves, heure);
    return (
      <section className={`simulation-en-cours ciel-${ciel(heure)}`}>
        <h3>{x.titre}</h3>
        <ConsigneCrise crise={run.crise} />
        <p className="horloge-exercice" role="timer">{x.horloge(Math.floor(heure), heureDuJour(heure))}</p>
        <progress max={1} value={deroule.avance ?? 0} />
        <SceneSimulation
          membres={membres}
          decor={run.decor}
          ciel={ciel(heure)}
          crise={run.crise}
          allume={lumiereScene(run.crise, run.lieu, s.epreuves, heure)}
        />
        <div className="jauges-simulation">
          <label>{x.jauges.eau} <meter min={0} max={1} low={0.25} optimum={1} value={eau} /></label>
          {s.heuresNourriture !== null && (
            <label>{x.jauges.nourriture} <meter min={0} max={1} low={0.25} optimum={1} value={jauge(s.heuresNourriture)} /></label>
          )}
        </div>
        <ul className="voyants-simulation">
          {VOYANTS.map((v) => {
            const e = lampes[v];
            return <li key={v} className={`voyant-${e}`} title={x.etats[e]}><span aria-hidden="true">●</span> {x.voyants[v]} · {x.etats[e]}</li>;
          })}
        </ul>
        {annonce && <p className={`annonce-simulation ${annonce.reussie ? 'ok' : 'ko'}`} role="status">{annonce.reussie ? annonce.titre : x.alerte(annonce.titre)}</p>}
        <ul className="epreuves-en-cours">
          {atteintes.map((e) => (
            <li key={e.cle} className={e.reussie ? 'ok' : 'ko'}>
              <span aria-hidden="true">{e.reussie ? '✓' : '✕'}</span> <strong>{e.titre}</strong> {e.texte}
            </li>
          ))}
        </ul>
        <button type="button" onClick={deroule.finir}>{t.maison.exercice.passer}</button>
      </section>
    );
  }

  const record = meilleurs[cle];
  return (
    <section className="simulation-crise">
      <h3>{x.titre}</h3>
      <p>{x.intro}</p>
      {absente && <p className="note-a-venir">{t.app.aVenir.panneau(x.titre)}</p>}
      {erreur && <p className="bandeau alerte" role="alert">{erreur}</p>}
      <fieldset>
        <legend>{x.ou}</legend>
        {choixLieux.map((c, i) => (
          <label key={i} className="choix-simulation">
            <input type="radio" name="lieu-simulation" checked={i === choix} onChange={() => setChoix(i)} />
            <span><strong>{c.titre}</strong> <small>{c.detail}</small></span>
          </label>
        ))}
      </fieldset>
      <fieldset>
        <legend>{x.quelle}</legend>
        <div className="boutons-simulation">
          {CRISES.map((c) => (
            <button key={c} type="button" aria-pressed={c === crise} onClick={() => setCrise(c)}>
              {x.crises[c]}{vosRisques.includes(c) && <small className="etiquette-risque"> {x.vosRisques}</small>}
            </button>
          ))}
        </div>
      </fieldset>
      <fieldset>
        <legend>{x.combien}</legend>
        <div className="boutons-simulation">
          {DUREES.map((d) => <button key={d} type="button" aria-pressed={d === heures} onClick={() => setHeures(d)}>{x.heures(d)}</button>)}
        </div>
      </fieldset>
      {record && <p className="meilleur-resultat">{t.maison.exercice.meilleur(record.meilleur, record.total)}</p>}
      <button type="button" className="principal" onClick={() => void lancer()}>{x.lancer}</button>
    </section>
  );
}
