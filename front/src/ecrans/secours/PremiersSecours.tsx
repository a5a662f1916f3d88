// First aid: the situations of the household's territory, each led step by
// step, with the emergency numbers, the sheet's tool and the intervention
// log. Opened sheets form a stack that the back action unwinds one by one.
import { useCallback, useEffect, useRef, useState } from 'react';
import { apiPremiersSecours } from '../../client/api';
import { useTerritoire } from '../../client/territoire';
import { EntetePage } from '../../composants/EntetePage';
import { texteErreur } from '../../coquille';
import { t } from '../../langues';
import { useCouche } from '../../navigation/pile';
import { prendreSession } from '../../navigation/requetes';
import { BlocUrgence } from './BlocUrgence';
import { FicheVue } from './FicheVue';
import { noter } from './journal';
import { JournalIntervention } from './JournalIntervention';
import { Pictogramme } from './Pictogrammes';
import { ouvrirDansPile, pagesDeFiche, textesACompleter, type Catalogue, type Fiche, type PlaceACompleter } from './regles';
import { Citation, pagesDe, SourcesTextes, TexteFiche } from './Textes';
import './secours.css';

export const CLE_FICHE_DEMANDEE = 'kavelo.urgence.fiche-secours';

function lireSession(cle: string): string | null {
  try {
    return sessionStorage.getItem(cle);
  } catch {
    return null;
  }
}

type Chargement = { etat: 'attente' } | { etat: 'pret'; catalogue: Catalogue | null } | { etat: 'erreur'; texte: string };

function CarteFiche({ fiche, ouvrir }: { fiche: Fiche; ouvrir: (id: string) => void }) {
  const s = t.premiersSecours;
  return (
    <li>
      <button type="button" className={`secours-carte gravite-${fiche.gravite}`} onClick={() => ouvrir(fiche.id)}>
        <Pictogramme id={fiche.id} />
        <span className="secours-carte-texte">
          <span className={`secours-gravite gravite-${fiche.gravite}`}>{s.gravites[fiche.gravite]}</span>
          <strong className="secours-carte-titre">{fiche.titre}</strong>
          <TexteFiche texte={fiche.signes} pages={pagesDeFiche(fiche)} className="secours-signes" />
        </span>
      </button>
    </li>
  );
}

// The banner's name for a text still to complete.
function nommerPlace(p: PlaceACompleter): string {
  const s = t.premiersSecours;
  if (p.genre === 'signes') return s.signesACompleter(p.fiche);
  if (p.genre === 'conseil') return s.conseilACompleter(p.conseil);
  return s.etapeACompleter(p.fiche, p.etape, p.precision);
}

export default function PremiersSecours() {
  const s = t.premiersSecours;
  const territoire = useTerritoire().id;
  const [chargement, setChargement] = useState<Chargement>({ etat: 'attente' });
  const [pile, setPile] = useState<string[]>([]);
  // Read while rendering (a render may be thrown away), taken once mounted.
  const demandee = useRef<string | null>(null);
  const [lue] = useState(() => lireSession(CLE_FICHE_DEMANDEE));
  useEffect(() => {
    demandee.current = lue;
    prendreSession(CLE_FICHE_DEMANDEE);
  }, [lue]);
  const haut = useRef<HTMLDivElement>(null);

  // The sheets follow the household's territory.
  useEffect(() => {
    let vivant = true;
    apiPremiersSecours
      .catalogue<Catalogue | null>()
      .then((catalogue) => vivant && setChargement({ etat: 'pret', catalogue: catalogue ?? null }))
      .catch((e) => vivant && setChargement({ etat: 'erreur', texte: texteErreur(e) }));
    return () => {
      vivant = false;
    };
  }, [territoire]);

  const catalogue = chargement.etat === 'pret' ? chargement.catalogue : null;
  const fiches = catalogue?.fiches ?? [];
  const trouver = useCallback((id: string) => fiches.find((f) => f.id === id) ?? null, [fiches]);

  // The stack as last set, so that two quick openings see each other.
  const pileActuelle = useRef(pile);
  const changerPile = useCallback((suivante: string[]) => {
    pileActuelle.current = suivante;
    setPile(suivante);
  }, []);

  const ouvrir = useCallback(
    (id: string) => {
      const fiche = trouver(id);
      if (!fiche) return;
      const { pile: suivante, journaliser } = ouvrirDansPile(pileActuelle.current, id);
      if (journaliser) noter(s.journal.ficheOuverte(fiche.titre));
      changerPile(suivante);
    },
    [trouver, changerPile, s],
  );

  // A sheet asked for by another screen opens once the catalogue is here.
  useEffect(() => {
    if (!catalogue || demandee.current === null) return;
    const id = demandee.current;
    demandee.current = null;
    ouvrir(id);
  }, [catalogue, ouvrir]);

  // A territory without sheets closes whatever was open.
  useEffect(() => {
    if (chargement.etat === 'pret' && !chargement.catalogue) changerPile([]);
  }, [chargement, changerPile]);

  const revenir = useCallback(() => changerPile(pileActuelle.current.slice(0, -1)), [changerPile]);
  const toutes = useCallback(() => changerPile([]), [changerPile]);
  useCouche(pile.length > 0, revenir);

  const courante = pile.length > 0 ? trouver(pile[pile.length - 1]) : null;
  const precedente = pile.length > 1 ? trouver(pile[pile.length - 2]) : null;
  // A block body: scrollIntoView may give a promise, which is no clean-up.
  useEffect(() => {
    haut.current?.scrollIntoView?.({ block: 'start' });
  }, [courante?.id]);

  return (
    <div className="page ecran-secours" ref={haut}>
      <EntetePage section={s.section} nom={s.nom} titre={s.titre} />
      {courante ? (
        <FicheVue
          key={courante.id}
          fiche={courante}
          precedente={precedente}
          ouvrir={ouvrir}
          revenir={revenir}
          toutes={toutes}
        />
      ) : (
        <>
          <BlocUrgence complet />
          {chargement.etat === 'erreur' && <p className="bandeau alerte" role="alert">{chargement.texte}</p>}
          {chargement.etat === 'attente' && <p className="note">{s.chargement}</p>}
          {chargement.etat === 'pret' && !catalogue && <p className="bandeau">{s.pasEncoreRedigees}</p>}
          {catalogue && (
            <>
              {textesACompleter(catalogue).length > 0 && (
                <p className="bandeau">{s.incompletes(textesACompleter(catalogue).map(nommerPlace))}</p>
              )}
              <h2>{s.quePasseTil}</h2>
              <ul className="secours-cartes">
                {catalogue.fiches.map((f) => (
                  <CarteFiche key={f.id} fiche={f} ouvrir={ouvrir} />
                ))}
              </ul>
            </>
          )}
          <JournalIntervention />
          {catalogue && catalogue.conseils.length > 0 && (
            <section className="secours-conseils" aria-labelledby="secours-conseils-titre">
              <h2 id="secours-conseils-titre">{s.avantUrgence}</h2>
              <ul>
                {catalogue.conseils.map((c, i) => (
                  <li key={i}>
                    <TexteFiche texte={c.texte} pages={pagesDe(c.source)} />
                    <Citation source={c.source} />
                    {c.source_publique && <SourcesTextes sources={[c.source_publique]} />}
                  </li>
                ))}
              </ul>
            </section>
          )}
        </>
      )}
    </div>
  );
}
