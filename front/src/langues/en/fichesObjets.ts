// The object sheets: what to know to choose, keep and use a kind (by genre)
// or one of its formats (by "genre:format"). No sheet is written yet: every
// item shows that its description has yet to be written until the content
// lands here, the same keys and list lengths in every language.
import type { Textes } from '../fr';

export const fichesObjets: Textes['fichesObjets'] = {
  genres: {},
  formats: {},
};
