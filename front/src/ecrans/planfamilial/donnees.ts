// Everything the screen shows, loaded at once and reloaded after each change.
// Places and map elements belong to subsystems that may not be built yet:
// their absence is an empty list (and, for places, a note), never a failure.
import { api, apiPlanFamilial } from '../../client/api';
import { commandeAbsente } from '../../client/absente';
import { texteErreur } from '../../coquille';
import type { CataloguePlan, ElementCarte, Habitation, Membre, PlanFamilial } from './types';

export type Ensemble = {
  plan: PlanFamilial;
  catalogue: CataloguePlan;
  membres: Membre[];
  habitations: Habitation[];
  lieuxAbsents: boolean;
  elements: ElementCarte[];
};

export type Chargement = { ensemble: Ensemble; erreur: null } | { ensemble: null; erreur: string };

export async function chargerEnsemble(): Promise<Chargement> {
  const [plan, catalogue, membres, habitations, elements] = await Promise.allSettled([
    apiPlanFamilial.plan<PlanFamilial>(),
    apiPlanFamilial.catalogue<CataloguePlan>(),
    api.membres<Membre[]>(),
    api.habitations<Habitation[]>(),
    api.elementsCarte<ElementCarte[]>(),
  ]);
  const lieuxAbsents = habitations.status === 'rejected' && commandeAbsente(habitations.reason, 'habitations');
  for (const r of [plan, catalogue, membres, lieuxAbsents ? null : habitations]) {
    if (r?.status === 'rejected') return { ensemble: null, erreur: texteErreur(r.reason) };
  }
  if (plan.status !== 'fulfilled' || catalogue.status !== 'fulfilled' || membres.status !== 'fulfilled') {
    return { ensemble: null, erreur: '' };
  }
  return {
    erreur: null,
    ensemble: {
      plan: plan.value,
      catalogue: catalogue.value,
      membres: membres.value,
      habitations: habitations.status === 'fulfilled' ? habitations.value : [],
      lieuxAbsents,
      elements: elements.status === 'fulfilled' ? elements.value : [],
    },
  };
}
