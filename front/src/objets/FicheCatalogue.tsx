// The collapsible "choosing and using it well" part of an item's sheet: the
// format's sheet, else the kind's; until one is written, the note saying so.
import { t } from '../langues';
import { ficheObjet } from './regles';

// Open unless the host keeps the state (the product sheet's "Tout replier").
type Props = { genre: string; format: string; ouvert?: boolean; basculer?: (ouvert: boolean) => void };

export function FicheCatalogue({ genre, format, ouvert = true, basculer }: Props) {
  const tf = t.formulaireObjet.fiche;
  const fiches = t.fichesObjets;
  const deFormat = format ? fiches.formats[`${genre}:${format}`] : undefined;
  const deGenre = deFormat ? undefined : ficheObjet({ genres: fiches.genres, formats: {} }, genre, '');
  const liste = (titre: string, lignes: string[]) =>
    lignes.length > 0 && (
      <section key={titre}>
        <h4>{titre}</h4>
        <ul>{lignes.map((l) => <li key={l}>{l}</li>)}</ul>
      </section>
    );
  return (
    <details
      className="fiche-catalogue"
      open={ouvert}
      onToggle={(e) => basculer?.((e.currentTarget as HTMLDetailsElement).open)}
    >
      <summary>{tf.titre}</summary>
      {deFormat ? (
        <>
          {liste(tf.choisir, deFormat.astuces)}
          {liste(tf.conseils, deFormat.conseils)}
        </>
      ) : deGenre ? (
        <>
          {liste(tf.choisir, deGenre.choisir)}
          {liste(tf.quantites, deGenre.quantites)}
          {liste(tf.securite, deGenre.securite)}
          {liste(tf.entretien, deGenre.entretien)}
        </>
      ) : (
        <p className="fiche-a-ecrire">{tf.aEcrire}</p>
      )}
    </details>
  );
}
