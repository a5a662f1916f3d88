// The "Messagerie" settings tab: everything the radio station needs before
// it connects (callsign, module, GPS, fallback position, preset, position
// sharing, base-station role, quick messages), saved with the whole record;
// then the private channel, the local Wi-Fi, the packs offered over the
// network and the airtime card of the chosen preset.
import { useEffect, useState } from 'react';
import { api } from '../../client/api';
import { texteErreur } from '../../coquille';
import { formats, t } from '../../langues';
import { PacksReseau } from '../boutique/TelechargementPacks';
import { CanalPrive } from '../liaison/CanalPrive';
import { WifiLocal } from '../liaison/WifiLocal';
import { ModuleBluetooth } from './ModuleBluetooth';
import { parTerritoire } from '../../client/territoire';
import type { Parametres } from './PageParametres';
import { cinq, PositionMessagerie, texteCoordonnee } from './PositionMessagerie';
import {
  coordonneesSecours, INTERVALLES_POSITION, messagesRapides, ouvrirOngletParametres, partPartage, portsGps, portTape,
  PREREGLAGES, type BudgetRadio, type Coordonnees,
} from './regles-parametres';

type Messagerie = {
  indicatif: string;
  port: string;
  nom_module: string;
  port_gps: string;
  prereglage: string;
  partager_position: boolean;
  intervalle_position_min: number;
  station_de_base: boolean;
  messages_rapides: string[];
  latitude: number | null;
  longitude: number | null;
  wifi_local: boolean;
};

function lireMessagerie(record: Parametres): Messagerie {
  const m = (record.messagerie ?? {}) as Partial<Messagerie>;
  return {
    indicatif: m.indicatif ?? '',
    port: m.port ?? '',
    nom_module: m.nom_module ?? '',
    port_gps: m.port_gps ?? '',
    prereglage: m.prereglage ?? 'long-fast',
    partager_position: m.partager_position === true,
    intervalle_position_min: m.intervalle_position_min ?? 30,
    station_de_base: m.station_de_base === true,
    messages_rapides: m.messages_rapides ?? [],
    latitude: m.latitude ?? null,
    longitude: m.longitude ?? null,
    wifi_local: m.wifi_local === true,
  };
}

const LIGNES_RAPIDES = 5;

