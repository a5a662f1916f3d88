// A test-only host for the place objects view, the containers page and the
// dictated-consumption panel, which their screens mount; built by the
// browser test and served on the bridge's origin; nothing of it ships.
// #vue/<place>, #contenants/<id>, #dictee/<place>, #stocks (the tab that
// mounts the dictation). The sentence reader of
// the dictation has no back end yet: here it answers the reading the test
// put in `window.lectureEssai`, and every taking goes to the real bridge.
import { useState } from 'react';
import { createRoot } from 'react-dom/client';
import '../../../src/theme/theme.css';
import { useDicteeConsommations } from '../../../src/composants/DicteeConsommations';
import type { Interpretation } from '../../../src/composants/dictee-consommations';
import { appelsReels } from '../../../src/composants/DicteeConsommations';
import { demarrerTerritoire } from '../../../src/client/territoire';
import { GestionStocks } from '../../../src/ecrans/inventaire/GestionStocks';
import { PageContenant } from '../../../src/ecrans/site/PageContenant';
import { VueObjetsLieu } from '../../../src/ecrans/site/VueObjetsLieu';

declare global {
  interface Window {
    lectureEssai?: Interpretation;
  }
}

function Dictee() {
  const [rafraichi, setRafraichi] = useState(0);
  const [texte, setTexte] = useState('');
  const dictee = useDicteeConsommations(() => setRafraichi((n) => n + 1), appelsReels, async () => window.lectureEssai!);
  return (
    <div>
      <input aria-label="phrase" value={texte} onChange={(e) => setTexte(e.target.value)} />
      <button type="button" onClick={() => void dictee.dicter(texte)}>dicter</button>
      <output id="rafraichi">{rafraichi}</output>
      {dictee.panneau}
    </div>
  );
}

function Hote() {
  const [vue, id] = location.hash.slice(1).split('/');
  if (vue === 'dictee') return <Dictee />;
  if (vue === 'stocks') return <GestionStocks />;
  if (vue === 'contenants') return <PageContenant ouvert={Number(id)} retour={() => {}} />;
  return <VueObjetsLieu habitationId={Number(id)} />;
}

void demarrerTerritoire().catch(() => {}).finally(() => createRoot(document.getElementById('racine')!).render(<Hote />));
