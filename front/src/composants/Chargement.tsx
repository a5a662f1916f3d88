// Shown while a screen's code arrives, so that the place is never blank.
import { t } from '../langues';

export function Chargement() {
  return (
    <p className="chargement-ecran" role="status">
      {t.commun.chargement}
    </p>
  );
}
