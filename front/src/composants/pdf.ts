// The PDF renderer, loaded the first time a PDF is shown or previewed. Its
// worker and its two image decoders come from the page's own assets; it is
// told to fetch nothing itself, and nothing in a PDF runs: no scripts, no
// forms, no code built from the file.
import {
  getDocument, GlobalWorkerOptions, type PDFDocumentProxy, type PDFPageProxy,
} from 'pdfjs-dist';
import adresseTravailleur from 'pdfjs-dist/build/pdf.worker.min.mjs?url';
import adresseJbig2 from 'pdfjs-dist/wasm/jbig2.wasm?url';
import adresseOpenjpeg from 'pdfjs-dist/wasm/openjpeg.wasm?url';
import { t } from '../langues';
import { fabriqueDecodeurs } from './decodeurs-pdf';
import { encoderJpeg } from './preparationImage';

GlobalWorkerOptions.workerSrc = adresseTravailleur;

const DecodeursLivres = fabriqueDecodeurs({ 'jbig2.wasm': adresseJbig2, 'openjpeg.wasm': adresseOpenjpeg });

export class ErreurPdf extends Error {
  constructor(readonly genre: 'protege' | 'illisible' | 'apercu', message: string) {
    super(message);
  }
}

export async function ouvrirPdf(octets: Uint8Array): Promise<PDFDocumentProxy> {
  // The renderer takes its copy of the bytes to its worker.
  const tache = getDocument({
    data: octets.slice(),
    WasmFactory: DecodeursLivres,
    useWorkerFetch: false,
    isEvalSupported: false,
    enableXfa: false,
    disableFontFace: false,
    stopAtErrors: false,
  } as Parameters<typeof getDocument>[0]);
  try {
    return await tache.promise;
  } catch (e) {
    const nom = (e as { name?: string } | null)?.name;
    if (nom === 'PasswordException') throw new ErreurPdf('protege', t.pdf.protege);
    throw new ErreurPdf('illisible', t.pdf.nonLu);
  }
}

// Draws a page `largeur` CSS pixels wide, at most `maxPixels` device pixels wide.
export async function dessinerPage(
  page: PDFPageProxy, canevas: HTMLCanvasElement, largeur: number, densite = 1, maxPixels = 2400,
): Promise<void> {
  const base = page.getViewport({ scale: 1 });
  const echelle = Math.min((largeur * densite) / base.width, maxPixels / base.width);
  const vue = page.getViewport({ scale: echelle });
  canevas.width = Math.max(1, Math.floor(vue.width));
  canevas.height = Math.max(1, Math.floor(vue.height));
  canevas.style.width = `${largeur}px`;
  canevas.style.height = `${(largeur * vue.height) / vue.width}px`;
  const ctx = canevas.getContext('2d');
  if (!ctx) throw new ErreurPdf('apercu', t.pdf.apercuImpossible);
  ctx.fillStyle = '#ffffff';
  ctx.fillRect(0, 0, canevas.width, canevas.height);
  await page.render({ canvas: canevas, canvasContext: ctx, viewport: vue, background: '#ffffff' } as Parameters<PDFPageProxy['render']>[0]).promise;
}

// The first page 360 pixels wide, as JPEG at 0.7; and the page count.
export async function miniaturePdf(octets: Uint8Array, largeur = 360, qualite = 0.7): Promise<{ miniature: Blob; pages: number }> {
  const doc = await ouvrirPdf(octets);
  try {
    const page = await doc.getPage(1);
    const canevas = document.createElement('canvas');
    try {
      await dessinerPage(page, canevas, largeur, 1, largeur);
    } catch {
      throw new ErreurPdf('apercu', t.pdf.apercuImpossible);
    }
    try {
      return { miniature: await encoderJpeg(canevas, qualite), pages: doc.numPages };
    } catch {
      throw new ErreurPdf('apercu', t.pdf.apercuImpossible);
    }
  } finally {
    void doc.destroy();
  }
}
