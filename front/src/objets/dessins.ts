// The drawing catalogue: how each kind is drawn on a room's plan and model
// (theme and colour, anchoring, wall height, outbuildings, common kinds,
// preferred rooms, picture size). Kinds without a row of preferred rooms
// follow the object catalogue's own; pictures not supplied give the
// generated icon, sized as the icons are.
export const THEMES = ["securite", "coupures", "electricite", "eau", "chauffage", "cuisine", "secours", "numerique", "reserves", "animaux", "caches", "communication", "survie", "soins", "hygiene", "outils", "jardin", "mobilite", "famille"] as const;
export type Theme = (typeof THEMES)[number];
export const COULEURS_THEMES: Record<Theme, string> = {
  securite: "#c0392b",
  coupures: "#7a5a1e",
  electricite: "#b07d00",
  eau: "#2a73b8",
  chauffage: "#cc5a17",
  cuisine: "#3d8559",
  secours: "#2f7d73",
  numerique: "#5b57b8",
  reserves: "#8a6a3a",
  animaux: "#9a5b3c",
  caches: "#6d5d4b",
  communication: "#1f7a99",
  survie: "#4e6b3a",
  soins: "#b8325e",
  hygiene: "#5f78ad",
  outils: "#5c6470",
  jardin: "#6f8f22",
  mobilite: "#2c5f8a",
  famille: "#b85a9c",
};
export type Ancrage = 'sol' | 'plan' | 'mur' | 'plafond';
// The kinds of each theme, in the catalogue's order.
export const GENRES_PAR_THEME: Partial<Record<Theme, string[]>> = {
  secours: ["panneau-solaire", "batterie-domestique", "kit-solaire", "batterie-12v", "eolienne", "chargeur-telephone", "adaptateur-usb", "adaptateur-usb-c", "cable-usb-c", "cable-usb-c-usb-c", "cable-micro-usb", "chargeur-solaire", "chargeur-manivelle", "piles-rechargeables", "chargeur-piles", "convertisseur-12v", "lampe-frontale", "lampe-torche", "lanterne", "lanterne-solaire", "lampe-dynamo", "lampe-petrole", "allumettes", "briquet-bic", "batons-lumineux"],
  electricite: ["rallonge"],
  eau: ["bidon-eau", "gourde", "pastilles-eau", "javel", "filtre-gravite", "paille-filtrante", "sterilisateur-uv", "citerne-souple", "poche-baignoire", "pompe-manuelle", "bottes-waders", "gilet-sauvetage", "embarcation-gonflable"],
  reserves: ["conserves", "aliments-secs", "lyophilises", "rations-combat", "barres-rations", "epicerie", "lait-longue-conservation", "compotes", "fruits-secs", "biscuits", "barres-cereales", "oleagineux", "oeufs-poudre", "lait-infantile", "petits-pots", "seaux-alimentaires", "cartouches-gaz", "popote", "couverts", "tablettes-combustibles", "alcool-bruler", "glaciere", "cocotte-fonte", "marmite-norvegienne", "rechaud-bois", "four-solaire", "barbecue", "charbon-bois", "casier-vin", "caisse-vin", "bouteille-isotherme", "thermometre-frigo", "sacs-zip-aluminium", "cafe", "the", "chocolat", "nouilles-instantanees"],
  cuisine: ["ouvre-boite", "moulin-cereales", "sterilisateur-bocaux", "deshydrateur", "machine-sous-vide"],
  chauffage: ["bouillotte", "petrole-lampant", "cuve-gaz-aerienne", "cuve-gaz-enterree"],
  caches: ["malle-securite", "coffre-enterre", "fut-etanche", "caisse-etanche", "caisse-metallique", "caisse-rangement", "etageres-reserves", "cachette", "tube-cache"],
  communication: ["antenne-lora", "noeud-lora", "telephone-secours", "telephone-satellite", "balise-detresse", "radio-cb", "radio-amateur", "recepteur-ondes-courtes", "antenne-radio", "sac-faraday", "megaphone", "boussole", "carte-papier", "porte-cartes", "gps-randonnee", "jumelles", "carnet-crayon", "barometre", "montre-aiguilles"],
  numerique: ["disque-sauvegarde", "liseuse", "routeur-local"],
  survie: ["sac-a-dos", "couteau-survie", "machette", "scie-pliante", "pierre-feu", "allume-feu", "briquet-tempete", "kit-survie", "couverture-survie", "couvertures", "sac-couchage", "tapis-sol", "sac-bivouac", "hamac", "moustiquaire", "tente", "bache", "vetements-chauds", "vetement-pluie", "chaussures-solides", "chaufferettes", "batons-marche", "kit-peche", "pierre-aiguiser", "miroir-signalisation", "panneau-signalisation", "loupe-fresnel"],
  soins: ["trousse-secours", "pansements", "gants-nitrile", "ciseaux-pince", "poche-froid", "kit-dentaire", "manuel-secourisme", "trousse-trauma", "garrot", "pansement-compressif", "pansements-hemostatiques", "attelle", "masque-insufflation", "defibrillateur", "civiere", "medicaments", "pilulier", "pochette-isotherme", "sels-rehydratation", "comprimes-iode", "complements-vitamines", "thermometre", "oxymetre", "tensiometre", "lecteur-glycemie", "lunettes-rechange", "lentilles-contact", "appareils-auditifs", "aides-marche", "concentrateur-oxygene", "appareil-ppc", "masques", "repulsif-insectes", "tire-tique", "creme-solaire", "chapeau-soleil", "lunettes-soleil", "brumisateur"],
  hygiene: ["savon", "savon-liquide", "gel-hydroalcoolique", "shampoing", "dentifrice", "brosse-dents", "papier-toilette", "sacs-poubelle", "protections-periodiques", "couches", "lingettes", "trousse-toilette", "seau-toilette", "sacs-hygieniques", "douche-solaire", "lessive-manuelle", "lessive", "liquide-vaisselle", "sciure", "bassine-pliable"],
  securite: ["sifflet", "gilet-reflechissant", "sacs-etanches", "tissu-signalement", "copies-papiers", "argent-liquide", "double-cles", "carte-identite", "passeport", "permis-conduire", "permis-chasse", "livret-famille", "carnet-sante", "justificatif-domicile", "masque-gaz", "combinaison-protection", "lunettes-protection", "protections-auditives", "bouchons-oreilles", "casque-protection", "dosimetre", "alarme-autonome", "alarme-mecanique", "camera-surveillance", "vision-nocturne", "volets-barreaux", "cadenas", "chaines", "antivol", "boite-a-cle", "arme-longue", "arme-poing", "munitions", "arc-arbalete", "aerosol-defense", "lance-pierre", "lampe-stroboscopique"],
  outils: ["couteau", "pince-multifonction", "cordelette", "corde-escalade", "baudrier", "gants-travail", "pelle", "hache", "scie", "pied-de-biche", "merlin-coins", "tronconneuse", "visseuse", "escabeau", "echelle-simple", "echelle-telescopique", "sangles", "kit-couture", "kit-reparation", "pioche"],
  coupures: ["cles-coupure"],
  jardin: ["semences", "outils-jardin", "bacs-culture", "mini-serre", "composteur", "arrosoir", "brouette", "ruche"],
  animaux: ["nourriture-animaux", "caisse-transport", "trousse-animaux", "poules", "clapier"],
  mobilite: ["voiture", "velo", "remorque-velo", "chariot-pliant", "kit-voiture", "booster-batterie", "pompe-siphon", "chaines-neige", "stabilisateur-carburant", "carburant", "kit-crevaison", "fusees-detresse"],
  famille: ["jeux-livres", "jeu-de-cartes", "doudou", "porte-bebe", "biberon", "tetine"],
};
const SOL = new Set(["panneau-solaire", "batterie-domestique", "kit-solaire", "batterie-12v", "eolienne", "rallonge", "bidon-eau", "javel", "citerne-souple", "poche-baignoire", "pompe-manuelle", "bottes-waders", "embarcation-gonflable", "seaux-alimentaires", "glaciere", "rechaud-bois", "four-solaire", "barbecue", "charbon-bois", "casier-vin", "caisse-vin", "petrole-lampant", "cuve-gaz-aerienne", "cuve-gaz-enterree", "malle-securite", "coffre-enterre", "fut-etanche", "caisse-etanche", "caisse-metallique", "caisse-rangement", "etageres-reserves", "tube-cache", "antenne-lora", "antenne-radio", "sac-a-dos", "machette", "couvertures", "sac-couchage", "tapis-sol", "sac-bivouac", "hamac", "moustiquaire", "tente", "bache", "chaussures-solides", "batons-marche", "civiere", "aides-marche", "concentrateur-oxygene", "papier-toilette", "seau-toilette", "douche-solaire", "lessive-manuelle", "sciure", "arme-longue", "pelle", "hache", "scie", "merlin-coins", "tronconneuse", "escabeau", "echelle-simple", "echelle-telescopique", "outils-jardin", "bacs-culture", "mini-serre", "composteur", "arrosoir", "brouette", "ruche", "nourriture-animaux", "caisse-transport", "poules", "clapier", "voiture", "velo", "remorque-velo", "chariot-pliant", "kit-voiture", "booster-batterie", "chaines-neige", "porte-bebe", "bassine-pliable", "pioche", "carburant", "kit-crevaison"]);
const MURS: Record<string, number> = {"gilet-sauvetage": 0.55, "cachette": 0.5, "defibrillateur": 0.5, "masque-gaz": 0.5, "alarme-autonome": 0.25, "camera-surveillance": 0.2, "volets-barreaux": 0.65, "boite-a-cle": 0.45, "arc-arbalete": 0.6, "cles-coupure": 0.6, "barometre": 0.55};
const DEPENDANCES = new Set(["panneau-solaire", "batterie-domestique", "kit-solaire", "batterie-12v", "eolienne", "rallonge", "convertisseur-12v", "bidon-eau", "citerne-souple", "pompe-manuelle", "embarcation-gonflable", "glaciere", "rechaud-bois", "four-solaire", "barbecue", "charbon-bois", "petrole-lampant", "cuve-gaz-aerienne", "cuve-gaz-enterree", "malle-securite", "coffre-enterre", "fut-etanche", "caisse-etanche", "caisse-metallique", "caisse-rangement", "etageres-reserves", "tube-cache", "antenne-lora", "antenne-radio", "machette", "tente", "bache", "civiere", "douche-solaire", "alarme-mecanique", "camera-surveillance", "cadenas", "chaines", "antivol", "boite-a-cle", "arc-arbalete", "pelle", "hache", "scie", "merlin-coins", "tronconneuse", "visseuse", "escabeau", "echelle-simple", "echelle-telescopique", "outils-jardin", "bacs-culture", "mini-serre", "composteur", "arrosoir", "brouette", "ruche", "caisse-transport", "poules", "clapier", "voiture", "velo", "remorque-velo", "chariot-pliant", "kit-voiture", "booster-batterie", "pompe-siphon", "chaines-neige", "pioche", "stabilisateur-carburant", "carburant", "kit-crevaison", "fusees-detresse"]);
const COURANTS = new Set(["kit-solaire", "lampe-frontale", "filtre-gravite", "conserves", "seaux-alimentaires", "cartouches-gaz", "cuve-gaz-aerienne", "cuve-gaz-enterree", "malle-securite", "coffre-enterre", "fut-etanche", "caisse-etanche", "caisse-rangement", "antenne-lora", "noeud-lora", "telephone-secours", "telephone-satellite", "boussole", "carte-papier", "porte-cartes", "sac-a-dos", "couteau-survie", "pierre-feu", "couverture-survie", "sac-couchage", "trousse-secours", "trousse-trauma", "medicaments", "savon", "gel-hydroalcoolique", "papier-toilette", "seau-toilette", "couteau", "pince-multifonction", "semences", "outils-jardin", "voiture", "velo", "kit-voiture", "jeux-livres", "jeu-de-cartes", "doudou"]);
type Autre = { theme: Theme; ancrage: Ancrage; y?: number; courant?: boolean; h?: number; r?: number };
// The further kinds, beside the house equipments.
const AUTRES: Record<string, Autre> = {
  "couverture-anti-feu": { theme: "securite", ancrage: "mur", y: 0.5, courant: true },
  "detecteur-chaleur": { theme: "securite", ancrage: "plafond" },
  "detecteur-gaz": { theme: "securite", ancrage: "mur", y: 0.4 },
  "echelle-evacuation": { theme: "securite", ancrage: "sol" },
  "coffre-fort": { theme: "securite", ancrage: "sol" },
  "coffre-armes": { theme: "securite", ancrage: "sol", h: 0.42, r: 0.541015625 },
  "eclairage-detection": { theme: "securite", ancrage: "mur", y: 0.3 },
  "serrure": { theme: "securite", ancrage: "mur", y: 0.6 },
  "fixation-meubles": { theme: "securite", ancrage: "mur", y: 0.45 },
  "ruban-adhesif": { theme: "securite", ancrage: "sol" },
  "barre-appui": { theme: "securite", ancrage: "mur", y: 0.6 },
  "inverseur-source": { theme: "coupures", ancrage: "mur", y: 0.52 },
  "differentiel": { theme: "electricite", ancrage: "mur", y: 0.52, courant: true },
  "parafoudre": { theme: "electricite", ancrage: "mur", y: 0.52 },
  "multiprise": { theme: "electricite", ancrage: "sol", courant: true },
  "borne-recharge": { theme: "electricite", ancrage: "mur", y: 0.55 },
  "testeur-tension": { theme: "electricite", ancrage: "plan" },
  "detecteur-fuite": { theme: "eau", ancrage: "sol", courant: true },
  "clapet-anti-retour": { theme: "eau", ancrage: "sol" },
  "pompe-relevage": { theme: "eau", ancrage: "sol", courant: true },
  "batardeau": { theme: "eau", ancrage: "sol", courant: true },
  "sacs-sable": { theme: "eau", ancrage: "sol" },
  "cuve-eau-pluie": { theme: "eau", ancrage: "sol" },
  "chauffage-appoint": { theme: "chauffage", ancrage: "sol", courant: true },
  "cuve-fioul": { theme: "chauffage", ancrage: "sol" },
  "bouteille-gaz": { theme: "chauffage", ancrage: "sol", courant: true },
  "bois-chauffage": { theme: "chauffage", ancrage: "sol" },
  "ventilateur": { theme: "chauffage", ancrage: "sol" },
  "climatiseur": { theme: "chauffage", ancrage: "mur", y: 0.19 },
  "lave-linge": { theme: "cuisine", ancrage: "sol" },
  "seche-linge": { theme: "cuisine", ancrage: "sol" },
  "lave-vaisselle": { theme: "cuisine", ancrage: "sol" },
  "groupe-electrogene": { theme: "secours", ancrage: "sol", courant: true, h: 0.3, r: 1.1301115241635689 },
  "piles": { theme: "secours", ancrage: "plan" },
  "bougies": { theme: "secours", ancrage: "plan" },
  "talkie-walkie": { theme: "numerique", ancrage: "plan" },
  "filtre-eau": { theme: "reserves", ancrage: "plan" },
  "boite-a-outils": { theme: "reserves", ancrage: "sol" },
};
const ECHANTILLONS: Record<string, { pieces: string[]; h: number; r: number }> = {
  "panneau-solaire": { pieces: ["garage", "cellier", "exterieur"], h: 0.3, r: 1.01 },
  "conserves": { pieces: ["cellier", "cuisine", "cave"], h: 0.12, r: 0.64 },
  "lampe-frontale": { pieces: ["entree", "chambre", "chambre-enfant"], h: 0.08, r: 1.34 },
  "gilet-sauvetage": { pieces: ["entree", "garage"], h: 0.26, r: 0.78 },
  "poche-baignoire": { pieces: ["salle-de-bain"], h: 0.2, r: 1.2 },
};

