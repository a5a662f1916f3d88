// Where the keys are, the code, where it is fitted and what it holds. A
// stored code stays masked until asked for.
import { useState } from 'react';
import { t } from '../langues';
import { GENRES_POSES, type AccesObjet } from './regles';

export type NotesAcces = Omit<AccesObjet, 'objet_id'>;

export const ACCES_VIDE: NotesAcces = { cles: '', code: '', pose: '', contenu: '' };

type Props = { genre: string; valeur: NotesAcces; codeStocke: boolean; changer: (v: NotesAcces) => void };

export function CodeMasque({ afficher }: { afficher: () => void }) {
  const ta = t.formulaireObjet.acces;
  return (
    <span className="code-masque">
      {ta.codeNote} <span aria-hidden="true">{'•'.repeat(4)}</span>
      <button type="button" onClick={afficher}>{ta.afficher}</button>
    </span>
  );
}

export function OuvertureObjet({ genre, valeur, codeStocke, changer }: Props) {
  const ta = t.formulaireObjet.acces;
  const [visible, setVisible] = useState(!codeStocke);
  const boite = genre === 'boite-a-cle';
  const poser = (cle: keyof NotesAcces, v: string) => changer({ ...valeur, [cle]: v });
  return (
    <div className="ouverture-objet">
      {GENRES_POSES.has(genre) && (
        <label>
          {boite ? ta.zonePose : ta.pose}
          <input maxLength={200} placeholder={ta.poseExemple} value={valeur.pose} onChange={(e) => poser('pose', e.target.value)} />
        </label>
      )}
      {!boite && (
        <label>
          {ta.cles}
          <input maxLength={200} placeholder={ta.clesExemple} value={valeur.cles} onChange={(e) => poser('cles', e.target.value)} />
        </label>
      )}
      <div className="code-ligne">
        <span>{ta.code}</span>
        {visible ? (
          <span>
            <input
              className="code-objet" aria-label={ta.code} maxLength={64} autoComplete="off" autoCorrect="off" autoCapitalize="off"
              spellCheck={false} value={valeur.code} onChange={(e) => poser('code', e.target.value)}
            />
            {valeur.code && <button type="button" onClick={() => setVisible(false)}>{ta.masquer}</button>}
          </span>
        ) : (
          <CodeMasque afficher={() => setVisible(true)} />
        )}
      </div>
      {boite && (
        <label>
          {ta.contenu}
          <textarea maxLength={500} placeholder={ta.contenuExemple} value={valeur.contenu} onChange={(e) => poser('contenu', e.target.value)} />
        </label>
      )}
      <p className="note">{ta.note}</p>
    </div>
  );
}
