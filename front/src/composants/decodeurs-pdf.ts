// The PDF renderer asks the page for its decoders by file name: only the two
// shipped with the page are answered, from the page's own assets.
import { t } from '../langues';

export function fabriqueDecodeurs(adresses: Record<string, string>) {
  return class DecodeursLivres {
    constructor(_options: { baseUrl?: string | null }) {}

    async fetch({ filename }: { filename: string }): Promise<Uint8Array> {
      const adresse = Object.hasOwn(adresses, filename) ? adresses[filename] : undefined;
      if (!adresse) throw new Error(t.pdf.nonLivre(filename));
      let reponse: Response;
      try {
        reponse = await fetch(adresse);
      } catch {
        throw new Error(t.pdf.illisible(filename));
      }
      if (!reponse.ok) throw new Error(t.pdf.illisible(filename));
      return new Uint8Array(await reponse.arrayBuffer());
    }
  };
}
