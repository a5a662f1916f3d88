// One place's situation: where it is, what lies near it, its flood zone, its
// heating maintenance and its own recommendations. Everything comes from the
// place's analysis; editing replaces the card until the editor returns.
import { useState } from 'react';
import { api } from '../../client/api';
import { useTerritoire } from '../../client/territoire';
import { confirmer } from '../../composants/Dialogues';
import { NoteAVenir } from '../../composants/lecture';
import { texteErreur } from '../../coquille';
import { formats, t } from '../../langues';
import type { Habitation } from '../../lieux/types';
import type { CibleEtape } from '../../navigation/cibles';
import { EditeurLieu } from './EditeurLieu';
import { ListeRecommandations } from './ListeRecommandations';
import {
  ligneAdresse, ligneIndustrielle, ligneInondation, ligneNucleaire, lignesEntretien, nomAffiche,
  type CatalogueExpositions, type Contexte,
} from './regles-situation';
import { useAnalyse } from './useAnalyse';
import './situation.css';
import { packTerritoire } from '../../client/regles-territoire';
import { PackManquant as PackManquantTelechargement } from '../boutique/TelechargementPacks';

export type PropsFicheLieu = {
  habitation: Habitation;
  catalogue: CatalogueExpositions | null;
  ouvrirEtape: (cible: CibleEtape) => void;
  change?: () => void;
  supprime?: () => void;
};

// The risks of the territory come with its base pack, offered here.
export function PackManquant() {
  const territoire = useTerritoire();
  const x = t.situation;
  const texte = territoire.id === 'us' ? x.packManquantEtatsUnis : territoire.id === 'uk' ? x.packManquantRoyaumeUni : x.packManquant;
  return <PackManquantTelechargement pack={packTerritoire('essentiel', territoire)} explication={texte} />;
}

export function useContexteLieu(): Contexte {
  const territoire = useTerritoire();
  return { territoire: territoire.id, unites: territoire.unites, nombre: formats.nombre };
}

export function FicheLieu({ habitation, catalogue, ouvrirEtape, change, supprime }: PropsFicheLieu) {
  const { analyse, erreur, setErreur, relire } = useAnalyse(habitation.id);
  const [edition, setEdition] = useState(false);
  const contexte = useContexteLieu();

  const x = t.situation.fiche;
  if (edition) {
    return (
      <EditeurLieu
        initial={analyse.etat === 'ok' ? analyse.valeur.habitation : habitation}
        catalogue={catalogue}
        fini={() => {
          setEdition(false);
          change?.();
          void relire();
        }}
      />
    );
  }
  if (analyse.etat === 'absente') return <NoteAVenir quoi={t.situation.analyseLieu} />;
  if (analyse.etat === 'erreur') return <p className="bandeau alerte" role="alert">{analyse.texte}</p>;
  if (analyse.etat === 'chargement') return null;

  const a = analyse.valeur;
  const h = a.habitation;
  const nom = nomAffiche(h, t.situation.roles);
  const nucleaire = ligneNucleaire(a, contexte, x);
  const industrie = ligneIndustrielle(a, contexte, x);
  const inondation = ligneInondation(a, contexte, { lieu: t.carteInondationLieu, uk: t.carteUk, us: t.carteUs });
  const entretien = lignesEntretien(a, x, formats.dateJour);
  const duLieu = a.recommandations.filter((r) => r.theme === 'lieu');
  const duFoyer = a.recommandations.length - duLieu.length;
  const prioritaires = duLieu.filter((r) => r.niveau === 'prioritaire').length;

  const supprimer = async () => {
    if (!(await confirmer(x.supprimerTexte(nom), { titre: x.supprimerTitre, ok: x.supprimerOk, danger: true }))) return;
    try {
      await api.supprimerHabitation(h.id);
      supprime?.();
    } catch (e) {
      setErreur(texteErreur(e));
    }
  };

  return (
    <section className="fiche-lieu">
      {erreur && <p className="bandeau alerte" role="alert">{erreur}</p>}
      {!a.donnees_risques && <PackManquant />}
      <h3 className="identite-lieu">{x.identite(nom, t.situation.roles[h.role] ?? h.role)}</h3>
      <p className="adresse-lieu">{ligneAdresse(h, contexte, x)}</p>
      <ul className="lignes-lieu">
        <li className={nucleaire.alerte ? 'alerte-texte' : undefined}>{nucleaire.texte}</li>
        {industrie && <li>{industrie}</li>}
        {inondation && (
          <li className={inondation.alerte ? 'alerte-texte' : undefined}>
            {inondation.texte}
            {inondation.note && <small className="note-inondation">{inondation.note}</small>}
            {inondation.avertissement && <small className="note-inondation">{inondation.avertissement}</small>}
          </li>
        )}
        {entretien.map((l) => (
          <li key={l.texte} className={l.alerte ? 'alerte-texte' : undefined}>{l.texte}</li>
        ))}
      </ul>
      <div className="actions">
        <button type="button" onClick={() => setEdition(true)}>{x.modifier}</button>
      </div>
      <h3>{x.recommandations}</h3>
      {duLieu.length === 0 ? (
        <p>{x.rienASignaler}</p>
      ) : (
        <>
          <p className="discret">{(prioritaires > 0 ? x.prioritaires(prioritaires) : x.aucunPrioritaire) + t.situation.analyse.explication}</p>
          <ListeRecommandations
            recommandations={duLieu}
            habitationId={h.id}
            ouvrirEtape={ouvrirEtape}
            modifierLieu={() => setEdition(true)}
            change={() => {
              change?.();
              void relire();
            }}
          />
        </>
      )}
      {duFoyer > 0 && (
        <p className="autres-points">
          {x.autresPoints(duFoyer)}{' '}
          <button type="button" className="lien" onClick={() => ouvrirEtape({ page: 'plans' })}>{x.voirDansPlans}</button>
        </p>
      )}
      <div className="actions">
        <button type="button" className="danger" onClick={() => void supprimer()}>{x.supprimer}</button>
      </div>
    </section>
  );
}
