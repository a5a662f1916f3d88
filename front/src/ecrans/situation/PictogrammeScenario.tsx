// The scenario pictograms: line drawings on a 24 × 24 grid, strokes only, in
// the scenario's tint or in the current text colour; also as a round badge
// filled with the tint. A scenario without a drawing shows the warning triangle.
import type { ReactNode } from 'react';

const p = (d: string) => <path d={d} />;
const vagues = (y: number) => p(`M2 ${y}c2-1.5 3-1.5 5 0s3 1.5 5 0 3-1.5 5 0 3 1.5 5 0`);

const DESSINS: Record<string, ReactNode> = {
  // A lightning bolt, struck through.
  coupure: <>{p('M13 2 6 13h5l-1 9 7-12h-5z')}{p('M3 3l18 18')}</>,
  // A roof above the water.
  inondation: <>{p('M4 11l8-6 8 6M6 9.5V14M18 9.5V14')}{vagues(17)}{vagues(21)}</>,
  // A fir tree beside a flame.
  'feu-foret': <>{p('M8 3 3 13h10zM8 13v7')}{p('M17 21c-2.5 0-4-1.6-4-3.8 0-2.7 2.5-3.7 2.5-6.7 2 1.7 5.5 3.9 5.5 6.7 0 2.2-1.5 3.8-4 3.8z')}</>,
  // A seismograph trace.
  seisme: <>{p('M2 12h4l2-6 3 12 3-10 2 6 1.5-2H22')}</>,
  // Gusts of wind.
  tempete: <>{p('M3 8h11a3 3 0 1 0-3-3M3 12h16a3 3 0 1 1-3 3M3 16h8')}</>,
  // A cooling tower and its plume.
  nucleaire: <>{p('M6 21c1.2-5 1.2-9-1-14h12c-2.2 5-2.2 9-1 14z')}{p('M9 4c1-1 2-1 3 0s2 1 3 0')}</>,
  // A factory with its chimney.
  industriel: <>{p('M2 21V11l5 3v-3l5 3v-3l5 3V4h3v17z')}</>,
  // A dam wall holding water back.
  barrage: <>{p('M3 5h5l3 16H3z')}{p('M13 10c1.5 1 3 1 4.5 0s3-1 4.5 0M14 14c1.5 1 3 1 4 0s2.5-1 4 0M15 18c1.5 1 2.5 1 3.5 0s2.5-1 3.5 0')}</>,
  // A virus.
  pandemie: <><circle cx="12" cy="12" r="5" />{p('M12 3v4M12 17v4M3 12h4M17 12h4M5.6 5.6l2.8 2.8M15.6 15.6l2.8 2.8M5.6 18.4l2.8-2.8M15.6 8.4l2.8-2.8')}</>,
  // A shield.
  conflit: <>{p('M12 3l8 3v6c0 5-3.6 8-8 9-4.4-1-8-4-8-9V6z')}</>,
  // A street barrier.
  'violences-urbaines': <>{p('M3 9h18v5H3zM6 14v6M18 14v6M7 9l-3 5M12 9l-3 5M17 9l-3 5M21 10l-2.4 4')}</>,
  // A snowflake.
  'tempete-hivernale': <>{p('M12 2v20M3.3 7l17.4 10M3.3 17l17.4-10M9.5 3.5 12 6l2.5-2.5M9.5 20.5 12 18l2.5 2.5')}</>,
  // A thermometer in the sun.
  chaleur: <>{p('M9 14V5a2 2 0 1 1 4 0v9a4 4 0 1 1-4 0z')}{p('M11 10v7M17 4l2-1.5M18 8.5h3M17 13l2 1.5')}</>,
  // A low sun over cracked ground.
  secheresse: <><circle cx="12" cy="8" r="3" />{p('M12 2v1.5M5.5 8H7M17 8h1.5M7.5 3.5l1 1M16.5 3.5l-1 1M2 15h20M7 15l1 3-2 3M15 15l-1 2.5 2 3.5')}</>,
  // A spiral of wind.
  ouragan: <><circle cx="12" cy="12" r="2.5" />{p('M12 4c-5 0-8 3.6-8 8M12 20c5 0 8-3.6 8-8M9 5.5C5 8 6 15 9 16M15 18.5c4-2.5 3-9.5 0-10.5')}</>,
  // A funnel cloud.
  tornade: <>{p('M3 4h18M5 8h14M8 12h9M10 16h5M11 20h2')}</>,
  // A wave breaking over the shore.
  tsunami: <>{p('M2 18c4 0 5-3 5-7a6 6 0 0 1 11-3c-3 0-4 2-3 4 1 3 5 2 7 1M2 21h20')}</>,
  // A volcano and its plume.
  volcan: <>{p('M2 21l6-10h8l6 10zM10 11l1-3M14 11l-1-3M9 5c1-2.5 5-2.5 6 0')}</>,
  // The sea over a dyke.
  submersion: <>{p('M2 21h20M4 21l4-7h8l4 7')}{vagues(9)}{vagues(5)}</>,
  // Rocks sliding down a slope.
  'mouvement-terrain': <>{p('M2 21 21 7v14z')}<circle cx="8" cy="11" r="1.7" /><circle cx="12.5" cy="7.5" r="1.4" /><circle cx="5" cy="15.5" r="1.2" /></>,
  // Snow rolling down a mountain.
  avalanche: <>{p('M2 21l7-12 4 6 3-4 6 10z')}<circle cx="16" cy="5" r="1.5" /><circle cx="19.5" cy="8" r="1.2" /><circle cx="13" cy="3.5" r="1" /></>,
  // The sun throwing out a flare.
  'meteo-espace': <><circle cx="10" cy="14" r="4" />{p('M10 6V4M10 24v-2M2 14h2M16 14h2M4.3 8.3l1.4 1.4M14.3 18.3l1.4 1.4M4.3 19.7l1.4-1.4M14.3 9.7c2-2 3-4.5 6.7-6.7')}</>,
};

