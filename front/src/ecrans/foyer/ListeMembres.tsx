// The member cards: photo or initial, subtitle, avatar, treatments; the add
// button, deletion with confirmation, and the special-needs section.
import { useTerritoire } from '../../client/territoire';
import { confirmer } from '../../composants/Dialogues';
import { EcranVide } from '../../composants/EcranVide';
import { t } from '../../langues';
import { BesoinsFoyer } from './BesoinsFoyer';
import { Figure, initiale } from './Figure';
import { poids } from './mesures';
import { ageMembre, besoinAnnee, type Apparence, type Membre } from './regles-foyer';

export function sousTitreMembre(m: Membre, poidsTexte: (kg: number) => string, courante = new Date().getFullYear()): string {
  const f = t.foyer;
  let texte = f.categories[m.categorie] ?? m.categorie;
  const age = ageMembre(m.annee_naissance, courante);
  if (besoinAnnee(m.categorie) && age !== null) texte += ` · ${f.tranches.age(age)}`;
  if (m.annee_naissance !== null) texte += f.membres.naissance(m.annee_naissance);
  if (m.poids_kg !== null) texte += ` · ${poidsTexte(m.poids_kg)}`;
  return texte;
}

export function ListeMembres({ membres, apparences, avatarsStockes, photos, ouvrir, supprimer }: {
  membres: readonly Membre[];
  apparences: Map<number, Apparence> | null;
  avatarsStockes: ReadonlySet<number>;
  photos: Map<number, string>;
  ouvrir: (m: Membre | null) => void;
  supprimer: (m: Membre) => Promise<void>;
}) {
  const territoire = useTerritoire();
  const m = t.foyer.membres;
  const demanderSuppression = async (x: Membre) => {
    const ok = await confirmer(m.supprimerTexte(x.prenom), { titre: m.supprimerTitre, ok: t.commun.supprimer, danger: true });
    if (ok) await supprimer(x);
  };
  const poidsTexte = (kg: number) => poids(kg * 1000, territoire.unites);
  return (
    <section className="liste-membres" aria-label={m.liste}>
      <div className="actions">
        <button type="button" className="principal" onClick={() => ouvrir(null)}>{m.ajouter}</button>
      </div>
      {membres.length === 0 ? (
        <EcranVide image="membres">
          <p>{m.vide}</p>
          <button type="button" className="principal" onClick={() => ouvrir(null)}>{m.ajouter}</button>
        </EcranVide>
      ) : (
        <ul className="cartes-membres">
          {membres.map((x) => {
            const apparence = x.id !== null ? apparences?.get(x.id) : undefined;
            const photo = x.id !== null ? photos.get(x.id) ?? null : null;
            const stocke = x.id !== null && avatarsStockes.has(x.id);
            const manqueAnnee = besoinAnnee(x.categorie) && x.annee_naissance === null;
            return (
              <li key={x.id} className="carte-membre">
                <div className="tete-carte">
                  {photo ? (
                    <img className="photo-membre" src={photo} alt={t.photoMembre.photoDe(x.prenom)} />
                  ) : (
                    <span className="initiale" aria-hidden="true">{initiale(x.prenom)}</span>
                  )}
                  <div className="identite">
                    <h3>{x.prenom}</h3>
                    <p className="sous-titre">{sousTitreMembre(x, poidsTexte)}</p>
                    {manqueAnnee && <p className="alerte-texte">{m.anneeManquante}</p>}
                  </div>
                  {apparence && (
                    <button
                      type="button"
                      className={`bouton-avatar${stocke ? '' : ' sans-avatar'}`}
                      aria-label={stocke ? m.changerAvatar(x.prenom) : m.choisirAvatar(x.prenom)}
                      title={stocke ? m.changerAvatar(x.prenom) : m.choisirAvatar(x.prenom)}
                      onClick={() => ouvrir(x)}
                    >
                      <Figure personnage={apparence.personnage} photo={photo} />
                      {!stocke && <span className="marque-plus" aria-hidden="true">+</span>}
                    </button>
                  )}
                </div>
                {x.traitements.trim() && <p><strong>{m.traitements}</strong> {x.traitements}</p>}
                {x.allergies.trim() && <p><strong>{m.allergies}</strong> {x.allergies}</p>}
                {x.notes.trim() && <p className="notes">{x.notes}</p>}
                <div className="actions">
                  <button type="button" onClick={() => ouvrir(x)}>{t.commun.modifier}</button>
                  <button type="button" className="danger" onClick={() => void demanderSuppression(x)}>{t.commun.supprimer}</button>
                </div>
              </li>
            );
          })}
        </ul>
      )}
      {membres.length > 0 && <BesoinsFoyer membres={membres} />}
    </section>
  );
}
