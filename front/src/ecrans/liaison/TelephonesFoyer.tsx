// "Téléphones du foyer": whether this device is linked to the household, to
// how many devices and how recently, and the way to connect or manage them.
import { useCallback, useEffect, useState } from 'react';
import { intervalleVisible } from '../../appareil/appareil';
import { useEvenement } from '../../cadre/Indicateurs';
import { apiLiaison } from '../../client/api';
import { t } from '../../langues';
import { LiaisonAppareil } from './LiaisonAppareil';
import { resumeTelephones, type VueLiaison } from './regles-liaison';
import './liaison.css';

export function TelephonesFoyer({ surLiaison }: { surLiaison?: () => void }) {
  const x = t.liaisonAppareil.telephones;
  const [vue, setVue] = useState<VueLiaison | null>(null);
  const [ouvert, setOuvert] = useState(false);
  const [maintenant, setMaintenant] = useState(() => Date.now());
  const relire = useCallback(async () => {
    try {
      setVue(await apiLiaison.etat<VueLiaison>());
      setMaintenant(Date.now());
    } catch {
      // kept as last read
    }
  }, []);
  useEffect(() => {
    void relire();
  }, [relire]);
  useEvenement('liaison-maj', () => void relire());
  const dansFoyer = vue?.foyer != null;
  useEffect(() => (dansFoyer ? intervalleVisible(() => void relire(), 10_000) : undefined), [dansFoyer, relire]);
  if (!vue) return null;
  const resume = resumeTelephones(vue, maintenant);
  return (
    <section className="carte-reglage telephones-foyer" aria-label={x.titre}>
      <h3>{x.titre}</h3>
      {resume.etat === 'lie' ? (
        <p className="resume-telephones">
          <span className={`voyant${resume.allume ? ' allume' : ''}`} aria-hidden="true" />
          {resume.texte}
        </p>
      ) : (
        <p>{resume.texte}</p>
      )}
      {resume.etat !== 'hors-foyer' && resume.coupee && <p className="bandeau alerte" role="alert">{x.coupee}</p>}
      {ouvert ? (
        <>
          <LiaisonAppareil foyerSeulement surLiaison={surLiaison} />
          <div className="actions">
            <button type="button" onClick={() => setOuvert(false)}>{x.fermer}</button>
          </div>
        </>
      ) : (
        <div className="actions">
          <button type="button" className={dansFoyer ? undefined : 'principal'} onClick={() => setOuvert(true)}>
            {dansFoyer ? x.gerer : x.connecter}
          </button>
        </div>
      )}
    </section>
  );
}
