// Every article of one bag with its quantities, water, weights, expiry and
// batteries. Each change sends the whole article and reads the bag again.
import { useCallback, useEffect, useRef, useState } from 'react';
import { api, direct } from '../../../client/api';
import { territoire, useTerritoire } from '../../../client/territoire';
import { useAgir } from '../../../composants/lecture';
import { Liste } from '../../../composants/Liste';
import { texteErreur } from '../../../coquille';
import { formats, t } from '../../../langues';
import { conseilNature, regleBesoin } from '../../../langues/textes-moteur';
import { jourLocal } from '../../../langues/formats';
import { GAL_L, lireNombre, OZ_G } from '../mesures';
import { aPorteur, estLame, type ArticleSac, type Piles, type Sac } from '../regles-foyer';
import { enregistrerArticle } from './commun-sac';
import { changerLitres } from './regles-sac';
import { EncartLoiTranchants } from './EncartLoi';
import { ligneEnergie, poidsSaisi } from './FicheArticleSac';

export const CONTENANTS_METRIQUES = [0.5, 1, 1.5, 2, 3];
export const CONTENANTS_IMPERIAUX: [number, string][] = [
  [0.5, '0,5 L'], [0.946, '32 fl oz'], [1.893, '½ gal'], [3.785, '1 gal'],
];
const FORMATS_PILES = ['AA', 'AAA', 'C', 'D', '9V', 'CR2032', 'CR123A', '18650', 'dynamo'];
const CHIMIES = ['alcaline', 'lithium', 'rechargeable'];
export const MODELES_BATTERIE = [
  'AA (LR6)', 'AAA (LR03)', 'C (LR14)', 'D (LR20)', '9V (6LR61)', '4,5V (3LR12)', 'CR2032', 'CR2025', 'CR123A', '18650',
  '21700', '14500', 'USB 10 000 mAh', 'USB 20 000 mAh', 'USB 30 000 mAh', 'LiFePO4 12 V', 'Station portable',
];

const heures = (h: number) => formats.nombre(h, h < 10 ? 1 : 0);

function EditeurPiles({ piles, autonomie, changer }: {
  piles: Piles | null;
  autonomie: ArticleSac['autonomie'];
  changer: (p: Piles) => void;
}) {
  const x = t.foyer.parametrage.piles;
  const p: Piles = piles ?? { format: '', chimie: 'alcaline', par_jeu: 1, rechange: 0, heures_par_jeu: null, consommation_ma: null };
  const resume = !piles || !piles.format
    ? x.aRenseigner
    : piles.format === 'dynamo'
      ? x.sansPiles
      : `${x.resume(piles.par_jeu, piles.format, x.chimieCourte[piles.chimie] ?? piles.chimie)}${piles.rechange > 0 ? x.rechange(piles.rechange) : ''}${autonomie ? x.heures(x.utilisation(x.heuresUnite(heures(autonomie.heures)))) : ''}`;
  const nombre = (v: string, min: number) => {
    const n = lireNombre(v);
    return n === null || Number.isNaN(n) ? min : Math.max(min, Math.round(n));
  };
  const facultatif = (v: string) => {
    const n = lireNombre(v);
    return n === null || Number.isNaN(n) || n <= 0 ? null : n;
  };
  return (
    <details className="editeur-piles">
      <summary>{resume}</summary>
      <div className="champs">
        <label>
          {x.modele}
          <Liste value={p.format} aria-label={x.modele} onChange={(e) => changer({ ...p, format: e.target.value })}>
            {!p.format && <option value="">{t.commun.vide}</option>}
            {FORMATS_PILES.map((f) => <option key={f} value={f}>{f === 'dynamo' ? x.sansPiles : f}</option>)}
          </Liste>
        </label>
        {p.format !== 'dynamo' && (
          <>
            <label>
              {x.type}
              <Liste value={p.chimie} aria-label={x.type} onChange={(e) => changer({ ...p, chimie: e.target.value })}>
                {CHIMIES.map((c) => <option key={c} value={c}>{x.chimies[c]}</option>)}
              </Liste>
            </label>
            <label>
              {x.dansAppareil}
              <input type="number" min={1} defaultValue={p.par_jeu} onBlur={(e) => changer({ ...p, par_jeu: nombre(e.target.value, 1) })} />
            </label>
            <label>
              {x.deRechange}
              <input type="number" min={0} defaultValue={p.rechange} onBlur={(e) => changer({ ...p, rechange: nombre(e.target.value, 0) })} />
            </label>
            <label>
              {x.autonomie}
              <input inputMode="decimal" defaultValue={p.heures_par_jeu ?? ''} onBlur={(e) => changer({ ...p, heures_par_jeu: facultatif(e.target.value) })} />
            </label>
            <label>
              {x.consommation}
              <input inputMode="decimal" defaultValue={p.consommation_ma ?? ''} onBlur={(e) => changer({ ...p, consommation_ma: facultatif(e.target.value) })} />
            </label>
          </>
        )}
      </div>
      {p.format && p.format !== 'dynamo' && (
        <p className="discret">
          {x.sansRecharge}{' '}
          {autonomie
            ? `${x.utilisation(x.heuresUnite(heures(autonomie.heures)))}${x.jeux(autonomie.jeux, x.heuresUnite(heures(autonomie.heures_par_jeu)))}${
                autonomie.capacite_mah ? x.estimation(formats.nombre(autonomie.capacite_mah, 0), `${p.format} ${x.chimieCourte[p.chimie] ?? p.chimie}`) : ''
              }`
            : x.indiquer}
        </p>
      )}
    </details>
  );
}