const TRIANGLE = <>{p('M12 3 2 20h20z')}{p('M12 9v5')}<circle cx="12" cy="17" r="0.6" /></>;

export const TEINTES: Record<string, string> = {
  coupure: '#d9c45c', inondation: '#6b9fcb', 'feu-foret': '#e07f3e', seisme: '#b48a5e', tempete: '#8ea4b6',
  nucleaire: '#b3c94b', industriel: '#c08cc0', barrage: '#52ad9f', pandemie: '#78bb86', conflit: '#e0605a',
  'violences-urbaines': '#d4789a', 'tempete-hivernale': '#a9d3e6', chaleur: '#e8a748', secheresse: '#cfae7a',
  ouragan: '#8790d6', tornade: '#9ea3ad', tsunami: '#3f9cc0', volcan: '#c8553a', submersion: '#4e8fae',
  'mouvement-terrain': '#9b7653', avalanche: '#94b4cf', 'meteo-espace': '#a57be0',
};

export const SCENARIOS_DESSINES = Object.keys(DESSINS);

// The scenario's tint, or null for a scenario without its own pictogram.
export const teinteScenario = (id: string): string | null => TEINTES[id] ?? null;

export function PictogrammeScenario({ scenario, taille = 24, teinte = true, className }: {
  scenario: string;
  taille?: number;
  teinte?: boolean;
  className?: string;
}) {
  const dessin = DESSINS[scenario];
  return (
    <svg
      className={['pictogramme-scenario', className].filter(Boolean).join(' ')}
      data-scenario={scenario}
      viewBox="0 0 24 24"
      width={taille}
      height={taille}
      fill="none"
      stroke={teinte && dessin ? TEINTES[scenario] : 'currentColor'}
      strokeWidth={1.6}
      strokeLinecap="round"
      strokeLinejoin="round"
      aria-hidden="true"
      focusable="false"
    >
      {dessin ?? TRIANGLE}
    </svg>
  );
}

// The round badge: the drawing in dark strokes on a disc of the tint.
export function BadgeScenario({ scenario, taille = 36 }: { scenario: string; taille?: number }) {
  const fond = TEINTES[scenario] ?? 'var(--alerte, #d9a441)';
  return (
    <span
      className="badge-scenario"
      data-scenario={scenario}
      style={{ width: taille, height: taille, background: fond, color: '#1d1f22' }}
      aria-hidden="true"
    >
      <PictogrammeScenario scenario={scenario} taille={Math.round(taille * 0.62)} teinte={false} />
    </span>
  );
}
