// A test-only host for the two object pieces that no screen of the page
// mounts yet (the new-article dialog and the stand-alone access card), built
// by the browser test and served on the bridge's origin; nothing of it ships.
// #article/<place>/<genre> (the new-article dialog), #acces/<id>/<genre> (the access card).
import { useState } from 'react';
import { createRoot } from 'react-dom/client';
import { apiObjets } from '../../../src/client/api';
import { demarrerTerritoire } from '../../../src/client/territoire';
import { CarteAcces } from '../../../src/objets/CarteAcces';
import { NouvelArticle } from '../../../src/objets/NouvelArticle';
import { textesLibelles } from '../../../src/objets/FormulaireObjet';
import { libelleObjet, nouvelObjet } from '../../../src/objets/regles';

function Hote() {
  const [morceaux] = useState(() => location.hash.slice(1).split('/'));
  const [resultat, setResultat] = useState('');
  const [erreur, setErreur] = useState('');

  if (morceaux[0] === 'acces') return <CarteAcces objetId={Number(morceaux[1])} genre={morceaux[2]} />;
  return (
    <>
      {!resultat && (
        <NouvelArticle
          titre={libelleObjet({ nom: '', genre: morceaux[2] }, textesLibelles())}
          ajouter={async (quantite, acquisLe) => {
            const objet = { ...nouvelObjet(Number(morceaux[1]), morceaux[2], '', null, quantite), acquis_le: acquisLe };
            try {
              setResultat(`enregistre:${(await apiObjets.enregistrerObjet(objet)) as number}`);
            } catch (e) {
              setErreur(String((e as Error)?.message ?? e));
            }
          }}
          annuler={() => setResultat('annule')}
        />
      )}
      <p id="resultat">{resultat}</p>
      <p id="erreur" role="alert">{erreur}</p>
    </>
  );
}

// Listens for the household's territory (units, currency) as the page does at start.
void demarrerTerritoire().catch(() => {}).finally(() => createRoot(document.getElementById('racine')!).render(<Hote />));
