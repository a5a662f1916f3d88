// Indexed passages read as text: pages with their reference and title, the
// page that holds the passage asked for marked as the centre.
import { Fragment, useEffect, useRef, type ReactNode } from 'react';
import { t } from '../../langues';
import { plagesSurlignees, type BlocPage, type PageLecture } from './logique';
import './bibliotheque.css';

export function Surligne({ texte, mots }: { texte: string; mots: readonly string[] }) {
  const plages = plagesSurlignees(texte, mots);
  if (plages.length === 0) return <>{texte}</>;
  const morceaux: ReactNode[] = [];
  let i = 0;
  plages.forEach(([d, f], k) => {
    if (d > i) morceaux.push(<Fragment key={`t${k}`}>{texte.slice(i, d)}</Fragment>);
    morceaux.push(<mark key={`m${k}`}>{texte.slice(d, f)}</mark>);
    i = f;
  });
  if (i < texte.length) morceaux.push(<Fragment key="fin">{texte.slice(i)}</Fragment>);
  return <>{morceaux}</>;
}

function Bloc({ bloc }: { bloc: BlocPage }) {
  switch (bloc.type) {
    case 'intertitre':
      return <h4>{bloc.texte}</h4>;
    case 'liste':
      return <ul>{bloc.elements.map((e, i) => <li key={i}>{e}</li>)}</ul>;
    case 'notes':
      return (
        <div className="notes-source">
          <h5>{t.bibliotheque.notes}</h5>
          <ol>{bloc.elements.map((e, i) => <li key={i}>{e}</li>)}</ol>
        </div>
      );
    default:
      return <p>{bloc.texte}</p>;
  }
}

export function TexteSource({ pages, centre, titre, titreAilleurs = false }: {
  pages: readonly PageLecture[];
  centre?: number | null;
  titre: string;
  titreAilleurs?: boolean;
}) {
  const pageCentre = useRef<HTMLElement>(null);
  useEffect(() => {
    pageCentre.current?.scrollIntoView?.({ block: 'start' });
  }, [pages, centre]);
  return (
    <div className="texte-source" aria-label={titre}>
      {pages.map((p, i) => {
        const estCentre = centre !== undefined && centre !== null && p.passages.includes(centre);
        return (
          <section key={`${p.passages[0]}-${i}`} className={estCentre ? 'page-source centre' : 'page-source'} ref={estCentre ? pageCentre : undefined}>
            <p className="reference-source">{p.reference}</p>
            {p.titre && !(i === 0 && titreAilleurs) && <h3>{p.titre}</h3>}
            {p.blocs.map((b, j) => <Bloc key={j} bloc={b} />)}
          </section>
        );
      })}
    </div>
  );
}
