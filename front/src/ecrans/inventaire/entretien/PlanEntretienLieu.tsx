// The upkeep plan of one place: the twelve-month timeline, the ranked list,
// the undated group, the warranties and the gestures done with their
// certificates.
import { useCallback, useEffect, useMemo, useState } from 'react';
import { apiObjets, apiSites } from '../../../client/api';
import { texteErreur } from '../../../coquille';
import { formats, t } from '../../../langues';
import { libelleGenre } from '../../../langues/libelles';
import { libellePiece } from '../CaveVin';
import type { Lieu } from '../regles-cave';
import { libelleGeste, libelleQuoi, LigneEntretien } from './LigneEntretien';
import {
  frise, garantiesSuivies, jourIso, separerSansDate, urgent, type EntretienFait, type EntretienPrevu, type ObjetGarantie,
} from './regles-entretien';
import './entretien.css';

const MAX_PAR_COLONNE = 4;

type Donnees = { plan: EntretienPrevu[]; faits: EntretienFait[]; objets: ObjetGarantie[] };

export function PlanEntretienLieu({ habitation, change }: { habitation: Lieu; change?: () => void }) {
  const [donnees, setDonnees] = useState<Donnees | null>(null);
  const [erreur, setErreur] = useState<string | null>(null);
  const [ouvert, setOuvert] = useState<string | null>(null);
  const [images, setImages] = useState<Record<number, string | null>>({});
  const id = habitation.id;

  const recharger = useCallback(async () => {
    try {
      const [plan, faits, objets] = await Promise.all([
        apiSites.planEntretien<EntretienPrevu[]>(id),
        apiSites.entretiensFaits<EntretienFait[]>(id),
        apiObjets.objets<ObjetGarantie[]>(id, false).catch(() => []),
      ]);
      setDonnees({ plan, faits, objets });
      setErreur(null);
    } catch (e) {
      setErreur(texteErreur(e));
    }
  }, [id]);
  useEffect(() => {
    void recharger();
  }, [recharger]);

  const aujourdhui = jourIso();
  const plan = donnees?.plan ?? [];
  const colonnes = useMemo(() => frise(plan, aujourdhui), [plan, aujourdhui]);
  const { dates, sansDate } = useMemo(() => separerSansDate(plan), [plan]);
  const garanties = useMemo(() => garantiesSuivies(donnees?.objets ?? [], aujourdhui), [donnees, aujourdhui]);
  const nomsObjets = useMemo(() => new Map((donnees?.objets ?? []).map((o) => [o.id, o])), [donnees]);
  const e = t.entretien;

  const cle = (i: EntretienPrevu) => `${i.objet_id ?? 'lieu'}:${i.geste}`;
  const fini = () => {
    setOuvert(null);
    void recharger();
    change?.();
  };
  const ligne = (i: EntretienPrevu) => (
    <LigneEntretien key={cle(i)} item={i} piece={libellePiece(habitation, i.piece_uid)} ouvert={ouvert === cle(i)}
      ouvrir={() => setOuvert(cle(i))} fermer={() => setOuvert(null)} fini={fini} />
  );
  const voir = async (f: EntretienFait) => {
    try {
      const url = await apiSites.attestation(f.id);
      setImages((m) => ({ ...m, [f.id]: url }));
    } catch (err) {
      setErreur(texteErreur(err));
    }
  };

  return (
    <section className="plan-entretien-lieu" aria-label={e.titre}>
      <h2>{e.titre}</h2>
      <p className="discret">{e.intro}</p>
      {erreur && <p className="alerte-texte" role="alert">{erreur}</p>}
      {!donnees && !erreur && <p className="chargement">{e.lecture}</p>}
      {donnees && plan.length === 0 && <p className="vide">{e.rien}</p>}
      {plan.length > 0 && (
        <div className="frise-entretien" aria-label={e.frise}>
          <h3>{e.frise}</h3>
          <ol>
            {colonnes.map((c, n) => (
              <li key={c.cle} className={c.cle === 'retard' ? 'colonne-retard' : ''}>
                <span className="mois">
                  {c.mois === null ? e.enRetard : new Date(Date.UTC(c.annee!, c.mois, 1)).toLocaleDateString(formats.locale, {
                    month: 'short', ...(n === 1 || c.mois === 0 ? { year: 'numeric' } : {}), timeZone: 'UTC',
                  })}
                </span>
                {c.items.slice(0, MAX_PAR_COLONNE).map((i) => (
                  <span key={cle(i)} className={`pastille${urgent(i) ? ' urgent' : ''}`}
                    title={e.infobulle(libelleQuoi(i), libelleGeste(i), formats.dateJour(i.prochain_le!))}>
                    {libelleQuoi(i)}
                  </span>
                ))}
                {c.items.length > MAX_PAR_COLONNE && <span className="plus">{e.plus(c.items.length - MAX_PAR_COLONNE)}</span>}
              </li>
            ))}
          </ol>
        </div>
      )}
      {dates.length > 0 && <ul className="liste-entretien">{dates.map(ligne)}</ul>}
      {sansDate.length > 0 && (
        <details className="sans-date" open={dates.length === 0}>
          <summary>{e.sansDateGroupe(sansDate.length)}</summary>
          <p className="discret">{e.sansDateAide}</p>
          <ul className="liste-entretien">{sansDate.map(ligne)}</ul>
        </details>
      )}
      {garanties.length > 0 && (
        <details className="garanties" open>
          <summary>{e.garanties(garanties.length)}</summary>
          <ul>
            {garanties.map((o) => (
              <li key={o.id ?? o.nom}>
                <strong>{o.nom.trim() || libelleGenre(t, o.genre)}</strong>
                {libellePiece(habitation, o.piece_uid) && <span className="discret"> — {libellePiece(habitation, o.piece_uid)}</span>}
                {' · '}
                {o.garantie_jusquau! < aujourdhui ? e.garantieFinie(formats.dateJour(o.garantie_jusquau!)) : e.garantieJusquau(formats.dateJour(o.garantie_jusquau!))}
                {o.acquis_le && <span className="discret"> · {e.achat(formats.dateJour(o.acquis_le))}</span>}
              </li>
            ))}
          </ul>
          <p className="discret">{e.garantiesAide}</p>
        </details>
      )}
      {donnees && donnees.faits.length > 0 && (
        <details className="gestes-faits">
          <summary>{e.gestesFaits(donnees.faits.length)}</summary>
          <ul>
            {donnees.faits.map((f) => {
              const objet = f.objet_id === null ? undefined : nomsObjets.get(f.objet_id);
              const quoi = f.objet_id === null ? e.batiment : objet ? objet.nom.trim() || libelleGenre(t, objet.genre) : libelleGenre(t, '');
              return (
                <li key={f.id}>
                  <span>{formats.dateJour(f.le)}</span> <strong>{quoi} · {libelleGeste(f)}</strong>
                  {f.note && <span className="note"> — {f.note}</span>}
                  {f.attestation && images[f.id] === undefined && (
                    <button type="button" onClick={() => void voir(f)}>{e.voirAttestation}</button>
                  )}
                  {images[f.id] && <img className="attestation" src={images[f.id]!} alt={e.attestation} />}
                </li>
              );
            })}
          </ul>
        </details>
      )}
    </section>
  );
}
