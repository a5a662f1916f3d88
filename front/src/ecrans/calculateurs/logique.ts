// Pure rules of the calculators screen: numbers typed by the household, days
// as text, the solar form kept in local storage, the diagram's counts, the
// USDA half-zone range and the sheet's list of sources.

// A number typed with a comma or a point; an empty or unreadable field is none.
export function lireNombre(texte: string): number | null {
  const t = texte.trim().replace(',', '.');
  if (t === '') return null;
  const n = Number(t);
  return Number.isFinite(n) ? n : null;
}

// The free duration: only a number above 0, and at most ten years, sets it.
export const DUREE_MAX_JOURS = 3650;
export function dureeSaisie(texte: string): number | null {
  return raisonDuree(texte) === null ? lireNombre(texte) : null;
}

export type RaisonSaisie = 'nombre' | 'positif' | 'negatif' | 'trop' | 'heures' | 'entier';

// Why a typed duration is not taken; none for an empty field or a good one.
export function raisonDuree(texte: string): RaisonSaisie | null {
  if (texte.trim() === '') return null;
  const n = lireNombre(texte);
  if (n === null) return 'nombre';
  if (n <= 0) return 'positif';
  return n > DUREE_MAX_JOURS ? 'trop' : null;
}

export type ChampAppareil = 'puissance_w' | 'heures_par_jour' | 'quantite';
export const PUISSANCE_MAX_W = 100_000;
export const QUANTITE_MAX = 1000;
const DEFAUTS_APPAREIL: Record<ChampAppareil, number> = { puissance_w: 0, heures_par_jour: 0, quantite: 1 };

// A typed appliance field: its value (an empty field reads its default), or
// why it is refused: power from 0 W, hours of a day (0 to 24), a whole number
// of devices from 0.
export function lireChampAppareil(champ: ChampAppareil, texte: string): { valeur: number } | { raison: RaisonSaisie } {
  if (texte.trim() === '') return { valeur: DEFAUTS_APPAREIL[champ] };
  const n = lireNombre(texte);
  if (n === null) return { raison: 'nombre' };
  if (n < 0) return { raison: 'negatif' };
  if (champ === 'heures_par_jour' && n > 24) return { raison: 'heures' };
  if (champ === 'quantite' && !Number.isInteger(n)) return { raison: 'entier' };
  if ((champ === 'quantite' && n > QUANTITE_MAX) || (champ === 'puissance_w' && n > PUISSANCE_MAX_W)) return { raison: 'trop' };
  return { valeur: n };
}

export type TextesJours = { inconnu: string; plusDeDixAns: string; valeur: (n: string) => string };

export function texteJours(jours: number | null | undefined, textes: TextesJours, nombre: (n: number, d: number) => string): string {
  if (jours === null || jours === undefined || !Number.isFinite(jours)) return textes.inconnu;
  if (jours >= 3650) return textes.plusDeDixAns;
  return textes.valeur(nombre(jours, jours < 10 ? 1 : 0));
}

export type AppareilSaisi = { nom: string; puissance_w: number; heures_par_jour: number; quantite: number; alternatif: boolean };

export type FormulaireSolaire = {
  appareils: AppareilSaisi[];
  region: string;
  saison: string;
  ensoleillement: string;
  jours_autonomie: string;
  tension_v: number;
  batterie: string;
  profondeur_decharge: string;
  rendement_installation: string;
  rendement_onduleur: string;
};

export const SOLAIRE_DEFAUT: FormulaireSolaire = {
  appareils: [],
  region: 'nord',
  saison: 'hiver',
  ensoleillement: '',
  jours_autonomie: '3',
  tension_v: 12,
  batterie: 'lithium',
  profondeur_decharge: '',
  rendement_installation: '',
  rendement_onduleur: '',
};

// The stored form merged over the defaults; anything unreadable gives the defaults.
export function lireFormulaireSolaire(texte: string | null): FormulaireSolaire {
  if (!texte) return { ...SOLAIRE_DEFAUT };
  try {
    const v: unknown = JSON.parse(texte);
    if (typeof v !== 'object' || v === null || Array.isArray(v)) return { ...SOLAIRE_DEFAUT };
    const f = { ...SOLAIRE_DEFAUT, ...(v as Partial<FormulaireSolaire>) };
    if (!Array.isArray(f.appareils)) f.appareils = [];
    return f;
  } catch {
    return { ...SOLAIRE_DEFAUT };
  }
}

// The region sent: the stored one when listed or the household's, else the
// household's, else the first listed.
export function regionEnvoyee(stockee: string, listees: readonly string[], duFoyer: string | null): string | null {
  if (listees.includes(stockee) || (duFoyer !== null && stockee === duFoyer)) return stockee;
  return duFoyer ?? listees[0] ?? null;
}

