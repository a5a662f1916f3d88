// The dialog the frame opens for a pairing link handed to the program: the
// link read at once, its proposal, then the outcome.
import { useEffect, useRef, useState } from 'react';
import { Couche } from '../../cadre/Couche';
import { apiLiaison } from '../../client/api';
import { t } from '../../langues';
import { accepterProposition, CarteProposition, succesProposition, useActions } from './LiaisonAppareil';
import type { Proposition } from './regles-liaison';
import './liaison.css';

export function FenetreLiaison({ lien, fermer }: { lien: string; fermer: () => void }) {
  const x = t.liaisonAppareil;
  const [proposition, setProposition] = useState<Proposition | null>(null);
  const [garder, setGarder] = useState(true);
  const [fini, setFini] = useState<string | null>(null);
  const { occupe, erreur, agir } = useActions();
  const lu = useRef(false);

  useEffect(() => {
    if (lu.current) return;
    lu.current = true;
    void agir(x.rejoindre.lecture, () => apiLiaison.lireLien<Proposition>(lien)).then((p) => p && setProposition(p));
  }, [lien]);

  const accepter = async () => {
    if (!proposition) return;
    const lue = proposition;
    const apres = await agir(x.proposition.acceptation, () => accepterProposition(lue, garder));
    if (!apres) return;
    setProposition(null);
    setFini(succesProposition(lue));
  };
  const refuser = () => {
    void apiLiaison.abandonner().catch(() => {});
    fermer();
  };

  return (
    <Couche titre={x.fenetre.titre} fermer={fermer} classe="fenetre-liaison">
      {occupe && <p className="bandeau occupe" role="status">{occupe}</p>}
      {proposition && (
        <CarteProposition
          proposition={proposition}
          garder={garder}
          choisirGarder={setGarder}
          accepter={() => void accepter()}
          refuser={refuser}
          occupe={occupe !== null}
        />
      )}
      {fini && (
        <p className="etat-invitation allume" role="status">
          <span className="voyant allume" aria-hidden="true" />
          {fini}
        </p>
      )}
      {erreur && <p className="bandeau alerte" role="alert">{erreur}</p>}
      {(fini || erreur) && (
        <div className="actions">
          <button type="button" onClick={fermer}>{x.fenetre.fermer}</button>
        </div>
      )}
    </Couche>
  );
}
