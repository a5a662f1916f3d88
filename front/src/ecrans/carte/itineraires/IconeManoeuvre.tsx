// The manoeuvre pictures of routes and guidance: line drawings on 24 units,
// chosen by the routing service's manoeuvre numbers.
import type { Etape } from './itineraire';

type Forme = 'hors-piste' | 'bateau' | 'drapeau' | 'rond-point' | 'demi-tour-droite' | 'demi-tour-gauche' | 'droite'
  | 'franchement-droite' | 'serrer-droite' | 'gauche' | 'franchement-gauche' | 'serrer-gauche' | 'fusion' | 'tout-droit';

export function formeManoeuvre(e: Pick<Etape, 'type_manoeuvre' | 'ferry' | 'hors_piste'>): Forme {
  const n = e.type_manoeuvre;
  if (e.hors_piste) return 'hors-piste';
  if (e.ferry || n === 28 || n === 29) return 'bateau';
  if (n === 4 || n === 5 || n === 6) return 'drapeau';
  if (n === 26 || n === 27) return 'rond-point';
  if (n === 12) return 'demi-tour-droite';
  if (n === 13) return 'demi-tour-gauche';
  if (n === 10) return 'droite';
  if (n === 11) return 'franchement-droite';
  if ([9, 18, 20, 23].includes(n)) return 'serrer-droite';
  if (n === 15) return 'gauche';
  if (n === 14) return 'franchement-gauche';
  if ([16, 19, 21, 24].includes(n)) return 'serrer-gauche';
  if (n === 25) return 'fusion';
  return 'tout-droit';
}

const TRACES: Record<Exclude<Forme, 'hors-piste' | 'rond-point'>, string> = {
  bateau: 'M3 15h18l-3 5H6z M7 15V9h10v6 M12 9V4',
  drapeau: 'M6 21V3 M6 4h11l-3 4 3 4H6',
  'demi-tour-droite': 'M8 21V9a5 5 0 0 1 10 0v5 M15 11l3 4 3-4',
  'demi-tour-gauche': 'M16 21V9a5 5 0 0 0-10 0v5 M3 11l3 4 3-4',
  droite: 'M7 21v-8a3 3 0 0 1 3-3h10 M16 6l4 4-4 4',
  'franchement-droite': 'M7 3v9a4 4 0 0 0 4 4h1l6 5 M18 15v6h-6',
  'serrer-droite': 'M9 21v-7l7-8 M11 6h5v5',
  gauche: 'M17 21v-8a3 3 0 0 0-3-3H4 M8 6l-4 4 4 4',
  'franchement-gauche': 'M17 3v9a4 4 0 0 1-4 4h-1l-6 5 M6 15v6h6',
  'serrer-gauche': 'M15 21v-7L8 6 M13 6H8v5',
  fusion: 'M7 3l5 8v10 M17 3l-5 8 M9 8l3-5 3 5',
  'tout-droit': 'M12 21V4 M7 9l5-5 5 5',
};

// `cap`: for an off-road step, the heading to its target relative to the view.
export function IconeManoeuvre({ etape, taille = 16, cap = 0 }: {
  etape: Pick<Etape, 'type_manoeuvre' | 'ferry' | 'hors_piste' | 'sortie_rond_point'>; taille?: number; cap?: number;
}) {
  const forme = formeManoeuvre(etape);
  const trait = { fill: 'none', stroke: 'currentColor', strokeWidth: 2.3, strokeLinecap: 'round' as const, strokeLinejoin: 'round' as const };
  return (
    <svg className={`icone-manoeuvre ${forme}`} width={taille} height={taille} viewBox="0 0 24 24" aria-hidden="true">
      {forme === 'hors-piste' && (
        <>
          <circle cx="12" cy="12" r="9.5" {...trait} strokeDasharray="2.5 2.5" />
          <path d="M12 17V7 M8 11l4-4 4 4" {...trait} transform={`rotate(${Math.round(cap)} 12 12)`} />
        </>
      )}
      {forme === 'rond-point' && (
        <>
          <circle cx="12" cy="10" r="5" {...trait} />
          <path d="M12 15v7 M16 6l4-3 M17 3h3v3" {...trait} />
          {etape.sortie_rond_point !== null && (
            <text x="12" y="12.8" textAnchor="middle" fontSize="7.5" fill="currentColor" stroke="none">{etape.sortie_rond_point}</text>
          )}
        </>
      )}
      {forme !== 'hors-piste' && forme !== 'rond-point' && <path d={TRACES[forme]} {...trait} />}
    </svg>
  );
}
