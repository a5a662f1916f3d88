// The product mark on a 36 × 36 grid: a dial with ticks, an olive disc and a
// compass rose whose group screens may animate.

type Pointe = { angle: number; longueur: number; demiLargeur: number; clair: string; fonce: string };

const DIAGONALE = { longueur: 8.5, demiLargeur: 2, clair: '#6b7a34', fonce: '#2f3522' };
const CARDINALE = { longueur: 12.5, demiLargeur: 3, clair: '#d9cca3', fonce: '#b3a06a' };

const POINTES: Pointe[] = [
  ...[45, 135, 225, 315].map((angle) => ({ angle, ...DIAGONALE })),
  ...[90, 180, 270].map((angle) => ({ angle, ...CARDINALE })),
  { angle: 0, longueur: 13, demiLargeur: 3, clair: '#e2a83a', fonce: '#a87a22' },
];

function pointe({ angle, longueur, demiLargeur, clair, fonce }: Pointe) {
  // Drawn pointing north from the centre, then turned; the widest point sits a quarter along.
  const l = longueur;
  const y = -l * 0.25;
  return (
    <g key={angle} transform={`rotate(${angle} 18 18) translate(18 18)`}>
      <path d={`M0 0L0 ${-l}L${demiLargeur} ${y}Z`} fill={clair} stroke="#121410" strokeWidth="0.5" strokeLinejoin="round" />
      <path d={`M0 0L0 ${-l}L${-demiLargeur} ${y}Z`} fill={fonce} stroke="#121410" strokeWidth="0.5" strokeLinejoin="round" />
    </g>
  );
}

export function Insigne({ className = 'insigne' }: { className?: string }) {
  return (
    <svg className={className} viewBox="0 0 36 36" aria-hidden="true" focusable="false">
      <circle cx="18" cy="18" r="17" fill="#121410" stroke="#556043" strokeWidth="1" />
      <path d="M18 33.5v1.5M1 18h1.5M33.5 18H35" stroke="#d9cca3" strokeWidth="1.2" />
      <path d="M18 0.6 16.4 3.4h3.2z" fill="#e2a83a" />
      <circle cx="18" cy="18" r="13.5" fill="#3b4220" />
      <g className="insigne-rose">
        {POINTES.filter((p) => p.angle % 90 !== 0).map(pointe)}
        {POINTES.filter((p) => p.angle % 90 === 0).map(pointe)}
        <circle cx="18" cy="18" r="1.7" fill="#121410" />
        <circle cx="18" cy="18" r="0.75" fill="#d9cca3" />
      </g>
    </svg>
  );
}
