// Steps "briefing", "catalogue", "lieux" and "plans": what the household
// owns, its places, and where each noted object goes.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { commandeAbsente } from '../../client/absente';
import { api, apiObjets } from '../../client/api';
import { useTerritoire } from '../../client/territoire';
import { lire, NoteAVenir, type Lecture } from '../../composants/lecture';
import { Liste } from '../../composants/Liste';
import { image } from '../../images/images';
import { Icone } from '../../images/Icone';
import { formats, t } from '../../langues';
import { libelleUsage } from '../../langues/libelles';
import { textesLibelles } from '../../objets/FormulaireObjet';
import { libelleFormat, RECIPIENTS_EAU } from '../../objets/regles';
import { plier } from '../foyer/sac/catalogue-sac';
import { EditeurLieu } from '../situation/EditeurLieu';
import { LieuPieceParPiece } from '../site/LieuPieceParPiece';
import { Couche } from '../../cadre/Couche';
import type { CatalogueExpositions } from '../situation/regles-situation';
import type { Habitation as HabitationComplete } from '../../lieux/types';
import { libelleGenre } from '../foyer/sac/commun-sac';
import type { Membre, Sac } from '../foyer/regles-foyer';
import { useActionPrincipale, useMiseEnPlace } from './MiseEnPlace';
import { ContenuBriefing } from '../../notifications/ContenuBriefing';
import {
  aRanger, lieuParDefaut, lieuPrincipal, logementType, ordreSacs, proposer, sansAdresse,
  type EntreeCatalogue, type Habitation, type Objet, type Part, type SacResume,
} from './regles-mise-en-place';

const x = () => t.miseEnPlace;

export function nomLieu(h: Pick<Habitation, 'nom' | 'role'>): string {
  return h.nom.trim() || x().lieux.roles[h.role] || h.role;
}

// ---------------------------------------------------------------- briefing

// The briefing with its welcome; reading it to the end is remembered on this
// device, so that the set-up does not open on it again.
export function EtapeBriefing() {
  useActionPrincipale({
    libelle: x().briefing.compris,
    agir: async () => {
      try {
        localStorage.setItem('tembra.avertissement-lu', 'oui');
      } catch {
        // storage refused: the briefing shows again next time
      }
      return true;
    },
  }, []);
  return <ContenuBriefing accueil />;
}

// ---------------------------------------------------------------- catalogue

export const FAMILLES = [
  'energie', 'eau', 'vivres', 'conservation', 'cuisine', 'sante', 'hygiene', 'chaleur', 'chauffage', 'eclairage', 'securite',
  'information', 'papiers', 'outils', 'bebes', 'animaux', 'maison',
];
const PAR_FORMAT = ['eau', 'conserves', 'aliments-secs'];

type Produit = { cle: string; genre: string; format: string | null; nom: string; famille: string; conseille: boolean };
type EntreeComplete = EntreeCatalogue & { fiche?: number | null; formats?: { cle: string }[] };

export function produits(catalogue: readonly EntreeComplete[]): Produit[] {
  return catalogue.flatMap((e): Produit[] => {
    const formatsListes = PAR_FORMAT.includes(e.genre) && (e.formats?.length ?? 0) > 1 ? e.formats! : null;
    const nom = libelleGenre(e.genre);
    if (!formatsListes) return [{ cle: e.genre, genre: e.genre, format: null, nom, famille: e.famille, conseille: Boolean(e.fiche) }];
    return formatsListes.map((f, i) => ({
      cle: `${e.genre}:${f.cle}`, genre: e.genre, format: f.cle, nom: libelleFormat(e.genre, f.cle, textesLibelles()), famille: e.famille, conseille: Boolean(e.fiche) && i === 0,
    }));
  });
}

const libre = (o: Objet, p: Produit) =>
  o.genre === p.genre && (p.format === null || o.format === p.format) && !(o.nom ?? '').trim() && aRanger(o);

