// The General tab: guide, modules, the household's territory with the change
// preview and the pending-change panel, data folders, briefing and set-up.
import { CarteVoix } from './CarteVoix';
import { useEffect, useState } from 'react';
import { enregistrerReglages, instantane } from '../../appareil/appareil';
import type { Operations } from '../../cadre/operations';
import { api } from '../../client/api';
import { packTerritoire, subdivisions, type IdTerritoire } from '../../client/regles-territoire';
import { lireTerritoire, territoire as territoireCourant } from '../../client/territoire';
import { confirmer } from '../../composants/Dialogues';
import { lire, NoteAVenir, useAgir, useLecture, type Lecture } from '../../composants/lecture';
import { Liste } from '../../composants/Liste';
import { texteErreur } from '../../coquille';
import { comparerNoms, formats, langueInterface, rouvrirPage, t } from '../../langues';
import { estLangue } from '../../langues/choix';
import { ecrireSession } from '../../navigation/requetes';
import { ChampsSubdivision } from './ChampsSubdivision';
import { langueDuTerritoire, tailleOctets } from './regles-parametres';
import { DialoguePack } from '../boutique/TelechargementPacks';

type Statut = {
  chemins?: { racine?: string; donnees?: string };
  assistant?: { modele?: string | null; index_present?: boolean };
  fonds_de_carte?: string[];
  itineraires?: boolean;
  relief?: boolean;
  dictee?: boolean;
};
type Pack = { id: string; octets?: number; avec?: string[]; bientot?: boolean; installe?: boolean; telecharge?: number; en_cours?: boolean };

// ------------------------------------------------------------------ modules

const MODULES = ['assistant', 'bibliotheque', 'carte-base', 'carte-detaillee', 'itineraires', 'relief', 'dictee'] as const;

export function moduleEtat(id: (typeof MODULES)[number], s: Statut): boolean {
  switch (id) {
    case 'assistant': return Boolean(s.assistant?.modele);
    case 'bibliotheque': return Boolean(s.assistant?.index_present);
    case 'carte-base': return (s.fonds_de_carte ?? []).length > 0;
    case 'itineraires': return Boolean(s.itineraires);
    case 'relief': return Boolean(s.relief);
    case 'dictee': return Boolean(s.dictee);
    default: return false;
  }
}

