// The British overlay: only what British usage words differently.
import type { Textes } from '../fr';
import type { Partiel } from '../fusion';
import { api } from './api';
import { app } from './app';
import { cave } from './cave';
import { gestionStocks } from './gestionStocks';
import { inventaire } from './inventaire';
import { moteur } from './moteur';
import { objets } from './objets';
import { partageCatalogue } from './petits';
import { impressionPlanFamilial, planFamilial } from './planFamilial';
import { premiersSecours } from './premiersSecours';

export const enGB: Partiel<Textes> = {
  app, api, partageCatalogue, objets, gestionStocks, moteur, planFamilial, impressionPlanFamilial, premiersSecours,
  inventaire, cave,
};
