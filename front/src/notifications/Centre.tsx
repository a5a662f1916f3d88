// The notifications centre: the active alerts, the household's reminders with
// their form, and the history of what was acknowledged or postponed.
import { useEffect, useMemo, useState } from 'react';
import { apiNotifications } from '../client/api';
import { texteErreur } from '../coquille';
import { Couche } from '../cadre/Couche';
import { formats, t } from '../langues';
import { acquitter, rafraichir, reporter, toutAcquitter, useNotifications } from './magasin';
import {
  champDateHeure, depuisUtc, MODELES, PAGES_RAPPEL, rappelDuFormulaire, texteEcheance,
  type Alerte, type Formulaire, type ModeAlerte, type Priorite, type Rappel,
} from './regles';
import './notifications.css';

type Filtre = 'tous' | ModeAlerte;
type Onglet = 'actives' | 'rappels' | 'historique';
type LigneJournal = { id: number; le: string; mode: ModeAlerte; priorite: Priorite; statut: string; titre: string; detail: string };

const x = () => t.notifications;

export function Pastilles({ a }: { a: Pick<Alerte, 'mode' | 'priorite' | 'categorie'> }) {
  return (
    <span className="pastilles-notification">
      <span className={`marque-notification mode-${a.mode}`}>{x().modes[a.mode]}</span>
      {a.categorie && <span className="marque-notification">{x().categories[a.categorie] ?? a.categorie}</span>}
      <span className={`marque-notification priorite-${a.priorite}`}>{x().priorites[a.priorite]}</span>
    </span>
  );
}

function CarteAlerte({ a, naviguer, erreur }: { a: Alerte; naviguer: (page: string, onglet?: string) => void; erreur: (e: unknown) => void }) {
  const [choix, setChoix] = useState(false);
  const c = x().centre;
  return (
    <li className={`carte-alerte priorite-${a.priorite}${a.active ? '' : ' inactive'}`}>
      <Pastilles a={a} />
      <strong className="titre-alerte">{a.titre}</strong>
      {a.detail && <p className="detail-alerte">{a.detail}</p>}
      {!a.active && (
        <p className="petit">{a.reportee_jusquau ? c.reporteeJusqua(formats.dateHeure(depuisUtc(a.reportee_jusquau))) : c.acquittee}</p>
      )}
      <div className="actions">
        {a.page && <button type="button" onClick={() => naviguer(a.page!, a.onglet ?? undefined)}>{c.ouvrir}</button>}
        {a.active && (
          <>
            <button type="button" className="principal" onClick={() => acquitter(a).catch(erreur)}>
              {a.rappel_id !== null ? c.marquerFait : c.acquitter}
            </button>
            <button type="button" aria-expanded={choix} onClick={() => setChoix(!choix)}>{c.reporter}</button>
          </>
        )}
      </div>
      {choix && a.active && (
        <div className="choix-report">
          {c.reports[a.mode].map(([minutes, libelle]) => (
            <button key={minutes} type="button" onClick={() => reporter(a, minutes).catch(erreur)}>{libelle}</button>
          ))}
        </div>
      )}
    </li>
  );
}

function formulaireVide(mode: ModeAlerte): Formulaire {
  const delai = mode === 'operations' ? 60 : 1440;
  return {
    id: null, mode, priorite: 'attention', titre: '', detail: '', echeance: champDateHeure(new Date(Date.now() + delai * 60_000)),
    recurrence: 'aucune', intervalle: '1', page: '', onglet: '', actif: true,
  };
}

function formulaireDe(r: Rappel): Formulaire {
  return {
    id: r.id, mode: r.mode, priorite: r.priorite, titre: r.titre, detail: r.detail, echeance: champDateHeure(depuisUtc(r.echeance)),
    recurrence: r.recurrence, intervalle: String(r.intervalle), page: r.page ?? '', onglet: r.onglet ?? '', actif: r.actif,
  };
}

// A local "YYYY-MM-DDTHH:MM" before this minute.
export function echeancePassee(echeance: string, maintenant = Date.now()): boolean {
  const d = new Date(echeance);
  return echeance !== '' && Number.isFinite(d.getTime()) && d.getTime() < maintenant - 60_000;
}

