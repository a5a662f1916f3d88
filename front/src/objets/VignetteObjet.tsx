// An object's small picture: the format's or the kind's picture when the page
// carries one, else the kind's generated icon, else an empty box. Never the
// object's own photo.
import { Icone } from '../images/Icone';
import { image, type Dossier } from '../images/images';
import { COULEURS_THEMES, entreeDessin, ICONES_THEMES } from './dessins';
import { imageObjet } from './regles';

const DOSSIERS: [string, Dossier][] = [
  ['formats-echelle/', 'objets/formats-echelle'],
  ['formats/', 'objets/formats'],
  ['photos/', 'objets'],
];

function adresse(cle: string): string | undefined {
  for (const [prefixe, dossier] of DOSSIERS) if (cle.startsWith(prefixe)) return image(dossier, cle.slice(prefixe.length));
  // No drawing-catalogue picture is carried: those kinds get the generated icon.
  return undefined;
}

// The address of a kind and format's picture; null when it falls to the icon.
export function adresseImageObjet(genre: string, format: string, simple = false): string | null {
  const cle = imageObjet(genre, format, (c) => adresse(c) !== undefined, simple);
  return cle ? adresse(cle)! : null;
}

// A 48 × 48 disc in the theme's colour holding the theme's 24 × 24 line drawing.
export function IconeGeneree({ genre, taille = 48 }: { genre: string; taille?: number }) {
  const dessin = entreeDessin(genre);
  if (!dessin) return null;
  const couleur = COULEURS_THEMES[dessin.theme];
  return (
    <svg className="icone-generee" data-theme={dessin.theme} viewBox="0 0 48 48" width={taille} height={taille} aria-hidden="true">
      <circle cx="24" cy="24" r="22.75" fill="#fbf8f0" stroke={couleur} strokeWidth="2.5" />
      <g transform="translate(12 12)" style={{ color: couleur }}>
        <Icone nom={ICONES_THEMES[dessin.theme]} className="icone-generee-trait" />
      </g>
    </svg>
  );
}

export function VignetteObjet({ genre, format, taille = 44 }: { genre: string; format: string; taille?: number }) {
  const src = adresseImageObjet(genre, format);
  const style = { width: taille, height: taille };
  if (src) return <img className="vignette-objet" src={src} width={taille} height={taille} loading="lazy" alt="" />;
  if (entreeDessin(genre)) {
    return (
      <span className="vignette-objet" style={style}>
        <IconeGeneree genre={genre} taille={taille} />
      </span>
    );
  }
  return <span className="vignette-objet sans-photo" style={style} />;
}
