// What each member's grab bag holds: one block per member, open when there
// is only one, each article packed (✓) or missing (○).
import { useEffect, useState } from 'react';
import { api } from '../../client/api';
import { texteErreur } from '../../coquille';
import { formats, t } from '../../langues';
import { etatEcheance } from '../../objets/regles';

type Membre = { id: number; prenom: string };
type Article = { id: number | null; nom: string; quantite: number; litres: number | null; present: boolean; peremption: string | null };
export type SacMembre = { membre: Membre; compris: boolean; articles: Article[] };

// Every member's bag; a member with no bag of their own (the answer is
// null) shows as not covered.
export async function lireSacs(): Promise<SacMembre[]> {
  const membres = await api.membres<Membre[]>();
  return Promise.all(
    membres.map(async (membre) => {
      const sac = await api.sac<{ articles: Article[] } | null>(membre.id);
      return { membre, compris: sac !== null, articles: sac?.articles ?? [] };
    }),
  );
}

export function PanneauSacs({ fermer }: { fermer: () => void }) {
  const ts = t.objetsLieu.sacs;
  const [sacs, setSacs] = useState<SacMembre[] | null>(null);
  const [erreur, setErreur] = useState<string | null>(null);
  useEffect(() => {
    lireSacs().then(setSacs, (e) => setErreur(texteErreur(e)));
  }, []);

  return (
    <div className="fiche-objet-lieu panneau-sacs" role="dialog" aria-label={ts.titre}>
      <h4>{ts.titre}</h4>
      {erreur && <p className="alerte-texte" role="alert">{erreur}</p>}
      {sacs?.length === 0 && <p>{ts.sansMembre}</p>}
      {sacs?.map((s) => {
        const presents = s.articles.filter((a) => a.present).length;
        return (
          <details key={s.membre.id} open={sacs.length === 1}>
            <summary>
              {ts.sacDe(s.membre.prenom)}
              {!s.compris && <span className="non-couvert" title={ts.nonCouvert}> ⚠</span>}
              {s.articles.length > 0 && <small>{` · ${ts.resume(presents, s.articles.length)}`}</small>}
            </summary>
            {!s.compris && <p className="non-couvert">{ts.nonCouvert}</p>}
            {s.compris && s.articles.length === 0 && <p>{ts.vide}</p>}
            <ul>
              {s.articles.map((a, i) => (
                <li key={a.id ?? i} data-present={a.present}>
                  <span aria-label={a.present ? ts.present : ts.manquant}>{a.present ? '✓' : '○'}</span> {a.nom}
                  {a.quantite !== 1 && ` × ${formats.nombre(a.quantite, 2)}`}
                  {a.litres ? ` · ${formats.nombre(a.litres, 2)} L` : ''}
                  {a.peremption && (
                    <span className="echeance" data-etat={etatEcheance(a.peremption) ?? 'ok'}>{` · ${formats.dateJour(a.peremption)}`}</span>
                  )}
                </li>
              ))}
            </ul>
          </details>
        );
      })}
      <button type="button" className="principal" onClick={fermer}>{ts.fermer}</button>
    </div>
  );
}
