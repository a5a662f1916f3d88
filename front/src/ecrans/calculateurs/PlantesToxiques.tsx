// The toxic-plants sheet of the household's territory, on screen and printed.
import { useEffect, useState } from 'react';
import { apiCalculateurs } from '../../client/api';
import { centresAntipoison } from '../../client/regles-territoire';
import { useTerritoire } from '../../client/territoire';
import { EnteteFeuille, useFeuilleImpression } from '../../composants/impression';
import { texteErreur } from '../../coquille';
import { t } from '../../langues';
import { LienSource } from './Hypotheses';
import { ligneSources, type Source } from './logique';

type Cite = { texte: string; citation: { source: Source; texte: string } };
type Fiche = {
  titre: string;
  avertissement: string;
  message: string | null;
  urgence: Cite[];
  consignes: Cite[];
  confusions: { recherchee: string; toxiques: string; danger: string; differences: string; citations: { source: Source; texte: string }[] }[];
  listes: { titre: string; risque: string; consigne: string; plantes: { nom: string; scientifique: string }[]; source: Source }[];
};

function sourcesDe(f: Fiche): Source[] {
  return [
    ...f.urgence.map((c) => c.citation.source),
    ...f.consignes.map((c) => c.citation.source),
    ...f.confusions.flatMap((c) => c.citations.map((x) => x.source)),
    ...f.listes.map((l) => l.source),
  ];
}

export function PlantesToxiques() {
  const x = t.calculateurs.potager.plantes;
  const territoire = useTerritoire();
  const [fiche, setFiche] = useState<Fiche | null>(null);
  const [erreur, setErreur] = useState<string | null>(null);
  const { imprimer, feuille } = useFeuilleImpression();
  useEffect(() => {
    apiCalculateurs.fichePlantes<Fiche>().then(setFiche, (e) => setErreur(texteErreur(e)));
  }, []);
  if (erreur) return <p className="bandeau alerte" role="alert">{erreur}</p>;
  if (!fiche) return null;
  const sources = ligneSources(sourcesDe(fiche), t.calculateurs.potager.refs);
  const centres = centresAntipoison(territoire, x.antipoison);

  const imprimee = (
    <article className="fiche-plantes">
      <EnteteFeuille titre={fiche.titre} />
      <p><strong>{fiche.avertissement}</strong></p>
      <h2>{x.urgence}</h2>
      {centres.length > 0 && (
        <p>
          {territoire.id === 'us' ? x.centresUs : x.centres} {centres.map(([ville, numero]) => `${ville} ${numero}`).join(' · ')}
        </p>
      )}
      <ul>{fiche.urgence.map((c) => <li key={c.texte}>{c.texte}</li>)}</ul>
      {fiche.message && <p>{fiche.message}</p>}
      {fiche.consignes.length > 0 && (
        <>
          <h2>{x.avant}</h2>
          <ul>{fiche.consignes.map((c) => <li key={c.texte}>{c.texte}</li>)}</ul>
        </>
      )}
      {fiche.confusions.length > 0 && (
        <table>
          <thead>
            <tr><th>{x.colonnes.cherchee}</th><th>{x.colonnes.toxique}</th><th>{x.colonnes.danger}</th><th>{x.colonnes.sources}</th></tr>
          </thead>
          <tbody>
            {fiche.confusions.map((c) => (
              <tr key={`${c.recherchee}-${c.toxiques}`}><td>{c.recherchee}</td><td>{c.toxiques}</td><td>{c.danger}</td><td>{c.differences}</td></tr>
            ))}
          </tbody>
        </table>
      )}
      {fiche.listes.map((l) => (
        <section key={l.titre}>
          <h2>{l.titre}</h2>
          <p>{l.risque} {l.consigne}</p>
          <p>{l.plantes.map((p) => `${p.nom} (${p.scientifique})`).join(' · ')}</p>
        </section>
      ))}
      <h2>{x.sourcesTitre}</h2>
      <p>{sources}{fiche.listes.length > 0 ? ` ${x.noteListes}` : '.'}</p>
    </article>
  );

  return (
    <div className="plantes-toxiques">
      <div className="bandeau alerte" role="note">
        <p><strong>{fiche.avertissement}</strong></p>
        {fiche.message && <p>{fiche.message}</p>}
      </div>
      <button type="button" onClick={() => imprimer(imprimee, fiche.titre)}>{x.imprimer}</button>
      {feuille}
      <div className="cartes">
        <article className="carte">
          <h3>{x.urgence}</h3>
          <ul>{fiche.urgence.map((c) => <li key={c.texte}>{c.texte} <LienSource source={c.citation.source} /></li>)}</ul>
        </article>
        {fiche.consignes.length > 0 && (
          <article className="carte">
            <h3>{x.avant}</h3>
            <ul>{fiche.consignes.map((c) => <li key={c.texte}>{c.texte} <LienSource source={c.citation.source} /></li>)}</ul>
          </article>
        )}
      </div>
      {fiche.confusions.length > 0 && (
        <section>
          <h3>{x.confusions}</h3>
          <div className="cartes confusions">
            {fiche.confusions.map((c) => (
              <article key={`${c.recherchee}-${c.toxiques}`} className="carte confusion">
                <h4>{c.toxiques}</h4>
                <p>{x.confonduAvec(c.recherchee)}</p>
                <p className="alerte">{c.danger}</p>
                <p>{x.sources(c.differences)}</p>
                <ul>
                  {c.citations.map((q) => <li key={q.texte}><q>{q.texte}</q> <LienSource source={q.source} /></li>)}
                </ul>
              </article>
            ))}
          </div>
        </section>
      )}
      {fiche.listes.length > 0 && (
        <section>
          <h3>{x.reglementees}</h3>
          <p className="note">{x.noteListes}</p>
          {fiche.listes.map((l) => (
            <details key={l.titre}>
              <summary>{x.listeTitre(l.titre, l.plantes.length)}</summary>
              <p>{l.risque}</p>
              <p>{l.consigne}</p>
              <LienSource source={l.source} />
              <ul>{l.plantes.map((p) => <li key={p.scientifique}>{p.nom} <i>{p.scientifique}</i></li>)}</ul>
            </details>
          ))}
        </section>
      )}
      <p className="note">{x.sourcesLigne(sources)}</p>
    </div>
  );
}
