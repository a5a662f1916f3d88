// The list of hypotheses every tab shows under its figures.
import { formats, t } from '../../langues';
import { LienSource as LienSourceCommun } from '../../fiches/FenetreFiche';
import type { Hypothese } from './types';

export function LienSource({ source }: { source: NonNullable<Hypothese['source']> }) {
  return <LienSourceCommun source={source} />;
}

export function ListeHypotheses({ hypotheses, titre }: { hypotheses: readonly Hypothese[]; titre?: string }) {
  if (hypotheses.length === 0) return null;
  return (
    <section className="hypotheses-calcul">
      <h3>{titre ?? t.calculateurs.hypothesesTitre}</h3>
      <ul>
        {hypotheses.map((h, i) => (
          <li key={`${h.cle}-${i}`} data-nature={h.nature}>
            <strong>{h.libelle}</strong>
            {h.cle !== 'rotation' && h.valeur !== null && (
              <span className="valeur"> : {formats.nombre(h.valeur, 3)}{h.unite ? ` ${h.unite}` : ''}</span>
            )}{' '}
            {h.nature === 'sourcee' && h.source ? (
              <LienSource source={h.source} />
            ) : (
              <span className={`etiquette${h.nature === 'a_sourcer' ? ' alerte' : ''}`}>{h.reference}</span>
            )}
            {h.citation && <q>{h.citation}</q>}
            {h.remarque && <p className="remarque">{h.remarque}</p>}
          </li>
        ))}
      </ul>
    </section>
  );
}
