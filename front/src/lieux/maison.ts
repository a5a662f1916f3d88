// The house model rules shared by the screens that show a place: room kinds,
// the rooms a new place starts with, the room chosen for each equipment, the
// flags the rooms imply, what essential is missing, what a room suggests,
// room labels, and the buildings and outdoor areas around the home.
import type { Habitation, Piece, Structure } from './types';

export const USAGES = [
  'entree', 'sejour', 'cuisine', 'chambre', 'chambre-enfant', 'salle-de-bain', 'wc', 'bureau', 'buanderie', 'cellier',
  'cave', 'garage', 'atelier', 'grenier', 'exterieur', 'escalier', 'autre',
] as const;
export type Usage = (typeof USAGES)[number];

export const COULEURS_PIECES: Record<string, string> = {
  entree: '#efe3cf', sejour: '#f4e2bd', cuisine: '#e3edcd', chambre: '#d9e5f2', 'chambre-enfant': '#f3dbe6',
  'salle-de-bain': '#d3ecee', wc: '#e1ebee', bureau: '#e5def0', buanderie: '#dfe9e4', cellier: '#e6dccb',
  cave: '#cdbfa9', garage: '#d8d5cf', atelier: '#ded6c8', grenier: '#e8dcc4', exterieur: '#d6e8c4',
  escalier: '#e4dccf', autre: '#e9e6e1',
};

// ---------------------------------------------------------------- rooms

export const estPrincipale = (p: Piece) => !p.dependance && !p.combles;

export function piece(usage: string, niveau = 0, extra: Partial<Piece> = {}): Piece {
  return { niveau, usage, dependance: false, equipements: [], ...extra };
}

export function aEquipement(p: Piece, genre: string): boolean {
  return p.equipements.includes(genre);
}

export function ajouterEquipement(p: Piece, genre: string): Piece {
  return aEquipement(p, genre) ? p : { ...p, equipements: [...p.equipements, genre] };
}

// The kind, its positions and its units leave the room.
export function retirerEquipement(p: Piece, genre: string): Piece {
  if (!aEquipement(p, genre) && !(p.positions ?? []).some((x) => x.equipement === genre)) return p;
  const quantites = { ...(p.quantites ?? {}) };
  delete quantites[genre];
  return {
    ...p,
    equipements: p.equipements.filter((e) => e !== genre),
    positions: (p.positions ?? []).filter((x) => x.equipement !== genre),
    quantites,
  };
}

// The equipment of `source` poured into `cible`: units add up (a kind
// without a count stands for one unit), up to 10 000.
export function verserContenu(cible: Piece, source: Piece): Piece {
  let r = cible;
  for (const g of source.equipements) {
    const qSource = source.quantites?.[g];
    const qCible = r.quantites?.[g];
    const deja = aEquipement(r, g);
    r = ajouterEquipement(r, g);
    if (qSource !== undefined || (deja && qCible !== undefined)) {
      const total = Math.min(10000, (deja ? (qCible ?? 1) : 0) + (qSource ?? 1));
      r = { ...r, quantites: { ...(r.quantites ?? {}), [g]: total } };
    }
  }
  return r;
}

// ---------------------------------------------------------------- equipment placement

