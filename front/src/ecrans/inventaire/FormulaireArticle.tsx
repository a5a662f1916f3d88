// The article form: add an article to the stock, or change or delete one.
// A new article leaves the form open for the next one, keeping its
// category, location, unit and litres.
import { useState, type FormEvent } from 'react';
import { api, apiAides } from '../../client/api';
import type { EtatTerritoire } from '../../client/regles-territoire';
import { Couche } from '../../cadre/Couche';
import { useDisponibiliteAssistant } from '../../composants/aides';
import { BoutonDictee } from '../../composants/BoutonDictee';
import { confirmer } from '../../composants/Dialogues';
import { texteErreur } from '../../coquille';
import { comparerNoms, formats, t } from '../../langues';
import { aujourdhuiPlus } from '../../langues/formats';
import { libelleUnite, texteTotal } from './textes-stocks';
import { QuestionsArme, useReponsesArme } from './armes/QuestionsArme';
import { apresCategorie, detailsPour, REPONSES_VIDES } from './armes/regles-armes';
import {
  dansMois, emplacementsFrequents, estCategorie, GALLON_L, lireNombre, totalArticle, unitesDe, type ArticleStock,
  type Categorie,
} from './regles-stocks';

const g = () => t.gestionStocks;

type Champs = {
  categorie: Categorie;
  nom: string;
  quantite: string;
  unite: string;
  litres: string;
  kcal: string;
  emplacement: string;
  peremption: string;
};

// What the back end read in a dictated sentence; null where it heard nothing.
const CHAMPS_DICTES = ['categorie', 'nom', 'quantite', 'unite', 'litres_par_unite', 'emplacement', 'peremption'] as const;
type ChampDicte = (typeof CHAMPS_DICTES)[number];
type ArticleDicte = {
  categorie: string | null;
  nom: string | null;
  quantite: number | null;
  unite: string | null;
  litres_par_unite: number | null;
  emplacement: string | null;
  peremption: string | null;
};
type CompletionArticle = { article: ArticleDicte; completes: ChampDicte[]; ecartes: ChampDicte[] };
type Compris = { texte: string; lu: ArticleDicte; completion: CompletionArticle | null; enCours: boolean };

function champsDe(a: ArticleStock | null, categorie: Categorie, imperial: boolean, unites: string[]): Champs {
  if (!a) {
    return { categorie, nom: '', quantite: '', unite: unites[0] ?? '', litres: '', kcal: '', emplacement: '', peremption: '' };
  }
  const litres = a.litres_par_unite;
  return {
    categorie,
    nom: a.nom,
    quantite: String(a.quantite),
    unite: a.unite,
    litres: litres === null ? '' : String(imperial ? Math.round((litres / GALLON_L) * 1000) / 1000 : litres),
    kcal: a.kcal_par_unite === null ? '' : String(a.kcal_par_unite),
    emplacement: a.emplacement,
    peremption: a.peremption ?? '',
  };
}

