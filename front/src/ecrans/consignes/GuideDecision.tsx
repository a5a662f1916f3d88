// The decision guide: the first actions, then a few questions down to an
// outcome with its posture, warnings and check list.
import { useEffect } from 'react';
import { formats, t } from '../../langues';
import { ListeCochee } from './ListeCochee';
import type { Posture } from './fiches/types';
import { cleBase, cleChemin, cleIssue, noeudCourant, postureDe, type FicheMontree } from './logique';
import { useCheminStocke } from './stockage';

export function GuideDecision({ fiche, debut, scenario, surPosture }: {
  fiche: FicheMontree;
  debut: string;
  scenario: string;
  surPosture: (p: Posture | null) => void;
}) {
  const x = t.consignes.decision;
  const [chemin, setChemin] = useCheminStocke(cleChemin(debut, scenario));
  const noeud = noeudCourant(fiche, chemin);
  const posture = postureDe(noeud);
  useEffect(() => surPosture(posture), [posture, surPosture]);

  const effacer = () => setChemin([]);
  return (
    <section className="guide-decision">
      <div className="bloc-consignes">
        <h2>{x.base}</h2>
        <h3>{x.conduite}</h3>
        <p className="conduite">{fiche.conduite}</p>
        <p className="note">{x.priment}</p>
        <ListeCochee titre={x.premiersGestes} cle={cleBase(debut, scenario)} items={fiche.recommandationsBase} />
        <p className="source-fiche">
          {fiche.source
            ? <>
                <cite>{x.source(`${fiche.source.editeur} — ${fiche.source.titre}`)}</cite>{' '}
                <span className="adresse">{fiche.source.adresse}</span>{' '}
                <span className="consulte">{x.consulteLe(formats.dateJour(fiche.source.consulteLe))}</span>
              </>
            : <span className="a-rediger">{x.sansSource}</span>}
        </p>
      </div>
      <div className="bloc-consignes">
        <div className="entete-bloc-consignes">
          <h2>{x.resterOuPartir}</h2>
          {chemin.length > 0 && (
            <button type="button" className="discret" onClick={effacer}>
              {noeud?.genre === 'issue' ? x.reevaluer : x.recommencer}
            </button>
          )}
        </div>
        {noeud?.genre !== 'issue' && <p>{x.intro}</p>}
        {chemin.length > 0 && (
          <div className="chemin" aria-label={x.votreSituation}>
            <span>{x.votreSituation}</span>
            <ol>
              {chemin.map((e, n) => (
                <li key={n}>
                  <button type="button" className="puce" title={e.question} onClick={() => setChemin(chemin.slice(0, n))}>
                    {`${n + 1}. ${e.choixLibelle}`}
                  </button>
                </li>
              ))}
            </ol>
          </div>
        )}
        {noeud?.genre === 'question' && (
          <div className="carte-question">
            <p className="numero">{x.question(chemin.length + 1)}</p>
            <p className="question">{noeud.question.question}</p>
            {noeud.question.precision && <p className="precision">{noeud.question.precision}</p>}
            <div className="choix-decision">
              {noeud.question.choix.map((c) => (
                <button key={c.id} type="button" onClick={() =>
                  setChemin([...chemin, { questionId: noeud.question.id, question: noeud.question.question, choixLibelle: c.libelle, suivant: c.suivant }])}>
                  {c.libelle}
                </button>
              ))}
            </div>
            {chemin.length > 0 && (
              <button type="button" className="discret" onClick={() => setChemin(chemin.slice(0, -1))}>
                <span aria-hidden="true">← </span>{x.precedente}
              </button>
            )}
          </div>
        )}
        {noeud?.genre === 'issue' && (
          <div className={`carte-issue posture-${noeud.issue.posture}`}>
            <p className="etiquette-posture">{x.postures[noeud.issue.posture]}</p>
            <h3>{noeud.issue.titre}</h3>
            <p>{noeud.issue.resume}</p>
            {noeud.issue.vigilance && noeud.issue.vigilance.length > 0 && (
              <div className="bandeau alerte" role="alert">
                <p>{x.vigilance}</p>
                <ul>{noeud.issue.vigilance.map((v, i) => <li key={i}>{v}</li>)}</ul>
              </div>
            )}
            <ListeCochee titre={x.checklist} cle={cleIssue(debut, scenario, noeud.issue.id)} items={noeud.issue.checklist} numerotee />
            <button type="button" className="discret" onClick={effacer}>{x.reevaluer}</button>
          </div>
        )}
      </div>
    </section>
  );
}
