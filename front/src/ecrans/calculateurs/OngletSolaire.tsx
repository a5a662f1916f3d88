// Solar panels and battery for the household's appliances: the form is kept
// in local storage and every change asks the back end again.
import { useEffect, useMemo, useState } from 'react';
import { apiCalculateurs } from '../../client/api';
import { useTerritoire } from '../../client/territoire';
import { MaterielConseille } from '../../composants/visuels/MaterielConseille';
import { texteErreur } from '../../coquille';
import { formats, t } from '../../langues';
import { LienSource, ListeHypotheses } from './Hypotheses';
import {
  casesBatterie, demandeSolaire, lireFormulaireSolaire, lireNombre, rectanglesPanneaux, regionEnvoyee,
  type AppareilSaisi, type FormulaireSolaire, lireChampAppareil, PUISSANCE_MAX_W, QUANTITE_MAX, type ChampAppareil, type RaisonSaisie,
} from './logique';
import { texteRaison } from './raisons';
import type { CatalogueCalculateurs, ResultatSolaire } from './types';

const CLE = 'tembra.calculateurs.solaire';
const COULEURS = 6;

function lireStocke(): FormulaireSolaire {
  try {
    return lireFormulaireSolaire(localStorage.getItem(CLE));
  } catch {
    return lireFormulaireSolaire(null);
  }
}

