// Step "foyer": who lives in the household, as figures, named lines and
// children with their year of birth; then where the household stands.
import { useCallback, useEffect, useMemo, useState } from 'react';
import { api, apiAides, apiLiaison } from '../../client/api';
import { confirmer } from '../../composants/Dialogues';
import { lire, NoteAVenir, useLecture, type Lecture } from '../../composants/lecture';
import { Liste } from '../../composants/Liste';
import { ErreurPreparation, reduireCarre } from '../../composants/preparationImage';
import { t } from '../../langues';
import { BesoinsFoyer } from '../foyer/BesoinsFoyer';
import { ChoixAvatar } from '../foyer/ChoixAvatar';
import { Figure, usePhotos } from '../foyer/Figure';
import {
  ageMembre, apparenceAvatar, hauteurRelative, nomParDefaut, nouveauMembre, ordreFigurines, trancheMembre,
  type Avatar, type Categorie, type Membre,
} from '../foyer/regles-foyer';
import { useActionPrincipale, useMiseEnPlace } from './MiseEnPlace';
import { CoursesPrioritaires } from '../plans/CoursesPrioritaires';
import { NiveauPreparation } from './NiveauPreparation';
import { categorieEnfant, manquants } from './regles-mise-en-place';
import { ChampVocal } from '../../composants/BoutonDictee';
import { useEvenement } from '../../cadre/Indicateurs';
import { LiaisonAppareil } from '../liaison/LiaisonAppareil';

const ENFANTS: readonly Categorie[] = ['enfant', 'bebe'];

function useMembres() {
  const [membres, setMembres] = useState<Membre[]>([]);
  const [avatars, setAvatars] = useState<Avatar[]>([]);
  const { signaler } = useMiseEnPlace();
  const relire = useCallback(async () => {
    try {
      setMembres(await api.membres<Membre[]>());
      setAvatars(await api.avatars<Avatar[]>());
    } catch (e) {
      signaler(e);
    }
  }, [signaler]);
  useEffect(() => {
    void relire();
  }, [relire]);
  return { membres, avatars, relire };
}

function anneesOffertes(courante: number, annee: number | null): number[] {
  const liste = Array.from({ length: 18 }, (_, i) => courante - i);
  if (annee !== null && annee < courante - 17) liste.push(annee);
  return liste;
}

type Dictee = { adultes?: number; enfants?: number; bebes?: number; animaux?: number; a_preciser?: string[] };