export function EtapeCatalogue() {
  const { lieux } = useMiseEnPlace();
  const principal = lieux.etat === 'ok' ? lieuPrincipal(lieux.valeur) : null;
  useActionPrincipale({ libelle: x().catalogue.valider, agir: async () => true }, []);
  if (lieux.etat === 'absente') return <NoteAVenir quoi={x().lieux.note} />;
  if (!principal || principal.id === null) return <p>{x().catalogue.preparation}</p>;
  return <CatalogueLieu habitationId={principal.id} />;
}

export function CatalogueLieu({ habitationId }: { habitationId: number }) {
  const { signaler } = useMiseEnPlace();
  const [catalogue, setCatalogue] = useState<Lecture<EntreeComplete[]>>({ etat: 'chargement' });
  const [objets, setObjets] = useState<Objet[]>([]);
  const [famille, setFamille] = useState('energie');
  const [recherche, setRecherche] = useState('');
  const file = useRef<Promise<void>>(Promise.resolve());
  // The objects as last read: a queued tap looks here, not at the list of the
  // render it came from, so that two quick taps add 2 to one record.
  const lus = useRef<Objet[]>([]);
  const c = x().catalogue;

  const relire = useCallback(async () => {
    try {
      const liste = await apiObjets.objets<Objet[]>(habitationId, false);
      lus.current = liste;
      setObjets(liste);
    } catch (e) {
      // Until objects exist the place simply holds none yet.
      if (!commandeAbsente(e, 'objets')) signaler(e);
    }
  }, [habitationId, signaler]);
  useEffect(() => {
    void lire(() => apiObjets.catalogue<EntreeComplete[]>(), 'catalogue_objets').then(setCatalogue);
    void relire();
  }, [relire]);
  const liste = useMemo(() => (catalogue.etat === 'ok' ? produits(catalogue.valeur) : []), [catalogue]);

  if (catalogue.etat === 'absente') return <NoteAVenir quoi={c.note} />;
  if (catalogue.etat === 'chargement') return <p>{c.lecture}</p>;

  // Changes run one after another; the list is read again after each.
  const enchainer = (f: () => Promise<unknown>) => {
    file.current = file.current.then(async () => {
      try {
        await f();
      } catch (e) {
        signaler(e);
      }
      await relire();
    });
  };
  const plus = (p: Produit) => {
    navigator.vibrate?.(10);
    enchainer(async () => {
      const o = lus.current.find((x2) => libre(x2, p));
      if (o) await apiObjets.enregistrerObjet({ ...o, quantite: o.quantite + 1 });
      // The record reads an empty text for "no format", as the inventory sends it.
      else await apiObjets.enregistrerObjet({ id: null, habitation_id: habitationId, genre: p.genre, format: p.format ?? '', nom: '', quantite: 1, piece_uid: '', contenant_id: null });
    });
  };
  const moins = (p: Produit) =>
    enchainer(async () => {
      const o = lus.current.find((x2) => libre(x2, p));
      if (!o) return;
      if (o.quantite > 1) await apiObjets.enregistrerObjet({ ...o, quantite: o.quantite - 1 });
      else await apiObjets.retirerObjet(o.id, 'retire-du-plan');
    });

  const mots = plier(recherche).split(/\s+/).filter(Boolean);
  const montres = mots.length
    ? liste.filter((p) => mots.every((m) => plier(`${p.nom} ${c.nomsFamilles[p.famille] ?? p.famille}`).includes(m)))
    : liste.filter((p) => p.famille === famille);
  const notes = (p: Produit) => objets.filter((o) => o.genre === p.genre && (p.format === null || o.format === p.format) && !o.retire_le).reduce((n, o) => n + o.quantite, 0);
  const sansPiece = objets.filter(aRanger).reduce((n, o) => n + o.quantite, 0);
  return (
    <div className="catalogue-mise-en-place">
      <p className="discret">{c.intro}</p>
      <div className="sous-onglets" role="tablist" aria-label={c.familles}>
        {FAMILLES.map((f) => {
          const n = new Set(objets.filter((o) => !o.retire_le && liste.find((p) => p.genre === o.genre)?.famille === f).map((o) => o.genre)).size;
          return (
            <button key={f} type="button" role="tab" aria-selected={!mots.length && f === famille} onClick={() => setFamille(f)}>
              {c.nomsFamilles[f] ?? f}
              {n > 0 && <span className="badge">{n}</span>}
            </button>
          );
        })}
      </div>
      <input type="search" value={recherche} placeholder={c.chercher} aria-label={c.chercher} onChange={(e) => setRecherche(e.target.value)} />
      {mots.length > 0 && montres.length === 0 && <p>{c.aucun}</p>}
      <ul className="grille-articles">
        {montres.map((p) => {
          const n = notes(p);
          return (
            <li key={p.cle}>
              <button type="button" className="tuile-article" aria-label={c.unDePlus(p.nom)} title={c.unDePlus(p.nom)} onClick={() => plus(p)}>
                {image('objets', p.genre) ? <img src={image('objets', p.genre)} alt="" /> : <Icone nom="outil" />}
                <span className="nom">{p.nom}</span>
                {p.conseille && <small>{c.conseille}</small>}
                {RECIPIENTS_EAU.has(p.genre) && <small className="recipient">{c.recipient}</small>}
                {n > 0 && <span className="quantite">{formats.nombre(n, 2)}</span>}
              </button>
              {objets.some((o) => libre(o, p)) && (
                <button type="button" aria-label={c.unDeMoins(p.nom)} title={c.unDeMoins(p.nom)} onClick={() => moins(p)}>−</button>
              )}
            </li>
          );
        })}
      </ul>
      <p className="discret">{c.pied(sansPiece)}</p>
    </div>
  );
}

