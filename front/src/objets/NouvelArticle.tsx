// The quick "new article" dialog of a catalogue: how many, and when they were
// bought (today, a month and a year, or not known). Escape or a click
// outside cancels.
import { useEffect, useRef, useState, type KeyboardEvent } from 'react';
import { retourGeste } from '../appareil/retours';
import { t } from '../langues';
import { useCouche } from '../navigation/pile';
import { ChoixMois, premierDuMois } from './DemandeAchat';
import { aujourdhui, lireCombien } from './regles';

type Props = { titre: string; quantite?: number; ajouter: (quantite: number, acquisLe: string | null) => void; annuler: () => void };

export function NouvelArticle({ titre, quantite: initiale = 1, ajouter, annuler }: Props) {
  const ta = t.formulaireObjet.achat;
  const [combien, setCombien] = useState(String(initiale));
  const [mois, setMois] = useState<string | null>(null);
  const champ = useRef<HTMLInputElement>(null);
  const quantite = lireCombien(combien);
  useCouche(true, annuler);
  useEffect(() => champ.current?.select(), []);

  const finir = (date: string | null) => {
    if (quantite == null) return;
    retourGeste('validation');
    ajouter(quantite, date);
  };
  const clavier = (e: KeyboardEvent) => {
    if (e.key === 'Escape') {
      e.preventDefault();
      annuler();
    }
  };
  return (
    <div className="voile-dialogue" onPointerDown={(e) => e.target === e.currentTarget && annuler()}>
      <div className="fenetre-dialogue nouvel-article" role="dialog" aria-modal="true" aria-label={ta.nouvelArticle} onKeyDown={clavier}>
        <h3>{ta.nouvelArticle} · {titre}</h3>
        <label>
          {ta.combien}
          <input ref={champ} name="combien" inputMode="numeric" aria-invalid={quantite == null} value={combien} onChange={(e) => setCombien(e.target.value)} />
        </label>
        {mois != null ? (
          <>
            <ChoixMois valeur={mois} changer={setMois} />
            <div className="actions">
              <button type="button" className="principal" disabled={quantite == null} onClick={() => finir(mois)}>{ta.ajouter}</button>
              <button type="button" onClick={annuler}>{ta.annuler}</button>
            </div>
          </>
        ) : (
          <fieldset className="demande-achat">
            <legend>{ta.question}</legend>
            <div className="demande-achat-choix">
              <button type="button" disabled={quantite == null} onClick={() => finir(aujourdhui())}>{ta.aujourdhui}</button>
              <button type="button" disabled={quantite == null} onClick={() => setMois(premierDuMois())}>{ta.choisirMois}</button>
              <button type="button" disabled={quantite == null} onClick={() => finir(null)}>{ta.saisPlus}</button>
              <button type="button" onClick={annuler}>{ta.annuler}</button>
            </div>
          </fieldset>
        )}
      </div>
    </div>
  );
}