const PREFERENCES: Record<string, string[]> = {
  chaudiere: ['cave', 'buanderie', 'cellier', 'garage', 'cuisine'],
  poele: ['sejour'],
  'tableau-electrique': ['entree', 'garage', 'cellier', 'cave'],
  'vanne-eau': ['cave', 'cuisine', 'buanderie', 'salle-de-bain', 'wc'],
  gaz: ['cuisine', 'cave', 'entree'],
  'detecteur-fumee': ['entree', 'sejour', 'chambre', 'chambre-enfant'],
  'detecteur-co': ['sejour', 'cuisine'],
  extincteur: ['cuisine', 'entree'],
  pharmacie: ['salle-de-bain', 'cuisine'],
  sacs: ['entree', 'garage'],
  abri: ['salle-de-bain', 'chambre', 'sejour'],
  'compteur-electrique': ['entree', 'garage', 'cave'],
  'radiateur-electrique': ['sejour', 'chambre', 'chambre-enfant', 'bureau'],
  'pompe-a-chaleur': ['garage', 'buanderie', 'cave', 'cellier'],
  'ballon-eau-chaude': ['buanderie', 'cellier', 'cave', 'garage', 'salle-de-bain', 'cuisine'],
  refrigerateur: ['cuisine'],
  'plaque-induction': ['cuisine'],
  'plaque-gaz': ['cuisine'],
  four: ['cuisine'],
  'lave-vaisselle': ['cuisine'],
  'couverture-anti-feu': ['cuisine'],
  congelateur: ['cuisine', 'cellier', 'garage', 'cave', 'buanderie'],
  'box-internet': ['sejour', 'entree', 'bureau'],
  'ordinateur-portable': ['bureau', 'sejour', 'chambre'],
  'ordinateur-fixe': ['bureau', 'sejour', 'chambre'],
  onduleur: ['bureau', 'sejour'],
  station: ['cellier', 'cave', 'garage', 'entree', 'sejour'],
  'batterie-externe': ['entree', 'sejour', 'chambre'],
  'panneau-pliant': ['garage', 'cellier', 'cave', 'atelier'],
  radio: ['cuisine', 'sejour', 'chambre'],
  eau: ['cellier', 'cave', 'cuisine', 'garage'],
  'garde-manger': ['cellier', 'cave', 'cuisine'],
  rechaud: ['cellier', 'garage', 'cave', 'cuisine'],
  jerrican: ['garage', 'atelier', 'cave'],
  litiere: ['buanderie', 'cellier', 'salle-de-bain', 'wc', 'entree'],
  niche: ['exterieur', 'garage', 'entree', 'sejour'],
  'detecteur-chaleur': ['cuisine', 'garage', 'buanderie'],
  'detecteur-gaz': ['cuisine', 'cave', 'buanderie'],
  'echelle-evacuation': ['chambre', 'chambre-enfant'],
  'coffre-fort': ['bureau', 'chambre', 'cellier'],
  'coffre-armes': ['chambre', 'bureau', 'cave', 'cellier'],
  'eclairage-detection': ['exterieur', 'entree', 'garage'],
  serrure: ['entree'],
  'fixation-meubles': ['sejour', 'chambre', 'chambre-enfant'],
  'ruban-adhesif': ['salle-de-bain', 'chambre', 'sejour'],
  'barre-appui': ['salle-de-bain', 'wc'],
  'inverseur-source': ['garage', 'entree', 'cave', 'cellier'],
  differentiel: ['entree', 'garage', 'cellier', 'cave'],
  parafoudre: ['entree', 'garage', 'cellier', 'cave'],
  multiprise: ['sejour', 'bureau', 'chambre'],
  'borne-recharge': ['garage', 'exterieur'],
  'testeur-tension': ['atelier', 'garage', 'cellier'],
  'detecteur-fuite': ['buanderie', 'cuisine', 'salle-de-bain', 'cave'],
  'clapet-anti-retour': ['cave', 'garage', 'buanderie'],
  'pompe-relevage': ['cave', 'garage'],
  batardeau: ['entree', 'garage', 'cave'],
  'sacs-sable': ['garage', 'cave', 'cellier'],
  'cuve-eau-pluie': ['exterieur', 'garage', 'atelier'],
  'chauffage-appoint': ['sejour', 'chambre', 'bureau'],
  'cuve-fioul': ['cave', 'garage', 'cellier'],
  'bouteille-gaz': ['exterieur', 'cuisine', 'garage'],
  'bois-chauffage': ['exterieur', 'garage', 'cellier', 'atelier'],
  ventilateur: ['chambre', 'sejour', 'chambre-enfant'],
  climatiseur: ['sejour', 'chambre'],
  'lave-linge': ['buanderie', 'salle-de-bain', 'cuisine', 'cave'],
  'seche-linge': ['buanderie', 'salle-de-bain', 'cave'],
  'groupe-electrogene': ['exterieur', 'garage', 'atelier'],
  piles: ['cuisine', 'entree', 'cellier'],
  bougies: ['cuisine', 'sejour', 'cellier'],
  'talkie-walkie': ['entree', 'sejour'],
  'filtre-eau': ['cuisine', 'cellier'],
  'boite-a-outils': ['atelier', 'garage', 'cellier'],
};

