// "Affichage et sécurité": how this terminal shows and behaves. Every card
// merges its change into the device settings and saves them whole; a refusal
// shows in that card while the page keeps the new value.
import { useEffect, useState } from 'react';
import { enregistrerReglages, instantane, systeme, useAppareil } from '../../appareil/appareil';
import type { ReglagesAppareil } from '../../appareil/reglages';
import { estimationEnergie, retourEvenement, retourGeste } from '../../appareil/retours';
import { api, apiTerrain } from '../../client/api';
import { ctrl } from '../../cadre/Navigation';
import { NoteAVenir, useLecture } from '../../composants/lecture';
import { Liste } from '../../composants/Liste';
import { texteErreur } from '../../coquille';
import { formats, t } from '../../langues';
import { Carte } from './CarteReglage';
import { CarteSauvegarde } from './CarteSauvegarde';
import { CarteChiffrement, CarteDiscretion, CarteEffacement, CarteTerminalDedie, CarteVerrouillage } from './CartesSecurite';
import { ChoixLangue } from './ChoixLangue';
import { chiffreEconomie, optionsTaille, veilleIa } from './regles-parametres';

function useModifier() {
  const [erreur, setErreur] = useState<string | null>(null);
  const modifier = async (patch: Partial<ReglagesAppareil>) => {
    setErreur(null);
    try {
      await enregistrerReglages({ ...instantane().reglages, ...patch });
      return true;
    } catch (e) {
      setErreur(texteErreur(e));
      return false;
    }
  };
  return [erreur, modifier] as const;
}

function TailleTexte() {
  const { reglages } = useAppareil();
  const [erreur, modifier] = useModifier();
  const x = t.reglagesSecurite.taille;
  return (
    <Carte id="taille" titre={x.titre} erreur={erreur}>
      <p className="discret">{x.texte}</p>
      <label>
        {x.libelle}{' '}
        <Liste value={reglages.taille_texte} aria-label={x.libelle} onChange={(e) => void modifier({ taille_texte: Number(e.target.value) })}>
          {optionsTaille(reglages.taille_texte).map((n) => (
            <option key={n} value={n}>{x.noms[n] ?? t.reglagesSecurite.pourcent(n)}</option>
          ))}
        </Liste>
      </label>
    </Carte>
  );
}

function Horloge() {
  const { reglages } = useAppareil();
  const [erreur, modifier] = useModifier();
  const x = t.reglagesSecurite.horloge;
  return (
    <Carte id="horloge" titre={x.titre} erreur={erreur}>
      <label>
        {x.affichage}{' '}
        <Liste value={reglages.horloge} aria-label={x.affichage} onChange={(e) => void modifier({ horloge: e.target.value as ReglagesAppareil['horloge'] })}>
          {(['lisible', 'groupe-date-heure', 'masquee'] as const).map((h) => <option key={h} value={h}>{x.choix[h]}</option>)}
        </Liste>
      </label>
      <label className="case">
        <input
          type="checkbox"
          checked={reglages.horloge_utc}
          disabled={reglages.horloge === 'masquee'}
          onChange={(e) => void modifier({ horloge_utc: e.target.checked })}
        />
        {x.utc}
      </label>
      <p className="discret">{x.noteUtc}</p>
    </Carte>
  );
}

function Nuit() {
  const { reglages } = useAppareil();
  const [erreur, modifier] = useModifier();
  const x = t.reglagesSecurite.nuit;
  return (
    <Carte id="nuit" titre={x.titre} erreur={erreur}>
      <p className="discret">{x.explication(ctrl)}</p>
      <label className="case">
        <input type="checkbox" checked={reglages.nuit} onChange={(e) => void modifier({ nuit: e.target.checked })} />
        {x.actif}
      </label>
      <label>
        {x.luminosite(reglages.intensite_nuit)}
        <input
          type="range"
          min={10}
          max={100}
          step={5}
          value={reglages.intensite_nuit}
          onChange={(e) => void modifier({ intensite_nuit: Number(e.target.value) })}
        />
      </label>
    </Carte>
  );
}

