// The household and its bags, drawn as people with their bags at their feet:
// adults first, then the others oldest first; an adult's light bag on the
// left and full bag on the right, a child's one bag, a baby none.
import { useEffect, useMemo, useState } from 'react';
import { api } from '../../../client/api';
import { imageOuNeutre } from '../../../images/images';
import { t } from '../../../langues';
import { Figure, usePhotos } from '../Figure';
import {
  apparenceAvatar, dessinSac, etatSac, ordreRangee, volumeParDefaut, type Avatar, type EtatPret, type Membre, type Sac,
} from '../regles-foyer';

type Props = {
  sacs: readonly Sac[];
  actif?: number | null;
  actifLeger?: boolean;
  choisir: (membreId: number, leger: boolean) => void;
  ajouter?: (membreId: number, leger: boolean) => void;
  compact?: boolean;
};

// An empty bag: the outline of a backpack in dots, in the theme's colour, so
// that it reads as a bag still to fill rather than a missing picture.
function ContourSac() {
  return (
    <svg className="contour-sac" viewBox="0 0 44 56" fill="none" stroke="currentColor" strokeWidth="2" strokeDasharray="3 3" strokeLinecap="round">
      <path d="M15 12 Q22 4 29 12" />
      <rect x="7" y="12" width="30" height="40" rx="7" />
      <rect x="12" y="32" width="20" height="14" rx="3" />
    </svg>
  );
}

// The accessible texts of one person of the row.
export function libellesPersonne(
  prenom: string, tranche: string, porteur: string | null, complet: EtatPret, leger: EtatPret | null,
): string {
  const r = t.foyer.rangee;
  const sorte = (leg: boolean) => (leg ? t.foyer.sacs.leger : t.foyer.sacs.complet).toLocaleLowerCase();
  if (tranche === 'bebe') return porteur ? r.affairesChez(prenom, porteur) : r.sansPorteur(prenom);
  if (tranche === 'adulte' && leger) {
    const une = (e: EtatPret, leg: boolean) => (e.vide || !e.commence ? r.encoreVide(prenom, sorte(leg)) : r.pret(prenom, sorte(leg), e.pourcent));
    return `${une(leger, true)}${r.joint}${une(complet, false)}`;
  }
  return complet.vide || !complet.commence ? r.sacVide(prenom) : r.sacPret(prenom, complet.pourcent);
}

