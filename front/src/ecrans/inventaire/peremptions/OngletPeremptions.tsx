// The expiries tab: what the stocks, the bags and the places hold that
// expires within 60 days, on a month-by-month line and in a table.
import { useEffect, useState } from 'react';
import { commandeAbsente } from '../../../client/absente';
import { api, apiSites } from '../../../client/api';
import { texteErreur } from '../../../coquille';
import { langueInterface, t } from '../../../langues';
import { textesLibelles } from '../../../objets/FormulaireObjet';
import { libelleObjet } from '../../../objets/regles';
import { colonne, fusionner, nomCourt, type Echeance, type EcheanceStock, type PeremptionLieu } from './echeancier';
import '../catalogue/catalogue.css';

const PAR_COLONNE = 4;

export function OngletPeremptions() {
  const tp = t.catalogueInventaire.peremptions;
  const [liste, setListe] = useState<Echeance[] | null>(null);
  const [erreur, setErreur] = useState<string | null>(null);
  const [tableau, setTableau] = useState(false);

  useEffect(() => {
    let vivant = true;
    const stock = api.peremptions<EcheanceStock[]>(60).catch((e: unknown) => {
      if (vivant) setErreur(commandeAbsente(e, 'peremptions') ? t.app.aVenir.panneau(t.inventaire.aVenir.peremptions) : texteErreur(e));
      return [] as EcheanceStock[];
    });
    // A failure of the places' list counts as nothing to show there.
    const lieux = apiSites.peremptions<PeremptionLieu[]>(60).catch(() => [] as PeremptionLieu[]);
    void Promise.all([stock, lieux]).then(([s, l]) => {
      if (!vivant) return;
      setListe(
        fusionner(
          s,
          l,
          (p) => libelleObjet({ nom: p.nom, genre: p.genre }, textesLibelles()),
          (p) => p.piece_nom || p.piece_usage,
        ),
      );
    });
    return () => {
      vivant = false;
    };
  }, []);

  if (!liste) return <p className="chargement">{t.inventaire.lecture}</p>;
  const maintenant = new Date();
  const colonnes: Echeance[][] = Array.from({ length: 13 }, () => []);
  let auDela = 0;
  for (const e of liste) {
    const c = colonne(e.date, maintenant, e.jours);
    if (c === null) auDela += 1;
    else colonnes[c].push(e);
  }
  const urgents = liste.filter((e) => e.jours <= 30).length;
  const mois = (i: number) => {
    const d = new Date(maintenant.getFullYear(), maintenant.getMonth() + i - 1, 1);
    const nom = d.toLocaleDateString(langueInterface === 'fr' ? 'fr-FR' : 'en-US', { month: 'short' });
    return i === 1 || d.getMonth() === 0 ? `${nom} ${d.getFullYear()}` : nom;
  };

  return (
    <div className="onglet-peremptions">
      <h3>{tp.titre}</h3>
      {erreur && <p className="alerte-texte" role="alert">{erreur}</p>}
      {liste.length === 0 ? (
        <p>{tp.rien}</p>
      ) : (
        <>
          <p className="resume-peremptions">{urgents > 0 ? tp.resume(urgents) : tp.rienDuMois}</p>
          <div className="frise-peremptions">
            {colonnes.map((items, i) => (
              <div key={i} className="colonne-frise">
                <h4>{i === 0 ? tp.perime : mois(i)}</h4>
                <ul>
                  {items.slice(0, PAR_COLONNE).map((e) => (
                    <li key={e.cle} className={e.jours <= 30 ? 'proche' : undefined} title={e.ou}>
                      {e.sac && <span aria-label={tp.sac}>🎒 </span>}
                      {nomCourt(e.nom)}
                    </li>
                  ))}
                </ul>
                {items.length > PAR_COLONNE && <span className="plus">+{items.length - PAR_COLONNE}</span>}
              </div>
            ))}
          </div>
          {auDela > 0 && <p className="legende-frise">{tp.auDela(auDela)}</p>}
          <button type="button" onClick={() => setTableau(!tableau)}>{tp.tableau}</button>
          {tableau && (
            <table className="tableau-peremptions">
              <thead>
                <tr>{tp.colonnes.map((c) => <th key={c}>{c}</th>)}</tr>
              </thead>
              <tbody>
                {liste.map((e) => (
                  <tr key={e.cle}>
                    <td>{e.nom}</td>
                    <td>{e.ou}</td>
                    <td>{e.date}</td>
                    <td>{e.jours < 0 ? tp.perimeDepuis(-e.jours) : tp.joursRestants(e.jours)}</td>
                  </tr>
                ))}
              </tbody>
            </table>
          )}
        </>
      )}
    </div>
  );
}
