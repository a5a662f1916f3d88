// The member form: photo, fields and avatar, saved by itself 800 ms after the
// last change, when the page is hidden and when the form closes; one save at
// a time. A save sends the member, then the avatar if its choice changed,
// then the photo if it changed; each part counts as saved only once its own
// command succeeded, so a failed photo is sent again at the next save.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { systeme } from '../../appareil/appareil';
import { api } from '../../client/api';
import { useTerritoire } from '../../client/territoire';
import { toucheEntreeFormulaire } from '../../composants/autoEnregistrement';
import { Liste } from '../../composants/Liste';
import { ErreurPreparation, reduireCarre } from '../../composants/preparationImage';
import { texteErreur } from '../../coquille';
import { formats, t } from '../../langues';
import { ChoixAvatar } from './ChoixAvatar';
import { initiale } from './Figure';
import { LB_KG, lireNombre } from './mesures';
import { useDeclencheursSauvegarde } from './sauvegarde';
import {
  ageMembre, ANNEE_MIN, anneeValide, apparenceAvatar, besoinAnnee, CATEGORIES, groupeDe, MODELES, POIDS_MAX_KG, raisonPoids, trancheMembre,
  type Avatar, type Categorie, type Membre,
} from './regles-foyer';
import { ChampVocal } from '../../composants/BoutonDictee';

type Champs = {
  prenom: string;
  categorie: Categorie;
  annee: string;
  poids: string;
  traitements: string;
  allergies: string;
  notes: string;
};

type Photo = { etat: 'inchangee' } | { etat: 'nouvelle'; blob: Blob; apercu: string } | { etat: 'retiree' };

function champsDe(m: Membre, imperial: boolean): Champs {
  const poids = m.poids_kg === null ? '' : imperial ? formats.nombre(m.poids_kg / LB_KG, 1) : formats.nombre(m.poids_kg, 2);
  return {
    prenom: m.prenom, categorie: m.categorie, annee: m.annee_naissance === null ? '' : String(m.annee_naissance), poids,
    traitements: m.traitements, allergies: m.allergies, notes: m.notes,
  };
}

// The record sent, from the fields; weights typed in pounds are stored in kilograms.
export function membreDesChamps(c: Champs, id: number | null, base: Membre, imperial: boolean): Membre {
  const n = lireNombre(c.poids);
  const poids = n === null || Number.isNaN(n) || n < 0 ? null : imperial ? Math.round(n * LB_KG * 100) / 100 : n;
  return {
    ...base, id, prenom: c.prenom.trim(), categorie: c.categorie,
    annee_naissance: c.annee.trim() === '' ? null : Number(c.annee.trim()), poids_kg: poids,
    traitements: c.traitements, allergies: c.allergies, notes: c.notes,
  };
}

export function estPrete(c: Champs, imperial = false): boolean {
  if (c.prenom.trim() === '' || raisonPoids(c.poids, imperial) !== null) return false;
  if (c.annee.trim() === '') return !besoinAnnee(c.categorie);
  return anneeValide(c.annee);
}

const cleChamps = (c: Champs) => JSON.stringify(c);

// A save's outcome: done (or nothing to do), the form not ready, or refused.
export type Issue = 'ok' | 'pas-pret' | 'echec';

