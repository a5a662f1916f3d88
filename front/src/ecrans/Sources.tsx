// Every document of the library, reference and personal, with its edition,
// licence and terms of use.
import { useEffect, useState } from 'react';
import { api } from '../client/api';
import { packTerritoire } from '../client/regles-territoire';
import { territoire } from '../client/territoire';
import { texteErreur } from '../coquille';
import { EntetePage } from '../composants/EntetePage';
import { t } from '../langues';
import { PackManquant } from './boutique/TelechargementPacks';
import './bibliotheque/bibliotheque.css';

type Source = {
  id: string; titre: string; url: string; domaine: string; editeur: string; edition: string; licence: string;
  conditions: string; redistribuable: string; remarques: string;
};

export default function Sources() {
  const s = t.sources;
  const [lignes, setLignes] = useState<Source[] | null>(null);
  const [erreur, setErreur] = useState('');
  // The registry comes with the reference library: while it is not installed
  // the page says so, not the file's reading error.
  const [sansBibliotheque, setSansBibliotheque] = useState(false);
  // Read again once the pack that brings the registry is installed.
  const [lecture, setLecture] = useState(0);
  useEffect(() => {
    let vivant = true;
    api.sources<Source[]>().then(
      (l) => {
        if (!vivant) return;
        setSansBibliotheque(false);
        setLignes(l);
      },
      async (e) => {
        const statut = await api.statut<{ assistant?: { index_present?: boolean } }>().catch(() => null);
        if (!vivant) return;
        if (statut?.assistant?.index_present === false) setSansBibliotheque(true);
        else setErreur(texteErreur(e));
      },
    );
    return () => {
      vivant = false;
    };
  }, [lecture]);
  const c = s.colonnes;
  return (
    <div className="page ecran-sources">
      <EntetePage section={s.section} nom={s.nom} titre={s.titre}>
        <p>{s.introduction}</p>
      </EntetePage>
      {erreur && <p className="bandeau alerte" role="alert">{erreur}</p>}
      {sansBibliotheque && (
        <PackManquant
          pack={packTerritoire('essentiel', territoire())}
          explication={t.bibliotheque.recherche.absente}
          installe={() => setLecture((n) => n + 1)}
        />
      )}
      {lignes && (
        <div className="tableau-defilant">
          <table className="table-sources" aria-label={s.tableAria}>
            <thead>
              <tr>
                <th scope="col">{c.titre}</th>
                <th scope="col">{c.domaine}</th>
                <th scope="col">{c.editeur}</th>
                <th scope="col">{c.edition}</th>
                <th scope="col">{c.licence}</th>
                <th scope="col">{c.redistribuable}</th>
                <th scope="col">{c.remarques}</th>
              </tr>
            </thead>
            <tbody>
              {lignes.map((l, i) => (
                <tr key={`${l.id}-${i}`}>
                  <th scope="row">
                    {l.titre}
                    {l.url && <div className="adresse-source">{l.url}</div>}
                  </th>
                  <td>{l.domaine}</td>
                  <td>{l.editeur}</td>
                  <td>{l.edition}</td>
                  <td>
                    {l.licence}
                    {l.conditions && <div className="conditions-source">{l.conditions}</div>}
                  </td>
                  <td>{s.redistribuable[l.redistribuable] ?? l.redistribuable}</td>
                  <td>{l.remarques}</td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      )}
    </div>
  );
}
