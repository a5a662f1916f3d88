// The top of the stocks tab: the duration to hold, the water and food reserve
// cards for it, the autonomy timeline and the pantry, all from the household
// needs of that duration.
import { useEffect, useState } from 'react';
import { commandeAbsente } from '../../client/absente';
import { api, apiCalculateurs, apiObjets } from '../../client/api';
import type { Unites } from '../../client/regles-territoire';
import { useTerritoire } from '../../client/territoire';
import { ecrireSuivi, OBJECTIFS_EAU, useSuivi } from '../../composants/suiviPreparation';
import { GardeManger, libelleObjectif } from '../../composants/visuels/GardeManger';
import { QuantitesEau, QuantitesRepas } from '../../composants/visuels/Quantites';
import { creerUnites } from '../../composants/unites';
import { formats, localeInterface, t } from '../../langues';
import { textesLibelles } from '../../objets/FormulaireObjet';
import { libelleObjet, RECIPIENTS_EAU } from '../../objets/regles';
import {
  absenceNourriture, dureeAutonomie, etatJauge, frise, type BesoinsFoyer, type Couverture,
} from './regles-besoins';
import type { ArticleStock } from './regles-stocks';

const unitesTexte = creerUnites(localeInterface);
const b = () => t.besoins;

function texteDuree(jours: number): string {
  const d = dureeAutonomie(jours);
  if (d.genre === 'an') return b().plusDUnAn;
  if (d.genre === 'mois') return b().mois(d.n);
  return b().jours(formats.nombre(d.n, 1), d.n >= 2);
}

type Genre = 'eau' | 'nourriture';
type ObjetNote = { genre: string; nom: string; quantite: number; retire_le: string | null };

// The water containers noted in the main home, "2 × label" each, which the
// gauges leave out; none when the reading fails.
async function lireRecipients(): Promise<string[]> {
  const lieux = await api.habitations<{ id: number; role: string }[]>();
  const principal = lieux.find((h) => h.role === 'principal');
  if (!principal) return [];
  const objets = await apiObjets.objets<ObjetNote[]>(principal.id, false);
  const parNom = new Map<string, number>();
  for (const o of objets) {
    if (o.retire_le || !RECIPIENTS_EAU.has(o.genre)) continue;
    const nom = libelleObjet(o, textesLibelles());
    parNom.set(nom, (parNom.get(nom) ?? 0) + o.quantite);
  }
  return [...parNom].map(([nom, n]) => (n === 1 ? nom : `${formats.nombre(n, 2)} × ${nom}`));
}

function quantite(genre: Genre, n: number, unites: Unites, decimales = 0): string {
  if (genre === 'nourriture') return unitesTexte.energie(n, unites);
  return unites === 'imperial' ? unitesTexte.gallons(n) : `${formats.nombre(n, decimales)} L`;
}

export function ReservesFoyer({ articles, recharger }: { articles: ArticleStock[] | null; recharger: () => void }) {
  const { jours_eau: objectif } = useSuivi();
  const [besoins, setBesoins] = useState<BesoinsFoyer | null>(null);
  const [absent, setAbsent] = useState(false);
  const [recipients, setRecipients] = useState<string[]>([]);
  useEffect(() => {
    let vivant = true;
    lireRecipients().then((l) => vivant && setRecipients(l), () => undefined);
    return () => {
      vivant = false;
    };
  }, [articles]);

  useEffect(() => {
    let vivant = true;
    apiCalculateurs.besoins<BesoinsFoyer>(objectif).then(
      (r) => vivant && setBesoins(r),
      (e: unknown) => {
        if (!vivant) return;
        if (commandeAbsente(e, 'besoins_foyer')) setAbsent(true);
        setBesoins(null);
      },
    );
    return () => {
      vivant = false;
    };
  }, [objectif, articles]);

  if (absent) return <p className="note-a-venir">{t.app.aVenir.panneau(t.gestionStocks.vue.reserves)}</p>;
  const nourriture = besoins ? absenceNourriture(besoins) : null;
  return (
    <section className="reserves-foyer" aria-label={t.gestionStocks.vue.reserves}>
      <div className="tenir" role="group" aria-labelledby="tenir-titre">
        <span id="tenir-titre" className="titre-tenir">{b().tenir}</span>
        {OBJECTIFS_EAU.map((j) => (
          <button key={j} type="button" aria-pressed={objectif === j} title={t.suivi.objectifsEau[j]?.detail}
            onClick={() => ecrireSuivi({ jours_eau: j })}>
            {libelleObjectif(j)}
          </button>
        ))}
      </div>
      <div className="cartes-reserves">
        <CarteReserve genre="eau" besoins={besoins} objectif={objectif} absence={besoins && !(besoins.eau.par_jour > 0) ? 'membres' : null} />
        <CarteReserve genre="nourriture" besoins={besoins} objectif={objectif} absence={nourriture} />
      </div>
      <p className="note-catalogue">
        {b().noteCatalogue} {b().noteCompte}
        {recipients.length > 0 && <> {b().recipients(recipients.join(', '))}</>}
      </p>
      {besoins && besoins.eau.par_jour > 0 && (
        <FriseAutonomie objectif={objectif} eau={besoins.eau.autonomie_jours ?? 0}
          nourriture={nourriture === null ? (besoins.nourriture.autonomie_jours ?? 0) : null} />
      )}
      {articles && <GardeManger stocks={articles} recharger={recharger} objectif={false} tuiles={false} />}
    </section>
  );
}

