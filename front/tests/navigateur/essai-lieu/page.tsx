// A test-only host for the place objects view and the containers page, which
// the Site screen mounts; built by the browser test and served on the
// bridge's origin; nothing of it ships. #vue/<place>, #contenants/<id>;
// #decompte gives the test the dictated-consumption steps over the real
// client, as `window.essaiDecompte`.
import { createRoot } from 'react-dom/client';
import '../../../src/theme/theme.css';
import { appelsReels } from '../../../src/composants/DicteeConsommations';
import { annulerDecompte, decompter, lignesDuPanneau, type Interpretation } from '../../../src/composants/dictee-consommations';
import { demarrerTerritoire } from '../../../src/client/territoire';
import { PageContenant } from '../../../src/ecrans/site/PageContenant';
import { VueObjetsLieu } from '../../../src/ecrans/site/VueObjetsLieu';

declare global {
  interface Window {
    essaiDecompte?: {
      decompter: (r: Interpretation) => Promise<{ faits: number[]; erreur: string | null }>;
      annuler: () => Promise<void>;
    };
  }
}

let derniers: Awaited<ReturnType<typeof decompter>>['faits'] = [];
window.essaiDecompte = {
  decompter: async (r) => {
    const { faits, erreur } = await decompter(lignesDuPanneau(r), appelsReels);
    derniers = faits;
    return { faits: faits.map((f) => f.quantite), erreur: erreur == null ? null : String((erreur as Error).message ?? erreur) };
  },
  annuler: () => annulerDecompte(derniers, appelsReels),
};

function Hote() {
  const [vue, id] = location.hash.slice(1).split('/');
  if (vue === 'decompte') return <p id="decompte-pret">decompte</p>;
  if (vue === 'contenants') return <PageContenant ouvert={Number(id)} retour={() => {}} />;
  return <VueObjetsLieu habitationId={Number(id)} />;
}

void demarrerTerritoire().catch(() => {}).finally(() => createRoot(document.getElementById('racine')!).render(<Hote />));
