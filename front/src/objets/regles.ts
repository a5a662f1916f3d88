// The page's rules on objects: the new-object record, month arithmetic, due
// states, the effective quantity and the fill-level gauge, the default
// warranty, containers, pictures, labels, banknotes and sheets. Pure
// functions: the form and the views call them, the tests read them.

export type TerritoireId = 'fr' | 'us' | 'uk';

export type Objet = {
  id: number | null;
  habitation_id: number;
  piece_uid: string;
  contenant_id: number | null;
  genre: string;
  nom: string;
  quantite: number;
  x: number | null;
  y: number | null;
  etiquettes: string[];
  notes: string;
  marque: string;
  modele: string;
  numero_serie: string;
  acquis_le: string | null;
  mis_en_service_le: string | null;
  peremption: string | null;
  retire_le: string | null;
  motif_retrait: string;
  photo: boolean;
  format: string;
  poids_g: number | null;
  kcal: number | null;
  entretien_mois: number | null;
  entretien_le: string | null;
  montant: number | null;
  remplissage?: number | null;
  etat_achat?: string;
  garantie_mois?: number | null;
  prix?: number | null;
  vendeur?: string;
  notice?: string;
  volume_l?: number | null;
  puissance_w?: number | null;
  longueur_m?: number | null;
  section_mm2?: number | null;
  garantie_prevue_mois?: number | null;
  garantie_jusquau?: string | null;
  poids_prevu_g?: number | null;
  kcal_prevues?: number | null;
  volume_prevu_l?: number | null;
  entretien_prevu_mois?: number | null;
  prochain_entretien?: string | null;
  ajoute_le?: string | null;
  peremption_estimee?: string | null;
  a_remplacer_le?: string | null;
};

export type FormatCatalogue = {
  cle: string;
  poids_g: number;
  kcal: number | null;
  volume_l: number | null;
  conservation_mois: number | null;
};

export type GenreCatalogue = {
  genre: string;
  famille: string;
  fiche: number | null;
  pieces: string[];
  perissable: boolean;
  poids_g: number;
  kcal: number | null;
  volume_l: number | null;
  utilite: { maison: number; a_pied: number; voiture: number };
  entretien: { geste: string; mois: number; fiche: number | null }[];
  formats: FormatCatalogue[];
  vrac: boolean;
  materiel: boolean;
  achete: boolean;
  electrique: boolean;
  rallonge: boolean;
  pese: boolean;
  mots_cles?: string[]; // the words that recognise the kind in a name
};

export type AccesObjet = { objet_id: number; cles: string; code: string; pose: string; contenu: string };

export const FAMILLES = [
  'eau', 'vivres', 'conservation', 'cuisine', 'sante', 'hygiene', 'chaleur', 'chauffage', 'eclairage', 'energie',
  'securite', 'information', 'papiers', 'outils', 'bebes', 'animaux', 'maison', 'cave',
] as const;

export const SITUATIONS = ['maison', 'a_pied', 'voiture'] as const;

// The reasons the form offers; "retire-du-plan" is the plan's own.
export const MOTIFS_RETRAIT = ['consomme', 'hors-service', 'perime', 'donne', 'perdu', 'autre'] as const;

export const GENRES_CONTENANTS = new Set([
  'malle-securite', 'coffre-enterre', 'coffre-fort', 'coffre-armes', 'fut-etanche', 'caisse-etanche',
  'caisse-metallique', 'caisse-rangement', 'etageres-reserves', 'boite-a-outils', 'sac-a-dos', 'sacs-etanches',
  'porte-cartes', 'tube-cache', 'cachette', 'libre',
]);
// Containers for water of the Water family: what they hold is not counted
// as water, only the water noted as water.
export const RECIPIENTS_EAU: ReadonlySet<string> = new Set(['bidon-eau', 'cuve-eau-pluie', 'citerne-souple', 'poche-baignoire']);
export const GRANDS_CONTENANTS = new Set(['coffre-fort', 'coffre-armes', 'coffre-enterre', 'etageres-reserves', 'fut-etanche']);
export const GENRES_A_CLE = new Set([
  'coffre-fort', 'coffre-armes', 'coffre-enterre', 'malle-securite', 'cadenas', 'antivol', 'boite-a-cle', 'serrure',
  'libre',
]);
// Of those, what records where it is fitted, and the key box its content.
export const GENRES_POSES = new Set(['cadenas', 'antivol', 'boite-a-cle']);
export const GENRES_TOIT = new Set(['antenne-lora', 'antenne-radio', 'eolienne']);

