// A timer tied to a sheet (cooling a burn, pinching a nosebleed): the
// elapsed time against the minimum and the advised durations.
import { useEffect, useState } from 'react';
import { retourEvenement } from '../../appareil/retours';
import { localeInterface, t } from '../../langues';
import { noter } from './journal';
import { barreMinuterie, duree, minutesArrondies, type OutilMinuterie } from './regles';

export function Minuterie({ outil }: { outil: OutilMinuterie }) {
  const m = t.premiersSecours.minuterie;
  const j = t.premiersSecours.journal;
  const [debut, setDebut] = useState<number | null>(null);
  const [maintenant, setMaintenant] = useState(() => Date.now());
  const min = minutesArrondies(outil.minimum_s);
  const conseille = minutesArrondies(outil.conseille_s);
  const egales = outil.minimum_s === outil.conseille_s;

  useEffect(() => {
    if (debut === null) return;
    const id = window.setInterval(() => setMaintenant(Date.now()), 250);
    // Each threshold at its own time from the start; the advised one only
    // when it is longer than the minimum.
    const seuils = [outil.minimum_s, ...(egales ? [] : [outil.conseille_s])].map((s, i) =>
      window.setTimeout(() => {
        retourEvenement(i === 0 ? 'notification' : 'validation');
        noter(j.minuterieAtteinte(outil.libelle, minutesArrondies(s)));
        setMaintenant(Date.now());
      }, Math.max(0, debut + s * 1000 - Date.now())),
    );
    return () => {
      window.clearInterval(id);
      seuils.forEach((s) => window.clearTimeout(s));
    };
  }, [debut, outil, egales]);

  const demarrer = () => {
    const d = Date.now();
    setMaintenant(d);
    setDebut(d);
    noter(j.minuterieDebut(outil.libelle), d);
  };
  const arreter = () => {
    if (debut === null) return;
    noter(j.minuterieArret(outil.libelle, duree(Date.now() - debut)));
    setDebut(null);
  };

  const ecoule = debut === null ? 0 : Math.max(0, maintenant - debut);
  const barre = barreMinuterie(ecoule, outil);
  return (
    <section className="secours-outil minuterie" aria-labelledby="secours-outil-titre">
      <h3 id="secours-outil-titre">{outil.libelle}</h3>
      <p className="note">{egales ? m.sansRelacher(min) : m.auMoins(min, conseille)}</p>
      {debut === null ? (
        <button type="button" className="principal" onClick={demarrer}>
          {m.demarrer(outil.libelle.toLocaleLowerCase(localeInterface))}
        </button>
      ) : (
        <>
          <p className="minuterie-duree" aria-label={m.ecoule}>{duree(ecoule)}</p>
          <div
            className="minuterie-barre"
            role="progressbar"
            aria-valuemin={0}
            aria-valuemax={100}
            aria-valuenow={Math.round(barre.remplie)}
          >
            <span className="minuterie-remplie" style={{ width: `${barre.remplie}%` }} />
            {barre.repere !== null && <span className="minuterie-repere" style={{ left: `${barre.repere}%` }} />}
          </div>
          {ecoule >= outil.minimum_s * 1000 && <p className="minuterie-atteinte">{m.atteintes(min)}</p>}
          <div className="actions">
            <button type="button" className="danger" onClick={arreter}>{m.arreter}</button>
          </div>
        </>
      )}
    </section>
  );
}
