// The purchase-date choice: today, a month and a year, or not known. The
// date kept is the first day of the chosen month.
import { useState } from 'react';
import { t } from '../langues';
import { aujourdhui } from './regles';

type Props = { valeur: string | null; changer: (date: string | null) => void; maintenant?: Date };

export function DemandeAchat({ valeur, changer, maintenant = new Date() }: Props) {
  const ta = t.formulaireObjet.achat;
  const [mois, setMois] = useState(valeur !== null && valeur !== aujourdhui());
  const anneeCourante = maintenant.getFullYear();
  const moisCourant = maintenant.getMonth() + 1;
  const annee = valeur ? Number(valeur.slice(0, 4)) : anneeCourante;
  const m = valeur ? Number(valeur.slice(5, 7)) : moisCourant;
  const annees: number[] = [];
  for (let a = anneeCourante; a > anneeCourante - 40; a -= 1) annees.push(a);
  if (valeur && annee < anneeCourante - 39) annees.push(annee);
  const poser = (a: number, mo: number) => {
    const borne = a === anneeCourante ? Math.min(mo, moisCourant) : mo;
    changer(`${a}-${String(borne).padStart(2, '0')}-01`);
  };
  return (
    <fieldset className="demande-achat">
      <legend>{ta.question}</legend>
      <div className="demande-achat-choix">
        <button type="button" aria-pressed={valeur === aujourdhui()} onClick={() => { setMois(false); changer(aujourdhui()); }}>
          {ta.aujourdhui}
        </button>
        <button type="button" aria-pressed={mois} onClick={() => { setMois(true); poser(anneeCourante, moisCourant); }}>
          {ta.choisirMois}
        </button>
        <button type="button" aria-pressed={valeur === null} onClick={() => { setMois(false); changer(null); }}>
          {ta.saisPlus}
        </button>
      </div>
      {mois && (
        <div className="demande-achat-mois">
          <label>
            {ta.mois}
            <select value={m} onChange={(e) => poser(annee, Number(e.target.value))}>
              {t.formulaireObjet.nomsMois.map((nom, i) => (
                <option key={nom} value={i + 1} disabled={annee === anneeCourante && i + 1 > moisCourant}>
                  {nom}
                </option>
              ))}
            </select>
          </label>
          <label>
            {ta.annee}
            <select value={annee} onChange={(e) => poser(Number(e.target.value), m)}>
              {annees.map((a) => <option key={a} value={a}>{a}</option>)}
            </select>
          </label>
        </div>
      )}
      {valeur && <p className="demande-achat-date">{ta.acheteLe(valeur)}</p>}
    </fieldset>
  );
}
