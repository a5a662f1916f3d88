// The inventory for the insurer: what this place holds of value, exported
// as a spreadsheet file the household completes and keeps away from home.
import { useState } from 'react';
import { apiObjets } from '../../../client/api';
import { texteErreur } from '../../../coquille';
import { comparerNoms, langueInterface, t } from '../../../langues';
import { textesLibelles } from '../../../objets/FormulaireObjet';
import { libelleObjet, type GenreCatalogue, type Objet } from '../../../objets/regles';
import type { Lieu } from '../regles-cave';
import { elementsAssurance, lignesCsv } from './assurance';

export function InventaireAssurance({ lieu, objets, catalogue }: { lieu: Lieu; objets: Objet[]; catalogue: GenreCatalogue[] }) {
  const ta = t.catalogueInventaire.assurance;
  const [etat, setEtat] = useState<{ ok: boolean; texte: string } | null>(null);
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
    </details>
  );
}
