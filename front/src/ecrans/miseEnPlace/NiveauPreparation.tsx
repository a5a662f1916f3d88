// The equipment level: a ladder of three rungs, the level's label, in the full
// form its message, and the count of essential needs covered. The level and
// the counts come from the back end; nothing is computed here.
import { t } from '../../langues';
import './NiveauPreparation.css';

export function NiveauPreparation({ niveau, couverts, total, compact = false }: {
  niveau: number;
  couverts: number;
  total: number;
  compact?: boolean;
}) {
  const n = t.miseEnPlace.niveau;
  const borne = Math.max(0, Math.min(3, Math.round(niveau)));
  return (
    <div className={`niveau-preparation${compact ? ' compact' : ''}`}>
      <ol className="echelle" role="img" aria-label={n.echelle(borne)}>
        {[3, 2, 1].map((r) => (
          <li key={r} className={r <= borne ? 'atteint' : undefined} title={n.libelles[r]} />
        ))}
      </ol>
      <div>
        <p className="libelle-niveau">{n.libelles[borne]}</p>
        {!compact && <p>{n.messages[borne]}</p>}
        <p className="discret">{n.couverts(couverts, total)}</p>
      </div>
    </div>
  );
}
