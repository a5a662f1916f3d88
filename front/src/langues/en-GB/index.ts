// The British overlay: only what British usage words differently.
import type { Textes } from '../fr';
import type { Partiel } from '../fusion';
import { api } from './api';
import { app } from './app';
import { moteur } from './moteur';
import { partageCatalogue } from './petits';
import { impressionPlanFamilial, planFamilial } from './planFamilial';

export const enGB: Partiel<Textes> = { app, api, partageCatalogue, moteur, planFamilial, impressionPlanFamilial };