// Kinds that may also stand outside the dwelling's main rooms.
const HORS_PIECES_PRINCIPALES = new Set([
  'chaudiere', 'sacs', 'pompe-a-chaleur', 'congelateur', 'station', 'panneau-pliant', 'jerrican', 'rechaud', 'eau',
  'litiere', 'niche', 'eclairage-detection', 'multiprise', 'borne-recharge', 'testeur-tension', 'cuve-eau-pluie',
  'sacs-sable', 'cuve-fioul', 'bouteille-gaz', 'bois-chauffage', 'groupe-electrogene', 'boite-a-outils',
]);

// What the object catalogue says of the other kinds, once it is plugged in:
// the rooms a kind goes in, and whether it goes in outbuildings.
export type InfosCatalogue = (genre: string) => { pieces: string[]; dependance: boolean } | undefined;
let infosCatalogue: InfosCatalogue = () => undefined;
export function brancherInfosCatalogue(f: InfosCatalogue): void {
  infosCatalogue = f;
}

export function piecesPreferees(genre: string): string[] {
  return PREFERENCES[genre] ?? infosCatalogue(genre)?.pieces ?? [];
}

function peutSortir(genre: string): boolean {
  return HORS_PIECES_PRINCIPALES.has(genre) || infosCatalogue(genre)?.dependance === true;
}

// The rooms (indices) an equipment goes in when the household says it has one.
export function piecesPourEquipement(pieces: Piece[], genre: string): number[] {
  const principales = pieces.map((p, i) => [p, i] as const).filter(([p]) => estPrincipale(p));
  if (genre === 'detecteur-fumee') {
    const niveaux = [...new Set(principales.filter(([p]) => p.niveau >= 0).map(([p]) => p.niveau))].sort((a, b) => a - b);
    return niveaux.map((n) => {
      const duNiveau = principales.filter(([p]) => p.niveau === n);
      for (const usage of piecesPreferees(genre)) {
        const trouve = duNiveau.find(([p]) => p.usage === usage);
        if (trouve) return trouve[1];
      }
      return duNiveau[0][1];
    });
  }
  if (genre === 'detecteur-co') {
    const chauffees = pieces
      .map((p, i) => [p, i] as const)
      .filter(([p]) => ['chaudiere', 'poele', 'chauffage-appoint'].some((g) => aEquipement(p, g)))
      .map(([, i]) => i);
    if (chauffees.length) return chauffees;
  }
  for (const usage of piecesPreferees(genre)) {
    const trouve = principales.find(([p]) => p.usage === usage);
    if (trouve) return [trouve[1]];
  }
  if (peutSortir(genre)) {
    for (const usage of piecesPreferees(genre)) {
      const i = pieces.findIndex((p) => p.usage === usage);
      if (i >= 0) return [i];
    }
  }
  const rdc = principales.find(([p]) => p.niveau === 0);
  if (rdc) return [rdc[1]];
  return pieces.length ? [0] : [];
}

// Places a kind in the rooms the rule chooses.
export function placerEquipement(pieces: Piece[], genre: string): Piece[] {
  const cibles = new Set(piecesPourEquipement(pieces, genre));
  return pieces.map((p, i) => (cibles.has(i) ? ajouterEquipement(p, genre) : p));
}

// ---------------------------------------------------------------- default rooms

