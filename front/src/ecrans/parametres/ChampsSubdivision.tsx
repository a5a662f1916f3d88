// The state or nation of the household and its county or local council: the
// county waits for a state, and clearing the state clears it.
import type { IdTerritoire } from '../../client/regles-territoire';
import { Liste } from '../../composants/Liste';

export type Subdivision = { id: IdTerritoire; etat: string; comte: string };

export function ChampsSubdivision({ choix, options, libelles, changer }: {
  choix: Subdivision;
  options: readonly { code: string; libelle: string }[];
  libelles: { etat: string; choisir: string; comte: string; exemple?: string };
  changer: (c: Subdivision) => void;
}) {
  return (
    <>
      <label>
        {libelles.etat}
        <Liste
          value={choix.etat}
          aria-label={libelles.etat}
          onChange={(e) => changer({ ...choix, etat: e.target.value, comte: e.target.value === '' ? '' : choix.comte })}
        >
          <option value="">{libelles.choisir}</option>
          {options.map((s) => <option key={s.code} value={s.code}>{s.libelle}</option>)}
        </Liste>
      </label>
      <label>
        {libelles.comte}
        <input
          maxLength={80}
          value={choix.comte}
          disabled={choix.etat === ''}
          placeholder={libelles.exemple}
          onChange={(e) => changer({ ...choix, comte: e.target.value })}
        />
      </label>
    </>
  );
}
