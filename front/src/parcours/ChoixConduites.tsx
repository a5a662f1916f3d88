// How the household means to face a crisis: stay, leave by car or transit,
// leave on foot. The list is shared by the whole household and kept in a
// fixed order; the last conduct cannot be unticked.
import { useEffect, useState } from 'react';
import { api } from '../client/api';
import { texteErreur } from '../coquille';
import { lire, NoteAVenir } from '../composants/lecture';
import { t } from '../langues';

export const CONDUITES = ['rester', 'vehicule', 'a-pied'] as const;

// The list after ticking or unticking `c`; null when it would leave none.
export function basculerConduite(liste: readonly string[], c: string, cocher: boolean): string[] | null {
  const suite = cocher ? [...liste, c] : liste.filter((x) => x !== c);
  const rangee = CONDUITES.filter((k) => suite.includes(k));
  return rangee.length === 0 ? null : rangee;
}

export function ChoixConduites({ changement }: { changement?: (conduites: string[]) => void }) {
  const x = t.parcoursPreparation.conduites;
  const [liste, setListe] = useState<string[] | null>(null);
  const [absente, setAbsente] = useState(false);
  const [message, setMessage] = useState<string | null>(null);

  useEffect(() => {
    let vivant = true;
    void lire(() => api.bilanEquipement<{ conduites: string[] }>(), 'bilan_equipement').then((r) => {
      if (!vivant) return;
      if (r.etat === 'ok') {
        setListe(r.valeur.conduites);
        changement?.(r.valeur.conduites);
      } else if (r.etat === 'absente') setAbsente(true);
      else if (r.etat === 'erreur') setMessage(r.texte);
    });
    return () => {
      vivant = false;
    };
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  if (absente) return <NoteAVenir quoi={t.parcoursPreparation.personnaliser.scenarios} />;

  const choisir = async (c: string, cocher: boolean) => {
    if (!liste) return;
    const suite = basculerConduite(liste, c, cocher);
    if (!suite) {
      setMessage(x.auMoinsUn);
      return;
    }
    const avant = liste;
    setMessage(null);
    setListe(suite);
    changement?.(suite);
    try {
      await api.definirConduites(suite);
    } catch (e) {
      setListe(avant);
      changement?.(avant);
      setMessage(texteErreur(e));
    }
  };

  return (
    <div className="choix-conduites">
      {CONDUITES.map((c) => (
        <label key={c} className="case">
          <input type="checkbox" disabled={liste === null} checked={liste?.includes(c) ?? false} onChange={(e) => void choisir(c, e.target.checked)} />
          <span>{x.libelles[c]} <small className="discret">{x.options[c]}</small></span>
        </label>
      ))}
      {message && <p className="alerte-texte" role="alert">{message}</p>}
    </div>
  );
}