export function OngletMessagerie({ record, enregistrer, setRecord }: {
  record: Parametres;
  enregistrer: (v: Parametres) => Promise<void>;
  setRecord: (f: (r: Parametres | null) => Parametres | null) => void;
}) {
  const x = t.parametres.messagerie;
  const [m, setM] = useState<Messagerie>(() => lireMessagerie(record));
  const [lat, setLat] = useState(() => texteCoordonnee(lireMessagerie(record).latitude));
  const [lon, setLon] = useState(() => texteCoordonnee(lireMessagerie(record).longitude));
  const [rapides, setRapides] = useState(() => {
    const l = lireMessagerie(record).messages_rapides.slice(0, LIGNES_RAPIDES);
    while (l.length < LIGNES_RAPIDES) l.push('');
    return l;
  });
  const [ports, setPorts] = useState<string[] | null>(null);
  const [budget, setBudget] = useState<BudgetRadio | null>(null);
  const [message, setMessage] = useState<{ texte: string; alerte: boolean } | null>(null);

  const lirePorts = () => {
    api.portsSeries<string[]>().then(setPorts, () => setPorts([]));
  };
  useEffect(lirePorts, []);

  // The airtime figures of the chosen preset; a failure hides the card.
  useEffect(() => {
    let vivant = true;
    api.budgetRadio<BudgetRadio>(m.prereglage).then(
      (b) => vivant && setBudget(b),
      () => vivant && setBudget(null),
    );
    return () => {
      vivant = false;
    };
  }, [m.prereglage]);

  // The whole record with this part edited; false when the fields are refused.
  const sauver = async (coordonnees: Coordonnees | null = null): Promise<boolean> => {
    const lu = coordonnees ?? coordonneesSecours(lat, lon);
    if (lu === 'invalide') {
      setMessage({ texte: x.invalide, alerte: true });
      return false;
    }
    const messagerie = {
      ...(record.messagerie as Record<string, unknown>),
      ...m,
      indicatif: m.indicatif.trim(),
      port: m.port.trim(),
      port_gps: m.port_gps.trim(),
      messages_rapides: messagesRapides(rapides.join('\n')),
      latitude: lu.lat,
      longitude: lu.lon,
    };
    try {
      await enregistrer({ ...record, messagerie });
      return true;
    } catch (e) {
      setMessage({ texte: texteErreur(e), alerte: true });
      return false;
    }
  };

  const retenir = async (p: { lat: number; lon: number }, detail: string, pres: string | null): Promise<boolean> => {
    const coordonnees = { lat: Number(cinq(p.lat)), lon: Number(cinq(p.lon)) };
    setLat(cinq(p.lat));
    setLon(cinq(p.lon));
    if (!(await sauver(coordonnees))) return false;
    setMessage({ texte: x.secours(detail, pres ? x.pres(pres) : ''), alerte: false });
    return true;
  };

  const listePorts = ports ?? [];
  const prereglage = t.parametres.prereglages[m.prereglage] ?? t.parametres.prereglages['long-fast'];
  return (
    <div className="onglet-messagerie">
      <section className="carte-reglage formulaire-messagerie">
        <p>{x.introduction}</p>
        <label>
          {x.indicatif}
          <input type="text" maxLength={20} placeholder={x.exempleIndicatif} value={m.indicatif}
            onChange={(e) => setM({ ...m, indicatif: e.target.value })} />
        </label>
        <label>
          {x.module}
          <input type="text" list="ports-module" placeholder={x.aucunModule} value={m.port}
            onChange={(e) => setM(portTape(m, e.target.value))} />
          <datalist id="ports-module">
            {listePorts.map((p) => <option key={p} value={p} />)}
            <option value="simulation" label={x.simulation}>{x.simulation}</option>
          </datalist>
        </label>
        <ModuleBluetooth
          port={m.port}
          nom={m.nom_module}
          choisir={(port, nom) => setM((a) => ({ ...a, port, nom_module: nom }))}
        />
        <PositionMessagerie
          port={m.port_gps}
          setPort={(v) => setM((a) => ({ ...a, port_gps: v }))}
          lat={lat}
          setLat={setLat}
          lon={lon}
          setLon={setLon}
          ports={portsGps(listePorts, m.port)}
          retenir={retenir}
          setMessage={setMessage}
        />
        <label>
          {x.prereglage}
          <select value={m.prereglage} onChange={(e) => setM({ ...m, prereglage: e.target.value })}>
            {PREREGLAGES.map((p) => (
              <option key={p} value={p}>{t.parametres.prereglages[p].nom}</option>
            ))}
          </select>
        </label>
        <p className="discret">{prereglage.detail}</p>
        <label>
          {x.partage}
          <select
            value={m.partager_position ? String(m.intervalle_position_min) : ''}
            onChange={(e) => setM(e.target.value === ''
              ? { ...m, partager_position: false }
              : { ...m, partager_position: true, intervalle_position_min: Number(e.target.value) })}
          >
            <option value="">{x.desactive}</option>
            {INTERVALLES_POSITION.map((n) => <option key={n} value={String(n)}>{x.toutesLes(n)}</option>)}
          </select>
        </label>
        <label className="case">
          <input type="checkbox" checked={m.station_de_base} onChange={(e) => setM({ ...m, station_de_base: e.target.checked })} />
          {x.stationBase}
        </label>
        <fieldset className="messages-rapides">
          <legend>{x.messagesRapides}</legend>
          {rapides.map((r, i) => (
            <input key={i} type="text" aria-label={`${x.messagesRapides} ${i + 1}`} value={r}
              onChange={(e) => setRapides(rapides.map((v, j) => (j === i ? e.target.value : v)))} />
          ))}
        </fieldset>
        <p className="discret note-ports">
          {listePorts.length === 0 ? x.aucunPort : x.ports(listePorts.length)}
          <button type="button" className="lien" onClick={lirePorts}>{x.actualiser}</button>
          {' · '}
          {prereglage.detail}
          {x.memePrereglage}
        </p>
        {message && <p className={message.alerte ? 'bandeau alerte' : 'succes-reglages'} role={message.alerte ? 'alert' : 'status'}>{message.texte}</p>}
        <button type="button" className="principal" onClick={() => {
          setMessage(null);
          void sauver().then((ok) => ok && setMessage({ texte: x.enregistres, alerte: false }));
        }}>
          {t.parametres.enregistrer}
        </button>
      </section>
      <p className="discret">
        {x.appareils}{' '}
        <button type="button" className="lien" onClick={() => ouvrirOngletParametres('appareils')}>{x.ouvrirAppareils}</button>
      </p>
      <CanalPrive prereglage={m.prereglage} surPrereglage={(p) => setM((a) => ({ ...a, prereglage: p }))} />
      <WifiLocal
        actif={m.wifi_local}
        surChangement={(actif) => {
          setM((a) => ({ ...a, wifi_local: actif }));
          setRecord((r) => (r ? { ...r, messagerie: { ...(r.messagerie as Record<string, unknown>), wifi_local: actif } } : r));
        }}
      />
      <PacksReseau />
      {budget && <CarteTempsAntenne budget={budget} partage={m.partager_position ? m.intervalle_position_min : null} />}
    </div>
  );
}

function CarteTempsAntenne({ budget, partage }: { budget: BudgetRadio; partage: number | null }) {
  const x = t.parametres.tempsAntenne;
  const s = (ms: number) => formats.nombre(ms / 1000, 2);
  return (
    <section className="carte-reglage temps-antenne" aria-label={x.titre}>
      <h3>{x.titre}</h3>
      <p className="discret">{parTerritoire(x.note, x.noteUs, x.note)}</p>
      <div className="cartes-antenne">
        <div>
          <h4>{x.budget}</h4>
          <p className="chiffre">{x.minutes(formats.nombre(budget.budget_heure_s / 60, 1))}</p>
          <p>{x.messages(budget.textes_par_heure)}</p>
        </div>
        <div>
          <h4>{x.duree}</h4>
          <dl>
            <dt>{x.sos}</dt><dd>{x.secondes(s(budget.temps_sos_ms))}</dd>
            <dt>{x.statut}</dt><dd>{x.secondes(s(budget.temps_statut_ms))}</dd>
            <dt>{x.position}</dt><dd>{x.secondes(s(budget.temps_position_ms))}</dd>
            <dt>{x.texte}</dt><dd>{x.secondesTexte(s(budget.temps_texte_ms))}</dd>
          </dl>
        </div>
        {partage !== null && (
          <div>
            <h4>{x.partage}</h4>
            <p className="chiffre">{x.pourcent(formats.nombre(partPartage(budget, partage), 1))}</p>
            <p>{x.partageDetail(partage)}</p>
          </div>
        )}
      </div>
    </section>
  );
}
