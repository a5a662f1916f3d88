// Plain line drawings of an open container, one per way it opens: a safe's
// door with its keypad and handle, reserve shelving, or a box with its lid
// raised. Made for this page; artwork may replace them.
import type { Presentation } from './objets-lieu';

const trait = { fill: 'none', stroke: 'currentColor', strokeWidth: 2, strokeLinejoin: 'round' as const, strokeLinecap: 'round' as const };

export function DessinContenant({ presentation }: { presentation: Presentation }) {
  return (
    <svg className="dessin-contenant" data-presentation={presentation} viewBox="0 0 320 200" preserveAspectRatio="xMidYMid meet" aria-hidden="true">
      {presentation === 'porte' && (
        <g {...trait}>
          <rect x="40" y="20" width="200" height="170" rx="6" />
          <rect x="52" y="32" width="176" height="146" rx="3" />
          <path d="M240 24 L300 40 L300 176 L240 188" />
          <rect x="256" y="70" width="30" height="38" rx="3" />
          {[0, 1, 2].map((l) => [0, 1].map((c) => <circle key={`${l}-${c}`} cx={265 + 12 * c} cy={78 + 10 * l} r="2" />))}
          <path d="M262 128 h24 M274 120 v16" />
        </g>
      )}
      {presentation === 'etageres' && (
        <g {...trait}>
          <path d="M30 10 V192 M290 10 V192" />
          {[12, 72, 132, 190].map((y) => <path key={y} d={`M24 ${y} H296`} />)}
        </g>
      )}
      {presentation === 'couvercle' && (
        <g {...trait}>
          <path d="M30 70 L290 70 L280 190 L40 190 Z" />
          <path d="M30 70 L60 14 L310 14 L290 70" />
          <path d="M150 190 v-14" />
        </g>
      )}
    </svg>
  );
}

// The place drawn as a small house, bouncing when an object leaves it.
export function DessinMaison({ rebond }: { rebond: number }) {
  return (
    <svg key={rebond} className={`dessin-maison${rebond > 0 ? ' rebondit' : ''}`} viewBox="0 0 120 100" width="120" height="100" aria-hidden="true">
      <g {...trait}>
        <path d="M10 48 L60 10 L110 48" />
        <path d="M22 40 V92 H98 V40" />
        <rect x="50" y="62" width="20" height="30" />
        <rect x="30" y="52" width="14" height="14" />
        <rect x="76" y="52" width="14" height="14" />
        <path d="M84 20 V34 M84 20 h8 V40" />
      </g>
    </svg>
  );
}
