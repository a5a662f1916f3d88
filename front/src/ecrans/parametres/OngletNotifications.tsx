// The notification section of the settings record: every change saves the
// whole record; the two event boxes belong to this device's settings.
import { useEffect, useState } from 'react';
import { enregistrerReglages, instantane, useAppareil } from '../../appareil/appareil';
import { retourEvenement } from '../../appareil/retours';
import { apiNotifications } from '../../client/api';
import { commandeAbsente } from '../../client/absente';
import { lire, NoteAVenir, type Lecture } from '../../composants/lecture';
import { Liste } from '../../composants/Liste';
import { texteErreur } from '../../coquille';
import { t } from '../../langues';
import type { Notifications, Parametres } from './PageParametres';

export const CHOIX = {
  seuil_peremption_jours: [7, 15, 30, 60, 90],
  seuil_papiers_jours: [15, 30, 60, 90, 180],
  sauvegarde_jours: [0, 15, 30, 60, 90],
  seuil_batterie_module: [0, 10, 15, 20, 30, 50],
  autonomie_critique_jours: [1, 2, 3, 5, 7],
  point_situation_min: [0, 30, 60, 120, 240, 360],
  silence_contact_min: [0, 30, 60, 120, 180],
};

// Which controls can change: everything waits for the first box; each mode's
// controls also wait for that mode's own box.
export function activation(n: Pick<Notifications, 'actives'> & { preparation: { actives?: unknown }; operations: { actives?: unknown } }) {
  return {
    general: n.actives,
    preparation: n.actives && Boolean(n.preparation.actives),
    operations: n.actives && Boolean(n.operations.actives),
  };
}

type Permission = 'accordee' | 'refusee' | 'a-demander' | 'indisponible';