export function RangeeSacs({ sacs, actif = null, actifLeger = false, choisir, ajouter, compact = false }: Props) {
  const [avatars, setAvatars] = useState<Avatar[] | null>(null);
  const [legers, setLegers] = useState<Map<number, Sac> | null>(null);
  const membres = useMemo(() => sacs.map((s) => s.membre), [sacs]);
  const cle = sacs.map((s) => `${s.membre.id}:${s.articles.length}:${s.articles.filter((a) => a.present).length}`).join(',');

  useEffect(() => {
    let vivant = true;
    const lireAvatars = () => api.avatars<Avatar[]>().then((a) => vivant && setAvatars(a), () => vivant && setAvatars((x) => x ?? []));
    void lireAvatars();
    window.addEventListener('kavelo:avatars', lireAvatars);
    return () => {
      vivant = false;
      window.removeEventListener('kavelo:avatars', lireAvatars);
    };
  }, []);

  useEffect(() => {
    let vivant = true;
    const adultes = sacs.filter((s) => s.tranche === 'adulte');
    Promise.all(adultes.map((s) => api.sac<Sac | null>(s.membre.id, true)))
      .then((r) => {
        if (!vivant) return;
        const m = new Map<number, Sac>();
        r.forEach((s, i) => s && m.set(adultes[i].membre.id!, s));
        setLegers(m);
      })
      // Light bags that cannot be read are drawn as empty.
      .catch(() => vivant && setLegers(new Map()));
    return () => {
      vivant = false;
    };
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [cle]);

  const ids = useMemo(() => membres.flatMap((m) => (m.id === null ? [] : [m.id])), [membres]);
  const photos = usePhotos(ids);
  if (!avatars) return null;
  const apparences = apparenceAvatar(membres, avatars);
  const ordre = ordreRangee(membres as Membre[]);
  if (ordre.length === 0) return null;
  const r = t.foyer.rangee;
  const sorte = (leg: boolean) => (leg ? t.foyer.sacs.leger : t.foyer.sacs.complet).toLocaleLowerCase();
  const vide = (e: EtatPret) => e.vide || !e.commence;

  const dessinerSac = (m: Membre, sac: Sac | null, leger: boolean, couleur: string) => {
    const e = sac ? etatSac(sac) : { pourcent: 0, etat: 'rouge' as const, vide: true, commence: false };
    const adulte = sac?.tranche === 'adulte' || (!sac && leger);
    const prenom = m.prenom;
    const volume = sac?.volume_l ?? volumeParDefaut(sac?.tranche ?? 'adulte', leger);
    let libelle: string;
    if (!vide(e)) libelle = adulte ? r.pret(prenom, sorte(leger), e.pourcent) : r.sacPret(prenom, e.pourcent);
    else if (ajouter) libelle = adulte && !leger ? r.ajouter(prenom, sorte(false)) : r.ajouter(prenom, adulte ? sorte(true) : r.sorteSac);
    else libelle = adulte ? r.encoreVide(prenom, sorte(leger)) : r.sacVide(prenom);
    const actifIci = actif === m.id && actifLeger === leger;
    return (
      <button
        type="button"
        className={`sac-rangee${vide(e) ? ' vide' : ''}${actifIci ? ' actif' : ''}`}
        aria-label={libelle}
        title={libelle}
        onClick={() => (vide(e) && ajouter ? ajouter(m.id!, leger) : choisir(m.id!, leger))}
      >
        {vide(e) ? (
          <span className="sac-pointille" aria-hidden="true">
            <ContourSac />
            {ajouter && <span className="plus">+</span>}
          </span>
        ) : (
          <>
            <img src={imageOuNeutre('sacs', `${dessinSac(volume)}-${couleur}`)} alt="" />
            <span className={`pastille ${e.etat}`} aria-hidden="true" />
          </>
        )}
      </button>
    );
  };

  const uneVideAjoutable = ajouter && ordre.some((m) => {
    const sac = sacs.find((s) => s.membre.id === m.id)!;
    if (sac.tranche === 'bebe') return false;
    if (vide(etatSac(sac))) return true;
    if (sac.tranche !== 'adulte') return false;
    const leger = legers?.get(m.id!);
    return !leger || vide(etatSac(leger));
  });

  return (
    <figure className={`rangee-sacs${compact ? ' compacte' : ''}`} aria-label={r.aria}>
      <ul>
        {ordre.map((m) => {
          const sac = sacs.find((s) => s.membre.id === m.id)!;
          const apparence = apparences.get(m.id!);
          if (!apparence) return null;
          const complet = etatSac(sac);
          const leger = sac.tranche === 'adulte' ? legers?.get(m.id!) ?? null : null;
          const etatLeger = sac.tranche === 'adulte' ? (leger ? etatSac(leger) : { pourcent: 0, etat: 'rouge' as const, vide: true, commence: false }) : null;
          const titre = libellesPersonne(m.prenom, sac.tranche, sac.porteur?.prenom ?? null, complet, etatLeger);
          const couleur = apparence.couleur;
          return (
            <li key={m.id} className={`personne-rangee ${sac.tranche}`} title={titre} aria-label={titre}>
              <div className="sacs-pieds">
                {sac.tranche === 'adulte' && dessinerSac(m, leger, true, couleur)}
                <Figure personnage={apparence.personnage} photo={photos.get(m.id!) ?? null} avecSac />
                {sac.tranche !== 'bebe' && dessinerSac(m, sac, false, couleur)}
              </div>
              <span className="prenom">{m.prenom}</span>
              <span className="pourcents">
                {sac.tranche === 'bebe'
                  ? sac.porteur?.prenom ?? r.sansPorteurCourt
                  : etatLeger
                    ? r.deux(etatLeger.pourcent, complet.pourcent)
                    : r.pourcent(complet.pourcent)}
              </span>
            </li>
          );
        })}
      </ul>
      {!compact && (
        <figcaption>
          {uneVideAjoutable && <p>{r.pointille}</p>}
          <p>{r.titre}</p>
          <ul className="legende">
            {(['rouge', 'orange', 'vert'] as const).map((c) => (
              <li key={c}><span className={`pastille ${c}`} aria-hidden="true" /> {r.legende[c]}</li>
            ))}
          </ul>
        </figcaption>
      )}
    </figure>
  );
}