export function piecesParDefaut(h: Pick<Habitation, 'logement' | 'duplex' | 'cellier' | 'annexe' | 'sous_sol' | 'chaudiere' | 'chauffage_combustion'>): Piece[] {
  let pieces: Piece[];
  if (h.logement === 'appartement') {
    pieces = h.duplex
      ? [piece('entree'), piece('sejour'), piece('cuisine'), piece('chambre', 1), piece('chambre', 1), piece('salle-de-bain', 1)]
      : ['entree', 'sejour', 'cuisine', 'chambre', 'salle-de-bain'].map((u) => piece(u));
  } else {
    pieces = [
      piece('entree'), piece('sejour'), piece('cuisine'), piece('wc'),
      piece('chambre', 1), piece('chambre', 1), piece('salle-de-bain', 1),
    ];
    if (h.cellier) pieces.push(piece('cellier'));
    if (h.annexe) pieces.push(piece('garage', 0, { dependance: true }));
  }
  if (h.sous_sol) pieces.unshift(piece('cave', -1));
  for (const g of ['tableau-electrique', 'compteur-electrique', 'vanne-eau']) pieces = placerEquipement(pieces, g);
  if (h.chaudiere) pieces = placerEquipement(pieces, 'chaudiere');
  if (h.chauffage_combustion) pieces = placerEquipement(pieces, 'poele');
  return pieces;
}

// ---------------------------------------------------------------- derived flags

export function drapeauxDerives(h: Habitation, pieces: Piece[]): Partial<Habitation> {
  const principales = pieces.filter(estPrincipale);
  const zone = (p: Piece) => {
    const s = h.structures.find((x) => x.uid === p.structure);
    return s !== undefined && NATURES[s.nature]?.forme === 'zone';
  };
  const hautPrincipal = principales.some((p) => p.niveau >= 1);
  const derive: Partial<Habitation> = {
    sous_sol: principales.some((p) => p.niveau < 0),
    annexe: pieces.some((p) => p.dependance && !zone(p)),
    cellier: pieces.some((p) => !p.dependance && ['cellier', 'grenier', 'garage'].includes(p.usage)),
    duplex: h.logement === 'appartement' && hautPrincipal,
  };
  if (h.structures.some((s) => ['jardin', 'potager', 'verger'].includes(s.nature))) derive.jardin = true;
  if (h.logement === 'maison' && hautPrincipal) derive.espace_refuge = true;
  return derive;
}

// ---------------------------------------------------------------- missing essentials

export type Manquant = { genre: string; priorite: boolean };

export function brule(h: Pick<Habitation, 'chauffage_combustion' | 'chaudiere'>, pieces: Piece[]): boolean {
  return h.chauffage_combustion || h.chaudiere !== '' || pieces.some((p) => aEquipement(p, 'poele') || aEquipement(p, 'chauffage-appoint'));
}

export const ESSENTIELS_CONSEILLES = ['extincteur', 'pharmacie', 'tableau-electrique', 'vanne-eau', 'sacs', 'abri'];

export function manquants(h: Pick<Habitation, 'chauffage_combustion' | 'chaudiere'>, pieces: Piece[]): Manquant[] {
  const present = (g: string) => pieces.some((p) => aEquipement(p, g));
  const liste: Manquant[] = [];
  if (!present('detecteur-fumee')) liste.push({ genre: 'detecteur-fumee', priorite: true });
  if (brule(h, pieces) && !present('detecteur-co')) liste.push({ genre: 'detecteur-co', priorite: true });
  for (const g of ESSENTIELS_CONSEILLES) if (!present(g)) liste.push({ genre: g, priorite: false });
  return liste;
}

// ---------------------------------------------------------------- suggestions

