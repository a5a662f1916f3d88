// A test-only host for encyclopedia articles, until the library screen's
// tab shows them: #<file>/<path> opens an article through the real bridge,
// inserts its cleaned HTML unchanged (as the tab will) and opens `zim:`
// links with the same command; a button indexes the archive while the
// page's event client lists `wikipedia-indexation`. Nothing of it ships.
import { useEffect, useState } from 'react';
import { createRoot } from 'react-dom/client';
import '../../../src/theme/theme.css';
import { apiWikipedia } from '../../../src/client/api';
import { ecouter, texteErreur } from '../../../src/coquille';

type Article = { chemin: string; titre: string; html: string; redirige_depuis: string | null };
type Progression = { fichier: string; fait: number; total: number; termine: boolean; erreur: string | null };

function Hote() {
  const [fichier, ...reste] = decodeURIComponent(location.hash.slice(1)).split('/');
  const [chemin, setChemin] = useState(reste.join('/'));
  const [article, setArticle] = useState<Article | null>(null);
  const [erreur, setErreur] = useState('');
  const [evenements, setEvenements] = useState<Progression[]>([]);
  const [abonne, setAbonne] = useState(false);

  useEffect(() => {
    apiWikipedia.article<Article>(fichier, chemin).then(setArticle, (e) => setErreur(texteErreur(e)));
  }, [fichier, chemin]);
  useEffect(() => {
    let arreter: (() => Promise<void>) | undefined;
    ecouter<Progression>('wikipedia-indexation', (p) => setEvenements((l) => [...l, p])).then((f) => {
      arreter = f;
      setAbonne(true);
    });
    return () => void arreter?.();
  }, []);

  const cliquer = (e: React.MouseEvent) => {
    const lien = (e.target as HTMLElement).closest('a');
    if (!lien) return;
    e.preventDefault();
    const href = lien.getAttribute('href') ?? '';
    if (href.startsWith('zim:')) setChemin(decodeURIComponent(href.slice(4)));
  };

  return (
    <main>
      <h1 id="titre">{article?.titre ?? ''}</h1>
      <p id="erreur">{erreur}</p>
      <article id="article" onClick={cliquer} dangerouslySetInnerHTML={{ __html: article?.html ?? '' }} />
      <button type="button" disabled={!abonne} onClick={() => void apiWikipedia.indexer(fichier).catch((e) => setErreur(texteErreur(e)))}>
        indexer
      </button>
      <ol id="evenements">
        {evenements.map((p, i) => (
          <li key={i}>{`${p.fait}/${p.total}${p.termine ? ' fin' : ''}${p.erreur ? ` ${p.erreur}` : ''}`}</li>
        ))}
      </ol>
    </main>
  );
}

createRoot(document.getElementById('racine')!).render(<Hote />);
