// A small PNG reader for screenshots: 8-bit RGB or RGBA, not interlaced.
import { inflateSync } from 'node:zlib';

export function PNG(fichier: Buffer): [number, number, number][] {
  let position = 8;
  let largeur = 0;
  let canaux = 0;
  const donnees: Buffer[] = [];
  while (position < fichier.length) {
    const longueur = fichier.readUInt32BE(position);
    const type = fichier.toString('ascii', position + 4, position + 8);
    const corps = fichier.subarray(position + 8, position + 8 + longueur);
    if (type === 'IHDR') {
      largeur = corps.readUInt32BE(0);
      if (corps[8] !== 8 || corps[12] !== 0) throw new Error('unsupported PNG');
      canaux = corps[9] === 6 ? 4 : corps[9] === 2 ? 3 : 0;
      if (!canaux) throw new Error('unsupported PNG colour type');
    } else if (type === 'IDAT') donnees.push(corps);
    position += 12 + longueur;
  }
  const brut = inflateSync(Buffer.concat(donnees));
  const ligne = largeur * canaux;
  const hauteur = brut.length / (ligne + 1);
  const image = Buffer.alloc(ligne * hauteur);
  for (let y = 0; y < hauteur; y++) {
    const filtre = brut[y * (ligne + 1)];
    for (let x = 0; x < ligne; x++) {
      const v = brut[y * (ligne + 1) + 1 + x];
      const a = x >= canaux ? image[y * ligne + x - canaux] : 0;
      const b = y > 0 ? image[(y - 1) * ligne + x] : 0;
      const c = x >= canaux && y > 0 ? image[(y - 1) * ligne + x - canaux] : 0;
      let p = 0;
      if (filtre === 1) p = a;
      else if (filtre === 2) p = b;
      else if (filtre === 3) p = (a + b) >> 1;
      else if (filtre === 4) {
        const e = a + b - c;
        const pa = Math.abs(e - a), pb = Math.abs(e - b), pc = Math.abs(e - c);
        p = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      image[y * ligne + x] = (v + p) & 0xff;
    }
  }
  const pixels: [number, number, number][] = [];
  for (let i = 0; i < image.length; i += canaux) pixels.push([image[i], image[i + 1], image[i + 2]]);
  return pixels;
}
