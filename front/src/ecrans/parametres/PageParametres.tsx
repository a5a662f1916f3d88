// The settings screen: nine tabs, one opened from elsewhere through a session
// key and a window event; the settings record is read and written whole.
import { useCallback, useEffect, useRef, useState } from 'react';
import { useEvenement } from '../../cadre/Indicateurs';
import type { Operations } from '../../cadre/operations';
import { api } from '../../client/api';
import { EntetePage } from '../../composants/EntetePage';
import { Onglets } from '../../composants/Onglets';
import { texteErreur } from '../../coquille';
import { t } from '../../langues';
import { prendreSession } from '../../navigation/requetes';
import { OngletAppareils } from './OngletAppareils';
import { OngletCredits } from './OngletCredits';
import { OngletGeneral } from './OngletGeneral';
import { OngletMisesAJour } from './OngletMisesAJour';
import { OngletNotifications } from './OngletNotifications';
import { OngletSecurite } from './OngletSecurite';
import { OngletSupport } from './OngletSupport';
import { OngletMessagerie } from './OngletMessagerie';
import { OngletTranscription } from './OngletTranscription';
import { ongletInitial, ONGLETS_PARAMETRES, type OngletParametres } from './regles-parametres';
import '../foyer/foyer.css';
import './parametres.css';

function lireSession(cle: string): string | null {
  try {
    return sessionStorage.getItem(cle);
  } catch {
    return null;
  }
}

export type Parametres = Record<string, unknown> & { notifications: Notifications };
export type Notifications = {
  actives: boolean;
  notifications_systeme: boolean;
  mode_discret: boolean;
  son: boolean;
  vibrations: boolean;
  preparation: Record<string, unknown>;
  operations: Record<string, unknown>;
};

export default function PageParametres({ ops }: { ops: Operations }) {
  // Read while rendering, removed once mounted: a render may be started again.
  const [onglet, setOnglet] = useState<OngletParametres>(() => ongletInitial(lireSession('kavelo.parametres.onglet')));
  const [record, setRecord] = useState<Parametres | null>(null);
  const [erreur, setErreur] = useState<string | null>(null);

  useEffect(() => {
    prendreSession('kavelo.parametres.onglet');
    api.parametres<Parametres>().then(setRecord, (e) => setErreur(texteErreur(e)));
    const demande = (e: Event) => {
      prendreSession('kavelo.parametres.onglet');
      setOnglet(ongletInitial(String((e as CustomEvent).detail)));
    };
    window.addEventListener('kavelo-onglet-parametres', demande);
    return () => window.removeEventListener('kavelo-onglet-parametres', demande);
  }, []);

  // A channel joined from another tab saved its radio preset: the next tab
  // shown starts from the record as it now is. A read begun before a save
  // has ended is dropped, so that it never puts the older record back.
  const ecritures = useRef(0);
  useEvenement('radio-maj', () => {
    const avant = ecritures.current;
    void api.parametres<Parametres>().then((r) => { if (ecritures.current === avant) setRecord(r); }, () => {});
  });

  // The full record is sent; once saved it becomes the screen's copy. A refusal goes back to the tab.
  const enregistrer = useCallback(async (valeur: Parametres) => {
    ecritures.current += 1;
    try {
      await api.enregistrerParametres(valeur);
    } finally {
      ecritures.current += 1;
    }
    setRecord(valeur);
  }, []);

  const p = t.parametres;
  return (
    <div className="page ecran-parametres">
      <EntetePage section={p.entete.section} nom={p.entete.nom} titre={t.app.pages.parametres.titre}>
        <p>{p.entete.description}</p>
      </EntetePage>
      {erreur && <p className="bandeau alerte" role="alert">{erreur}</p>}
      <Onglets onglets={ONGLETS_PARAMETRES} actif={onglet} choisir={setOnglet} libelle={(o) => p.onglets[o]} aria={p.onglets.aria} />
      <div role="tabpanel" aria-label={p.onglets[onglet]}>
        {onglet === 'messagerie' && record && <OngletMessagerie record={record} enregistrer={enregistrer} setRecord={setRecord} />}
        {onglet === 'transcription' && record && <OngletTranscription record={record} enregistrer={enregistrer} />}
        {onglet === 'support' && <OngletSupport />}
        {onglet === 'appareils' && <OngletAppareils ops={ops} />}
        {onglet === 'notifications' && record && <OngletNotifications record={record} enregistrer={enregistrer} />}
        {onglet === 'mises-a-jour' && record && <OngletMisesAJour ops={ops} />}
        {onglet === 'credits' && <OngletCredits ops={ops} />}
        {onglet === 'securite' && <OngletSecurite />}
        {onglet === 'general' && <OngletGeneral ops={ops} />}
      </div>
    </div>
  );
}
