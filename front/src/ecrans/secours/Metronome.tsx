// The resuscitation metronome: beeps and vibrations at the rate of the
// sheet, cycles of compressions and breaths (or compressions only), the
// relay reminder, and the intervention log entries.
import { useEffect, useRef, useState } from 'react';
import { jouerTons, retourEvenement, vibrer, type Ton } from '../../appareil/retours';
import { formats, t } from '../../langues';
import { noter } from './journal';
import {
  BATTEMENT_INITIAL, battre, DUREE_BANDEAU_RELAIS_MS, duree, enPause, instantTic, relaisPasses, rythme,
  type EtatBattement, type OutilRcp,
} from './regles';

const carre = 'square' as const;
const TON_PREMIER: Ton[] = [{ f: 1320, d: 0.05, forme: carre, v: 0.6 }];
const TON_AUTRE: Ton[] = [{ f: 880, d: 0.05, forme: carre, v: 0.6 }];
// Two tones 260 ms apart, after the beep of the cycle's last compression.
const TONS_INSUFFLATIONS: Ton[] = [
  { f: 520, t: 0.1, d: 0.18, forme: carre, v: 0.6 },
  { f: 520, t: 0.36, d: 0.18, forme: carre, v: 0.6 },
];
const RAFRAICHISSEMENT_MS = 250;
// A tick found late (a busy or hidden page) still counts, but sounds only
// when it is this close to its time.
const RETARD_SONORE_MS = 150;

type Marche = { debut: number; parCycle: number | null; mode: string };

