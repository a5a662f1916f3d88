// Items handed over by the system (links, backups, GPX files): taken at
// start and on each notice; waiting in a queue until the frame handles them.
import { direct } from '../client/api';
import { ecouter } from '../coquille';

export type Ouverture = { genre: string; id: string; nom: string; lien?: string };
type Gestionnaire = (o: Ouverture) => void;

let gestionnaire: Gestionnaire | null = null;
const file: Ouverture[] = [];

export const estLienSos = (lien: string) => /^kavelo:\/\/sos\/?$/i.test(lien.trim());

function recevoir(o: Ouverture) {
  if (o.genre === 'lien' && o.lien && estLienSos(o.lien)) {
    window.dispatchEvent(new CustomEvent('kavelo-sos-lien'));
    return;
  }
  if (gestionnaire) gestionnaire(o);
  else file.push(o);
}

async function prendre() {
  let items: Ouverture[] = [];
  try {
    const r = await direct.prendreOuvertures<Ouverture[]>();
    items = Array.isArray(r) ? r : [];
  } catch {
    items = [];
  }
  items.forEach(recevoir);
}

export function demarrerOuvertures() {
  void prendre();
  ecouter('ouverture', () => void prendre()).catch(() => {});
  window.addEventListener('kavelo-ouverture', () => void prendre());
}

// The frame's handler; items that waited are handled in order.
export function installerGestionnaireOuvertures(g: Gestionnaire): () => void {
  gestionnaire = g;
  while (file.length && gestionnaire) gestionnaire(file.shift()!);
  return () => {
    if (gestionnaire === g) gestionnaire = null;
  };
}
