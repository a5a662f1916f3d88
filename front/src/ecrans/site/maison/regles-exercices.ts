// The house's exercises as page logic: the 15-minute evacuation drill and the
// accelerated crisis simulation (their trials, the hours water and food last,
// the debrief), and the best results kept in the page's storage.
import type { CibleParcours, EtatGeneral } from '../../../parcours/regles-parcours';
import type { Habitation } from '../../../lieux/types';
import type { maison as TextesMaison } from '../../../langues/fr/maison';
import type { Apparence, Membre } from '../../foyer/regles-foyer';
import { refugeEnHauteur } from './regles-maison';

export type Epreuve = { cle: string; moment: number; titre: string; reussie: boolean; texte: string; cible: CibleParcours | null };

const PLANS_CRISE: CibleParcours = { page: 'planscrise' };
const SACS: CibleParcours = { page: 'foyer', onglet: 'sacs' };
const PLAN_FAMILIAL: CibleParcours = { page: 'planfamilial' };
const STOCKS: CibleParcours = { page: 'inventaire', onglet: 'stocks' };

// ---- Best results ----

export type Meilleur = { meilleur: number; total: number; le: string };
export type Meilleurs = Record<string, Meilleur>;
export const CLE_EXERCICES = 'kavelo.exercices';
export const CLE_SIMULATIONS = 'kavelo.simulations';
export const CLE_EN_PLACE = 'kavelo.maison.en-place';

// The stored results; anything unreadable counts as none.
export function lireMeilleurs(texte: string | null): Meilleurs {
  if (!texte) return {};
  try {
    const v = JSON.parse(texte) as unknown;
    if (typeof v !== 'object' || v === null || Array.isArray(v)) return {};
    const r: Meilleurs = {};
    for (const [k, m] of Object.entries(v as Record<string, unknown>)) {
      const e = m as Partial<Meilleur> | null;
      if (e && typeof e.meilleur === 'number' && typeof e.total === 'number' && typeof e.le === 'string') {
        r[k] = { meilleur: e.meilleur, total: e.total, le: e.le };
      }
    }
    return r;
  } catch {
    return {};
  }
}

export type Bilan = { reussies: number; total: number; nouveauRecord: boolean; reussi: boolean; meilleurs: Meilleurs };

// The debrief's figures and the results to store: a first run is never a record.
export function bilanEpreuves(epreuves: readonly Epreuve[], cle: string, meilleurs: Meilleurs, le: string): Bilan {
  const reussies = epreuves.filter((e) => e.reussie).length;
  const total = epreuves.length;
  const avant = meilleurs[cle];
  const nouveauRecord = avant !== undefined && reussies > avant.meilleur;
  const garde = avant === undefined || reussies > avant.meilleur;
  return {
    reussies, total, nouveauRecord, reussi: total > 0 && reussies === total,
    meilleurs: garde ? { ...meilleurs, [cle]: { meilleur: reussies, total, le } } : meilleurs,
  };
}

// The element ids placed at the last drawing; newly done ones are animated in.
export function lireEnPlace(texte: string | null): string[] {
  if (!texte) return [];
  try {
    const v = JSON.parse(texte) as unknown;
    return Array.isArray(v) ? v.filter((s): s is string => typeof s === 'string') : [];
  } catch {
    return [];
  }
}

// ---- The evacuation drill ----

export function epreuvesEvacuation(etat: EtatGeneral, x: typeof TextesMaison): Epreuve[] {
  const e = x.exercice.epreuves;
  const plan = etat.plan;
  const pasPrets = Math.max(0, etat.membres - etat.sacs_complets);
  const un = (cle: string, moment: number, t: { titre: string; ok: string; ko?: string }, reussie: boolean, ko: string, cible: CibleParcours) =>
    ({ cle, moment, titre: t.titre, reussie, texte: reussie ? t.ok : ko, cible: reussie ? null : cible });
  return [
    un('alerte', 0, e.alerte, (etat.plans_crise?.prets ?? 0) > 0, e.alerte.ko, PLANS_CRISE),
    un('sacs', 2, e.sacs, etat.membres > 0 && pasPrets === 0, x.exercice.sacsPasPrets(pasPrets), SACS),
    un('rendez-vous', 5, e.rendezVous, (plan?.rendez_vous ?? 0) > 0, e.rendezVous.ko, PLAN_FAMILIAL),
    un('contact', 8, e.contact, (plan?.contacts_hors_zone ?? 0) > 0, e.contact.ko, PLAN_FAMILIAL),
    un('repli', 12, e.repli, (plan?.bases_arriere ?? 0) > 0, e.repli.ko, PLAN_FAMILIAL),
  ];
}

