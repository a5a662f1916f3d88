// The heating-maintenance window: the last chimney sweep and boiler service
// dates of the place, each saved at once, never later than today.
import { useState } from 'react';
import { api } from '../../../client/api';
import { texteErreur } from '../../../coquille';
import { t } from '../../../langues';
import { jourLocal } from '../../../langues/formats';
import type { Habitation } from '../../../lieux/types';

type Champ = 'ramonage_le' | 'entretien_chaudiere_le';

export function EntretienChauffage({ lieu }: { lieu: Habitation | null }) {
  const x = t.maison.entretiens;
  const [valeur, setValeur] = useState<Habitation | null>(lieu);
  const [erreur, setErreur] = useState<string | null>(null);
  const [enregistre, setEnregistre] = useState(false);
  if (!valeur) return <p>{x.aucun}</p>;
  const aujourdhui = jourLocal(new Date());
  const foyer = valeur.chauffage_combustion && (valeur.foyer_chauffage === 'ouvert' || valeur.foyer_chauffage === 'ferme');
  const chaudiere = valeur.chaudiere !== '';

  const changer = async (champ: Champ, date: string) => {
    const jour = date === '' ? null : date > aujourdhui ? aujourdhui : date;
    const suivant = { ...valeur, [champ]: jour };
    setValeur(suivant);
    setErreur(null);
    setEnregistre(false);
    try {
      await api.enregistrerHabitation(suivant);
      setEnregistre(true);
    } catch (e) {
      setErreur(texteErreur(e));
    }
  };

  const champ = (c: Champ, libelle: string) => (
    <label className="champ-date-entretien">
      <span>{libelle}</span>
      <input type="date" max={aujourdhui} value={valeur[c] ?? ''} onChange={(e) => void changer(c, e.target.value)} />
    </label>
  );
  return (
    <div className="entretien-chauffage">
      <p>{x.intro}</p>
      {!foyer && !chaudiere && <p>{x.aucun}</p>}
      {foyer && champ('ramonage_le', x.ramonage)}
      {chaudiere && champ('entretien_chaudiere_le', x.chaudiere)}
      {erreur && <p className="bandeau alerte" role="alert">{erreur}</p>}
      {enregistre && <p className="petit" role="status">{t.maison.coupures.enregistre}</p>}
    </div>
  );
}
