// A car's log: the last reading and the yearly distance, its oil change and
// roadworthiness test, a new reading, the oil-change interval and the
// readings history. Distances are typed and shown in the territory's unit.
import { useCallback, useEffect, useState } from 'react';
import { apiVoiture } from '../../../client/api';
import { useTerritoire } from '../../../client/territoire';
import { texteErreur } from '../../../coquille';
import { formats, t } from '../../../langues';
import { LigneEntretien } from './LigneEntretien';
import {
  distanceAffichee, enMiles, jourIso, kmDepuisSaisie, lireCompteur, VIDANGE_DEFAUT_KM, VIDANGE_MAX_KM, VIDANGE_MIN_KM,
  type SuiviVoiture as Suivi,
} from './regles-entretien';
import './entretien.css';

export function SuiviVoiture({ objetId }: { objetId: number }) {
  const { unites } = useTerritoire();
  const [suivi, setSuivi] = useState<Suivi | null>(null);
  const [erreur, setErreur] = useState<string | null>(null);
  const [ouvert, setOuvert] = useState<string | null>(null);
  const [releve, setReleve] = useState('');
  const [le, setLe] = useState(jourIso());
  const [intervalle, setIntervalle] = useState('');
  const v = t.entretien.voiture;
  const unite = enMiles(unites) ? 'mi' : 'km';
  const distance = (km: number) => `${formats.nombre(distanceAffichee(km, unites), 0)} ${unite}`;

  const recharger = useCallback(async () => {
    try {
      const s = await apiVoiture.suivi<Suivi>(objetId);
      setSuivi(s);
      setIntervalle(s.vidange_km_choisi ? String(distanceAffichee(s.vidange_km, unites)) : '');
      setErreur(null);
    } catch (e) {
      setErreur(texteErreur(e));
    }
  }, [objetId, unites]);
  useEffect(() => {
    void recharger();
  }, [recharger]);

  const agir = async (action: () => Promise<unknown>) => {
    try {
      await action();
      setErreur(null);
    } catch (e) {
      setErreur(texteErreur(e));
    }
    await recharger();
  };
  const kmReleve = lireCompteur(releve, unites);
  const kmIntervalle = intervalle.trim() === '' ? null : kmDepuisSaisie(Number(intervalle), unites);
  const intervalleValide = intervalle.trim() === ''
    || (/^\d+$/.test(intervalle.trim()) && kmIntervalle !== null && kmIntervalle >= VIDANGE_MIN_KM && kmIntervalle <= VIDANGE_MAX_KM);
  const intervalleChange = suivi !== null && (kmIntervalle ?? null) !== (suivi.vidange_km_choisi ? suivi.vidange_km : null);

  return (
    <section className="suivi-voiture" aria-label={v.titre}>
      <h4>{v.titre}</h4>
      {erreur && <p className="alerte-texte" role="alert">{erreur}</p>}
      {suivi && (
        <>
          <p>
            {suivi.km !== null && suivi.km_le !== null ? v.compteur(distance(suivi.km), formats.dateJour(suivi.km_le)) : v.aucunReleve}
            {suivi.km_par_an !== null && <span className="discret"> · {v.parAn(distance(suivi.km_par_an))}</span>}
          </p>
          <p className="discret">
            {suivi.prochaine_vidange_km !== null ? v.prochaineVidange(distance(suivi.prochaine_vidange_km)) : v.vidangeInconnue}
          </p>
          <ul className="liste-entretien">
            {suivi.echeances.map((i) => (
              <LigneEntretien key={i.geste} item={i} piece="" ouvert={ouvert === i.geste} ouvrir={() => setOuvert(i.geste)}
                fermer={() => setOuvert(null)} fini={() => { setOuvert(null); void recharger(); }} />
            ))}
          </ul>
          <form onSubmit={(e) => {
            e.preventDefault();
            if (kmReleve === null) return;
            void agir(() => apiVoiture.noterReleve(objetId, le, kmReleve)).then(() => setReleve(''));
          }}>
            <strong>{v.releve}</strong>
            <label>{v.distance(unite)}
              <input inputMode="numeric" required value={releve} onChange={(e) => setReleve(e.target.value)} />
            </label>
            <label>{v.date}
              <input type="date" required max={jourIso()} value={le} onChange={(e) => setLe(e.target.value)} />
            </label>
            <button type="submit" disabled={kmReleve === null}>{v.noter}</button>
          </form>
          <form onSubmit={(e) => {
            e.preventDefault();
            void agir(() => apiVoiture.reglerVidange(objetId, kmIntervalle));
          }}>
            <label>{v.intervalle(unite)}
              <input inputMode="numeric" value={intervalle} placeholder={String(distanceAffichee(VIDANGE_DEFAUT_KM, unites))}
                onChange={(e) => setIntervalle(e.target.value)} />
            </label>
            <button type="submit" disabled={!intervalleValide || !intervalleChange}>{v.enregistrer}</button>
            <span className="discret">{v.intervalleAide(distance(VIDANGE_DEFAUT_KM))}</span>
          </form>
          <p className="discret">{v.aide}</p>
          <details>
            <summary>{v.historique(suivi.releves.length)}</summary>
            <ul>
              {suivi.releves.map((r) => (
                <li key={r.id}>
                  {formats.dateJour(r.le)} · {distance(r.km)}
                  {r.geste !== null ? <span className="discret"> · {t.objets.gestes[r.geste] ?? r.geste}</span> : (
                    <button type="button" onClick={() => void agir(() => apiVoiture.supprimerReleve(r.id))}>{v.supprimer}</button>
                  )}
                </li>
              ))}
            </ul>
          </details>
        </>
      )}
    </section>
  );
}
