// The level of the opened unit of what is kept in bulk: a slider, a number,
// "I took" shares and "Full".
import { t } from '../langues';
import { niveauStocke, prendreVrac, quantiteEffective } from './regles';

type Props = {
  quantite: number;
  remplissage: number | null | undefined;
  changer: (v: { quantite: number; remplissage: number | null }) => void;
};

export function NiveauVrac({ quantite, remplissage, changer }: Props) {
  const tr = t.formulaireObjet.remplissage;
  const niveau = remplissage ?? 100;
  const rien = quantiteEffective({ quantite, remplissage }) <= 0;
  const poser = (n: number) => changer({ quantite, remplissage: niveauStocke(Math.min(100, Math.max(0, n))) });
  return (
    <fieldset className="niveau-vrac" data-bas={niveau <= 20 ? '' : undefined}>
      <legend>{tr.titre}</legend>
      <meter min={0} max={100} low={21} value={niveau} aria-label={tr.titre} />
      <label>
        {tr.niveau}
        <input type="range" min={0} max={100} step={5} value={niveau} onChange={(e) => poser(Number(e.target.value))} />
        <input type="number" min={0} max={100} step={0.1} value={niveau} onChange={(e) => poser(Number(e.target.value))} />
      </label>
      <div className="niveau-vrac-pris">
        <span>{tr.pris}</span>
        {[5, 10, 25].map((part) => (
          <button key={part} type="button" disabled={rien} onClick={() => changer(prendreVrac(quantite, remplissage, part))}>
            {part} %
          </button>
        ))}
        <button type="button" disabled={remplissage == null} onClick={() => changer({ quantite, remplissage: null })}>
          {tr.plein}
        </button>
      </div>
      {rien ? (
        <p>{tr.vide}</p>
      ) : (
        quantite >= 2 && remplissage != null && (
          <p>{tr.reste(Math.ceil(quantite) - 1, remplissage, String(Math.round(quantiteEffective({ quantite, remplissage }) * 100) / 100))}</p>
        )
      )}
    </fieldset>
  );
}