// ---- The crisis simulation ----

export const CRISES = ['coupure', 'inondation', 'tempete', 'neige', 'canicule', 'feu-foret', 'industriel', 'nucleaire'] as const;
export type Crise = (typeof CRISES)[number];
export const DUREES = [12, 24, 48, 72, 168] as const;

const CRISE_DE_SCENARIO: Record<string, Crise> = {
  'meteo-espace': 'coupure', barrage: 'inondation', tsunami: 'inondation', submersion: 'inondation',
  ouragan: 'tempete', tornade: 'tempete', 'tempete-hivernale': 'neige', avalanche: 'neige', chaleur: 'canicule', secheresse: 'canicule',
};

// The decision sheet (Consignes) whose conduct a simulated crisis shows.
export const SCENARIO_DE_CRISE: Record<Crise, string> = {
  coupure: 'coupure', inondation: 'inondation', tempete: 'tempete', neige: 'tempete-hivernale', canicule: 'chaleur',
  'feu-foret': 'feu-foret', industriel: 'industriel', nucleaire: 'nucleaire',
};

// The crises the household's active scenarios point at, in the list's order.
export function crisesDuFoyer(scenariosActifs: readonly string[]): Crise[] {
  const vues = new Set(scenariosActifs.map((s) => CRISE_DE_SCENARIO[s] ?? s));
  return CRISES.filter((c) => vues.has(c));
}

export type LieuSimulation = { genre: 'domicile' } | { genre: 'refuge'; id: number; nom: string } | { genre: 'nature' } | { genre: 'ville' };

export function cleLieu(l: LieuSimulation): string {
  return l.genre === 'refuge' ? `refuge-${l.id}` : l.genre;
}
export function cleSimulation(l: LieuSimulation, crise: string, heures: number): string {
  return `${cleLieu(l)}:${crise}:${heures}`;
}

type Couverture = { par_jour: number; en_stock: number; perdu: number; deja_perime: number };
export type RessourcesSimulation = {
  besoins: { eau: Couverture; nourriture: Couverture; membres: { kcal_par_jour: number | null }[] };
  eau_sacs: number | null;
  articles_sur_place: number;
  equipements: { cle: string; dans_stock: boolean; dans_sac: boolean }[];
};

export type EntreeSimulation = {
  lieu: LieuSimulation;
  crise: Crise;
  heures: number;
  ressources: RessourcesSimulation;
  habitation: Habitation | null;
  etat: Pick<EtatGeneral, 'plan' | 'plans_crise'>;
  nombre: (n: number, decimales: number) => string;
};

export type Simulation = { epreuves: Epreuve[]; heuresEau: number | null; heuresNourriture: number | null; debrief: string[] };

// How many hours a reserve lasts (Infinity without a need); null when not counted.
export function heuresTenues(reserve: number, parJour: number): number {
  if (!(parJour > 0)) return Infinity;
  return (Math.max(0, reserve) * 24) / parJour;
}

export function texteDuree(heures: number, x: typeof TextesMaison): string {
  const h = Math.floor(heures);
  return h < 48 ? x.simulation.dureeHeures(h) : x.simulation.dureeJours(Math.floor(h / 24), h % 24);
}

const SANS_COURANT: readonly Crise[] = ['coupure', 'tempete', 'neige', 'inondation'];

