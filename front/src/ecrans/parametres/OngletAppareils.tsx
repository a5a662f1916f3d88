// The Devices tab: how several devices of the household share the same data.
import type { Operations } from '../../cadre/operations';
import { t } from '../../langues';
import { demanderSectionGuide } from '../../navigation/requetes';
import { LiaisonAppareil } from '../liaison/LiaisonAppareil';
import { ouvrirOngletParametres } from './regles-parametres';

export function OngletAppareils({ ops }: { ops: Operations }) {
  const a = t.parametres.appareils;
  return (
    <div className="onglet-appareils">
      <section className="carte-reglage">
        <p>{a.intro}</p>
        <ol>{a.etapes.map((e) => <li key={e}>{e}</li>)}</ol>
        <p className="discret">{a.invites}</p>
        <p>{a.copie}</p>
        <div className="actions">
          <button type="button" className="lien" onClick={() => ouvrirOngletParametres('securite')}>{a.ouvrirSauvegarde}</button>
          <button
            type="button"
            className="lien"
            onClick={() => {
              demanderSectionGuide('plusieurs-appareils');
              ops.ouvrirPage('guide');
            }}
          >
            {a.modeEmploi}
          </button>
        </div>
      </section>
      <section className="carte-reglage">
        <LiaisonAppareil />
      </section>
    </div>
  );
}