function CarteModules({ ops, statut, territoire }: { ops: Operations; statut: Statut; territoire: { id: IdTerritoire; subdivision: string | null } }) {
  const [catalogue, relireCatalogue] = useLecture(() => api.cataloguePacks<{ packs?: Pack[] } | Pack[]>(), 'catalogue_packs');
  const [dialogue, setDialogue] = useState<(typeof MODULES)[number] | null>(null);
  const m = t.parametres.modules;
  const packs: Pack[] = catalogue.etat === 'ok' ? (Array.isArray(catalogue.valeur) ? catalogue.valeur : catalogue.valeur?.packs ?? []) : [];
  const packDe = (id: (typeof MODULES)[number]) =>
    id === 'assistant' ? 'assistant-ia'
      : id === 'carte-detaillee' ? packTerritoire('carte', territoire)
        : id === 'itineraires' ? packTerritoire('itineraires', territoire)
          : id === 'relief' ? packTerritoire('terrain', territoire)
            : packTerritoire('essentiel', territoire);
  const montres = MODULES.filter((id) => id !== 'carte-detaillee' || packs.some((p) => p.id === packDe(id)));
  const prets = montres.filter((id) => id === 'carte-detaillee' ? packs.find((p) => p.id === packDe(id))?.installe : moduleEtat(id, statut));
  const page = { assistant: 'assistant', bibliotheque: 'bibliotheque', 'carte-base': 'carte', 'carte-detaillee': 'carte', itineraires: 'carte', relief: 'carte', dictee: null } as const;
  return (
    <section className="carte-reglage">
      <h2>{m.titre}</h2>
      <p>{m.ligne(prets.length, montres.length)}</p>
      {catalogue.etat === 'absente' && <NoteAVenir quoi={m.fenetrePacks} />}
      <ul className="modules">
        {montres.map((id) => {
          const pret = prets.includes(id);
          const pack = packs.find((p) => p.id === packDe(id));
          const taille = pack && !pack.avec?.length ? (pack.octets ?? 0) : pack ? (pack.octets ?? 0) + (pack.avec ?? []).reduce((n, a) => n + (packs.find((p) => p.id === a && !p.installe)?.octets ?? 0), 0) : 0;
          const cible = page[id];
          return (
            <li key={id}>
              <strong>{m.titres[id]}</strong> <span className="etiquette">{pret ? m.installe : pack?.bientot ? m.bientot : m.nonInstalle}</span>
              <small className="discret">{m.details[id]}</small>
              {id === 'assistant' && statut.assistant?.modele && <small>{m.modele(statut.assistant.modele)}</small>}
              {pret
                ? cible && <button type="button" onClick={() => ops.ouvrirPage(cible)}>{m.ouvrir}</button>
                : catalogue.etat === 'ok' && (
                  <button type="button" className={!pack?.bientot && !pack?.installe && !pack?.en_cours ? 'principal' : undefined}
                    onClick={() => (pack ? setDialogue(id) : ops.ouvrirPage('boutique'))}>
                    {!pack || pack.bientot ? m.voir : pack.en_cours ? m.enCours : pack.installe ? m.detailsPack : (pack.telecharge ?? 0) > 0 ? m.reprendre
                      : `${m.telecharger}${taille > 0 ? m.taille(tailleOctets(taille, formats.nombre, t.parametres.misesAJour.tailles)) : ''}`}
                  </button>
                )}
            </li>
          );
        })}
      </ul>
      <button type="button" onClick={() => ops.ouvrirPage('boutique')}>{m.voirTous}</button>
      {dialogue && (
        <DialoguePack pack={packDe(dialogue)} nom={m.titres[dialogue]} raison={m.details[dialogue]}
          sinon={<p className="bandeau">{m.installeMuet}</p>}
          fermer={() => { setDialogue(null); void relireCatalogue(); }} />
      )}
    </section>
  );
}

// ------------------------------------------------------------------ territory

type ElementChangement = { genre: string; habitation?: string | null; habitation_id?: number | null; scenario?: string | null; titre?: string | null; texte?: string | null; retire?: boolean; tache_id?: number | null };
type Apercu = { ancien: string; nouveau: string; elements: ElementChangement[] };
type Subdivision = { code: string; nom: string; nom_francais?: string | null };

// The preview text of a territory change: at most 8 elements, then the rest counted.
export function texteApercu(a: Apercu): string {
  const c = t.changementTerritoire;
  const de = (id: string) => c.consignesDe[id] ?? id;
  const tete = c.texte(de(a.nouveau));
  if (a.elements.length === 0) return `${tete}\n\n${c.aucun}`;
  const lignes = a.elements.slice(0, 8).map((e) => `• ${c.element(e)}`);
  if (a.elements.length > 8) lignes.push(c.autres(a.elements.length - 8));
  return `${tete}\n\n${c.elements(de(a.ancien))}\n${lignes.join('\n')}`;
}

// Asks before a change of territory; a same-territory save asks nothing.
export async function confirmerChangement(actuel: string, nouveau: string): Promise<boolean> {
  if (actuel === nouveau) return true;
  const apercu = await api.apercuChangementTerritoire<Apercu>(nouveau);
  return confirmer(texteApercu(apercu), { titre: t.changementTerritoire.titre, ok: t.changementTerritoire.ok });
}

