// The cross-section of the place beside the configurator's steps: each room
// a coloured box with its label and its essential equipment, under the roof,
// above the ground and the basement, with the outbuildings beside. With a
// touch handler each room is a button.
import type { ReactNode } from 'react';
import { t } from '../../langues';
import { COULEURS_PIECES, libellePiece } from '../../lieux/maison';
import { planLogement, type CasePlan } from '../../lieux/plan';
import type { Habitation, Piece } from '../../lieux/types';
import { libelleNiveau, libelles } from './libelles';

// Simple stroked drawings of the essential kinds, in a 20 × 20 box.
const PICTOGRAMMES: Record<string, ReactNode> = {
  chaudiere: <><rect x="5" y="2" width="10" height="16" rx="1" /><path d="M8 13c0-2 2-2 2-4c0 2 2 2 2 4a2 2 0 0 1-4 0z" /></>,
  poele: <><rect x="4" y="7" width="12" height="11" /><path d="M8 7V2h4v5M8 15c0-2 2-2 2-4c0 2 2 2 2 4" /></>,
  'detecteur-fumee': <><circle cx="10" cy="6" r="5" /><path d="M6 14c2-1 4 1 6 0s3-1 4 0" /></>,
  'detecteur-co': <><rect x="3" y="4" width="14" height="12" rx="2" /><path d="M7 12V8h2M11 8h2v4h-2z" /></>,
  extincteur: <><rect x="7" y="6" width="6" height="12" rx="2" /><path d="M10 6V3h4M8 3h2" /></>,
  pharmacie: <><rect x="3" y="4" width="14" height="12" rx="1" /><path d="M10 7v6M7 10h6" /></>,
  'tableau-electrique': <><rect x="4" y="2" width="12" height="16" /><path d="M11 5l-3 5h4l-3 5" /></>,
  gaz: <><circle cx="10" cy="12" r="5" /><path d="M10 7V3M7 3h6" /></>,
  'vanne-eau': <><path d="M2 12h16M10 12V6M6 6h8" /><circle cx="10" cy="12" r="2" /></>,
  sacs: <><path d="M5 8h10l1 10H4z" /><path d="M8 8a2 2 0 0 1 4 0" /></>,
  abri: <><path d="M3 10l7-7 7 7v8H3z" /><path d="M8 18v-5h4v5" /></>,
};

export const aPictogramme = (genre: string) => genre in PICTOGRAMMES;

export function Pictogramme({ genre, x, y, taille = 18 }: { genre: string; x: number; y: number; taille?: number }) {
  const dessin = PICTOGRAMMES[genre];
  if (!dessin) return null;
  return (
    <g className="pictogramme" transform={`translate(${x} ${y}) scale(${taille / 20})`}>
      <title>{t.configurateur.equipements[genre] ?? genre}</title>
      {dessin}
    </g>
  );
}

type Props = {
  h: Habitation;
  pieces: Piece[];
  surligner?: ReadonlySet<number>;
  active?: number | null;
  toucher?: (index: number) => void;
};

function court(texte: string, n: number): string {
  return texte.length > n ? `${texte.slice(0, n - 1)}…` : texte;
}

