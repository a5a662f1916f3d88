// The short-lived cards of new alerts, three at most; hidden while the guided
// set-up is open.
import { t } from '../langues';
import { Pastilles } from './Centre';
import { fermerToast, reporter, useNotifications } from './magasin';

export function ToastsNotifications({ naviguer, ouvrirCentre }: {
  naviguer: (page: string, onglet?: string) => void;
  ouvrirCentre: () => void;
}) {
  const { toasts } = useNotifications();
  if (toasts.length === 0) return null;
  const c = t.notifications.centre;
  return (
    <div className="toasts-notifications" role="status" aria-live="polite">
      {toasts.map(({ id, alerte: a }) => {
        const [minutes, libelle] = c.rapide[a.mode];
        return (
          <div key={id} className={`toast-notification priorite-${a.priorite}`}>
            <div className="entete-toast">
              <Pastilles a={{ mode: a.mode, priorite: a.priorite, categorie: '' }} />
              <button type="button" className="discret" aria-label={c.fermer} onClick={() => fermerToast(id)}>×</button>
            </div>
            <strong>{a.titre}</strong>
            {a.detail && <p>{a.detail}</p>}
            <div className="actions">
              <button type="button" className="principal" onClick={() => {
                fermerToast(id);
                if (a.page) naviguer(a.page, a.onglet ?? undefined);
                else ouvrirCentre();
              }}>
                {c.ouvrir}
              </button>
              <button type="button" onClick={() => void reporter(a, minutes).catch(() => {})}>{libelle}</button>
            </div>
          </div>
        );
      })}
    </div>
  );
}
