// The cards of a document's sheets, pinned ones first, each with its number,
// its marks (note, duration, listened) and a pin saved at once.
import { useEffect, useMemo, useState } from 'react';
import { api } from '../client/api';
import { Icone } from '../images/Icone';
import { t } from '../langues';
import { IllustrationFiche, useDocument } from './Lecteur';
import { minutesEcoute, motsFiche } from './passages';
import { basculerEpingle, lireEcoute, lireEpingles, ordonnerFiches } from './reglages';

export function ListeFiches({ document, ouvrir }: { document: string; ouvrir: (n: number) => void }) {
  const b = t.bibliotheque;
  const fiches = useDocument(document);
  const [epingles, setEpingles] = useState(() => lireEpingles(document));
  const [annotees, setAnnotees] = useState<ReadonlySet<number>>(new Set());
  useEffect(() => {
    setEpingles(lireEpingles(document));
  }, [document]);
  useEffect(() => {
    let vivant = true;
    api.notesFiches<{ numero: number; texte: string }[]>(document).then(
      (notes) => vivant && setAnnotees(new Set(notes.filter((n) => n.texte.trim() !== '').map((n) => n.numero))),
      () => {
        // no marks without the notes; the notes box says why
      },
    );
    return () => {
      vivant = false;
    };
  }, [document]);
  const ecoute = lireEcoute();
  const ecoutees = new Set(ecoute.ecoutees[document] ?? []);
  const ordre = useMemo(() => ordonnerFiches(fiches ? [...fiches.keys()] : [], epingles), [fiches, epingles]);
  if (!fiches) return null;
  if (fiches.size === 0) return <p className="vide">{b.aucuneFiche}</p>;
  return (
    <ul className="liste-fiches" aria-label={b.listeAria}>
      {ordre.map((n) => {
        const f = fiches.get(n)!;
        const epinglee = epingles.includes(n);
        const minutes = minutesEcoute(motsFiche(f, { annonce: b.ecoute.annonce }), ecoute.vitesse);
        let ligne = b.numeroFiche(n);
        if (annotees.has(n)) ligne += ` · ${t.lienSource.annotee}`;
        ligne += ` · ${b.ecoute.duree(minutes)}`;
        if (ecoutees.has(n)) ligne += ` · ✓ ${b.ecoute.ecoutee}`;
        return (
          <li key={n} className={`carte-fiche${epinglee ? ' epinglee' : ''}`} data-fiche={n}>
            <button type="button" className="ouvrir-fiche" onClick={() => ouvrir(n)}>
              <IllustrationFiche document={document} numero={n} />
              <small className="numero-fiche">{ligne}</small>
              <span className="titre-fiche">{f.titre}</span>
            </button>
            <button
              type="button"
              className="epingle-fiche"
              aria-pressed={epinglee}
              aria-label={epinglee ? b.desepingler(f.titre) : b.epingler(f.titre)}
              title={epinglee ? b.desepingler(f.titre) : b.epingler(f.titre)}
              onClick={() => setEpingles(basculerEpingle(document, n))}
            >
              <Icone nom="epingle" />
            </button>
          </li>
        );
      })}
    </ul>
  );
}
