// The household's safes, trunks, boxes and drums: one tab each, what the
// open one holds, and storing in it what lies loose in its room or
// elsewhere in the home.
import { useCallback, useEffect, useState } from 'react';
import { apiObjets } from '../../client/api';
import { texteErreur } from '../../coquille';
import { comparerNoms, t } from '../../langues';
import { textesLibelles } from '../../objets/FormulaireObjet';
import { VignetteObjet } from '../../objets/VignetteObjet';
import { GENRES_CONTENANTS, GRANDS_CONTENANTS, libelleObjet, type Objet } from '../../objets/regles';
import { contenantsDuFoyer, objetsARanger } from './objets-lieu';
import './objets-lieu.css';

export function PageContenant({ ouvert, retour }: { ouvert?: number | null; retour: () => void }) {
  const tc = t.objetsLieu.contenants;
  const [objets, setObjets] = useState<Objet[] | null>(null);
  const [montre, setMontre] = useState<number | null>(ouvert ?? null);
  const [erreur, setErreur] = useState<string | null>(null);
  const [choix, setChoix] = useState('');

  const recharger = useCallback(async () => {
    try {
      setObjets(await apiObjets.objets<Objet[]>(null, false));
    } catch (e) {
      setErreur(texteErreur(e));
    }
  }, []);
  useEffect(() => void recharger(), [recharger]);

  const enregistrer = async (o: Objet) => {
    try {
      await apiObjets.enregistrerObjet(o);
      setErreur(null);
      setChoix('');
      await recharger();
    } catch (e) {
      setErreur(`${tc.erreur} ${texteErreur(e)}`);
    }
  };

  if (!objets) return erreur ? <p className="alerte-texte" role="alert">{erreur}</p> : <p className="chargement">{t.inventaire.lecture}</p>;
  const libelles = textesLibelles();
  const nom = (o: Objet) => libelleObjet(o, libelles);
  const contenants = contenantsDuFoyer(objets, GENRES_CONTENANTS);
  const contenant = contenants.find((c) => c.id === montre) ?? contenants[0];
  const direct = contenant ? objets.filter((o) => o.contenant_id === contenant.id) : [];
  const memePiece = contenant ? objetsARanger(objets, contenant, GRANDS_CONTENANTS, true).sort((a, b) => comparerNoms(nom(a), nom(b))) : [];
  const ailleurs = contenant ? objetsARanger(objets, contenant, GRANDS_CONTENANTS, false).sort((a, b) => comparerNoms(nom(a), nom(b))) : [];

  return (
    <section className="page-contenant">
      <header>
        <button type="button" onClick={retour}>{tc.retour}</button>
        <h2>{tc.titre}</h2>
      </header>
      {erreur && <p className="alerte-texte" role="alert">{erreur}</p>}
      {!contenant ? (
        <p>{tc.aucun}</p>
      ) : (
        <>
          <div role="tablist" className="onglets-contenants">
            {contenants.map((c) => (
              <button key={c.id} type="button" role="tab" aria-selected={c.id === contenant.id} onClick={() => setMontre(c.id)}>
                <VignetteObjet genre={c.genre} format={c.format} taille={36} />
                {nom(c)} · {tc.resume(objets.filter((o) => o.contenant_id === c.id).length)}
              </button>
            ))}
          </div>
          <div className="scene-contenant" data-contenant={contenant.id}>
            {direct.length === 0 ? (
              <p>{tc.vide}</p>
            ) : (
              <ul>
                {direct.map((o) => (
                  <li key={o.id}>
                    <VignetteObjet genre={o.genre} format={o.format} taille={64} />
                    {nom(o)}
                    {o.quantite !== 1 && ` × ${o.quantite}`}
                  </li>
                ))}
              </ul>
            )}
          </div>
          {memePiece.length > 0 && (
            <div className="ranger-meme-piece">
              <p>{tc.memePiece}</p>
              {memePiece.map((o) => (
                <button key={o.id} type="button" className="a-ranger" onClick={() => void enregistrer({ ...o, contenant_id: contenant.id })}>
                  {nom(o)}
                </button>
              ))}
            </div>
          )}
          {ailleurs.length > 0 && (
            <div className="ranger-deja-range">
              <label>
                {tc.dejaRange}
                <select value={choix} onChange={(e) => setChoix(e.target.value)}>
                  <option value="">{tc.choisir}</option>
                  {ailleurs.map((o) => <option key={o.id} value={o.id!}>{nom(o)}</option>)}
                </select>
              </label>
              <button
                type="button"
                disabled={choix === ''}
                onClick={() => {
                  const o = ailleurs.find((x) => String(x.id) === choix);
                  if (o) void enregistrer({ ...o, contenant_id: contenant.id });
                }}
              >
                {tc.yRanger}
              </button>
            </div>
          )}
        </>
      )}
    </section>
  );
}
