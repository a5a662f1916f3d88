// The inventory for the insurer: what this place holds of value, exported
// as a spreadsheet file the household completes and keeps away from home.
import { useState } from 'react';
import { apiObjets } from '../../../client/api';
import { useTerritoire } from '../../../client/territoire';
import { EnteteFeuille, useFeuilleImpression } from '../../../composants/impression';
import { texteErreur } from '../../../coquille';
import { comparerNoms, formats, langueInterface, t } from '../../../langues';
import { textesLibelles } from '../../../objets/FormulaireObjet';
import { devise, libelleObjet, type GenreCatalogue, type Objet, type TerritoireId } from '../../../objets/regles';
import type { Lieu } from '../regles-cave';
import { elementsAssurance, lignesCsv, type ElementAssurance } from './assurance';

// Each photo fetched and decoded before printing, so that the sheet shows it.
async function photosDecodees(elements: readonly ElementAssurance[]): Promise<Map<number, string>> {
  const photos = new Map<number, string>();
  for (const e of elements) {
    if (!e.objet.photo || e.objet.id == null) continue;
    try {
      const url = await apiObjets.photoObjet(e.objet.id);
      if (!url) continue;
      const img = new Image();
      img.src = url;
      await img.decode();
      photos.set(e.objet.id, url);
    } catch {
      // a photo that cannot be read leaves its cell empty
    }
  }
  return photos;
}

function FeuilleAssurance({ lieu, elements, photos, monnaie }: {
  lieu: string; elements: readonly ElementAssurance[]; photos: Map<number, string>; monnaie: (v: number) => string;
}) {
  const ta = t.catalogueInventaire.assurance;
  const total = elements.reduce((s, e) => s + (e.valeur ?? 0), 0);
  const sansPrix = elements.filter((e) => e.valeur == null).length;
  return (
    <section className="feuille-assurance">
      <EnteteFeuille titre={ta.titreFeuille(lieu)}>{ta.declaration}</EnteteFeuille>
      <table>
        <thead>
          <tr>{ta.colonnesFeuille.map((c) => <th key={c}>{c}</th>)}</tr>
        </thead>
        <tbody>
          {elements.map(({ objet: o, libelle, ou, valeur }) => (
            <tr key={o.id}>
              <td>{o.id != null && photos.has(o.id) && <img src={photos.get(o.id)} alt="" width={64} height={64} />}</td>
              <td>
                {libelle}
                {(o.marque || o.modele) && <div>{[o.marque, o.modele].filter(Boolean).join(' ')}</div>}
                {o.numero_serie && <div>{ta.numeroSerie(o.numero_serie)}</div>}
              </td>
              <td>{ou}</td>
              <td>{formats.nombre(o.quantite)}</td>
              <td>
                {[
                  o.acquis_le ? formats.dateJour(o.acquis_le) : null,
                  o.etat_achat === 'occasion' ? ta.occasion : o.acquis_le ? ta.neuf : null,
                  o.vendeur || null,
                ].filter(Boolean).join(' · ')}
              </td>
              <td>{o.prix != null ? monnaie(o.prix) : ''}</td>
              <td>{valeur != null ? monnaie(valeur) : ''}</td>
              <td>{o.garantie_jusquau ? formats.dateJour(o.garantie_jusquau) : ''}</td>
            </tr>
          ))}
        </tbody>
      </table>
      <p>
        {ta.total(monnaie(total))}
        {sansPrix > 0 && ` ${ta.sansPrix(sansPrix)}`}
      </p>
    </section>
  );
}

export function InventaireAssurance({ lieu, objets, catalogue }: { lieu: Lieu; objets: Objet[]; catalogue: GenreCatalogue[] }) {
  const ta = t.catalogueInventaire.assurance;
  const [etat, setEtat] = useState<{ ok: boolean; texte: string } | null>(null);
  const [prepare, setPrepare] = useState(false);
  const { imprimer, feuille } = useFeuilleImpression();
  const territoire = useTerritoire().id as TerritoireId;
  const monnaie = (v: number) => formats.monnaie(v, devise(territoire));
  const pieces = new Map((lieu.pieces ?? []).map((p) => [p.uid, p.nom || p.usage || p.uid]));
  const ou = (o: Objet) => {
    const piece = pieces.get(o.piece_uid) ?? o.piece_uid;
    const contenant = o.contenant_id != null ? objets.find((x) => x.id === o.contenant_id) : undefined;
    return contenant ? t.catalogueInventaire.fiche.dans(libelleObjet(contenant, textesLibelles()), piece) : piece;
  };
  const elements = elementsAssurance(objets, catalogue, (o) => libelleObjet(o, textesLibelles()), ou, comparerNoms);
  const francais = langueInterface === 'fr';

  const exporter = async () => {
    try {
      await apiObjets.exporterInventaireAssurance('inventaire-assurance', lignesCsv(elements, ta, francais), francais ? ';' : ',');
      setEtat({ ok: true, texte: ta.exporte });
    } catch (e) {
      setEtat({ ok: false, texte: texteErreur(e) });
    }
  };

  const imprimerFeuille = async () => {
    setPrepare(true);
    try {
      const photos = await photosDecodees(elements);
      const titre = ta.titreFeuille(lieu.nom);
      imprimer(<FeuilleAssurance lieu={lieu.nom} elements={elements} photos={photos} monnaie={monnaie} />, titre);
    } finally {
      setPrepare(false);
    }
  };

  return (
    <details className="inventaire-assurance">
      <summary>{ta.titre}</summary>
      {elements.length === 0 ? (
        <p>{ta.rien}</p>
      ) : (
        <>
          <ul>
            {elements.map((e) => (
              <li key={e.objet.id}>
                {e.libelle}
                {e.ou && <span> · {e.ou}</span>}
                {e.valeur != null && <span> · {e.valeur.toLocaleString()}</span>}
              </li>
            ))}
          </ul>
          <button type="button" disabled={prepare} onClick={() => void imprimerFeuille()}>
            {prepare ? ta.preparation : ta.imprimer}
          </button>
          <button type="button" onClick={() => void exporter()}>{ta.tableur}</button>
        </>
      )}
      {etat &&
        (etat.ok ? (
          <div role="status" className="export-fait">
            <strong>{etat.texte}</strong>
            <p>{ta.conseil}</p>
          </div>
        ) : (
          <p role="alert" className="alerte-texte">{etat.texte}</p>
        ))}
      {feuille}
    </details>
  );
}
