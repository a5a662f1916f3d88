// The cutaway of the house: the scene's pictures drawn as simple shapes, the
// elements at their spots (a "+" while to do), the valves with their status,
// the "!" markers of the points to make safe, the lit or flooded rooms and the
// padlock. Every state comes from the page logic; this only draws it.
import type { KeyboardEvent } from 'react';
import { t } from '../../../langues';
import type { SceneMaison } from '../../../lieux/scene';
import type { ElementMaison, Marqueur, Vanne } from './regles-maison';

const U = 100;
const COULEURS: Record<string, string> = {
  sejour: '#f4e2bd', cuisine: '#e3edcd', entree: '#efe3cf', chambre: '#d9e5f2', 'salle-de-bain': '#d3ecee', palier: '#e4dccf',
  cave: '#cdbfa9', 'cave-immeuble': '#cdbfa9', cellier: '#e6dccb', annexe: '#ded6c8',
};
// Symbols every system font carries, so that the drawing needs no picture files.
const PICTOS: Record<string, string> = {
  famille: '☺', plan: '⚑', radio: '☎', sacs: '▣', checklist: '☑', extincteur: '⚠', pharmacie: '✚', eau: '≋',
  gardeManger: '▤', coffre: '▦', station: '▮', groupe: '⚙', puits: '◎', tableau: '⚡', vanneEau: '⊗', vanneGaz: '⊘',
};

export function pieceDuBloc(cle: string, pieces: readonly string[]): string | null {
  if (cle.startsWith('sejour')) return 'sejour';
  if (cle.startsWith('cuisine')) return 'cuisine';
  if (cle === 'cave-chaudiere') return 'cave';
  return pieces.includes(cle) ? cle : null;
}

type Props = {
  scene: SceneMaison;
  elements: readonly ElementMaison[];
  vannes: readonly Vanne[];
  marqueurs: readonly Marqueur[];
  allumees: readonly string[];
  inondees: { piece: string; part: number }[];
  sombre: boolean;
  nouveaux: readonly string[];
  choisirElement: (id: string) => void;
  choisirVanne: (id: string) => void;
  ouvrirVerrou: () => void;
};

const touche = (f: () => void) => (e: KeyboardEvent) => {
  if (e.key === 'Enter' || e.key === ' ') {
    e.preventDefault();
    f();
  }
};

