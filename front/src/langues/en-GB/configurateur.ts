import type { Textes } from '../fr';
import type { Partiel } from '../fusion';

export const configurateur: Partiel<Textes['configurateur']> = {
  niveaux: { cave: 'Storage cellar' },
  pieces: {
    cave: 'Cellar or basement',
    caveImmeuble: 'Storage cellar in the building',
  },
  batiment: {
    appartement: 'A flat',
    protection: 'Protection against water (flood barrier, non-return valve)',
  },
  questions: {
    chaudiere: 'Does the home have a boiler?',
    'tableau-electrique': 'Do you know where the fuse box is?',
    'vanne-eau': 'Do you know where the stopcock is?',
    gaz: 'Is the home connected to mains gas (a gas shut-off valve)?',
    'detecteur-fumee': 'Do you have smoke alarms?',
    'detecteur-co': 'Do you have a carbon monoxide alarm?',
    sacs: 'Where do you keep the grab bags?',
  },
  carburants: { fioul: 'Oil' },
  foyers: { ferme: 'Wood burner or insert', 'sans-conduit': 'Flueless heater' },
  bilan: {
    manquants: {
      'detecteur-fumee': 'No smoke alarm: every home must have one (sheet 33).',
      'detecteur-co': 'No carbon monoxide alarm, although the home burns fuel.',
      'tableau-electrique': 'The fuse box is not located.',
      'vanne-eau': 'The stopcock is not located.',
      sacs: 'The grab bags have no place.',
    },
  },
  pourquoi: {
    'detecteur-fumee': 'Smoke seldom wakes a sleeping person; an alarm does.',
    'tableau-electrique': 'Switching off the electricity quickly protects against water, smoke or sparks.',
  },
  usages: {
    buanderie: "Utility room",
    cave: "Cellar",
    grenier: "Loft",
  },
  equipements: {
    chaudiere: "Boiler",
    poele: "Wood burner or insert",
    "detecteur-fumee": "Smoke alarm",
    "detecteur-co": "Carbon monoxide alarm",
    "tableau-electrique": "Fuse box",
    "vanne-eau": "Stopcock",
    sacs: "Grab bags",
    "ballon-eau-chaude": "Hot water cylinder",
    refrigerateur: "Fridge",
    "plaque-induction": "Induction hob",
    "plaque-gaz": "Gas hob",
    litiere: "Litter tray",
    niche: "Kennel",
    "detecteur-chaleur": "Heat alarm",
    "barre-appui": "Grab rail",
    multiprise: "Extension lead",
    "borne-recharge": "EV charge point",
    "clapet-anti-retour": "Non-return valve",
    "cuve-eau-pluie": "Water butt",
    "chauffage-appoint": "Portable heater",
    "cuve-fioul": "Oil tank",
    "bouteille-gaz": "Gas bottle",
    "seche-linge": "Tumble dryer",
    "coffre-armes": "Gun cabinet",
  },
  structures: {
    natures: {
      "mobil-home": "Static caravan",
      potager: "Vegetable patch",
      poulailler: "Hen house",
      cour: "Courtyard",
    },
  },
  maquette: {
    exempleRecherche: 'Extension lead, water leak, flood…',
    voisins: 'Neighbours',
  },
};
