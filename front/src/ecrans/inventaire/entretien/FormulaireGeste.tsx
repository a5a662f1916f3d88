// "Fait aujourd'hui": the date, the odometer for a car's oil change or test,
// a note and the certificate's picture; recorded, then the picture attached.
import { useState } from 'react';
import { apiSites } from '../../../client/api';
import { useTerritoire } from '../../../client/territoire';
import { texteErreur } from '../../../coquille';
import { formats, t } from '../../../langues';
import { enMiles, GESTES_COMPTEUR, jourIso, lireCompteur, type EntretienPrevu } from './regles-entretien';

export function FormulaireGeste({ item, fini, annuler }: { item: EntretienPrevu; fini: () => void; annuler: () => void }) {
  const { unites } = useTerritoire();
  const f = t.entretien.formulaire;
  const aujourdhui = jourIso();
  const [le, setLe] = useState(aujourdhui);
  const [compteur, setCompteur] = useState('');
  const [note, setNote] = useState('');
  const [fichier, setFichier] = useState<File | null>(null);
  const [erreur, setErreur] = useState<string | null>(null);
  const [envoi, setEnvoi] = useState(false);
  const avecCompteur = item.genre === 'voiture' && GESTES_COMPTEUR.includes(item.geste);
  const unite = enMiles(unites) ? 'mi' : 'km';

  const noter = async () => {
    if (!le || le > aujourdhui) return setErreur(f.dateFuture);
    const km = compteur.trim() === '' ? null : lireCompteur(compteur, unites);
    if (compteur.trim() !== '' && km === null) return setErreur(t.entretien.voiture.horsBornes(`${formats.nombre(2_000_000, 0)} km`));
    setEnvoi(true);
    try {
      const id = await apiSites.noterEntretien<number>({
        habitation_id: item.habitation_id, objet_id: item.objet_id, geste: item.geste, le, note, km,
      });
      if (fichier) await apiSites.joindreAttestation(id, fichier);
      fini();
    } catch (e) {
      setErreur(texteErreur(e));
    } finally {
      setEnvoi(false);
    }
  };

  return (
    <form className="formulaire-geste" onSubmit={(e) => { e.preventDefault(); void noter(); }}>
      {erreur && <p className="alerte-texte" role="alert">{erreur}</p>}
      <label>{f.faitLe}
        <input type="date" required max={aujourdhui} value={le} onChange={(e) => setLe(e.target.value)} />
      </label>
      {avecCompteur && (
        <label>{f.compteur(unite)}
          <input inputMode="numeric" value={compteur} onChange={(e) => setCompteur(e.target.value)} />
        </label>
      )}
      <label>{f.note}
        <textarea maxLength={2000} placeholder={f.notePlaceholder} value={note} onChange={(e) => setNote(e.target.value)} />
      </label>
      <label>{f.attestation}
        <input type="file" accept="image/*" onChange={(e) => setFichier(e.target.files?.[0] ?? null)} />
      </label>
      <div className="actions">
        <button type="submit" className="principal" disabled={envoi}>{f.noter}</button>
        <button type="button" onClick={annuler}>{f.annuler}</button>
        {item.dernier_le && <span className="discret">{f.dernier(formats.dateJour(item.dernier_le))}</span>}
      </div>
    </form>
  );
}
