// A cited source: its citation now; opening the cited guide comes with the
// content documents.
import { formats, t } from '../../langues';
import type { Source } from './types';

export function LienSource({ source }: { source: Source }) {
  return (
    <cite className="lien-source" title={t.planFamilial.rappels.lienIndisponible}>
      {formats.citation(source)}
    </cite>
  );
}