function Figurines({ membres, avatars, photos, choisi, choisir, ajouter, enregistrer, retirer, relirePhotos }: {
  membres: Membre[];
  avatars: Avatar[];
  photos: Map<number, string>;
  choisi: number | null;
  choisir: (id: number | null) => void;
  ajouter: (categorie: Categorie) => Promise<void>;
  enregistrer: (m: Membre) => Promise<void>;
  retirer: (m: Membre) => Promise<void>;
  relirePhotos: () => void;
}) {
  const { signaler } = useMiseEnPlace();
  const courante = new Date().getFullYear();
  const apparences = apparenceAvatar(membres, avatars, courante);
  const f = t.miseEnPlace.figurines;
  const membre = membres.find((m) => m.id === choisi) ?? null;
  const [prenom, setPrenom] = useState('');
  useEffect(() => setPrenom(membre?.prenom ?? ''), [membre?.id, membre?.prenom]);
  const texteAge = (m: Membre) => {
    const age = ageMembre(m.annee_naissance, courante);
    const bande = t.foyer.tranches.libelle[trancheMembre(m, courante)];
    return age === null ? bande : t.miseEnPlace.figurines.ageBande(t.foyer.tranches.age(age), bande);
  };
  const photo = async (m: Membre, fichier: File | undefined) => {
    if (!fichier) return;
    try {
      await api.definirPhotoMembre(m.id!, await reduireCarre(fichier, 480, 0.85));
      relirePhotos();
    } catch (e) {
      signaler(e instanceof ErreurPreparation ? t.photoMembre.reductionImpossible : e);
    }
  };
  const apparence = membre?.id != null ? apparences.get(membre.id) : undefined;
  const age = membre ? ageMembre(membre.annee_naissance, courante) : null;
  return (
    <section className="figurines-foyer" aria-label={f.titre}>
      <h3>{f.titre}</h3>
      {membres.length === 0 && <p className="discret">{f.personne}</p>}
      <ul className="figurines">
        {ordreFigurines(membres, courante).map((m) => {
          const a = apparences.get(m.id!);
          if (!a) return null;
          const enfantSansAnnee = ENFANTS.includes(m.categorie) && m.annee_naissance === null;
          return (
            <li key={m.id}>
              <button
                type="button"
                className={`figurine${m.id === choisi ? ' choisie' : ''}`}
                aria-pressed={m.id === choisi}
                aria-label={f.figurine(m.prenom, texteAge(m))}
                onClick={() => choisir(m.id === choisi ? null : m.id)}
              >
                <Figure personnage={a.personnage} photo={photos.get(m.id!) ?? null} hauteur={`${8 * hauteurRelative(a.personnage, a.age)}rem`} />
                {enfantSansAnnee && <span className="marque-question" aria-hidden="true">?</span>}
                <span className="prenom">{m.prenom}</span>
              </button>
              {a.groupe !== 'animal' && !photos.get(m.id!) && (
                <label className="ajout-photo" title={t.photoMembre.ajouterPhotoDe(m.prenom)}>
                  +<span className="visually-hidden">{t.photoMembre.ajouterPhotoDe(m.prenom)}</span>
                  <input type="file" accept="image/*" hidden onChange={(e) => void photo(m, e.target.files?.[0])} />
                </label>
              )}
            </li>
          );
        })}
      </ul>
      <div className="actions">
        {(['adulte', 'enfant', 'animal'] as const).map((c) => (
          <button key={c} type="button" onClick={() => void ajouter(c)}>{f.plus(t.foyer.categories[c])}</button>
        ))}
      </div>
      <p className="discret">{f.legende}</p>
      {membre && apparence && (
        <div className="fiche-figurine carte">
          {ENFANTS.includes(membre.categorie) && (
            <label className="toise">
              {f.toise}
              <input
                type="range"
                min={0}
                max={17}
                step={1}
                aria-valuetext={age === null ? f.ageARegler : t.foyer.tranches.age(age)}
                defaultValue={age ?? 0}
                onPointerUp={(e) => {
                  const a = Number((e.target as HTMLInputElement).value);
                  void enregistrer({ ...membre, annee_naissance: courante - a, categorie: categorieEnfant(courante - a, courante) });
                }}
                onKeyUp={(e) => {
                  const a = Number((e.target as HTMLInputElement).value);
                  void enregistrer({ ...membre, annee_naissance: courante - a, categorie: categorieEnfant(courante - a, courante) });
                }}
              />
              <small className="discret">{f.glisser}</small>
            </label>
          )}
          <label>
            {t.foyer.fiche.prenom}
            <input
              value={prenom}
              onChange={(e) => setPrenom(e.target.value)}
              onBlur={() => prenom.trim() && prenom.trim() !== membre.prenom && void enregistrer({ ...membre, prenom: prenom.trim() })}
            />
          </label>
          <p>{membre.annee_naissance === null && ENFANTS.includes(membre.categorie) ? f.ageARegler : texteAge(membre)}</p>
          <ChoixAvatar
            groupe={apparence.groupe}
            modele={apparence.modele}
            couleur={apparence.couleur}
            tranche={apparence.tranche}
            age={apparence.age}
            photo={photos.get(membre.id!) ?? null}
            choisir={(modele, couleur) =>
              void api.definirAvatar({ membre_id: membre.id, modele, origine: couleur }).then(
                () => window.dispatchEvent(new CustomEvent('kavelo:avatars')),
                signaler,
              )}
          />
          <div className="actions">
            <button type="button" className="danger" onClick={() => void retirer(membre)}>{t.miseEnPlace.foyer.retirer(membre.prenom)}</button>
            <button type="button" onClick={() => choisir(null)}>{f.fermerFiche}</button>
          </div>
        </div>
      )}
    </section>
  );
}

function ChampPrenom({ membre, enregistrer }: { membre: Membre; enregistrer: (m: Membre) => Promise<void> }) {
  const [v, setV] = useState(membre.prenom);
  useEffect(() => setV(membre.prenom), [membre.prenom]);
  return (
    <input
      value={v}
      aria-label={t.foyer.fiche.prenom}
      onChange={(e) => setV(e.target.value)}
      onBlur={() => v.trim() && v.trim() !== membre.prenom && void enregistrer({ ...membre, prenom: v.trim() })}
    />
  );
}

