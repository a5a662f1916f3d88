// The command palette: pages, tabs and actions found by a few letters.
import { useEffect, useMemo, useRef, useState, type KeyboardEvent } from 'react';
import { Icone } from '../images/Icone';
import { t } from '../langues';
import { chercher } from '../navigation/recherche-palette';
import { Couche } from './Couche';

export type EntreePalette = {
  cle: string;
  titre: string;
  detail?: string;
  motsCles?: string;
  groupe: string;
  icone?: string;
  raccourci?: string;
  agir: () => void;
};

export function Palette({ entrees, raccourcis, fermer }: {
  entrees: EntreePalette[];
  raccourcis: [string, string][];
  fermer: () => void;
}) {
  const [requete, setRequete] = useState('');
  const [choisie, setChoisie] = useState(0);
  const champ = useRef<HTMLInputElement>(null);
  const resultats = useMemo(() => chercher(entrees, requete), [entrees, requete]);
  const vide = requete.trim() === '';

  useEffect(() => setChoisie(0), [requete]);
  useEffect(() => champ.current?.focus(), []);
  useEffect(() => {
    document.getElementById(`palette-${choisie}`)?.scrollIntoView({ block: 'nearest' });
  }, [choisie]);

  const executer = (e: EntreePalette) => {
    fermer();
    // After the palette's own layer has left the stack.
    window.setTimeout(e.agir, 0);
  };

  const clavier = (e: KeyboardEvent) => {
    const n = resultats.length;
    if (e.key === 'ArrowDown' || (e.key === 'Tab' && !e.shiftKey)) {
      e.preventDefault();
      if (n) setChoisie((choisie + 1) % n);
    } else if (e.key === 'ArrowUp' || (e.key === 'Tab' && e.shiftKey)) {
      e.preventDefault();
      if (n) setChoisie((choisie - 1 + n) % n);
    } else if (e.key === 'Enter') {
      e.preventDefault();
      if (resultats[choisie]) executer(resultats[choisie]);
    }
  };

  let groupePrecedent = '';
  return (
    <Couche titre={t.palette.titre} fermer={fermer} classe="palette" actions={<></>}>
      <input
        ref={champ}
        className="palette-champ"
        type="search"
        value={requete}
        placeholder={t.palette.champ}
        aria-label={t.palette.champ}
        aria-controls="palette-liste"
        aria-activedescendant={resultats.length ? `palette-${choisie}` : undefined}
        onChange={(e) => setRequete(e.target.value)}
        onKeyDown={clavier}
      />
      <div id="palette-liste" className="palette-liste" role="listbox" aria-label={t.palette.aria}>
        {resultats.map((e, i) => {
          const entete = vide && e.groupe !== groupePrecedent ? <div className="palette-groupe" role="presentation">{e.groupe}</div> : null;
          groupePrecedent = e.groupe;
          return (
            <div key={e.cle}>
              {entete}
              <div
                id={`palette-${i}`}
                role="option"
                aria-selected={i === choisie}
                className={`palette-entree${i === choisie ? ' choisie' : ''}`}
                onPointerMove={() => setChoisie(i)}
                onClick={() => executer(e)}
              >
                {e.icone && <Icone nom={e.icone} />}
                <span className="palette-texte">
                  <span className="palette-titre">{e.titre}</span>
                  {(e.detail || !vide) && (
                    <small>{vide ? e.detail : [e.groupe, e.detail].filter(Boolean).join(' · ')}</small>
                  )}
                </span>
                {e.raccourci && <kbd>{e.raccourci}</kbd>}
              </div>
            </div>
          );
        })}
        {resultats.length === 0 && <p className="palette-rien">{t.palette.aucunResultat(requete)}</p>}
      </div>
      {raccourcis.length > 0 && (
        <details className="palette-raccourcis">
          <summary>{t.palette.raccourcis}</summary>
          <dl>
            {raccourcis.map(([touches, effet]) => (
              <div key={touches}><dt><kbd>{touches}</kbd></dt><dd>{effet}</dd></div>
            ))}
          </dl>
        </details>
      )}
    </Couche>
  );
}
