// The three sheet documents: their ids and labels, which one a territory
// reads, their illustration keys, and one load per document for the page.
import type { IdTerritoire } from '../client/regles-territoire';
import { analyserDocument, type DocumentFiches } from './analyse';

export type IdDocument = 'kavelo-preparation' | 'kavelo-preparedness-us' | 'kavelo-preparedness-uk';

export const LIBELLES: Record<IdDocument, string> = {
  'kavelo-preparation': 'Kavelo, fiches de préparation',
  'kavelo-preparedness-us': 'Kavelo Preparedness Guides',
  'kavelo-preparedness-uk': 'Kavelo Preparedness Guides (UK)',
};

export const DOCUMENT_FRANCAIS: IdDocument = 'kavelo-preparation';

// Sheet number to illustration key; the key is also the sheet's topic across documents.
export const ILLUSTRATIONS: Record<IdDocument, Readonly<Record<number, string>>> = {
  'kavelo-preparation': {
    1: 'a-propos', 2: 'kit', 3: 'eau', 4: 'nourriture', 5: 'sante', 6: 'lumiere', 7: 'papiers', 8: 'information',
    9: 'monoxyde', 10: 'inondation', 11: 'feu-foret', 12: 'seisme', 13: 'tempete', 14: 'nucleaire', 15: 'chimique',
    16: 'epidemie', 17: 'alerte', 18: 'plan-foyer', 19: 'couper', 20: 'reflexes', 21: 'apres', 22: 'barrage',
    23: 'electricite', 24: 'reserve', 25: 'semences', 26: 'convergence', 27: 'plan-risque', 28: 'sac',
    29: 'trousse', 30: 'rechaud', 31: 'menaces', 32: 'securite', 33: 'troubles', 34: 'radios-pmr', 35: 'chaleur',
    36: 'entraide', 37: 'stress', 39: 'froid', 40: 'incendie-maison', 41: 'coupure-courant', 42: 'coupure-eau',
    43: 'reanimation', 44: 'assurance', 45: 'secheresse', 46: 'voiture', 47: 'cyclone', 48: 'eruption',
    49: 'tsunami', 50: 'mouvement-terrain', 51: 'avalanche', 52: 'traitement', 53: 'animaux', 54: 'arnaques',
    55: 'toilettes', 56: 'orientation', 57: 'engagement', 58: 'boussole',
  },
  'kavelo-preparedness-us': {
    1: 'a-propos', 2: 'kit', 3: 'eau', 4: 'nourriture', 5: 'sante', 6: 'lumiere', 7: 'papiers', 8: 'information',
    9: 'monoxyde', 10: 'inondation', 11: 'feu-foret', 12: 'seisme', 13: 'tempete', 14: 'nucleaire', 15: 'chimique',
    16: 'epidemie', 17: 'alerte', 18: 'plan-foyer', 19: 'couper', 20: 'reflexes', 21: 'apres', 22: 'tsunami',
    23: 'electricite', 24: 'reserve', 25: 'conserves', 26: 'convergence', 27: 'plan-risque', 28: 'sac',
    29: 'trousse', 30: 'rechaud', 31: 'menaces', 32: 'securite', 33: 'troubles', 34: 'ouragan', 35: 'tornade',
    36: 'froid', 37: 'chaleur', 38: 'volcan', 39: 'meteo-spatiale', 40: 'radios', 41: 'reanimation', 42: 'puits',
    43: 'semences', 44: 'stress',
  },
  'kavelo-preparedness-uk': {
    1: 'a-propos', 2: 'kit', 3: 'eau', 4: 'nourriture', 5: 'sante', 6: 'lumiere', 7: 'papiers', 8: 'information',
    9: 'monoxyde', 10: 'inondation', 11: 'feu-foret', 12: 'incendie-maison', 13: 'tempete', 14: 'nucleaire',
    15: 'chimique', 16: 'epidemie', 17: 'alerte', 18: 'plan-foyer', 19: 'couper', 20: 'reflexes', 21: 'apres',
    22: 'secheresse', 23: 'electricite', 24: 'coupure-nourriture', 25: 'potager-inondation', 26: 'convergence',
    27: 'plan-risque', 28: 'sac', 29: 'trousse', 30: 'rechaud', 31: 'menaces', 32: 'securite', 33: 'chaleur',
    34: 'froid', 35: 'coupure-courant', 36: 'coupure-eau', 37: 'voiture', 38: 'entraide',
  },
};

// Each text is its own chunk, fetched the first time a sheet of it is needed.
const TEXTES: Record<IdDocument, () => Promise<string>> = {
  'kavelo-preparation': () => import('./documents/kavelo-preparation.md?raw').then((m) => m.default),
  'kavelo-preparedness-us': () => import('./documents/kavelo-preparedness-us.md?raw').then((m) => m.default),
  'kavelo-preparedness-uk': () => import('./documents/kavelo-preparedness-uk.md?raw').then((m) => m.default),
};

export function estDocumentFiches(id: unknown): id is IdDocument {
  return typeof id === 'string' && Object.hasOwn(LIBELLES, id);
}

export function documentDuTerritoire(territoire: IdTerritoire): IdDocument {
  return territoire === 'us' ? 'kavelo-preparedness-us' : territoire === 'uk' ? 'kavelo-preparedness-uk' : DOCUMENT_FRANCAIS;
}

const charges = new Map<string, Promise<DocumentFiches>>();

// One promise per document, shared by every caller. A failed load is
// forgotten so that a later call may try again.
export function chargerDocument(id: string): Promise<DocumentFiches> {
  let p = charges.get(id);
  if (!p) {
    p = estDocumentFiches(id)
      ? TEXTES[id]().then(analyserDocument)
      : Promise.reject(new Error(`Document inconnu : ${id}`));
    p.catch(() => charges.delete(id));
    charges.set(id, p);
  }
  return p;
}

export function cleIllustration(document: string, numero: number): string | null {
  return estDocumentFiches(document) ? (ILLUSTRATIONS[document][numero] ?? null) : null;
}

export type ReferenceFiche = { document: IdDocument; libelle: string; page: number; article: null };

// A citation made by French sheet number, carried over to the territory's
// document by topic; a sheet with no counterpart stays French.
export function referenceFicheFrancaise(numero: number, territoire: IdTerritoire): ReferenceFiche {
  const cible = documentDuTerritoire(territoire);
  const cle = ILLUSTRATIONS[DOCUMENT_FRANCAIS][numero];
  if (cible !== DOCUMENT_FRANCAIS && cle) {
    for (const [n, c] of Object.entries(ILLUSTRATIONS[cible])) {
      if (c === cle) return { document: cible, libelle: LIBELLES[cible], page: Number(n), article: null };
    }
  }
  return { document: DOCUMENT_FRANCAIS, libelle: LIBELLES[DOCUMENT_FRANCAIS], page: numero, article: null };
}