function FormulaireRappel({ depart, fermer }: { depart: Formulaire; fermer: () => void }) {
  const [f, setF] = useState(depart);
  const [envoi, setEnvoi] = useState(false);
  const [erreur, setErreur] = useState<string | null>(null);
  const tx = x().formulaire;
  const maj = (p: Partial<Formulaire>) => setF((v) => ({ ...v, ...p }));
  // A date already past is still saved, but the household is told before it saves.
  const passee = echeancePassee(f.echeance);
  const enregistrer = async () => {
    setEnvoi(true);
    setErreur(null);
    try {
      await apiNotifications.enregistrerRappel(rappelDuFormulaire(f));
      await rafraichir();
      fermer();
    } catch (e) {
      setErreur(texteErreur(e));
    } finally {
      setEnvoi(false);
    }
  };
  return (
    <form className="formulaire-rappel" onSubmit={(e) => { e.preventDefault(); void enregistrer(); }}>
      <h3>{f.id === null ? tx.creer : tx.modifier}</h3>
      {erreur && <p className="bandeau alerte" role="alert">{erreur}</p>}
      {f.id === null && (
        <fieldset className="modeles-rappel">
          <legend>{tx.modeles}</legend>
          {MODELES.filter((m) => m.mode === f.mode).map((m) => (
            <button key={m.titre} type="button" onClick={() => maj({
              titre: x().modeles[m.mode][m.titre], detail: '', priorite: m.priorite, recurrence: m.recurrence, intervalle: '1',
              page: m.page, onglet: m.onglet ?? '', echeance: champDateHeure(new Date(Date.now() + m.delai * 60_000)),
            })}>
              {x().modeles[m.mode][m.titre]}
            </button>
          ))}
        </fieldset>
      )}
      <label>{tx.mode}
        <select value={f.mode} onChange={(e) => maj({ mode: e.target.value as ModeAlerte })}>
          {(['preparation', 'operations'] as const).map((m) => <option key={m} value={m}>{x().modes[m]}</option>)}
        </select>
      </label>
      <label>{tx.priorite}
        <select value={f.priorite} onChange={(e) => maj({ priorite: e.target.value as Priorite })}>
          {(['info', 'attention', 'critique'] as const).map((p) => <option key={p} value={p}>{x().priorites[p]}</option>)}
        </select>
      </label>
      <label>{tx.intitule}
        <input type="text" maxLength={140} value={f.titre} onChange={(e) => maj({ titre: e.target.value })} />
      </label>
      <label>{tx.precision}
        <input type="text" value={f.detail} onChange={(e) => maj({ detail: e.target.value })} />
      </label>
      <label>{tx.dateHeure}
        <input type="datetime-local" value={f.echeance} onChange={(e) => maj({ echeance: e.target.value })} aria-invalid={passee} />
        {passee && <small className="raison-saisie" role="alert">{tx.echeancePassee}</small>}
      </label>
      <label>{tx.recurrence}
        <select value={f.recurrence} onChange={(e) => maj({ recurrence: e.target.value })}>
          {Object.entries(x().recurrences).map(([cle, libelle]) => <option key={cle} value={cle}>{libelle}</option>)}
        </select>
      </label>
      {f.recurrence !== 'aucune' && (
        <label>{tx.pas}
          <input type="number" min={1} max={90} value={f.intervalle} onChange={(e) => maj({ intervalle: e.target.value })} />
        </label>
      )}
      <label>{tx.ecran}
        <select value={f.page} onChange={(e) => maj({ page: e.target.value, onglet: '' })}>
          <option value="">{tx.aucunEcran}</option>
          {PAGES_RAPPEL.map((p) => <option key={p} value={p}>{(t.app.pages as Record<string, { titre?: string } | undefined>)[p]?.titre ?? p}</option>)}
        </select>
      </label>
      <div className="actions">
        <button type="submit" className="principal" disabled={envoi || !f.titre.trim()}>{tx.enregistrer}</button>
        <button type="button" onClick={fermer}>{tx.annuler}</button>
      </div>
    </form>
  );
}

