// "Papiers et ordonnances": each member's identity papers and prescriptions,
// the papers running out within 90 days, the paper form and the viewer.
import { useCallback, useEffect, useState } from 'react';
import { apiPapiers } from '../../../client/api';
import { confirmer } from '../../../composants/Dialogues';
import { texteErreur } from '../../../coquille';
import { formats, t } from '../../../langues';
import type { Membre } from '../regles-foyer';
import { useAdresseObjet } from './adresses';
import { FichePapier } from './FichePapier';
import { papiersAlerte, validitePapier, type Papier } from './regles-papiers';
import { Visionneuse } from './Visionneuse';

export function texteValidite(p: Papier): string | null {
  const v = validitePapier(p);
  if (!v) return null;
  const x = t.papiers.validite;
  const g = t.papiers.genres[p.genre];
  const date = formats.dateJour(v.date);
  switch (v.genre) {
    case 'expire': return x.depuis(g.expire, date);
    case 'dernier': return x.dernierJour;
    case 'bientot': return x.bientot(v.jours, date);
    default: return x.jusqua(g.validite, date);
  }
}

function Miniature({ id, libelle, pdf, ouvrir }: { id: number; libelle: string; pdf: boolean; ouvrir: () => void }) {
  const { adresse } = useAdresseObjet(() => apiPapiers.miniature(id), id);
  return (
    <button type="button" className="miniature-papier" aria-label={libelle} title={libelle} onClick={ouvrir}>
      {adresse ? <img src={adresse} alt="" /> : <span className="miniature-vide" aria-hidden="true" />}
      {pdf && <span className="badge-pdf">{t.papiers.carte.pdf}</span>}
    </button>
  );
}

export function CartePapier({ papier, modifier, supprimer, voir }: {
  papier: Papier;
  modifier: () => void;
  supprimer: () => void;
  voir: (index: number) => void;
}) {
  const c = t.papiers.carte;
  const g = t.papiers.genres[papier.genre];
  const v = validitePapier(papier);
  let nPdf = 0;
  let nImage = 0;
  return (
    <li className="carte-papier">
      <h4>{papier.intitule}</h4>
      {papier.date_document && <p>{`${g.date} ${formats.dateJour(papier.date_document)}`}</p>}
      {v && <p className={v.alerte ? 'alerte-texte' : undefined}>{texteValidite(papier)}</p>}
      {papier.notes.trim() && <p className="notes">{papier.notes}</p>}
      {papier.fichiers.length === 0 ? (
        <p className="discret">{c.pasDeFichier}</p>
      ) : (
        <div className="miniatures">
          {papier.fichiers.map((f, i) => {
            const libelle = f.pdf ? c.voirPdf(++nPdf) : c.voirPage(++nImage);
            return <Miniature key={f.id} id={f.id} pdf={f.pdf} libelle={libelle} ouvrir={() => voir(i)} />;
          })}
        </div>
      )}
      <div className="actions">
        {papier.fichiers.length > 0 && <button type="button" onClick={() => voir(0)}>{c.afficher}</button>}
        <button type="button" onClick={modifier}>{papier.fichiers.length > 0 ? t.commun.modifier : c.ajouterPages}</button>
        <button type="button" className="danger" onClick={supprimer}>{t.commun.supprimer}</button>
      </div>
    </li>
  );
}

export function OngletPapiers({ membres }: { membres: readonly Membre[] }) {
  const [papiers, setPapiers] = useState<Papier[] | null>(null);
  const [erreur, setErreur] = useState<string | null>(null);
  const [choisi, setChoisi] = useState<number | null>(null);
  const [fiche, setFiche] = useState<Papier | null>(null);
  const [vue, setVue] = useState<{ papier: Papier; index: number } | null>(null);
  const p = t.papiers;

  const relire = useCallback(async () => {
    try {
      setPapiers(await apiPapiers.papiers<Papier[]>(null));
      setErreur(null);
    } catch (e) {
      setErreur(texteErreur(e));
    }
  }, []);
  useEffect(() => {
    void relire();
  }, [relire]);

  if (membres.length === 0) return <p className="discret">{p.sansMembre}</p>;
  const membre = membres.find((m) => m.id === choisi) ?? membres[0];
  const tous = papiers ?? [];
  const alertes = papiersAlerte(tous);
  const prenom = (id: number) => membres.find((m) => m.id === id)?.prenom ?? '';

  const supprimer = async (x: Papier) => {
    const n = x.fichiers.length;
    const ok = await confirmer(p.supprimer.texte(x.intitule, n, n === 1 && x.fichiers[0].pdf), {
      titre: p.supprimer.titre, ok: t.commun.supprimer, danger: true,
    });
    if (!ok) return;
    try {
      await apiPapiers.supprimer(x.id);
    } catch (e) {
      setErreur(texteErreur(e));
    }
    await relire();
  };

  const nouveau = (genre: Papier['genre']): Papier => ({
    id: null, membre_id: membre.id!, genre, intitule: '', date_document: null, expire_le: null, notes: '', fichiers: [],
    jours_restants: null,
  });

  return (
    <section className="onglet-papiers">
      <p className="discret">{p.intro}</p>
      {alertes.length > 0 && (
        <div className="bandeau alerte" role="status">
          {alertes.map((x) => (
            <p key={x.id}>
              {prenom(x.membre_id)} · {x.intitule}{t.commun.deuxPoints}{(texteValidite(x) ?? '').toLocaleLowerCase()}
            </p>
          ))}
        </div>
      )}
      {erreur && <p className="bandeau alerte" role="alert">{erreur}</p>}
      <div className="sous-onglets" role="tablist" aria-label={p.membres}>
        {membres.map((m) => (
          <button
            key={m.id}
            type="button"
            role="tab"
            aria-selected={m.id === membre.id}
            onClick={() => {
              setChoisi(m.id);
              setFiche(null);
            }}
          >
            {p.ongletMembre(m.prenom, tous.filter((x) => x.membre_id === m.id).length)}
          </button>
        ))}
      </div>
      {fiche ? (
        <FichePapier
          key={fiche.id ?? `nouveau-${fiche.genre}`}
          papier={fiche}
          membre={membre}
          fermer={() => {
            setFiche(null);
            void relire();
          }}
        />
      ) : (
        (['identite', 'ordonnance'] as const).map((genre) => {
          const liste = tous.filter((x) => x.membre_id === membre.id && x.genre === genre);
          const g = p.genres[genre];
          return (
            <section key={genre} className={`papiers-${genre}`}>
              <div className="titre-section">
                <h3>{g.titre}</h3>
                <button type="button" onClick={() => setFiche(nouveau(genre))}>{g.ajouter}</button>
              </div>
              {liste.length === 0 ? (
                <p className="discret">{g.vide}</p>
              ) : (
                <ul className="cartes-papiers">
                  {liste.map((x) => (
                    <CartePapier
                      key={x.id}
                      papier={x}
                      modifier={() => setFiche(x)}
                      supprimer={() => void supprimer(x)}
                      voir={(index) => setVue({ papier: x, index })}
                    />
                  ))}
                </ul>
              )}
            </section>
          );
        })
      )}
      {vue && <Visionneuse papier={vue.papier} prenom={prenom(vue.papier.membre_id)} depart={vue.index} fermer={() => setVue(null)} />}
    </section>
  );
}