function LigneArticle({ article: a, sac, imperial, royaumeUni, agir: envoyer, supprimer }: {
  article: ArticleSac;
  sac: Sac;
  imperial: boolean;
  royaumeUni: boolean;
  agir: (changement: Partial<ArticleSac>) => void;
  supprimer: () => void;
}) {
  const x = t.foyer.parametrage;
  const eau = Boolean(a.nature?.eau);
  const [autreLitres, setAutreLitres] = useState('');
  const [autreModele, setAutreModele] = useState(a.batterie_modele !== null && !MODELES_BATTERIE.includes(a.batterie_modele));
  const poidsTexte = a.poids_g === null ? '' : imperial ? formats.nombre(a.poids_g / OZ_G, 1) : String(a.poids_g);
  const calcule = eau && a.litres !== null && a.poids_g === Math.round(a.litres * 1000);
  // The changes this row has sent since the bag was read: a size clicked as a
  // typed weight is being saved (its blur comes with the click) builds on that
  // weight, not on the one read before it.
  const envoye = useRef<Partial<ArticleSac>>({});
  const actuel = () => ({ ...a, ...envoye.current });
  const agir = (c: Partial<ArticleSac>) => {
    envoye.current = { ...envoye.current, ...c };
    envoyer(envoye.current);
  };
  const grammes = (g: number) => (imperial ? `${formats.nombre(g / OZ_G, 1)} oz` : `${formats.nombre(g, 0)} g`);
  const quantiteLitres = (l: number) => (imperial ? `${formats.nombre(l / GAL_L, 2)} gal` : `${formats.nombre(l, 2)} L`);
  const changerLitresA = (l: number) => {
    const patch = changerLitres(actuel(), l);
    if (patch) agir(patch);
  };
  const foyer = a.foyer;
  const valeurFoyer = (v: number) => (foyer?.unite === 'L' ? quantiteLitres(v) : formats.nombre(v, 1));
  const regle = foyer?.unite === 'L'
    ? regleBesoin({ unite: 'L', regle: foyer.regle ?? '' }, territoire().id)
    : foyer?.porteurs?.length
      ? foyer.porteurs.map((b) => t.foyer.tranches.libelle[b as keyof typeof t.foyer.tranches.libelle] ?? b).join(', ')
      : foyer?.regle ?? '';
  const appareil = a.nature?.energie ?? null;
  const dynamo = a.piles?.format === 'dynamo';

  return (
    <tr className={a.present ? undefined : 'manquant'}>
      <td>
        <input type="checkbox" checked={a.present} aria-label={a.nom} onChange={(e) => agir({ present: e.target.checked })} />
      </td>
      <td>
        <strong>{a.nom}</strong>
        {a.nature?.conseil && <small className="discret">{conseilNature(a.nature)}</small>}
        {royaumeUni && estLame(a.nom) && <small className="alerte-texte">{x.lameRoyaumeUni}</small>}
        {foyer && foyer.recommande !== null && (
          <small>
            {x.recommande(valeurFoyer(foyer.recommande), regle)}
            <br />
            {x.attribue(valeurFoyer(foyer.attribue))}
            {foyer.attribue < foyer.recommande && x.manque(valeurFoyer(foyer.recommande - foyer.attribue))}
          </small>
        )}
        {aPorteur(sac.tranche) && sac.porteur && a.confie && <small>{x.dansSacDe(sac.porteur.prenom)}</small>}
        {sac.tranche === 'petit-enfant' && sac.porteur && (
          <button type="button" className="discret" onClick={() => agir({ confie: !a.confie })}>
            {a.confie ? x.remettre : x.confierA(sac.porteur.prenom)}
          </button>
        )}
      </td>
      <td>
        <input
          className="court"
          inputMode="decimal"
          defaultValue={formats.nombre(a.quantite, 2)}
          aria-label={x.colonnes.quantite}
          onBlur={(e) => {
            const n = lireNombre(e.target.value);
            const q = n === null ? 1 : Number.isNaN(n) || n < 0 ? a.quantite : n;
            if (q !== actuel().quantite) agir({ quantite: q });
          }}
        />
      </td>
      <td>
        {eau && (
          <div className="contenants" role="group" aria-label={x.contenants}>
            {(imperial ? CONTENANTS_IMPERIAUX : CONTENANTS_METRIQUES.map((l) => [l, `${formats.nombre(l, 1)} L`] as [number, string])).map(([l, nom]) => (
              <button
                key={l}
                type="button"
                aria-pressed={a.litres !== null && Math.abs(a.litres - l) < 0.005}
                onClick={() => changerLitresA(l)}
              >
                {nom}
              </button>
            ))}
            <input
              className="court"
              inputMode="decimal"
              placeholder={x.autre}
              aria-label={x.autre}
              value={autreLitres}
              onChange={(e) => setAutreLitres(e.target.value)}
              onBlur={() => {
                const n = lireNombre(autreLitres);
                if (n !== null && !Number.isNaN(n)) changerLitresA(imperial ? n * GAL_L : n);
                setAutreLitres('');
              }}
            />
            {a.litres !== null && <small>{x.soitEnTout(quantiteLitres(a.litres * a.quantite))}</small>}
          </div>
        )}
      </td>
      <td>
        <input
          key={poidsTexte}
          className="court"
          inputMode="decimal"
          defaultValue={poidsTexte}
          aria-label={imperial ? x.colonnes.poidsOz : x.colonnes.poidsG}
          onBlur={(e) => {
            const p = poidsSaisi(e.target.value, actuel().poids_g, imperial);
            if (p !== actuel().poids_g) agir({ poids_g: p });
          }}
        />
        {eau && a.litres !== null && (calcule ? (
          <small className="discret">{imperial ? x.calculeGallons : x.calculeLitres}</small>
        ) : (
          <button type="button" className="discret" onClick={() => agir({ poids_g: Math.round(a.litres! * 1000) })}>
            {x.recalculer(grammes(Math.round(a.litres * 1000)))}
          </button>
        ))}
        {!eau && a.poids_previsionnel_g != null && (a.poids_g === null || a.poids_g === a.poids_previsionnel_g ? (
          <small className="discret">{x.previsionnel}</small>
        ) : (
          <button type="button" className="discret" onClick={() => agir({ poids_g: a.poids_previsionnel_g! })}>
            {x.revenirPrevisionnel(grammes(a.poids_previsionnel_g))}
          </button>
        ))}
      </td>
      <td>
        {(a.nature?.perissable || a.peremption) && (
          <input
            type="date"
            defaultValue={a.peremption ?? ''}
            aria-label={x.colonnes.peremption}
            onBlur={(e) => {
              const v = e.target.value || null;
              if (v !== actuel().peremption) agir({ peremption: v });
            }}
          />
        )}
      </td>
      <td>
        {appareil === 'piles' && <EditeurPiles piles={a.piles} autonomie={a.autonomie ?? null} changer={(piles) => agir({ piles })} />}
        {appareil === 'batterie' && (
          <label>
            {x.modeleBatterie}{' '}
            <Liste
              value={autreModele ? '*autre' : a.batterie_modele ?? ''}
              aria-label={x.modeleBatterie}
              onChange={(e) => {
                if (e.target.value === '*autre') setAutreModele(true);
                else {
                  setAutreModele(false);
                  agir({ batterie_modele: e.target.value || null });
                }
              }}
            >
              <option value="">{t.commun.vide}</option>
              {MODELES_BATTERIE.map((m) => <option key={m} value={m}>{m}</option>)}
              <option value="*autre">{x.autreModele}</option>
            </Liste>
            {autreModele && (
              <input
                maxLength={120}
                placeholder={x.autreModeleExemple}
                defaultValue={a.batterie_modele ?? ''}
                onBlur={(e) => agir({ batterie_modele: e.target.value.trim() || null })}
              />
            )}
          </label>
        )}
        {appareil && !dynamo && (
          <div className="energie">
            <label>
              {appareil === 'batterie' ? t.foyer.article.chargeeLe : t.foyer.article.pilesMisesLe}{' '}
              <input
                type="date"
                key={a.energie_le ?? ''}
                defaultValue={a.energie_le ?? ''}
                onBlur={(e) => {
                  const v = e.target.value || null;
                  if (v !== actuel().energie_le) agir({ energie_le: v });
                }}
              />
            </label>
            <small className={a.energie_due ? 'alerte-texte' : 'discret'}>{ligneEnergie(a) ?? x.indiquerDate}</small>
            <button type="button" onClick={() => agir({ energie_le: jourLocal(new Date()) })}>
              {appareil === 'batterie' ? x.rechargee : x.pilesNeuves}
            </button>
          </div>
        )}
      </td>
      <td>
        <button type="button" className="danger" onClick={supprimer}>{x.retirer}</button>
      </td>
    </tr>
  );
}