export function demandeSolaire(f: FormulaireSolaire, region: string | null) {
  const ensoleillement = lireNombre(f.ensoleillement);
  return {
    appareils: f.appareils,
    region: ensoleillement === null ? region : null,
    saison: ensoleillement === null ? f.saison : null,
    ensoleillement,
    jours_autonomie: lireNombre(f.jours_autonomie) ?? 0,
    tension_v: f.tension_v,
    batterie: f.batterie,
    profondeur_decharge: lireNombre(f.profondeur_decharge),
    rendement_installation: lireNombre(f.rendement_installation),
    rendement_onduleur: lireNombre(f.rendement_onduleur),
  };
}

// Panels: one rectangle per 100 Wc, 24 drawn at most and the rest as "+n".
export function rectanglesPanneaux(puissanceCrete: number): { dessines: number; reste: number } {
  const n = Math.max(0, Math.ceil(puissanceCrete / 100));
  return { dessines: Math.min(24, n), reste: Math.max(0, n - 24) };
}

// Battery cells: one per day of autonomy, from 1 to 14.
export function casesBatterie(jours: number): number {
  return Math.max(1, Math.min(14, Math.ceil(jours)));
}

// The coldest-winter range of a USDA half-zone, in °F; none for another text.
export function plageDemiZone(zone: string): [number, number] | null {
  const m = /^(\d{1,2})([ab])$/.exec(zone.trim());
  if (!m) return null;
  const n = Number(m[1]);
  if (n < 1 || n > 13) return null;
  const t = -60 + 5 * (2 * (n - 1) + (m[2] === 'b' ? 1 : 0));
  return [t, t + 5];
}

export type Source = { document: string; libelle: string; page?: number | null; article?: string | null };
export type TextesRefs = { art: string; section: string; fiche: string; p: string };

const DOCUMENTS_A_SECTIONS = new Set(['pepiniere-mesclun', 'arrete-plantes-toxiques-2020', 'wikipedia-confusions-plantes', 'ce-fruits-legumes']);
const FICHES = new Set(['kavelo-preparation', 'kavelo-preparedness-us']);

export function referenceSource(s: Source, r: TextesRefs): string {
  if (s.article) return `${s.libelle}, ${r.art} ${s.article}`;
  if (s.page === null || s.page === undefined) return s.libelle;
  if (DOCUMENTS_A_SECTIONS.has(s.document)) return `${s.libelle}, ${r.section} ${s.page}`;
  if (FICHES.has(s.document)) return `${s.libelle}, ${r.fiche} ${s.page}`;
  return `${s.libelle}, ${r.p} ${s.page}`;
}

// Each distinct cited document once, in order of first citation, each with
// the page of that first citation; joined by " ; ".
export function ligneSources(sources: readonly Source[], r: TextesRefs): string {
  const vus = new Map<string, Source>();
  for (const s of sources) if (!vus.has(s.document)) vus.set(s.document, s);
  return [...vus.values()].map((s) => referenceSource(s, r)).join(' ; ');
}

// Day and month of a "MM-DD" date, for the frost line.
export function jourMois(mmjj: string, mois: readonly string[]): string {
  const m = /^(\d{2})-(\d{2})$/.exec(mmjj);
  if (!m) return mmjj;
  return `${Number(m[2])} ${mois[Number(m[1]) - 1] ?? ''}`.trim();
}

// The twelve month names of a locale, January first.
export function nomsDesMois(locale: string, style: 'long' | 'short'): string[] {
  const f = new Intl.DateTimeFormat(locale, { month: style, timeZone: 'UTC' });
  return Array.from({ length: 12 }, (_, i) => f.format(new Date(Date.UTC(2001, i, 15))));
}

// Dates given as days are read at noon local time.
export function midi(iso: string): number {
  const [a, m, j] = iso.split('-').map(Number);
  return new Date(a, m - 1, j, 12).getTime();
}

const JOUR = 86_400_000;

// The medicines timeline's axis: from today to the latest date, at least 90
// and at most 730 days.
export function axeFrise(aujourdhui: string, dates: readonly (string | null)[]): { debut: number; fin: number } {
  const debut = midi(aujourdhui);
  const plusTard = Math.max(debut, ...dates.filter((d): d is string => d !== null).map(midi));
  const jours = Math.min(730, Math.max(90, (plusTard - debut) / JOUR));
  return { debut, fin: debut + jours * JOUR };
}

// One box on the axis, as shares of its length: the bar up to the earlier of
// its end of use and its expiry (estimated when no end of use is known), the
// part it would outlast its date, and the expiry mark.
export function barreFrise(
  axe: { debut: number; fin: number },
  peremption: string | null,
  epuisement: string | null,
): { fin: number; estimee: boolean; hachure: [number, number] | null; marque: number | null } {
  const part = (t: number) => Math.min(1, Math.max(0, (t - axe.debut) / (axe.fin - axe.debut)));
  const p = peremption === null ? null : midi(peremption);
  const e = epuisement === null ? null : midi(epuisement);
  const finUsage = e ?? p ?? axe.fin;
  const fin = p === null ? finUsage : Math.min(finUsage, p);
  return {
    fin: part(fin),
    estimee: e === null,
    hachure: p !== null && e !== null && e > p ? [part(p), part(e)] : null,
    marque: p === null ? null : part(p),
  };
}