export function simuler(s: EntreeSimulation, x: typeof TextesMaison): Simulation {
  const sx = x.simulation;
  const e = sx.epreuves;
  const route = s.lieu.genre === 'nature' || s.lieu.genre === 'ville';
  const abri = !route;
  const a = (cle: string) => {
    const q = s.ressources.equipements.find((m) => m.cle === cle);
    return q !== undefined && (q.dans_sac || (!route && q.dans_stock));
  };
  const epreuves: Epreuve[] = [];
  const ajouter = (cle: string, moment: number, t: { nom: string; ok: string; ko: string }, reussie: boolean, cible: CibleParcours) =>
    epreuves.push({ cle, moment, titre: t.nom, reussie, texte: reussie ? t.ok : t.ko, cible: reussie ? null : cible });
  const materiel = route ? SACS : STOCKS;

  ajouter('radio', 0.2, e.radio, a('radio'), materiel);
  if (route) ajouter('rendez-vous', 0.5, e.rendezVous, (s.etat.plan?.rendez_vous ?? 0) > 0, PLAN_FAMILIAL);
  else ajouter('plan', 0.5, e.plan, (s.etat.plans_crise?.prets ?? 0) > 0, PLANS_CRISE);
  if (abri && ['feu-foret', 'industriel', 'nucleaire'].includes(s.crise)) ajouter('calfeutrage', 1, e.calfeutrage, a('calfeutrage'), materiel);
  if (route && s.crise === 'feu-foret') ajouter('masque', 1, e.masque, a('masque'), materiel);
  if (abri && s.crise === 'inondation') {
    const h = s.habitation;
    ajouter('refuge', 1, e.refuge, h !== null && refugeEnHauteur(h), { page: 'site', onglet: 'plan' });
  }
  if (route) ajouter('repas', 2, e.repas, s.ressources.equipements.some((m) => m.cle === 'aliments_sans_cuisson' && m.dans_sac), SACS);
  if (SANS_COURANT.includes(s.crise) || route) ajouter('lampe', 4, e.lampe, a('lampe'), materiel);
  if (s.crise === 'neige') ajouter('chaud', 4.5, e.chaud, a('chaud'), materiel);
  if (s.crise === 'coupure' || route) ajouter('batterie', 15, e.batterie, a('batterie_externe'), materiel);

  const b = s.ressources.besoins;
  const debrief: string[] = [];
  const reserve = (c: Couverture, sacs: number) => c.en_stock - c.deja_perime - c.perdu + sacs;
  const heuresEau = heuresTenues(reserve(b.eau, s.ressources.eau_sacs ?? 0), b.eau.par_jour);
  const manqueEau = (Math.max(0, s.heures - heuresEau) * b.eau.par_jour) / 24;
  const koEau = e.eau.ko(`${s.nombre(manqueEau, 1)} L`) + (route && a('desinfection_eau') ? sx.pastilles : '');
  const fin = (cle: string, t: { nom: string; ok: string }, heures: number, ko: string) => {
    const tient = heures >= s.heures;
    epreuves.push({ cle, moment: tient ? s.heures : heures, titre: t.nom, reussie: tient, texte: tient ? t.ok : ko, cible: tient ? null : materiel });
    if (!tient) debrief.push(sx.tenu(t.nom, texteDuree(heures, x), sx.heures(s.heures)));
  };
  fin('eau', e.eau, heuresEau, koEau);
  const compteNourriture = !route && b.membres.some((m) => m.kcal_par_jour !== null && m.kcal_par_jour > 0);
  let heuresNourriture: number | null = null;
  if (compteNourriture) {
    heuresNourriture = heuresTenues(reserve(b.nourriture, 0), b.nourriture.par_jour);
    const manque = (Math.max(0, s.heures - heuresNourriture) * b.nourriture.par_jour) / 24;
    fin('nourriture', e.nourriture, heuresNourriture, e.nourriture.ko(`${s.nombre(manque, 0)} kcal`));
  }
  if (abri && s.ressources.articles_sur_place === 0) debrief.push(sx.aucuneReserve);

  const gardees = epreuves.filter((p) => p.moment <= s.heures).sort((p, q) => p.moment - q.moment);
  return {
    epreuves: gardees,
    heuresEau: Number.isFinite(heuresEau) ? heuresEau : null,
    heuresNourriture: heuresNourriture !== null && Number.isFinite(heuresNourriture) ? heuresNourriture : null,
    debrief,
  };
}

// The clock of a run at `heures` from a 17:00 start: the hour of the day.
export function heureDuJour(heures: number): number {
  return Math.floor(17 + heures) % 24;
}

// The sky over the run: night from 21:00 to 06:00, dusk from 19:00, dawn until 08:00.
export function ciel(heures: number): 'nuit' | 'crepuscule' | 'aube' | 'jour' {
  const h = (17 + heures) % 24;
  if (h >= 21 || h < 6) return 'nuit';
  if (h >= 19) return 'crepuscule';
  if (h < 8) return 'aube';
  return 'jour';
}

export const VOYANTS = ['lumiere', 'radio', 'telephone', 'air', 'chaleur', 'abri', 'plan', 'repas'] as const;
export type Voyant = (typeof VOYANTS)[number];
const VOYANT_DE: Record<string, Voyant> = {
  lampe: 'lumiere', radio: 'radio', batterie: 'telephone', calfeutrage: 'air', masque: 'air', chaud: 'chaleur', refuge: 'abri',
  plan: 'plan', 'rendez-vous': 'plan', repas: 'repas', nourriture: 'repas',
};