// ---------------------------------------------------------------- lieux

// The place editor opens by itself once per opening of the wizard, keyed by
// that opening's place reader.
const EDITEUR_OUVERT = new WeakSet<object>();

export function EtapeLieux() {
  const { lieux, relireLieux, signaler } = useMiseEnPlace();
  const territoire = useTerritoire();
  const [edite, setEdite] = useState<Habitation | null>(null);
  const [catalogue, setCatalogue] = useState<CatalogueExpositions | null>(null);
  const l = x().lieux;
  useActionPrincipale(edite ? null : { libelle: x().continuer, agir: async () => true }, [edite !== null]);
  useEffect(() => {
    void relireLieux();
    api.cataloguePreparation<CatalogueExpositions>().then(setCatalogue, () => setCatalogue(null));
  }, [relireLieux]);
  // On the first visit, a main place with no address opens its editor at once.
  useEffect(() => {
    if (lieux.etat !== 'ok' || EDITEUR_OUVERT.has(relireLieux)) return;
    const principal = lieuPrincipal(lieux.valeur);
    if (!principal) return;
    EDITEUR_OUVERT.add(relireLieux);
    if (sansAdresse(principal)) setEdite(principal);
  }, [lieux, relireLieux]);
  const ajouter = async (role: 'secondaire' | 'repli') => {
    try {
      await api.enregistrerHabitation(lieuParDefaut(role, l.roles[role]));
    } catch (e) {
      signaler(e);
    }
    await relireLieux();
  };
  if (lieux.etat === 'absente') return <NoteAVenir quoi={l.note} />;
  if (lieux.etat !== 'ok') return null;
  if (edite) {
    return (
      <EditeurLieu
        initial={edite as unknown as HabitationComplete}
        catalogue={catalogue}
        essentiel
        libelles={{ annuler: l.retourListe, valider: l.enregistrerLieu }}
        fini={() => {
          setEdite(null);
          void relireLieux();
        }}
      />
    );
  }
  const explication = territoire.id === 'us' ? l.explicationEtatsUnis : territoire.id === 'uk' ? l.explicationRoyaumeUni : l.explication;
  return (
    <div className="etape-lieux">
      <p>{explication}</p>
      <ul className="liste-lieux">
        {lieux.valeur.map((h) => (
          <li key={h.id}>
            <strong>{nomLieu(h)}</strong>
            {h.nom.trim() && h.nom.trim() !== l.roles[h.role] && <span className="discret"> · {l.roles[h.role]}</span>}
            <p className={sansAdresse(h) ? 'alerte-texte' : 'discret'}>
              {sansAdresse(h) ? l.adresseAIndiquer : [h.adresse, h.code_postal, h.commune].filter((v) => v.trim()).join(', ')}
            </p>
            <button type="button" onClick={() => setEdite(h)}>{l.modifier}</button>
          </li>
        ))}
      </ul>
      <p>{l.autres}</p>
      <div className="actions">
        <button type="button" onClick={() => void ajouter('secondaire')}>{l.ajouterSecondaire}</button>
        <button type="button" onClick={() => void ajouter('repli')}>{l.ajouterRepli}</button>
      </div>
    </div>
  );
}

