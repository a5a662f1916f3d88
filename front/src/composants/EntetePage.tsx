import type { ReactNode } from 'react';
import { Icone } from '../images/Icone';
import { t } from '../langues';
import { usePageCourante } from './pageCourante';

// Page ids whose icon differs from their own id.
const ICONE_PAGE: Record<string, string> = { secours: 'secours', boutique: 'partage' };

export function EntetePage({ section, nom, titre, children }: { section: string; nom: string; titre: string; children?: ReactNode }) {
  const page = usePageCourante();
  const icone = ICONE_PAGE[page] ?? page;
  return (
    <header className="entete-page">
      <span className="medaillon" aria-hidden="true">
        <Icone nom={icone} />
      </span>
      <div className="entete-texte">
        <p className="indicatif">{t.entetePage.indicatif(section, nom)}</p>
        <h1>{titre}</h1>
        {children && <div className="introduction">{children}</div>}
      </div>
      <Icone nom={icone} className="icone filigrane" />
    </header>
  );
}
