// Confirmation and input dialogs, asked from anywhere and shown one at a
// time by the host mounted at the root.
import { useEffect, useRef, useState, useSyncExternalStore, type KeyboardEvent } from 'react';
import { retourGeste } from '../appareil/retours';
import { t } from '../langues';
import { useCouche } from '../navigation/pile';

export type OptionsDialogue = {
  titre?: string;
  ok?: string;
  annuler?: string | null;
  danger?: boolean;
  image?: string;
  pointFocal?: { x: number; y: number };
  defaut?: string;
  type?: 'text' | 'number';
  min?: number;
  unite?: string;
};

type Demande = {
  id: number;
  genre: 'confirmation' | 'saisie';
  message: string;
  options: OptionsDialogue;
  resoudre: (v: boolean | string | null) => void;
};

let file: Demande[] = [];
let prochain = 1;
const abonnes = new Set<() => void>();
const publier = () => abonnes.forEach((f) => f());

function poser(d: Omit<Demande, 'id'>) {
  file = [...file, { ...d, id: prochain++ }];
  publier();
}

function retirer(id: number) {
  file = file.filter((d) => d.id !== id);
  publier();
}

export function confirmer(message: string, options: OptionsDialogue = {}): Promise<boolean> {
  return new Promise((r) => poser({ genre: 'confirmation', message, options, resoudre: (v) => r(v === true) }));
}

export function demander(message: string, options: OptionsDialogue = {}): Promise<string | null> {
  return new Promise((r) => poser({ genre: 'saisie', message, options, resoudre: (v) => r(typeof v === 'string' ? v : null) }));
}

export function HoteDialogues() {
  const demandes = useSyncExternalStore(
    (f) => {
      abonnes.add(f);
      return () => abonnes.delete(f);
    },
    () => file,
  );
  // Unmounting answers every pending request as cancelled.
  useEffect(
    () => () => {
      const restantes = file;
      file = [];
      restantes.forEach((d) => d.resoudre(d.genre === 'saisie' ? null : false));
    },
    [],
  );
  const premiere = demandes[0];
  return premiere ? <Dialogue key={premiere.id} demande={premiere} /> : null;
}

function Dialogue({ demande }: { demande: Demande }) {
  const { genre, message, options } = demande;
  const saisie = genre === 'saisie';
  const [texte, setTexte] = useState(options.defaut ?? '');
  const fenetre = useRef<HTMLDivElement>(null);
  const champ = useRef<HTMLInputElement>(null);
  const boutonAnnuler = useRef<HTMLButtonElement>(null);
  const boutonOk = useRef<HTMLButtonElement>(null);
  const fini = useRef(false);

  const terminer = (valeur: boolean | string | null) => {
    if (fini.current) return;
    fini.current = true;
    retourGeste(valeur === false || valeur === null ? 'annulation' : 'validation');
    retirer(demande.id);
    demande.resoudre(valeur);
  };
  const annuler = () => terminer(saisie ? null : false);
  const valider = () => {
    if (saisie) {
      if (texte.trim() !== '') terminer(texte);
    } else terminer(true);
  };
  useCouche(true, annuler);

  useEffect(() => {
    const avant = document.activeElement as HTMLElement | null;
    retourGeste(options.danger ? 'alerte' : 'ouverture');
    if (champ.current) {
      champ.current.focus();
      champ.current.select();
    } else if (options.danger && boutonAnnuler.current) boutonAnnuler.current.focus();
    else boutonOk.current?.focus();
    return () => avant?.focus?.();
  }, [options.danger]);

  const clavier = (e: KeyboardEvent) => {
    if (e.key === 'Escape') {
      e.preventDefault();
      annuler();
    } else if (e.key === 'Enter' && !(e.target instanceof HTMLButtonElement)) {
      e.preventDefault();
      valider();
    } else if (e.key === 'Tab') {
      const elements = [...(fenetre.current?.querySelectorAll<HTMLElement>('input, button:not([disabled])') ?? [])];
      if (elements.length === 0) return;
      const i = elements.indexOf(document.activeElement as HTMLElement);
      const suivant = e.shiftKey ? (i <= 0 ? elements.length - 1 : i - 1) : i === elements.length - 1 ? 0 : i + 1;
      e.preventDefault();
      elements[suivant].focus();
    }
  };

  const entete = options.danger ? t.dialogues.irreversible : saisie ? t.dialogues.saisieRequise : t.dialogues.demandeConfirmation;
  const titre = options.titre ?? (saisie ? t.dialogues.titreSaisie : t.dialogues.titreConfirmation);
  const focal = options.pointFocal ?? { x: 50, y: 50 };
  return (
    <div className="voile-dialogue" data-retour="" onPointerDown={(e) => e.target === e.currentTarget && annuler()}>
      <div
        ref={fenetre}
        className={`fenetre-dialogue${options.danger ? ' danger' : ''}`}
        role="alertdialog"
        aria-modal="true"
        aria-labelledby={`dialogue-titre-${demande.id}`}
        aria-describedby={`dialogue-message-${demande.id}`}
        onKeyDown={clavier}
      >
        <div className="entete-dialogue">
          <span className="etiquette-dialogue">{entete}</span>
          <h2 id={`dialogue-titre-${demande.id}`}>{titre}</h2>
        </div>
        <div className="bande-danger" aria-hidden="true" />
        {options.image && (
          <div className="image-dialogue">
            <img src={options.image} alt="" />
            {options.pointFocal && <span className="signal-focal" style={{ left: `${focal.x}%`, top: `${focal.y}%` }} />}
          </div>
        )}
        <p id={`dialogue-message-${demande.id}`} className="message-dialogue">{message}</p>
        {saisie && (
          <div className="saisie-dialogue">
            <input
              ref={champ}
              type={options.type === 'number' ? 'number' : 'text'}
              step={options.type === 'number' ? 'any' : undefined}
              min={options.min}
              value={texte}
              onChange={(e) => setTexte(e.target.value)}
            />
            {options.unite && <span className="unite">{options.unite}</span>}
          </div>
        )}
        <div className="actions-dialogue">
          {options.annuler !== null && (
            <button ref={boutonAnnuler} type="button" onClick={annuler}>
              {options.annuler ?? t.commun.annuler}
            </button>
          )}
          <button
            ref={boutonOk}
            type="button"
            className={options.danger ? 'danger' : 'principal'}
            disabled={saisie && texte.trim() === ''}
            onClick={valider}
          >
            {options.ok ?? (saisie ? t.commun.valider : t.commun.confirmer)}
          </button>
        </div>
      </div>
    </div>
  );
}
