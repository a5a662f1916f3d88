// The action plan: what is left to do, in the journey's order, and what is
// left to buy, most important first.
import { useRef } from 'react';
import type { Operations } from '../../cadre/operations';
import { api } from '../../client/api';
import { EntetePage } from '../../composants/EntetePage';
import { NoteAVenir, useLecture } from '../../composants/lecture';
import { t } from '../../langues';
import { ParcoursPreparation } from '../../parcours/Parcours';
import type { CibleParcours, EtatGeneral } from '../../parcours/regles-parcours';
import { NiveauPreparation } from '../miseEnPlace/NiveauPreparation';
import { ConseilsFoyer } from '../situation/ConseilsFoyer';
import { CoursesPrioritaires } from './CoursesPrioritaires';
import './plans.css';

export default function PagePlans({ ops }: { ops: Operations }) {
  const x = t.plans;
  const [lecture, relire] = useLecture(() => api.etatGeneral<EtatGeneral>(), 'etat_general');
  const achats = useRef<HTMLHeadingElement>(null);
  const etat = lecture.etat === 'ok' ? lecture.valeur : null;
  // The equipment step is carried out on this page: it scrolls to the shopping list.
  const ouvrir = (c: CibleParcours) => {
    if (c.page === 'plans') achats.current?.scrollIntoView({ behavior: 'smooth', block: 'start' });
    else ops.ouvrirEtape(c);
  };
  return (
    <div className="page page-plans">
      <EntetePage section={x.section} nom={x.nom} titre={x.titre}>
        <p>{x.intro}</p>
      </EntetePage>
      {lecture.etat === 'absente' && <NoteAVenir quoi={t.accueil.tableauDeBord} />}
      {etat && (
        <section className="reste-a-faire">
          <h2>{x.resteAFaire}</h2>
          <ParcoursPreparation etat={etat} ouvrir={ouvrir} />
        </section>
      )}
      <ConseilsFoyer ouvrirEtape={ouvrir} />
      <section className="reste-a-acheter">
        <h2 ref={achats}>{x.resteAAcheter}</h2>
        {etat && (
          <NiveauPreparation
            niveau={etat.equipement.niveau}
            couverts={etat.equipement.indispensables_couverts}
            total={etat.equipement.indispensables}
          />
        )}
        <CoursesPrioritaires ouvrirStocks={() => ops.ouvrirEtape({ page: 'inventaire', onglet: 'stocks' })} changement={() => void relire()} />
      </section>
    </div>
  );
}