export function PlanLogement({ h, pieces, surligner, active, toucher }: Props) {
  const plan = planLogement(h, pieces);
  const textes = libelles();
  const niveaux = new Set(pieces.filter((p) => !p.dependance).map((p) => p.niveau)).size;
  const toit = plan.toit;

  const dessinerPiece = (c: CasePlan) => {
    const p = pieces[c.index];
    const nom = libellePiece(pieces, c.index, h.structures, textes);
    const pictos = p.equipements.filter((g) => PICTOGRAMMES[g]);
    const parLigne = Math.max(1, Math.floor((c.l - 30) / 25));
    const classes = ['piece-plan', surligner?.has(c.index) ? 'surlignee' : '', active === c.index ? 'active' : '', c.exterieur ? 'exterieure' : '']
      .filter(Boolean).join(' ');
    const forme = c.forme
      ? <polygon points={c.forme.map(([x, y]) => `${x},${y}`).join(' ')} fill={COULEURS_PIECES[p.usage] ?? '#e9e6e1'} />
      : <rect x={c.x + 1} y={c.y + 1} width={c.l - 2} height={c.h - 2} fill={COULEURS_PIECES[p.usage] ?? '#e9e6e1'} />;
    const contenu = (
      <>
        {forme}
        {c.toitDependance > 0 && (
          <polygon className="toit-dependance" points={`${c.x - 4},${c.y} ${c.x + c.l / 2},${c.y - c.toitDependance} ${c.x + c.l + 4},${c.y}`} />
        )}
        {c.fenetre === 'ciel' && <rect className="fenetre" x={c.x + c.l - 22} y={c.y + 10} width={12} height={16} />}
        {c.fenetre === 'cave' && <rect className="fenetre-cave" x={c.x + c.l - 20} y={c.y + 8} width={10} height={6} />}
        {c.porte && <rect className="porte" x={c.x + 8} y={c.y + c.h - 34} width={14} height={33} />}
        {c.porte && plan.barriere && <rect className="barriere" x={c.x + 4} y={c.y + c.h - 12} width={22} height={11} />}
        <text x={c.x + 6} y={c.forme ? c.y + c.h - 6 : c.y + 16} className="libelle-piece">{court(nom, c.caracteres)}</text>
        {pictos.slice(0, c.forme ? Math.max(1, Math.floor((c.l - 6) / 18)) : undefined).map((g, k) => (
          <Pictogramme key={g} genre={g} x={c.x + 6 + (k % parLigne) * 25} y={c.y + c.h - 24 - Math.floor(k / parLigne) * 25} />
        ))}
      </>
    );
    if (!toucher) return <g key={c.index} className={classes}>{contenu}</g>;
    return (
      <g key={c.index} className={classes} role="button" tabIndex={0} aria-pressed={active === c.index}
        aria-label={t.configurateur.pieceDuPlan(nom, c.dependance ? t.configurateur.pieces.dependances : libelleNiveau(h, p.niveau))}
        onClick={() => toucher(c.index)}
        onKeyDown={(e) => {
          if (e.key === 'Enter' || e.key === ' ') {
            e.preventDefault();
            toucher(c.index);
          }
        }}>
        {contenu}
      </g>
    );
  };

  return (
    <svg className="plan-logement" viewBox={`0 0 ${plan.largeur} ${plan.hauteur}`} role="img"
      aria-label={t.configurateur.plan(pieces.length, niveaux)} preserveAspectRatio="xMidYMin meet">
      {toit.genre === 'pente' && (
        <polygon className={`toit toit-${toit.materiau}`} points={`42,${toit.bas} 210,${toit.haut} 378,${toit.bas}`} />
      )}
      {toit.genre === 'plat' && <rect className={`toit toit-${toit.materiau}`} x={52} y={toit.haut} width={316} height={toit.bas - toit.haut} />}
      {toit.genre === 'immeuble' && (
        toit.materiau === 'plat'
          ? <rect className="toit toit-plat" x={52} y={toit.haut} width={316} height={toit.bas - toit.haut} />
          : <polygon className={`toit toit-${toit.materiau}`} points={`52,${toit.bas} 90,${toit.haut} 330,${toit.haut} 368,${toit.bas}`} />
      )}
      {plan.cheminee && <rect className="cheminee" x={300} y={toit.haut + 10} width={14} height={toit.bas - toit.haut - 10} />}
      {plan.voisinsDessus && <Voisins y={toit.bas} />}
      {plan.voisinsDessous.map((v) => <Voisins key={v.y} y={v.y} porte={v === plan.voisinsDessous[plan.voisinsDessous.length - 1]} />)}
      {plan.pointille && <text className="libelle-niveau" x={210} y={plan.sol - 2}>⋮</text>}
      {plan.pilotis && [80, 160, 240, 320].map((x) => <rect key={x} className="pilotis" x={x} y={plan.pilotis!.y} width={6} height={plan.pilotis!.h} />)}
      <line className="ligne-sol" x1={0} y1={plan.sol} x2={plan.largeur} y2={plan.sol} />
      {plan.niveaux.map((n) => <text key={`${n.texte}-${n.y}`} className="libelle-niveau" x={n.x} y={n.y}>{n.texte}</text>)}
      {plan.cases.map(dessinerPiece)}
    </svg>
  );
}

function Voisins({ y, porte = false }: { y: number; porte?: boolean }) {
  return (
    <g className="voisins" aria-hidden="true">
      <rect x={60} y={y} width={300} height={34} />
      {[0, 1, 2, 3, 4].map((k) => (
        porte && k === 2
          ? <rect key={k} className="porte" x={60 + 30 + k * 60 - 6} y={y + 12} width={12} height={22} />
          : <rect key={k} className="fenetre" x={60 + 30 + k * 60 - 6} y={y + 9} width={12} height={14} />
      ))}
    </g>
  );
}
