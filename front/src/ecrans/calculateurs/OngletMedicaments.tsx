// The rotation of the stocked medicines, in order of expiry. Its command
// belongs to the medicines subsystem: while that is not built, the tab says
// so instead of showing the refusal.
import { useCallback, useEffect, useState } from 'react';
import { api, apiCalculateurs, apiSites } from '../../client/api';
import { commandeAbsente } from '../../client/absente';
import { demander } from '../../composants/Dialogues';
import type { CaseInventaire } from '../../composants/dictee-consommations';
import { texteErreur } from '../../coquille';
import { formats, localeInterface, t } from '../../langues';
import { LienSource, ListeHypotheses } from './Hypotheses';
import { axeFrise, barreFrise, lireNombre, midi, type Source } from './logique';
import type { Hypothese } from './types';
import { uniteAuPluriel } from '../../composants/vol-objet';

// An inventory object has no stock id: its reserve case stands for it.
type LigneMedicament = {
  article: { id: number | null; nom: string; quantite: number; unite: string; peremption: string | null; emplacement: string | null };
  inventaire: CaseInventaire | null;
  perime: boolean;
  bientot_perime: boolean;
  en_premier: boolean;
  meme_nom: number;
  rang: number;
  pour: string[];
  jours_restants: number | null;
  consomme: number | null;
  jours_observes: number;
  par_jour: number | null;
  epuisement: string | null;
  reste_a_peremption: number | null;
};

const cleLigne = (l: LigneMedicament) =>
  l.inventaire ? `case-${l.inventaire.habitation_id}-${l.inventaire.genre}-${l.inventaire.format}` : `article-${l.article.id}`;

type Rotation = {
  aujourd_hui: string;
  source_reserve: Source | null;
  traitements: { prenom: string; traitement: string; articles: string[] }[];
  medicaments: LigneMedicament[];
  hypotheses: Hypothese[];
};

export function OngletMedicaments() {
  const x = t.calculateurs.medicaments;
  const [rotation, setRotation] = useState<Rotation | null>(null);
  const [absente, setAbsente] = useState(false);
  const [erreur, setErreur] = useState<string | null>(null);

  const charger = useCallback(async () => {
    try {
      setRotation(await apiCalculateurs.rotationMedicaments<Rotation>());
      setErreur(null);
    } catch (e) {
      if (commandeAbsente(e, 'rotation_medicaments')) setAbsente(true);
      else setErreur(texteErreur(e));
    }
  }, []);
  useEffect(() => {
    void charger();
  }, [charger]);

  if (absente) return <p className="bandeau">{t.app.aVenir.panneau(x.nom)}</p>;

  const sortir = async (l: LigneMedicament) => {
    const r = await demander(x.sortieQuestion(l.article.nom), { titre: x.sortieTitre, type: 'number', min: 0, defaut: '1', unite: l.article.unite, ok: x.sortir });
    const q = r === null ? null : lireNombre(r);
    if (q === null || q <= 0) return;
    try {
      if (l.inventaire !== null) await apiSites.consommerReserve(l.inventaire, q);
      else if (l.article.id !== null) await api.consommer(l.article.id, q);
      else return;
    } catch (e) {
      // Nothing was taken out: the rows stay as read, under the refusal.
      setErreur(texteErreur(e));
      return;
    }
    await charger();
  };
  const quantite = (q: number, unite: string) => `${formats.nombre(q, 2)} ${uniteAuPluriel(unite, q)}`.trim();
  const date = (iso: string | null) => (iso ? formats.dateJour(iso) : "—");

  return (
    <div className="onglet-medicaments">
      <p className="bandeau alerte" role="note">
        {x.avertissement} {rotation?.source_reserve && <LienSource source={rotation.source_reserve} />}
      </p>
      {erreur && <p className="bandeau alerte" role="alert">{erreur}</p>}
      {rotation && (
        <>
          <h3>{x.traitements}</h3>
          {rotation.traitements.length === 0 ? (
            <p>{x.sansTraitement}</p>
          ) : (
            <div className="cartes">
              {rotation.traitements.map((tr, i) => (
                <article key={i} className="carte">
                  <h4>{tr.prenom}</h4>
                  <p>{tr.traitement}</p>
                  {tr.articles.length > 0 ? <p>{x.enStock([...new Set(tr.articles)].join(', '))}</p> : <p className="alerte">{x.aucunNom}</p>}
                </article>
              ))}
            </div>
          )}
          <h3>{x.titreStock}</h3>
          {rotation.medicaments.length > 0 && <Frise rotation={rotation} />}
          {rotation.medicaments.length === 0 ? (
            <p>{x.sansArticle}</p>
          ) : (
            <table className="tableau">
              <thead>
                <tr>
                  <th>{x.colonnes.medicament}</th>
                  <th>{x.colonnes.quantite}</th>
                  <th>{x.colonnes.peremption}</th>
                  <th>{x.colonnes.sorties}</th>
                  <th>{x.colonnes.vide}</th>
                  <th>{x.colonnes.action}</th>
                </tr>
              </thead>
              <tbody>
                {rotation.medicaments.map((l) => (
                  <tr key={cleLigne(l)} className={l.perime || l.article.quantite <= 0 ? 'marquee' : undefined}>
                    <td>
                      {l.article.nom}
                      {l.en_premier && l.meme_nom > 1 && <span className="etiquette">{x.enPremier}</span>}
                      {l.rang >= 2 && <span className="etiquette">{x.ensuite(l.rang)}</span>}
                      {l.perime && <span className="etiquette alerte">{x.perime}</span>}
                      {l.bientot_perime && !l.perime && <span className="etiquette alerte">{x.bientot}</span>}
                      {l.pour.length > 0 && <small> {x.traitementDe(l.pour.join(', '))}</small>}
                      {l.article.emplacement && <small> · {l.article.emplacement}</small>}
                    </td>
                    <td>{quantite(l.article.quantite, l.article.unite)}</td>
                    <td>
                      {date(l.article.peremption)}
                      {!l.perime && l.jours_restants !== null && <small> {x.dans(l.jours_restants)}</small>}
                    </td>
                    <td>{l.consomme !== null && l.consomme > 0 ? x.sortiesEn(quantite(l.consomme, l.article.unite), l.jours_observes) : x.aucuneSortie}</td>
                    <td>
                      {date(l.epuisement)}
                      {l.reste_a_peremption !== null && l.reste_a_peremption > 0 && <small className="alerte"> {x.resteront(quantite(l.reste_a_peremption, l.article.unite))}</small>}
                    </td>
                    <td>
                      <button type="button" disabled={l.article.quantite <= 0} onClick={() => void sortir(l)}>
                        {x.sortie}
                      </button>
                    </td>
                  </tr>
                ))}
              </tbody>
            </table>
          )}
          <p className="note">{x.note}</p>
          <ListeHypotheses hypotheses={rotation.hypotheses} />
        </>
      )}
    </div>
  );
}

