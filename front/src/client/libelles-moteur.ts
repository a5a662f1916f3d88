// The back end labels the family plan's tasks and levels in its territory's
// language; the page shows the dictionary's label of each id instead, in the
// interface language, keeping the label received when the dictionary has
// none. A role of task `autre` keeps its own label (the household's text).

export type LibellesPlan = { taches: Record<string, string>; niveaux: Record<string, string> };

type AvecId = { id: string; libelle: string };
export type CatalogueEtiquete = { taches?: AvecId[]; niveaux?: AvecId[] };
export type PlanEtiquete = {
  roles?: { tache: string; libelle: string }[];
  rendez_vous?: { niveau: string; libelle_niveau: string }[];
};

const libelle = (table: Record<string, string>, id: string, recu: string) =>
  Object.hasOwn(table, id) ? table[id] : recu;

export function reetiqueterCatalogue<C extends CatalogueEtiquete>(c: C, l: LibellesPlan): C {
  return {
    ...c,
    taches: c.taches?.map((x) => ({ ...x, libelle: libelle(l.taches, x.id, x.libelle) })),
    niveaux: c.niveaux?.map((x) => ({ ...x, libelle: libelle(l.niveaux, x.id, x.libelle) })),
  };
}

export function reetiqueterPlan<P extends PlanEtiquete>(p: P, l: LibellesPlan): P {
  return {
    ...p,
    roles: p.roles?.map((r) => (r.tache === 'autre' ? r : { ...r, libelle: libelle(l.taches, r.tache, r.libelle) })),
    rendez_vous: p.rendez_vous?.map((v) => ({ ...v, libelle_niveau: libelle(l.niveaux, v.niveau, v.libelle_niveau) })),
  };
}

// The crisis plans: journeys and levels from the dictionary, and the findings
// of each point and each alert rebuilt in the interface language.
type AvecConstats = { constats?: { texte: string; cle?: string; valeurs?: unknown }[] };
export type VuePlanEtiquetee = {
  points?: ({ niveau: string; libelle_niveau: string } & AvecConstats)[];
  alertes?: { texte: string; cle?: string; valeurs?: unknown }[];
};
type TexteConstat = (c: { texte: string; cle?: string; valeurs?: unknown }) => string;

export function reetiqueterCataloguePlans<C extends { deplacements?: AvecId[] }>(c: C, deplacements: Record<string, string>): C {
  return { ...c, deplacements: c.deplacements?.map((d) => ({ ...d, libelle: libelle(deplacements, d.id, d.libelle) })) };
}

export function reetiqueterVuePlan<V extends VuePlanEtiquetee>(v: V, niveaux: Record<string, string>, texte: TexteConstat): V {
  return {
    ...v,
    points: v.points?.map((p) => ({
      ...p,
      libelle_niveau: libelle(niveaux, p.niveau, p.libelle_niveau),
      constats: p.constats?.map((c) => ({ ...c, texte: texte(c) })),
    })),
    alertes: v.alertes?.map((c) => ({ ...c, texte: texte(c) })),
  };
}
