// The household's document import belongs to the page, not to its tab: it
// goes on in the back end while the household looks elsewhere, so its
// progress and its outcome wait here for the tab to come back.
import { useSyncExternalStore } from 'react';
import { api } from '../../client/api';
import { ecouter, texteErreur } from '../../coquille';

export type Progression = { etape: string; fait: number; total: number };
export type Issue = { titre: string } | { erreur: string };
export type Description = { titre: string; domaine: string; langue: string; editeur: string; edition: string; remarques: string };
// What the form held when the import left, shown again while it runs.
export type Envoi = { description: Description; mode: 'fichier' | 'texte'; texte: string };
// `ajoutes` counts the documents added in the page's life, for the lists that show them.
export type EtatImport = { enCours: boolean; envoi: Envoi | null; progression: Progression | null; issue: Issue | null; ajoutes: number };

let etat: EtatImport = { enCours: false, envoi: null, progression: null, issue: null, ajoutes: 0 };
const abonnes = new Set<() => void>();

function changer(suite: Partial<EtatImport>) {
  etat = { ...etat, ...suite };
  abonnes.forEach((f) => f());
}

function abonner(f: () => void): () => void {
  abonnes.add(f);
  return () => abonnes.delete(f);
}

export function etatImport(): EtatImport {
  return etat;
}

export function useImportDocument(): EtatImport {
  return useSyncExternalStore(abonner, etatImport);
}

// The outcome, handed once to whoever shows it.
export function prendreIssue(): Issue | null {
  const issue = etat.issue;
  if (issue) changer({ issue: null });
  return issue;
}

// One import at a time; the progress events are heard from before the
// command leaves, so that the model's start is not missed. The outcome is
// kept for the tab and returned to the caller; none when one already runs.
export async function lancerImport(envoi: Envoi, nomFichier: string, octets: Blob | Uint8Array): Promise<Issue | null> {
  if (etat.enCours) return null;
  changer({ enCours: true, envoi, progression: null, issue: null });
  let arreter: (() => Promise<void>) | null = null;
  let issue: Issue;
  try {
    arreter = await ecouter<Progression>('import-progression', (p) => {
      if (etat.enCours) changer({ progression: p });
    }).catch(() => null);
    const ligne = (await api.ajouterDocument(envoi.description, nomFichier, octets)) as { titre: string };
    issue = { titre: ligne.titre };
  } catch (e) {
    issue = { erreur: texteErreur(e) };
  }
  void arreter?.().catch(() => undefined);
  changer({ enCours: false, envoi: null, progression: null, issue, ajoutes: etat.ajoutes + ('titre' in issue ? 1 : 0) });
  return issue;
}
