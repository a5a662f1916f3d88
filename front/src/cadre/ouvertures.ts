// Items handed over by the system (links, backups, GPX files). They are taken
// from the back end only while the frame's handler is installed, that is once
// the lock gate is passed: until then they stay pending there, so that a
// reload or a lock screen never loses them. A notice that comes with no
// handler is remembered and answered when the handler arrives.
import { direct } from '../client/api';
import { ecouter } from '../coquille';

export type Ouverture = { genre: string; id: string; nom: string; lien?: string };
type Gestionnaire = (o: Ouverture) => void;

let gestionnaire: Gestionnaire | null = null;
// Taken while a handler was installed, and left when it went during the call.
const file: Ouverture[] = [];
let aPrendre = true;
let enCours: Promise<void> | null = null;

export const estLienSos = (lien: string) => /^kavelo:\/\/sos\/?$/i.test(lien.trim());

function recevoir(o: Ouverture) {
  if (o.genre === 'lien' && o.lien && estLienSos(o.lien)) {
    window.dispatchEvent(new CustomEvent('kavelo-sos-lien'));
    return;
  }
  if (gestionnaire) gestionnaire(o);
  else file.push(o);
}

async function prendreUneFois() {
  aPrendre = false;
  let items: Ouverture[] = [];
  try {
    const r = await direct.prendreOuvertures<Ouverture[]>();
    items = Array.isArray(r) ? r : [];
  } catch {
    items = [];
  }
  items.forEach(recevoir);
}

// One call at a time; a notice during a call asks once more after it.
function prendre() {
  if (!gestionnaire) {
    aPrendre = true;
    return;
  }
  if (enCours) {
    aPrendre = true;
    return;
  }
  enCours = prendreUneFois().finally(() => {
    enCours = null;
    if (aPrendre) prendre();
  });
}

export function demarrerOuvertures() {
  ecouter('ouverture', () => prendre()).catch(() => {});
  window.addEventListener('kavelo-ouverture', () => prendre());
}

// The frame's handler: items that waited are handled in order, then what
// the back end holds is taken.
export function installerGestionnaireOuvertures(g: Gestionnaire): () => void {
  gestionnaire = g;
  while (file.length && gestionnaire) gestionnaire(file.shift()!);
  if (aPrendre) prendre();
  return () => {
    if (gestionnaire === g) gestionnaire = null;
  };
}

// A backup handed over goes to the restore card, which may not be loaded
// yet when the frame hands it on: it waits here until the card asks.
let sauvegardeConfiee: File | null = null;
const abonnesSauvegarde = new Set<(f: File) => void>();

export function confierSauvegarde(fichier: File) {
  if (abonnesSauvegarde.size === 0) {
    sauvegardeConfiee = fichier;
    return;
  }
  for (const f of abonnesSauvegarde) f(fichier);
}

export function recevoirSauvegardesConfiees(f: (fichier: File) => void): () => void {
  abonnesSauvegarde.add(f);
  if (sauvegardeConfiee) {
    const fichier = sauvegardeConfiee;
    sauvegardeConfiee = null;
    f(fichier);
  }
  return () => void abonnesSauvegarde.delete(f);
}
