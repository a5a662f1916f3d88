// The French dictionary: the reference tree whose type every other language follows.
import { api } from './api';
import { app } from './app';
import { commun } from './commun';
import { configurateur } from './configurateur';
import { gestionStocks } from './gestionStocks';
import { horloge } from './horloge';
import { moteur } from './moteur';
import { objets } from './objets';
import {
  aides, appareil, barreAppareil, dialogues, entetePage, exportFichier, feuilleImpression, lancement, liste,
  palette, partageCatalogue, reglagesSecurite,
} from './petits';
import { premiersSecours } from './premiersSecours';
import { impressionPlanFamilial, planFamilial } from './planFamilial';
import { codeObligatoire, ecranVerrou, nouvelleVersion, sosRapide } from './verrou';

export const fr = {
  commun, app, api, lancement, entetePage, dialogues, feuilleImpression, liste, appareil, barreAppareil, palette,
  exportFichier, aides, partageCatalogue, reglagesSecurite, horloge, configurateur, objets, gestionStocks,
  premiersSecours,
  moteur, planFamilial, impressionPlanFamilial,
  codeObligatoire, ecranVerrou, sosRapide, nouvelleVersion,
};

export type Textes = typeof fr;
