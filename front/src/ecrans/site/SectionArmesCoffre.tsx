// On a safe's page, in France: the weapons the household declared and what
// the storage rules ask of them, when it declared any.
import { api } from '../../client/api';
import { useTerritoire } from '../../client/territoire';
import { useLecture } from '../../composants/lecture';
import { t } from '../../langues';
import type { CibleEtape } from '../../navigation/cibles';
import { BilanArmes, bilanNonVide, type Bilan } from '../inventaire/armes/BilanArmes';

export function SectionArmesCoffre({ ouvrirCible }: { ouvrirCible?: (c: CibleEtape) => void }) {
  const territoire = useTerritoire();
  if (territoire.id !== 'fr') return null;
  return <Section ouvrirCible={ouvrirCible} />;
}

function Section({ ouvrirCible }: { ouvrirCible?: (c: CibleEtape) => void }) {
  const [lecture] = useLecture(() => api.bilanArmes<Bilan>(), 'bilan_armes');
  if (lecture.etat !== 'ok' || !bilanNonVide(lecture.valeur)) return null;
  return (
    <section className="armes-coffre">
      <h3>{t.armes.sectionCoffre}</h3>
      <BilanArmes bilan={lecture.valeur} ouvrirEtape={ouvrirCible} />
    </section>
  );
}
