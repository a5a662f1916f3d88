// An object's picture flying into or out of a bag or a house picture, and
// the floating button back to the bag while the bag is off screen.
import { useEffect, useRef, useState } from 'react';
import { imageOuNeutre } from '../images/images';
import { EASING_VOL, planVol, type Sens } from './vol-objet';

// The plain water bottle drawn for water wherever a bottle is shown.
export const IMAGE_BOUTEILLE_EAU = imageOuNeutre('seules', 'eau-bouteille');

const mouvementReduit = () => window.matchMedia?.('(prefers-reduced-motion: reduce)').matches ?? false;

type Props = {
  image: string;
  depart: Element | null;
  cible: Element | null;
  sens: Sens;
  // Called when the flight lands, or at once when none is drawn.
  arrive: () => void;
};

export function VolObjet({ image, depart, cible, sens, arrive }: Props) {
  const ref = useRef<HTMLImageElement>(null);
  const [dessine] = useState(() => depart !== null && cible !== null && !mouvementReduit());
  useEffect(() => {
    if (!dessine || !ref.current || !depart || !cible) {
      arrive();
      return;
    }
    const d = depart.getBoundingClientRect();
    const plan = planVol(d, cible.getBoundingClientRect(), sens, window.innerWidth, window.innerHeight);
    const animation = ref.current.animate(plan.images, { duration: plan.duree, easing: EASING_VOL, fill: 'forwards' });
    animation.onfinish = arrive;
    return () => animation.cancel();
    // One flight per mount: the rectangles are read once.
  }, []);
  if (!dessine || !depart) return null;
  const d = depart.getBoundingClientRect();
  return (
    <img
      ref={ref}
      className="vol-objet"
      src={image}
      alt=""
      aria-hidden="true"
      style={{ position: 'fixed', left: d.left, top: d.top, width: d.width, height: d.height, pointerEvents: 'none', zIndex: 50 }}
    />
  );
}

// Shown while the bag is off screen and the list on screen.
export function SacFlottant({ sac, liste, image, titre, detail, revenir }: {
  sac: Element | null; liste: Element | null; image: string; titre: string; detail: string; revenir: () => void;
}) {
  const [visible, setVisible] = useState(false);
  useEffect(() => {
    if (!sac || !liste || typeof IntersectionObserver === 'undefined') return;
    const vus = new Map<Element, boolean>();
    const observateur = new IntersectionObserver((entrees) => {
      for (const e of entrees) vus.set(e.target, e.isIntersecting);
      setVisible(vus.get(sac) === false && vus.get(liste) === true);
    });
    observateur.observe(sac);
    observateur.observe(liste);
    return () => observateur.disconnect();
  }, [sac, liste]);
  if (!visible) return null;
  return (
    <button type="button" className="sac-flottant" onClick={revenir}>
      <img src={image} alt="" />
      <span>
        <strong>{titre}</strong>
        <small>{detail}</small>
      </span>
    </button>
  );
}
