// The launch screen: the mark, the name letter by letter and a gauge, over
// the page while it starts; any click or key skips it.
import { useEffect, useState, type CSSProperties } from 'react';
import { useAppareil } from '../appareil/appareil';
import { useRequeteMedia } from '../composants/format';
import { Insigne } from '../images/Insigne';
import { t } from '../langues';

type Phase = 'entree' | 'sortie' | 'finie';

export function EcranLancement() {
  const { economie } = useAppareil();
  const reduit = useRequeteMedia('(prefers-reduced-motion: reduce)');
  const sobre = economie || reduit;
  const [phase, setPhase] = useState<Phase>('entree');
  const dureeEntree = sobre ? 700 : 2300;
  const dureeSortie = sobre ? 0 : 450;

  useEffect(() => {
    if (phase === 'entree') {
      const id = window.setTimeout(() => setPhase('sortie'), dureeEntree);
      const touche = (e: KeyboardEvent) => {
        if (['Escape', 'Enter', ' '].includes(e.key)) setPhase('sortie');
      };
      window.addEventListener('keydown', touche);
      return () => {
        window.clearTimeout(id);
        window.removeEventListener('keydown', touche);
      };
    }
    if (phase === 'sortie') {
      const id = window.setTimeout(() => setPhase('finie'), dureeSortie);
      return () => window.clearTimeout(id);
    }
  }, [phase, dureeEntree, dureeSortie]);

  if (phase === 'finie') return null;
  const nom = t.commun.kavelo;
  return (
    <div
      className={`ecran-lancement ${phase}${sobre ? ' sobre' : ''}`}
      style={{ '--duree-entree': `${dureeEntree}ms`, '--duree-sortie': `${dureeSortie}ms` } as CSSProperties}
      onClick={() => setPhase('sortie')}
      aria-hidden="true"
      data-retour=""
    >
      <div className="lancement-centre">
        <div className="lancement-insigne">
          <span className="onde" />
          <span className="onde deux" />
          <Insigne />
        </div>
        <p className="lancement-nom">
          {[...nom].map((lettre, i) => (
            <span key={i} style={{ animationDelay: `${650 + 70 * i}ms` }}>{lettre}</span>
          ))}
        </p>
        <p className="lancement-devise">{t.lancement.devise}</p>
        <div className="lancement-jauge"><span /></div>
      </div>
    </div>
  );
}
