// The safety briefing: what Kavelo offers, how to use it well, and whom to
// call. A tool whose part is not built yet says so, so that nobody counts on
// it in a crisis.
import { useEffect, useState } from 'react';
import { commandeAbsente } from '../client/absente';
import { appeler } from '../coquille';
import { useTerritoire } from '../client/territoire';
import { Icone } from '../images/Icone';
import { t } from '../langues';

// One command of each tool's part: its refusal as unknown says the part is absent.
// The assistant's probe is its question command: sent without a question it
// is refused before doing anything. The radio's is the messaging screen's list
// of statuses: the station's own commands come before the screen that sends.
const SONDES = { carte: 'elements_carte', radio: 'statuts_radio', ia: 'demander' } as const;
type Outil = keyof typeof SONDES;
function useOutilsAbsents(): Record<Outil, boolean> {
  const [absents, setAbsents] = useState<Record<Outil, boolean>>({ carte: false, radio: false, ia: false });
  useEffect(() => {
    let vivant = true;
    for (const outil of Object.keys(SONDES) as Outil[]) {
      appeler(SONDES[outil], {}).catch((e) => {
        if (vivant && commandeAbsente(e, SONDES[outil])) setAbsents((a) => ({ ...a, [outil]: true }));
      });
    }
    return () => { vivant = false; };
  }, []);
  return absents;
}

export function ContenuBriefing({ accueil = false }: { accueil?: boolean }) {
  const b = t.notifications.briefing;
  const territoire = useTerritoire();
  const absents = useOutilsAbsents();
  // The page's own line icons: emoji render as empty boxes where no colour font is installed.
  const outils: [Outil, string, readonly string[]][] = [['carte', 'carte', b.carte], ['radio', 'messagerie', b.radio], ['ia', 'assistant', b.ia]];
  return (
    <div className="avertissement briefing">
      {accueil && (
        <>
          <p className="bienvenue"><strong>{b.bienvenue}</strong></p>
          <p>{b.rassurer}</p>
          <p>{b.promesse}</p>
        </>
      )}
      <p>{b.outils}</p>
      <ul className="outils-briefing">
        {outils.map(([cle, icone, [titre, detail]]) => (
          <li key={cle}>
            <span aria-hidden="true"><Icone nom={icone} /></span> <strong>{titre}</strong> — {detail}
            {absents[cle] && <span className="note-a-venir"> {b.nonDisponible(titre)}</span>}
          </li>
        ))}
      </ul>
      <h3>{b.bonUsage}</h3>
      <ol className="regles-briefing">{b.regles.map((r) => <li key={r}>{r}</li>)}</ol>
      <h3>{b.appeler}</h3>
      <ul className="numeros-briefing">
        {territoire.numeros.map((n) => (
          <li key={n.id}><strong>{n.numero}</strong> {n.service}{n.detail ? ` — ${n.detail}` : ''}{n.service.includes(n.court) ? '' : ` (${n.court})`}</li>
        ))}
      </ul>
    </div>
  );
}
