// The clock of the sidebar, readable or as a date-time group, and its dialog
// with copies, the reading of the group and a link to the logbook.
import { useEffect, useState } from 'react';
import { intervalleVisible, useAppareil } from '../appareil/appareil';
import { formats, localeInterface, t } from '../langues';
import { noterMomentCarnet } from '../navigation/requetes';
import { Couche } from './Couche';
import { groupeDateHeure, lettreZone, texteDecalage } from './temps';

function useMaintenant(periode: number, actif = true) {
  const [maintenant, setMaintenant] = useState(() => new Date());
  useEffect(() => {
    if (!actif) return;
    setMaintenant(new Date());
    return intervalleVisible(() => setMaintenant(new Date()), periode);
  }, [periode, actif]);
  return maintenant;
}

const heureLocale = (d: Date, utc: boolean, secondes = false) =>
  d.toLocaleTimeString(localeInterface, {
    hour: '2-digit', minute: '2-digit', second: secondes ? '2-digit' : undefined, timeZone: utc ? 'UTC' : undefined,
  });

export function Horloge({ replie, ouvrirReglages }: { replie: boolean; ouvrirReglages: () => void }) {
  const { reglages } = useAppareil();
  const maintenant = useMaintenant(20_000);
  const [ouvert, setOuvert] = useState(false);
  if (reglages.horloge === 'masquee') return null;
  const utc = reglages.horloge_utc;
  const gdh = reglages.horloge === 'groupe-date-heure';
  return (
    <>
      <button type="button" className={`horloge${replie ? ' repliee' : ''}`} title={t.horloge.ouvrir} aria-label={t.horloge.ouvrir} onClick={() => setOuvert(true)}>
        {gdh ? (
          <>
            {!replie && <span className="horloge-libelle">{t.horloge.groupeDateHeure}</span>}
            <span className="horloge-chiffres">{groupeDateHeure(maintenant, utc, t.horloge.mois, replie)}</span>
          </>
        ) : (
          <>
            {!replie && (
              <span className="horloge-date">
                {maintenant.toLocaleDateString(localeInterface, { weekday: 'short', day: 'numeric', month: 'short', timeZone: utc ? 'UTC' : undefined })}
              </span>
            )}
            <span className="horloge-chiffres">
              {heureLocale(maintenant, utc)}
              {utc && <small> {replie ? 'Z' : t.horloge.utc}</small>}
            </span>
          </>
        )}
      </button>
      {ouvert && <DialogueHorloge fermer={() => setOuvert(false)} ouvrirReglages={() => { setOuvert(false); ouvrirReglages(); }} />}
    </>
  );
}

function Copie({ texte }: { texte: string }) {
  const [etat, setEtat] = useState<'attente' | 'copie' | 'refus'>('attente');
  return (
    <>
      <button type="button" className="discret" onClick={() => navigator.clipboard.writeText(texte).then(() => setEtat('copie'), () => setEtat('refus'))}>
        {etat === 'copie' ? t.horloge.copie : t.horloge.copier}
      </button>
      {etat === 'refus' && <span className="alerte-texte">{t.horloge.copieRefusee}</span>}
    </>
  );
}

function DialogueHorloge({ fermer, ouvrirReglages }: { fermer: () => void; ouvrirReglages: () => void }) {
  const maintenant = useMaintenant(1000);
  const decalage = -maintenant.getTimezoneOffset();
  const lettre = lettreZone(decalage, false);
  const local = groupeDateHeure(maintenant, false, t.horloge.mois);
  const universel = groupeDateHeure(maintenant, true, t.horloge.mois);
  const lignes: [string, string][] = [
    [t.horloge.appareil, `${heureLocale(maintenant, false, true)} ${texteDecalage(decalage)}`],
    [t.horloge.universelle, `${heureLocale(maintenant, true, true)} UTC`],
    ...(lettre === 'Z' ? [] : ([[t.horloge.gdhLocal, local]] as [string, string][])),
    [t.horloge.gdhUtc, universel],
  ];
  const mois = t.horloge.mois[maintenant.getMonth()];
  return (
    <Couche titre={t.horloge.titre} fermer={fermer} classe="dialogue-horloge">
      <p className="horloge-longue">{formats.date(maintenant)}</p>
      <dl className="horloge-lignes">
        {lignes.map(([libelle, valeur]) => (
          <div key={libelle}>
            <dt>{libelle}</dt>
            <dd><code>{valeur}</code> <Copie texte={valeur} /></dd>
          </div>
        ))}
      </dl>
      <h3>{t.horloge.decomposition}</h3>
      <dl className="horloge-decomposition">
        <div><dt>{t.horloge.jour}</dt><dd>{local.slice(0, 2)}</dd></div>
        <div><dt>{t.horloge.heureMinutes}</dt><dd>{local.slice(2, 6)}</dd></div>
        <div>
          <dt>{t.horloge.zone}</dt>
          <dd>{lettre === 'Z' ? t.horloge.zoneZ : lettre ? t.horloge.zoneLettre(lettre, texteDecalage(decalage)) : t.horloge.sansLettre}</dd>
        </div>
        <div><dt>{t.horloge.moisAnnee}</dt><dd>{`${mois} ${String(maintenant.getFullYear() % 100).padStart(2, '0')}`}</dd></div>
      </dl>
      <ul className="conseils">{t.horloge.conseils.map((c) => <li key={c}>{c}</li>)}</ul>
      <div className="actions">
        <button type="button" onClick={ouvrirReglages}>{t.horloge.regler}</button>
        <button type="button" onClick={() => { fermer(); noterMomentCarnet(); }}>{t.horloge.noterMoment}</button>
      </div>
    </Couche>
  );
}
