// The calculators screen: needs, medicines, solar sizing, the vegetable
// garden and every hypothesis, each figure with its source. The back end
// computes; the page chooses the inputs and lays the answers out.
import { useEffect, useState } from 'react';
import { apiCalculateurs } from '../../client/api';
import { EntetePage } from '../../composants/EntetePage';
import { Onglets } from '../../composants/Onglets';
import { useOngletDemande } from '../../navigation/requetes';
import { texteErreur } from '../../coquille';
import { t } from '../../langues';
import { ListeHypotheses } from './Hypotheses';
import { OngletBesoins } from './OngletBesoins';
import { OngletMedicaments } from './OngletMedicaments';
import { OngletPotager } from './OngletPotager';
import { OngletSolaire } from './OngletSolaire';
import type { CatalogueCalculateurs } from './types';
import './calculateurs.css';

const ONGLETS = ['besoins', 'medicaments', 'solaire', 'potager', 'hypotheses'] as const;
type Onglet = (typeof ONGLETS)[number];
const AVEC_CATALOGUE: readonly Onglet[] = ['besoins', 'solaire', 'hypotheses'];

export default function Calculateurs() {
  const x = t.calculateurs;
  const [onglet, setOnglet] = useOngletDemande('calculateurs', ONGLETS, 'besoins');
  const [catalogue, setCatalogue] = useState<CatalogueCalculateurs | null>(null);
  const [erreur, setErreur] = useState<string | null>(null);

  useEffect(() => {
    apiCalculateurs.catalogue<CatalogueCalculateurs>().then(setCatalogue, (e) => setErreur(texteErreur(e)));
  }, []);

  // Without the catalogue, only the tabs that read their own commands stay.
  const offerts = erreur ? ONGLETS.filter((o) => !AVEC_CATALOGUE.includes(o)) : ONGLETS;
  const actif = (offerts as readonly string[]).includes(onglet) ? (onglet as Onglet) : offerts[0];
  const aSourcer = catalogue?.hypotheses.filter((h) => h.nature === 'a_sourcer').length ?? 0;

  return (
    <div className="page ecran-calculateurs">
      <EntetePage section="06" nom={t.app.groupes.preparation} titre={t.app.pages.calculateurs.titre}>
        <p>{x.intro}</p>
      </EntetePage>
      {erreur && <p className="bandeau alerte" role="alert">{x.catalogueEchec(erreur)}</p>}
      <Onglets
        onglets={offerts}
        actif={actif}
        choisir={setOnglet}
        libelle={(o) => x.onglets[o]}
        badge={(o) => (o === 'hypotheses' ? { n: aSourcer, titre: x.badgeASourcer(aSourcer) } : null)}
        aria={x.ongletsAria}
      />
      {actif === 'besoins' && catalogue && <OngletBesoins catalogue={catalogue} />}
      {actif === 'medicaments' && <OngletMedicaments />}
      {actif === 'solaire' && catalogue && <OngletSolaire catalogue={catalogue} />}
      {actif === 'potager' && <OngletPotager />}
      {actif === 'hypotheses' && catalogue && (
        <div className="onglet-hypotheses">
          <p className="note">{x.hypotheses.note(catalogue.a_sourcer)}</p>
          <ListeHypotheses hypotheses={catalogue.hypotheses} titre={x.hypotheses.titre} />
        </div>
      )}
    </div>
  );
}
