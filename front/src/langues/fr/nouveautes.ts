// The news page. The journal's own entries are editorial and stay in French.

export const nouveautes = {
  section: '09',
  nom: 'Journal',
  titre: 'Nouveautés',
  introduction: "Ce que chaque version de Kavelo apporte, et où l'essayer.",
  installee: 'Version installée',
  numerotation: 'Le dernier nombre augmente à chaque nouvelle version.',
  publie: (site: string) => `Le même journal est publié sur ${site}.`,
  voirSur: (site: string) => `Voir sur ${site}`,
  version: (v: string) => `Version ${v}`,
  prochaine: 'Prochaine version',
  tagInstallee: 'Installée',
  types: { nouveau: 'Nouveau', amelioration: 'Amélioration', correction: 'Correction' } as Record<string, string>,
  essayer: (page: string) => `Essayer · ${page}`,
};