// Step 1 of the household: a device whose household was prepared elsewhere
// joins it instead. Once linked, the members received are counted on each
// change the sync brings.
function DejaPrepare({ rejoindre }: { rejoindre?: (ouvert: boolean) => void }) {
  const x = t.miseEnPlace.foyer;
  const { fermer } = useMiseEnPlace();
  const [liaison, relireLiaison] = useLecture(() => apiLiaison.etat<{ foyer?: unknown } | null>(), 'appareils_lies');
  const [ouvert, setOuvert] = useState(false);
  const [recus, setRecus] = useState<number | null>(null);
  const lie = liaison.etat === 'ok' && liaison.valeur?.foyer != null;
  const compter = useCallback(async () => {
    try {
      setRecus((await api.membres<unknown[]>()).length);
    } catch {
      // the count stays as last read
    }
  }, []);
  useEffect(() => {
    if (lie) void compter();
  }, [lie, compter]);
  // The listener is bound once: it counts on every change, shown once linked.
  useEvenement('foyer-maj', () => void compter());
  const ouvrir = (v: boolean) => {
    setOuvert(v);
    rejoindre?.(v);
  };
  if (liaison.etat !== 'ok') return null;
  if (lie && !ouvert) {
    return (
      <div className="bandeau foyer-deja-prepare" role="status">
        <p>
          {x.lie}{' '}
          {recus === null || recus === 0 ? x.attente : x.recus(recus)}
        </p>
        <button type="button" onClick={() => fermer()}>{x.terminer}</button>
      </div>
    );
  }
  if (ouvert) {
    return (
      <div className="foyer-deja-prepare ouvert">
        <p>{x.consigne}</p>
        <LiaisonAppareil
          rejoindreSeulement
          surLiaison={() => {
            setOuvert(false);
            rejoindre?.(false);
            void relireLiaison();
          }}
        />
        <button type="button" className="lien" onClick={() => ouvrir(false)}>{x.saisirIci}</button>
      </div>
    );
  }
  return (
    <div className="bandeau foyer-deja-prepare">
      <p><strong>{x.dejaPrepare}</strong> {x.dejaPrepareDetail}</p>
      <button type="button" onClick={() => ouvrir(true)}>{x.lier}</button>
    </div>
  );
}