// ---------------------------------------------------------------- plans

export function EtapePlans() {
  const { lieux, relireLieux } = useMiseEnPlace();
  const p = x().plans;
  const [choisi, setChoisi] = useState<number | null>(null);
  const [sacsPrets, setSacsPrets] = useState(false);
  // The window open over the step, and a count that rebuilds the distribution once it closes.
  const [fenetre, setFenetre] = useState<'pieces' | 'objets' | null>(null);
  const [version, setVersion] = useState(0);
  const { signaler } = useMiseEnPlace();
  useActionPrincipale({ libelle: x().continuer, agir: async () => true }, []);

  // Every empty bag gets its starting list, once per member set.
  useEffect(() => {
    void (async () => {
      try {
        const membres = await api.membres<Membre[]>();
        for (const m of membres) {
          const sac = await api.sac<Sac | null>(m.id, false);
          if (sac && sac.articles.length === 0) await api.remplirListeDeDepart(m.id);
        }
      } catch (e) {
        signaler(e);
      }
      setSacsPrets(true);
    })();
  }, [signaler]);

  if (lieux.etat === 'absente') return <NoteAVenir quoi={x().lieux.note} />;
  if (lieux.etat !== 'ok' || !sacsPrets) return <p>{p.preparation}</p>;
  const enregistres = lieux.valeur.filter((h) => h.id !== null);
  if (enregistres.length === 0) return <p>{p.aucunLieu}</p>;
  const lieu = enregistres.find((h) => h.id === choisi) ?? lieuPrincipal(enregistres)!;
  const n = lieu.pieces?.length ?? 0;
  return (
    <div className="etape-plans">
      <p>{p.intro}</p>
      {enregistres.length > 1 && (
        <label>
          {p.lieu}{' '}
          <Liste value={lieu.id!} aria-label={p.lieu} onChange={(e) => setChoisi(Number(e.target.value))}>
            {enregistres.map((h) => <option key={h.id} value={h.id!}>{nomLieu(h)}</option>)}
          </Liste>
        </label>
      )}
      <p>{n === 0 ? p.piecesAucune(nomLieu(lieu)) : n === 1 ? p.piecesUne(nomLieu(lieu)) : p.pieces(nomLieu(lieu), n)}</p>
      <div className="actions">
        <button type="button" onClick={() => setFenetre('pieces')}>{p.decrire}</button>
        {lieu.role !== 'principal' && <button type="button" onClick={() => setFenetre('objets')}>{p.noterObjets}</button>}
      </div>
      <RepartitionObjets key={`${lieu.id!}:${version}`} lieu={lieu} />
      {fenetre && (
        <Couche
          titre={fenetre === 'pieces' ? t.configurateur.titre : p.objetsDe(nomLieu(lieu))}
          classe={fenetre === 'pieces' ? 'fenetre-configurateur' : undefined}
          fermer={() => {
            setFenetre(null);
            void relireLieux().then(() => setVersion((v) => v + 1));
          }}
        >
          {fenetre === 'pieces' ? <LieuPieceParPiece habitationId={lieu.id!} /> : <CatalogueLieu habitationId={lieu.id!} />}
        </Couche>
      )}
    </div>
  );
}

