// The line drawings of the sheets, on a 48 × 48 grid: strokes only, in the
// current text colour, like the page's icons. A sheet with another id has no
// picture.
import type { ReactNode } from 'react';

const p = (d: string) => <path d={d} />;

const DESSINS: Record<string, ReactNode> = {
  // A telephone calling out.
  alerter: (
    <>
      <rect x="12" y="7" width="17" height="34" rx="3" />
      {p('M18 35h5M16 12h9')}
      {p('M34 18a8 8 0 0 1 0 12M38.5 14a14 14 0 0 1 0 20')}
    </>
  ),
  // Pressing hard on the wound, which bleeds.
  hemorragie: (
    <>
      {p('M24 3v11M19 9l5 5 5-5')}
      <rect x="14" y="17" width="20" height="6" rx="1" />
      {p('M5 26h38')}
      {p('M36 29s-4 5-4 8a4 4 0 0 0 8 0c0-3-4-8-4-8zM14 31s-3 3.5-3 5.5a3 3 0 0 0 6 0c0-2-3-5.5-3-5.5z')}
    </>
  ),
  // Both hands at the throat.
  etouffement: (
    <>
      <circle cx="24" cy="13" r="8" />
      {p('M13 43c0-6 4-10 11-10s11 4 11 10')}
      {p('M8 40l5-10 8-4M40 40l-5-10-8-4')}
    </>
  ),
  // A person lying, asked a question.
  inconscient: (
    <>
      <circle cx="10" cy="33" r="4.5" />
      {p('M15 34h26M18 34l4-5h9l4 5')}
      {p('M6 41h36')}
      {p('M28 9a4 4 0 1 1 6 3.5c-1.3.8-2 1.7-2 3.5')}
      <path d="M32 21h.01" strokeWidth="3" />
    </>
  ),
  // A heart with the trace of its beat.
  'arret-cardiaque': (
    <>
      {p('M24 40S7 29 7 17.5A8.5 8.5 0 0 1 24 14a8.5 8.5 0 0 1 17 3.5C41 29 24 40 24 40z')}
      {p('M5 25h10l3-6 4 12 4-9 2 3h15')}
    </>
  ),
  // A person on the side, breathing.
  'perte-connaissance': (
    <>
      <circle cx="11" cy="27" r="4.5" />
      {p('M16 29c4 2 9 2 14 0l6 4-4 6M24 30l2 9')}
      {p('M6 41h36')}
      {p('M8 16c2-2 4-2 6 0s4 2 6 0M8 10c2-2 4-2 6 0s4 2 6 0')}
    </>
  ),
  // A person with a hand on the chest, the head swimming.
  malaise: (
    <>
      <circle cx="24" cy="13" r="6" />
      {p('M14 42V30a10 10 0 0 1 20 0v12')}
      {p('M20 29l5 4 4-3')}
      {p('M33 6l2.5 1.5M38 10l-3 .5M35 4.5l.5 3')}
      {p('M13 6l-2.5 1.5M10 10l3 .5')}
    </>
  ),
  // A flame and the cooling water.
  brulure: (
    <>
      {p('M20 42c-7 0-11-4.5-11-10.5 0-7 6-10.5 7-17.5 4.5 3.5 6 7 6 10.5 1.8-.9 3.2-3 3.5-5.2 2.8 3 4.5 6.8 4.5 12.2 0 6-4 10.5-10 10.5z')}
      {p('M37 8s-4 5-4 8a4 4 0 0 0 8 0c0-3-4-8-4-8z')}
      {p('M40 25s-3 3.5-3 5.5a3 3 0 0 0 6 0c0-2-3-5.5-3-5.5z')}
    </>
  ),
  // An adhesive dressing.
  plaie: (
    <>
      {p('M10.5 30.5 30.5 10.5a6 6 0 0 1 8.5 0l-1 0a6 6 0 0 1 0 8.5L18 39a6 6 0 0 1-8.5 0 6 6 0 0 1 1-8.5z')}
      {p('M18 23l7 7M23 18l7 7')}
      <path d="M22.5 25.5h.01M25.5 22.5h.01" strokeWidth="2.6" />
    </>
  ),
  // A broken bone.
  traumatisme: (
    <g transform="rotate(-35 24 24)">
      <circle cx="8" cy="20.5" r="3.5" />
      <circle cx="8" cy="27.5" r="3.5" />
      <circle cx="40" cy="20.5" r="3.5" />
      <circle cx="40" cy="27.5" r="3.5" />
      {p('M11 21h9l2 2-2 2 1 2H11M37 21h-9l-2 2 2 2-1 2h9')}
      {p('M24 13v4M19 15l1.5 2.5M29 15l-1.5 2.5M24 35v-4')}
    </g>
  ),
  // A face in profile, head forward, a drop under the nose.
  'saignement-nez': (
    <>
      {p('M30 6c-9 0-15 6-15 14 0 4 1 6 3 9v13')}
      {p('M30 6c4 1 6 4 6 8l4 7-4 1v4c0 2-2 3-4 3h-3v7')}
      {p('M38 30s-2.5 3-2.5 5a2.5 2.5 0 0 0 5 0c0-2-2.5-5-2.5-5z')}
    </>
  ),
};

export const PICTOGRAMMES = Object.keys(DESSINS);

export function Pictogramme({ id }: { id: string }) {
  const dessin = DESSINS[id];
  if (!dessin) return null;
  return (
    <svg
      className="pictogramme-secours"
      viewBox="0 0 48 48"
      width="48"
      height="48"
      fill="none"
      stroke="currentColor"
      strokeWidth={2}
      strokeLinecap="round"
      strokeLinejoin="round"
      aria-hidden="true"
      focusable="false"
    >
      {dessin}
    </svg>
  );
}