export function FicheMembre({ membre, membres, avatars, photoStockee, fermer }: {
  membre: Membre;
  membres: readonly Membre[];
  avatars: readonly Avatar[] | null;
  photoStockee: string | null;
  fermer: (change: boolean) => void;
}) {
  const territoire = useTerritoire();
  const imperial = territoire.unites === 'imperial';
  const initiaux = useMemo(() => champsDe(membre, imperial), [membre, imperial]);
  const [champs, setChamps] = useState<Champs>(initiaux);
  const [choixAvatar, setChoixAvatar] = useState<{ modele: string; couleur: string } | null>(null);
  const [photo, setPhoto] = useState<Photo>({ etat: 'inchangee' });
  const [versionPhoto, setVersionPhoto] = useState(0);
  const [aUnePhoto, setAUnePhoto] = useState(photoStockee !== null);
  const [erreurPhoto, setErreurPhoto] = useState<string | null>(null);
  const [etat, setEtat] = useState<null | 'enCours' | 'enregistre'>(null);
  const [erreur, setErreur] = useState<string | null>(null);

  const id = useRef<number | null>(membre.id);
  const membreEnvoye = useRef<string | null>(membre.id === null ? null : cleChamps(initiaux));
  const avatarEnvoye = useRef('');
  const photoEnvoyee = useRef(0);
  const chaine = useRef<Promise<Issue>>(Promise.resolve('ok'));
  const annuler = useRef<() => void>(() => {});
  const monte = useRef(true);
  const change = useRef(false);
  const courant = useRef({ champs, choixAvatar, photo, versionPhoto });
  courant.current = { champs, choixAvatar, photo, versionPhoto };
  useEffect(() => () => {
    monte.current = false;
  }, []);
  useEffect(() => () => {
    if (photo.etat === 'nouvelle') URL.revokeObjectURL(photo.apercu);
  }, [photo]);

  const cleAvatar = (c: { modele: string; couleur: string } | null) => (c ? `${c.modele}|${c.couleur}` : '');
  const differeDuDernier = () => {
    const c = courant.current;
    return (
      cleChamps(c.champs) !== membreEnvoye.current || cleAvatar(c.choixAvatar) !== avatarEnvoye.current ||
      c.versionPhoto !== photoEnvoyee.current
    );
  };
  const differeDuDepart = () => {
    const c = courant.current;
    return cleChamps(c.champs) !== cleChamps(initiaux) || c.choixAvatar !== null || c.versionPhoto !== 0;
  };

  const sauver = useCallback((force: boolean): Promise<Issue> => {
    annuler.current();
    chaine.current = chaine.current.then(async () => {
      const c = courant.current;
      const nouveau = id.current === null;
      if (!estPrete(c.champs, imperial)) return 'pas-pret';
      if (!(force && nouveau) && !differeDuDernier()) return 'ok';
      if (!force && !differeDuDepart()) return 'ok';
      if (monte.current) setEtat('enCours');
      try {
        const cle = cleChamps(c.champs);
        if (nouveau || cle !== membreEnvoye.current) {
          const r = await api.enregistrerMembre<number>(membreDesChamps(c.champs, id.current, membre, imperial));
          id.current = r;
          membreEnvoye.current = cle;
          change.current = true;
        }
        const cleA = cleAvatar(c.choixAvatar);
        if (c.choixAvatar && cleA !== avatarEnvoye.current) {
          await api.definirAvatar({ membre_id: id.current, modele: c.choixAvatar.modele, origine: c.choixAvatar.couleur });
          avatarEnvoye.current = cleA;
          window.dispatchEvent(new CustomEvent('kavelo:avatars'));
        }
        if (c.versionPhoto !== photoEnvoyee.current) {
          if (c.photo.etat === 'nouvelle') {
            await api.definirPhotoMembre(id.current!, c.photo.blob);
            if (monte.current) setAUnePhoto(true);
          } else if (c.photo.etat === 'retiree') {
            await api.supprimerPhotoMembre(id.current);
            if (monte.current) setAUnePhoto(false);
          }
          photoEnvoyee.current = c.versionPhoto;
          change.current = true;
        }
        if (monte.current) {
          setEtat('enregistre');
          setErreur(null);
        }
        return 'ok';
      } catch (e) {
        if (monte.current) {
          setEtat(null);
          setErreur(texteErreur(e));
        }
        return 'echec';
      }
    });
    return chaine.current;
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [membre, imperial]);

  annuler.current = useDeclencheursSauvegarde(() => sauver(false), differeDuDepart() && differeDuDernier(), [champs, choixAvatar, versionPhoto]);

  // A refused save keeps the form open with its error: nothing picked is dropped.
  const fermerFiche = async () => {
    if ((await sauver(false)) !== 'echec') fermer(change.current);
  };
  const enregistrer = async () => {
    if ((await sauver(true)) === 'ok') fermer(true);
  };

  const maj = (patch: Partial<Champs>) => setChamps((c) => ({ ...c, ...patch }));

  // ------------------------------------------------------------ photo
  const choisirFichier = async (fichier: File | undefined) => {
    if (!fichier) return;
    setErreurPhoto(null);
    try {
      const blob = await reduireCarre(fichier, 480, 0.85);
      setPhoto({ etat: 'nouvelle', blob, apercu: URL.createObjectURL(blob) });
      setVersionPhoto((v) => v + 1);
    } catch (e) {
      setErreurPhoto(e instanceof ErreurPreparation ? t.photoMembre.reductionImpossible : texteErreur(e));
    }
  };
  const retirerPhoto = () => {
    setErreurPhoto(null);
    if (aUnePhoto) setPhoto({ etat: 'retiree' });
    else setPhoto({ etat: 'inchangee' });
    setVersionPhoto((v) => v + 1);
  };
  const apercu = photo.etat === 'nouvelle' ? photo.apercu : photo.etat === 'retiree' ? null : aUnePhoto ? photoStockee : null;

  // ------------------------------------------------------------ avatar
  const courante = new Date().getFullYear();
  const annee = anneeValide(champs.annee) ? Number(champs.annee) : null;
  const brouillon: Membre = { ...membre, id: membre.id ?? -1, categorie: champs.categorie, annee_naissance: annee };
  const liste = membre.id === null ? [...membres, brouillon] : membres.map((m) => (m.id === membre.id ? brouillon : m));
  const apparence = avatars ? apparenceAvatar(liste, avatars, courante).get(brouillon.id!) ?? null : null;
  const tranche = trancheMembre(brouillon, courante);
  const groupe = groupeDe(tranche);
  const modele = choixAvatar && MODELES[groupe].includes(choixAvatar.modele) ? choixAvatar.modele : apparence?.modele ?? MODELES[groupe][0];
  const couleur = choixAvatar?.couleur ?? apparence?.couleur ?? 'olive';
  const age = ageMembre(annee, courante);
  const choisir = (m: string, c: string) => setChoixAvatar({ modele: m, couleur: c });

  const f = t.foyer.fiche;
  const besoin = besoinAnnee(champs.categorie);
  const aideAnnee = age === null ? f.anneeAide : t.foyer.tranches.sac[tranche];
  // A complete year outside the range, or a weight that is no weight, says why beside its field.
  const anneeRefusee = champs.annee.length === 4 && !anneeValide(champs.annee, courante);
  const poidsRefuse = raisonPoids(champs.poids, imperial);
  const labelFichier = aUnePhoto || photo.etat === 'nouvelle'
    ? t.photoMembre.changer
    : systeme.ios ? t.photoMembre.depuisPhotos : systeme.android ? t.photoMembre.depuisGalerie : t.photoMembre.choisir;

  return (
    <form
      className="fiche-membre carte"
      aria-label={membre.id === null ? f.nouveau : f.titre(membre.prenom)}
      onSubmit={(e) => {
        e.preventDefault();
        void enregistrer();
      }}
      onKeyDown={toucheEntreeFormulaire}
    >
      <h2>{membre.id === null && id.current === null ? f.nouveau : f.titre(champs.prenom.trim() || membre.prenom)}</h2>
      <div className="bloc-photo">
        {apercu ? (
          <img className="photo-membre" src={apercu} alt={t.photoMembre.photoDe(champs.prenom)} />
        ) : (
          <span className="initiale" aria-hidden="true">{initiale(champs.prenom)}</span>
        )}
        <div className="actions">
          {systeme.mobile && (
            <label className="bouton">
              {t.photoMembre.prendre}
              <input type="file" accept="image/*" capture="user" hidden onChange={(e) => void choisirFichier(e.target.files?.[0])} />
            </label>
          )}
          <label className="bouton">
            {labelFichier}
            <input
              type="file"
              accept="image/jpeg,image/png,image/webp,image/*"
              hidden
              onChange={(e) => {
                void choisirFichier(e.target.files?.[0]);
                e.target.value = '';
              }}
            />
          </label>
          {apercu && <button type="button" onClick={retirerPhoto}>{t.photoMembre.retirer}</button>}
        </div>
        <p className="discret">{t.photoMembre.aide}</p>
        {erreurPhoto && <p className="alerte-texte" role="alert">{erreurPhoto}</p>}
      </div>

      <div className="champs">
        <label>
          {f.prenom}
          <input required value={champs.prenom} onChange={(e) => maj({ prenom: e.target.value })} autoComplete="off" />
        </label>
        <label>
          {f.categorie}
          <Liste value={champs.categorie} onChange={(e) => maj({ categorie: e.target.value as Categorie })} aria-label={f.categorie}>
            {CATEGORIES.map((c) => <option key={c} value={c}>{t.foyer.categories[c]}</option>)}
          </Liste>
        </label>
        <label>
          {f.annee}
          <input
            inputMode="numeric"
            pattern="(19|20)[0-9]{2}"
            required={besoin}
            value={champs.annee}
            onChange={(e) => maj({ annee: e.target.value.replace(/[^0-9]/g, '').slice(0, 4) })}
            aria-invalid={anneeRefusee}
          />
          {anneeRefusee && <small className="raison-saisie" role="alert">{f.raisonAnnee(String(ANNEE_MIN), String(courante))}</small>}
          {!anneeRefusee && (besoin || age !== null) && <small className="aide">{aideAnnee}</small>}
        </label>
        <label>
          {imperial ? f.poidsLb : f.poidsKg}
          <input inputMode="decimal" value={champs.poids} onChange={(e) => maj({ poids: e.target.value })} aria-invalid={poidsRefuse !== null} />
          {poidsRefuse && (
            <small className="raison-saisie" role="alert">
              {poidsRefuse === 'nombre' ? f.raisonPoids : f.raisonPoidsTrop(imperial ? `${Math.round(POIDS_MAX_KG / 0.45359237)} lb` : `${POIDS_MAX_KG} kg`)}
            </small>
          )}
        </label>
      </div>

      {avatars && (
        <ChoixAvatar groupe={groupe} modele={modele} couleur={couleur} tranche={tranche} age={age} photo={apercu} choisir={choisir} />
      )}

      <div className="champs larges">
        <label>
          {f.traitements}
          <ChampVocal rows={2} valeur={champs.traitements} changer={(v) => maj({ traitements: v })} />
        </label>
        <label>
          {f.allergies}
          <ChampVocal rows={2} valeur={champs.allergies} changer={(v) => maj({ allergies: v })} />
        </label>
        <label>
          {f.notes}
          <ChampVocal rows={2} valeur={champs.notes} changer={(v) => maj({ notes: v })} />
        </label>
      </div>

      {etat === 'enCours' && <p className="ligne-enregistrement">{t.commun.enregistrementEnCours}</p>}
      {etat === 'enregistre' && !erreur && <p className="ligne-enregistrement">{t.commun.enregistreAuto}</p>}
      {erreur && <p className="bandeau alerte" role="alert">{erreur}</p>}
      <div className="actions">
        <button type="button" onClick={() => void fermerFiche()}>{t.commun.fermer}</button>
        <button type="submit" className="principal" disabled={!estPrete(champs, imperial)}>{t.commun.enregistrer}</button>
      </div>
    </form>
  );
}