export const SUGGESTIONS: Record<string, string[]> = {
  entree: ['detecteur-fumee', 'extincteur', 'sacs', 'tableau-electrique', 'compteur-electrique', 'trousse-secours', 'lampe-frontale', 'double-cles', 'cles-coupure', 'chaussures-solides', 'vetement-pluie', 'serrure', 'carte-papier', 'sifflet'],
  sejour: ['detecteur-fumee', 'detecteur-co', 'poele', 'chauffage-appoint', 'radiateur-electrique', 'radio', 'lanterne', 'bougies', 'box-internet', 'fixation-meubles', 'jeux-livres', 'jeu-de-cartes', 'manuel-secourisme'],
  cuisine: ['extincteur', 'couverture-anti-feu', 'detecteur-chaleur', 'detecteur-gaz', 'gaz', 'vanne-eau', 'eau', 'conserves', 'ouvre-boite', 'allumettes', 'briquet-bic', 'lampe-torche', 'radio', 'filtre-eau', 'liquide-vaisselle', 'refrigerateur', 'congelateur', 'plaque-induction', 'plaque-gaz', 'four'],
  chambre: ['detecteur-fumee', 'detecteur-co', 'lampe-frontale', 'chargeur-telephone', 'batterie-externe', 'vetements-chauds', 'couvertures', 'sac-couchage', 'bouillotte', 'lunettes-rechange', 'bouchons-oreilles', 'echelle-evacuation', 'fixation-meubles', 'radiateur-electrique'],
  'chambre-enfant': ['detecteur-fumee', 'lampe-frontale', 'fixation-meubles', 'doudou', 'jeux-livres', 'jeu-de-cartes', 'vetements-chauds', 'couches', 'lingettes', 'lait-infantile', 'biberon', 'tetine', 'bouillotte', 'porte-bebe', 'echelle-evacuation'],
  'salle-de-bain': ['pharmacie', 'trousse-secours', 'medicaments', 'thermometre', 'comprimes-iode', 'savon', 'gel-hydroalcoolique', 'dentifrice', 'brosse-dents', 'trousse-toilette', 'protections-periodiques', 'vanne-eau', 'detecteur-fuite', 'barre-appui', 'poche-baignoire', 'ballon-eau-chaude', 'lave-linge'],
  wc: ['papier-toilette', 'seau-toilette', 'sacs-hygieniques', 'sciure', 'vanne-eau', 'barre-appui'],
  bureau: ['copies-papiers', 'coffre-fort', 'argent-liquide', 'disque-sauvegarde', 'talkie-walkie', 'carnet-crayon', 'piles', 'piles-rechargeables', 'chargeur-piles', 'cable-usb-c', 'adaptateur-usb-c', 'onduleur', 'ordinateur-portable', 'ordinateur-fixe', 'box-internet', 'multiprise'],
  buanderie: ['detecteur-co', 'detecteur-fuite', 'vanne-eau', 'javel', 'lessive', 'lessive-manuelle', 'bassine-pliable', 'chaudiere', 'ballon-eau-chaude', 'lave-linge', 'seche-linge'],
  cellier: ['eau', 'etageres-reserves', 'garde-manger', 'conserves', 'aliments-secs', 'lyophilises', 'seaux-alimentaires', 'filtre-gravite', 'rechaud', 'cartouches-gaz', 'piles', 'bougies', 'station', 'papier-toilette', 'congelateur'],
  cave: ['detecteur-co', 'detecteur-fuite', 'pompe-relevage', 'clapet-anti-retour', 'vanne-eau', 'tableau-electrique', 'eau', 'bidon-eau', 'etageres-reserves', 'conserves', 'casier-vin', 'chaudiere', 'cuve-fioul', 'ballon-eau-chaude'],
  garage: ['extincteur', 'groupe-electrogene', 'jerrican', 'carburant', 'boite-a-outils', 'kit-voiture', 'bache', 'sacs-sable', 'cartouches-gaz', 'bouteille-gaz', 'pelle', 'escabeau', 'voiture', 'velo', 'borne-recharge', 'congelateur'],
  atelier: ['extincteur', 'boite-a-outils', 'testeur-tension', 'pince-multifonction', 'gants-travail', 'lunettes-protection', 'protections-auditives', 'ruban-adhesif', 'cordelette', 'hache', 'scie', 'pied-de-biche', 'visseuse', 'rallonge'],
  grenier: ['couvertures', 'sac-couchage', 'tapis-sol', 'tente', 'malle-securite', 'caisse-rangement', 'caisse-etanche', 'semences', 'antenne-radio', 'antenne-lora'],
  exterieur: ['eclairage-detection', 'camera-surveillance', 'cuve-eau-pluie', 'pompe-manuelle', 'groupe-electrogene', 'bois-chauffage', 'outils-jardin', 'bacs-culture', 'composteur', 'barbecue', 'pompe-a-chaleur', 'cuve-gaz-aerienne'],
  escalier: ['detecteur-fumee', 'lampe-torche', 'eclairage-detection'],
  autre: [],
};