export function Metronome({ outil }: { outil: OutilRcp }) {
  const m = t.premiersSecours.metronome;
  const j = t.premiersSecours.journal;
  const cadence = rythme(outil);
  const [enfant, setEnfant] = useState(false);
  const [continu, setContinu] = useState(false);
  const [bip, setBip] = useState(true);
  const [vibreur, setVibreur] = useState(false);
  const [marche, setMarche] = useState<Marche | null>(null);
  const [battement, setBattement] = useState<EtatBattement>(BATTEMENT_INITIAL);
  const [maintenant, setMaintenant] = useState(() => Date.now());
  const reglages = useRef({ bip, vibreur });
  reglages.current = { bip, vibreur };

  const parCycle = enfant ? outil.compressions_enfant : outil.compressions_adulte;
  const modeTexte = continu ? m.compressionsSeules : m.cycle(parCycle, outil.insufflations);

  // The beat: each tick at its own time counted from the start.
  useEffect(() => {
    if (!marche) return;
    let etat = BATTEMENT_INITIAL;
    let n = 1;
    let minuterie = 0;
    const pauseMs = outil.duree_insufflations_s * 1000;
    const suivant = () => {
      const present = Date.now();
      let son: 'premier' | 'autre' | null = null;
      let pause = false;
      let dernier = 0;
      while (instantTic(marche.debut, n, cadence) <= present) {
        const instant = instantTic(marche.debut, n, cadence);
        const b = battre(etat, instant, marche.parCycle, pauseMs);
        etat = b.etat;
        son = b.son;
        pause = b.pause;
        dernier = instant;
        n += 1;
      }
      if (son !== null && present - dernier <= RETARD_SONORE_MS) {
        const { bip: avecBip, vibreur: avecVibreur } = reglages.current;
        if (avecBip) jouerTons(son === 'premier' ? TON_PREMIER : TON_AUTRE);
        if (avecVibreur) vibrer('tic', [12]);
        if (pause && avecBip) jouerTons(TONS_INSUFFLATIONS);
      }
      setBattement(etat);
      minuterie = window.setTimeout(suivant, Math.max(0, instantTic(marche.debut, n, cadence) - Date.now()));
    };
    minuterie = window.setTimeout(suivant, Math.max(0, instantTic(marche.debut, n, cadence) - Date.now()));
    return () => window.clearTimeout(minuterie);
  }, [marche, cadence, outil.duree_insufflations_s]);

  // The display, and the relay reminder every relais_s from the start.
  const relaisVus = useRef(0);
  useEffect(() => {
    if (!marche) return;
    relaisVus.current = 0;
    const id = window.setInterval(() => {
      const present = Date.now();
      const k = relaisPasses(present - marche.debut, outil.relais_s);
      if (k > relaisVus.current) {
        relaisVus.current = k;
        retourEvenement('notification', { bip: false });
      }
      setMaintenant(present);
    }, RAFRAICHISSEMENT_MS);
    return () => window.clearInterval(id);
  }, [marche, outil.relais_s]);

  const demarrer = () => {
    const debut = Date.now();
    setBattement(BATTEMENT_INITIAL);
    setMaintenant(debut);
    setMarche({ debut, parCycle: continu ? null : parCycle, mode: modeTexte });
    noter(j.debutCompressions(modeTexte), debut);
  };

  const arreter = () => {
    if (!marche) return;
    noter(j.arretCompressions(duree(Date.now() - marche.debut), battement.cycles));
    setMarche(null);
  };

  const ecoule = marche ? Math.max(0, maintenant - marche.debut) : 0;
  const k = marche ? relaisPasses(ecoule, outil.relais_s) : 0;
  const bandeauRelais = k > 0 && ecoule - k * outil.relais_s * 1000 < DUREE_BANDEAU_RELAIS_MS;
  const pause = marche ? enPause(battement, maintenant) : false;

  return (
    <section className="secours-outil metronome" aria-labelledby="secours-outil-titre">
      <h3 id="secours-outil-titre">{m.titre}</h3>
      <fieldset className="secours-reglages" disabled={marche !== null}>
        <legend className="visually-hidden">{m.victime}</legend>
        <label>
          <input type="radio" name="victime" checked={!enfant} onChange={() => setEnfant(false)} /> {m.adulte}
        </label>
        <label>
          <input type="radio" name="victime" checked={enfant} onChange={() => setEnfant(true)} /> {m.enfant}
        </label>
        <label>
          <input type="checkbox" checked={continu} onChange={(e) => setContinu(e.target.checked)} /> {m.compressionsSeules}
        </label>
      </fieldset>
      <div className="secours-reglages">
        <label>
          <input type="checkbox" checked={bip} onChange={(e) => setBip(e.target.checked)} /> {m.bip}
        </label>
        <label>
          <input type="checkbox" checked={vibreur} onChange={(e) => setVibreur(e.target.checked)} /> {m.vibreur}
        </label>
      </div>
      <p className="note">
        {m.cadence(cadence, outil.frequence_min, outil.frequence_max)} · {marche ? marche.mode : modeTexte}
      </p>
      {marche === null ? (
        <button type="button" className="principal" data-retour="" onClick={demarrer}>
          {m.demarrer}
        </button>
      ) : (
        <>
          {bandeauRelais && (
            <p className="bandeau" role="status">
              {m.relais(Math.round(outil.relais_s / 60))}
            </p>
          )}
          <div className="metronome-cadran" aria-live="off">
            {pause ? (
              <p className="metronome-pause">{m.insufflations(outil.insufflations)}</p>
            ) : (
              <>
                <span key={battement.compte} className="metronome-pouls" aria-hidden="true" />
                <p className="metronome-compte" aria-label={m.compte}>
                  {formats.nombre(battement.compte, 0)}
                  {marche.parCycle !== null && ` / ${marche.parCycle}`}
                </p>
                <p className="metronome-consigne">{m.comprimez}</p>
              </>
            )}
          </div>
          <p className="metronome-duree">
            {m.depuis(duree(ecoule))}
            {marche.parCycle !== null && <> · {m.cycles(battement.cycles)}</>}
          </p>
          <div className="actions">
            <button type="button" onClick={() => noter(j.defibrillateur)}>{m.defibrillateur}</button>
            <button type="button" onClick={() => noter(j.choc)}>{m.choc}</button>
            <button type="button" className="danger" onClick={arreter}>{m.arreter}</button>
          </div>
        </>
      )}
    </section>
  );
}
