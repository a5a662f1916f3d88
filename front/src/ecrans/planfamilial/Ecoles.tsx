// The schools sub-tab: the schools and childcare places of the children.
import { useState } from 'react';
import { apiPlanFamilial } from '../../client/api';
import { territoire } from '../../client/territoire';
import { toucheEntreeFormulaire } from '../../composants/autoEnregistrement';
import { confirmer } from '../../composants/Dialogues';
import { Liste } from '../../composants/Liste';
import { t } from '../../langues';
import { ActionsCarte, PiedFormulaire, useFormulairePlan } from './formulaire';
import { LienSource } from './LienSource';
import { estEnfant, rappelEcoles } from './logique';
import type { Etablissement, EtablissementVue, Membre, Rappel } from './types';

type Saisie = Omit<Etablissement, 'id'>;

function FormulaireEcole({ ecole, enfants, recharger, fermer }: {
  ecole: EtablissementVue | null;
  enfants: Membre[];
  recharger: () => void;
  fermer: () => void;
}) {
  const champs = t.planFamilial.ecoles.champs;
  const f = useFormulairePlan<Saisie>(
    {
      nom: ecole?.nom ?? '',
      membre_id: ecole?.membre_id ?? null,
      adresse: ecole?.adresse ?? '',
      telephone: ecole?.telephone ?? '',
      notes: ecole?.notes ?? '',
    },
    ecole?.id ?? null,
    (v, id) => apiPlanFamilial.enregistrerEtablissement<number>({ ...v, id }),
    (v) => v.nom.trim() !== '',
    recharger,
    fermer,
  );
  return (
    <form className="formulaire-plan" onKeyDown={toucheEntreeFormulaire} onSubmit={(e) => e.preventDefault()}>
      <label>
        {champs.etablissement}
        <input required autoFocus placeholder={champs.exemple} value={f.valeur.nom} onChange={(e) => f.changer('nom', e.target.value)} />
      </label>
      <label>
        {champs.enfant}
        <Liste
          value={f.valeur.membre_id === null ? '' : String(f.valeur.membre_id)}
          onChange={(e) => f.changer('membre_id', e.target.value === '' ? null : Number(e.target.value))}
        >
          <option value="">{champs.nonPrecise}</option>
          {enfants.map((m) => <option key={m.id} value={String(m.id)}>{m.prenom}</option>)}
        </Liste>
      </label>
      <label>
        {champs.telephone}
        <input type="tel" value={f.valeur.telephone} onChange={(e) => f.changer('telephone', e.target.value)} />
      </label>
      <label>
        {champs.adresse}
        <input value={f.valeur.adresse} onChange={(e) => f.changer('adresse', e.target.value)} />
      </label>
      <label className="large">
        {champs.notes}
        <textarea rows={2} value={f.valeur.notes} onChange={(e) => f.changer('notes', e.target.value)} />
      </label>
      <PiedFormulaire f={f} />
    </form>
  );
}

export function OngletEcoles({ ecoles, membres, rappels, recharger, signaler }: {
  ecoles: EtablissementVue[];
  membres: Membre[];
  rappels: Rappel[];
  recharger: () => void;
  signaler: (e: unknown) => void;
}) {
  const textes = t.planFamilial.ecoles;
  const [forme, setForme] = useState<{ ecole: EtablissementVue | null } | null>(null);
  const rappel = rappelEcoles(rappels, territoire().id);
  const supprimer = async (e: EtablissementVue) => {
    if (!(await confirmer(textes.confirmerTexte(e.nom), { titre: textes.confirmerTitre, danger: true }))) return;
    await apiPlanFamilial.supprimerEtablissement(e.id).catch(signaler);
    recharger();
  };
  return (
    <div className="onglet-plan">
      {rappel && (
        <p className="bandeau">
          {rappel.texte} <LienSource source={rappel.source} />
        </p>
      )}
      <div className="outils-plan">
        <button type="button" onClick={() => setForme({ ecole: null })}>{textes.ajouter}</button>
      </div>
      {forme && (
        <FormulaireEcole
          key={forme.ecole?.id ?? 'nouveau'}
          ecole={forme.ecole}
          enfants={membres.filter(estEnfant)}
          recharger={recharger}
          fermer={() => setForme(null)}
        />
      )}
      <ul className="cartes-plan">
        {ecoles.map((e) => (
          <li key={e.id} className="carte-plan">
            <h3>{e.nom}</h3>
            {e.enfant && <p>{e.enfant}</p>}
            {e.telephone && <p>{e.telephone}</p>}
            {e.adresse && <p>{e.adresse}</p>}
            {e.notes && <p className="notes-plan">{e.notes}</p>}
            <ActionsCarte modifier={() => setForme({ ecole: e })} supprimer={() => void supprimer(e)} />
          </li>
        ))}
      </ul>
    </div>
  );
}
