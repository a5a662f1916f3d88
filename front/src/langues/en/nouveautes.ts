// The news page. The journal's own entries are editorial and stay in French.
import type { Textes } from '../fr';

export const nouveautes: Textes['nouveautes'] = {
  section: '09',
  nom: 'Journal',
  titre: "What's new",
  introduction: 'What each version of Kavelo brings, and where to try it.',
  installee: 'Installed version',
  numerotation: 'The last number goes up with each new version.',
  publie: (site: string) => `The same journal is published on ${site}.`,
  voirSur: (site: string) => `See on ${site}`,
  version: (v: string) => `Version ${v}`,
  prochaine: 'Next version',
  tagInstallee: 'Installed',
  types: { nouveau: 'New', amelioration: 'Improvement', correction: 'Fix' },
  essayer: (page: string) => `Try · ${page}`,
};
