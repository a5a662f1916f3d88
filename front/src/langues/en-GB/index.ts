// The British overlay: only what British usage words differently.
import type { Textes } from '../fr';
import type { Partiel } from '../fusion';
import { api } from './api';
import { app } from './app';
import { besoins } from './besoins';
import { calculateurs } from './calculateurs';
import { cave } from './cave';
import { catalogueInventaire } from './catalogueInventaire';
import { entretien } from './entretien';
import { configurateur } from './configurateur';
import { foyer } from './foyer';
import { gestionStocks } from './gestionStocks';
import { inventaire } from './inventaire';
import { loisEtatsUnis } from './loisEtatsUnis';
import { miseEnPlace } from './miseEnPlace';
import { moteur } from './moteur';
import { notifications } from './notifications';
import { formulaireObjet } from './formulaireObjet';
import { objetsLieu } from './objetsLieu';
import { objets } from './objets';
import { outilsFoyer } from './outilsFoyer';
import { papiers } from './papiers';
import { parametres } from './parametres';
import { plansCrise } from './plansCrise';
import { partageCatalogue } from './petits';
import { impressionPlanFamilial, planFamilial } from './planFamilial';
import { premiersSecours } from './premiersSecours';
import { site } from './site';
import { support } from './support';
import { sosRapide } from './verrou';
import { accueil } from './accueil';
import { parcoursPreparation } from './parcoursPreparation';
import { plans } from './plans';
import { carteInondationLieu, situation } from './situation';
import { maison } from './maison';
import { assistant } from './assistant';
import { carteItineraireBase } from './itineraires';

export const enGB: Partiel<Textes> = {
  app, api, partageCatalogue, objets, formulaireObjet, gestionStocks, moteur, planFamilial, impressionPlanFamilial, premiersSecours,
  configurateur, foyer, papiers, outilsFoyer, miseEnPlace, parametres, notifications, loisEtatsUnis, sosRapide,
  plansCrise, catalogueInventaire,
  inventaire, cave, entretien, support, besoins, objetsLieu,
  calculateurs,
  site,
  accueil, parcoursPreparation, plans,
  situation, carteInondationLieu,
  maison,
  assistant,
  carteItineraireBase,
};
