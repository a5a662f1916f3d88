// The emergency block: the territory's numbers (shown, not dialled, on the
// desktop) and, in its full form, the warning and the position card.
import { numeroGeneral, type NumeroUrgence } from '../../client/regles-territoire';
import { useTerritoire } from '../../client/territoire';
import { t } from '../../langues';

// Until the territory is read, the general number that the frame shows too.
function numerosConnus(numeros: NumeroUrgence[]): { numero: string; service: string; id: string }[] {
  if (numeros.length > 0) return numeros;
  return [{ id: 'europe', numero: numeroGeneral(numeros), service: t.api.numerosUrgence.europe.service }];
}

export function BlocUrgence({ complet }: { complet: boolean }) {
  const { numeros } = useTerritoire();
  const s = t.premiersSecours;
  const liste = numerosConnus(numeros);
  if (!complet) {
    return (
      <ul className="secours-numeros compact" aria-label={s.urgence.numeros}>
        {liste.map((n) => (
          <li key={n.id} title={n.service}>
            <strong>{n.numero}</strong>
          </li>
        ))}
      </ul>
    );
  }
  return (
    <section className="secours-urgence" aria-label={s.urgence.numeros}>
      <p className="secours-avertissement">{s.urgence.avertissement}</p>
      <ul className="secours-numeros">
        {liste.map((n) => (
          <li key={n.id}>
            <strong>{n.numero}</strong> <span>{n.service}</span>
          </li>
        ))}
      </ul>
      <CartePosition />
    </section>
  );
}

// The position service of the page is not built in this version: the card
// gives the fallback, so that the place is described by words.
function CartePosition() {
  const s = t.premiersSecours.position;
  return (
    <div className="secours-position">
      <h3>{s.titre}</h3>
      <p>{s.introuvable}</p>
    </div>
  );
}