function CarteReserve({ genre, besoins, objectif, absence }: {
  genre: Genre; besoins: BesoinsFoyer | null; objectif: number; absence: 'membres' | 'territoire' | null;
}) {
  const { unites } = useTerritoire();
  const c: Couverture | null = besoins ? besoins[genre] : null;
  const q = (n: number, d = 0) => quantite(genre, n, unites, d);
  const sansKcal = genre === 'nourriture' && besoins !== null && besoins.articles_sans_kcal > 0;
  return (
    <article className="carte-reserve" data-genre={genre} aria-labelledby={`carte-reserve-${genre}`}>
      <h3 id={`carte-reserve-${genre}`}>{b().cartes[genre]}</h3>
      {c && absence && (
        <>
          <p className="sans-besoin">{absence === 'territoire' ? b().sansKcal : b().sansBesoin}</p>
          {c.en_stock > 0 && <p>{b().enReserve(q(c.en_stock))}</p>}
        </>
      )}
      {c && !absence && (
        <>
          <p className="autonomie-reserve">
            <strong>{texteDuree(c.autonomie_jours ?? 0)}</strong> {b().objectif(libelleObjectif(objectif))}
          </p>
          <JaugeReserve couverts={c.jours_couverts ?? 0} objectif={objectif} />
          <ul className="chiffres-reserve">
            <li>{b().enReserve(q(c.en_stock))}</li>
            <li>{b().besoin(q(c.besoin), q(c.par_jour, 1))}</li>
            {c.manque > 0 && <li className="alerte-texte">{b().manque(q(c.manque, 1))}</li>}
            {c.perdu > 0 && <li className="alerte-texte">{b().perdu(q(c.perdu))}</li>}
            {c.deja_perime > 0 && <li className="alerte-texte">{b().dejaPerime(q(c.deja_perime))}</li>}
          </ul>
          {genre === 'eau' ? <QuantitesEau couverture={c} /> : <QuantitesRepas couverture={c} jours={objectif} />}
        </>
      )}
      {sansKcal && <p className="alerte-texte">{b().sansCalories(besoins?.articles_sans_kcal ?? 0)}</p>}
    </article>
  );
}

// Days covered over the goal, with a mark per day up to 31 days.
function JaugeReserve({ couverts, objectif }: { couverts: number; objectif: number }) {
  const part = objectif > 0 ? Math.min(1, Math.max(0, couverts / objectif)) : 0;
  return (
    <div className="jauge-reserve" data-etat={etatJauge(couverts, objectif)} role="meter" aria-valuemin={0}
      aria-valuemax={objectif} aria-valuenow={Math.min(couverts, objectif)}
      aria-valuetext={b().jauge(texteDuree(couverts), libelleObjectif(objectif))}>
      <span className="rempli" style={{ width: `${Math.round(part * 100)}%` }} />
      {objectif <= 31 && Array.from({ length: objectif - 1 }, (_, i) => (
        <span key={i} className="graduation" style={{ left: `${((i + 1) / objectif) * 100}%` }} />
      ))}
    </div>
  );
}

function FriseAutonomie({ objectif, eau, nourriture }: { objectif: number; eau: number; nourriture: number | null }) {
  const f = frise(objectif, eau, nourriture);
  const x = b().frise;
  const colonne = (i: number) => t.visuels.gardeManger.colonnes[f.unite](i + 1);
  const lignes: Genre[] = nourriture === null ? ['eau'] : ['eau', 'nourriture'];
  return (
    <section className="frise-autonomie" aria-labelledby="frise-autonomie-titre">
      <h3 id="frise-autonomie-titre">{x.titre}</h3>
      <div className="defilement-frise">
        <table>
          <thead>
            <tr>
              <td />
              {f.colonnes.map((_, i) => (
                <th key={i} scope="col" data-rupture={f.rupture === i ? 'oui' : undefined}>
                  {colonne(i)}
                  {f.rupture === i && <span className="marque-rupture">{x.rupture}</span>}
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {lignes.map((l) => (
              <tr key={l}>
                <th scope="row">{x.lignes[l]}</th>
                {f.colonnes.map((c, i) => {
                  const etat = c[l] ?? 'vide';
                  return (
                    <td key={i} data-etat={etat} data-rupture={f.rupture === i ? 'oui' : undefined}
                      aria-label={x.cellule(colonne(i), x.lignes[l], x.etats[etat])} />
                  );
                })}
              </tr>
            ))}
          </tbody>
        </table>
      </div>
      <p className="phrase-frise">
        {f.premier === null ? x.couvert(libelleObjectif(objectif)) : `${x.tient(texteDuree(f.tient))} ${x.premier[f.premier]}`}
      </p>
    </section>
  );
}
