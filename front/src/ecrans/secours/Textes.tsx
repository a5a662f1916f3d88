// A text of a sheet with its abridged mark, and a citation.
import { formats, t } from '../../langues';
import { estAbrege, type Source } from './regles';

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