export const INSTALLATIONS_FIXES = new Set([
  'chaudiere', 'tableau-electrique', 'compteur-electrique', 'gaz', 'vanne-eau', 'ballon-eau-chaude', 'pompe-a-chaleur',
  'cuve-fioul', 'cuve-gaz-aerienne', 'box-internet', 'refrigerateur', 'four', 'plaque-induction', 'plaque-gaz',
  'lave-linge', 'seche-linge', 'groupe-electrogene', 'cuve-eau-pluie', 'pharmacie', 'sacs', 'coffre-fort',
]);

const PLAQUES = ['plaque-induction', 'plaque-gaz'];

// The kinds a room suggests, once those that make no sense there are left out.
export function suggestionsPiece(h: Habitation, pieces: Piece[], index: number, empilable: (g: string) => boolean): string[] {
  const p = pieces[index];
  const ailleurs = (g: string) => pieces.some((x, i) => i !== index && aEquipement(x, g));
  const partout = (g: string) => pieces.some((x) => aEquipement(x, g));
  const auGaz = h.chaudiere === 'gaz' || ['gaz', 'plaque-gaz', 'bouteille-gaz'].some(partout);
  const etageAbsolu = (h.logement === 'appartement' ? h.etage : 0) + p.niveau;
  return (SUGGESTIONS[p.usage] ?? []).filter((g) => {
    if (aEquipement(p, g) && !empilable(g)) return false;
    if (INSTALLATIONS_FIXES.has(g) && ailleurs(g)) return false;
    if (PLAQUES.includes(g) && PLAQUES.some(partout)) return false;
    if (g === 'detecteur-co' && !brule(h, pieces)) return false;
    if (g === 'detecteur-gaz' && !auGaz) return false;
    if (g === 'detecteur-fumee' && estPrincipale(p) &&
      pieces.some((x, i) => i !== index && estPrincipale(x) && x.niveau === p.niveau && aEquipement(x, g))) return false;
    if (g === 'echelle-evacuation' && etageAbsolu !== 1 && etageAbsolu !== 2) return false;
    return true;
  });
}

// ---------------------------------------------------------------- structures

export type FormeStructure = 'batiment' | 'cave' | 'zone';
export type NatureStructure = {
  genre: string;
  forme: FormeStructure;
  min: number;
  max: number;
  defaut: number;
  toit: string;
  rdc: [string, number?][];
  haut: [string, number?][];
  cave?: [string, number?][];
  largeurZone?: number;
};

const zone = (genre: string, largeur: number): NatureStructure => ({
  genre, forme: 'zone', min: 0, max: 0, defaut: 0, toit: '', rdc: [['exterieur', largeur]], haut: [], largeurZone: largeur,
});

