// A panel of the house in a modal window: title, optional tag, content, an
// optional link to the full page and "Terminé". Escape and a click on the
// backdrop close it like "Terminé".
import { useEffect, useRef, type ReactNode } from 'react';
import { t } from '../../../langues';

type Props = { titre: string; etiquette?: string; fermer: () => void; pageComplete?: () => void; children: ReactNode };

export function Fenetre({ titre, etiquette, fermer, pageComplete, children }: Props) {
  const boite = useRef<HTMLDivElement>(null);
  const fermerActuel = useRef(fermer);
  fermerActuel.current = fermer;
  useEffect(() => {
    boite.current?.focus();
    const touche = (e: KeyboardEvent) => {
      if (e.key === 'Escape') fermerActuel.current();
    };
    window.addEventListener('keydown', touche);
    return () => window.removeEventListener('keydown', touche);
  }, []);
  const x = t.maison.fenetre;
  return (
    <div className="fenetre-maison-fond" onMouseDown={(e) => e.target === e.currentTarget && fermer()}>
      <div className="fenetre-maison" role="dialog" aria-modal="true" aria-label={titre} tabIndex={-1} ref={boite}>
        <header>
          <h2>{titre}</h2>
          {etiquette && <span className="etiquette-fenetre">{etiquette}</span>}
        </header>
        <div className="corps-fenetre">{children}</div>
        <footer>
          {pageComplete && <button type="button" onClick={pageComplete}>{x.pageComplete}</button>}
          <button type="button" className="principal" onClick={fermer}>{x.terminer}</button>
        </footer>
      </div>
    </div>
  );
}
