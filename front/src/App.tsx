import { useEffect, useState } from 'react';
import { appeler, texteErreur } from './coquille';

type Etat = { genre: 'attente' } | { genre: 'ok'; version: string } | { genre: 'erreur'; texte: string };

// A first page: sets the interface language, then shows the program's version
// as the back end gives it.
export function App() {
  const [etat, setEtat] = useState<Etat>({ genre: 'attente' });

  useEffect(() => {
    (async () => {
      try {
        await appeler<null>('definir_langue', { langue: 'fr' });
        const version = await appeler<string>('plugin:app|version');
        setEtat({ genre: 'ok', version });
      } catch (e) {
        setEtat({ genre: 'erreur', texte: texteErreur(e) });
      }
    })();
  }, []);

  return (
    <main className="accueil">
      <h1>KAVELO</h1>
      <div className="reponse" id="reponse">
        {etat.genre === 'ok' ? `Version ${etat.version}` : etat.genre === 'attente' ? 'Connexion…' : 'Hors service'}
      </div>
      {etat.genre === 'erreur' && <p className="alerte-texte">{etat.texte}</p>}
      <div className={`voyant ${etat.genre === 'attente' ? '' : etat.genre}`} id="voyant" />
    </main>
  );
}
