// ecrans/foyer/FicheMembre and the set-up figures: a member's photo.
import { de } from './elision';
export const photoMembre = {
  prendre: 'Prendre une photo',
  depuisPhotos: 'Depuis Photos',
  depuisGalerie: 'Depuis la galerie',
  changer: 'Changer la photo',
  choisir: 'Choisir une photo',
  retirer: 'Retirer la photo',
  aide: 'La photo reste chiffrée dans Kavelo ; elle est réduite à un carré de 480 pixels avant d\'être enregistrée.',
  reductionImpossible: 'Réduction de la photo impossible.',
  photoDe: (x: string) => `Photo ${de(x)}`,
  ajouterPhotoDe: (x: string) => `Ajouter une photo ${de(x)}`,
};
