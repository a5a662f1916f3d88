// Vector tiles written by hand for the map tests: points and lines of named
// layers, string properties, extent 4096.
import type { Sommet } from '../../src/ecrans/carte/logique';

const varint = (n: number): number[] => {
  const o: number[] = [];
  while (n >= 0x80) { o.push((n % 0x80) | 0x80); n = Math.floor(n / 0x80); }
  o.push(n);
  return o;
};
const champ = (numero: number, type: number, corps: number[]) =>
  type === 2 ? [...varint(numero * 8 + 2), ...varint(corps.length), ...corps] : [...varint(numero * 8 + type), ...corps];
const texte = (s: string) => [...new TextEncoder().encode(s)];
const zz = (n: number) => (n < 0 ? -2 * n - 1 : 2 * n);

export type EntiteEssai =
  | { type: 'point'; x: number; y: number; props: Record<string, string> }
  | { type: 'ligne'; parties: [number, number][][]; props: Record<string, string> };

function geometrie(e: EntiteEssai): number[] {
  if (e.type === 'point') return [9, zz(e.x), zz(e.y)];
  const c: number[] = [];
  let x = 0;
  let y = 0;
  for (const p of e.parties) {
    c.push(9, zz(p[0][0] - x), zz(p[0][1] - y));
    [x, y] = p[0];
    c.push(2 | ((p.length - 1) << 3));
    for (const q of p.slice(1)) {
      c.push(zz(q[0] - x), zz(q[1] - y));
      [x, y] = q;
    }
  }
  return c;
}

export function tuileEssai(couches: { nom: string; entites: EntiteEssai[] }[]): Uint8Array {
  const octets: number[] = [];
  for (const c of couches) {
    const cles: string[] = [];
    const valeurs: string[] = [];
    let corps = [...champ(15, 0, varint(2)), ...champ(1, 2, texte(c.nom))];
    c.entites.forEach((e, i) => {
      const tags: number[] = [];
      for (const [k, v] of Object.entries(e.props)) {
        if (!cles.includes(k)) cles.push(k);
        if (!valeurs.includes(v)) valeurs.push(v);
        tags.push(cles.indexOf(k), valeurs.indexOf(v));
      }
      const f = [...champ(1, 0, varint(i + 1)), ...champ(2, 2, tags.flatMap(varint)), ...champ(3, 0, varint(e.type === 'point' ? 1 : 2)),
        ...champ(4, 2, geometrie(e).flatMap(varint))];
      corps = [...corps, ...champ(2, 2, f)];
    });
    for (const k of cles) corps = [...corps, ...champ(3, 2, texte(k))];
    for (const v of valeurs) corps = [...corps, ...champ(4, 2, champ(1, 2, texte(v)))];
    corps = [...corps, ...champ(5, 0, varint(4096))];
    octets.push(...champ(3, 2, corps));
  }
  return new Uint8Array(octets);
}

// Tile coordinates (extent 4096) of a point in tile z/x/y.
export function dansTuile([lon, lat]: Sommet, z: number, x: number, y: number): [number, number] {
  const n = 2 ** z;
  const la = (lat * Math.PI) / 180;
  return [
    Math.round((((lon + 180) / 360) * n - x) * 4096),
    Math.round((((1 - Math.log(Math.tan(la) + 1 / Math.cos(la)) / Math.PI) / 2) * n - y) * 4096),
  ];
}

// A point dx metres east and dy metres north of another.
export function decale([lon, lat]: Sommet, dx: number, dy: number): Sommet {
  return [lon + dx / (111320 * Math.cos((lat * Math.PI) / 180)), lat + dy / 110574];
}