export function OngletSolaire({ catalogue }: { catalogue: CatalogueCalculateurs }) {
  const x = t.calculateurs.solaire;
  const territoire = useTerritoire();
  const us = territoire.id === 'us';
  const volts = us ? '120 V' : '230 V';
  const [f, setF] = useState<FormulaireSolaire>(lireStocke);
  const [resultat, setResultat] = useState<ResultatSolaire | null>(null);
  const [erreur, setErreur] = useState<string | null>(null);
  const [ajout, setAjout] = useState({ nom: '', puissance: '', heures: '', nombre: '1', alternatif: false });

  const listees = catalogue.regions.map((r) => r.id);
  const avecRegions = listees.length > 0 || catalogue.region_du_foyer !== null;
  const region = regionEnvoyee(f.region, listees, catalogue.region_du_foyer);
  const demande = useMemo(() => demandeSolaire(f, region), [f, region]);
  const saisi = lireNombre(f.ensoleillement) !== null;

  useEffect(() => {
    try {
      localStorage.setItem(CLE, JSON.stringify(f));
    } catch {
      // Private browsing: the form lasts for this visit only.
    }
  }, [f]);

  useEffect(() => {
    let actif = true;
    apiCalculateurs
      .dimensionnerSolaire<ResultatSolaire>(demande)
      .then((r) => {
        if (!actif) return;
        setResultat(r);
        setErreur(null);
      })
      .catch((e) => {
        if (!actif) return;
        setResultat(null);
        setErreur(texteErreur(e));
      });
    return () => {
      actif = false;
    };
  }, [demande]);

  // Why a typed field was not taken, by "<row>-<field>" ("ajout-<field>" for the new one).
  const [raisons, setRaisons] = useState<Record<string, RaisonSaisie>>({});
  const noterRaison = (cle: string, raison: RaisonSaisie | null) =>
    setRaisons((r) => {
      const { [cle]: _ancienne, ...autres } = r;
      return raison ? { ...autres, [cle]: raison } : autres;
    });
  const maximum = (champ: ChampAppareil) => champ === 'quantite' ? formats.nombre(QUANTITE_MAX, 0) : `${formats.nombre(PUISSANCE_MAX_W, 0)} W`;
  const changer = (c: Partial<FormulaireSolaire>) => setF((v) => ({ ...v, ...c }));
  const changerAppareil = (i: number, c: Partial<AppareilSaisi>) =>
    setF((v) => ({ ...v, appareils: v.appareils.map((a, j) => (j === i ? { ...a, ...c } : a)) }));
  const ajouter = () => {
    const lus = {
      puissance_w: lireChampAppareil('puissance_w', ajout.puissance),
      heures_par_jour: lireChampAppareil('heures_par_jour', ajout.heures),
      quantite: lireChampAppareil('quantite', ajout.nombre),
    };
    let refuse = false;
    for (const [champ, lu] of Object.entries(lus)) {
      noterRaison(`ajout-${champ}`, 'raison' in lu ? lu.raison : null);
      if ('raison' in lu) refuse = true;
    }
    if (ajout.nom.trim() === '' || refuse || !('valeur' in lus.puissance_w) || !('valeur' in lus.heures_par_jour) || !('valeur' in lus.quantite)) return;
    const appareil = {
      nom: ajout.nom.trim(), puissance_w: lus.puissance_w.valeur, heures_par_jour: lus.heures_par_jour.valeur,
      quantite: lus.quantite.valeur, alternatif: ajout.alternatif,
    };
    setF((v) => ({ ...v, appareils: [...v.appareils, appareil] }));
    setAjout({ nom: '', puissance: '', heures: '', nombre: '1', alternatif: false });
  };
  const hypothese = (cle: string) => catalogue.hypotheses.find((h) => h.cle === cle);
  const placeholder = (cle: string) => {
    const h = hypothese(cle);
    if (!h || h.valeur === null) return '';
    return formats.nombre(h.valeur, 3) + (h.nature === 'a_sourcer' ? t.calculateurs.aSourcer : '');
  };
  const n = (v: number, d = 0) => formats.nombre(v, d);

  return (
    <div className="onglet-solaire">
      <section>
        <h3>{x.appareils}</h3>
        <p className="note">{x.noteAppareils(volts)}</p>
        <table className="tableau appareils-solaire">
          <thead>
            <tr>
              <th>{x.colonnes.appareil}</th>
              <th>{x.colonnes.puissance}</th>
              <th>{x.colonnes.heures}</th>
              <th>{x.colonnes.nombre}</th>
              <th>{volts}</th>
              <th>{x.colonnes.whJour}</th>
              <th>{x.colonnes.retirer}</th>
            </tr>
          </thead>
          <tbody>
            {f.appareils.map((a, i) => (
              <tr key={i}>
                <td>{a.nom}</td>
                {(['puissance_w', 'heures_par_jour', 'quantite'] as const).map((champ) => (
                  <td key={champ}>
                    <input
                      className="petit"
                      inputMode="decimal"
                      aria-label={`${a.nom} ${champ === 'puissance_w' ? x.colonnes.puissance : champ === 'heures_par_jour' ? x.colonnes.heures : x.colonnes.nombre}`}
                      aria-invalid={raisons[`${i}-${champ}`] !== undefined}
                      defaultValue={String(a[champ])}
                      onBlur={(e) => {
                        // A refused value is kept as typed and not saved; the reason shows beside it.
                        const lu = lireChampAppareil(champ, e.target.value);
                        noterRaison(`${i}-${champ}`, 'raison' in lu ? lu.raison : null);
                        if ('valeur' in lu) changerAppareil(i, { [champ]: lu.valeur });
                      }}
                    />
                    {raisons[`${i}-${champ}`] && (
                      <span className="raison-saisie" role="alert">{texteRaison(raisons[`${i}-${champ}`], maximum(champ))}</span>
                    )}
                  </td>
                ))}
                <td>
                  <input type="checkbox" aria-label={`${a.nom} ${volts}`} checked={a.alternatif} onChange={(e) => changerAppareil(i, { alternatif: e.target.checked })} />
                </td>
                <td>{resultat?.appareils[i] ? n(resultat.appareils[i].wh_par_jour) : '—'}</td>
                <td>
                  <button type="button" className="discret" onClick={() => setF((v) => ({ ...v, appareils: v.appareils.filter((_, j) => j !== i) }))}>
                    {x.retirer}
                  </button>
                </td>
              </tr>
            ))}
          </tbody>
        </table>
        <form
          className="ajout-appareil"
          onSubmit={(e) => {
            e.preventDefault();
            ajouter();
          }}
        >
          <input required placeholder={x.nomAppareil} aria-label={x.nomAppareil} value={ajout.nom} onChange={(e) => setAjout({ ...ajout, nom: e.target.value })} />
          <input required className="petit" inputMode="decimal" placeholder={x.w} aria-label={x.w} value={ajout.puissance} onChange={(e) => setAjout({ ...ajout, puissance: e.target.value })} />
          <input required className="petit" inputMode="decimal" placeholder={x.hj} aria-label={x.hj} value={ajout.heures} onChange={(e) => setAjout({ ...ajout, heures: e.target.value })} />
          <input className="petit" inputMode="decimal" placeholder={x.nb} aria-label={x.nb} value={ajout.nombre} onChange={(e) => setAjout({ ...ajout, nombre: e.target.value })} />
          <label>
            <input type="checkbox" checked={ajout.alternatif} onChange={(e) => setAjout({ ...ajout, alternatif: e.target.checked })} /> {volts}
          </label>
          <button type="submit">{x.ajouter}</button>
          {(['puissance_w', 'heures_par_jour', 'quantite'] as const).filter((c) => raisons[`ajout-${c}`]).map((c) => (
            <span key={c} className="raison-saisie" role="alert">
              {t.calculateurs.raisons.champ(c === 'puissance_w' ? x.w : c === 'heures_par_jour' ? x.hj : x.nb, texteRaison(raisons[`ajout-${c}`], maximum(c)))}
            </span>
          ))}
        </form>
      </section>

      <section className="installation">
        <h3>{x.installation}</h3>
        <div className="champs">
          {avecRegions && (
            <>
              <label>
                {us ? x.etat : x.region}
                <select disabled={saisi} value={region ?? ''} onChange={(e) => changer({ region: e.target.value })}>
                  {region !== null && !listees.includes(region) && <option value={region}>{region}</option>}
                  {catalogue.regions.map((r) => (
                    <option key={r.id} value={r.id}>{r.libelle}</option>
                  ))}
                </select>
              </label>
              <label>
                {x.saison}
                <select disabled={saisi} value={f.saison} onChange={(e) => changer({ saison: e.target.value })}>
                  {catalogue.saisons.map((s) => (
                    <option key={s.id} value={s.id}>{s.libelle}</option>
                  ))}
                </select>
              </label>
            </>
          )}
          <label>
            {avecRegions ? x.ensoleillementConnu : x.ensoleillementLieu}
            <input inputMode="decimal" placeholder={avecRegions ? (us ? x.dapresEtat : x.dapresRegion) : ''} value={f.ensoleillement} onChange={(e) => changer({ ensoleillement: e.target.value })} />
          </label>
          <label>
            {x.autonomie}
            <input inputMode="decimal" value={f.jours_autonomie} onChange={(e) => changer({ jours_autonomie: e.target.value })} />
          </label>
          <label>
            {x.tension}
            <select value={String(f.tension_v)} onChange={(e) => changer({ tension_v: Number(e.target.value) })}>
              {catalogue.tensions_v.map((v) => (
                <option key={v} value={String(v)}>{x.volts(n(v))}</option>
              ))}
            </select>
          </label>
          <label>
            {x.batterie}
            <select value={f.batterie} onChange={(e) => changer({ batterie: e.target.value })}>
              {catalogue.batteries.map((b) => (
                <option key={b.id} value={b.id}>{b.libelle}</option>
              ))}
            </select>
          </label>
        </div>
        <details>
          <summary>{x.remplacer}</summary>
          <div className="champs">
            <label>
              {x.profondeur}
              <input inputMode="decimal" placeholder={placeholder(`profondeur-${f.batterie}`)} value={f.profondeur_decharge} onChange={(e) => changer({ profondeur_decharge: e.target.value })} />
            </label>
            <label>
              {x.rendementInstallation}
              <input inputMode="decimal" placeholder={placeholder('rendement-installation')} value={f.rendement_installation} onChange={(e) => changer({ rendement_installation: e.target.value })} />
            </label>
            <label>
              {x.rendementOnduleur}
              <input inputMode="decimal" placeholder={placeholder('rendement-onduleur')} value={f.rendement_onduleur} onChange={(e) => changer({ rendement_onduleur: e.target.value })} />
            </label>
          </div>
        </details>
      </section>

      {erreur && <p className="bandeau alerte" role="alert">{erreur}</p>}
      {resultat && (
        <section className="resultat-solaire">
          {resultat.energie_journaliere_wh > 0 && <Schema r={resultat} jours={demande.jours_autonomie} />}
          <div className="cartes">
            <article className="carte">
              <h3>{x.consommation}</h3>
              <p className="chiffre">{x.whJour(n(resultat.energie_journaliere_wh))}</p>
              <p>{x.dontAppareils(n(resultat.energie_appareils_wh), resultat.energie_journaliere_wh > resultat.energie_appareils_wh)}</p>
            </article>
            <article className="carte">
              <h3>{x.panneaux}</h3>
              <p className="chiffre">{x.wc(n(resultat.puissance_crete_w))}</p>
              <p>{x.crete(n(resultat.ensoleillement, 2))}</p>
            </article>
            <article className="carte">
              <h3>{x.batterieCarte}</h3>
              <p className="chiffre">{x.ah(n(resultat.capacite_batterie_ah))}</p>
              <p>{x.sous(n(f.tension_v), n(resultat.capacite_batterie_wh), n(demande.jours_autonomie, 1), demande.jours_autonomie)}</p>
            </article>
          </div>
          <h3>{x.formules}</h3>
          <ul className="formules">
            {resultat.formules.map((l) => <li key={l}>{l}</li>)}
          </ul>
          <ListeHypotheses hypotheses={resultat.hypotheses} />
        </section>
      )}
      <TableEnsoleillement catalogue={catalogue} us={us} />
      <MaterielConseille rayon="energie" />
    </div>
  );
}

