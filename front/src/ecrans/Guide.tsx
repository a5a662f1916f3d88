// The user guide: the territory's sections, a search over them, a table of
// contents, and the links between sections and to the screens they describe.
import { Fragment, useCallback, useEffect, useMemo, useRef, useState } from 'react';
import type { Operations } from '../cadre/operations';
import { useTerritoire } from '../client/territoire';
import { EntetePage } from '../composants/EntetePage';
import { t } from '../langues';
import type { SectionGuide } from '../langues/fr/guide';
import { decouperLiens } from '../navigation/liens';
import { prendreSession } from '../navigation/requetes';
import { chercherGuide, partiesDuTerritoire, renvois } from './guide/regles-guide';
import './guide/guide.css';

const DUREE_SURLIGNAGE = 2500;

function TexteLie({ texte, ops, ouvrirSection }: { texte: string; ops: Operations; ouvrirSection: (id: string) => void }) {
  return (
    <>
      {decouperLiens(texte).map((m, i) =>
        m.cible ? (
          <button
            key={i}
            type="button"
            className={`lien${m.cible.genre === 'section' ? ' interne' : ''}`}
            onClick={() => (m.cible!.genre === 'section' ? ouvrirSection(m.cible!.id) : ops.naviguerDepuisGuide(m.cible!))}
          >
            {m.texte}
          </button>
        ) : (
          <Fragment key={i}>{m.texte}</Fragment>
        ),
      )}
    </>
  );
}

export default function Guide({ ops }: { ops: Operations }) {
  const g = t.guide;
  const { id: territoire } = useTerritoire();
  const parties = useMemo(() => partiesDuTerritoire(g.parties, territoire), [g.parties, territoire]);
  const toutes = useMemo(() => parties.flatMap((p) => p.sections), [parties]);
  const [requete, setRequete] = useState('');
  const [surlignee, setSurlignee] = useState<string | null>(null);
  const [aOuvrir, setAOuvrir] = useState<string | null>(() => prendreSession('kavelo.guide.section'));
  const minuterie = useRef<number | null>(null);
  const trouvees = useMemo(() => chercherGuide(parties, requete), [parties, requete]);
  const nombre = trouvees.reduce((n, p) => n + p.sections.length, 0);

  // A section hidden by the search clears it before it is shown.
  const ouvrirSection = useCallback(
    (id: string) => {
      if (!trouvees.some((p) => p.sections.some((s) => s.id === id))) setRequete('');
      setAOuvrir(id);
    },
    [trouvees],
  );

  useEffect(() => {
    const f = (e: Event) => {
      prendreSession('kavelo.guide.section');
      setRequete('');
      setAOuvrir(String((e as CustomEvent<string>).detail));
    };
    window.addEventListener('kavelo-section-guide', f);
    return () => window.removeEventListener('kavelo-section-guide', f);
  }, []);

  useEffect(() => {
    if (aOuvrir === null) return;
    const el = document.getElementById(`guide-${aOuvrir}`);
    if (!el) return;
    el.scrollIntoView?.({ behavior: 'smooth', block: 'start' });
    setSurlignee(aOuvrir);
    setAOuvrir(null);
    if (minuterie.current !== null) window.clearTimeout(minuterie.current);
    minuterie.current = window.setTimeout(() => setSurlignee(null), DUREE_SURLIGNAGE);
  }, [aOuvrir, trouvees]);
  useEffect(() => () => {
    if (minuterie.current !== null) window.clearTimeout(minuterie.current);
  }, []);

  const section = (s: SectionGuide) => {
    const r = renvois(s, toutes);
    return (
      <section key={s.id} id={`guide-${s.id}`} className={`section-guide${surlignee === s.id ? ' surlignee' : ''}`}>
        <h3>{s.titre}</h3>
        <p className="resume">{s.resume}</p>
        {s.texte.map((x, i) =>
          typeof x === 'string' ? (
            <p key={i}><TexteLie texte={x} ops={ops} ouvrirSection={ouvrirSection} /></p>
          ) : (
            <ul key={i}>{x.map((y, j) => <li key={j}><TexteLie texte={y} ops={ops} ouvrirSection={ouvrirSection} /></li>)}</ul>
          ),
        )}
        {s.actions && (
          <div className="actions">
            {s.actions.flatMap((a) => decouperLiens(a).filter((m) => m.cible)).map((m, i) => (
              <button
                key={i}
                type="button"
                className={i === 0 ? 'principal' : undefined}
                onClick={() => (m.cible!.genre === 'section' ? ouvrirSection(m.cible!.id) : ops.naviguerDepuisGuide(m.cible!))}
              >
                {m.texte}
              </button>
            ))}
          </div>
        )}
        {r.voirAussi.length > 0 && (
          <p className="renvois voir-aussi">
            <span className="etiquette-renvoi">{g.voirAussi}</span>{' '}
            {r.voirAussi.map((v) => <button key={v.id} type="button" className="lien interne" onClick={() => ouvrirSection(v.id)}>{v.titre}</button>)}
          </p>
        )}
        {r.citeDans.length > 0 && (
          <p className="renvois cite-dans">
            <span className="etiquette-renvoi">{g.citeDans}</span>{' '}
            {r.citeDans.map((v) => <button key={v.id} type="button" className="lien interne" onClick={() => ouvrirSection(v.id)}>{v.titre}</button>)}
          </p>
        )}
      </section>
    );
  };

  return (
    <div className="page ecran-guide">
      <EntetePage section={g.section} nom={g.nom} titre={g.titre}>
        <p>{g.introduction}</p>
      </EntetePage>
      <input
        type="search"
        className="recherche-guide"
        placeholder={g.recherche}
        aria-label={g.rechercheAria}
        value={requete}
        onChange={(e) => setRequete(e.target.value)}
      />
      {requete.trim() !== '' && (
        <p className="resultat-recherche" role="status">{nombre > 0 ? g.trouvees(nombre) : g.aucune(requete.trim())}</p>
      )}
      {requete.trim() === '' && (
        <nav className="sommaire-guide" aria-label={g.sommaire}>
          <h2>{g.sommaire}</h2>
          <ul>
            {parties.map((p) => (
              <li key={p.titre}>
                {p.titre}
                <ul>{p.sections.map((s) => <li key={s.id}><button type="button" className="lien interne" onClick={() => ouvrirSection(s.id)}>{s.titre}</button></li>)}</ul>
              </li>
            ))}
          </ul>
        </nav>
      )}
      {trouvees.map((p) => (
        <section key={p.titre} className="partie-guide">
          <h2>{p.titre}</h2>
          {p.sections.map(section)}
        </section>
      ))}
    </div>
  );
}
