// The British overlay: only what British usage words differently.
import type { Textes } from '../fr';
import type { Partiel } from '../fusion';
import { api } from './api';
import { app } from './app';
import { gestionStocks } from './gestionStocks';
import { objets } from './objets';
import { partageCatalogue } from './petits';
import { sosRapide } from './verrou';

export const enGB: Partiel<Textes> = { app, api, partageCatalogue, objets, gestionStocks, sosRapide };
