// The American English dictionary, written against the French tree.
import type { Textes } from '../fr';
import { api } from './api';
import { app } from './app';
import { changementTerritoire } from './changementTerritoire';
import { commun } from './commun';
import { foyer } from './foyer';
import { horloge } from './horloge';
import { jeu } from './jeu';
import { loisEtatsUnis } from './loisEtatsUnis';
import { mesure } from './mesure';
import { miseEnPlace } from './miseEnPlace';
import { notifications } from './notifications';
import { outilsFoyer } from './outilsFoyer';
import { papiers } from './papiers';
import { parametres } from './parametres';
import { pdf } from './pdf';
import { photoMembre } from './photoMembre';
import { reglagesSecurite } from './reglagesSecurite';
import {
  aides, appareil, barreAppareil, dialogues, entetePage, exportFichier, feuilleImpression, lancement, liste,
  palette, partageCatalogue,
} from './petits';

export const en: Textes = {
  commun, app, api, lancement, entetePage, dialogues, feuilleImpression, liste, appareil, barreAppareil, palette,
  exportFichier, aides, partageCatalogue, reglagesSecurite, horloge,
  foyer, photoMembre, jeu, outilsFoyer, pdf, papiers, loisEtatsUnis, parametres, notifications, mesure, changementTerritoire,
  miseEnPlace,
};