export function FormulaireArticle({ article, categorie, articles, offertes, territoire, fermer, enregistre }: {
  article: ArticleStock | null;
  categorie: Categorie;
  articles: readonly ArticleStock[];
  offertes: readonly Categorie[];
  territoire: EtatTerritoire;
  fermer: () => void;
  enregistre: (categorie: Categorie) => void;
}) {
  const imperial = territoire.unites === 'imperial';
  const [champs, setChamps] = useState<Champs>(() =>
    champsDe(article, categorie, imperial, unitesDe(categorie, territoire.unites)));
  const [erreur, setErreur] = useState<string | null>(null);
  // A save tried with no name: the reason stays beside the field until one is typed.
  const [nomManquant, setNomManquant] = useState(false);
  const [ajoute, setAjoute] = useState<string | null>(null);
  const [enCours, setEnCours] = useState(false);
  const [reponsesArme, setReponsesArme] = useReponsesArme(article?.id ?? null);
  // A new article saved whose weapon details failed: the next save updates it.
  const [idSauve, setIdSauve] = useState<number | null>(null);
  const changer = (c: Partial<Champs>) => setChamps((x) => ({ ...x, ...c }));
  const { dictee, redaction } = useDisponibiliteAssistant();
  const [compris, setCompris] = useState<Compris | null>(null);

  // Fills the form with the fields given; the others stay as they are.
  const remplir = (lu: ArticleDicte, champsLus: readonly ChampDicte[]) => {
    const pris = (c: ChampDicte) => champsLus.includes(c) && lu[c] !== null;
    setChamps((x) => {
      const categorie = pris('categorie') && estCategorie(lu.categorie!) && offertes.includes(lu.categorie!)
        ? lu.categorie! : x.categorie;
      const unite = pris('unite') ? lu.unite!
        : categorie !== x.categorie ? (unitesDe(categorie, territoire.unites)[0] ?? x.unite) : x.unite;
      const litres = !pris('litres_par_unite') ? x.litres
        : String(imperial ? Math.round((lu.litres_par_unite! / GALLON_L) * 1000) / 1000 : lu.litres_par_unite);
      return {
        ...x,
        categorie,
        nom: pris('nom') ? lu.nom! : x.nom,
        quantite: pris('quantite') ? String(lu.quantite) : x.quantite,
        unite,
        litres,
        emplacement: pris('emplacement') ? lu.emplacement! : x.emplacement,
        peremption: pris('peremption') ? lu.peremption! : x.peremption,
      };
    });
  };

  // A dictated sentence fills what it names; the rest of the form stays.
  const dicter = async (texte: string) => {
    setErreur(null);
    try {
      const emplacements = [...new Set(articles.map((a) => a.emplacement.trim()).filter(Boolean))];
      const lu = (await apiAides.interpreterArticle(texte, emplacements, aujourdhuiPlus(0))) as ArticleDicte;
      remplir(lu, CHAMPS_DICTES);
      setCompris({ texte, lu, completion: null, enCours: false });
    } catch (e) {
      setErreur(texteErreur(e));
    }
  };

  // The writing model fills what the sentence left empty; only those fields change in the form.
  const completer = async () => {
    if (!compris) return;
    setErreur(null);
    setCompris({ ...compris, enCours: true });
    try {
      const r = (await apiAides.completerArticle(compris.texte, compris.lu, aujourdhuiPlus(0))) as CompletionArticle;
      remplir(r.article, r.completes);
      setCompris({ ...compris, lu: r.article, completion: r, enCours: false });
    } catch (e) {
      setCompris({ ...compris, enCours: false });
      setErreur(texteErreur(e));
    }
  };

  const unitesCategorie = unitesDe(champs.categorie, territoire.unites);
  const arme = champs.categorie === 'armes' || champs.categorie === 'munitions';
  const eau = champs.categorie === 'eau';
  const nourriture = champs.categorie === 'nourriture';
  const uniteSaisie = champs.unite.trim();
  const litresDemandes = eau && !['L', 'l', 'gal'].includes(uniteSaisie);
  const aujourdHui = aujourdhuiPlus(0);
  const frequents = emplacementsFrequents(articles, comparerNoms);
  const uniteLue = libelleUnite(uniteSaisie || '…', champs.categorie);

  const choisirCategorie = (c: Categorie) => {
    const propre = champs.unite.trim() !== '' && !unitesCategorie.includes(champs.unite.trim());
    changer({ categorie: c, unite: propre ? champs.unite : (unitesDe(c, territoire.unites)[0] ?? '') });
    if (c !== champs.categorie) setReponsesArme(apresCategorie(reponsesArme));
  };

  // The article as the back end will receive it, or the reason it cannot be.
  const construire = (): ArticleStock | string => {
    const nom = champs.nom.trim();
    if (nom === '') return g().formulaire.nomRequis;
    const quantite = champs.quantite.trim() === '' ? 0 : lireNombre(champs.quantite);
    if (quantite === null || quantite < 0) return g().formulaire.quantiteInvalide;
    if (uniteSaisie === '') return g().formulaire.uniteRequise;
    let litres: number | null = null;
    if (eau) {
      if (uniteSaisie === 'gal') litres = GALLON_L;
      else if (litresDemandes && champs.litres.trim() !== '') {
        const l = lireNombre(champs.litres);
        if (l === null || l < 0) return g().formulaire.valeurInvalide;
        litres = imperial ? l * GALLON_L : l;
      }
    }
    let kcal: number | null = null;
    if (nourriture && champs.kcal.trim() !== '') {
      kcal = lireNombre(champs.kcal);
      if (kcal === null || kcal < 0) return g().formulaire.valeurInvalide;
    }
    const date = arme ? '' : champs.peremption.trim();
    if (date !== '' && !/^\d{4}-\d{2}-\d{2}$/.test(date)) return g().formulaire.dateInvalide;
    return {
      id: article?.id ?? idSauve,
      categorie: champs.categorie,
      nom,
      quantite,
      unite: uniteSaisie,
      emplacement: champs.emplacement.trim(),
      peremption: date === '' ? null : date,
      litres_par_unite: litres,
      kcal_par_unite: kcal,
    };
  };
  const construit = construire();
  const total = typeof construit === 'string' ? null : totalArticle(construit, territoire.unites);

  const enregistrer = async (e: FormEvent) => {
    e.preventDefault();
    if (construit === g().formulaire.nomRequis) return setNomManquant(true);
    if (typeof construit === 'string') return setErreur(construit);
    setEnCours(true);
    try {
      const id = await api.enregistrerArticleStock<number>(construit);
      if (arme) {
        setIdSauve(article ? null : id);
        await api.enregistrerDetailsArme(detailsPour(id, champs.categorie, reponsesArme));
        setIdSauve(null);
      }
      setErreur(null);
      enregistre(champs.categorie);
      if (article) return fermer();
      setAjoute(construit.nom);
      setChamps((x) => ({ ...x, nom: '', quantite: '', kcal: '', peremption: '' }));
      setReponsesArme(REPONSES_VIDES);
    } catch (err) {
      setErreur(texteErreur(err));
    } finally {
      setEnCours(false);
    }
  };

  const supprimer = async () => {
    if (!article || article.id === null) return;
    const ok = await confirmer(g().formulaire.supprimerDetail(article.nom), {
      titre: g().formulaire.supprimerQuestion, ok: t.commun.supprimer, danger: true,
    });
    if (!ok) return;
    try {
      await api.supprimerArticleStock(article.id);
      enregistre(champs.categorie);
      fermer();
    } catch (err) {
      setErreur(texteErreur(err));
    }
  };

  const nomInchange = article !== null && champs.nom.trim() === article.nom;
  const estimation = champs.peremption === '' && nomInchange ? article?.peremption_estimee : null;

  return (
    <Couche
      titre={article ? g().formulaire.modifier(article.nom) : g().formulaire.ajouter}
      fermer={fermer}
      classe="formulaire-article"
      actions={
        <>
          {article && <button type="button" className="danger" onClick={() => void supprimer()}>{t.commun.supprimer}</button>}
          <button type="button" onClick={fermer}>{t.commun.fermer}</button>
          <button type="submit" form="formulaire-article" className="principal" disabled={enCours}>
            {enCours ? t.commun.enregistrementEnCours : g().formulaire.enregistrer}
          </button>
        </>
      }
    >
      <form id="formulaire-article" noValidate onSubmit={(e) => void enregistrer(e)}>
        {erreur && <p className="bandeau alerte" role="alert">{erreur}</p>}
        {ajoute && !erreur && (
          <p className="bandeau" role="status">{g().formulaire.ajoute(ajoute)} {g().formulaire.suivant}</p>
        )}
        {!article && dictee && (
          <div className="dictee-article">
            <BoutonDictee disponible dicter={(x) => void dicter(x)} signaler={setErreur} titreDicter={t.boutonDictee.dicterArticle} />
            {compris && <BandeauCompris compris={compris} redaction={redaction} completer={() => void completer()} />}
          </div>
        )}
        <fieldset className="choix-categorie">
          <legend>{g().formulaire.categorie}</legend>
          {offertes.map((c) => (
            <button key={c} type="button" aria-pressed={champs.categorie === c} onClick={() => choisirCategorie(c)}>
              {g().categories[c]}
            </button>
          ))}
        </fieldset>
        <label>
          {g().formulaire.article}
          <input required value={champs.nom} placeholder={g().exemples[champs.categorie]} autoFocus
            aria-invalid={nomManquant && champs.nom.trim() === ''}
            onChange={(e) => changer({ nom: e.target.value })} />
        </label>
        {nomManquant && champs.nom.trim() === '' && <small className="raison-saisie" role="alert">{g().formulaire.nomRequis}</small>}
        <div className="rangee">
          <label>
            {g().formulaire.quantite}
            <input required inputMode="decimal" value={champs.quantite} onChange={(e) => changer({ quantite: e.target.value })} />
          </label>
          <label>
            {g().formulaire.unite}
            <input required value={champs.unite} onChange={(e) => changer({ unite: e.target.value })} />
          </label>
        </div>
        <div className="choix-rapides">
          {unitesCategorie.map((u) => (
            <button key={u} type="button" aria-pressed={uniteSaisie === u} onClick={() => changer({ unite: u })}>
              {libelleUnite(u, champs.categorie)}
            </button>
          ))}
        </div>
        {litresDemandes && (
          <>
            <label>
              {imperial ? g().formulaire.gallonsPar(uniteLue) : g().formulaire.litresPar(uniteLue)}
              <input inputMode="decimal" value={champs.litres} onChange={(e) => changer({ litres: e.target.value })} />
            </label>
            <div className="choix-rapides">
              {(imperial ? [0.5, 1 / GALLON_L, 2.5 / GALLON_L, 5 / GALLON_L] : [0.5, 1.5, 5, 10]).map((v) => (
                <button key={v} type="button" onClick={() => changer({ litres: String(Math.round(v * 1000) / 1000) })}>
                  {formats.nombre(v, 2)} {imperial ? 'gal' : 'L'}
                </button>
              ))}
            </div>
          </>
        )}
        {nourriture && (
          <label>
            {g().formulaire.kcalPar(uniteLue)}
            <input inputMode="decimal" value={champs.kcal} onChange={(e) => changer({ kcal: e.target.value })} />
            <small>{g().formulaire.etiquette}</small>
          </label>
        )}
        <label>
          {g().formulaire.emplacement}
          <input value={champs.emplacement} onChange={(e) => changer({ emplacement: e.target.value })} />
        </label>
        {frequents.length > 0 && (
          <div className="choix-rapides">
            {frequents.map((e) => (
              <button key={e} type="button" aria-pressed={champs.emplacement.trim() === e} onClick={() => changer({ emplacement: e })}>{e}</button>
            ))}
          </div>
        )}
        {!arme && (
          <>
            <label>
              {g().formulaire.peremption}
              <input type="date" value={champs.peremption} onChange={(e) => changer({ peremption: e.target.value })} />
            </label>
            <div className="choix-rapides">
              {([[6, g().formulaire.sixMois], [12, g().formulaire.unAn], [24, g().formulaire.deuxAns], [60, g().formulaire.cinqAns]] as const).map(([m, l]) => (
                <button key={m} type="button" onClick={() => changer({ peremption: dansMois(aujourdHui, m) })}>{l}</button>
              ))}
              <button type="button" onClick={() => changer({ peremption: '' })}>{g().formulaire.sansDate}</button>
            </div>
            {estimation && <p className="petit">{g().formulaire.estimation(formats.dateJour(estimation))}</p>}
          </>
        )}
        {arme && <QuestionsArme categorie={champs.categorie} reponses={reponsesArme} changer={setReponsesArme} />}
        {total && <p className="apercu">{g().formulaire.apercu(texteTotal(total, territoire.unites))}</p>}
      </form>
    </Couche>
  );
}

// What was understood, and the offer to complete a record without a name or
// a quantity; after it, what was completed and what was set aside.
function BandeauCompris({ compris, redaction, completer }: {
  compris: Compris;
  redaction: boolean;
  completer: () => void;
}) {
  const b = t.boutonDictee;
  const incomplet = compris.lu.nom === null || compris.lu.quantite === null;
  const liste = (champs: readonly ChampDicte[]) => champs.map((c) => b.champsArticle[c]).join(', ');
  const c = compris.completion;
  return (
    <div className="bandeau" role="status">
      <p>
        {b.articleCompris(compris.texte)}
        {incomplet && <> {b.articleIncomplet}</>}
      </p>
      {c && (
        <p className="completion-article">
          {c.completes.length === 0 && c.ecartes.length === 0 && b.rienComplete}
          {c.completes.length > 0 && b.completes(liste(c.completes))}
          {c.completes.length > 0 && c.ecartes.length > 0 && ' '}
          {c.ecartes.length > 0 && b.ecartes(liste(c.ecartes))}
        </p>
      )}
      {incomplet && redaction && !c && (
        <button type="button" disabled={compris.enCours} onClick={completer}>
          {compris.enCours ? b.completion : b.completer}
        </button>
      )}
    </div>
  );
}