export function CoupeMaison(p: Props) {
  const x = t.maison;
  const { scene } = p;
  const statutElement = new Map(p.elements.map((e) => [e.id as string, e]));
  const statutVanne = new Map(p.vannes.map((v) => [v.id as string, v]));
  const salles = new Map<string, { x: number; y: number; l: number; h: number }>();
  for (const b of scene.blocs) {
    const piece = pieceDuBloc(b.cle, scene.pieces);
    if (piece) salles.set(piece, b);
  }
  return (
    <svg className="coupe-maison" viewBox={`0 0 ${scene.largeur * U} ${scene.hauteur * U}`} role="group" aria-label={x.coupe}>
      {scene.blocs.map((b, i) => {
        const piece = pieceDuBloc(b.cle, scene.pieces);
        const r = { x: b.x * U, y: b.y * U, width: b.l * U, height: b.h * U };
        if (b.cle.startsWith('toit')) {
          return (
            <g key={i} className="toit">
              <polygon points={`${r.x},${r.y + r.height} ${r.x + r.width / 2},${r.y} ${r.x + r.width},${r.y + r.height}`} />
              {b.cle === 'toit-solaire' && <rect className="panneaux" x={r.x + r.width * 0.22} y={r.y + r.height * 0.45} width={r.width * 0.18} height={r.height * 0.22} />}
            </g>
          );
        }
        if (!piece) return <rect key={i} className={`decor decor-${b.cle}${b.estompe ? ' estompe' : ''}`} {...r} />;
        const allumee = p.allumees.includes(piece);
        return (
          <g key={i} className={`piece-maison${allumee ? ' allumee' : ''}${p.sombre && !allumee ? ' sombre' : ''}`} data-piece={piece}>
            <rect {...r} style={{ fill: COULEURS[piece] }} />
          </g>
        );
      })}
      {scene.cheminee && <rect className="cheminee" x={scene.cheminee.x * U} y={scene.cheminee.y * U - 12} width={scene.cheminee.l * U} height={22} />}
      {scene.etage && (
        <text className="etage-maison" x={scene.etage.x * U} y={scene.etage.y * U + 20}>{scene.etage.etage}</text>
      )}
      {p.inondees.map(({ piece, part }) => {
        const s = salles.get(piece);
        if (!s) return null;
        const h = Math.min(1, part) * s.h * U;
        return <rect key={`eau-${piece}`} className="eau-crue" x={s.x * U} y={(s.y + s.h) * U - h} width={s.l * U} height={h} />;
      })}
      {scene.objets.map((o) => {
        const element = statutElement.get(o.id);
        const vanne = statutVanne.get(o.id);
        const taille = Math.min(0.32, Math.max(0.2, o.h)) * U;
        const cx = o.x * U;
        const cy = (o.y + o.h / 2) * U;
        if (!element && !vanne) {
          return <text key={o.id} className="picto-decor" x={cx} y={cy} textAnchor="middle" dominantBaseline="middle" fontSize={taille * 0.6}>{PICTOS[o.id] ?? '•'}</text>;
        }
        const statut = (element ?? vanne)!.statut;
        const nom = element ? x.elements[o.id] : x.coupures.vannes[o.id];
        const ouvrir = () => (element ? p.choisirElement(o.id) : p.choisirVanne(o.id));
        const nouveau = p.nouveaux.includes(o.id);
        return (
          <g
            key={o.id}
            className={`element-maison statut-${statut}${element?.suivant ? ' suivant' : ''}${nouveau ? ' nouveau' : ''}${vanne ? ' vanne' : ''}`}
            data-element={o.id}
            role="button"
            tabIndex={0}
            aria-label={`${nom} · ${x.statuts[statut]}`}
            onClick={ouvrir}
            onKeyDown={touche(ouvrir)}
          >
            <title>{`${nom} · ${x.statuts[statut]}`}</title>
            <circle cx={cx} cy={cy} r={taille / 2 + 4} />
            <text x={cx} y={cy} textAnchor="middle" dominantBaseline="central" fontSize={taille * 0.55}>{PICTOS[o.id] ?? '•'}</text>
            {statut === 'a-faire' && <text className="plus" x={cx + taille / 2} y={cy - taille / 2} textAnchor="middle" dominantBaseline="central">+</text>}
          </g>
        );
      })}
      {p.marqueurs.map((m) => {
        const s = salles.get(m.piece);
        if (!s) return null;
        // Side by side, then on a new row when the room is full.
        const parRang = Math.max(1, Math.floor((s.l * U - 6) / 26));
        const mx = s.x * U + 14 + (m.rang % parRang) * 26;
        const my = s.y * U + 16 + Math.floor(m.rang / parRang) * 26;
        return (
          <g key={`${m.cle}-${m.piece}`} className="marqueur-maison" data-piece={m.piece}>
            <title>{x.marqueur(m.texte)}</title>
            <circle cx={mx} cy={my} r={11} />
            <text x={mx} y={my} textAnchor="middle" dominantBaseline="central">!</text>
          </g>
        );
      })}
      {/* Room names last, on a halo of their room's colour: no picture or mark covers them. */}
      {scene.blocs.map((b, i) => {
        const piece = pieceDuBloc(b.cle, scene.pieces);
        if (!piece || b.cle.startsWith('toit')) return null;
        return (
          <text key={`nom-${i}`} x={b.x * U + 6} y={(b.y + b.h) * U - 6} style={{ stroke: COULEURS[piece] }}
            className={`nom-piece-maison${p.sombre && !p.allumees.includes(piece) ? ' sombre' : ''}`}>{x.pieces[piece]}</text>
        );
      })}
      {scene.verrou && (
        <g className="verrou-maison" role="button" tabIndex={0} aria-label={x.verrou.ouvrir} onClick={p.ouvrirVerrou} onKeyDown={touche(p.ouvrirVerrou)}>
          <title>{x.verrou.ouvrir}</title>
          <rect className="zone" x={scene.verrou.x * U - 20} y={scene.verrou.y * U - 14} width={40} height={34} />
          <rect x={scene.verrou.x * U - 11} y={scene.verrou.y * U - 2} width={22} height={16} rx={3} />
          <path d={`M${scene.verrou.x * U - 6},${scene.verrou.y * U - 2} v-6 a6,6 0 0 1 12,0 v6`} />
        </g>
      )}
    </svg>
  );
}
