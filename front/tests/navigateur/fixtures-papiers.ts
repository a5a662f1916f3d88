// Paper scans made by real tools: img2pdf turns a picture into a PDF page,
// opj_compress writes JPEG 2000; the colour profile comes from Debian's
// icc-profiles-free.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const PROFIL_ICC = '/usr/share/color/icc/compatibleWithAdobeRGB1998.icc';

function dansDossier<T>(f: (dossier: string) => T): T {
  const dossier = mkdtempSync(join(tmpdir(), 'kavelo-scan-'));
  try {
    return f(dossier);
  } finally {
    rmSync(dossier, { recursive: true, force: true });
  }
}

// The JPEG without its ICC profile segments (APP2 "ICC_PROFILE").
function sansProfil(jpeg: Uint8Array): Uint8Array {
  const morceaux: Uint8Array[] = [jpeg.subarray(0, 2)];
  let i = 2;
  while (i + 4 <= jpeg.length && jpeg[i] === 0xff && jpeg[i + 1] !== 0xda) {
    const fin = i + 2 + ((jpeg[i + 2] << 8) | jpeg[i + 3]);
    const icc = jpeg[i + 1] === 0xe2 && new TextDecoder('latin1').decode(jpeg.subarray(i + 4, i + 15)) === 'ICC_PROFILE';
    if (!icc) morceaux.push(jpeg.subarray(i, fin));
    i = fin;
  }
  morceaux.push(jpeg.subarray(i));
  const sortie = new Uint8Array(morceaux.reduce((n, m) => n + m.length, 0));
  let p = 0;
  for (const m of morceaux) {
    sortie.set(m, p);
    p += m.length;
  }
  return sortie;
}

// A JPEG whose only ICC profile is `profil`, in an APP2 segment right after SOI.
export function jpegAvecProfil(source: Uint8Array, profil = new Uint8Array(readFileSync(PROFIL_ICC))): Uint8Array {
  if (source[0] !== 0xff || source[1] !== 0xd8) throw new Error('not a JPEG');
  const jpeg = sansProfil(source);
  const signature = new TextEncoder().encode('ICC_PROFILE\0');
  const longueur = 2 + signature.length + 2 + profil.length;
  const segment = new Uint8Array(2 + longueur);
  segment.set([0xff, 0xe2, longueur >> 8, longueur & 0xff], 0);
  segment.set(signature, 4);
  segment.set([1, 1], 4 + signature.length);
  segment.set(profil, 6 + signature.length);
  const sortie = new Uint8Array(jpeg.length + segment.length);
  sortie.set(jpeg.subarray(0, 2), 0);
  sortie.set(segment, 2);
  sortie.set(jpeg.subarray(2), 2 + segment.length);
  return sortie;
}

// One PDF page holding the picture, as img2pdf writes it.
export function pdfDeImage(image: Uint8Array, extension: string): Uint8Array {
  return dansDossier((d) => {
    const entree = join(d, `page.${extension}`);
    writeFileSync(entree, image);
    execFileSync('img2pdf', [entree, '-o', join(d, 'page.pdf')]);
    return new Uint8Array(readFileSync(join(d, 'page.pdf')));
  });
}

// A colour picture in JPEG 2000, from a PPM drawn here.
export function jpeg2000(largeur = 96, hauteur = 64): Uint8Array {
  const entete = new TextEncoder().encode(`P6\n${largeur} ${hauteur}\n255\n`);
  const pixels = new Uint8Array(largeur * hauteur * 3);
  for (let y = 0; y < hauteur; y++) {
    for (let x = 0; x < largeur; x++) {
      const i = (y * largeur + x) * 3;
      pixels[i] = x < largeur / 2 ? 200 : 20;
      pixels[i + 1] = y < hauteur / 2 ? 30 : 180;
      pixels[i + 2] = 60;
    }
  }
  const ppm = new Uint8Array(entete.length + pixels.length);
  ppm.set(entete);
  ppm.set(pixels, entete.length);
  return dansDossier((d) => {
    writeFileSync(join(d, 'image.ppm'), ppm);
    execFileSync('opj_compress', ['-i', join(d, 'image.ppm'), '-o', join(d, 'image.jp2')], { stdio: 'ignore' });
    return new Uint8Array(readFileSync(join(d, 'image.jp2')));
  });
}

// The PDF grown to exactly `taille` bytes: a comment after its end, then the
// same cross-reference pointer again, so that readers still find its table.
export function pdfDeTaille(pdf: Uint8Array, taille: number): Uint8Array {
  const texte = new TextDecoder('latin1').decode(pdf);
  const m = /startxref\s+(\d+)\s+%%EOF\s*$/.exec(texte);
  if (!m) throw new Error('no startxref');
  const queue = new TextEncoder().encode(`\nstartxref\n${m[1]}\n%%EOF\n`);
  const reste = taille - pdf.length - queue.length - 2;
  if (reste < 0) throw new Error('PDF larger than the size asked');
  const sortie = new Uint8Array(taille);
  sortie.set(pdf, 0);
  sortie.set([0x0a, 0x25], pdf.length);
  sortie.fill(0x20, pdf.length + 2, pdf.length + 2 + reste);
  sortie.set(queue, taille - queue.length);
  return sortie;
}

// Width and height from a JPEG's frame header.
export function tailleJpeg(jpeg: Uint8Array): [number, number] {
  let i = 2;
  while (i < jpeg.length) {
    if (jpeg[i] !== 0xff) throw new Error('bad JPEG marker');
    const marqueur = jpeg[i + 1];
    const longueur = (jpeg[i + 2] << 8) | jpeg[i + 3];
    if (marqueur >= 0xc0 && marqueur <= 0xcf && ![0xc4, 0xc8, 0xcc].includes(marqueur)) {
      return [(jpeg[i + 7] << 8) | jpeg[i + 8], (jpeg[i + 5] << 8) | jpeg[i + 6]];
    }
    i += 2 + longueur;
  }
  throw new Error('no frame header');
}
