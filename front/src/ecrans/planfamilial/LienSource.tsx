// A cited source: a sheet opens in its window, another source in the window
// of its passages.
import { LienSource as LienSourceCommun } from '../../fiches/FenetreFiche';
import type { Source } from './types';

export function LienSource({ source }: { source: Source }) {
  return <LienSourceCommun source={source} />;
}
