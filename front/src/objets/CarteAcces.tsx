// The access card of a lock or a container, on its own: where it is fitted,
// where the keys are, what a key box holds, and the code masked. A code shown
// hides itself again after 30 seconds.
import { useEffect, useState } from 'react';
import { apiObjets } from '../client/api';
import { t } from '../langues';
import { ACCES_VIDE, CodeMasque, OuvertureObjet, type NotesAcces } from './OuvertureObjet';
import { GENRES_POSES } from './regles';

export const DELAI_MASQUAGE_MS = 30_000;

const message = (e: unknown) => String((e as Error)?.message ?? e);

export function CarteAcces({ objetId, genre }: { objetId: number; genre: string }) {
  const ta = t.formulaireObjet.acces;
  const [notes, setNotes] = useState<NotesAcces | null>(null);
  const [erreurLecture, setErreurLecture] = useState<string | null>(null);
  const [edition, setEdition] = useState<NotesAcces | null>(null);
  const [erreurEnregistrement, setErreurEnregistrement] = useState<string | null>(null);
  const [codeVisible, setCodeVisible] = useState(false);

  useEffect(() => {
    let actif = true;
    apiObjets.accesObjet(objetId).then(
      (r: unknown) => {
        if (!actif) return;
        const a = r as NotesAcces;
        setNotes({ cles: a.cles, code: a.code, pose: a.pose, contenu: a.contenu });
      },
      (e) => actif && setErreurLecture(message(e)),
    );
    return () => {
      actif = false;
    };
  }, [objetId]);

  useEffect(() => {
    if (!codeVisible) return undefined;
    const minuterie = setTimeout(() => setCodeVisible(false), DELAI_MASQUAGE_MS);
    return () => clearTimeout(minuterie);
  }, [codeVisible]);

  const enregistrer = async () => {
    if (!edition) return;
    setErreurEnregistrement(null);
    try {
      await apiObjets.enregistrerAcces({ objet_id: objetId, ...edition });
      setNotes(edition);
      setEdition(null);
      setCodeVisible(false);
    } catch (e) {
      setErreurEnregistrement(message(e));
    }
  };

  const lues = notes ?? ACCES_VIDE;
  const rien = !lues.cles && !lues.code && !lues.pose && !lues.contenu;
  const boite = genre === 'boite-a-cle';
  return (
    <section className="carte-acces">
      <h4>{ta.titre}</h4>
      {erreurLecture && <p className="erreur" role="alert">{ta.relectureImpossible} {erreurLecture}</p>}
      {edition ? (
        <>
          <OuvertureObjet genre={genre} valeur={edition} codeStocke={!!lues.code} changer={setEdition} />
          <div className="actions">
            <button type="button" className="principal" onClick={enregistrer}>{t.formulaireObjet.enregistrer}</button>
            <button type="button" onClick={() => { setEdition(null); setErreurEnregistrement(null); }}>{t.formulaireObjet.annuler}</button>
          </div>
          {erreurEnregistrement && <p className="erreur" role="alert">{ta.enregistrementImpossible} {erreurEnregistrement}</p>}
        </>
      ) : (
        notes && (
          <>
            {rien ? (
              <p className="note">{ta.rien}</p>
            ) : (
              <dl>
                {GENRES_POSES.has(genre) && lues.pose && (<><dt>{boite ? ta.zonePose : ta.pose}</dt><dd>{lues.pose}</dd></>)}
                {!boite && lues.cles && (<><dt>{ta.cles}</dt><dd>{lues.cles}</dd></>)}
                {lues.code && (
                  <>
                    <dt>{ta.code}</dt>
                    <dd>
                      {codeVisible ? (
                        <span className="code-affiche">
                          <code>{lues.code}</code>
                          <button type="button" onClick={() => setCodeVisible(false)}>{ta.masquer}</button>
                        </span>
                      ) : (
                        <CodeMasque afficher={() => setCodeVisible(true)} />
                      )}
                    </dd>
                  </>
                )}
                {boite && lues.contenu && (<><dt>{ta.contenu}</dt><dd>{lues.contenu}</dd></>)}
              </dl>
            )}
            <button type="button" onClick={() => setEdition(lues)}>{rien ? ta.noter : ta.modifier}</button>
          </>
        )
      )}
    </section>
  );
}
