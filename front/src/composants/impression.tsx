// Printing: paper formats, map scales and scale bars, printing a sheet alone.
import { useCallback, useState, type ReactNode } from 'react';
import { createPortal } from 'react-dom';
import { systeme } from '../appareil/appareil';
import { direct } from '../client/api';
import type { IdTerritoire } from '../client/regles-territoire';
import { formats, t } from '../langues';

export type FormatPapier = 'A4' | 'A3' | 'Letter' | 'Tabloid';
export const PAPIERS: Record<FormatPapier, [number, number]> = {
  A4: [210, 297], A3: [297, 420], Letter: [215.9, 279.4], Tabloid: [279.4, 431.8],
};

export const formatsOfferts = (id: IdTerritoire): FormatPapier[] => (id === 'us' ? ['Letter', 'Tabloid', 'A4', 'A3'] : ['A4', 'A3']);
export const formatParDefaut = (id: IdTerritoire): FormatPapier | null => (id === 'us' ? 'Letter' : null);
export const echellesOffertes = (id: IdTerritoire) => (id === 'us' ? [24000, 62500, 100000] : [25000, 50000, 100000]);

export function regleTaille(format: FormatPapier, paysage: boolean): string {
  if (format === 'A4' || format === 'A3') return `${format} ${paysage ? 'landscape' : 'portrait'}`;
  const [l, h] = PAPIERS[format];
  return paysage ? `${h}mm ${l}mm` : `${l}mm ${h}mm`;
}

// The longest round bar that fits in 50 mm at scale 1:s.
export function barreEchelle(s: number, imperial: boolean): { valeur: number; mm: number } {
  const mm = (metres: number) => (metres * 1000) / s;
  if (imperial) {
    const miles = [0.5, 1, 2, 5, 10].filter((v) => mm(v * 1609.344) <= 50);
    const v = miles.length ? miles[miles.length - 1] : 0.5;
    return { valeur: v, mm: mm(v * 1609.344) };
  }
  const m = [250, 500, 1000, 2000, 5000, 10000].filter((v) => mm(v) <= 50);
  const v = m.length ? m[m.length - 1] : 250;
  return { valeur: v, mm: mm(v) };
}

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
