// Pictures taken or picked on the page are reduced here before anything is
// sent: a member's or an object's photo as a white-backed square, a paper's
// page and its thumbnail within a longest side. Always JPEG, always on white,
// so that transparent pictures do not turn black.

export class ErreurPreparation extends Error {
  constructor(readonly genre: 'lecture' | 'reduction') {
    super(genre);
  }
}

type Source = { largeur: number; hauteur: number; dessin: CanvasImageSource; liberer: () => void };

async function decoder(fichier: Blob): Promise<Source> {
  if (typeof createImageBitmap === 'function') {
    try {
      const b = await createImageBitmap(fichier, { imageOrientation: 'from-image' });
      return { largeur: b.width, hauteur: b.height, dessin: b, liberer: () => b.close() };
    } catch {
      // some systems decode only through an image element
    }
  }
  const adresse = URL.createObjectURL(fichier);
  try {
    const img = new Image();
    img.decoding = 'async';
    img.src = adresse;
    await img.decode();
    if (!img.naturalWidth || !img.naturalHeight) throw new Error('vide');
    return { largeur: img.naturalWidth, hauteur: img.naturalHeight, dessin: img, liberer: () => URL.revokeObjectURL(adresse) };
  } catch {
    URL.revokeObjectURL(adresse);
    throw new ErreurPreparation('lecture');
  }
}

export async function encoderJpeg(canevas: HTMLCanvasElement, qualite: number): Promise<Blob> {
  const blob = await new Promise<Blob | null>((ok) => {
    try {
      canevas.toBlob(ok, 'image/jpeg', qualite);
    } catch {
      ok(null);
    }
  });
  if (!blob || blob.size === 0) throw new ErreurPreparation('reduction');
  return blob;
}

function canevasBlanc(largeur: number, hauteur: number): [HTMLCanvasElement, CanvasRenderingContext2D] {
  const c = document.createElement('canvas');
  c.width = Math.max(1, Math.round(largeur));
  c.height = Math.max(1, Math.round(hauteur));
  const ctx = c.getContext('2d');
  if (!ctx) throw new ErreurPreparation('reduction');
  ctx.fillStyle = '#ffffff';
  ctx.fillRect(0, 0, c.width, c.height);
  ctx.imageSmoothingQuality = 'high';
  return [c, ctx];
}

// Side of the square: the picture's shorter side, at most `cote`, at least 1.
export const coteCarre = (largeur: number, hauteur: number, cote: number) =>
  Math.max(1, Math.min(cote, Math.min(largeur, hauteur)));

// Size within a longest side of `max`, never enlarged.
export function tailleReduite(largeur: number, hauteur: number, max: number): [number, number] {
  const k = Math.min(1, max / Math.max(largeur, hauteur));
  return [Math.max(1, Math.round(largeur * k)), Math.max(1, Math.round(hauteur * k))];
}

// The centred square of the picture on a white square of at most `cote` pixels.
export async function reduireCarre(fichier: Blob, cote = 480, qualite = 0.85): Promise<Blob> {
  const source = await decoder(fichier);
  try {
    const s = Math.min(source.largeur, source.hauteur);
    const n = coteCarre(source.largeur, source.hauteur, cote);
    const [c, ctx] = canevasBlanc(n, n);
    ctx.drawImage(source.dessin, (source.largeur - s) / 2, (source.hauteur - s) / 2, s, s, 0, 0, n, n);
    return await encoderJpeg(c, qualite);
  } finally {
    source.liberer();
  }
}

// The whole picture within a longest side of `max` pixels, drawn on white;
// several sizes from one decoding.
export async function reduireImage(fichier: Blob, tailles: readonly { max: number; qualite: number }[]): Promise<Blob[]> {
  const source = await decoder(fichier);
  try {
    const resultats: Blob[] = [];
    for (const { max, qualite } of tailles) {
      const [l, h] = tailleReduite(source.largeur, source.hauteur, max);
      const [c, ctx] = canevasBlanc(l, h);
      ctx.drawImage(source.dessin, 0, 0, l, h);
      resultats.push(await encoderJpeg(c, qualite));
    }
    return resultats;
  } finally {
    source.liberer();
  }
}
