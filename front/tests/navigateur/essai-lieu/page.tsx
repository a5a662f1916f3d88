// A test-only host for the place objects view and the containers page, which
// the Site screen mounts; built by the browser test and served on the
// bridge's origin; nothing of it ships. #vue/<place>, #contenants/<id>.
import { createRoot } from 'react-dom/client';
import { demarrerTerritoire } from '../../../src/client/territoire';
import { PageContenant } from '../../../src/ecrans/site/PageContenant';
import { VueObjetsLieu } from '../../../src/ecrans/site/VueObjetsLieu';

function Hote() {
  const [vue, id] = location.hash.slice(1).split('/');
  if (vue === 'contenants') return <PageContenant ouvert={Number(id)} retour={() => {}} />;
  return <VueObjetsLieu habitationId={Number(id)} />;
}

void demarrerTerritoire().catch(() => {}).finally(() => createRoot(document.getElementById('racine')!).render(<Hote />));
