// The purchase-date choice: today, a month and a year, or not known. The
// date kept is the first day of the chosen month.
import { useState } from 'react';
import { t } from '../langues';
import { aujourdhui } from './regles';

type Props = { valeur: string | null; changer: (date: string | null) => void; maintenant?: Date };

// The month and year picker: months after this one are disabled this year,
// the last 40 years offered (and the stored year when older).
export function ChoixMois({ valeur, changer, maintenant = new Date() }: { valeur: string; changer: (d: string) => void; maintenant?: Date }) {
  const ta = t.formulaireObjet.achat;
  const anneeCourante = maintenant.getFullYear();
  const moisCourant = maintenant.getMonth() + 1;
  const annee = Number(valeur.slice(0, 4));
  const m = Number(valeur.slice(5, 7));
  const annees: number[] = [];
  for (let a = anneeCourante; a > anneeCourante - 40; a -= 1) annees.push(a);
  if (annee < anneeCourante - 39) annees.push(annee);
  const poser = (a: number, mo: number) => {
    const borne = a === anneeCourante ? Math.min(mo, moisCourant) : mo;
    changer(`${a}-${String(borne).padStart(2, '0')}-01`);
  };
  return (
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
  );
}

export const premierDuMois = (d = new Date()) => `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-01`;

export function DemandeAchat({ valeur, changer, maintenant = new Date() }: Props) {
  const ta = t.formulaireObjet.achat;
  const [mois, setMois] = useState(valeur !== null && valeur !== aujourdhui());
  return (
    <fieldset className="demande-achat">
      <legend>{ta.question}</legend>
      <div className="demande-achat-choix">
        <button type="button" aria-pressed={valeur === aujourdhui()} onClick={() => { setMois(false); changer(aujourdhui()); }}>
          {ta.aujourdhui}
        </button>
        <button type="button" aria-pressed={mois} onClick={() => { setMois(true); changer(premierDuMois(maintenant)); }}>
          {ta.choisirMois}
        </button>
        <button type="button" aria-pressed={valeur === null} onClick={() => { setMois(false); changer(null); }}>
          {ta.saisPlus}
        </button>
      </div>
      {mois && valeur && <ChoixMois valeur={valeur} changer={changer} maintenant={maintenant} />}
      {valeur && <p className="demande-achat-date">{ta.acheteLe(valeur)}</p>}
    </fieldset>
  );
}