export const NATURES: Record<string, NatureStructure> = {
  maison: { genre: 'maison', forme: 'batiment', min: 1, max: 4, defaut: 2, toit: 'deux-pentes', rdc: [['sejour'], ['cuisine']], haut: [['chambre'], ['salle-de-bain']] },
  chalet: { genre: 'maison', forme: 'batiment', min: 1, max: 3, defaut: 1, toit: 'deux-pentes', rdc: [['sejour'], ['chambre', 1]], haut: [['chambre', 2]] },
  'mobil-home': { genre: 'maison', forme: 'batiment', min: 1, max: 1, defaut: 1, toit: 'plat', rdc: [['sejour', 1.5], ['chambre', 1]], haut: [] },
  garage: { genre: 'dependance', forme: 'batiment', min: 1, max: 2, defaut: 1, toit: 'deux-pentes', rdc: [['garage']], haut: [['grenier']] },
  'abri-jardin': { genre: 'dependance', forme: 'batiment', min: 1, max: 1, defaut: 1, toit: 'une-pente', rdc: [['autre', 1]], haut: [] },
  atelier: { genre: 'dependance', forme: 'batiment', min: 1, max: 2, defaut: 1, toit: 'deux-pentes', rdc: [['atelier']], haut: [['grenier']] },
  grange: { genre: 'dependance', forme: 'batiment', min: 1, max: 3, defaut: 2, toit: 'deux-pentes', rdc: [['autre', 2.5]], haut: [['grenier', 2.5]] },
  hangar: { genre: 'dependance', forme: 'batiment', min: 1, max: 2, defaut: 1, toit: 'une-pente', rdc: [['autre', 3]], haut: [['grenier', 3]] },
  etable: { genre: 'dependance', forme: 'batiment', min: 1, max: 2, defaut: 1, toit: 'deux-pentes', rdc: [['autre', 2]], haut: [['grenier', 2]] },
  poulailler: { genre: 'dependance', forme: 'batiment', min: 1, max: 1, defaut: 1, toit: 'une-pente', rdc: [['autre', 1]], haut: [] },
  serre: { genre: 'dependance', forme: 'batiment', min: 1, max: 1, defaut: 1, toit: 'deux-pentes', rdc: [['autre', 2]], haut: [] },
  cabane: { genre: 'autre', forme: 'batiment', min: 1, max: 2, defaut: 1, toit: 'une-pente', rdc: [['autre', 1]], haut: [['autre', 1]] },
  'abri-enterre': { genre: 'autre', forme: 'cave', min: 0, max: 1, defaut: 0, toit: 'plat', rdc: [['autre', 1]], haut: [], cave: [['autre', 1.5]] },
  autre: { genre: 'autre', forme: 'batiment', min: 0, max: 4, defaut: 1, toit: 'deux-pentes', rdc: [['autre', 1.5]], haut: [['autre', 1.5]] },
  jardin: zone('exterieur', 2), potager: zone('exterieur', 2), haie: zone('exterieur', 2), mare: zone('exterieur', 2),
  cour: zone('exterieur', 2), verger: zone('exterieur', 3), prairie: zone('exterieur', 3), bois: zone('exterieur', 3),
  champ: zone('exterieur', 4), foret: zone('exterieur', 4), ruisseau: zone('exterieur', 1.5),
  citerne: zone('autre', 1), piscine: zone('autre', 2),
};

export const GENRES_STRUCTURES = ['maison', 'dependance', 'exterieur', 'autre'] as const;
export const STRUCTURES_MAX = 12;
export const ETENDUES_ZONE = [1.5, 2.5, 4] as const;

export function naturesDuGenre(genre: string): string[] {
  return Object.entries(NATURES).filter(([, n]) => n.genre === genre).map(([k]) => k);
}

// A page-made identifier: base-36 time and four random base-36 characters.
export function uidStructure(maintenant = Date.now(), hasard = Math.random): string {
  let suffixe = '';
  for (let i = 0; i < 4; i++) suffixe += Math.floor(hasard() * 36).toString(36);
  return maintenant.toString(36) + suffixe;
}

// The levels of a building: -1 with a cellar, then 0 to etages - 1.
export function niveauxStructure(s: Structure): number[] {
  if (NATURES[s.nature]?.forme === 'zone') return [0];
  const niveaux: number[] = [];
  if (s.sous_sol) niveaux.push(-1);
  for (let n = 0; n < s.etages; n++) niveaux.push(n);
  return niveaux;
}

