// British quotation marks.
import type { Textes } from '../fr';
import type { Partiel } from '../fusion';

export const premiersSecours: Partiel<Textes['premiersSecours']> = {
  abrege: (page: number) => `Abridged text: read page ${page} of the DGSCGC ‘Premiers secours citoyen’ reference.`,
  abregePages: (pages: number[]) =>
    `Abridged text: read pages ${pages.slice(0, -1).join(', ')} and ${pages[pages.length - 1]} of the DGSCGC ‘Premiers secours citoyen’ reference.`,
  revenir: (titre: string) => `Back to ‘${titre}’`,
  sourcesTextes: (editeur: string, titre: string, adresse: string, date: string) =>
    `Texts written from: ${editeur}, ‘${titre}’ (${adresse}), read on ${date}.`,
};
