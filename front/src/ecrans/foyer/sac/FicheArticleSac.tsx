// One article of the bag, read or updated.
import { useState } from 'react';
import { Couche } from '../../../cadre/Couche';
import { useTerritoire } from '../../../client/territoire';
import { formats, t } from '../../../langues';
import { conseilNature } from '../../../langues/textes-moteur';
import { lireNombre, OZ_G, poids } from '../mesures';
import { nomCourt, poidsUnitaire, type ArticleSac } from '../regles-foyer';

// The due line of a device's energy.
export function ligneEnergie(a: Pick<ArticleSac, 'energie_echeance' | 'energie_due' | 'nature'>): string | null {
  if (!a.energie_echeance) return null;
  const date = formats.dateJour(a.energie_echeance);
  const x = t.foyer.article;
  const batterie = a.nature?.energie === 'batterie';
  if (a.energie_due) return batterie ? x.batterieDepuis(date) : x.pilesDepuis(date);
  return batterie ? x.batterieLe(date) : x.pilesLe(date);
}

// A weight typed in the form: empty clears it, a negative or unreadable value keeps the old one.
export function poidsSaisi(texte: string, ancien: number | null, imperial: boolean): number | null {
  const n = lireNombre(texte);
  if (n === null) return null;
  if (Number.isNaN(n) || n < 0) return ancien;
  return imperial ? Math.round(n * OZ_G) : n;
}

export function FicheArticleSac({ article, image, fermer, retirer, modifier }: {
  article: ArticleSac;
  image: string;
  fermer: () => void;
  retirer: () => void;
  modifier: (changement: Partial<ArticleSac>) => void;
}) {
  const territoire = useTerritoire();
  const imperial = territoire.unites === 'imperial';
  const [edition, setEdition] = useState(false);
  const pu = poidsUnitaire(article);
  const [quantite, setQuantite] = useState(String(article.quantite));
  const [poidsTexte, setPoidsTexte] = useState(article.poids_g === null ? '' : imperial ? formats.nombre(article.poids_g / OZ_G, 1) : String(article.poids_g));
  const [peremption, setPeremption] = useState(article.peremption ?? '');
  const [energie, setEnergie] = useState(article.energie_le ?? '');
  const x = t.foyer.article;
  const perissable = Boolean(article.nature?.perissable) || article.peremption !== null;
  const appareil = Boolean(article.nature?.energie);
  const conseil = article.nature?.conseil ? conseilNature(article.nature) : null;

  const enregistrer = () => {
    const q = lireNombre(quantite);
    modifier({
      quantite: q !== null && !Number.isNaN(q) && q > 0 ? q : article.quantite,
      poids_g: poidsSaisi(poidsTexte, article.poids_g, imperial),
      peremption: perissable ? peremption || null : article.peremption,
      energie_le: appareil ? energie || null : article.energie_le,
    });
  };

  const poidsLigne = pu === null
    ? x.nonRenseigne
    : article.quantite > 1
      ? x.poidsUnite(poids(pu * article.quantite, territoire.unites), poids(pu, territoire.unites))
      : poids(pu, territoire.unites);
  const peremptionLigne = article.peremption
    ? formats.dateJour(article.peremption)
    : article.peremption_estimee
      ? x.auPlusTard(formats.dateJour(article.peremption_estimee))
      : x.nonRenseignee;

  return (
    <Couche
      entete={x.entete}
      titre={nomCourt(article.nom)}
      fermer={fermer}
      classe="fiche-article-sac"
      actions={
        edition ? (
          <>
            <button type="button" onClick={() => setEdition(false)}>{t.commun.annuler}</button>
            <button type="button" className="principal" onClick={enregistrer}>{t.commun.enregistrer}</button>
          </>
        ) : (
          <>
            <button type="button" onClick={retirer}>{x.retirer}</button>
            <button type="button" onClick={() => setEdition(true)}>{x.mettreAJour}</button>
            <button type="button" className="principal" autoFocus onClick={fermer}>{x.conserver}</button>
          </>
        )
      }
    >
      <div className="fiche-article">
        <img src={image} alt="" />
        <p><strong>{article.nom}</strong></p>
        {conseil && <p className="discret">{conseil}</p>}
      </div>
      {edition ? (
        <div className="champs">
          <label>
            {x.quantite}
            <input inputMode="decimal" value={quantite} onChange={(e) => setQuantite(e.target.value)} />
          </label>
          <label>
            {imperial ? x.poidsUniteOz : x.poidsUniteG}
            <input inputMode="decimal" value={poidsTexte} onChange={(e) => setPoidsTexte(e.target.value)} />
          </label>
          {perissable && (
            <label>
              {x.peremption}
              <input type="date" value={peremption} onChange={(e) => setPeremption(e.target.value)} />
              {!peremption && article.peremption_estimee && <small className="aide">{x.estimation(formats.dateJour(article.peremption_estimee))}</small>}
            </label>
          )}
          {appareil && (
            <label>
              {article.nature?.energie === 'batterie' ? x.chargeeLe : x.pilesMisesLe}
              <input type="date" value={energie} onChange={(e) => setEnergie(e.target.value)} />
            </label>
          )}
        </div>
      ) : (
        <dl className="lecture-article">
          <div><dt>{x.quantite}</dt><dd>{formats.nombre(article.quantite, 2)}</dd></div>
          <div><dt>{x.poids}</dt><dd>{poidsLigne}</dd></div>
          {perissable && <div><dt>{x.peremption}</dt><dd>{peremptionLigne}</dd></div>}
          {appareil && (
            <div>
              <dt>{article.nature?.energie === 'batterie' ? x.chargeeLe : x.pilesMisesLe}</dt>
              <dd>
                {article.energie_le ? formats.dateJour(article.energie_le) : x.nonRenseignee}
                {ligneEnergie(article) && <small className={article.energie_due ? 'alerte-texte' : 'discret'}> {ligneEnergie(article)}</small>}
              </dd>
            </div>
          )}
        </dl>
      )}
    </Couche>
  );
}
