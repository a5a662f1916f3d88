// The project page: why Kavelo exists, and rating it. Sharing and the store
// links need the maker's addresses, which this build does not set.
import { useRef, useState } from 'react';
import { retourGeste } from '../appareil/retours';
import type { Operations } from '../cadre/operations';
import { Icone } from '../images/Icone';
import { imageOuNeutre } from '../images/images';
import { t } from '../langues';
import './projet.css';

export default function Projet({ ops }: { ops: Operations }) {
  const x = t.projet;
  const soutien = useRef<HTMLElement>(null);
  return (
    <div className="page ecran-projet">
      <header className="heros-projet">
        <img src={imageOuNeutre('seules', 'projet-soleil')} alt="" width={1280} height={720} />
        <p className="surtitre"><Icone nom="projet" /> {x.surtitre}</p>
        <h1>{x.titre}</h1>
        <p className="chapeau">{x.chapeau}</p>
        <button type="button" className="principal" onClick={() => soutien.current?.scrollIntoView?.({ behavior: 'smooth', block: 'start' })}>
          <Icone nom="partage" /> {x.soutenir}
        </button>
        <p className="legende">{x.legende}</p>
      </header>
      <section className="histoire-projet">
        <p className="surtitre">{x.histoireSurtitre}</p>
        <h2>{x.histoireTitre}</h2>
        <ol>
          {x.chapitres.map((c) => (
            <li key={c.numero}>
              <span className="numero">{c.numero}</span>
              <h3>{c.titre}</h3>
              <p>{c.texte}</p>
            </li>
          ))}
        </ol>
        <p className="manifeste"><strong>{x.manifesteGras}</strong> {x.manifeste}</p>
        <button type="button" onClick={() => ops.ouvrirPage('sources')}>{x.voirSources}</button>
      </section>
      <section className="soutien-projet" ref={soutien}>
        <p className="surtitre">{x.soutienSurtitre}</p>
        <h2>{x.soutienTitre}</h2>
        <p>{x.soutienIntro}</p>
        <CarteNote />
      </section>
    </div>
  );
}

// Five stars: pointing or focusing previews, choosing keeps the value on this page only.
export function CarteNote() {
  const x = t.projet;
  const [note, setNote] = useState<number | null>(null);
  const [apercu, setApercu] = useState<number | null>(null);
  const allumees = apercu ?? note ?? 0;
  return (
    <article className="carte-note">
      <p className="surtitre">{x.noteSurtitre}</p>
      <h3>{x.noteTitre}</h3>
      <p>{x.noteTexte}</p>
      <div
        className="etoiles"
        role="radiogroup"
        aria-label={x.noteGroupe}
        onPointerLeave={() => setApercu(null)}
        onBlur={(e) => {
          if (!e.currentTarget.contains(e.relatedTarget as Node | null)) setApercu(null);
        }}
      >
        {[1, 2, 3, 4, 5].map((n) => (
          <button
            key={n}
            type="button"
            role="radio"
            aria-checked={note === n}
            aria-label={x.noterSur(n)}
            className={n <= allumees ? 'allumee' : undefined}
            onPointerEnter={() => setApercu(n)}
            onFocus={() => setApercu(n)}
            onClick={() => {
              retourGeste('validation');
              setNote(n);
            }}
          >
            ★
          </button>
        ))}
      </div>
      <p className="ligne-note" aria-live="polite">{note === null ? x.toucherEtoile : x.noteChoisie(note)}</p>
    </article>
  );
}
