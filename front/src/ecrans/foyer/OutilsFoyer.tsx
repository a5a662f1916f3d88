// Printable household lists: every member's bag, and the stock inventory.
import { useState } from 'react';
import { apiCalculateurs } from '../../client/api';
import { useTerritoire } from '../../client/territoire';
import { ExportFichier, type ResultatExport } from '../../composants/ExportFichier';
import { EnteteFeuille, useFeuilleImpression } from '../../composants/impression';
import { lectureEchouee, NoteAVenir, type Lecture } from '../../composants/lecture';
import { formats, t } from '../../langues';
import { aujourdhuiPlus } from '../../langues/formats';
import type { ArticleStock } from '../inventaire/regles-stocks';
import { kilos2, poidsUnite, pourcent } from './mesures';
import { poidsUnitaire, type ArticleSac, type Sac } from './regles-foyer';
import { uniteAuPluriel } from '../../composants/vol-objet';

export { EnteteFeuille, useFeuilleImpression as FeuilleImpression };

function detailArticle(a: ArticleSac, unites: 'metrique' | 'imperial' | 'britannique'): string {
  const o = t.outilsFoyer;
  let texte = a.nom;
  if (a.nature?.eau && a.litres) texte += o.parUnite(unites === 'imperial' ? `${formats.nombre(a.litres / 3.785411784, 2)} gal` : `${formats.nombre(a.litres, 2)} L`);
  if (a.piles && a.piles.format && a.piles.format !== 'dynamo') texte += o.piles(a.piles.par_jeu, a.piles.format, a.piles.rechange);
  if (a.autonomie) texte += o.utilisation(formats.nombre(a.autonomie.heures, a.autonomie.heures < 10 ? 1 : 0));
  if (a.batterie_modele) texte += ` (${a.batterie_modele})`;
  return texte;
}

function dateArticle(a: ArticleSac): string {
  const o = t.outilsFoyer;
  if (a.energie_due && a.energie_echeance) {
    const d = formats.dateJour(a.energie_echeance);
    return a.nature?.energie === 'batterie' ? o.rechargerLe(d) : o.pilesLe(d);
  }
  if (a.peremption && (a.nature?.perissable ?? true)) return formats.dateJour(a.peremption);
  return '';
}

export function FeuilleSacs({ sacs, unites }: { sacs: readonly Sac[]; unites: 'metrique' | 'imperial' | 'britannique' }) {
  const o = t.outilsFoyer;
  return (
    <>
      <EnteteFeuille titre={o.titreSacs} />
      {sacs.map((sac, i) => {
        const sansPoids = sac.articles.filter((a) => poidsUnitaire(a) === null).length;
        const presents = sac.articles.filter((a) => a.present).length;
        return (
          <section key={sac.membre.id} className={i > 0 ? 'saut-page' : undefined}>
            <h2>{o.sacDe(sac.membre.prenom)}</h2>
            <p>
              {t.foyer.categories[sac.membre.categorie] ?? sac.membre.categorie}
              {sac.membre.sac_verifie_le ? o.verifieLe(formats.dateJour(sac.membre.sac_verifie_le)) : o.jamaisVerifie}
            </p>
            <p>
              {o.poidsTotal}{kilos2(sac.poids_total_g, unites)}
              {sansPoids > 0 && o.nonPeses(sansPoids)}
              {sac.part_du_poids !== null && <> · {o.partPorteur(pourcent(sac.part_du_poids))}</>}
              {' · '}{o.articles(presents, sac.articles.length)}
            </p>
            <table className="tableau">
              <thead>
                <tr>
                  <th>{o.colonnes.dansLeSac}</th><th>{o.colonnes.article}</th><th>{o.colonnes.quantite}</th>
                  <th>{o.colonnes.poidsUnitaire}</th><th>{o.colonnes.poids}</th><th>{o.colonnes.peremption}</th>
                </tr>
              </thead>
              <tbody>
                {sac.articles.map((a) => {
                  const pu = poidsUnitaire(a);
                  return (
                    <tr key={a.id}>
                      <td>{a.present ? o.oui : <span className="case-vide" aria-hidden="true">☐</span>}</td>
                      <td>{detailArticle(a, unites)}</td>
                      <td>{formats.nombre(a.quantite, 2)}</td>
                      <td>{pu === null ? t.commun.vide : poidsUnite(pu, unites)}</td>
                      <td>{pu === null ? t.commun.vide : kilos2(pu * a.quantite, unites)}</td>
                      <td>{dateArticle(a)}</td>
                    </tr>
                  );
                })}
              </tbody>
            </table>
          </section>
        );
      })}
      <p className="pied-feuille">{o.pied}</p>
    </>
  );
}

