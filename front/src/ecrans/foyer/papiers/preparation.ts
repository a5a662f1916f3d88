// A picked file made ready to send: a PDF checked and kept as it is, with
// its first page as thumbnail; any other file decoded as a picture and
// reduced, with its thumbnail. Nothing is sent from here.
import { ErreurPreparation, reduireImage } from '../../../composants/preparationImage';
import { t } from '../../../langues';
import { commencePdf, TAILLE_MAX_PDF } from './regles-papiers';

export type FichierPrepare = { cle: string; nom: string; contenu: Blob; miniature: Blob; pdf: boolean };

export class RefusFichier extends Error {}

let compteur = 0;

export async function preparerFichier(fichier: File): Promise<FichierPrepare> {
  const nom = fichier.name;
  const p = t.papiers.erreurs;
  const entete = new Uint8Array(await fichier.slice(0, 5).arrayBuffer());
  const cle = `prepare-${++compteur}`;
  if (commencePdf(entete)) {
    if (fichier.size > TAILLE_MAX_PDF) throw new RefusFichier(p.depasse(nom));
    const octets = new Uint8Array(await fichier.arrayBuffer());
    const { miniaturePdf } = await import('../../../composants/pdf');
    try {
      const { miniature } = await miniaturePdf(octets);
      return { cle, nom, contenu: new Blob([octets], { type: 'application/pdf' }), miniature, pdf: true };
    } catch (e) {
      throw new RefusFichier(p.fichier(nom, e instanceof Error ? e.message : String(e)));
    }
  }
  if (fichier.type === 'application/pdf') throw new RefusFichier(p.pasUnPdf(nom));
  try {
    const [contenu, miniature] = await reduireImage(fichier, [{ max: 2400, qualite: 0.85 }, { max: 360, qualite: 0.7 }]);
    return { cle, nom, contenu, miniature, pdf: false };
  } catch (e) {
    if (e instanceof ErreurPreparation) throw new RefusFichier(e.genre === 'lecture' ? p.imageIllisible : p.reductionImpossible);
    throw e;
  }
}
