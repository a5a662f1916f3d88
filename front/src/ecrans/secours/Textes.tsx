// A text of a sheet with its abridged mark, and a citation.
import { formats, t } from '../../langues';
import { estAbrege, type Source, type SourcePublique } from './regles';

// Only the first words of the text are known: the mark says where to read it.
export function TexteFiche({ texte, pages, className }: { texte: string; pages: number[]; className?: string }) {
  const s = t.premiersSecours;
  return (
    <>
      <span className={className}>{texte}</span>
      {estAbrege(texte) && pages.length > 0 && (
        <span className="secours-abrege">{pages.length === 1 ? s.abrege(pages[0]) : s.abregePages(pages)}</span>
      )}
    </>
  );
}

export function Citation({ source }: { source: Source }) {
  return <p className="secours-source">{formats.citation(source)}</p>;
}

export const pagesDe = (source: Source) => (source.page === null ? [] : [source.page]);

// Under a sheet or a tip, the public pages its written texts come from.
export function SourcesTextes({ sources }: { sources: SourcePublique[] }) {
  const s = t.premiersSecours;
  return (
    <ul className="secours-sources-textes">
      {sources.map((x) => (
        <li key={(x.adresse ?? x.edition ?? '') + x.titre}>
          {x.adresse !== null
            ? s.sourcesTextes(x.editeur, x.titre, x.adresse, formats.dateJour(x.consulte_le))
            : s.sourcesDocument(x.editeur, x.titre, x.edition ?? '', formats.dateJour(x.consulte_le))}
        </li>
      ))}
    </ul>
  );
}

// Arrows move between steps, except while typing or choosing in a list.
