// The preparation journey as page logic: the household dashboard record turned
// into ten ordered steps, the next one to take, and the milestones reached.
// A figure the back end reports in `indisponibles` is never read as zero: the
// steps that need it are drawn as not available and never count as done.
import type { Unites } from '../client/regles-territoire';
import { GALLON_L } from '../composants/unites';
import type { SuiviPreparation } from '../composants/suiviPreparation';
import type { Textes } from '../langues/fr';
import type { IdPage } from '../navigation/pages';

export type Autonomie = {
  personnes?: number;
  litres_eau: number;
  jours_eau: number | null;
  kcal: number;
  jours_nourriture: number | null;
};

export type OperationEnCours = {
  scenario: string;
  titre: string;
  habitation_id: number | null;
  habitation: string | null;
  debut: string;
};

export type PlanFamilial = {
  contacts: number;
  contacts_hors_zone: number;
  rendez_vous: number;
  trajets_faits?: number;
  roles?: number;
  bases_arriere: number;
};

export type PlansCrise = {
  total: number;
  prets: number;
  commences: number;
  suivant: { habitation_id: number; habitation: string; scenario: string; titre: string } | null;
};

export type Equipement = {
  niveau: number;
  indispensables: number;
  indispensables_couverts: number;
  conduites: string[];
  conduites_choisies?: boolean;
};

// The `etat_general` answer. The figures a domain not yet built supplies are
// null and named in `indisponibles`.
export type EtatGeneral = {
  habitations: number;
  adresse_principale: boolean;
  risques_proposes: number;
  taches_faites: number;
  taches_total: number;
  perimes: number | null;
  peremptions_30_jours: number | null;
  membres: number;
  autonomie: Autonomie | null;
  operation: OperationEnCours | null;
  prioritaires: number;
  scenarios_choisis: number;
  sacs_commences: number;
  sacs_complets: number;
  sacs_a_verifier: number;
  categories_stock: string[] | null;
  plan: PlanFamilial | null;
  plans_crise: PlansCrise | null;
  equipement: Equipement;
  indisponibles?: string[];
};

export type IdEtape =
  | 'foyer' | 'equipement' | 'lieux' | 'scenarios' | 'sacs' | 'stocks' | 'plan' | 'crises' | 'checklists' | 'entretien';

export const ETAPES_FACULTATIVES: readonly IdEtape[] = ['scenarios', 'plan', 'crises', 'checklists', 'entretien'];

export type Statut = 'fait' | 'en-cours' | 'a-faire' | 'indisponible';

export type CibleParcours = { page: IdPage; onglet?: string; habitationId?: number | null; scenario?: string };

export type Etape = { id: IdEtape; titre: string; detail: string; action: string; statut: Statut; cible: CibleParcours };

export type IdPalier = 'eau' | 'sacs' | 'contact' | 'rendez-vous' | 'plans' | 'gestes';
export type Palier = { id: IdPalier; texte: string };

// The figures each step reads that may be unavailable.
const LECTURES: Partial<Record<IdEtape, readonly (keyof EtatGeneral)[]>> = {
  stocks: ['autonomie', 'categories_stock'],
  plan: ['plan'],
  crises: ['plans_crise'],
  entretien: ['perimes', 'peremptions_30_jours', 'categories_stock'],
};

export function indisponible(etat: EtatGeneral, cle: keyof EtatGeneral): boolean {
  return etat.indisponibles?.includes(cle) ?? false;
}

export type Contexte = { t: Textes; unites: Unites; locale: string };

// Water in the territory's unit: gallons in the imperial system, else litres.
export function quantiteEau(litres: number, decimales: number, ctx: Pick<Contexte, 'unites' | 'locale'>): string {
  const n = (v: number) => v.toLocaleString(ctx.locale, { maximumFractionDigits: decimales });
  return ctx.unites === 'imperial' ? `${n(litres / GALLON_L)} gal` : `${n(litres)} L`;
}

