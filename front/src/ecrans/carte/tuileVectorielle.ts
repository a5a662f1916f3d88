// The page's own reader of Mapbox Vector Tiles: varints, zig-zag, packed tags
// and geometry commands, the points and lines of one named layer.
import type { Sommet } from './logique';

export type Valeur = string | number | boolean;
export type PointTuile = { id: number | null; x: number; y: number; proprietes: Record<string, Valeur> };

class Lecteur {
  pos = 0;
  constructor(readonly o: Uint8Array, readonly fin = o.length) {}
  varint(): number {
    let r = 0;
    let m = 1;
    for (;;) {
      if (this.pos >= this.fin) throw new Error('tuile tronquée');
      const b = this.o[this.pos++];
      r += (b & 0x7f) * m;
      if (b < 0x80) return r;
      m *= 128;
      if (m > 2 ** 63) throw new Error('varint trop long');
    }
  }
  morceau(): Lecteur {
    const n = this.varint();
    if (this.pos + n > this.fin) throw new Error('tuile tronquée');
    const l = new Lecteur(this.o, this.pos + n);
    l.pos = this.pos;
    this.pos += n;
    return l;
  }
  sauter(type: number) {
    if (type === 0) this.varint();
    else if (type === 1) this.pos += 8;
    else if (type === 2) this.pos += this.varint();
    else if (type === 5) this.pos += 4;
    else throw new Error('type de champ inconnu');
  }
}

const zigzag = (n: number) => (n % 2 ? -(n + 1) / 2 : n / 2);

function lireValeur(l: Lecteur): Valeur | null {
  let v: Valeur | null = null;
  while (l.pos < l.fin) {
    const cle = l.varint();
    const champ = Math.floor(cle / 8);
    const type = cle & 7;
    if (champ === 1 && type === 2) {
      const m = l.morceau();
      v = new TextDecoder().decode(m.o.subarray(m.pos, m.fin));
    } else if (champ === 2 && type === 5) {
      v = new DataView(l.o.buffer, l.o.byteOffset + l.pos, 4).getFloat32(0, true);
      l.pos += 4;
    } else if (champ === 3 && type === 1) {
      v = new DataView(l.o.buffer, l.o.byteOffset + l.pos, 8).getFloat64(0, true);
      l.pos += 8;
    } else if ((champ === 4 || champ === 5) && type === 0) v = l.varint();
    else if (champ === 6 && type === 0) v = zigzag(l.varint());
    else if (champ === 7 && type === 0) v = l.varint() !== 0;
    else l.sauter(type);
  }
  return v;
}

function paquet(l: Lecteur): number[] {
  const m = l.morceau();
  const r: number[] = [];
  while (m.pos < m.fin) r.push(m.varint());
  return r;
}

type EntiteBrute = { id: number | null; tags: number[]; type: number; geo: number[] };
export type EntiteTuile = { id: number | null; type: number; geo: number[]; proprietes: Record<string, Valeur> };

// The features of one layer, geometry commands undecoded, with the layer's extent.
export function entitesCouche(tuile: Uint8Array, nom: string): { etendue: number; entites: EntiteTuile[] } {
  const l = new Lecteur(tuile);
  while (l.pos < l.fin) {
    const cle = l.varint();
    if (cle >> 3 !== 3 || (cle & 7) !== 2) {
      l.sauter(cle & 7);
      continue;
    }
    const c = l.morceau();
    let nomCouche = '';
    let etendue = 4096;
    const cles: string[] = [];
    const valeurs: (Valeur | null)[] = [];
    const brutes: EntiteBrute[] = [];
    while (c.pos < c.fin) {
      const k = c.varint();
      const champ = Math.floor(k / 8);
      const type = k & 7;
      if (champ === 1 && type === 2) {
        const m = c.morceau();
        nomCouche = new TextDecoder().decode(m.o.subarray(m.pos, m.fin));
      } else if (champ === 2 && type === 2) {
        const f = c.morceau();
        const e: EntiteBrute = { id: null, tags: [], type: 0, geo: [] };
        while (f.pos < f.fin) {
          const kf = f.varint();
          const cf = Math.floor(kf / 8);
          if (cf === 1 && (kf & 7) === 0) e.id = f.varint();
          else if (cf === 2 && (kf & 7) === 2) e.tags = paquet(f);
          else if (cf === 3 && (kf & 7) === 0) e.type = f.varint();
          else if (cf === 4 && (kf & 7) === 2) e.geo = paquet(f);
          else f.sauter(kf & 7);
        }
        brutes.push(e);
      } else if (champ === 3 && type === 2) {
        const m = c.morceau();
        cles.push(new TextDecoder().decode(m.o.subarray(m.pos, m.fin)));
      } else if (champ === 4 && type === 2) valeurs.push(lireValeur(c.morceau()));
      else if (champ === 5 && type === 0) etendue = c.varint();
      else c.sauter(type);
    }
    if (nomCouche !== nom) continue;
    const entites = brutes.map((e) => {
      const proprietes: Record<string, Valeur> = {};
      for (let i = 0; i + 1 < e.tags.length; i += 2) {
        const v = valeurs[e.tags[i + 1]];
        if (cles[e.tags[i]] !== undefined && v !== null && v !== undefined) proprietes[cles[e.tags[i]]] = v;
      }
      return { id: e.id, type: e.type, geo: e.geo, proprietes };
    });
    return { etendue, entites };
  }
  return { etendue: 4096, entites: [] };
}

