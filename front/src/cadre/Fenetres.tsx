// Frame dialogs: received SOS, the catalogue-sharing question, and the
// panels whose content other parts of Kavelo bring.
import { useEffect, useState } from 'react';
import { retourEvenement } from '../appareil/retours';
import { api } from '../client/api';
import { texteErreur } from '../coquille';
import { formats, t } from '../langues';
import { ContenuBriefing } from '../notifications/ContenuBriefing';
import { Couche } from './Couche';
import { useEvenement } from './Indicateurs';
import { indicatifSos, type Contact } from './regles-cadre';

export type MessageSos = { de: number; le_ms: number; texte: string; position?: [number, number] | null };


export function FenetreSosRecu({ sos, fermer, ouvrirMessagerie }: {
  sos: { message: MessageSos; de: string };
  fermer: () => void;
  ouvrirMessagerie: () => void;
}) {
  const { message, de } = sos;
  const position = message.position
    ? `${formats.nombre(message.position[0], 5)}, ${formats.nombre(message.position[1], 5)}`
    : null;
  return (
    <Couche
      role="alertdialog"
      classe="sos-recu"
      entete={t.app.sos.entete(formats.heure(new Date(message.le_ms)))}
      titre={t.app.sos.titre(de)}
      fermer={fermer}
      actions={
        <>
          <button type="button" className="principal" autoFocus onClick={ouvrirMessagerie}>{t.app.sos.ouvrirMessagerie}</button>
          <button type="button" onClick={fermer}>{t.commun.fermer}</button>
        </>
      }
    >
      <p><strong>{message.texte}</strong></p>
      {position && <p>{t.app.sos.position(position)}</p>}
    </Couche>
  );
}

// Listens for received SOS; a newer one replaces the one shown.
export function useSosRecu() {
  const [sos, setSos] = useState<{ message: MessageSos; de: string } | null>(null);
  useEvenement<MessageSos>('sos-radio', (message) => {
    retourEvenement('sos');
    api.etatRadio<{ contacts?: Contact[] }>()
      .then((e) => e?.contacts ?? [], () => [])
      .then((contacts) => setSos({ message, de: indicatifSos(message.de, contacts) }));
  });
  return [sos, () => setSos(null)] as const;
}

type EtatPartage = { accord: boolean | null; a_partager: { nom: string; origine: string }[] };

export function QuestionPartageCatalogue() {
  const [etat, setEtat] = useState<EtatPartage | null>(null);
  const [voir, setVoir] = useState(false);
  const [erreur, setErreur] = useState<string | null>(null);
  const lire = () => api.etatPartageCatalogue<EtatPartage>().then(setEtat, () => {});
  useEffect(() => {
    const id = window.setTimeout(lire, 20_000);
    return () => window.clearTimeout(id);
  }, []);
  useEvenement('partage-catalogue-maj', () => void lire());
  if (!etat || etat.accord !== null || !etat.a_partager?.length) return null;
  const p = t.partageCatalogue;
  const choisir = (accord: boolean) =>
    api.choisirPartageCatalogue<EtatPartage>(accord).then(setEtat, (e) => setErreur(texteErreur(e)));
  return (
    <div className="toast-carte nouvelle-version partage-catalogue" role="dialog" aria-label={p.titre}>
      <p>{erreur ?? p.question(etat.a_partager.length)}</p>
      <p className="petit">{p.explication}</p>
      {voir && (
        <ul>{etat.a_partager.map((x, i) => <li key={i}>{x.nom} ({p.origines[x.origine] ?? x.origine})</li>)}</ul>
      )}
      <div className="actions">
        <button type="button" className="principal" onClick={() => void choisir(true)}>{p.partager}</button>
        <button type="button" onClick={() => void choisir(false)}>{p.nonMerci}</button>
        <button type="button" className="discret" onClick={() => setVoir(!voir)}>{voir ? p.masquer : p.voir}</button>
      </div>
    </div>
  );
}

export function Briefing({ fermer }: { fermer: () => void }) {
  return (
    <Couche
      entete={t.app.briefing.entete}
      titre={t.app.briefing.titre}
      fermer={fermer}
      classe="briefing"
      actions={<button type="button" className="principal" onClick={fermer}>{t.app.briefing.compris}</button>}
    >
      <ContenuBriefing />
    </Couche>
  );
}
