// The quick-add window: standard products by shelf, one tap per unit put
// away. Changes show at once and reach the back end strictly one after
// another; the caller reloads once the last one has ended.
import { useMemo, useRef, useState } from 'react';
import { Couche } from '../../cadre/Couche';
import { api } from '../../client/api';
import { texteErreur } from '../../coquille';
import { Icone } from '../../images/Icone';
import { imageOuNeutre } from '../../images/images';
import { formats, t } from '../../langues';
import { articleVise, correspond, nouvelArticle, type Produit } from './produits';
import { CATEGORIES, ICONES_CATEGORIES, type ArticleStock, type Categorie } from './regles-stocks';
import { replier } from '../../texte/repli';

type Local = ArticleStock & { cle: number };
const g = () => t.gestionStocks.catalogue;

function locauxDe(stocks: readonly ArticleStock[]): Local[] {
  return stocks.map((a) => ({ ...a, cle: a.id ?? 0 }));
}

export function CatalogueStocks({ stocks, categorie, produits, fermer, saisieLibre, recharger }: {
  stocks: readonly ArticleStock[];
  categorie: Categorie;
  produits: readonly Produit[];
  fermer: () => void;
  saisieLibre: (categorie: Categorie) => void;
  recharger: () => void;
}) {
  const rayons = useMemo(() => CATEGORIES.filter((c) => produits.some((p) => p.categorie === c)), [produits]);
  const [rayon, setRayon] = useState<Categorie>(rayons.includes(categorie) ? categorie : 'eau');
  const [recherche, setRecherche] = useState('');
  const [locaux, setLocauxEtat] = useState<Local[]>(() => locauxDe(stocks));
  const [ajouts, setAjouts] = useState(0);
  const [erreur, setErreur] = useState<string | null>(null);
  const courants = useRef(locaux);
  const ids = useRef(new Map<number, number>());  // local key of a new article → its saved id
  const file = useRef<Promise<void>>(Promise.resolve());
  const enAttente = useRef(0);
  const prochaineCle = useRef(-1);

  const setLocaux = (f: (l: Local[]) => Local[]) => {
    courants.current = f(courants.current);
    setLocauxEtat(courants.current);
  };

  // Brings the back end to what the window shows for one article.
  const accorder = async (cle: number) => {
    const local = courants.current.find((a) => a.cle === cle);
    const id = local?.id ?? ids.current.get(cle) ?? null;
    if (!local) {
      if (id !== null) await api.supprimerArticleStock(id);
      ids.current.delete(cle);
      return;
    }
    const article: ArticleStock = {
      id, categorie: local.categorie, nom: local.nom, quantite: local.quantite, unite: local.unite,
      emplacement: local.emplacement, peremption: local.peremption, litres_par_unite: local.litres_par_unite,
      kcal_par_unite: local.kcal_par_unite,
    };
    const r = await api.enregistrerArticleStock<number>(article);
    if (id === null) {
      ids.current.set(cle, r);
      setLocaux((l) => l.map((a) => (a.cle === cle ? { ...a, id: r } : a)));
    }
  };

  const envoyer = (cle: number) => {
    enAttente.current += 1;
    file.current = file.current
      .then(() => accorder(cle))
      .catch(async (e: unknown) => {
        setErreur(texteErreur(e));
        ids.current.clear();
        try {
          const relus = await api.stocks<ArticleStock[]>();
          setLocaux(() => locauxDe(relus));
        } catch (err) {
          setErreur(texteErreur(err));
        }
      })
      .finally(() => {
        enAttente.current -= 1;
        if (enAttente.current === 0) recharger();
      });
  };
  const ajouter = (p: Produit) => {
    navigator.vibrate?.(10);
    const vise = articleVise(courants.current, p);
    if (vise) {
      setLocaux((l) => l.map((a) => (a.cle === (vise as Local).cle ? { ...a, quantite: a.quantite + 1 } : a)));
      envoyer((vise as Local).cle);
    } else {
      const cle = prochaineCle.current--;
      setLocaux((l) => [...l, { ...nouvelArticle(p), cle }]);
      envoyer(cle);
    }
    setAjouts((n) => n + 1);
  };

  const retirer = (p: Produit) => {
    const vise = articleVise(courants.current, p, true) as Local | null;
    if (!vise) return;
    const nouveau = vise.cle < 0;
    setLocaux((l) =>
      l.flatMap((a) => {
        if (a.cle !== vise.cle) return [a];
        const reste = a.quantite - 1;
        return nouveau && reste <= 0 ? [] : [{ ...a, quantite: Math.max(0, reste) }];
      }));
    envoyer(vise.cle);
    setAjouts((n) => Math.max(0, n - 1));
  };

  const q = replier(recherche.trim());
  const montres = q === '' ? produits.filter((p) => p.categorie === rayon) : produits.filter((p) => p.mots.includes(q));
  const enStock = (p: Produit) => locaux.filter((a) => correspond(a, p)).reduce((n, a) => n + Math.max(0, a.quantite), 0);

  return (
    <Couche
      titre={g().titre}
      entete={ajouts > 0 ? g().ajouts(ajouts) : undefined}
      fermer={fermer}
      classe="catalogue-stocks"
    >
      {erreur && <p className="bandeau alerte" role="alert">{erreur}</p>}
      <div className="rayons" role="group" aria-label={g().rayons}>
        {rayons.map((c) => (
          <button key={c} type="button" aria-pressed={q === '' && rayon === c} onClick={() => { setRayon(c); setRecherche(''); }}>
            <Icone nom={ICONES_CATEGORIES[c]} /> {t.gestionStocks.categories[c]}
          </button>
        ))}
      </div>
      <input type="search" value={recherche} placeholder={g().chercher} aria-label={g().chercher}
        onChange={(e) => setRecherche(e.target.value)} />
      <ul className="produits">
        {montres.map((p) => {
          const n = enStock(p);
          const detail = p.litres !== null
            ? g().litresParUnite(`${formats.nombre(p.litres, 2)} L`)
            : p.kcal !== null ? g().kcalParUnite(formats.nombre(p.kcal, 0)) : null;
          return (
            <li key={p.cle} className={`produit${n > 0 ? ' en-stock' : ''}`}>
              <button type="button" className="tuile-produit" aria-label={g().ajouterUn(p.nom)} onClick={() => ajouter(p)}>
                <img src={imageOuNeutre('objets', p.genre)} alt="" width={64} height={54} />
                <span className="nom-produit-stock">{p.nom}</span>
                {detail && <small>{detail}</small>}
                {n > 0 && <span className="compte">{g().enStock(formats.nombre(n, 2))}</span>}
              </button>
              <button type="button" className="moins" aria-label={g().retirerUn(p.nom)} disabled={n <= 0} onClick={() => retirer(p)}>−</button>
            </li>
          );
        })}
      </ul>
      {q !== '' && montres.length === 0 && <p>{g().aucun}</p>}
      {(q === '' || montres.length === 0) && (
        <p>
          <button type="button" className="lien" onClick={() => saisieLibre(q === '' ? rayon : categorie)}>
            {g().autreProduit} · {g().saisirMain}
          </button>
        </p>
      )}
      <p className="petit">{g().aide}</p>
      {(rayon === 'nourriture' || q !== '') && <p className="petit">{g().calories}</p>}
      <p className="petit">{g().dates}</p>
    </Couche>
  );
}