export function libelleObjectif(jours: number, t: Textes): string {
  return t.suivi.objectifsEau[jours]?.libelle ?? t.suivi.autreObjectif(jours);
}

// Whether a chosen way of facing a crisis means leaving: bags then come before supplies.
export function partir(conduites: readonly string[]): boolean {
  return conduites.some((c) => c !== 'rester');
}

export function etapesParcours(etat: EtatGeneral, suivi: SuiviPreparation, ctx: Contexte): Etape[] {
  const { t } = ctx;
  const x = t.parcoursPreparation.etapes;
  const nombre = (n: number, d: number) => n.toLocaleString(ctx.locale, { maximumFractionDigits: d });
  const eauQte = (l: number, d: number) => quantiteEau(l, d, ctx);

  const objectif = suivi.jours_eau;
  const G = libelleObjectif(objectif, t);
  const categories = etat.categories_stock ?? [];
  const W = etat.autonomie?.jours_eau ?? null;
  const litres = etat.autonomie?.litres_eau ?? 0;
  const eau = categories.includes('eau');
  const vivres = categories.includes('nourriture');
  const suffisant = W === null ? eau : W >= objectif;
  const manque = W !== null && W > 0 ? (objectif - W) * (litres / W) : null;
  const sacsRestants = etat.membres - etat.sacs_complets;
  const tachesRestantes = etat.taches_total - etat.taches_faites;
  const entame = etat.sacs_commences > 0 || categories.length > 0;
  const eq = etat.equipement;

  const foyer: Etape = {
    id: 'foyer',
    titre: x.foyer.titre,
    detail: etat.membres > 0 ? x.foyer.membres(etat.membres) : x.foyer.sansMembre,
    action: etat.membres > 0 ? x.foyer.completer : x.foyer.indiquer,
    statut: etat.membres > 0 ? 'fait' : 'a-faire',
    cible: { page: 'foyer', onglet: 'membres' },
  };

  const equipement: Etape = {
    id: 'equipement',
    titre: x.equipement.titre,
    detail: x.equipement.indispensables(eq.indispensables_couverts, eq.indispensables),
    action: eq.indispensables_couverts === 0 ? x.equipement.noter : eq.niveau < 3 ? x.equipement.completer : x.equipement.pret,
    statut: eq.niveau >= 3 ? 'fait' : eq.indispensables_couverts > 0 ? 'en-cours' : 'a-faire',
    cible: { page: 'plans' },
  };

  const adresse = etat.adresse_principale;
  const lieux: Etape = {
    id: 'lieux',
    titre: x.lieux.titre,
    detail: etat.habitations === 0 ? x.lieux.sansLieu : adresse ? x.lieux.decrits(etat.habitations) : x.lieux.adresseAIndiquer,
    action: etat.habitations === 0 ? x.lieux.decrire : adresse ? x.lieux.repli : x.lieux.indiquerAdresse,
    statut: adresse ? 'fait' : etat.habitations > 0 ? 'en-cours' : 'a-faire',
    cible: { page: 'site', onglet: 'adresse' },
  };

  const proposes = etat.risques_proposes;
  const choisis = etat.scenarios_choisis;
  const scenarios: Etape = {
    id: 'scenarios',
    titre: x.scenarios.titre,
    detail: !adresse
      ? x.scenarios.apresAdresse
      : proposes > 0
        ? x.scenarios.aExaminer(proposes)
        : choisis > 0
          ? x.scenarios.enPlus(choisis)
          : x.scenarios.socleSeul,
    action: !adresse ? x.scenarios.adresseDabord : proposes > 0 ? x.scenarios.choisir : x.scenarios.aucun,
    statut: adresse ? (choisis > 0 || proposes === 0 ? 'fait' : 'en-cours') : 'a-faire',
    cible: { page: 'situation' },
  };

  const sacs: Etape = {
    id: 'sacs',
    titre: x.sacs.titre,
    detail: etat.membres === 0
      ? x.sacs.unParMembre
      : etat.sacs_commences === 0
        ? x.sacs.listeOfficielle
        : x.sacs.complets(etat.sacs_complets, etat.membres),
    action: etat.membres === 0
      ? x.sacs.membresDabord
      : etat.sacs_commences === 0
        ? x.sacs.preRemplir
        : sacsRestants > 0
          ? x.sacs.completer(sacsRestants)
          : x.sacs.prets,
    statut: etat.membres > 0 && sacsRestants <= 0 ? 'fait' : etat.sacs_commences > 0 ? 'en-cours' : 'a-faire',
    cible: { page: 'foyer', onglet: 'sacs' },
  };

  let detailStocks: string;
  if (categories.length === 0) detailStocks = x.stocks.eauNourriture(G);
  else {
    detailStocks = x.stocks.eau(eauQte(litres, 1));
    if (W !== null) detailStocks += x.stocks.jours(nombre(W, 1), objectif);
    if (!vivres) detailStocks += x.stocks.sansNourriture;
  }
  const stocks: Etape = {
    id: 'stocks',
    titre: x.stocks.titre,
    detail: detailStocks,
    action: !eau
      ? x.stocks.constituer(G)
      : !suffisant
        ? x.stocks.porter(G) + (manque !== null && manque > 0 ? x.stocks.manque(eauQte(manque, 1)) : '')
        : !vivres
          ? x.stocks.nourriture(G)
          : x.stocks.atteinte(G),
    statut: suffisant && vivres ? 'fait' : categories.length > 0 ? 'en-cours' : 'a-faire',
    cible: { page: 'inventaire', onglet: 'stocks' },
  };

  const p = etat.plan ?? { contacts: 0, contacts_hors_zone: 0, rendez_vous: 0, bases_arriere: 0 };
  const plan: Etape = {
    id: 'plan',
    titre: x.plan.titre,
    detail: p.contacts === 0 && p.rendez_vous === 0 ? x.plan.vide : x.plan.comptes(p.contacts, p.rendez_vous),
    action: p.contacts_hors_zone === 0
      ? x.plan.horsZone
      : p.rendez_vous === 0
        ? x.plan.convergence
        : p.bases_arriere === 0
          ? x.plan.baseArriere
          : x.plan.etabli,
    statut: p.contacts_hors_zone > 0 && p.rendez_vous > 0 && p.bases_arriere > 0
      ? 'fait'
      : p.contacts > 0 || p.rendez_vous > 0
        ? 'en-cours'
        : 'a-faire',
    cible: { page: 'planfamilial' },
  };

  const pc = etat.plans_crise ?? { total: 0, prets: 0, commences: 0, suivant: null };
  const crises: Etape = {
    id: 'crises',
    titre: x.crises.titre,
    detail: pc.total === 0 ? x.crises.vide : x.crises.prets(pc.prets, pc.total),
    action: pc.total === 0
      ? x.crises.lieuDabord
      : pc.suivant
        ? x.crises.preparer(pc.suivant.titre, pc.suivant.habitation)
        : x.crises.tousPrets,
    // No plan at all is not "every plan ready": the step waits for a place.
    statut: pc.total > 0 && pc.prets >= pc.total ? 'fait' : pc.commences > 0 ? 'en-cours' : 'a-faire',
    cible: pc.suivant
      ? { page: 'planscrise', habitationId: pc.suivant.habitation_id, scenario: pc.suivant.scenario }
      : { page: 'planscrise' },
  };

  const checklists: Etape = {
    id: 'checklists',
    titre: x.checklists.titre,
    detail: etat.taches_total === 0 ? x.checklists.vide : x.checklists.taches(etat.taches_faites, etat.taches_total),
    action: etat.taches_total === 0
      ? x.checklists.decrire
      : tachesRestantes > 0
        ? x.checklists.cocher(tachesRestantes)
        : x.checklists.terminees,
    statut: etat.taches_total > 0 && tachesRestantes <= 0 ? 'fait' : etat.taches_faites > 0 ? 'en-cours' : 'a-faire',
    cible: { page: 'checklists' },
  };

  const perimes = etat.perimes ?? 0;
  const bientot = etat.peremptions_30_jours ?? 0;
  const aVerifier = etat.sacs_a_verifier;
  const entretien: Etape = {
    id: 'entretien',
    titre: x.entretien.titre,
    detail: !entame
      ? x.entretien.apres
      : perimes > 0
        ? x.entretien.perimes(perimes)
        : aVerifier > 0
          ? x.entretien.aVerifier(aVerifier)
          : bientot > 0
            ? x.entretien.sous30(bientot)
            : x.entretien.aJour,
    action: !entame
      ? x.entretien.commencer
      : perimes > 0
        ? x.entretien.remplacer(perimes)
        : aVerifier > 0
          ? x.entretien.verifier(aVerifier)
          : bientot > 0
            ? x.entretien.consommer(bientot)
            : x.entretien.toutAJour,
    statut: !entame || perimes > 0 || aVerifier > 0 ? 'a-faire' : bientot > 0 ? 'en-cours' : 'fait',
    cible: perimes === 0 && aVerifier > 0 ? { page: 'foyer', onglet: 'sacs' } : { page: 'inventaire', onglet: 'peremptions' },
  };

  const milieu = partir(eq.conduites) ? [sacs, stocks] : [stocks, sacs];
  const toutes = [foyer, equipement, lieux, scenarios, ...milieu, plan, crises, checklists, entretien];
  const masquees = new Set(suivi.masquees.filter((m) => (ETAPES_FACULTATIVES as readonly string[]).includes(m)));
  return toutes
    .filter((e) => !masquees.has(e.id))
    .map((e) =>
      (LECTURES[e.id] ?? []).some((cle) => indisponible(etat, cle))
        ? { ...e, statut: 'indisponible' as const, detail: t.app.aVenir.panneau(e.titre), action: t.app.aVenir.panneau(e.titre) }
        : e,
    );
}