export function nouvelObjet(
  habitationId: number, genre: string, pieceUid = '', contenantId: number | null = null, quantite = 1,
): Objet {
  return {
    id: null, habitation_id: habitationId, piece_uid: pieceUid, contenant_id: contenantId, genre, nom: '', quantite,
    x: null, y: null, etiquettes: [], notes: '', marque: '', modele: '', numero_serie: '', acquis_le: null,
    mis_en_service_le: null, peremption: null, retire_le: null, motif_retrait: '', photo: false, format: '',
    poids_g: null, kcal: null, entretien_mois: null, entretien_le: null, montant: null,
  };
}

const deux = (n: number) => String(n).padStart(2, '0');

export function dateIso(d: Date): string {
  return `${String(d.getFullYear()).padStart(4, '0')}-${deux(d.getMonth() + 1)}-${deux(d.getDate())}`;
}

export function aujourdhui(): string {
  return dateIso(new Date());
}

// The day kept but clamped to the target month's last day; null for a text
// that is not a date.
export function ajouterMois(date: string, mois: number): string | null {
  const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(date);
  if (!m) return null;
  const index = 12 * Number(m[1]) + Number(m[2]) - 1 + mois;
  const annee = Math.floor(index / 12);
  const moisCible = index - 12 * annee + 1;
  const dernier = new Date(Date.UTC(annee, moisCible, 0)).getUTCDate();
  return `${String(annee).padStart(4, '0')}-${deux(moisCible)}-${deux(Math.min(Number(m[3]), dernier))}`;
}

export type Echeance = 'perime' | 'bientot' | null;

export function etatEcheance(date: string | null | undefined, jour = aujourdhui()): Echeance {
  if (!date) return null;
  if (date < jour) return 'perime';
  const limite = ajouterJours(jour, 30);
  return date <= limite ? 'bientot' : null;
}

function ajouterJours(date: string, jours: number): string {
  const [a, m, j] = date.split('-').map(Number);
  return dateIso(new Date(a, m - 1, j + jours));
}

export function quantiteEffective(o: Pick<Objet, 'quantite' | 'remplissage'>): number {
  const r = o.remplissage;
  return r != null && o.quantite >= 1 ? o.quantite - 1 + r / 100 : o.quantite;
}

const arrondiNiveau = (n: number) => Math.max(0, Math.round(n * 10) / 10);

// A share of the opened unit taken: a unit used up opens a full one while
// at least two remain. The level is null when full.
export function prendreVrac(
  quantite: number, remplissage: number | null | undefined, part: number,
): { quantite: number; remplissage: number | null } {
  let q = quantite;
  let niveau = (remplissage ?? 100) - part;
  while (niveau <= 0 && q >= 2) {
    q -= 1;
    niveau += 100;
  }
  niveau = arrondiNiveau(niveau);
  return { quantite: q, remplissage: niveau >= 100 ? null : niveau };
}

export function niveauStocke(niveau: number): number | null {
  const n = arrondiNiveau(niveau);
  return n >= 100 ? null : n;
}

// 0 months second-hand, else the legal period: 24 months in France, 12 elsewhere.
export function garantieParDefaut(etatAchat: string | undefined, territoire: TerritoireId): number {
  if (etatAchat === 'occasion') return 0;
  return territoire === 'fr' ? 24 : 12;
}

