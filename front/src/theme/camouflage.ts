// The forest camouflage tile: seeded value noise thresholded per tint, drawn
// as runs of cells in an SVG set as a CSS custom property.

export function mulberry32(graine: number): () => number {
  let a = graine >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

type Palette = { fond: string; graine: number; teintes: [string, number][] };

export const FORET: Palette = {
  fond: '#4b5320',
  graine: 1944,
  teintes: [
    ['#6b6b3a', 0.42],
    ['#8a7d55', 0.3],
    ['#2f3522', 0.28],
    ['#1b1d14', 0.14],
  ],
};

const N = 48;
const lisse = (x: number) => x * x * (3 - 2 * x);

function bruit(hasard: () => number, periode: number): Float64Array {
  const treillis = Array.from({ length: periode * periode }, () => hasard());
  const couche = new Float64Array(N * N);
  for (let y = 0; y < N; y++) {
    for (let x = 0; x < N; x++) {
      const fx = (x / N) * periode;
      const fy = (y / N) * periode;
      const x0 = Math.floor(fx);
      const y0 = Math.floor(fy);
      const x1 = (x0 + 1) % periode;
      const y1 = (y0 + 1) % periode;
      const tx = lisse(fx - x0);
      const ty = lisse(fy - y0);
      const v = (i: number, j: number) => treillis[j * periode + i];
      const haut = v(x0, y0) + (v(x1, y0) - v(x0, y0)) * tx;
      const bas = v(x0, y1) + (v(x1, y1) - v(x0, y1)) * tx;
      couche[y * N + x] = haut + (bas - haut) * ty;
    }
  }
  return couche;
}

// Tint index per cell (-1: background).
export function grilleCamouflage(palette: Palette = FORET): Int8Array {
  const hasard = mulberry32(palette.graine);
  const grille = new Int8Array(N * N).fill(-1);
  palette.teintes.forEach(([, part], indice) => {
    const c4 = bruit(hasard, 4);
    const c8 = bruit(hasard, 8);
    const c16 = bruit(hasard, 16);
    const scores = new Float64Array(N * N);
    for (let i = 0; i < N * N; i++) scores[i] = 0.55 * c4[i] + 0.3 * c8[i] + 0.15 * c16[i] + (hasard() - 0.5) * 0.12;
    const tries = Float64Array.from(scores).sort();
    const seuil = tries[Math.floor(N * N * (1 - part))];
    for (let i = 0; i < N * N; i++) if (scores[i] >= seuil) grille[i] = indice;
  });
  return grille;
}

export function svgCamouflage(palette: Palette = FORET): string {
  const grille = grilleCamouflage(palette);
  const chemins = palette.teintes.map(() => '');
  for (let y = 0; y < N; y++) {
    let x = 0;
    while (x < N) {
      const teinte = grille[y * N + x];
      let fin = x + 1;
      while (fin < N && grille[y * N + fin] === teinte) fin++;
      if (teinte >= 0) chemins[teinte] += `M${x} ${y}h${fin - x}v1h${-(fin - x)}z`;
      x = fin;
    }
  }
  const traces = palette.teintes.map(([couleur], i) => `<path fill="${couleur}" d="${chemins[i]}"/>`).join('');
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" width="192" height="192" viewBox="0 0 ${N} ${N}" shape-rendering="crispEdges">` +
    `<rect width="${N}" height="${N}" fill="${palette.fond}"/>${traces}</svg>`
  );
}

export function installerCamouflage() {
  const url = `url("data:image/svg+xml,${encodeURIComponent(svgCamouflage())}")`;
  document.documentElement.style.setProperty('--camo-foret', url);
}