function Sons() {
  const { reglages } = useAppareil();
  const [erreur, modifier] = useModifier();
  const x = t.reglagesSecurite.sons;
  const vibreur = systeme.mobile || typeof navigator.vibrate === 'function';
  const estimation = estimationEnergie();
  const economie = (famille: 'gestes' | 'evenements', genre: 'vibreur_mah' | 'audio_mah', coche: boolean) => {
    if (!estimation) return x.pasMesure;
    const mah = estimation[famille][genre];
    const part = (mah / estimation.batterie_mah) * 100;
    const f = (n: number) => chiffreEconomie(n, formats.nombre, x.moinsDe);
    return coche ? x.couper(f(mah), f(part)) : x.coupe(f(mah), f(part));
  };
  const caseSon = (cle: keyof ReglagesAppareil, libelle: string, famille: 'gestes' | 'evenements', genre: 'vibreur_mah' | 'audio_mah') => {
    const coche = Boolean(reglages[cle]);
    return (
      <label className="case" key={cle}>
        <input
          type="checkbox"
          checked={coche}
          onChange={(e) => {
            const v = e.target.checked;
            if (famille === 'gestes') retourGeste(v ? 'coche' : 'decoche');
            else if (v) retourEvenement('message');
            else retourGeste('decoche');
            void modifier({ [cle]: v });
          }}
        />
        <span>
          {libelle}
          <small className="discret">{economie(famille, genre, coche)}</small>
        </span>
      </label>
    );
  };
  return (
    <Carte id="sons" titre={x.titre} erreur={erreur} retour>
      <fieldset>
        <legend>{x.gestes}</legend>
        {caseSon('bruitages', x.bruitages, 'gestes', 'audio_mah')}
        {vibreur && caseSon('vibrations', x.vibrations, 'gestes', 'vibreur_mah')}
      </fieldset>
      <fieldset>
        <legend>{x.evenements}</legend>
        {caseSon('bip_evenements', x.bip, 'evenements', 'audio_mah')}
        {vibreur && caseSon('vibrations_evenements', x.vibration, 'evenements', 'vibreur_mah')}
      </fieldset>
      {!vibreur && <p className="discret">{x.sansVibreur}</p>}
      {estimation && <p className="discret petit">{x.hypotheses(estimation.jours)}</p>}
    </Carte>
  );
}

function Economie() {
  const { reglages, economie, batterie } = useAppareil();
  const [erreur, modifier] = useModifier();
  const [veille, setVeille] = useState(String(reglages.veille_ia_min));
  useEffect(() => setVeille(String(reglages.veille_ia_min)), [reglages.veille_ia_min]);
  const x = t.reglagesSecurite.economie;
  return (
    <Carte id="economie" titre={x.titre} erreur={erreur}>
      <p>{economie ? x.active : x.inactive}</p>
      <ul>{x.effets(reglages.veille_ia_min).map((e) => <li key={e}>{e}</li>)}</ul>
      <label>
        {x.mode}{' '}
        <Liste value={reglages.economie} aria-label={x.mode} onChange={(e) => void modifier({ economie: e.target.value as ReglagesAppareil['economie'] })}>
          <option value="non">{x.choix.non}</option>
          <option value="oui">{x.choix.oui}</option>
          <option value="batterie" disabled={batterie === null && reglages.economie !== 'batterie'}>{x.batterie(reglages.seuil_batterie)}</option>
        </Liste>
      </label>
      <p className="discret">
        {batterie === null ? x.sansBatterie : `${x.niveau(Math.round(batterie.niveau * 100))}${batterie.en_charge ? x.enCharge : ''}`}
      </p>
      {reglages.economie === 'batterie' && (
        <label>
          {x.seuil(reglages.seuil_batterie)}
          <input
            type="range"
            min={5}
            max={80}
            step={5}
            value={reglages.seuil_batterie}
            onChange={(e) => void modifier({ seuil_batterie: Number(e.target.value) })}
          />
        </label>
      )}
      <label>
        {x.veille}{' '}
        <input
          className="court"
          type="number"
          min={1}
          max={5}
          value={veille}
          onChange={(e) => {
            setVeille(e.target.value);
            void modifier({ veille_ia_min: veilleIa(e.target.value) });
          }}
          onBlur={() => setVeille(String(instantane().reglages.veille_ia_min))}
        />
      </label>
    </Carte>
  );
}

type StatutAssistant = { assistant?: { memoire_octets?: number | null; palier_auto?: string | null; palier?: string | null } };
const PALIERS = ['complet', 'leger', 'minimal', 'extraits-seuls'] as const;
const clePalier = (p: string) => (p === 'extraits-seuls' ? 'extraitsSeuls' : p) as keyof typeof t.api.paliers;

function ModeAssistant() {
  const { reglages } = useAppareil();
  const [erreur, modifier] = useModifier();
  const [statut, relire] = useLecture(() => api.statut<StatutAssistant>(), 'statut');
  const x = t.reglagesSecurite.modeAssistant;
  const a = statut.etat === 'ok' ? statut.valeur?.assistant ?? null : null;
  const nomPalier = (p: string | null | undefined) => (p ? t.api.paliers[clePalier(p)]?.nom ?? p : null);
  const conseille = nomPalier(a?.palier_auto);
  const memoire = a?.memoire_octets ? formats.nombre(a.memoire_octets / 2 ** 30, 1) : null;
  const voulu = reglages.palier_ia ?? a?.palier_auto ?? null;
  return (
    <Carte id="assistant" titre={x.titre} erreur={erreur}>
      <p className="discret">
        {x.texte}{' '}
        {memoire ? x.memoire(memoire) : x.memoireInconnue}
        {conseille ? x.conseille(conseille.toLocaleLowerCase()) : x.point}
      </p>
      {statut.etat === 'absente' && <NoteAVenir quoi={x.etat} />}
      <label>
        {x.mode}{' '}
        <Liste
          value={reglages.palier_ia ?? ''}
          aria-label={x.mode}
          onChange={async (e) => {
            if (await modifier({ palier_ia: e.target.value || null })) void relire();
          }}
        >
          <option value="">{conseille ? x.automatiqueConseille(conseille.toLocaleLowerCase()) : x.automatique}</option>
          {PALIERS.map((p) => (
            <option key={p} value={p}>{x.option(t.api.paliers[clePalier(p)].nom, t.api.paliers[clePalier(p)].detail)}</option>
          ))}
        </Liste>
      </label>
      {a?.palier && voulu && a.palier !== voulu && <p className="alerte-texte">{x.aucunModele}</p>}
    </Carte>
  );
}

