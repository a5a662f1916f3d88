import type { ReactNode } from 'react';
import { imageOuNeutre } from '../images/images';

export function EcranVide({ image, compact, className, children }: {
  image: 'membres' | 'messagerie' | 'plan' | 'stocks';
  compact?: boolean;
  className?: string;
  children?: ReactNode;
}) {
  return (
    <div className={['ecran-vide', compact ? 'compact' : '', className ?? ''].filter(Boolean).join(' ')}>
      <img src={imageOuNeutre('seules', image)} alt="" loading="lazy" width={800} height={450} />
      <div className="ecran-vide-texte">{children}</div>
    </div>
  );
}