// The point features of one layer, in tile coordinates with the layer's extent.
export function pointsCouche(tuile: Uint8Array, nom: string): { etendue: number; points: PointTuile[] } {
  const { etendue, entites } = entitesCouche(tuile, nom);
  const points: PointTuile[] = [];
  for (const e of entites) {
    // A point's first MoveTo: command 9 (or a multipoint's count), then x, y.
    if (e.type !== 1 || e.geo.length < 3 || (e.geo[0] & 7) !== 1) continue;
    points.push({ id: e.id, x: zigzag(e.geo[1]), y: zigzag(e.geo[2]), proprietes: e.proprietes });
  }
  return { etendue, points };
}

export type LigneTuile = { id: number | null; parties: [number, number][][]; proprietes: Record<string, Valeur> };

// The parts of a line geometry: each MoveTo starts one, LineTo extends it.
export function partiesLigne(geo: readonly number[]): [number, number][][] {
  const parties: [number, number][][] = [];
  let x = 0;
  let y = 0;
  let courante: [number, number][] | null = null;
  let i = 0;
  while (i < geo.length) {
    const commande = geo[i] & 7;
    const compte = geo[i] >> 3;
    i += 1;
    if (commande === 7) continue;
    if (commande !== 1 && commande !== 2) break;
    if (i + 2 * compte > geo.length) break;
    for (let k = 0; k < compte; k++) {
      x += zigzag(geo[i]);
      y += zigzag(geo[i + 1]);
      i += 2;
      if (commande === 1) {
        courante = [[x, y]];
        parties.push(courante);
      } else if (courante) courante.push([x, y]);
    }
  }
  return parties.filter((p) => p.length >= 2);
}

// The line features of one layer, in tile coordinates.
export function lignesCouche(tuile: Uint8Array, nom: string): { etendue: number; lignes: LigneTuile[] } {
  const { etendue, entites } = entitesCouche(tuile, nom);
  const lignes: LigneTuile[] = [];
  for (const e of entites) {
    if (e.type !== 2) continue;
    const parties = partiesLigne(e.geo);
    if (parties.length) lignes.push({ id: e.id, parties, proprietes: e.proprietes });
  }
  return { etendue, lignes };
}

export function tuileDe([lon, lat]: Sommet, z: number): { x: number; y: number } {
  const n = 2 ** z;
  const la = (lat * Math.PI) / 180;
  return {
    x: Math.floor(((lon + 180) / 360) * n),
    y: Math.floor(((1 - Math.log(Math.tan(la) + 1 / Math.cos(la)) / Math.PI) / 2) * n),
  };
}

export function versLonLat(z: number, x: number, y: number, px: number, py: number, etendue: number): Sommet {
  const n = 2 ** z;
  const lon = ((x + px / etendue) / n) * 360 - 180;
  const t = Math.PI * (1 - (2 * (y + py / etendue)) / n);
  return [lon, (Math.atan(Math.sinh(t)) * 180) / Math.PI];
}

