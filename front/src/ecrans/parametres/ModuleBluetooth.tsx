// The Bluetooth part of the messaging settings: a search for the mesh
// modules within reach, strongest first, and the choice of the station's
// own, saved with the whole record as "ble:<id>" and the module's name.
// A search asked from elsewhere (the first set-up) starts once on showing.
import { useCallback, useEffect, useRef, useState } from 'react';
import { api } from '../../client/api';
import { texteErreur } from '../../coquille';
import { t } from '../../langues';
import { prendreSession } from '../../navigation/requetes';
import { forceSignal, moduleDuPort, type ModuleBluetooth as Trouve } from './regles-parametres';

const CLE_RECHERCHE = 'kavelo.parametres.recherche-modules';

// The port and module name belong to the tab's form: choosing a module
// changes the form's copy, which the form's "Enregistrer" saves whole.
export function ModuleBluetooth({ port, nom, choisir }: {
  port: string;
  nom: string;
  choisir: (port: string, nom: string) => void;
}) {
  const x = t.parametres.bluetooth;
  const [trouves, setTrouves] = useState<Trouve[] | null>(null);
  const [enCours, setEnCours] = useState(false);
  const [erreur, setErreur] = useState<string | null>(null);
  const enVol = useRef(false);

  const rechercher = useCallback(async () => {
    // One search at a time, whoever asks.
    if (enVol.current) return;
    enVol.current = true;
    setEnCours(true);
    setErreur(null);
    try {
      setTrouves(await api.rechercherModulesBluetooth<Trouve[]>());
    } catch (e) {
      setTrouves(null);
      setErreur(texteErreur(e));
    } finally {
      enVol.current = false;
      setEnCours(false);
    }
  }, []);

  useEffect(() => {
    if (prendreSession(CLE_RECHERCHE) !== null) void rechercher();
    const demande = () => {
      prendreSession(CLE_RECHERCHE);
      void rechercher();
    };
    window.addEventListener('kavelo-recherche-modules', demande);
    return () => window.removeEventListener('kavelo-recherche-modules', demande);
  }, [rechercher]);

  const choisi = moduleDuPort(port);
  return (
    <section className="module-bluetooth" aria-label={x.titre}>
      <h3>{x.titre}</h3>
      {choisi && (
        <p className="module-choisi">
          {x.choisi}
          <strong>{nom.trim() || x.sansNom}</strong> ({choisi})
        </p>
      )}
      <button type="button" disabled={enCours} onClick={() => void rechercher()}>
        {enCours ? x.enCours : x.rechercher}
      </button>
      {erreur && <p className="bandeau alerte" role="alert">{erreur}</p>}
      {trouves && trouves.length === 0 && <p className="bandeau">{x.aucun}</p>}
      {trouves && trouves.length > 0 && (
        <ul className="modules-bluetooth">
          {trouves.map((m) => {
            const force = forceSignal(m.rssi);
            const celuiCi = choisi === m.id;
            return (
              <li key={m.id}>
                <span className="nom-module">{m.nom}</span>
                {m.appaire === true && <span className="etiquette">{x.appaire}</span>}
                <span className="signal-module">{force === null || m.rssi === null ? x.relie : x.signal(x.forces[force], m.rssi)}</span>
                <button
                  type="button"
                  disabled={celuiCi}
                  onClick={() => {
                    choisir(`ble:${m.id}`, m.nom);
                  }}
                >
                  {celuiCi ? x.choisiBouton : x.choisir}
                </button>
              </li>
            );
          })}
        </ul>
      )}
      <p className="aide-bluetooth">{x.aide}</p>
    </section>
  );
}
