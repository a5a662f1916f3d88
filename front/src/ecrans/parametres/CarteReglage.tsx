// One card of the settings' tabs: its title, its content and its error line.
import type { ReactNode } from 'react';

export function Carte({ id, titre, erreur, children, retour = false }: {
  id: string;
  titre: string;
  erreur?: string | null;
  children: ReactNode;
  retour?: boolean;
}) {
  return (
    <section className="carte-reglage" aria-labelledby={`reglage-${id}`} data-retour={retour ? '' : undefined}>
      <h2 id={`reglage-${id}`}>{titre}</h2>
      {children}
      {erreur && <p className="alerte-texte" role="alert">{erreur}</p>}
    </section>
  );
}