function CarteRappel({ r, modifier, erreur }: { r: Rappel; modifier: () => void; erreur: (e: unknown) => void }) {
  const c = x().centre;
  const echeance = texteEcheance(r.dans_s, x().echeances);
  const agir = (p: Promise<unknown>) => p.then(() => rafraichir()).catch(erreur);
  return (
    <li className={`carte-alerte carte-rappel${r.actif ? '' : ' inactive'}`}>
      <span className="pastilles-notification">
        <span className={`marque-notification mode-${r.mode}`}>{x().modes[r.mode]}</span>
        <span className="marque-notification">{x().recurrences[r.recurrence] ?? r.recurrence}</span>
        <span className={`marque-notification${r.actif && echeance.atteinte ? ' priorite-critique' : ''}`}>
          {r.actif ? echeance.texte : x().echeances.pause}
        </span>
      </span>
      <strong className="titre-alerte">{r.titre}</strong>
      {r.detail && <p className="detail-alerte">{r.detail}</p>}
      <p className="petit">{formats.dateHeure(depuisUtc(r.echeance))}</p>
      <div className="actions">
        {r.actif && echeance.atteinte && r.id !== null && (
          <button type="button" className="principal" onClick={() => agir(apiNotifications.validerRappel(r.id))}>{c.marquerFait}</button>
        )}
        {r.id !== null && (
          <button type="button" onClick={() => agir(apiNotifications.basculerRappel(r.id, !r.actif))}>{r.actif ? c.enPause : c.actif}</button>
        )}
        <button type="button" onClick={modifier}>{c.modifier}</button>
        {r.id !== null && <button type="button" onClick={() => agir(apiNotifications.supprimerRappel(r.id))}>{c.supprimer}</button>}
      </div>
    </li>
  );
}