// A change of room or container forgets the point on the plan.
export function placerObjet(o: Objet, pieceUid: string, contenantId: number | null): Objet {
  const change = pieceUid !== o.piece_uid || contenantId !== o.contenant_id;
  return { ...o, piece_uid: pieceUid, contenant_id: contenantId, ...(change ? { x: null, y: null } : {}) };
}

// The place's objects of container kinds, in service, except the object and
// everything it holds at any depth.
export function contenantsPossibles<T extends Pick<Objet, 'id' | 'genre' | 'contenant_id' | 'retire_le'>>(
  objets: T[], id: number | null,
): T[] {
  const exclus = new Set<number>();
  if (id != null) {
    exclus.add(id);
    let ajoute = true;
    while (ajoute) {
      ajoute = false;
      for (const o of objets) {
        if (o.id != null && o.contenant_id != null && exclus.has(o.contenant_id) && !exclus.has(o.id)) {
          exclus.add(o.id);
          ajoute = true;
        }
      }
    }
  }
  return objets.filter((o) => o.id != null && !exclus.has(o.id) && !o.retire_le && GENRES_CONTENANTS.has(o.genre));
}

const ALIAS_IMAGES: Record<string, [string, string]> = {
  'eau:gallon': ['eau', 'bidon-5l'],
  'eau:bonbonne-5gal': ['bidon-eau', ''],
};

// The keys tried for a kind and format's picture, in order: the scale
// picture of the format (unless a plain one is asked), the format picture,
// the aliases, the kind's photo, then the drawing catalogue's picture.
export function clesImage(genre: string, format: string, simple = false): string[] {
  const cles: string[] = [];
  const suivre = (g: string, f: string) => {
    if (f) {
      if (!simple) cles.push(`formats-echelle/${g}-${f}`);
      cles.push(`formats/${g}-${f}`);
    }
  };
  suivre(genre, format);
  const alias = ALIAS_IMAGES[`${genre}:${format}`];
  if (alias) {
    suivre(alias[0], alias[1]);
    if (!alias[1]) cles.push(`photos/${alias[0]}`, `dessins/${alias[0]}`);
  }
  cles.push(`photos/${genre}`, `dessins/${genre}`);
  return cles;
}

// The first key that a picture exists for; null: the generated icon.
export function imageObjet(genre: string, format: string, existe: (cle: string) => boolean, simple = false) {
  return clesImage(genre, format, simple).find(existe) ?? null;
}

export function valeurBillet(genre: string, format: string): number | null {
  if (genre !== 'argent-liquide') return null;
  const m = /^billet-(\d+(?:\.\d+)?)$/.exec(format);
  return m ? Number(m[1]) : null;
}

export function devise(territoire: TerritoireId): 'EUR' | 'USD' | 'GBP' {
  return territoire === 'us' ? 'USD' : territoire === 'uk' ? 'GBP' : 'EUR';
}

export function montantBillets(genre: string, format: string, quantite: number): number | null {
  const v = valeurBillet(genre, format);
  return v == null ? null : v * quantite;
}

export type TextesLibelles = {
  autreObjet: string;
  genres: Record<string, string>;
  equipements: Record<string, string>;
  formats: Record<string, string>;
  formatsAPart: Record<string, string>;
};

export function libelleGenre(genre: string, t: TextesLibelles): string {
  return t.genres[genre] ?? t.equipements[genre] ?? genre;
}

export function libelleObjet(o: Pick<Objet, 'nom' | 'genre'>, t: TextesLibelles): string {
  if (o.nom.trim()) return o.nom.trim();
  return o.genre === 'libre' ? t.autreObjet : libelleGenre(o.genre, t);
}

const FORMATS_A_PART = new Set(['eau', 'conserves', 'aliments-secs']);

export function libelleFormat(genre: string, format: string, t: TextesLibelles): string {
  const cle = `${genre}:${format}`;
  if (FORMATS_A_PART.has(genre) && t.formatsAPart[cle]) return t.formatsAPart[cle];
  return t.formats[cle] ?? `${libelleGenre(genre, t)} · ${format}`;
}

