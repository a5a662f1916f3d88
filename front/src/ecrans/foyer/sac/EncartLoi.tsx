// The law of the household's state or nation, one block per subject, as the
// back end sends it; official addresses open through the terrain plug-in.
import { useState } from 'react';
import { commandeAbsente } from '../../../client/absente';
import { api } from '../../../client/api';
import { NoteAVenir, useLecture } from '../../../composants/lecture';
import { texteErreur } from '../../../coquille';
import { formats, langueInterface, t } from '../../../langues';

type Article = { reference: string; titre?: string | null; texte: string; url: string; url_lecture?: string | null; version?: string | null; verifie_le?: string | null };
type Sujet = {
  juridiction: string;
  theme?: string;
  nom: string;
  pratique?: string;
  a_reverifier?: boolean;
  a_revoir?: boolean;
  agence?: { nom: string; url: string } | null;
  fiche?: { statut: string; resume: string; motif_reverification?: string | null; adresses?: string[]; articles: Article[] } | null;
  absence?: { a_reverifier?: boolean; motif?: string | null; adresses?: string[] } | null;
};
export type Encart = { nation_a_choisir?: boolean; etat_a_choisir?: boolean; sujets: Sujet[] };

export function hote(adresse: string): string {
  try {
    return new URL(adresse).host;
  } catch {
    return adresse;
  }
}

const jourMidi = (d: string) => formats.dateJour(d);

export function EncartLoi({ encart, genre, ouvrirLien }: {
  encart: Encart;
  genre: 'us' | 'uk';
  ouvrirLien: (adresse: string) => Promise<unknown>;
}) {
  const l = t.loisEtatsUnis;
  const [erreur, setErreur] = useState<string | null>(null);
  const ouvrir = (adresse: string) => {
    setErreur(null);
    // Until the terrain plug-in exists, the frame's note, never the raw refusal.
    ouvrirLien(adresse).catch((e) =>
      setErreur(commandeAbsente(e, 'plugin:terrain|ouvrir_lien') ? t.app.aVenir.panneau(l.texteOfficiel(hote(adresse))) : texteErreur(e)));
  };
  const uk = genre === 'uk';
  const aChoisir = uk ? encart.nation_a_choisir : encart.etat_a_choisir ?? encart.nation_a_choisir;
  return (
    <section className="encart-loi">
      <h3>{uk ? l.titreNation : l.titreEtat}</h3>
      <p className="bandeau">{uk ? l.avertissementRoyaumeUni : l.avertissement}</p>
      {aChoisir && <p className="discret">{uk ? l.choisirNation : l.choisirEtat}</p>}
      {encart.sujets.map((s, i) => {
        const fiche = s.fiche ?? null;
        const national = s.juridiction === 'US' || s.juridiction === 'UK';
        const verifie = fiche?.articles.map((a) => a.verifie_le).filter((d): d is string => Boolean(d)).sort()[0];
        return (
          <article key={i} className="sujet-loi">
            <h4>{s.nom}</h4>
            {s.pratique && <p className="discret">{s.pratique}</p>}
            {fiche ? (
              <p className={fiche.statut === 'interdit' || s.a_reverifier ? 'alerte-texte' : undefined}>
                {l.statuts[fiche.statut] ?? fiche.statut}
                {s.a_reverifier && l.nonConfirme}
              </p>
            ) : (
              s.absence && !s.absence.a_reverifier && (
                <p>{uk ? (national ? l.pasDeRegleCommune : l.pasDeLoiNation) : national ? l.pasDeRegleFederale : l.pasDeLoiEtat}</p>
              )
            )}
            {s.a_reverifier && <span className="etiquette-alerte">{l.aReverifier}</span>}
            {s.a_revoir && <span className="etiquette-alerte">{l.ancienne}</span>}
            {fiche && s.a_reverifier && <p className="bandeau alerte">{l.ficheIncomplete}</p>}
            {fiche && s.a_revoir && <p className="bandeau alerte">{l.ficheAncienne}</p>}
            {langueInterface === 'fr' && fiche?.motif_reverification && s.a_reverifier && <p>{l.ceQuiManque(fiche.motif_reverification)}</p>}
            {langueInterface === 'fr' && !fiche && s.absence?.motif && <p>{l.motif(s.absence.motif)}</p>}
            {fiche ? (
              <>
                <p>{l.resume}</p>
                <p>{fiche.resume}</p>
                {fiche.articles.map((a) => (
                  <details key={a.reference}>
                    <summary>{a.titre ? `${a.reference} · ${a.titre}` : a.reference}</summary>
                    <p className="texte-loi">{a.texte}</p>
                    {a.version && a.verifie_le && <p className="discret">{l.version(jourMidi(a.version), jourMidi(a.verifie_le))}</p>}
                    <button type="button" className="lien" onClick={() => ouvrir(a.url_lecture || a.url)}>
                      {l.texteOfficiel(hote(a.url_lecture || a.url))}
                    </button>
                  </details>
                ))}
                {verifie && <p className="discret">{l.verifiee(jourMidi(verifie))}</p>}
              </>
            ) : s.absence?.a_reverifier ? (
              <p>{l.pasDeFiche}</p>
            ) : s.absence ? (
              <p className="discret">{uk ? l.noteAbsenceRoyaumeUni : l.noteAbsence}</p>
            ) : (
              <p className="discret">{l.nonCouvert}</p>
            )}
            {(fiche?.adresses?.length || s.absence?.adresses?.length) ? (
              <p>
                {l.pagesARelever}{' '}
                {[...(fiche?.adresses ?? []), ...(s.absence?.adresses ?? [])].map((a) => (
                  <button key={a} type="button" className="lien" onClick={() => ouvrir(a)}>{hote(a)}</button>
                ))}
              </p>
            ) : null}
            {s.agence && (
              <p>
                {l.agence} <button type="button" className="lien" onClick={() => ouvrir(s.agence!.url)}>{s.agence.nom}</button>
              </p>
            )}
          </article>
        );
      })}
      {erreur && <p className="bandeau alerte" role="alert">{erreur}</p>}
    </section>
  );
}

// The United Kingdom's law on carrying blades, read once.
export function EncartLoiTranchants({ ouvrirLien }: { ouvrirLien: (adresse: string) => Promise<unknown> }) {
  const [lecture] = useLecture(() => api.loiObjetsTranchants<Encart>(), 'loi_objets_tranchants');
  if (lecture.etat === 'absente') return <NoteAVenir quoi={t.loisEtatsUnis.loi} />;
  if (lecture.etat !== 'ok') return null;
  return <EncartLoi encart={lecture.valeur} genre="uk" ouvrirLien={ouvrirLien} />;
}
