// "Ce qui change votre plan": the household's special needs. A toggle shows
// at once and sends the whole list; a refusal brings the previous list back.
import { useState } from 'react';
import { api } from '../../client/api';
import { NoteAVenir, useLecture } from '../../composants/lecture';
import { texteErreur } from '../../coquille';
import { t } from '../../langues';
import { basculerBesoin, BESOINS, type Membre } from './regles-foyer';

export function BesoinsFoyer({ membres }: { membres: readonly Pick<Membre, 'categorie'>[] }) {
  const b = t.foyer.besoins;
  const [lecture, , setLecture] = useLecture(() => api.besoinsFoyer<string[]>(), 'besoins_particuliers');
  const [erreur, setErreur] = useState<string | null>(null);
  const seul = membres.filter((m) => m.categorie !== 'animal').length === 1;

  const basculer = async (besoin: string, coche: boolean) => {
    if (lecture.etat !== 'ok') return;
    const avant = lecture.valeur;
    const apres = basculerBesoin(avant, besoin, coche);
    setLecture({ etat: 'ok', valeur: apres });
    setErreur(null);
    try {
      await api.definirBesoinsFoyer(apres);
    } catch (e) {
      setLecture({ etat: 'ok', valeur: avant });
      setErreur(texteErreur(e));
    }
  };

  return (
    <section className="besoins-foyer carte" aria-labelledby="besoins-foyer-titre">
      <h2 id="besoins-foyer-titre">{b.titre}</h2>
      <p className="discret">{b.intro}</p>
      {lecture.etat === 'absente' && <NoteAVenir quoi={b.note} />}
      {lecture.etat === 'erreur' && <p className="alerte-texte" role="alert">{lecture.texte}</p>}
      {lecture.etat === 'ok' && (
        <ul className="cases">
          {BESOINS.map((id) => (
            <li key={id}>
              <label>
                <input
                  type="checkbox"
                  checked={lecture.valeur.includes(id)}
                  onChange={(e) => void basculer(id, e.target.checked)}
                />
                <span>
                  {b.cases[id].libelle}
                  <small className="discret">{b.cases[id].detail}</small>
                </span>
              </label>
            </li>
          ))}
        </ul>
      )}
      {erreur && <p className="alerte-texte" role="alert">{erreur}</p>}
      {seul && <p className="note">{b.seul}</p>}
    </section>
  );
}