// The first step still to take; a step whose figures are not available is never it.
export function etapeSuivante(etapes: readonly Etape[]): Etape | null {
  return etapes.find((e) => e.statut !== 'fait' && e.statut !== 'indisponible') ?? null;
}

export function paliers(etat: EtatGeneral, t: Textes): Palier[] {
  const x = t.parcoursPreparation.paliers;
  const r: Palier[] = [];
  const W = etat.autonomie?.jours_eau ?? null;
  if (!indisponible(etat, 'autonomie') && W !== null && W >= 1) r.push({ id: 'eau', texte: x.eau(Math.floor(W)) });
  const m = etat.membres;
  const c = etat.sacs_complets;
  if (m === 1 && c >= 1) r.push({ id: 'sacs', texte: x.sacPret });
  else if (m > 1 && c >= m) r.push({ id: 'sacs', texte: x.tousSacs });
  else if (c >= 1) r.push({ id: 'sacs', texte: x.sacs(c, m) });
  if (etat.plan && !indisponible(etat, 'plan')) {
    if (etat.plan.contacts_hors_zone > 0) r.push({ id: 'contact', texte: x.contact });
    if (etat.plan.rendez_vous > 0) r.push({ id: 'rendez-vous', texte: x.rendezVous });
  }
  if (etat.plans_crise && !indisponible(etat, 'plans_crise') && etat.plans_crise.prets > 0) {
    r.push({ id: 'plans', texte: x.plans(etat.plans_crise.prets) });
  }
  if (etat.taches_faites > 0) r.push({ id: 'gestes', texte: x.gestes(etat.taches_faites) });
  return r;
}