export type EntreeDessin = {
  theme: Theme;
  ancrage: Ancrage;
  y: number | null;
  pieces: string[];
  dependance: boolean;
  courant: boolean;
  h: number;
  r: number;
};

// A generated icon counts as 0.13 of a room's height, as wide as high.
export const TAILLE_ICONE = { h: 0.13, r: 1 };

const THEME_DE = new Map<string, Theme>();
for (const [theme, genres] of Object.entries(GENRES_PAR_THEME)) for (const g of genres!) THEME_DE.set(g, theme as Theme);

// The drawing of a kind; null for a kind the drawing catalogue does not know.
export function entreeDessin(genre: string, piecesCatalogue: string[] = []): EntreeDessin | null {
  const autre = AUTRES[genre];
  const theme = THEME_DE.get(genre) ?? autre?.theme;
  if (!theme) return null;
  const y = MURS[genre] ?? autre?.y ?? null;
  const ancrage: Ancrage = autre?.ancrage ?? (y != null ? 'mur' : SOL.has(genre) ? 'sol' : 'plan');
  const echantillon = ECHANTILLONS[genre];
  return {
    theme,
    ancrage,
    y,
    pieces: (echantillon?.pieces ?? piecesCatalogue).slice(0, 3),
    dependance: DEPENDANCES.has(genre),
    courant: COURANTS.has(genre) || !!autre?.courant,
    h: echantillon?.h ?? autre?.h ?? TAILLE_ICONE.h,
    r: echantillon?.r ?? autre?.r ?? TAILLE_ICONE.r,
  };
}

