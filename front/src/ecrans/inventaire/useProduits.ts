// The standard products, built once the object catalogue is read. The read
// is shared by every user of the list and tried again after a failure; a
// catalogue command that is not built gives no product.
import { useEffect, useMemo, useState } from 'react';
import { commandeAbsente } from '../../client/absente';
import { apiObjets } from '../../client/api';
import type { Unites } from '../../client/regles-territoire';
import { t } from '../../langues';
import { libelleGenre } from '../../langues/libelles';
import { construireProduits, type EntreeCatalogue, type Produit } from './produits';

let lecture: Promise<EntreeCatalogue[]> | null = null;

function lireCatalogue(): Promise<EntreeCatalogue[]> {
  if (!lecture) {
    lecture = apiObjets.catalogue<EntreeCatalogue[]>().catch((e: unknown) => {
      if (commandeAbsente(e, 'catalogue_objets')) return [];
      lecture = null;
      throw e;
    });
  }
  return lecture;
}

export function useProduits(unites: Unites): Produit[] {
  const [catalogue, setCatalogue] = useState<EntreeCatalogue[]>([]);
  useEffect(() => {
    let vivant = true;
    lireCatalogue().then((c) => vivant && setCatalogue(c), () => {});
    return () => {
      vivant = false;
    };
  }, []);
  return useMemo(
    () =>
      construireProduits(
        catalogue,
        { noms: t.gestionStocks.catalogue.noms, formats: t.objets.formats, genre: (g) => libelleGenre(t, g) },
        unites,
      ),
    [catalogue, unites],
  );
}
