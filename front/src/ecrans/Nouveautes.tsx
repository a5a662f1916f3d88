// The news page: the installed version, then what each release brings and
// where to try it.
import { useEffect, useState } from 'react';
import { commandeAbsente } from '../client/absente';
import { apiTerrain } from '../client/api';
import { texteErreur } from '../coquille';
import type { Operations } from '../cadre/operations';
import { EntetePage } from '../composants/EntetePage';
import { formats, t } from '../langues';
import { PAGES } from '../navigation/pages';
import { JOURNAL, marquerNouveautesVues, pageExiste, SITE_EDITEUR, VERSION_APPLICATION, type Version } from './nouveautes/journal';
import './nouveautes/nouveautes.css';

export default function Nouveautes({ ops, journal = JOURNAL, site = SITE_EDITEUR }: {
  ops: Operations;
  journal?: readonly Version[];
  site?: { nom: string; adresse: string } | null;
}) {
  const x = t.nouveautes;
  const [erreur, setErreur] = useState<string | null>(null);
  const [absent, setAbsent] = useState(false);
  useEffect(() => {
    marquerNouveautesVues();
  }, []);
  const voirSurSite = async (adresse: string) => {
    try {
      await apiTerrain.ouvrirLien(adresse);
      setErreur(null);
    } catch (e) {
      if (commandeAbsente(e, 'plugin:terrain|ouvrir_lien')) setAbsent(true);
      else setErreur(texteErreur(e));
    }
  };
  return (
    <div className="page ecran-nouveautes">
      <EntetePage section={x.section} nom={x.nom} titre={x.titre}>
        <p>{x.introduction}</p>
      </EntetePage>
      {erreur && <p className="bandeau alerte" role="alert">{erreur}</p>}
      <section className="carte-version">
        <p className="etiquette">{x.installee}</p>
        <p className="numero-version">v{VERSION_APPLICATION}</p>
        <p>{x.numerotation}</p>
        {site && (
          <>
            <p>{x.publie(site.nom)}</p>
            {absent ? (
              <p className="note-a-venir">{t.app.aVenir.panneau(x.voirSur(site.nom))}</p>
            ) : (
              <button type="button" onClick={() => void voirSurSite(site.adresse)}>{x.voirSur(site.nom)}</button>
            )}
          </>
        )}
      </section>
      {journal.map((v, i) => (
        <article key={v.version ?? `a-venir-${i}`} className="version-journal">
          <p className="libelle-version">
            {v.version ? x.version(v.version) : x.prochaine}
            {v.date && ` · ${formats.dateJour(v.date)}`}
            {v.version && v.version === VERSION_APPLICATION && <span className="etiquette installee">{x.tagInstallee}</span>}
          </p>
          <h2>{v.titre}</h2>
          <p>{v.resume}</p>
          <ul>
            {v.elements.map((e, j) => (
              <li key={j}>
                <span className={`etiquette type-${e.type}`}>{x.types[e.type]}</span> <strong>{e.titre}</strong> {e.texte}
                {pageExiste(e.page, PAGES) && (
                  <>
                    {' '}
                    <button type="button" className="lien" onClick={() => ops.ouvrirPage(e.page as never)}>
                      {x.essayer(t.app.pages[e.page as keyof typeof t.app.pages].titre)}
                    </button>
                  </>
                )}
              </li>
            ))}
          </ul>
        </article>
      ))}
    </div>
  );
}
