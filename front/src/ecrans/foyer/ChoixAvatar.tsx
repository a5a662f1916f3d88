// The avatar chooser: one thumbnail per model of the member's group (people's
// build, animals' species and size) and, for people, the four jacket colours.
import { t } from '../../langues';
import { Figure } from './Figure';
import { COULEURS, MODELES, personnageDe, type Groupe, type Tranche } from './regles-foyer';

export function ChoixAvatar({ groupe, modele, couleur, tranche, age, photo, choisir }: {
  groupe: Groupe;
  modele: string;
  couleur: string;
  tranche: Tranche;
  age: number | null;
  photo: string | null;
  choisir: (modele: string, couleur: string) => void;
}) {
  const f = t.foyer.fiche;
  const vignette = (cle: string, nom: string, choisi: boolean, personnage: string, agir: () => void) => (
    <button
      key={cle}
      type="button"
      className={`vignette-avatar${choisi ? ' choisi' : ''}`}
      aria-pressed={choisi}
      aria-label={choisi ? `${nom}${f.choisi}` : nom}
      title={nom}
      onClick={agir}
    >
      <Figure personnage={personnage} photo={photo} />
    </button>
  );
  return (
    <fieldset className="choix-avatar">
      <legend>{f.avatar}</legend>
      {MODELES[groupe].length > 1 && (
        <div className="rangee-avatar" role="group" aria-label={groupe === 'animal' ? f.espece : f.carrure}>
          <span className="etiquette">{groupe === 'animal' ? f.espece : f.carrure}</span>
          {MODELES[groupe].map((m) =>
            vignette(m, t.jeu.avatar.modeles[m] ?? m, m === modele, personnageDe(groupe, m, couleur, tranche, age), () => choisir(m, couleur)),
          )}
        </div>
      )}
      {groupe !== 'animal' && (
        <div className="rangee-avatar" role="group" aria-label={f.couleur}>
          <span className="etiquette">{f.couleur}</span>
          {COULEURS.map((c) =>
            vignette(c, t.jeu.avatar.couleurs[c] ?? c, c === couleur, personnageDe(groupe, modele, c, tranche, age), () => choisir(modele, c)),
          )}
        </div>
      )}
    </fieldset>
  );
}