export function ParametrageSac({ membreId, leger, retour }: { membreId: number; leger: boolean; retour: () => void }) {
  const territoire = useTerritoire();
  const [sac, setSac] = useState<Sac | null>(null);
  const [erreur, setErreur] = useState<string | null>(null);
  const haut = useRef<HTMLDivElement>(null);
  const lireSac = useCallback(async () => {
    try {
      setSac(await api.sac<Sac | null>(membreId, leger));
    } catch (e) {
      setErreur(texteErreur(e));
    }
  }, [membreId, leger]);
  useEffect(() => {
    void lireSac();
    haut.current?.scrollIntoView({ block: 'start' });
  }, [lireSac]);

  const x = t.foyer.parametrage;
  const imperial = territoire.unites === 'imperial';
  const royaumeUni = territoire.id === 'uk';
  const [erreurAction, agir] = useAgir(lireSac);
  // One save at a time, in the order made, each followed by its reread: two
  // quick changes of a row cannot land the wrong way round.
  const file = useRef<Promise<unknown>>(Promise.resolve());
  const enSuite = (action: () => Promise<unknown>) => {
    file.current = file.current.then(() => agir(action));
  };

  const prenom = sac?.membre.prenom ?? '';
  const sousTitre = sac?.tranche === 'adulte' ? (leger ? x.sousTitreLeger(prenom) : x.sousTitreComplet(prenom)) : x.sousTitre(prenom);
  const lames = royaumeUni && Boolean(sac?.articles.some((a) => estLame(a.nom)));
  return (
    <div className="parametrage-sac" ref={haut}>
      <button type="button" onClick={retour}>{x.retour}</button>
      <header className="entete-page">
        <div className="entete-texte">
          <h1>{x.titre}</h1>
          {sac && <p className="introduction">{sousTitre}</p>}
        </div>
      </header>
      {(erreur ?? erreurAction) && <p className="bandeau alerte" role="alert">{erreur ?? erreurAction}</p>}
      {sac && sac.energies_dues > 0 && <p className="bandeau alerte">{t.foyer.sac.energiesDues(sac.energies_dues)}</p>}
      {sac && sac.articles.length === 0 && <p>{x.vide}</p>}
      {sac && sac.articles.length > 0 && (
        <div className="tableau-defilant">
          <table className="tableau">
            <thead>
              <tr>
                <th>{x.colonnes.dansLeSac}</th>
                <th>{x.colonnes.article}</th>
                <th>{x.colonnes.quantite}</th>
                <th>{imperial ? x.colonnes.gallons : x.colonnes.litres}</th>
                <th>{imperial ? x.colonnes.poidsOz : x.colonnes.poidsG}</th>
                <th>{x.colonnes.peremption}</th>
                <th>{x.colonnes.piles}</th>
                <th><span className="visually-hidden">{x.colonnes.actions}</span></th>
              </tr>
            </thead>
            <tbody>
              {sac.articles.map((a) => (
                <LigneArticle
                  key={`${a.id}:${a.quantite}:${a.poids_g}:${a.litres}:${a.peremption}:${a.present}`}
                  article={a}
                  sac={sac}
                  imperial={imperial}
                  royaumeUni={royaumeUni}
                  agir={(c) => enSuite(() => enregistrerArticle(a, c))}
                  supprimer={() => enSuite(() => api.supprimerArticleSac(a.id))}
                />
              ))}
            </tbody>
          </table>
        </div>
      )}
      {lames && (
        <details className="encart-lames" open>
          <summary>{t.foyer.sac.lames}</summary>
          <EncartLoiTranchants ouvrirLien={(adresse) => direct.ouvrirLien(adresse)} />
        </details>
      )}
    </div>
  );
}