function PanneauChangements({ version }: { version: number }) {
  const [lecture, relire] = useLecture(() => api.changementTerritoire<Apercu | null>(), 'changement_territoire', [version]);
  const [erreur, agir] = useAgir(relire);
  const c = t.changementTerritoire;
  if (lecture.etat === 'absente') return <NoteAVenir quoi={t.parametres.territoire.changements} />;
  if (lecture.etat === 'erreur') return <p className="bandeau alerte" role="alert">{lecture.texte}</p>;
  if (lecture.etat !== 'ok' || !lecture.valeur) return null;
  return (
    <section className="carte-reglage">
      <h2>{c.panneau.titre}</h2>
      <p>{c.panneau.texte(c.consignesDe[lecture.valeur.ancien] ?? lecture.valeur.ancien)}</p>
      <ul>
        {lecture.valeur.elements.map((e, i) => (
          <li key={i}>
            {c.element(e)}{' '}
            {e.genre === 'scenario' && e.habitation_id != null && e.scenario && (
              <button type="button" onClick={() => void agir(() => api.desactiverScenario(e.habitation_id, e.scenario))}>{c.panneau.retirerScenario}</button>
            )}
            {e.genre === 'consigne' && e.tache_id != null && (
              <button type="button" onClick={() => void agir(() => api.cocherTache(e.tache_id, false))}>{c.panneau.decocher}</button>
            )}
            {e.genre === 'operation' && <button type="button" onClick={() => void agir(() => api.terminerOperation())}>{c.panneau.terminer}</button>}
          </li>
        ))}
      </ul>
      <button type="button" onClick={() => void agir(() => api.oublierChangementTerritoire())}>{c.panneau.masquer}</button>
      {erreur && <p className="alerte-texte" role="alert">{erreur}</p>}
    </section>
  );
}

type Territoire = { id: IdTerritoire; etat: string | null; comte?: string | null; region_radio?: string | null };

function CarteTerritoire() {
  const [lecture, setLecture] = useState<Lecture<{ courant: Territoire; etats: Subdivision[]; nations: Subdivision[] }>>({ etat: 'chargement' });
  const [choix, setChoix] = useState<{ id: IdTerritoire; etat: string; comte: string }>({ id: 'fr', etat: '', comte: '' });
  const [changerLangue, setChangerLangue] = useState(false);
  const [note, setNote] = useState<string | null>(null);
  const [erreur, setErreur] = useState<string | null>(null);
  const [version, setVersion] = useState(0);
  const x = t.parametres.territoire;

  useEffect(() => {
    void (async () => {
      const [courant, etats, nations] = await Promise.all([
        lire(() => api.lireTerritoire<Territoire>(), 'lire_territoire'),
        lire(() => api.etatsAmericains<Subdivision[]>(), 'etats_americains'),
        lire(() => api.nationsBritanniques<Subdivision[]>(), 'nations_britanniques'),
      ]);
      if (courant.etat === 'ok' && etats.etat === 'ok' && nations.etat === 'ok') {
        setLecture({ etat: 'ok', valeur: { courant: courant.valeur, etats: etats.valeur, nations: nations.valeur } });
        setChoix({ id: courant.valeur.id, etat: courant.valeur.etat ?? '', comte: courant.valeur.comte ?? '' });
      } else if ([courant, etats, nations].some((r) => r.etat === 'absente')) setLecture({ etat: 'absente' });
      else setLecture([courant, etats, nations].find((r) => r.etat === 'erreur') as Lecture<never>);
    })();
  }, []);

  if (lecture.etat === 'absente') {
    return (
      <section className="carte-reglage">
        <h2>{x.titre}</h2>
        <NoteAVenir quoi={x.note} />
        <PanneauChangements version={version} />
      </section>
    );
  }
  if (lecture.etat !== 'ok') {
    return (
      <section className="carte-reglage">
        <h2>{x.titre}</h2>
        {lecture.etat === 'erreur' && <p className="bandeau alerte" role="alert">{lecture.texte}</p>}
      </section>
    );
  }
  const { courant } = lecture.valeur;
  const langueCible = langueDuTerritoire(choix.id);
  const offreLangue = langueCible !== langueInterface;
  const liste = choix.id === 'us' ? lecture.valeur.etats : choix.id === 'uk' ? lecture.valeur.nations : [];
  const options = subdivisions(choix.id, liste, langueInterface === 'fr', comparerNoms);

  const enregistrer = async () => {
    setErreur(null);
    setNote(null);
    try {
      if (!(await confirmerChangement(courant.id, choix.id))) return;
      const etat = choix.id === 'fr' || choix.etat === '' ? null : choix.etat;
      const comte = etat !== null && choix.comte.trim() !== '' ? choix.comte.trim() : null;
      const r = await api.choisirTerritoire<Territoire>(choix.id, etat, comte);
      // The page-wide territory follows the saved one.
      await lireTerritoire().catch(() => {});
      setNote((r?.region_radio ?? null) === (courant.region_radio ?? null) ? x.enregistre : x.bandeChange);
      setLecture({ etat: 'ok', valeur: { ...lecture.valeur, courant: { ...courant, ...r } } });
      setVersion((v) => v + 1);
      if (changerLangue && offreLangue && estLangue(langueCible)) {
        await enregistrerReglages({ ...instantane().reglages, langue: langueCible });
        // Only the key: the screen shown now would take it before the reload.
        ecrireSession('kavelo.parametres.onglet', 'general');
        rouvrirPage('parametres');
      }
    } catch (e) {
      setErreur(texteErreur(e));
    }
  };

  return (
    <section className="carte-reglage">
      <h2>{x.titre}</h2>
      <div className="champs">
        <label>
          {x.libelle}
          <Liste
            value={choix.id}
            aria-label={x.libelle}
            onChange={(e) => {
              const id = e.target.value as IdTerritoire;
              setChoix({ id, etat: '', comte: '' });
              setChangerLangue(id !== 'fr');
            }}
          >
            {(['fr', 'us', 'uk'] as const).map((id) => <option key={id} value={id}>{x.choix[id]}</option>)}
          </Liste>
        </label>
        {choix.id !== 'fr' && (
          <ChampsSubdivision
            choix={choix}
            options={options}
            libelles={choix.id === 'us'
              ? { etat: x.etat, choisir: x.choisirEtat, comte: x.comte }
              : { etat: x.nation, choisir: x.choisirNation, comte: x.conseil }}
            changer={setChoix}
          />
        )}
      </div>
      {offreLangue && (
        <label className="case">
          <input type="checkbox" checked={changerLangue} onChange={(e) => setChangerLangue(e.target.checked)} />
          <span>
            {t.changementTerritoire.langue[langueCible]}
            <small className="discret">{t.changementTerritoire.langue.detail}</small>
          </span>
        </label>
      )}
      <button type="button" className="principal" onClick={() => void enregistrer()}>{t.parametres.enregistrer}</button>
      {note && <p className="note" role="status">{note}</p>}
      {erreur && <p className="bandeau alerte" role="alert">{erreur}</p>}
      <PanneauChangements version={version} />
    </section>
  );
}

