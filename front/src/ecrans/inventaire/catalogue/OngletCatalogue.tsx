// The catalogue tab: every kind of thing a household keeps, family by family,
// each with a counter of what this place holds; the product sheet and the
// insurance inventory hang from it.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { apiObjets } from '../../../client/api';
import { texteErreur } from '../../../coquille';
import { t } from '../../../langues';
import { textesLibelles } from '../../../objets/FormulaireObjet';
import { NouvelArticle } from '../../../objets/NouvelArticle';
import { VignetteObjet } from '../../../objets/VignetteObjet';
import { FAMILLES, libelleFormat, libelleGenre, type GenreCatalogue, type Objet } from '../../../objets/regles';
import type { Lieu } from '../regles-cave';
import {
  appartient, casesDuGenre, cleCase, compte, FileCompteur, HORS_CATALOGUE, lireCompte, objetPourAjout, planRetrait, TUILES_PAR_FORMAT, type Case,
} from './cases';
import { FicheProduit } from './FicheProduit';
import { InventaireAssurance } from './InventaireAssurance';
import { motsDe, motsRequete, scoreCible } from './recherche';
import { RUBRIQUES, rubriqueDe } from './rubriques';
import './catalogue.css';

type LigneInventaire = { genre: string; nom: string; dans_sacs: number };

export type Compteur = {
  objets: Objet[];
  catalogue: GenreCatalogue[];
  valeur: (c: Case) => number;
  poser: (c: Case, n: number, acquisLe?: string | null) => void;
  recharger: () => Promise<void>;
  file: FileCompteur;
};

const arrondi = (n: number) => Math.round(n * 100) / 100;

export function libelleCase(c: Case): string {
  const l = textesLibelles();
  return c.format === null ? libelleGenre(c.genre, l) : libelleFormat(c.genre, c.format, l);
}