export function EtapeFoyer() {
  const { signaler } = useMiseEnPlace();
  const { membres, avatars, relire } = useMembres();
  const [versionPhotos, setVersionPhotos] = useState(0);
  const ids = useMemo(() => membres.flatMap((m) => (m.id === null ? [] : [m.id])), [membres]);
  const photos = usePhotos(ids, versionPhotos);
  const [choisi, setChoisi] = useState<number | null>(null);
  const [phase, setPhase] = useState<'membres' | 'bilan'>('membres');
  const [bilan, setBilan] = useState<Lecture<{ niveau: number; indispensables: number; indispensables_couverts: number }> | null>(null);
  const [nommer, setNommer] = useState(false);
  const [ajout, setAjout] = useState<{ prenom: string; categorie: 'adulte' | 'animal' }>({ prenom: '', categorie: 'adulte' });
  const [enfant, setEnfant] = useState<{ prenom: string; annee: string }>({ prenom: '', annee: '' });
  const [texteDictee, setTexteDictee] = useState('');
  const [dictee, setDictee] = useState<Lecture<Dictee & { texte: string }> | null>(null);
  const [annonces, setAnnonces] = useState(0);
  // The joining panel of an household prepared elsewhere hides the rest of the step.
  const [rejoindre, setRejoindre] = useState(false);
  const courante = new Date().getFullYear();
  const x = t.miseEnPlace.foyer;

  const creer = async (m: Membre) => {
    try {
      const id = await api.enregistrerMembre<number>(m);
      await relire();
      return id;
    } catch (e) {
      signaler(e);
      return null;
    }
  };
  const enregistrer = async (m: Membre) => {
    await creer(m);
  };
  const ajouterCategorie = async (categorie: Categorie, prenom?: string, annee: number | null = null) => {
    const nom = prenom?.trim() || nomParDefaut(categorie === 'bebe' ? 'enfant' : categorie, t.foyer.categories[categorie === 'bebe' ? 'enfant' : categorie], membres);
    const id = await creer({ ...nouveauMembre(nom, categorie), annee_naissance: annee });
    if (id !== null && (categorie === 'enfant' || categorie === 'bebe')) setChoisi(id);
  };
  const retirer = async (m: Membre) => {
    if (!(await confirmer(t.foyer.membres.supprimerTexte(m.prenom), { titre: t.foyer.membres.supprimerTitre, ok: t.commun.supprimer, danger: true }))) return;
    try {
      await api.supprimerMembre(m.id);
      if (choisi === m.id) setChoisi(null);
    } catch (e) {
      signaler(e);
    }
    await relire();
  };

  const enfants = membres.filter((m) => ENFANTS.includes(m.categorie));
  const sansAnnee = membres.filter((m) => ENFANTS.includes(m.categorie) && m.annee_naissance === null).length;
  const manqueEnfants = Math.max(0, annonces - membres.filter((m) => ENFANTS.includes(m.categorie)).length);

  useActionPrincipale(
    phase === 'membres'
      ? {
          libelle: membres.length ? t.miseEnPlace.continuer : x.continuerSans,
          desactive: sansAnnee > 0,
          agir: async () => {
            setBilan(await lire(() => api.bilanEquipement<{ niveau: number; indispensables: number; indispensables_couverts: number }>(), 'bilan_equipement'));
            setPhase('bilan');
            return false;
          },
        }
      : { libelle: t.miseEnPlace.continuer, agir: async () => true, retour: () => setPhase('membres') },
    [phase, membres.length, sansAnnee],
  );

  if (phase === 'bilan') {
    return (
      <div className="etape-foyer bilan">
        <h3>{x.ouEnEst}</h3>
        {bilan?.etat === 'ok' && (
          <NiveauPreparation niveau={bilan.valeur.niveau} couverts={bilan.valeur.indispensables_couverts} total={bilan.valeur.indispensables} />
        )}
        {bilan?.etat === 'absente' && <NoteAVenir quoi={x.bilan} />}
        {bilan?.etat === 'erreur' && <p className="bandeau alerte" role="alert">{bilan.texte}</p>}
        <h3>{x.priorites}</h3>
        <CoursesPrioritaires limite={3} />
        <p className="discret">{x.listeComplete}</p>
      </div>
    );
  }

  const interpreter = async () => {
    const texte = texteDictee.trim();
    if (!texte) return;
    const r = await lire(() => apiAides.interpreterFoyer<Dictee>(texte), 'interpreter_foyer_dicte');
    setDictee(r.etat === 'ok' ? { etat: 'ok', valeur: { ...r.valeur, texte } } : r);
  };
  const ajouterDictee = async (d: Dictee) => {
    const m = manquants(d, membres);
    let liste = membres;
    for (const [categorie, n] of [['adulte', m.adultes], ['animal', m.animaux]] as const) {
      for (let i = 0; i < n; i++) {
        const nom = nomParDefaut(categorie, t.foyer.categories[categorie], liste);
        try {
          await api.enregistrerMembre({ ...nouveauMembre(nom, categorie) });
          liste = [...liste, nouveauMembre(nom, categorie)];
        } catch (e) {
          signaler(e);
        }
      }
    }
    setAnnonces((d.enfants ?? 0) + (d.bebes ?? 0));
    setDictee(null);
    await relire();
  };

  const adultesEtAnimaux = membres.filter((m) => m.categorie === 'adulte' || m.categorie === 'animal');
  return (
    <div className="etape-foyer">
      <DejaPrepare rejoindre={setRejoindre} />
      <div className="etape-foyer-saisie" hidden={rejoindre}>
        <p>{x.question}</p>
        <div className="dictee-foyer">
          <label>
            {x.dictee}
            <ChampVocal ligne remplacer valeur={texteDictee} placeholder={x.exemple} changer={setTexteDictee} onKeyDown={(e) => e.key === 'Enter' && void interpreter()} />
          </label>
          <button type="button" disabled={!texteDictee.trim()} onClick={() => void interpreter()}>{t.commun.valider}</button>
          {dictee?.etat === 'absente' && <NoteAVenir quoi={x.dicteeNote} />}
          {dictee?.etat === 'erreur' && <p className="alerte-texte" role="alert">{dictee.texte}</p>}
          {dictee?.etat === 'ok' && (() => {
            const d = dictee.valeur;
            const m = manquants(d, membres);
            const liste = [
              ...(m.adultes ? [x.compte(m.adultes, t.foyer.categories.adulte.toLocaleLowerCase())] : []),
              ...(m.animaux ? [x.compte(m.animaux, t.foyer.categories.animal.toLocaleLowerCase())] : []),
            ];
            return (
              <div className="reponse-dictee bandeau">
                <p>{x.phrase(d.texte)}</p>
                <p>{liste.length ? x.aAjouter(liste.join(', ')) : x.complet}</p>
                {m.enfants > 0 && <p>{x.enfantsAAjouter(m.enfants)}</p>}
                {d.a_preciser?.length ? <p>{x.aPreciser(d.a_preciser.join(', '))}</p> : null}
                <div className="actions">
                  <button type="button" className="principal" onClick={() => void ajouterDictee(d)}>{t.commun.ajouter}</button>
                  <button type="button" onClick={() => setDictee(null)}>{t.commun.fermer}</button>
                </div>
              </div>
            );
          })()}
        </div>

        <Figurines
          membres={membres}
          avatars={avatars}
          photos={photos}
          choisi={choisi}
          choisir={setChoisi}
          ajouter={(c) => ajouterCategorie(c)}
          enregistrer={enregistrer}
          retirer={retirer}
          relirePhotos={() => setVersionPhotos((v) => v + 1)}
        />

        <details open={nommer} onToggle={(e) => setNommer((e.target as HTMLDetailsElement).open)}>
          <summary>{x.nommer}</summary>
          <ul className="liste-rapide">
            {adultesEtAnimaux.map((m) => (
              <li key={m.id}>
                <ChampPrenom membre={m} enregistrer={enregistrer} />
                <span className="discret">{t.foyer.categories[m.categorie]}</span>
                <button type="button" aria-label={x.retirer(m.prenom)} onClick={() => void retirer(m)}>✕</button>
              </li>
            ))}
          </ul>
          <div className="actions">
            <input value={ajout.prenom} placeholder={x.prenomOuAnimal} aria-label={x.prenomOuAnimal} onChange={(e) => setAjout({ ...ajout, prenom: e.target.value })} />
            <Liste value={ajout.categorie} aria-label={t.foyer.fiche.categorie} onChange={(e) => setAjout({ ...ajout, categorie: e.target.value as 'adulte' | 'animal' })}>
              <option value="adulte">{t.foyer.categories.adulte}</option>
              <option value="animal">{t.foyer.categories.animal}</option>
            </Liste>
            <button
              type="button"
              onClick={async () => {
                await ajouterCategorie(ajout.categorie, ajout.prenom);
                setAjout({ prenom: '', categorie: ajout.categorie });
              }}
            >
              {t.commun.ajouter}
            </button>
          </div>
        </details>

        <section className="enfants-foyer">
          <h3>{x.enfants}</h3>
          <p className="discret">{x.enfantsExplication}</p>
          {manqueEnfants > 0 && <p className="bandeau">{x.enfantsAAjouter(manqueEnfants)}</p>}
          <ul className="liste-rapide">
            {enfants.map((m) => {
              const age = ageMembre(m.annee_naissance, courante);
              return (
                <li key={m.id}>
                  <ChampPrenom membre={m} enregistrer={enregistrer} />
                  <Liste
                    value={m.annee_naissance ?? ''}
                    aria-label={`${x.anneeNaissance} · ${m.prenom}`}
                    onChange={(e) => {
                      const a = Number(e.target.value);
                      if (a) void enregistrer({ ...m, annee_naissance: a, categorie: categorieEnfant(a, courante) });
                    }}
                  >
                    <option value="">{x.anneeNaissance}</option>
                    {anneesOffertes(courante, m.annee_naissance).map((a) => <option key={a} value={a}>{a}</option>)}
                  </Liste>
                  <button type="button" aria-label={x.retirer(m.prenom)} onClick={() => void retirer(m)}>✕</button>
                  <small className={age === null ? 'alerte-texte' : 'discret'}>
                    {age === null ? t.foyer.membres.anneeManquante : `${t.foyer.tranches.age(age)} · ${t.foyer.tranches.sac[trancheMembre(m, courante)]}`}
                  </small>
                </li>
              );
            })}
          </ul>
          <div className="actions">
            <input value={enfant.prenom} placeholder={x.prenomFacultatif} aria-label={x.prenomFacultatif} onChange={(e) => setEnfant({ ...enfant, prenom: e.target.value })} />
            <Liste value={enfant.annee} aria-label={x.anneeNaissance} onChange={(e) => setEnfant({ ...enfant, annee: e.target.value })}>
              <option value="">{x.anneeNaissance}</option>
              {anneesOffertes(courante, null).map((a) => <option key={a} value={a}>{a}</option>)}
            </Liste>
            <button
              type="button"
              disabled={enfant.annee === ''}
              onClick={async () => {
                const a = Number(enfant.annee);
                await ajouterCategorie(categorieEnfant(a, courante), enfant.prenom, a);
                setEnfant({ prenom: '', annee: '' });
              }}
            >
              {x.ajouterEnfant}
            </button>
          </div>
          {sansAnnee > 0 && <p className="alerte-texte">{x.sansAnnee(sansAnnee)}</p>}
        </section>

        {membres.length > 0 && <BesoinsFoyer membres={membres} />}
        <p className="discret">{x.noteSuite}</p>
      </div>
    </div>
  );
}