// Catalogue order, by increasing volume for water, tins and dry food.
export function formatsOrdonnes(g: GenreCatalogue): FormatCatalogue[] {
  if (!FORMATS_A_PART.has(g.genre)) return g.formats;
  return [...g.formats].sort((a, b) => (a.volume_l ?? Infinity) - (b.volume_l ?? Infinity));
}

// Keeping time of a format, else the kind's "peremption" gesture.
export function conservationMois(g: GenreCatalogue | null, format: string): number | null {
  if (!g) return null;
  const f = g.formats.find((x) => x.cle === format) ?? g.formats[0];
  return f?.conservation_mois ?? g.entretien.find((e) => e.geste === 'peremption')?.mois ?? null;
}

// The expiry shown: the entered one, else purchase + keeping time, else the
// back end's estimate (when the format is the stored one).
export function peremptionAffichee(
  o: Objet, g: GenreCatalogue | null, formatInitial: string,
): { date: string; estimee: boolean } | null {
  if (o.peremption) return { date: o.peremption, estimee: false };
  const mois = conservationMois(g, o.format);
  if (o.acquis_le && mois != null) {
    const d = ajouterMois(o.acquis_le, mois);
    if (d) return { date: d, estimee: true };
  }
  if (o.format === formatInitial && o.peremption_estimee) return { date: o.peremption_estimee, estimee: true };
  return null;
}

export type Fiches = { genres: Record<string, unknown>; formats: Record<string, unknown> };

// The format's sheet, else the kind's, else none.
export function ficheObjet<T>(fiches: { genres: Record<string, T>; formats: Record<string, T> }, genre: string, format: string): T | null {
  return (format ? fiches.formats[`${genre}:${format}`] : undefined) ?? fiches.genres[genre] ?? null;
}

export type Mesures = { poids_g: number | null; kcal: number | null; volume_l: number | null };

const positif = (n: number | null | undefined) => (n != null && n > 0 ? n : null);

// Weight, calories and capacity expected per unit: the back end's figures
// while the format is the stored one (they carry the household's settings),
// else the format's, else the kind's; no weight for a kind not weighed.
export function mesuresPrevues(g: GenreCatalogue | null, o: Objet, formatInitial: string): Mesures {
  if (!g) return { poids_g: null, kcal: null, volume_l: null };
  const f = g.formats.find((x) => x.cle === o.format);
  const stocke = o.format === formatInitial;
  const prevu = (dorsal: number | null | undefined, format: number | null | undefined, genre: number | null | undefined) =>
    (stocke ? positif(dorsal) : null) ?? positif(format) ?? positif(genre);
  return {
    poids_g: g.pese ? prevu(o.poids_prevu_g, f?.poids_g, g.poids_g) : null,
    kcal: prevu(o.kcal_prevues, f?.kcal, g.kcal),
    volume_l: prevu(o.volume_prevu_l, f?.volume_l, g.volume_l),
  };
}

// What the whole quantity weighs and holds: the entered figures, else the
// expected ones, times the effective quantity.
export function totaux(o: Objet, prevues: Mesures): { poids_g: number | null; kcal: number | null } {
  const q = quantiteEffective(o);
  const poids = o.poids_g ?? prevues.poids_g;
  const kcal = o.kcal ?? prevues.kcal;
  return { poids_g: poids == null ? null : poids * q, kcal: kcal == null ? null : kcal * q };
}

// The "how many" of the new-article dialog: a whole number of 1 or more,
// with a decimal comma accepted ("2,0"); null otherwise.
export function lireCombien(texte: string): number | null {
  const t = texte.trim().replace(',', '.');
  if (!/^\d+(\.0*)?$/.test(t)) return null;
  const n = Number(t);
  return Number.isInteger(n) && n >= 1 ? n : null;
}
