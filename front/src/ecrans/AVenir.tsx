// What a screen not built yet shows: its header and an honest empty state
// naming what is missing. No data is invented.
import { EcranVide } from '../composants/EcranVide';
import { EntetePage } from '../composants/EntetePage';
import { t } from '../langues';
import type { IdPage } from '../navigation/pages';

export function titrePage(page: IdPage): string {
  return t.app.pages[page].titre;
}

export function EcranAVenir({ page, image = 'plan', children }: {
  page: IdPage;
  image?: 'membres' | 'messagerie' | 'plan' | 'stocks';
  children?: React.ReactNode;
}) {
  const titre = titrePage(page);
  return (
    <div className={`page ecran-${page}`}>
      <EntetePage section="—" nom={t.app.aVenir.section} titre={titre}>
        <p>{t.app.pages[page].detail}</p>
      </EntetePage>
      <EcranVide image={image}>
        <h2>{t.app.aVenir.titre(titre)}</h2>
        <p>{t.app.aVenir.texte}</p>
      </EcranVide>
      {children}
    </div>
  );
}
