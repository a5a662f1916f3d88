// The weapon questions of the article form: kind, category, storage and
// loaded state, to compare the storage with the French rules.
import { useEffect, useId, useState } from 'react';
import { api } from '../../../client/api';
import { t } from '../../../langues';
import { RappelArmes, type Bilan } from './BilanArmes';
import { rangementsPour, REPONSES_VIDES, type ReponsesArme } from './regles-armes';

// The saved answers of an article, read once from the weapons review.
export function useReponsesArme(articleId: number | null) {
  const etat = useState<ReponsesArme>(REPONSES_VIDES);
  const [, setReponses] = etat;
  useEffect(() => {
    if (articleId === null) return;
    let vivant = true;
    api.bilanArmes<Bilan>().then(
      (b) => {
        const d = b.details.find((x) => x.article_id === articleId);
        if (vivant && d) {
          setReponses({ classement: d.classement, type_arme: d.type_arme, conservation: d.conservation, dechargee: d.dechargee, neutralisee: d.neutralisee });
        }
      },
      () => undefined,
    );
    return () => {
      vivant = false;
    };
  }, [articleId, setReponses]);
  return etat;
}

export function QuestionsArme({ categorie, reponses, changer }: {
  categorie: string;
  reponses: ReponsesArme;
  changer: (r: ReponsesArme) => void;
}) {
  const a = t.armes;
  const idRangement = useId();
  const arme = categorie === 'armes';
  const autre = reponses.type_arme === 'autre';
  const choix = rangementsPour(categorie, reponses.classement);
  const modifier = (c: Partial<ReponsesArme>) => {
    const r = { ...reponses, ...c };
    // A storage no longer offered for the new class is cleared.
    if (!rangementsPour(categorie, r.classement).includes(r.conservation)) r.conservation = '';
    changer(r);
  };
  return (
    <fieldset className="questions-arme">
      <legend>{a.questions}</legend>
      {arme && (
        <div className="choix-rapides" role="group" aria-label={a.type}>
          <span>{a.type}</span>
          {['epaule', 'poing', 'autre'].map((ty) => (
            <button key={ty} type="button" aria-pressed={reponses.type_arme === ty}
              onClick={() => modifier({ type_arme: reponses.type_arme === ty ? '' : ty })}>
              {a.types[ty]}
            </button>
          ))}
        </div>
      )}
      <div className="choix-rapides" role="group" aria-label={a.classe}>
        <span>{a.classe}</span>
        {['A', 'B', 'C', 'D'].map((c) => (
          <button key={c} type="button" aria-pressed={reponses.classement === c} onClick={() => modifier({ classement: c })}>{c}</button>
        ))}
        <button type="button" aria-pressed={reponses.classement === ''} onClick={() => modifier({ classement: '' })}>{a.jeNeSaisPas}</button>
      </div>
      <small>{a.rappelClasse}</small>
      {arme && !autre && (
        <label className="case">
          <input type="checkbox" checked={reponses.neutralisee}
            onChange={(e) => modifier({ neutralisee: e.target.checked, dechargee: e.target.checked ? null : reponses.dechargee })} />
          {a.neutralisee}
        </label>
      )}
      {/* The select's name is the label's text alone, not its chosen option too. */}
      <div className="champ">
        <label htmlFor={idRangement}>{a.rangement}</label>
        <select id={idRangement} value={reponses.conservation} onChange={(e) => modifier({ conservation: e.target.value })}>
          <option value="">{a.jeNeSaisPas}</option>
          {choix.map((c) => <option key={c} value={c}>{a.rangements[c]}</option>)}
        </select>
      </div>
      {arme && !autre && !reponses.neutralisee && (
        <div className="choix-rapides" role="group" aria-label={a.dechargee}>
          <span>{a.dechargee}</span>
          <button type="button" aria-pressed={reponses.dechargee === true} onClick={() => modifier({ dechargee: reponses.dechargee === true ? null : true })}>{a.oui}</button>
          <button type="button" aria-pressed={reponses.dechargee === false} onClick={() => modifier({ dechargee: reponses.dechargee === false ? null : false })}>{a.non}</button>
        </div>
      )}
      <RappelArmes />
    </fieldset>
  );
}