// ------------------------------------------------------------------ the tab

export function OngletGeneral({ ops }: { ops: Operations }) {
  const [statut] = useLecture(() => api.statut<Statut>(), 'statut');
  const g = t.parametres.general;
  const territoire = territoireCourant();
  return (
    <div className="onglet-general">
      <section className="carte-reglage">
        <h2>{g.guide.titre}</h2>
        <p className="discret">{g.guide.texte}</p>
        <button type="button" onClick={() => ops.ouvrirPage('guide')}>{g.guide.ouvrir}</button>
      </section>
      {statut.etat === 'ok' && <CarteModules ops={ops} statut={statut.valeur ?? {}} territoire={territoire} />}
      {statut.etat === 'absente' && (
        <section className="carte-reglage">
          <h2>{t.parametres.modules.titre}</h2>
          <NoteAVenir quoi={t.parametres.modules.etat} />
        </section>
      )}
      <CarteTerritoire />
      <CarteVoix />
      <section className="carte-reglage">
        <h2>{g.emplacements.titre}</h2>
        {statut.etat === 'ok' && (
          <dl className="emplacements">
            <div><dt>{g.emplacements.produit}</dt><dd><code>{statut.valeur?.chemins?.racine ?? t.commun.vide}</code></dd></div>
            <div><dt>{g.emplacements.donnees}</dt><dd><code>{statut.valeur?.chemins?.donnees ?? t.commun.vide}</code></dd></div>
          </dl>
        )}
        {statut.etat === 'absente' && <NoteAVenir quoi={g.emplacements.etat} />}
        <p className="discret">{g.emplacements.note}</p>
      </section>
      <section className="carte-reglage">
        <h2>{g.briefing.titre}</h2>
        <button type="button" onClick={ops.ouvrirBriefing}>{g.briefing.relire}</button>
      </section>
      <section className="carte-reglage">
        <h2>{g.miseEnPlace.titre}</h2>
        <button type="button" onClick={ops.lancerMiseEnPlace}>{g.miseEnPlace.relancer}</button>
      </section>
    </div>
  );
}