export function piecesParDefautNiveau(s: Structure, niveau: number): Piece[] {
  const n = NATURES[s.nature];
  const faire = ([usage, largeur]: [string, number?]) =>
    piece(usage, niveau, { dependance: true, structure: s.uid, ...(largeur !== undefined ? { largeur } : {}) });
  if (!n) return [faire(['autre'])];
  if (n.forme === 'zone') return [faire(['exterieur', n.largeurZone])];
  if (niveau < 0) return (n.cave ?? [['cave']]).map(faire);
  if (niveau === 0) return n.rdc.map(faire);
  return (n.haut.length ? n.haut : [['grenier'] as [string]]).map(faire);
}

export function nouvelleStructure(nature: string, uid = uidStructure()): { structure: Structure; pieces: Piece[] } {
  const n = NATURES[nature];
  const structure: Structure = {
    uid,
    genre: n.genre,
    nature,
    etages: n.forme === 'zone' ? 0 : n.defaut,
    sous_sol: n.forme === 'cave',
    toit: n.toit,
  };
  return { structure, pieces: niveauxStructure(structure).flatMap((niv) => piecesParDefautNiveau(structure, niv)) };
}

// Changing a building's levels: rooms on levels that no longer exist go,
// new levels get their default rooms, and the equipment of removed rooms
// moves into the building's remaining room nearest in level.
export function changerNiveauxStructure(
  pieces: Piece[], avant: Structure, apres: Structure,
): { pieces: Piece[]; recu: number | null } {
  const gardes = new Set(niveauxStructure(apres));
  const existants = new Set(niveauxStructure(avant));
  const retirees = pieces.filter((p) => p.structure === avant.uid && !gardes.has(p.niveau));
  let resultat = pieces.filter((p) => !(p.structure === avant.uid && !gardes.has(p.niveau)));
  for (const niv of niveauxStructure(apres)) {
    if (!existants.has(niv)) resultat = [...resultat, ...piecesParDefautNiveau(apres, niv)];
  }
  let recu: number | null = null;
  if (retirees.some((p) => p.equipements.length)) {
    const restantes = resultat.map((p, i) => [p, i] as const).filter(([p]) => p.structure === apres.uid);
    if (restantes.length) {
      const niveauRetire = retirees[0].niveau;
      let meilleure = restantes[0];
      for (const r of restantes) if (Math.abs(r[0].niveau - niveauRetire) < Math.abs(meilleure[0].niveau - niveauRetire)) meilleure = r;
      const cible = retirees.reduce(verserContenu, meilleure[0]);
      recu = meilleure[1];
      resultat = resultat.map((p, i) => (i === recu ? cible : p));
    }
  }
  return { pieces: resultat, recu };
}

// ---------------------------------------------------------------- labels

export type TextesLibelles = { usages: Record<string, string>; natures: Record<string, string> };

export function libelleStructure(s: Structure, textes: TextesLibelles): string {
  return s.nom?.trim() || textes.natures[s.nature] || s.nature;
}

export function libellePiece(pieces: Piece[], index: number, structures: Structure[], textes: TextesLibelles): string {
  const p = pieces[index];
  const nom = p.nom?.trim();
  if (nom) return nom;
  const s = p.structure ? structures.find((x) => x.uid === p.structure) : undefined;
  const parStructure = (q: Piece) => q.structure === s?.uid && (q.usage === 'autre' || q.usage === 'exterieur') && !q.nom?.trim();
  if (s && parStructure(p)) {
    const soeurs = pieces.map((q, i) => [q, i] as const).filter(([q]) => parStructure(q));
    const base = libelleStructure(s, textes);
    return soeurs.length > 1 ? `${base} ${soeurs.findIndex(([, i]) => i === index) + 1}` : base;
  }
  const memes = pieces
    .map((q, i) => [q, i] as const)
    .filter(([q]) => {
      if (q.usage !== p.usage || q.nom?.trim()) return false;
      const sq = q.structure ? structures.find((x) => x.uid === q.structure) : undefined;
      return !(sq && (q.usage === 'autre' || q.usage === 'exterieur'));
    });
  const base = textes.usages[p.usage] ?? p.usage;
  return memes.length > 1 ? `${base} ${memes.findIndex(([, i]) => i === index) + 1}` : base;
}
