// A time to note (a tourniquet applied): the latest noted time, refreshed
// every 30 seconds.
import { useEffect, useState } from 'react';
import { formats, localeInterface, t } from '../../langues';
import { noter, useJournal } from './journal';
import { derniereEntree, type OutilHeure } from './regles';

export function Horodatage({ outil }: { outil: OutilHeure }) {
  const h = t.premiersSecours.heure;
  const derniere = derniereEntree(useJournal(), outil.libelle);
  const [maintenant, setMaintenant] = useState(() => Date.now());
  useEffect(() => {
    if (!derniere) return;
    setMaintenant(Date.now());
    const id = window.setInterval(() => setMaintenant(Date.now()), 30_000);
    return () => window.clearInterval(id);
  }, [derniere]);
  return (
    <section className="secours-outil horodatage" aria-labelledby="secours-outil-titre">
      <h3 id="secours-outil-titre">{outil.libelle}</h3>
      <button type="button" className="principal" onClick={() => noter(outil.libelle)}>
        {h.noter(outil.libelle.toLocaleLowerCase(localeInterface))}
      </button>
      {derniere && (
        <p className="horodatage-note" role="status">
          {h.notee(
            outil.libelle,
            formats.heure(new Date(derniere.le)),
            Math.max(0, Math.floor((maintenant - derniere.le) / 60_000)),
          )}
        </p>
      )}
    </section>
  );
}
