// A test-only host for the object form and the sheet part, built by the
// browser test and served on the bridge's origin; nothing of it ships.
// #nouveau/<place>/<genre>[/<format>], #objet/<id>, #fiche/<genre>/<format>,
// #article/<place>/<genre> (the new-article dialog), #acces/<id>/<genre> (the access card).
import { useEffect, useState } from 'react';
import { createRoot } from 'react-dom/client';
import { apiObjets } from '../../../src/client/api';
import { demarrerTerritoire } from '../../../src/client/territoire';
import { appeler } from '../../../src/coquille';
import { CarteAcces } from '../../../src/objets/CarteAcces';
import { FicheCatalogue } from '../../../src/objets/FicheCatalogue';
import { NouvelArticle } from '../../../src/objets/NouvelArticle';
import { FormulaireObjet } from '../../../src/objets/FormulaireObjet';
import { contenantsPossibles, libelleObjet, nouvelObjet, type GenreCatalogue, type Objet } from '../../../src/objets/regles';
import { textesLibelles } from '../../../src/objets/FormulaireObjet';

type Lieu = { id: number; pieces: { uid: string; nom: string; usage: string }[] };

function Hote() {
  const [morceaux] = useState(() => location.hash.slice(1).split('/'));
  const [etat, setEtat] = useState<{ objet: Objet; genre: GenreCatalogue | null; lieu: Lieu; objets: Objet[] } | null>(null);
  const [resultat, setResultat] = useState('');
  const [erreur, setErreur] = useState('');

  useEffect(() => {
    if (['fiche', 'article', 'acces'].includes(morceaux[0])) return;
    (async () => {
      const catalogue = (await apiObjets.catalogue()) as GenreCatalogue[];
      const lieux = (await appeler('habitations', {})) as Lieu[];
      const objets = (await apiObjets.objets(null, false)) as Objet[];
      let objet: Objet;
      if (morceaux[0] === 'nouveau') {
        objet = nouvelObjet(Number(morceaux[1]), morceaux[2]);
        objet.format = morceaux[3] ?? '';
      } else {
        objet = objets.find((o) => o.id === Number(morceaux[1]))!;
      }
      const lieu = lieux.find((l) => l.id === objet.habitation_id)!;
      setEtat({ objet, genre: catalogue.find((g) => g.genre === objet.genre) ?? null, lieu, objets });
    })().catch((e) => setErreur(String(e?.message ?? e)));
  }, [morceaux]);

  if (morceaux[0] === 'fiche') return <FicheCatalogue genre={morceaux[1]} format={morceaux[2] ?? ''} />;
  if (morceaux[0] === 'acces') return <CarteAcces objetId={Number(morceaux[1])} genre={morceaux[2]} />;
  if (morceaux[0] === 'article') {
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
  if (!etat) return <p id="erreur">{erreur}</p>;
  const libelles = textesLibelles();
  const contenants = contenantsPossibles(etat.objets.filter((o) => o.habitation_id === etat.lieu.id), etat.objet.id)
    .map((o) => ({ id: o.id!, nom: libelleObjet(o, libelles), piece_uid: o.piece_uid }));
  return (
    <>
      <FormulaireObjet
        initial={etat.objet}
        genre={etat.genre}
        lieux={etat.lieu.pieces}
        contenants={contenants}
        maison
        enregistrer={async (objet, acces) => {
          setErreur('');
          try {
            const id = (await apiObjets.enregistrerObjet(objet)) as number;
            if (acces) await apiObjets.enregistrerAcces({ objet_id: id, ...acces });
            setResultat(`enregistre:${id}`);
          } catch (e) {
            setErreur(String((e as Error)?.message ?? e));
          }
        }}
        retirer={async (motif) => {
          await apiObjets.retirerObjet(etat.objet.id, motif);
          setResultat(`retire:${motif}`);
        }}
        annuler={() => setResultat('annule')}
      />
      <p id="resultat">{resultat}</p>
      <p id="erreur" role="alert">{erreur}</p>
    </>
  );
}

// Listens for the household's territory (units, currency) as the page does at start.
void demarrerTerritoire().catch(() => {}).finally(() => createRoot(document.getElementById('racine')!).render(<Hote />));
