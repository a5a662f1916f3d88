// The update watcher, started once with the page, and the notice that follows
// the application's self-update.
import { useEffect, useState, useSyncExternalStore, type ReactNode } from 'react';
import { apiVersions } from '../client/api';
import { ecouter, texteErreur } from '../coquille';
import { t } from '../langues';
import { NoticeVersion, type EtatVersion } from './nouvelle-version';

function stockageLocal() {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}

const notice = new NoticeVersion(
  {
    etat: () => apiVersions.etat(),
    verifier: () => apiVersions.verifier(),
    ecouter: async (f) => {
      const fin = await ecouter<EtatVersion>('kavelo-version-ordinateur', f);
      return () => void fin().catch(() => {});
    },
  },
  stockageLocal(),
);

let demarree = false;

export function demarrerSurveillanceVersions(): void {
  if (demarree) return;
  demarree = true;
  window.addEventListener('online', () => notice.enLigne());
  void notice.demarrer();
}

export function NouvelleVersion() {
  const carte = useSyncExternalStore((f) => notice.abonner(f), () => notice.carte());
  const [echecAction, setEchecAction] = useState<string | null>(null);
  const [enCours, setEnCours] = useState(false);
  const tx = t.nouvelleVersion;

  // A new state replaces the failure of an earlier action.
  useEffect(() => setEchecAction(null), [carte?.genre, carte?.version]);

  if (!carte) return null;
  const agir = (f: () => Promise<unknown>) => {
    setEnCours(true);
    setEchecAction(null);
    f().catch((e) => setEchecAction(texteErreur(e))).finally(() => setEnCours(false));
  };

  let texte: string;
  let actions: ReactNode = null;
  switch (carte.genre) {
    case 'prete':
      texte = tx.prete;
      actions = (
        <>
          <button type="button" className="principal" disabled={enCours} onClick={() => agir(() => apiVersions.installer())}>{tx.redemarrer}</button>
          <button type="button" onClick={() => notice.masquer()}>{tx.plusTard}</button>
        </>
      );
      break;
    case 'disponible':
      texte = tx.disponible(carte.version);
      actions = (
        <>
          <button type="button" className="principal" disabled={enCours} onClick={() => agir(() => apiVersions.telecharger())}>{tx.mettreAJour}</button>
          <button type="button" onClick={() => notice.reporter()}>{tx.plusTard}</button>
        </>
      );
      break;
    case 'telechargement':
      texte = tx.telechargement(carte.version) + (carte.pourcent === null ? '' : tx.pourcent(carte.pourcent));
      actions = <button type="button" onClick={() => notice.masquer()}>{tx.masquer}</button>;
      break;
    case 'installation':
      texte = tx.installation;
      break;
    case 'echec':
      texte = carte.message ?? tx.echec;
      actions = (
        <>
          <button type="button" className="principal" disabled={enCours} onClick={() => agir(() => apiVersions.telecharger())}>{tx.reessayer}</button>
          <button type="button" onClick={() => notice.masquer()}>{tx.plusTard}</button>
        </>
      );
      break;
  }
  const alerte = carte.genre === 'echec' || echecAction !== null;
  return (
    <div className="toast-carte nouvelle-version" role={alerte ? 'alert' : 'status'}>
      <p>{echecAction ?? texte}</p>
      {actions && <div className="actions-verrou">{actions}</div>}
    </div>
  );
}