// Each indicator lamp at `heures`: not tested yet, holding, or missing once one of its trials failed.
export function voyants(epreuves: readonly Epreuve[], heures: number): Record<Voyant, 'attente' | 'tient' | 'manque'> {
  const r = Object.fromEntries(VOYANTS.map((v) => [v, 'attente'])) as Record<Voyant, 'attente' | 'tient' | 'manque'>;
  for (const e of epreuves) {
    const v = VOYANT_DE[e.cle];
    if (!v || e.moment > heures) continue;
    if (!e.reussie) r[v] = 'manque';
    else if (r[v] === 'attente') r[v] = 'tient';
  }
  return r;
}

// ---- The simulation's scene ----

export type FigureScene = { cle: string; membreId: number | null; prenom: string; personnage: string; age: number | null };

// With no member read, a sample household stands in the scene.
export const FIGURES_EXEMPLE: readonly FigureScene[] = [
  { cle: 'exemple-adulte', membreId: null, prenom: '', personnage: 'adulte-olive', age: null },
  { cle: 'exemple-femme', membreId: null, prenom: '', personnage: 'femme-ardoise', age: null },
  { cle: 'exemple-enfant', membreId: null, prenom: '', personnage: 'enfant-brique', age: 8 },
  { cle: 'exemple-aine', membreId: null, prenom: '', personnage: 'aine-moutarde', age: null },
];

// Adults first (elders aside), then children and babies oldest first (a
// missing age counting as 8), then the elders, then the animals.
export function figuresScene(membres: readonly Membre[], apparences: ReadonlyMap<number, Apparence>): FigureScene[] {
  const vues = membres
    .map((m, i) => ({ m, i, a: m.id === null ? undefined : apparences.get(m.id) }))
    .filter((x): x is { m: Membre; i: number; a: Apparence } => x.a !== undefined);
  if (vues.length === 0) return [...FIGURES_EXEMPLE];
  const aine = (a: Apparence) => a.groupe === 'adulte' && (a.modele === 'aine' || a.modele === 'ainee');
  const rang = (a: Apparence) => (a.groupe === 'animal' ? 3 : aine(a) ? 2 : a.groupe === 'adulte' ? 0 : 1);
  const ordre = [...vues].sort((p, q) =>
    rang(p.a) - rang(q.a) || (rang(p.a) === 1 ? (q.a.age ?? 8) - (p.a.age ?? 8) : 0) || p.i - q.i);
  return ordre.map(({ m, a }) => ({ cle: `membre-${m.id}`, membreId: m.id, prenom: m.prenom, personnage: a.personnage, age: a.age }));
}

export type DecorScene = { genre: 'maison' | 'appartement' | 'nature' | 'ville'; etage: number };

export function decorScene(l: LieuSimulation, habitation: Habitation | null): DecorScene {
  if (l.genre === 'nature' || l.genre === 'ville') return { genre: l.genre, etage: 0 };
  if (habitation?.logement === 'appartement') return { genre: 'appartement', etage: Math.max(0, habitation.etage) };
  return { genre: 'maison', etage: 0 };
}

// The lights are on while the power holds (sheltering from a crisis that
// leaves it on), or once a lamp trial has passed.
export function lumiereScene(crise: Crise, l: LieuSimulation, epreuves: readonly Epreuve[], heures: number): boolean {
  const route = l.genre === 'nature' || l.genre === 'ville';
  if (!route && !SANS_COURANT.includes(crise)) return true;
  return epreuves.some((e) => e.cle === 'lampe' && e.reussie && e.moment <= heures);
}

// The figures are scaled down together when they would be wider than their room.
export function echelleFigures(largeurFigures: number, largeurPlace: number): number {
  if (!(largeurFigures > 0) || !(largeurPlace > 0) || largeurFigures <= largeurPlace) return 1;
  return largeurPlace / largeurFigures;
}

// A gauge's level at `heure`: full when the reserve is not counted, empty once it has run out.
export function niveauJauge(heure: number, heuresTenues: number | null): number {
  if (heuresTenues === null) return 1;
  if (heuresTenues <= 0) return 0;
  return Math.max(0, 1 - heure / heuresTenues);
}
