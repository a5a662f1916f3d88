// The household's own documents: add a file or a typed text, follow the
// import, list what was added and remove it for good.
import { useCallback, useEffect, useMemo, useState } from 'react';
import { api } from '../../client/api';
import { texteErreur } from '../../coquille';
import { confirmer } from '../../composants/Dialogues';
import { t } from '../../langues';
import { etatImport, lancerImport, prendreIssue, useImportDocument } from './importDocument';

type Source = {
  id: string; titre: string; domaine: string; langue: string; editeur: string; edition: string;
  date_verification: string; remarques: string;
};

const DOMAINES = ['survie', 'premiers-secours', 'medicaments', 'eau-alimentation', 'chasse-peche', 'armes', 'energie', 'radio', 'foyer', 'divers'];
const LANGUES = ['fr', 'en', 'de', 'es', 'it'];
export const MINIMUM_TEXTE = 80;

// "Guide_du_puits.pdf" → "Guide du puits".
export function titreDuFichier(nom: string): string {
  const point = nom.lastIndexOf('.');
  return (point > 0 ? nom.slice(0, point) : nom).replace(/_/g, ' ');
}

export function OngletMesDocuments({ relireDocuments }: { relireDocuments: () => void }) {
  const m = t.mesDocuments;
  // Back on the tab while an import runs: the form it left with.
  const [envoye] = useState(() => etatImport().envoi);
  const d = envoye?.description;
  const [mode, setMode] = useState<'fichier' | 'texte'>(envoye?.mode ?? 'fichier');
  const [fichier, setFichier] = useState<File | null>(null);
  const [cleFichier, setCleFichier] = useState(0);
  const [texte, setTexte] = useState(envoye?.texte ?? '');
  const [titre, setTitre] = useState(d?.titre ?? '');
  const [domaine, setDomaine] = useState(d?.domaine ?? 'divers');
  const [langue, setLangue] = useState(d?.langue ?? 'fr');
  const [editeur, setEditeur] = useState(d?.editeur ?? '');
  const [edition, setEdition] = useState(d?.edition ?? '');
  const [remarques, setRemarques] = useState(d?.remarques ?? '');
  const { enCours, progression, issue } = useImportDocument();
  const [succes, setSucces] = useState('');
  const [erreur, setErreur] = useState('');
  const [liste, setListe] = useState<Source[] | null>(null);
  const [domainesSources, setDomainesSources] = useState<string[]>([]);

  const relire = useCallback(() => {
    api.documentsPersonnels<Source[]>().then(setListe, (e) => setErreur(texteErreur(e)));
  }, []);
  useEffect(() => {
    relire();
    api.sources<{ domaine: string }[]>().then(
      (l) => setDomainesSources(l.map((s) => s.domaine).filter((d) => d !== '')),
      () => undefined,
    );
  }, [relire]);
  // What an import ended with, here or while the tab was closed. A refusal
  // keeps what was typed; a document added empties the form.
  useEffect(() => {
    if (!issue) return;
    prendreIssue();
    if ('erreur' in issue) {
      setErreur(issue.erreur);
      return;
    }
    setSucces(m.ajoute(issue.titre));
    setFichier(null);
    setCleFichier((c) => c + 1);
    setTexte('');
    setTitre('');
    setDomaine('divers');
    setLangue('fr');
    setEditeur('');
    setEdition('');
    setRemarques('');
    relire();
  }, [issue, m, relire]);

  const suggestions = useMemo(() => [...new Set([...DOMAINES, ...domainesSources])].sort(), [domainesSources]);
  const longueur = texte.trim().length;
  const pret =
    titre.trim() !== '' && (mode === 'fichier' ? fichier !== null : longueur >= MINIMUM_TEXTE) && !enCours;

  const choisirFichier = (f: File | null) => {
    setFichier(f);
    if (f && titre.trim() === '') setTitre(titreDuFichier(f.name));
  };

  const ajouter = () => {
    setErreur('');
    setSucces('');
    const envoi = { description: { titre, domaine, langue, editeur, edition, remarques }, mode, texte: mode === 'texte' ? texte : '' };
    if (mode === 'fichier' && fichier) void lancerImport(envoi, fichier.name, fichier);
    else void lancerImport(envoi, 'note.txt', new TextEncoder().encode(texte));
  };

  const retirer = async (s: Source) => {
    const ok = await confirmer(m.retirerQuestion(s.titre), { titre: m.retirerTitre, ok: m.retirer, danger: true });
    if (!ok) return;
    setErreur('');
    setSucces('');
    try {
      await api.supprimerDocument(s.id);
    } catch (e) {
      setErreur(texteErreur(e));
    }
    relire();
    relireDocuments();
  };

  const c = m.colonnes;
  return (
    <section className="onglet-mes-documents">
      <p>
        {m.introduction}
        <code>{m.dossier}</code>
        {m.introductionFin}
      </p>
      {erreur && <p className="bandeau alerte" role="alert">{erreur}</p>}
      {succes && <p className="succes-document" role="status">{succes}</p>}
      <form
        className="formulaire-document"
        onSubmit={(e) => {
          e.preventDefault();
          if (pret) ajouter();
        }}
      >
        <fieldset className="modes-document" aria-label={m.modesAria}>
          {(['fichier', 'texte'] as const).map((md) => (
            <label key={md}>
              <input type="radio" name="mode-document" checked={mode === md} onChange={() => setMode(md)} disabled={enCours} />
              {m.modes[md]}
            </label>
          ))}
        </fieldset>
        {mode === 'fichier' ? (
          <label>
            {m.fichier}
            <input
              key={cleFichier}
              type="file"
              accept=".pdf,.txt,.md,application/pdf,text/plain,text/markdown"
              disabled={enCours}
              onChange={(e) => choisirFichier(e.target.files?.[0] ?? null)}
            />
          </label>
        ) : (
          <label>
            {m.texte}
            <textarea rows={8} value={texte} onChange={(e) => setTexte(e.target.value)} disabled={enCours} />
            {longueur > 0 && longueur < MINIMUM_TEXTE && <span className="aide-champ">{m.auMoins}</span>}
          </label>
        )}
        <label>
          {m.titre}
          <input type="text" required value={titre} onChange={(e) => setTitre(e.target.value)} disabled={enCours} />
        </label>
        <label>
          {m.domaine}
          <input type="text" list="domaines-documents" value={domaine} onChange={(e) => setDomaine(e.target.value)} disabled={enCours} />
          <datalist id="domaines-documents">
            {suggestions.map((d) => (
              <option key={d} value={d} />
            ))}
          </datalist>
        </label>
        <label>
          {m.langue}
          <select value={langue} onChange={(e) => setLangue(e.target.value)} disabled={enCours}>
            {LANGUES.map((l) => (
              <option key={l} value={l}>{m.langues[l]}</option>
            ))}
          </select>
        </label>
        <label>
          {m.editeur}
          <input type="text" value={editeur} onChange={(e) => setEditeur(e.target.value)} disabled={enCours} />
        </label>
        <label>
          {m.edition}
          <input type="text" value={edition} placeholder={m.editionExemple} onChange={(e) => setEdition(e.target.value)} disabled={enCours} />
        </label>
        <label>
          {m.remarques}
          <input type="text" value={remarques} placeholder={m.remarquesExemple} onChange={(e) => setRemarques(e.target.value)} disabled={enCours} />
        </label>
        <button type="submit" disabled={!pret}>{enCours ? m.ajoutEnCours : m.ajouter}</button>
        {enCours && (
          <div className="progression-document" role="status" aria-label={m.progressionAria}>
            <progress max={progression?.total || 1} value={progression?.etape === 'vecteurs' ? progression.fait : undefined} />
            <span>
              {progression && progression.etape !== 'demarrage' ? m.analyse(progression.fait, progression.total) : m.demarrage}
            </span>
          </div>
        )}
      </form>
      <h2>{m.ajoutes}</h2>
      {liste && liste.length === 0 && <p>{m.aucun}</p>}
      {liste && liste.length > 0 && (
        <div className="tableau-defilant">
          <table className="table-sources" aria-label={m.tableAria}>
            <thead>
              <tr>
                <th scope="col">{c.titre}</th>
                <th scope="col">{c.domaine}</th>
                <th scope="col">{c.langue}</th>
                <th scope="col">{c.edition}</th>
                <th scope="col">{c.ajoute}</th>
                <th scope="col"><span className="visually-hidden">{m.retirer}</span></th>
              </tr>
            </thead>
            <tbody>
              {liste.map((s) => (
                <tr key={s.id}>
                  <th scope="row">
                    {s.titre}
                    {s.remarques && <div className="conditions-source">{s.remarques}</div>}
                  </th>
                  <td>{s.domaine}</td>
                  <td>{s.langue}</td>
                  <td>{s.edition || m.sansEdition}</td>
                  <td>{s.date_verification}</td>
                  <td>
                    <button type="button" className="danger" disabled={enCours} onClick={() => void retirer(s)}>
                      {m.retirer}
                    </button>
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      )}
    </section>
  );
}
