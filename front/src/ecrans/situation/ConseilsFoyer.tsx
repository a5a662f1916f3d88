// The points of the main place's review that concern the whole household
// rather than the place. Shows nothing when there are none or on any failure.
import { useEffect, useState } from 'react';
import { api } from '../../client/api';
import { t } from '../../langues';
import type { Habitation } from '../../lieux/types';
import type { CibleEtape } from '../../navigation/cibles';
import { ListeRecommandations } from './ListeRecommandations';
import { conseilsFoyer, lieuMontre, type Analyse } from './regles-situation';

export function ConseilsFoyer({ ouvrirEtape }: { ouvrirEtape: (cible: CibleEtape) => void }) {
  const [analyse, setAnalyse] = useState<Analyse | null>(null);
  const [tour, setTour] = useState(0);

  useEffect(() => {
    let vivant = true;
    void (async () => {
      try {
        const lieu = lieuMontre(await api.habitations<Habitation[]>(), null);
        if (!lieu || lieu.id === null) return;
        const a = await api.analyserHabitation<Analyse>(lieu.id);
        if (vivant) setAnalyse(a);
      } catch {
        if (vivant) setAnalyse(null);
      }
    })();
    return () => {
      vivant = false;
    };
  }, [tour]);

  if (!analyse) return null;
  const { prioritaires, autres, ouvert, groupes } = conseilsFoyer(analyse.recommandations);
  if (prioritaires.length + autres.length === 0) return null;
  const x = t.situation.conseils;
  const liste = (r: typeof autres) => (
    <ListeRecommandations
      recommandations={r}
      habitationId={analyse.habitation.id}
      ouvrirEtape={ouvrirEtape}
      change={() => setTour((n) => n + 1)}
    />
  );
  return (
    <section className="conseils-foyer">
      <h2>{x.titre}</h2>
      {prioritaires.length > 0 && liste(prioritaires)}
      {autres.length > 0 && (
        <details open={ouvert}>
          <summary>{x.nombre(autres.length)}</summary>
          {groupes.map((g) => (
            <div key={g.theme} className="groupe-conseils">
              {g.theme !== 'autre' && <h3>{g.theme === 'foyer' ? x.foyer : x.stocks}</h3>}
              {liste(g.liste)}
            </div>
          ))}
        </details>
      )}
    </section>
  );
}
