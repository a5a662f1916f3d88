// The interface language selector: the choice goes into the device settings,
// then the page reloads on the settings when the language that applies changes.
import { useState } from 'react';
import { enregistrerReglages, instantane, useAppareil } from '../../appareil/appareil';
import { Liste } from '../../composants/Liste';
import { texteErreur } from '../../coquille';
import { LANGUES, langueInterface, langueSysteme, rouvrirPage, t } from '../../langues';
import { estLangue } from '../../langues/choix';
import { ecrireSession } from '../../navigation/requetes';

export function ChoixLangue() {
  const { reglages } = useAppareil();
  const [erreur, setErreur] = useState<string | null>(null);
  const nomSysteme = LANGUES.find((l) => l.id === langueSysteme)!.nom;

  const choisir = async (valeur: string) => {
    const langue = estLangue(valeur) ? valeur : null;
    setErreur(null);
    try {
      await enregistrerReglages({ ...instantane().reglages, langue });
    } catch (e) {
      setErreur(texteErreur(e));
      return;
    }
    if ((langue ?? langueSysteme) !== langueInterface) {
      // Only the key: the screen shown now would take it before the reload.
      ecrireSession('kavelo.parametres.onglet', 'securite');
      rouvrirPage('parametres');
    }
  };

  return (
    <section className="carte-reglage" aria-labelledby="reglage-langue">
      <h2 id="reglage-langue">{t.reglagesSecurite.langue.titre}</h2>
      <p className="discret">{t.reglagesSecurite.langue.explication}</p>
      <label htmlFor="choix-langue">{t.reglagesSecurite.langue.libelle}</label>{' '}
      <Liste id="choix-langue" value={reglages.langue ?? ''} onChange={(e) => void choisir(e.target.value)}>
        <option value="">{t.reglagesSecurite.langue.systeme(nomSysteme)}</option>
        {LANGUES.map((l) => (
          <option key={l.id} value={l.id}>{l.nom}</option>
        ))}
      </Liste>
      {erreur && <p className="alerte-texte" role="alert">{erreur}</p>}
    </section>
  );
}