export function OngletCatalogue({ lieu }: { lieu: Lieu }) {
  const tc = t.catalogueInventaire;
  const [catalogue, setCatalogue] = useState<GenreCatalogue[] | null>(null);
  const [objets, setObjets] = useState<Objet[]>([]);
  const [sacs, setSacs] = useState<Record<string, number>>({});
  const [optimistes, setOptimistes] = useState<Record<string, number>>({});
  const [erreur, setErreur] = useState<string | null>(null);
  const [famille, setFamille] = useState<string>('tout');
  const [requete, setRequete] = useState('');
  const [seulement, setSeulement] = useState(false);
  const [fiche, setFiche] = useState<Case | null>(null);
  const [achat, setAchat] = useState<{ c: Case; ecart: number } | null>(null);
  const file = useRef(new FileCompteur(() => setOptimistes({}))).current;

  const recharger = useCallback(async () => {
    setObjets(await apiObjets.objets<Objet[]>(lieu.id, false));
  }, [lieu.id]);

  useEffect(() => {
    let vivant = true;
    setErreur(null);
    Promise.all([
      apiObjets.catalogue<GenreCatalogue[]>(),
      apiObjets.objets<Objet[]>(lieu.id, false),
      apiObjets.inventaire<{ lignes: LigneInventaire[] }>(lieu.id),
    ]).then(
      ([cat, obj, inv]) => {
        if (!vivant) return;
        setCatalogue(cat.filter((g) => !HORS_CATALOGUE.has(g.genre)));
        setObjets(obj);
        const parGenre: Record<string, number> = {};
        for (const l of inv.lignes) if (l.genre !== 'libre') parGenre[l.genre] = (parGenre[l.genre] ?? 0) + l.dans_sacs;
        setSacs(parGenre);
      },
      (e) => vivant && setErreur(texteErreur(e)),
    );
    return () => {
      vivant = false;
    };
  }, [lieu.id]);

  const genres = useMemo(() => new Map((catalogue ?? []).map((g) => [g.genre, g])), [catalogue]);
  const valeur = useCallback(
    (c: Case) => optimistes[cleCase(c)] ?? compte(objets, c, genres.get(c.genre)),
    [optimistes, objets, genres],
  );

  // The difference with what the back end holds when the change runs.
  const poser = useCallback(
    (c: Case, n: number, acquisLe: string | null = null) => {
      setOptimistes((o) => ({ ...o, [cleCase(c)]: n }));
      const g = genres.get(c.genre);
      file
        .ajouter(async () => {
          const actuels = await apiObjets.objets<Objet[]>(lieu.id, false);
          const ecart = n - compte(actuels, c, g);
          if (ecart > 1e-9) {
            const o = objetPourAjout(actuels, c, g, acquisLe);
            if (o) await apiObjets.enregistrerObjet({ ...o, quantite: o.quantite + ecart });
            else
              await apiObjets.enregistrerObjet({
                id: null, habitation_id: lieu.id, genre: c.genre, format: c.format ?? '', nom: '', quantite: ecart,
                piece_uid: '', contenant_id: null, acquis_le: acquisLe,
              });
          } else if (ecart < -1e-9) {
            for (const geste of planRetrait(actuels, c, g, -ecart)) {
              if (geste.retirer) await apiObjets.retirerObjet(geste.objet.id, 'retire-du-plan');
              else await apiObjets.enregistrerObjet({ ...geste.objet, quantite: geste.quantite });
            }
          }
          await recharger();
        })
        .catch((e: unknown) => {
          setErreur(texteErreur(e));
          void recharger();
        });
    },
    [file, genres, lieu.id, recharger],
  );

  const compteur: Compteur = { objets, catalogue: catalogue ?? [], valeur, poser, recharger, file };

  // Raising a kind one buys asks first how many and when they were bought.
  const augmenter = (c: Case, n: number) => {
    const g = genres.get(c.genre);
    if (g?.achete !== false && n > valeur(c)) setAchat({ c, ecart: Math.max(1, Math.round(n - valeur(c))) });
    else poser(c, n);
  };

  if (erreur && !catalogue) return <p className="alerte-texte" role="alert">{erreur}</p>;
  if (!catalogue) return <p className="chargement">{t.inventaire.lecture}</p>;

  const toutes = catalogue.flatMap((g) => casesDuGenre(g));
  const tenues = toutes.filter((c) => valeur(c) > 0);
  const total = tenues.reduce((s, c) => s + valeur(c), 0);
  const genresTenus = new Set(tenues.map((c) => c.genre));
  const familles = FAMILLES.filter((f) => catalogue.some((g) => g.famille === f));
  const mots = motsRequete(requete);
  const cherche = requete.trim() !== '' && mots.length > 0;

  // Each slot with its score (null: dropped by the search).
  const libelles = t.formulaireObjet.familles as Record<string, string>;
  const score = (c: Case, g: GenreCatalogue): number | null => {
    if (!cherche) return 0;
    const propre = TUILES_PAR_FORMAT.has(g.genre) && c.format !== null;
    const libelle = motsDe(propre ? libelleCase(c) : `${libelleGenre(g.genre, textesLibelles())} ${c.format ? libelleCase(c) : ''}`);
    const deLObjet = objets
      .filter((o) => appartient(o, c, g))
      .flatMap((o) => motsDe([o.nom, o.marque, o.modele, o.notes, ...o.etiquettes].join(' ')));
    const rubrique = rubriqueDe(g.famille, g.genre);
    const theme = motsDe(`${libelles[g.famille] ?? ''} ${rubrique ? tc.rubriques[rubrique] ?? '' : ''}`);
    const motsCles = (g.mots_cles ?? []).flatMap(motsDe);
    return scoreCible(mots, { libelle, motsCles, objets: deLObjet, theme });
  };

  type Tuile = { c: Case; g: GenreCatalogue; score: number };
  const visibles: Tuile[] = [];
  for (const g of catalogue) {
    if (!cherche && famille !== 'tout' && g.famille !== famille) continue;
    for (const c of casesDuGenre(g)) {
      const s = score(c, g);
      if (s === null || (seulement && valeur(c) <= 0)) continue;
      visibles.push({ c, g, score: s });
    }
  }
  const meilleur = (liste: Tuile[]) => Math.max(...liste.map((x) => x.score));
  const groupesFamille = familles
    .map((f) => ({ f, tuiles: visibles.filter((x) => x.g.famille === f) }))
    .filter((x) => x.tuiles.length > 0);
  if (cherche) groupesFamille.sort((a, b) => meilleur(b.tuiles) - meilleur(a.tuiles));

  const tuile = ({ c, g }: Tuile, premiere: boolean) => {
    const n = valeur(c);
    const nom = libelleCase(c);
    return (
      <li key={cleCase(c)} className={`tuile-catalogue${n > 0 ? ' en-stock' : ''}`} data-cle={cleCase(c)}>
        <button type="button" className="tuile-ouvrir" onClick={() => setFiche(c)}>
          <VignetteObjet genre={g.genre} format={c.format ?? ''} />
          <span className="tuile-nom">{nom}</span>
        </button>
        {premiere && g.fiche != null && <span className="tuile-conseil">{tc.conseille}</span>}
        {premiere && (sacs[g.genre] ?? 0) > 0 && <span className="tuile-sacs">{tc.dansSacs(sacs[g.genre])}</span>}
        <Compteur nom={nom} n={n} poser={(v) => (v > n ? augmenter(c, v) : poser(c, v))} taper={(v) => poser(c, v)} />
      </li>
    );
  };

  const blocGenres = (tuiles: Tuile[]) => {
    const parGenre = new Map<string, Tuile[]>();
    for (const x of tuiles) parGenre.set(x.g.genre, [...(parGenre.get(x.g.genre) ?? []), x]);
    return [...parGenre.values()].map((liste) => {
      const g = liste[0].g;
      if (liste.length === 1 || TUILES_PAR_FORMAT.has(g.genre)) return liste.map((x, i) => tuile(x, i === 0));
      return (
        <li key={g.genre} className="groupe-formats">
          <h5>{libelleGenre(g.genre, textesLibelles())}</h5>
          <ul>{liste.map((x, i) => tuile(x, i === 0))}</ul>
        </li>
      );
    });
  };

  const blocFamille = (f: string, tuiles: Tuile[]) => {
    const rubriques = RUBRIQUES[f] ?? [];
    const trier = (l: Tuile[]) => (cherche ? [...l].sort((a, b) => b.score - a.score) : l);
    const dans = rubriques
      .map(([cle, ordre]) => ({
        cle,
        tuiles: trier(tuiles.filter((x) => ordre.includes(x.g.genre)).sort((a, b) => ordre.indexOf(a.g.genre) - ordre.indexOf(b.g.genre))),
      }))
      .filter((r) => r.tuiles.length > 0);
    if (cherche) dans.sort((a, b) => meilleur(b.tuiles) - meilleur(a.tuiles));
    const autres = tuiles
      .filter((x) => !rubriqueDe(f, x.g.genre))
      .sort((a, b) => {
        if (cherche && b.score !== a.score) return b.score - a.score;
        const det = (x: Tuile) => (x.g.genre.startsWith('detecteur') ? 0 : 1);
        const fiche = (x: Tuile) => (x.g.fiche != null ? 0 : 1);
        return det(a) - det(b) || fiche(a) - fiche(b);
      });
    return (
      <section key={f} className="famille-catalogue">
        {(famille === 'tout' || cherche) && <h3>{libelles[f] ?? f}</h3>}
        {dans.map((r) => (
          <div key={r.cle} className="rubrique-catalogue">
            <h4>{tc.rubriques[r.cle] ?? r.cle}</h4>
            <ul className="tuiles-catalogue">{blocGenres(r.tuiles)}</ul>
          </div>
        ))}
        {autres.length > 0 && (
          <div className="rubrique-catalogue">
            {dans.length > 0 && <h4>{tc.autres}</h4>}
            <ul className="tuiles-catalogue">{blocGenres(autres)}</ul>
          </div>
        )}
      </section>
    );
  };

  return (
    <div className="onglet-catalogue">
      <p className="bilan-catalogue">{total > 0 ? tc.bilan(arrondi(total), genresTenus.size) : tc.aucun}</p>
      {erreur && <p className="alerte-texte" role="alert">{erreur}</p>}
      <div className="familles-catalogue" role="tablist">
        {['tout', ...familles].map((f) => {
          const badge = f === 'tout' ? genresTenus.size : catalogue.filter((g) => g.famille === f && genresTenus.has(g.genre)).length;
          return (
            <button
              key={f}
              type="button"
              role="tab"
              aria-selected={famille === f}
              onClick={(e) => {
                setFamille(f);
                setRequete('');
                e.currentTarget.scrollIntoView?.({ inline: 'center', block: 'nearest' });
              }}
            >
              {f === 'tout' ? tc.tout : libelles[f] ?? f}
              {badge > 0 && <span className="badge">{badge}</span>}
            </button>
          );
        })}
      </div>
      <div className="filtres-catalogue">
        <input
          type="search"
          aria-label={tc.chercher}
          placeholder={tc.chercher}
          value={requete}
          onChange={(e) => setRequete(e.target.value)}
          onKeyDown={(e) => {
            if (e.key === 'Enter') e.currentTarget.blur();
            if (e.key === 'Escape') setRequete('');
          }}
        />
        <label>
          <input type="checkbox" checked={seulement} onChange={(e) => setSeulement(e.target.checked)} />
          {tc.seulement}
        </label>
        {cherche && <span className="trouves">{tc.trouves(visibles.length)}</span>}
      </div>
      {visibles.length === 0 ? (
        <p className="vide-catalogue">{cherche ? (seulement ? tc.videRecherche : tc.videCatalogue) : tc.videTheme}</p>
      ) : (
        groupesFamille.map(({ f, tuiles }) => blocFamille(f, tuiles))
      )}
      <p className="note-catalogue">{tc.noteFin}</p>
      <InventaireAssurance lieu={lieu} objets={objets} catalogue={catalogue} />
      {fiche && (
        <FicheProduit c={fiche} lieu={lieu} compteur={compteur} sacs={sacs[fiche.genre] ?? 0} augmenter={augmenter} fermer={() => setFiche(null)} />
      )}
      {achat && (
        <NouvelArticle
          titre={libelleCase(achat.c)}
          quantite={achat.ecart}
          ajouter={(q, date) => {
            poser(achat.c, valeur(achat.c) + q, date);
            setAchat(null);
          }}
          annuler={() => setAchat(null)}
        />
      )}
    </div>
  );
}

// − / count / +: the typed number applies when the field is left.
export function Compteur({ nom, n, poser, taper }: { nom: string; n: number; poser: (n: number) => void; taper: (n: number) => void }) {
  const tc = t.catalogueInventaire;
  const [texte, setTexte] = useState<string | null>(null);
  return (
    <span className="compteur-catalogue">
      <button type="button" aria-label={tc.moins(nom)} disabled={n <= 0} onClick={() => poser(Math.max(0, n - 1))}>−</button>
      <input
        inputMode="decimal"
        aria-label={tc.combien(nom)}
        value={texte ?? String(arrondi(n))}
        onFocus={(e) => e.currentTarget.select()}
        onChange={(e) => setTexte(e.target.value)}
        onBlur={() => {
          const v = texte === null ? null : lireCompte(texte);
          setTexte(null);
          if (v !== null && v !== n) taper(v);
        }}
      />
      <button
        type="button"
        aria-label={tc.plus(nom)}
        onClick={() => {
          navigator.vibrate?.(10);
          poser(n + 1);
        }}
      >
        +
      </button>
    </span>
  );
}