export function CentreNotifications({ modeActuel, filtreInitial, nouveauRappelInitial, naviguer, ouvrirReglages, fermer }: {
  modeActuel: ModeAlerte;
  filtreInitial: Filtre;
  nouveauRappelInitial: boolean;
  naviguer: (page: string, onglet?: string) => void;
  ouvrirReglages: () => void;
  fermer: () => void;
}) {
  const etat = useNotifications();
  const [onglet, setOnglet] = useState<Onglet>(nouveauRappelInitial ? 'rappels' : 'actives');
  const [filtre, setFiltre] = useState<Filtre>(filtreInitial);
  const [priorite, setPriorite] = useState<Priorite | 'toutes'>('toutes');
  const [voirInactives, setVoirInactives] = useState(false);
  const [formulaire, setFormulaire] = useState<Formulaire | null>(
    nouveauRappelInitial ? formulaireVide(filtreInitial === 'tous' ? modeActuel : filtreInitial) : null,
  );
  const [journal, setJournal] = useState<LigneJournal[]>([]);
  const [erreur, setErreur] = useState<string | null>(null);
  const surErreur = (e: unknown) => setErreur(texteErreur(e));
  const c = x().centre;

  useEffect(() => { void rafraichir(); }, []);
  const lireJournal = () => apiNotifications.journal<LigneJournal[]>(100).then(setJournal, () => setJournal([]));
  useEffect(() => {
    if (onglet === 'historique') void lireJournal();
  }, [onglet]);

  const duMode = (m: ModeAlerte) => filtre === 'tous' || m === filtre;
  const filtrees = useMemo(
    () => etat.alertes.filter((a) => duMode(a.mode) && (priorite === 'toutes' || a.priorite === priorite)),
    [etat.alertes, filtre, priorite],
  );
  const actives = filtrees.filter((a) => a.active);
  const inactives = filtrees.filter((a) => !a.active);
  const rappels = etat.rappels.filter((r) => duMode(r.mode));
  const rappelsActifs = etat.rappels.filter((r) => r.actif).length;
  const naviguerEtFermer = (page: string, o?: string) => { naviguer(page, o); fermer(); };
  const compteMode = (m: ModeAlerte) =>
    onglet === 'rappels' ? etat.rappels.filter((r) => r.mode === m && r.actif).length : etat.compteurs[m];
  const libelleFiltre = (f: Filtre) => {
    if (f === 'tous') return c.lesDeux;
    const n = compteMode(f);
    return n > 0 ? c.avecCompte(x().modes[f], n) : x().modes[f];
  };
  const vide = filtre === 'preparation' ? c.videPreparation : filtre === 'operations' ? c.videOperations : c.videTous;

  return (
    <Couche
      entete={c.entete}
      titre={c.titre}
      fermer={fermer}
      classe="centre-notifications"
      actions={<button type="button" onClick={() => { ouvrirReglages(); fermer(); }}>{c.reglages}</button>}
    >
      {etat.reglages && !etat.reglages.actives && <p className="bandeau">{c.desactivees}</p>}
      {etat.reglages?.actives && etat.dansHeuresCalmes && <p className="bandeau">{c.calmes}</p>}
      {erreur && <p className="bandeau alerte" role="alert">{erreur}</p>}
      <div className="onglets-notifications" role="tablist">
        {(['actives', 'rappels', 'historique'] as const).map((o) => (
          <button key={o} type="button" role="tab" aria-selected={onglet === o} onClick={() => setOnglet(o)}>
            {c.onglets[o]}
            {o === 'actives' && etat.compteurs.total > 0 && <span className="badge">{etat.compteurs.total}</span>}
            {o === 'rappels' && rappelsActifs > 0 && <span className="badge">{rappelsActifs}</span>}
          </button>
        ))}
      </div>
      {onglet !== 'historique' && (
        <div className="filtres-notifications" role="group">
          {(['tous', 'preparation', 'operations'] as const).map((f) => (
            <button key={f} type="button" aria-pressed={filtre === f} onClick={() => setFiltre(f)}>{libelleFiltre(f)}</button>
          ))}
        </div>
      )}
      {onglet === 'actives' && (
        <>
          <div className="filtres-notifications" role="group">
            {(['toutes', 'critique', 'attention', 'info'] as const).map((p) => (
              <button key={p} type="button" aria-pressed={priorite === p} onClick={() => setPriorite(p)}>
                {p === 'toutes' ? c.toutes : x().priorites[p]}
              </button>
            ))}
            {actives.length > 0 && (
              <button type="button" className="principal" onClick={() => toutAcquitter(filtre === 'tous' ? null : filtre).catch(surErreur)}>
                {c.toutAcquitter}
              </button>
            )}
          </div>
          {actives.length === 0 ? <p className="vide">{vide}</p> : (
            <ul className="liste-alertes">{actives.map((a) => <CarteAlerte key={a.cle} a={a} naviguer={naviguerEtFermer} erreur={surErreur} />)}</ul>
          )}
          {inactives.length > 0 && (
            <button type="button" className="discret" aria-expanded={voirInactives} onClick={() => setVoirInactives(!voirInactives)}>
              {voirInactives ? c.masquerInactives : c.inactives(inactives.length)}
            </button>
          )}
          {voirInactives && (
            <ul className="liste-alertes">{inactives.map((a) => <CarteAlerte key={a.cle} a={a} naviguer={naviguerEtFermer} erreur={surErreur} />)}</ul>
          )}
        </>
      )}
      {onglet === 'rappels' && (
        <>
          <button type="button" className="principal" aria-expanded={formulaire !== null}
            onClick={() => setFormulaire(formulaire ? null : formulaireVide(filtre === 'tous' ? modeActuel : filtre))}>
            {c.nouveauRappel}
          </button>
          {formulaire && <FormulaireRappel key={formulaire.id ?? 'nouveau'} depart={formulaire} fermer={() => setFormulaire(null)} />}
          {rappels.length === 0 ? <p className="vide">{c.aucunRappel}</p> : (
            <ul className="liste-alertes">
              {rappels.map((r) => <CarteRappel key={r.id ?? r.titre} r={r} modifier={() => setFormulaire(formulaireDe(r))} erreur={surErreur} />)}
            </ul>
          )}
        </>
      )}
      {onglet === 'historique' && (
        <>
          {journal.length === 0 ? <p className="vide">{c.historiqueVide}</p> : (
            <>
              <ul className="liste-alertes">
                {journal.map((l) => (
                  <li key={l.id} className="carte-alerte">
                    <span className="pastilles-notification">
                      <span className={`marque-notification mode-${l.mode}`}>{x().modes[l.mode]}</span>
                      <span className="marque-notification">{c.statuts[l.statut] ?? l.statut}</span>
                      <span className="marque-notification">{formats.dateHeure(depuisUtc(l.le))}</span>
                    </span>
                    <strong className="titre-alerte">{l.titre}</strong>
                    {l.detail && <p className="detail-alerte">{l.detail}</p>}
                  </li>
                ))}
              </ul>
              <button type="button" onClick={() => apiNotifications.effacerJournal().then(lireJournal, surErreur)}>{c.effacerHistorique}</button>
            </>
          )}
        </>
      )}
    </Couche>
  );
}
