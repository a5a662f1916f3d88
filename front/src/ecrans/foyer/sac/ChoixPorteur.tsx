// Who carries a small child's belongings: an adult or a teenager of the household.
import { useState } from 'react';
import { api } from '../../../client/api';
import { Liste } from '../../../composants/Liste';
import { texteErreur } from '../../../coquille';
import { t } from '../../../langues';
import type { Sac } from '../regles-foyer';

export function ChoixPorteur({ sac, changer }: { sac: Pick<Sac, 'membre' | 'porteur' | 'porteurs_possibles'>; changer: () => void }) {
  const p = t.foyer.porteur;
  const [erreur, setErreur] = useState<string | null>(null);
  if (sac.porteurs_possibles.length === 0) return <p className="alerte-texte choix-porteur">{p.aucun}</p>;
  const choisir = async (valeur: string) => {
    setErreur(null);
    try {
      await api.definirPorteur(sac.membre.id, valeur === '' ? null : Number(valeur));
    } catch (e) {
      setErreur(texteErreur(e));
    }
    changer();
  };
  return (
    <div className="choix-porteur">
      <label>
        {p.libelle}{' '}
        <Liste value={sac.porteur?.id ?? ''} aria-label={p.libelle} onChange={(e) => void choisir(e.target.value)}>
          {!sac.porteur && <option value="">{t.commun.vide}</option>}
          {sac.porteurs_possibles.map((x) => <option key={x.id} value={x.id}>{x.prenom}</option>)}
        </Liste>
      </label>
      {erreur && <p className="alerte-texte" role="alert">{erreur}</p>}
    </div>
  );
}
