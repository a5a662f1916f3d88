// British quotation marks.
import type { Textes } from '../fr';
import type { Partiel } from '../fusion';

export const premiersSecours: Partiel<Textes['premiersSecours']> = {
  incompletes: (etapes: string[]) =>
    `Steps still to be completed: ${etapes.join('; ')}. They give only their first words; read them in the DGSCGC ‘Premiers secours citoyen’ reference. These sheets replace neither training nor the emergency services.`,
  abrege: (page: number) => `Still to be completed: read page ${page} of the DGSCGC ‘Premiers secours citoyen’ reference.`,
  abregePages: (pages: number[]) =>
    `Still to be completed: read pages ${pages.slice(0, -1).join(', ')} and ${pages[pages.length - 1]} of the DGSCGC ‘Premiers secours citoyen’ reference.`,
  revenir: (titre: string) => `Back to ‘${titre}’`,
  sourcesTextes: (editeur: string, titre: string, adresse: string, date: string) =>
    `Texts written from: ${editeur}, ‘${titre}’ (${adresse}), read on ${date}.`,
  sourcesDocument: (editeur: string, titre: string, edition: string, date: string) =>
    `Texts written from: ${editeur}, ‘${titre}’, edition: ${edition}, read on ${date}.`,
};
