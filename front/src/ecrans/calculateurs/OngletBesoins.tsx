// Water and food for a chosen duration, and how long the reserves last.
import { useEffect, useState, type ReactNode } from 'react';
import { apiCalculateurs } from '../../client/api';
import { useTerritoire } from '../../client/territoire';
import { Onglets } from '../../composants/Onglets';
import { MaterielConseille } from '../../composants/visuels/MaterielConseille';
import { QuantitesEau, QuantitesRepas } from '../../composants/visuels/Quantites';
import { texteErreur } from '../../coquille';
import { formats, t } from '../../langues';
import { ListeHypotheses } from './Hypotheses';
import { DUREE_MAX_JOURS, dureeSaisie, raisonDuree, texteJours } from './logique';
import { texteRaison } from './raisons';
import type { BesoinsFoyer, CatalogueCalculateurs, Couverture } from './types';

const GALLON = 3.785411784;

export function OngletBesoins({ catalogue }: { catalogue: CatalogueCalculateurs }) {
  const x = t.calculateurs.besoins;
  const { unites } = useTerritoire();
  const imperial = unites === 'imperial';
  const [jours, setJours] = useState(14);
  const [libre, setLibre] = useState('');
  const [besoins, setBesoins] = useState<BesoinsFoyer | null>(null);
  const [erreur, setErreur] = useState<string | null>(null);

  useEffect(() => {
    let actif = true;
    apiCalculateurs
      .besoins<BesoinsFoyer>(jours)
      .then((b) => {
        if (!actif) return;
        setBesoins(b);
        setErreur(null);
      })
      .catch((e) => actif && setErreur(texteErreur(e)));
    return () => {
      actif = false;
    };
  }, [jours]);

  const eau = (l: number) => (imperial ? x.gallons(formats.nombre(l / GALLON, 1)) : x.litres(formats.nombre(l, 1)));
  const energie = (k: number) => (imperial ? x.calories(formats.nombre(k, 0)) : x.kcal(formats.nombre(k, 0)));
  const j = (n: number | null | undefined) => texteJours(n, t.calculateurs.jours, formats.nombre);
  const objectifs = catalogue.objectifs.map((o) => String(o.jours));
  const actif = libre === '' && objectifs.includes(String(jours)) ? String(jours) : '';

  const carte = (titre: string, c: Couverture, texte: (n: number) => string, image: ReactNode) => (
    <article className="carte carte-besoin">
      <h3>{titre}</h3>
      <p className="chiffre">{texte(c.besoin)}</p>
      <p>{x.pour(formats.nombre(jours, 1), jours > 1, texte(c.par_jour))}</p>
      {image}
      <p>{x.enStock(texte(c.en_stock), texte(c.utile))}</p>
      {c.manque > 0 ? <p className="alerte">{x.manque(texte(c.manque), j(c.jours_couverts))}</p> : <p>{x.couvre}</p>}
      <p>{x.autonomie(j(c.autonomie_jours))}</p>
      {c.perdu > 0 && <p className="alerte">{x.perdu(texte(c.perdu))}</p>}
      {c.deja_perime > 0 && <p className="alerte">{x.dejaPerime(texte(c.deja_perime))}</p>}
    </article>
  );

  const raison = raisonDuree(libre);
  const sansKcal = besoins !== null && besoins.membres.length > 0 && besoins.membres.every((m) => m.kcal_par_jour === null);
  return (
    <div className="onglet-besoins">
      <div className="duree">
        <Onglets
          onglets={objectifs}
          actif={actif}
          choisir={(o) => {
            setLibre('');
            setJours(Number(o));
          }}
          libelle={(o) => catalogue.objectifs.find((d) => String(d.jours) === o)?.libelle ?? o}
          aria={x.dureeAria}
        />
        <span>{x.ou}</span>
        <input
          className="petit"
          inputMode="decimal"
          aria-label={x.joursLibre}
          value={libre}
          aria-invalid={raison !== null}
          aria-describedby={raison ? 'raison-duree' : undefined}
          onChange={(e) => {
            setLibre(e.target.value);
            const d = dureeSaisie(e.target.value);
            if (d !== null) setJours(d);
          }}
        />
        <span>{x.joursLibre}</span>
        {raison && <span id="raison-duree" className="raison-saisie" role="alert">{texteRaison(raison, formats.nombre(DUREE_MAX_JOURS, 0))}</span>}
      </div>
      {erreur && <p className="bandeau alerte" role="alert">{erreur}</p>}
      {besoins && besoins.membres.length === 0 && <p className="bandeau">{x.sansMembre}</p>}
      {besoins && besoins.membres.length > 0 && (
        <>
          <div className="cartes">
            {carte(x.eau, besoins.eau, eau, <QuantitesEau couverture={besoins.eau} />)}
            {sansKcal ? (
              <article className="carte carte-besoin">
                <h3>{x.nourriture}</h3>
                <p>{x.sansKcal}</p>
              </article>
            ) : (
              carte(x.nourriture, besoins.nourriture, energie, <QuantitesRepas couverture={besoins.nourriture} jours={jours} />)
            )}
          </div>
          {!sansKcal && besoins.articles_sans_kcal > 0 && <p className="alerte">{x.sansCalories(besoins.articles_sans_kcal)}</p>}
          <table className="tableau">
            <thead>
              <tr>
                <th>{x.colonnes.membre}</th>
                <th>{x.colonnes.age}</th>
                <th>{x.colonnes.eauJour}</th>
                <th>{x.colonnes.kcalJour}</th>
                <th>{x.colonnes.eauDuree(formats.nombre(jours, 1))}</th>
                <th>{x.colonnes.kcalDuree(formats.nombre(jours, 1))}</th>
              </tr>
            </thead>
            <tbody>
              {besoins.membres.map((m, i) => (
                <tr key={i}>
                  <td>
                    {m.prenom} <small>{x.categories[m.categorie] ?? m.categorie}</small>
                    {m.remarque && <small className="remarque"> {m.remarque}</small>}
                  </td>
                  <td>{m.age === null ? '—' : x.ans(m.age)}</td>
                  <td>{m.litres_par_jour === null ? '—' : eau(m.litres_par_jour)}</td>
                  <td>{m.kcal_par_jour === null ? '—' : energie(m.kcal_par_jour)}</td>
                  <td>{m.litres_par_jour === null ? '—' : eau(m.litres_par_jour * jours)}</td>
                  <td>{m.kcal_par_jour === null ? '—' : energie(m.kcal_par_jour * jours)}</td>
                </tr>
              ))}
            </tbody>
          </table>
        </>
      )}
      <p className="note">{x.note}</p>
      {besoins && <ListeHypotheses hypotheses={besoins.hypotheses} />}
      <MaterielConseille rayon="nourriture" />
    </div>
  );
}
