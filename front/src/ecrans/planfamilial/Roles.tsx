// The roles sub-tab: who does what when the alert comes.
import { useState } from 'react';
import { apiPlanFamilial } from '../../client/api';
import { Liste } from '../../composants/Liste';
import { texteErreur } from '../../coquille';
import { t } from '../../langues';
import { estAdulteOuEnfant } from './logique';
import { LienSource } from './LienSource';
import type { ContactPlan, Membre, RoleVue, Tache } from './types';

export function OngletRoles({ roles, taches, membres, contacts, recharger, signaler }: {
  roles: RoleVue[];
  taches: Tache[];
  membres: Membre[];
  contacts: ContactPlan[];
  recharger: () => void;
  signaler: (e: unknown) => void;
}) {
  const textes = t.planFamilial.roles;
  const [tache, setTache] = useState(taches[0]?.id ?? '');
  const [qui, setQui] = useState('');
  const [precision, setPrecision] = useState('');
  const [refus, setRefus] = useState<string | null>(null);
  const [envoi, setEnvoi] = useState(false);
  const personnes = membres.filter(estAdulteOuEnfant);
  const choisie = taches.find((x) => x.id === tache);

  const ajouter = async () => {
    const [genre, id] = qui.split(':');
    setEnvoi(true);
    try {
      await apiPlanFamilial.enregistrerRole({
        id: null,
        tache,
        precision,
        membre_id: genre === 'membre' ? Number(id) : null,
        contact_id: genre === 'contact' ? Number(id) : null,
      });
      setRefus(null);
      setPrecision('');
      recharger();
    } catch (e) {
      setRefus(texteErreur(e));
    } finally {
      setEnvoi(false);
    }
  };
  const retirer = async (r: RoleVue) => {
    await apiPlanFamilial.supprimerRole(r.id).catch(signaler);
    recharger();
  };

  return (
    <div className="onglet-plan">
      <p>{textes.introduction}</p>
      {roles.length > 0 && (
        <table className="tableau">
          <thead>
            <tr>
              <th>{textes.colonnes.role}</th>
              <th>{textes.colonnes.qui}</th>
              <th>{textes.colonnes.precision}</th>
              <th><span className="visually-hidden">{textes.colonnes.retirer}</span></th>
            </tr>
          </thead>
          <tbody>
            {roles.map((r) => (
              <tr key={r.id}>
                <td>
                  <strong>{r.libelle}</strong>
                  {r.detail && <div className="detail-role">{r.detail}</div>}
                  {r.source && <LienSource source={r.source} />}
                </td>
                <td>{r.responsable}</td>
                <td>{r.tache === 'autre' ? '' : r.precision}</td>
                <td>
                  <button type="button" className="discret danger" onClick={() => void retirer(r)}>{textes.colonnes.retirer}</button>
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
      {personnes.length === 0 && <p className="bandeau">{textes.sansMembres}</p>}
      <form className="formulaire-plan" onSubmit={(e) => { e.preventDefault(); void ajouter(); }}>
        <label>
          {textes.champs.role}
          <Liste value={tache} onChange={(e) => setTache(e.target.value)}>
            {taches.map((x) => <option key={x.id} value={x.id}>{x.libelle}</option>)}
          </Liste>
        </label>
        <label>
          {textes.champs.confieA}
          <Liste value={qui} required onChange={(e) => setQui(e.target.value)}>
            <option value="">{textes.champs.choisir}</option>
            {personnes.length > 0 && (
              <optgroup label={textes.champs.groupeFoyer}>
                {personnes.map((m) => <option key={m.id} value={`membre:${m.id}`}>{m.prenom}</option>)}
              </optgroup>
            )}
            {contacts.length > 0 && (
              <optgroup label={textes.champs.groupeContacts}>
                {contacts.map((c) => <option key={c.id} value={`contact:${c.id}`}>{c.nom}</option>)}
              </optgroup>
            )}
          </Liste>
        </label>
        <label className="large">
          {tache === 'autre' ? textes.champs.description : textes.champs.precision}
          <input
            value={precision}
            required={tache === 'autre'}
            placeholder={tache === 'personne-vulnerable' ? textes.champs.exempleVulnerable : undefined}
            onChange={(e) => setPrecision(e.target.value)}
          />
        </label>
        {choisie?.detail && <p className="detail-role large">{choisie.detail}</p>}
        {refus && <p className="bandeau alerte large" role="alert">{refus}</p>}
        <div className="actions-formulaire">
          <button type="submit" className="principal" disabled={envoi}>{textes.ajouter}</button>
        </div>
      </form>
    </div>
  );
}
