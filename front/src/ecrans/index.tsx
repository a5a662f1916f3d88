// One screen per page id.
import { lazy, type ComponentType } from 'react';
import type { Operations } from '../cadre/operations';
import type { CibleLieu } from '../navigation/cibles';
import type { CiblePlansCrise } from './planscrise/types';
import type { IdPage } from '../navigation/pages';

// `cible` is the place and tab the frame was asked to open, for the screens that take one;
// `ciblePlan` the place and scenario the crisis plans were opened on.
type Ecran = ComponentType<{ ops: Operations; onglet?: string; cible?: CibleLieu; ciblePlan?: CiblePlansCrise }>;
export const ECRANS: Record<IdPage, Ecran> = {
  accueil: lazy(() => import('./accueil/PageAccueil')),
  foyer: lazy(() => import('./foyer/PageFoyer')),
  situation: lazy(() => import('./situation/PageSituation')),
  messagerie: lazy(() => import('./messagerie/PageMessagerie')),
  parametres: lazy(() => import('./parametres/PageParametres')),
  inventaire: lazy(() => import('./inventaire/PageInventaire')),
  site: lazy(() => import('./site/PageSite')),
  plans: lazy(() => import('./plans/PagePlans')),
  planscrise: lazy(() => import('./planscrise/PlansCrise')),
  checklists: lazy(() => import('./checklists/CheckLists')),
  planfamilial: lazy(() => import('./planfamilial/PlanFamilial')),
  calculateurs: lazy(() => import('./calculateurs/Calculateurs')),
  carte: lazy(() => import('./carte/Carte')),
  secours: lazy(() => import('./secours/PremiersSecours')),
  assistant: lazy(() => import('./assistant/Assistant')),
  bibliotheque: lazy(() => import('./Bibliotheque')),
  sources: lazy(() => import('./Sources')),
  ressources: lazy(() => import('./ressources/PageRessources')),
  consignes: lazy(() => import('./consignes/PageConsignes')),
  carnet: lazy(() => import('./carnet/CarnetDeBord')),
  projet: lazy(() => import('./Projet')),
  boutique: lazy(() => import('./Boutique')),
  nouveautes: lazy(() => import('./Nouveautes')),
  guide: lazy(() => import('./Guide')),
};