function Schema({ r, jours }: { r: ResultatSolaire; jours: number }) {
  const x = t.calculateurs.solaire;
  const panneaux = rectanglesPanneaux(r.puissance_crete_w);
  const cases = casesBatterie(jours);
  const parts = r.appareils.filter((a) => a.wh_par_jour > 0).map((a) => ({ nom: a.nom, wh: a.wh_par_jour }));
  parts.sort((a, b) => b.wh - a.wh);
  const pertes = r.energie_journaliere_wh - r.energie_appareils_wh;
  if (pertes > 0.5) parts.push({ nom: x.pertesOnduleur, wh: pertes });
  const total = parts.reduce((s, p) => s + p.wh, 0) || 1;
  return (
    <figure className="schema-solaire">
      <div className="soleil">
        <strong>{x.soleil(formats.nombre(r.ensoleillement, 2))}</strong> <small>{x.heuresPleinSoleil}</small>
      </div>
      <div className="panneaux" data-rectangles={panneaux.dessines}>
        {Array.from({ length: panneaux.dessines }, (_, i) => <span key={i} className="panneau" />)}
        {panneaux.reste > 0 && <span className="reste">{x.reste(panneaux.reste)}</span>}
        <p>{x.wcPanneaux(formats.nombre(r.puissance_crete_w, 0))} · <small>{x.unRectangle}</small></p>
      </div>
      <div className="batterie" data-cases={cases}>
        {Array.from({ length: cases }, (_, i) => <span key={i} className="case" />)}
        <p>{x.whBatterie(formats.nombre(r.capacite_batterie_wh, 0))} · <small>{x.uneCase(formats.nombre(jours, 1), jours)}</small></p>
      </div>
      <p>{x.repartition(formats.nombre(r.energie_journaliere_wh, 0))}</p>
      <div className="barre-empilee">
        {parts.map((p, i) => (
          <span key={i} className={`part couleur-${i % COULEURS}`} style={{ width: `${(p.wh / total) * 100}%` }} title={p.nom} />
        ))}
      </div>
      <ul className="legende">
        {parts.map((p, i) => (
          <li key={i}>
            <span className={`pastille couleur-${i % COULEURS}`} /> {x.legende(p.nom, formats.nombre((p.wh / total) * 100, 0))}
          </li>
        ))}
      </ul>
    </figure>
  );
}

