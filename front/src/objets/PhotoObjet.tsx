// An object's photo: cut to its centred square, reduced to 480 × 480 px at
// most on white, sent as JPEG; removed on request.
import { useEffect, useState } from 'react';
import { apiObjets } from '../client/api';
import { reduireCarre } from '../composants/preparationImage';
import { t } from '../langues';

// A host may word the block its own way (the product sheet does).
type Props = { objetId: number | null; nom: string; changee?: () => void; titre?: string; avant?: string };

export function PhotoObjet({ objetId, nom, changee, titre, avant }: Props) {
  const tp = t.formulaireObjet.photo;
  const [adresse, setAdresse] = useState<string | null>(null);
  const [version, setVersion] = useState(0);
  const [erreur, setErreur] = useState<string | null>(null);
  const camera = typeof navigator !== 'undefined' && !!navigator.mediaDevices && 'capture' in HTMLInputElement.prototype;

  useEffect(() => {
    if (objetId == null) return undefined;
    let actif = true;
    let url: string | null = null;
    apiObjets.photoObjet(objetId).then(
      (img) => {
        if (!actif) return;
        url = img ?? null;
        setAdresse(url);
      },
      (e) => actif && setErreur(String(e?.message ?? e)),
    );
    return () => {
      actif = false;
    };
  }, [objetId, version]);

  if (objetId == null) return <p className="photo-objet">{avant ?? tp.avantEnregistrement}</p>;

  const envoyer = async (fichier: File | undefined) => {
    if (!fichier) return;
    setErreur(null);
    try {
      const jpeg = await reduireCarre(fichier, 480, 0.85);
      await apiObjets.definirPhotoObjet(objetId, jpeg);
      setVersion((v) => v + 1);
      changee?.();
    } catch (e) {
      setErreur(e instanceof Error && e.name === 'ErreurPreparation' ? tp.illisible : String((e as Error)?.message ?? e));
    }
  };
  const retirer = async () => {
    setErreur(null);
    try {
      await apiObjets.supprimerPhotoObjet(objetId);
      setVersion((v) => v + 1);
      changee?.();
    } catch (e) {
      setErreur(String((e as Error)?.message ?? e));
    }
  };
  return (
    <fieldset className="photo-objet">
      <legend>{titre ?? tp.titre}</legend>
      {adresse && <img className="photo-objet-image" src={adresse} alt={tp.alt(nom)} />}
      <label className="bouton">
        {adresse ? tp.changer : tp.choisir}
        <input type="file" accept="image/*" hidden onChange={(e) => envoyer(e.target.files?.[0])} />
      </label>
      {camera && (
        <label className="bouton">
          {tp.camera}
          <input type="file" accept="image/*" capture="environment" hidden onChange={(e) => envoyer(e.target.files?.[0])} />
        </label>
      )}
      {adresse && <button type="button" onClick={retirer}>{tp.retirer}</button>}
      {erreur && <p className="erreur" role="alert">{erreur}</p>}
    </fieldset>
  );
}