export const GENRES_DESSINES: string[] = [...THEME_DE.keys(), ...Object.keys(AUTRES)];

// The back end's catalogue with each kind's drawing.
export function joindreDessins<G extends { genre: string; pieces: string[] }>(
  catalogue: G[],
): (G & { dessin: EntreeDessin | null })[] {
  return catalogue.map((g) => ({ ...g, dessin: entreeDessin(g.genre, g.pieces) }));
}

// The drawn kinds as the place model editor takes them, plugged in at start.
export function brancherDessinsEditeur(brancher: (sortes: { genre: string; h: number; r: number; ancrage: Ancrage; y?: number; theme: string; courant?: boolean }[]) => void) {
  brancher(
    GENRES_DESSINES.map((genre) => {
      const d = entreeDessin(genre)!;
      return { genre, h: d.h, r: d.r, ancrage: d.ancrage, theme: d.theme, courant: d.courant, ...(d.y != null ? { y: d.y } : {}) };
    }),
  );
}

// The line drawing of a generated icon, one per theme, from the page's icon set.
export const ICONES_THEMES: Record<Theme, string> = {
  securite: 'consignes',
  coupures: 'outil',
  electricite: 'pile',
  eau: 'eau',
  chauffage: 'feu',
  cuisine: 'bocal',
  secours: 'pile',
  numerique: 'calculateurs',
  reserves: 'conserve',
  animaux: 'patte',
  caches: 'inventaire',
  communication: 'messagerie',
  survie: 'carte',
  soins: 'soin',
  hygiene: 'hygiene',
  outils: 'outil',
  jardin: 'potager',
  mobilite: 'trace',
  famille: 'planfamilial',
};
