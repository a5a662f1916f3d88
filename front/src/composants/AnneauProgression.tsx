// The progress ring shared by the plans and the check lists: a filled arc
// over a background circle, a check mark once complete, a meter for
// assistive technology.
import type { ReactNode } from 'react';
import { formats } from '../langues';
import { etatAnneau, partAnneau } from './anneau';
import './AnneauProgression.css';

const RAYON = 15.5;
const CIRCONFERENCE = 2 * Math.PI * RAYON;

export function AnneauProgression({ fait, total, taille = 32, pourcent = false, centre, libelle }: {
  fait: number;
  total: number;
  taille?: number;
  pourcent?: boolean;
  centre?: ReactNode;
  libelle?: string;
}) {
  const part = partAnneau(fait, total);
  const etat = etatAnneau(part);
  const complet = etat === 'complet';
  return (
    <span
      className={`anneau-progression ${etat}`}
      role="meter"
      aria-valuemin={0}
      aria-valuemax={total}
      aria-valuenow={Math.min(fait, total)}
      aria-label={libelle ?? `${fait} / ${total}`}
      style={{ width: taille, height: taille }}
    >
      <svg viewBox="0 0 36 36" width={taille} height={taille} aria-hidden="true">
        <circle className="fond" cx="18" cy="18" r={RAYON} />
        <circle
          className="arc"
          cx="18"
          cy="18"
          r={RAYON}
          strokeDasharray={`${part * CIRCONFERENCE} ${CIRCONFERENCE}`}
          transform="rotate(-90 18 18)"
        />
        {complet && !centre && <path className="coche" d="M11 18.5l4.5 4.5 9.5-10" />}
      </svg>
      {centre ? (
        <span className="centre">{centre}</span>
      ) : (
        pourcent && !complet && <span className="centre pourcent">{`${formats.nombre(Math.round(part * 100), 0)} %`}</span>
      )}
    </span>
  );
}
