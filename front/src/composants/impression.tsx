// Printing: paper formats, map scales and scale bars, printing a sheet alone.
import { useCallback, useState, type ReactNode } from 'react';
import { createPortal } from 'react-dom';
import { systeme } from '../appareil/appareil';
import { direct } from '../client/api';
import type { IdTerritoire } from '../client/regles-territoire';
import { formats, t } from '../langues';
import { formatParDefaut, type FormatPapier } from './papier';

export { barreEchelle, echellesOffertes, formatParDefaut, formatsOfferts, PAPIERS, regleTaille, type FormatPapier } from './papier';

export function longueurPouces(pieds: number): string {
  return pieds < 2640 ? `${formats.nombre(pieds, 0)} ft` : `${formats.nombre(pieds / 5280)} mi`;
}

let impressionMobile = false;

export async function imprimer(titre: string, options: { format?: FormatPapier | null; paysage?: boolean | null; territoire?: IdTerritoire } = {}) {
  if (!systeme.mobile) {
    window.print();
    return;
  }
  // While the plug-in prints, only its own end-of-print event goes through.
  const filtre = (e: Event) => {
    if (impressionMobile && !(e instanceof CustomEvent && e.detail === 'kavelo')) e.stopImmediatePropagation();
  };
  impressionMobile = true;
  window.addEventListener('afterprint', filtre, true);
  try {
    await direct.imprimer(`Kavelo - ${titre}`, options.format ?? formatParDefaut(options.territoire ?? 'fr'), options.paysage ?? null);
  } finally {
    impressionMobile = false;
    window.removeEventListener('afterprint', filtre, true);
  }
}

// A sheet printed alone: added to the body, printed after 80 ms, removed after.
export function useFeuilleImpression() {
  const [feuille, setFeuille] = useState<{ contenu: ReactNode; titre: string } | null>(null);
  const imprimerFeuille = useCallback((contenu: ReactNode, titre = t.feuilleImpression.feuille) => {
    setFeuille({ contenu, titre });
    document.body.classList.add('impression-feuille');
    const debut = Date.now();
    const retirer = () => {
      document.body.classList.remove('impression-feuille');
      setFeuille(null);
      window.removeEventListener('afterprint', retirer);
      window.removeEventListener('pointerdown', surGeste, true);
      window.removeEventListener('keydown', surGeste, true);
    };
    const surGeste = () => {
      if (Date.now() - debut >= 300) retirer();
    };
    window.setTimeout(() => {
      window.addEventListener('afterprint', retirer);
      window.addEventListener('pointerdown', surGeste, true);
      window.addEventListener('keydown', surGeste, true);
      imprimer(titre).catch(retirer);
    }, 80);
  }, []);
  const element = feuille ? createPortal(<div className="feuille-impression">{feuille.contenu}</div>, document.body) : null;
  return { imprimer: imprimerFeuille, feuille: element };
}

export function EnteteFeuille({ titre, children }: { titre: string; children?: ReactNode }) {
  return (
    <header className="entete-feuille">
      <p>{t.feuilleImpression.origine}</p>
      <p>{t.feuilleImpression.imprimeLe(formats.date(new Date()))}</p>
      <h1>{titre}</h1>
      {children && <p>{children}</p>}
    </header>
  );
}
