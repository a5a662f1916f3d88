// What the frame offers the screens: navigation operations and the callbacks
// named after what they open.
import type { CibleEtape, CibleLien } from '../navigation/cibles';
import type { IdPage, Mode } from '../navigation/pages';

export type Operations = {
  ouvrirPage: (id: IdPage) => void;
  choisirMode: (mode: Mode) => void;
  entrer: (mode: Mode, page?: IdPage) => void;
  ouvrirEtape: (cible: CibleEtape) => void;
  suivreCible: (page: IdPage, onglet?: string) => void;
  naviguerDepuisGuide: (cible: CibleLien) => void;
  ouvrirNotifications: (filtre?: 'tous' | 'operations' | 'preparation', nouveauRappel?: boolean) => void;
  ouvrirBriefing: () => void;
  lancerMiseEnPlace: () => void;
  eteindreAssistant: () => void;
  mode: Mode;
};