// Learns the next hardware key through the terrain plug-in.
async function apprendreTouche(): Promise<number> {
  const r = await apiTerrain.apprendre<{ code: number } | number>();
  return typeof r === 'number' ? r : r.code;
}

function SosRapide() {
  const { reglages } = useAppareil();
  const [erreur, modifier] = useModifier();
  const [statuts] = useLecture(() => api.statutsRadio<{ code: number; libelle: string }[]>(), 'statuts_radio');
  const [apprentissage, setApprentissage] = useState<string | null>(null);
  const x = t.reglagesSecurite.sos;
  const apprendre = async () => {
    setApprentissage(x.appuyez);
    try {
      const code = await apprendreTouche();
      if (await modifier({ touche_sos: code })) setApprentissage(x.retenue(code));
    } catch (e) {
      setApprentissage(texteErreur(e));
    }
  };
  return (
    <Carte id="sos" titre={x.titre} erreur={erreur}>
      <p className="discret">{x.explication(ctrl)}</p>
      {statuts.etat === 'absente' && <NoteAVenir quoi={x.statuts} />}
      <label>
        {x.statut}{' '}
        <Liste value={reglages.statut_sos} aria-label={x.statut} onChange={(e) => void modifier({ statut_sos: Number(e.target.value) })}>
          {(statuts.etat === 'ok' ? statuts.valeur : []).map((s) => <option key={s.code} value={s.code}>{s.libelle}</option>)}
        </Liste>
      </label>
      {systeme.ios && <p className="discret">{x.ios}</p>}
      {systeme.android && (
        <>
          <label className="case">
            <input type="checkbox" checked={reglages.sos_volume} onChange={(e) => void modifier({ sos_volume: e.target.checked })} />
            {x.volume}
          </label>
          <div className="actions">
            <button type="button" onClick={() => void apprendre()}>{reglages.touche_sos === null ? x.choisirTouche : x.changerTouche}</button>
            {reglages.touche_sos !== null && <button type="button" onClick={() => void modifier({ touche_sos: null })}>{x.oublier}</button>}
          </div>
          {apprentissage && <p role="status">{apprentissage}</p>}
          <p className="discret">{x.noteTouche}</p>
        </>
      )}
    </Carte>
  );
}

function DicteeBouton() {
  const { reglages } = useAppareil();
  const [erreur, modifier] = useModifier();
  const [message, setMessage] = useState<string | null>(null);
  const x = t.reglagesSecurite.dicteeBouton;
  const apprendre = async (cle: 'touche_dictee_assistant' | 'touche_dictee_radio') => {
    setMessage(t.reglagesSecurite.sos.appuyez);
    try {
      const code = await apprendreTouche();
      const autre = cle === 'touche_dictee_assistant' ? reglages.touche_dictee_radio : reglages.touche_dictee_assistant;
      if (code === reglages.touche_sos || code === autre) return setMessage(x.dejaPrise);
      if (await modifier({ [cle]: code })) setMessage(t.reglagesSecurite.sos.retenue(code));
    } catch (e) {
      setMessage(texteErreur(e));
    }
  };
  const ligne = (cle: 'touche_dictee_assistant' | 'touche_dictee_radio', choisir: string, changer: string) => (
    <div className="actions">
      <button type="button" onClick={() => void apprendre(cle)}>{reglages[cle] === null ? choisir : changer}</button>
      {reglages[cle] !== null && <button type="button" onClick={() => void modifier({ [cle]: null })}>{t.reglagesSecurite.sos.oublier}</button>}
    </div>
  );
  return (
    <Carte id="dictee" titre={x.titre} erreur={erreur}>
      <p className="discret">{x.explication}</p>
      {ligne('touche_dictee_assistant', x.choisirAssistant, x.changerAssistant)}
      {ligne('touche_dictee_radio', x.choisirRadio, x.changerRadio)}
      {message && <p role="status">{message}</p>}
      <label className="case">
        <input type="checkbox" checked={reglages.raccourcis_dictee} onChange={(e) => void modifier({ raccourcis_dictee: e.target.checked })} />
        {x.raccourcis}
      </label>
      <p className="discret">{x.noteRaccourcis}</p>
    </Carte>
  );
}

export function OngletSecurite() {
  return (
    <div className="onglet-securite">
      <ChoixLangue />
      <TailleTexte />
      <Horloge />
      <Nuit />
      <Sons />
      <Economie />
      <ModeAssistant />
      <SosRapide />
      {systeme.android && <DicteeBouton />}
      <CarteVerrouillage />
      <CarteChiffrement />
      <CarteDiscretion />
      <CarteTerminalDedie />
      <CarteSauvegarde />
      <CarteEffacement />
    </div>
  );
}
