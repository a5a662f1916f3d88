// The family emergency plan: who to call, who does what, where to meet, the
// children's schools and how the household communicates; shown as a diagram,
// edited in five sub-tabs, printed on one sheet or as wallet cards.
import { useCallback, useEffect, useState } from 'react';
import { useTerritoire } from '../../client/territoire';
import { EcranVide } from '../../composants/EcranVide';
import { EntetePage } from '../../composants/EntetePage';
import { imprimer } from '../../composants/impression';
import { formatParDefaut } from '../../composants/papier';
import { texteErreur } from '../../coquille';
import { t } from '../../langues';
import { ONGLETS } from '../../navigation/pages';
import { useOngletDemande } from '../../navigation/requetes';
import { OngletCommunication } from './CommunicationPlan';
import { OngletContacts } from './Contacts';
import { chargerEnsemble, type Ensemble } from './donnees';
import { OngletEcoles } from './Ecoles';
import { DocumentsImprimes } from './Impression';
import { LienSource } from './LienSource';
import { estPersonne } from './logique';
import { OngletRendezVous } from './RendezVous';
import { OngletRoles } from './Roles';
import { Schema } from './Schema';
import './planfamilial.css';

const ONGLETS_PLAN = ONGLETS.planfamilial ?? [];

export default function PlanFamilial() {
  const textes = t.planFamilial;
  const territoire = useTerritoire();
  const [ensemble, setEnsemble] = useState<Ensemble | null>(null);
  const [erreur, setErreur] = useState<string | null>(null);
  const [alerte, setAlerte] = useState<string | null>(null);
  const [onglet, setOnglet] = useOngletDemande('planfamilial', ONGLETS_PLAN, 'contacts');
  const [mode, setMode] = useState<'plan' | 'cartes'>('plan');

  const recharger = useCallback(async () => {
    const r = await chargerEnsemble();
    setErreur(r.erreur);
    if (r.ensemble) setEnsemble(r.ensemble);
  }, []);
  useEffect(() => {
    void recharger();
  }, [recharger]);
  const signaler = useCallback((e: unknown) => setAlerte(texteErreur(e)), []);
  const rechargerSansAttendre = useCallback(() => void recharger(), [recharger]);

  const lancerImpression = (m: 'plan' | 'cartes') => {
    setMode(m);
    window.setTimeout(() => {
      void imprimer(m === 'plan' ? textes.titreFiche : textes.titreCartes, {
        format: formatParDefaut(territoire.id),
        territoire: territoire.id,
      }).catch(signaler);
    }, 50);
  };

  const entete = (
    <EntetePage section="05" nom={t.app.groupes.preparation} titre={t.app.pages.planfamilial.titre}>
      <p>{textes.introduction}</p>
    </EntetePage>
  );
  if (erreur !== null || !ensemble) {
    return (
      <div className="page ecran-planfamilial">
        {entete}
        {erreur !== null && <p className="bandeau alerte" role="alert">{erreur}</p>}
      </div>
    );
  }

  const { plan, catalogue, membres } = ensemble;
  const horsZone = plan.contacts.filter((c) => c.hors_zone).length;
  const bases = plan.rendez_vous.filter((p) => p.niveau === 'base-arriere').length;
  const vide = plan.contacts.length === 0 && plan.rendez_vous.length === 0 && plan.roles.length === 0;
  const ouvrir = (o: string) => setOnglet(o);

  return (
    <div className="page ecran-planfamilial">
      {entete}
      {alerte && (
        <p className="bandeau alerte" role="alert" onClick={() => setAlerte(null)}>
          {alerte}
        </p>
      )}
      <div className="resume-plan">
        <p>
          {textes.resume.contacts(plan.contacts.length, horsZone)}
          <br />
          {textes.resume.points(plan.rendez_vous.length, bases, plan.roles.length)}
        </p>
        <div className="actions">
          <button type="button" onClick={() => lancerImpression('plan')}>{textes.imprimerFiche}</button>
          <button type="button" disabled={membres.length === 0} onClick={() => lancerImpression('cartes')}>
            {textes.imprimerCartes}
          </button>
        </div>
      </div>
      {vide ? (
        <EcranVide image="plan" compact>
          <h2>{textes.vide.titre}</h2>
          <p>{textes.vide.texte}</p>
        </EcranVide>
      ) : (
        <Schema
          points={plan.rendez_vous}
          niveaux={catalogue.niveaux}
          contacts={plan.contacts}
          roles={plan.roles}
          personnes={membres.filter(estPersonne).length}
          ouvrir={ouvrir}
        />
      )}
      <div className="onglets-plan-familial" role="tablist" aria-label={textes.onglets.aria}>
        {ONGLETS_PLAN.map((o) => (
          <button key={o} type="button" role="tab" aria-selected={onglet === o} onClick={() => setOnglet(o)}>
            {textes.onglets[o]}
          </button>
        ))}
      </div>
      <div role="tabpanel" aria-label={textes.onglets[onglet]}>
        {onglet === 'contacts' && <OngletContacts contacts={plan.contacts} recharger={rechargerSansAttendre} signaler={signaler} />}
        {onglet === 'roles' && (
          <OngletRoles
            roles={plan.roles}
            taches={catalogue.taches}
            membres={membres}
            contacts={plan.contacts}
            recharger={rechargerSansAttendre}
            signaler={signaler}
          />
        )}
        {onglet === 'rendez-vous' && (
          <OngletRendezVous
            points={plan.rendez_vous}
            niveaux={catalogue.niveaux}
            elements={ensemble.elements}
            habitations={ensemble.habitations}
            lieuxAbsents={ensemble.lieuxAbsents}
            contacts={plan.contacts}
            recharger={rechargerSansAttendre}
            signaler={signaler}
          />
        )}
        {onglet === 'ecoles' && (
          <OngletEcoles
            ecoles={plan.etablissements}
            membres={membres}
            rappels={catalogue.rappels}
            recharger={rechargerSansAttendre}
            signaler={signaler}
          />
        )}
        {onglet === 'communication' && (
          <OngletCommunication contacts={plan.contacts} communication={plan.communication} recharger={rechargerSansAttendre} />
        )}
      </div>
      <details className="rappels-plan">
        <summary>{textes.rappels.titre}</summary>
        <ul>
          {catalogue.rappels.map((r) => (
            <li key={r.texte}>
              <span className="etiquette-plan">{textes.rappels.etiquette}</span> {r.texte} <LienSource source={r.source} />
            </li>
          ))}
        </ul>
      </details>
      <DocumentsImprimes ensemble={ensemble} territoire={territoire} mode={mode} />
    </div>
  );
}
