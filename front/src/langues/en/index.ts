// The American English dictionary, written against the French tree.
import type { Textes } from '../fr';
import { api } from './api';
import { app } from './app';
import { cave } from './cave';
import { commun } from './commun';
import { configurateur } from './configurateur';
import { gestionStocks } from './gestionStocks';
import { horloge } from './horloge';
import { inventaire } from './inventaire';
import { moteur } from './moteur';
import { objets } from './objets';
import {
  aides, appareil, barreAppareil, dialogues, entetePage, exportFichier, feuilleImpression, lancement, liste,
  palette, partageCatalogue, reglagesSecurite,
} from './petits';
import { premiersSecours } from './premiersSecours';
import { suivi } from './suivi';
import { visuels } from './visuels';
import { impressionPlanFamilial, planFamilial } from './planFamilial';

export const en: Textes = {
  commun, app, api, lancement, entetePage, dialogues, feuilleImpression, liste, appareil, barreAppareil, palette,
  exportFichier, aides, partageCatalogue, reglagesSecurite, horloge, configurateur, objets, gestionStocks,
  inventaire, cave, visuels, suivi,
  premiersSecours,
  moteur, planFamilial, impressionPlanFamilial,
};