export function OngletNotifications({ record, enregistrer }: { record: Parametres; enregistrer: (v: Parametres) => Promise<void> }) {
  const { reglages } = useAppareil();
  const [copie, setCopie] = useState<Notifications>(record.notifications);
  const [banniere, setBanniere] = useState<{ texte: string; alerte: boolean } | null>(null);
  const [permission, setPermission] = useState<Lecture<Permission>>({ etat: 'chargement' });
  const [essai, setEssai] = useState<{ texte: string; alerte: boolean } | null>(null);
  const [essaiAbsent, setEssaiAbsent] = useState(false);
  const x = t.notifications.reglagesVue;

  const lirePermission = async () => setPermission(await lire(() => apiNotifications.permission<Permission>(), 'permission_notifications'));
  useEffect(() => {
    void lirePermission();
  }, []);

  const changer = async (suivante: Notifications) => {
    setCopie(suivante);
    setBanniere(null);
    try {
      await enregistrer({ ...record, notifications: suivante });
      apiNotifications.synchroniserRappels().catch(() => {});
      setBanniere({ texte: x.enregistre, alerte: false });
    } catch (e) {
      setBanniere({ texte: texteErreur(e), alerte: true });
    }
  };
  const racine = (cle: keyof Notifications, v: unknown) => void changer({ ...copie, [cle]: v });
  const sous = (mode: 'preparation' | 'operations', cle: string, v: unknown) =>
    void changer({ ...copie, [mode]: { ...copie[mode], [cle]: v } });

  const actif = activation(copie);
  const caseRacine = (cle: 'actives' | 'notifications_systeme' | 'mode_discret', libelle: string, permis: boolean) => (
    <label className="case">
      <input type="checkbox" checked={Boolean(copie[cle])} disabled={!permis} onChange={(e) => racine(cle, e.target.checked)} />
      {libelle}
    </label>
  );
  const caseMode = (mode: 'preparation' | 'operations', cle: string, libelle: string, permis: boolean) => (
    <label className="case">
      <input type="checkbox" checked={Boolean(copie[mode][cle])} disabled={!permis} onChange={(e) => sous(mode, cle, e.target.checked)} />
      {libelle}
    </label>
  );
  const liste = (mode: 'preparation' | 'operations', cle: keyof typeof CHOIX, libelle: string, texte: (n: number) => string, permis: boolean) => (
    <label>
      {libelle}{' '}
      <Liste value={Number(copie[mode][cle])} aria-label={libelle} disabled={!permis} onChange={(e) => sous(mode, cle, Number(e.target.value))}>
        {CHOIX[cle].map((n) => <option key={n} value={n}>{n === 0 ? x.desactive : texte(n)}</option>)}
      </Liste>
    </label>
  );
  const caseAppareil = (cle: 'bip_evenements' | 'vibrations_evenements', libelle: string) => (
    <label className="case">
      <input
        type="checkbox"
        checked={reglages[cle]}
        onChange={(e) => {
          const v = e.target.checked;
          enregistrerReglages({ ...instantane().reglages, [cle]: v }).then(
            () => setBanniere({ texte: x.enregistre, alerte: false }),
            (err) => setBanniere({ texte: texteErreur(err), alerte: true }),
          );
        }}
      />
      {libelle}
    </label>
  );

  const tester = async (mode: 'preparation' | 'operations') => {
    setEssai(null);
    retourEvenement(mode === 'preparation' ? 'notification' : 'alerte');
    try {
      let p = await apiNotifications.permission<Permission>();
      if (p === 'a-demander') {
        const apres = await apiNotifications.demanderPermission<Permission>();
        if (apres !== p) void lirePermission();
        p = apres;
      }
      if (p === 'refusee') return setEssai({ texte: x.refusees, alerte: true });
      if (p === 'indisponible') return setEssai({ texte: x.indisponibles, alerte: false });
      if (mode === 'preparation') await apiNotifications.tester('preparation', x.titrePreparation, x.corpsPreparation);
      else await apiNotifications.tester('operations', x.titreOperations, x.corpsOperations);
      setEssai({ texte: x.envoyee, alerte: false });
    } catch (e) {
      if (commandeAbsente(e, 'permission_notifications') || commandeAbsente(e, 'tester_notification') || commandeAbsente(e, 'demander_permission_notifications')) {
        setEssaiAbsent(true);
      } else setEssai({ texte: texteErreur(e), alerte: true });
    }
  };

  const p = copie.preparation as Record<string, unknown>;
  return (
    <div className="onglet-notifications">
      <p className="discret">{x.intro}</p>
      {banniere && <p className={`bandeau${banniere.alerte ? ' alerte' : ''}`} role={banniere.alerte ? 'alert' : 'status'}>{banniere.texte}</p>}
      <section className="carte-reglage">
        <h2>{x.systeme}</h2>
        {caseRacine('actives', x.actives, true)}
        {caseRacine('notifications_systeme', x.systemeCase, actif.general)}
        {permission.etat === 'absente' && <NoteAVenir quoi={x.permission} />}
        {permission.etat === 'ok' && (
          <p className="discret">
            {x.autorisation(x.permissions[permission.valeur] ?? permission.valeur)}{' '}
            {permission.valeur === 'a-demander' && (
              <button
                type="button"
                disabled={!actif.general}
                onClick={() => void apiNotifications.demanderPermission().catch(() => {}).finally(() => void lirePermission())}
              >
                {x.autoriser}
              </button>
            )}
          </p>
        )}
        {permission.etat === 'erreur' && <p className="alerte-texte">{permission.texte}</p>}
        {caseRacine('mode_discret', x.discret, actif.general)}
        {caseAppareil('bip_evenements', x.bip)}
        {caseAppareil('vibrations_evenements', x.vibration)}
        <p className="discret">{x.sonEtVibrationsDetail}</p>
      </section>
      <section className="carte-reglage">
        <h2>{x.preparation}</h2>
        {caseMode('preparation', 'actives', x.preparationActives, actif.general)}
        {liste('preparation', 'seuil_peremption_jours', x.seuilPeremption, x.jours, actif.preparation)}
        {liste('preparation', 'seuil_papiers_jours', x.seuilPapiers, x.jours, actif.preparation)}
        {caseMode('preparation', 'sacs_et_energie', x.sacs, actif.preparation)}
        {caseMode('preparation', 'cave', x.cave, actif.preparation)}
        {liste('preparation', 'sauvegarde_jours', x.sauvegarde, x.jours, actif.preparation)}
        {caseMode('preparation', 'heures_calmes', x.heuresCalmes, actif.preparation)}
        {Boolean(p.heures_calmes) && (
          <div className="champs">
            <label>
              {x.debut}
              <input
                type="time"
                value={String(p.calme_debut ?? '')}
                disabled={!actif.preparation}
                onChange={(e) => e.target.value && sous('preparation', 'calme_debut', e.target.value)}
              />
            </label>
            <label>
              {x.fin}
              <input
                type="time"
                value={String(p.calme_fin ?? '')}
                disabled={!actif.preparation}
                onChange={(e) => e.target.value && sous('preparation', 'calme_fin', e.target.value)}
              />
            </label>
          </div>
        )}
      </section>
      <section className="carte-reglage">
        <h2>{x.operations}</h2>
        {caseMode('operations', 'actives', x.operationsActives, actif.general)}
        {caseMode('operations', 'sos_prioritaire', x.sos, actif.operations)}
        {caseMode('operations', 'messages_radio', x.messages, actif.operations)}
        {caseMode('operations', 'signalements_danger', x.signalements, actif.operations)}
        {caseMode('operations', 'liaison_radio', x.liaison, actif.operations)}
        {caseMode('operations', 'batterie_faible', x.batterie, actif.operations)}
        {liste('operations', 'seuil_batterie_module', x.batterieModule, x.pourcent, actif.operations)}
        {liste('operations', 'autonomie_critique_jours', x.autonomie, x.jours, actif.operations)}
        {liste('operations', 'point_situation_min', x.point, x.minutes, actif.operations)}
        {liste('operations', 'silence_contact_min', x.silence, x.minutes, actif.operations)}
      </section>
      <section className="carte-reglage" data-retour="">
        <h2>{x.essai}</h2>
        <div className="actions">
          <button type="button" disabled={!actif.general} onClick={() => void tester('preparation')}>{x.testerPreparation}</button>
          <button type="button" disabled={!actif.general} onClick={() => void tester('operations')}>{x.testerOperations}</button>
        </div>
        {essaiAbsent && <NoteAVenir quoi={x.essais} />}
        {essai && <p className={essai.alerte ? 'alerte-texte' : 'note'} role="status">{essai.texte}</p>}
      </section>
    </div>
  );
}