export function OutilsFoyer() {
  const territoire = useTerritoire();
  const { imprimer, feuille } = useFeuilleImpression();
  const [etat, setEtat] = useState<Lecture<null> | null>(null);
  const [message, setMessage] = useState<string | null>(null);
  const o = t.outilsFoyer;
  const imprimerSacs = async () => {
    setMessage(null);
    setEtat(null);
    let sacs: Sac[];
    try {
      sacs = await apiCalculateurs.sacs<Sac[]>();
    } catch (e) {
      setEtat(lectureEchouee<null>(e, 'sacs_du_foyer'));
      return;
    }
    if (!sacs || sacs.length === 0) {
      setMessage(o.aucunSac);
      return;
    }
    imprimer(<FeuilleSacs sacs={sacs} unites={territoire.unites} />, o.titreSacs);
  };
  return (
    <section className="outils-foyer">
      <button type="button" onClick={() => void imprimerSacs()}>{o.imprimerSacs}</button>
      {message && <p className="bandeau" role="status">{message}</p>}
      {etat?.etat === 'absente' && <NoteAVenir quoi={o.sacsDuFoyer} />}
      {etat?.etat === 'erreur' && <p className="bandeau alerte" role="alert">{etat.texte}</p>}
      {feuille}
    </section>
  );
}

// ------------------------------------------------------------------ stocks

const ORDRE_CATEGORIES = ['eau', 'nourriture', 'medicaments', 'hygiene', 'energie', 'outillage', 'semences', 'autre'];

// The printed inventory: weapons and ammunition left out; one section per
// category in the stock order; "1er" on the first article of each category
// by expiry date that is not empty and not expired.
export function sectionsInventaire(stocks: readonly ArticleStock[], aujourdhui: string) {
  const gardes = stocks.filter((a) => a.categorie !== 'armes' && a.categorie !== 'munitions');
  const categories = [...new Set(gardes.map((a) => a.categorie))].sort((a, b) => {
    const ia = ORDRE_CATEGORIES.indexOf(a);
    const ib = ORDRE_CATEGORIES.indexOf(b);
    return (ia < 0 ? 99 : ia) - (ib < 0 ? 99 : ib);
  });
  return categories.map((categorie) => {
    const articles = gardes.filter((a) => a.categorie === categorie);
    const parDate = [...articles].sort((a, b) => (a.peremption ?? '9999').localeCompare(b.peremption ?? '9999'));
    const premier = parDate.find((a) => a.quantite > 0 && a.peremption !== null && a.peremption >= aujourdhui);
    return {
      categorie,
      lignes: articles.map((a) => ({
        article: a,
        perime: a.peremption !== null && a.peremption < aujourdhui,
        premier: a === premier,
      })),
    };
  });
}

export function OutilsStocks({ stocks }: { stocks: readonly ArticleStock[] }) {
  const { imprimer, feuille } = useFeuilleImpression();
  const [exporte, setExporte] = useState<ResultatExport | null>(null);
  const [etat, setEtat] = useState<Lecture<null> | null>(null);
  const s = t.outilsFoyer.stocks;
  const vide = stocks.length === 0;
  const imprimerInventaire = () => {
    const sections = sectionsInventaire(stocks, aujourdhuiPlus(0));
    const n = sections.reduce((x, c) => x + c.lignes.length, 0);
    imprimer(
      <>
        <EnteteFeuille titre={s.titre}>{s.chapeau(n)}</EnteteFeuille>
        {sections.map((c) => (
          <section key={c.categorie}>
            <h2>{s.categories[c.categorie] ?? c.categorie}</h2>
            <table className="tableau">
              <thead>
                <tr><th>{s.colonnes.article}</th><th>{s.colonnes.quantite}</th><th>{s.colonnes.emplacement}</th><th>{s.colonnes.peremption}</th><th>{s.colonnes.note}</th></tr>
              </thead>
              <tbody>
                {c.lignes.map(({ article: a, perime, premier }) => (
                  <tr key={a.id} className={perime ? 'perime' : undefined}>
                    <td>{a.nom}</td>
                    <td>{formats.nombre(a.quantite, 2)} {uniteAuPluriel(a.unite, a.quantite)}</td>
                    <td>{a.emplacement}</td>
                    <td>{a.peremption ? formats.dateJour(a.peremption) : ''}</td>
                    <td>{perime ? s.perime : premier ? s.premier : ''}</td>
                  </tr>
                ))}
              </tbody>
            </table>
          </section>
        ))}
      </>,
      s.titre,
    );
  };
  const exporter = async () => {
    setEtat(null);
    try {
      const chemin = await apiCalculateurs.exporterInventaireCsv<string>();
      setExporte((x) => ({ chemin, n: (x?.n ?? 0) + 1 }));
    } catch (e) {
      setEtat(lectureEchouee<null>(e, 'exporter_inventaire_csv'));
    }
  };
  return (
    <section className="outils-stocks">
      <p>{s.resume(stocks.length)}</p>
      <button type="button" disabled={vide} onClick={imprimerInventaire}>{s.imprimer}</button>
      <button type="button" disabled={vide} onClick={() => void exporter()}>{s.exporter}</button>
      {exporte && <ExportFichier fait={exporte} titre={s.exporte} conseil={s.tableur} />}
      {etat?.etat === 'absente' && <NoteAVenir quoi={s.export} />}
      {etat?.etat === 'erreur' && <p className="bandeau alerte" role="alert">{etat.texte}</p>}
      {feuille}
    </section>
  );
}
