import type { Textes } from '../fr';

export const photoMembre: Textes['photoMembre'] = {
  prendre: 'Take a photo',
  depuisPhotos: 'From Photos',
  depuisGalerie: 'From the gallery',
  changer: 'Change the photo',
  choisir: 'Choose a photo',
  retirer: 'Remove the photo',
  aide: 'The photo stays encrypted in Kavelo; it is reduced to a 480-pixel square before it is saved.',
  reductionImpossible: 'The photo could not be reduced.',
  photoDe: (x: string) => `Photo of ${x}`,
  ajouterPhotoDe: (x: string) => `Add a photo of ${x}`,
};
