// A member drawn with their avatar, standing or carrying a bag, with their
// photo laid over the head box of the drawing.
import { useEffect, useState } from 'react';
import { api } from '../../client/api';
import { imageOuNeutre } from '../../images/images';
import { boiteTete } from '../../images/tetes';

export function Figure({ personnage, photo, avecSac = false, hauteur, className, children }: {
  personnage: string;
  photo?: string | null;
  avecSac?: boolean;
  hauteur?: string;
  className?: string;
  children?: React.ReactNode;
}) {
  const boite = photo ? boiteTete(personnage, avecSac) : null;
  const dossier = avecSac && boiteTete(personnage, true) ? 'personnes-sac' : 'maison/personnes';
  return (
    <span className={['figure-membre', className].filter(Boolean).join(' ')} style={hauteur ? { height: hauteur } : undefined}>
      <img src={imageOuNeutre(dossier, personnage)} alt="" draggable={false} />
      {boite && (
        <img
          className="figure-photo"
          src={photo!}
          alt=""
          style={{ left: `${boite.gauche}%`, top: `${boite.haut}%`, width: `${boite.largeur}%`, height: `${boite.hauteur}%` }}
        />
      )}
      {children}
    </span>
  );
}

// The members' photos as object addresses, read again when `version` changes;
// addresses are released when replaced or when the holder goes.
export function usePhotos(ids: readonly number[], version = 0): Map<number, string> {
  const [photos, setPhotos] = useState<Map<number, string>>(new Map());
  const cle = ids.join(',');
  useEffect(() => {
    let vivant = true;
    const lues = new Map<number, string>();
    Promise.all(
      ids.map((id) =>
        api.photoMembre(id).then(
          (adresse) => {
            if (adresse) lues.set(id, adresse);
          },
          () => {},
        ),
      ),
    ).then(() => {
      if (vivant) setPhotos(lues);
      else lues.forEach((a) => URL.revokeObjectURL(a));
    });
    return () => {
      vivant = false;
    };
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [cle, version]);
  useEffect(() => () => photos.forEach((a) => URL.revokeObjectURL(a)), [photos]);
  return photos;
}

export function initiale(prenom: string): string {
  const c = [...prenom.trim()][0];
  return c ? c.toLocaleUpperCase() : '?';
}