function TableEnsoleillement({ catalogue, us }: { catalogue: CatalogueCalculateurs; us: boolean }) {
  const x = t.calculateurs.solaire;
  if (catalogue.regions.length === 0) return <p className="note">{x.sansRegions}</p>;
  return (
    <section className="table-ensoleillement">
      <h3>{us ? x.tableEtats : x.tableRegions}</h3>
      <p className="note">{us ? x.sourceUs : x.sourceFr}</p>
      {us && catalogue.regions.length < 51 && <p className="alerte">{x.etatsManquants(51 - catalogue.regions.length)}</p>}
      <table className="tableau">
        <thead>
          <tr>
            <th>{us ? x.colonneEtat : x.colonneRegion}</th>
            {catalogue.saisons.map((s) => <th key={s.id}>{s.libelle.split(' (')[0]}</th>)}
            <th>{x.colonneSource}</th>
          </tr>
        </thead>
        <tbody>
          {catalogue.regions.map((r) => (
            <tr key={r.id}>
              <td>{r.libelle} ({r.ville})</td>
              {r.ensoleillement.map((v, i) => <td key={i}>{formats.nombre(v, 2)}</td>)}
              <td>
                <LienSource source={{ document: catalogue.document_ensoleillement, libelle: x.documents[catalogue.document_ensoleillement] ?? catalogue.document_ensoleillement, page: r.section }} />
              </td>
            </tr>
          ))}
        </tbody>
      </table>
    </section>
  );
}