const moisAnnee = new Intl.DateTimeFormat(localeInterface, { month: 'short', year: '2-digit' });
const moisEtAnnee = new Intl.DateTimeFormat(localeInterface, { month: 'long', year: 'numeric' });

// Each box with a quantity from today to its end of use or its expiry.
function Frise({ rotation }: { rotation: Rotation }) {
  const x = t.calculateurs.medicaments.frise;
  const lignes = rotation.medicaments.filter((l) => l.article.quantite > 0);
  if (lignes.length === 0) return null;
  const axe = axeFrise(rotation.aujourd_hui, lignes.flatMap((l) => [l.article.peremption, l.epuisement]));
  const reperes = [0, 0.25, 0.5, 0.75, 1].map((q, i) => (i === 0 ? x.aujourdhui : moisAnnee.format(new Date(axe.debut + q * (axe.fin - axe.debut)))));
  const pct = (v: number) => `${(v * 100).toFixed(2)}%`;
  return (
    <figure className="frise-medicaments">
      <div className="axe">
        {reperes.map((r, i) => <span key={i} style={{ left: pct(i / 4) }}>{r}</span>)}
      </div>
      {lignes.map((l) => {
        const b = barreFrise(axe, l.article.peremption, l.epuisement);
        const perime = l.perime;
        const etat = perime ? x.perime : l.epuisement ? x.fini(moisEtAnnee.format(new Date(midi(l.epuisement)))) : x.inconnue;
        const suite = !perime && l.article.peremption ? ` · ${x.perimeEn(moisEtAnnee.format(new Date(midi(l.article.peremption))))}` : '';
        return (
          <div key={cleLigne(l)} className="ligne-frise">
            <span className="nom">{l.article.nom}</span>
            <span className="piste">
              <span className={`barre${b.estimee ? ' estimee' : ''}`} style={{ width: pct(b.fin) }} />
              {b.hachure && <span className="hachure" style={{ left: pct(b.hachure[0]), width: pct(b.hachure[1] - b.hachure[0]) }} />}
              {b.marque !== null && <span className="marque-peremption" style={{ left: pct(b.marque) }} />}
            </span>
            <small>{etat}{suite}</small>
          </div>
        );
      })}
      <figcaption>
        <span className="barre" /> {x.legendeBarre} <span className="barre estimee" /> {x.legendeEstimee} <span className="hachure" /> {x.legendeHachure} <span className="marque-peremption" /> {x.legendeMarque}
      </figcaption>
    </figure>
  );
}