export function RepartitionObjets({ lieu }: { lieu: Habitation }) {
  const { signaler, relireLieux } = useMiseEnPlace();
  const [etat, setEtat] = useState<Lecture<{ objets: Objet[]; catalogue: EntreeCatalogue[]; sacs: SacResume[]; sacsComplets: Sac[] }>>({ etat: 'chargement' });
  const [type, setType] = useState(false);
  const [plans, setPlans] = useState<Map<number, Part[]>>(new Map());
  const r = x().repartition;

  const relire = useCallback(async () => {
    if (lieu.id === null) return;
    if (!lieu.pieces?.length) {
      try {
        await api.enregistrerHabitation({ ...lieu, pieces: logementType(lieu) });
        setType(true);
        await relireLieux();
        return;
      } catch (e) {
        signaler(e);
      }
    }
    const [objets, catalogue] = await Promise.all([
      lire(() => apiObjets.objets<Objet[]>(lieu.id, false), 'objets'),
      lire(() => apiObjets.catalogue<EntreeCatalogue[]>(), 'catalogue_objets'),
    ]);
    if (objets.etat !== 'ok' || catalogue.etat !== 'ok') {
      setEtat(objets.etat !== 'ok' ? (objets as Lecture<never>) : (catalogue as Lecture<never>));
      return;
    }
    const membres = await api.membres<Membre[]>();
    const sacsComplets = (await Promise.all(membres.map((m) => api.sac<Sac | null>(m.id, false)))).filter((s): s is Sac => s !== null);
    const sacs = ordreSacs(sacsComplets.map((s) => ({ membre: s.membre, presents: s.articles.filter((a) => a.present).length })));
    setEtat({ etat: 'ok', valeur: { objets: objets.valeur, catalogue: catalogue.valeur, sacs, sacsComplets } });
  }, [lieu, relireLieux, signaler]);
  useEffect(() => {
    void relire().catch(signaler);
  }, [relire, signaler]);

  if (etat.etat === 'absente') return <NoteAVenir quoi={x().catalogue.note} />;
  if (etat.etat === 'erreur') return <p className="bandeau alerte" role="alert">{etat.texte}</p>;
  if (etat.etat !== 'ok') return null;
  const { objets, catalogue, sacs, sacsComplets } = etat.valeur;
  const pieces = (lieu.pieces ?? []).filter((p) => p.uid);
  const aPlacer = objets.filter(aRanger);
  const planDe = (o: Objet): Part[] => plans.get(o.id) ?? proposer(o, catalogue.find((e) => e.genre === o.genre), sacs, pieces);
  const nomDestination = (d: Part['destination']) =>
    d.genre === 'sac' ? r.sacDe(sacs.find((s) => s.membre.id === d.membreId)?.membre.prenom ?? '') : libelleUsage(t, pieces.find((p) => p.uid === d.uid)?.usage ?? d.uid);
  const cleDestination = (d: Part['destination']) => (d.genre === 'sac' ? `sac:${d.membreId}` : `piece:${d.uid}`);
  const destination = (cle: string): Part['destination'] =>
    cle.startsWith('sac:') ? { genre: 'sac', membreId: Number(cle.slice(4)) } : { genre: 'piece', uid: cle.slice(6) };

  // Placing one object: bags first; a whole object moves to its room; a share
  // becomes a new object in the room before the original is reduced, so that
  // a failure shows one share twice rather than losing it.
  const placer = async (o: Objet, parts: Part[]) => {
    let reste = o.quantite;
    for (const part of parts) {
      if (part.destination.genre === 'sac') {
        await apiObjets.rangerDansSac(o.id, part.destination.membreId, part.quantite);
        reste -= part.quantite;
      }
    }
    const enPieces = parts.filter((p) => p.destination.genre === 'piece');
    for (const [i, part] of enPieces.entries()) {
      const uid = (part.destination as { uid: string }).uid;
      const dernier = i === enPieces.length - 1 && part.quantite >= reste;
      if (dernier) {
        await apiObjets.deplacerObjet(o.id, lieu.id, uid, null, null);
      } else {
        const { id: _id, ...copie } = o;
        await apiObjets.enregistrerObjet({ ...copie, id: null, habitation_id: lieu.id, piece_uid: uid, quantite: part.quantite, contenant_id: null });
        reste -= part.quantite;
        await apiObjets.enregistrerObjet({ ...o, quantite: reste });
      }
    }
  };
  const toutRanger = async () => {
    for (const o of aPlacer) {
      try {
        await placer(o, planDe(o));
      } catch (e) {
        signaler(e);
        break;
      }
    }
    setPlans(new Map());
    await relire();
  };
  const changerPlan = (o: Objet, parts: Part[]) => setPlans((m) => new Map(m).set(o.id, parts));

  const dansPieces = Math.round(objets.filter((o) => o.piece_uid && !o.contenant_id && !o.retire_le).reduce((n, o) => n + o.quantite, 0));
  return (
    <div className="repartition-objets">
      {type && <p className="bandeau">{r.logementType}</p>}
      <ul className="objets-a-ranger">
        {aPlacer.map((o) => {
          const parts = planDe(o);
          const assigne = parts.reduce((n, p) => n + p.quantite, 0);
          const nom = (o.nom ?? '').trim() || libelleGenre(o.genre);
          return (
            <li key={o.id}>
              {image('objets', o.genre) && <img src={image('objets', o.genre)} alt="" />}
              <strong>{nom}</strong> {r.fois(formats.nombre(o.quantite, 2))}
              <button type="button" onClick={() => void placer(o, parts).then(relire, (e) => { signaler(e); void relire(); })}>{r.ranger}</button>
              {parts.map((p, i) => (
                <div key={i} className="part">
                  {o.quantite > 1 && (
                    <input
                      type="number"
                      className="court"
                      min={1}
                      max={o.quantite}
                      aria-label={r.combien(nom)}
                      value={p.quantite}
                      onChange={(e) => changerPlan(o, parts.map((q, j) => (j === i ? { ...q, quantite: Math.max(1, Number(e.target.value) || 1) } : q)))}
                    />
                  )}
                  <Liste value={cleDestination(p.destination)} aria-label={nomDestination(p.destination)} onChange={(e) => changerPlan(o, parts.map((q, j) => (j === i ? { ...q, destination: destination(e.target.value) } : q)))}>
                    <optgroup label={r.dansUnSac}>
                      {sacs.map((s) => <option key={s.membre.id} value={`sac:${s.membre.id}`}>{r.sacDe(s.membre.prenom)}</option>)}
                    </optgroup>
                    <optgroup label={r.dansLaMaison}>
                      {pieces.map((pc) => <option key={pc.uid} value={`piece:${pc.uid}`}>{libelleUsage(t, pc.usage)}</option>)}
                    </optgroup>
                  </Liste>
                  {parts.length > 1 && (
                    <button type="button" aria-label={r.nePlusRanger(nom)} onClick={() => changerPlan(o, parts.filter((_, j) => j !== i))}>✕</button>
                  )}
                </div>
              ))}
              {o.quantite >= 2 && (
                <button
                  type="button"
                  onClick={() => {
                    const plusGrande = parts.reduce((a, b, j) => (b.quantite > parts[a].quantite ? j : a), 0);
                    const copie = parts.map((q) => ({ ...q }));
                    if (assigne >= o.quantite && copie[plusGrande].quantite > 1) copie[plusGrande].quantite -= 1;
                    changerPlan(o, [...copie, { destination: copie[0]?.destination ?? { genre: 'piece', uid: pieces[0]?.uid ?? '' }, quantite: 1 }]);
                  }}
                >
                  {r.partieAilleurs}
                </button>
              )}
              {assigne < o.quantite && <small>{r.reste(formats.nombre(o.quantite - assigne, 2))}</small>}
            </li>
          );
        })}
      </ul>
      {aPlacer.length > 0 && <button type="button" className="principal" onClick={() => void toutRanger()}>{r.rangerTous(aPlacer.length)}</button>}
      <h3>{r.ouEnSont}</h3>
      <ul>
        {sacsComplets.filter((s) => s.tranche !== 'bebe').map((s) => {
          const presents = s.articles.filter((a) => a.present).length;
          return (
            <li key={s.membre.id}>
              {s.membre.prenom} · {presents === s.articles.length ? r.articles(presents) : r.articlesSur(presents, s.articles.length)}
            </li>
          );
        })}
        <li>{r.maison} · {dansPieces === 0 ? r.rien : dansPieces === 1 ? r.un : r.n(dansPieces)}</li>
      </ul>
      {aPlacer.length === 0 && (
        <p>{dansPieces > 0 || sacsComplets.some((s) => s.articles.some((a) => a.present)) ? r.toutRange : r.aucun}</p>
      )}
    </div>
  );
}
