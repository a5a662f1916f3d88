// The project page: the program's own story and the free ways to support it.

export const projet = {
  surtitre: 'Le projet Kavelo',
  titre: 'Se préparer chez soi, sans dépendre du réseau',
  chapeau:
    "Kavelo aide un foyer à se préparer aux situations d'urgence et à les traverser, avec ce qui se trouve sur son propre ordinateur.",
  legende: 'Tout fonctionne hors ligne : les données du foyer restent chiffrées sur cet appareil.',
  soutenir: 'Soutenir le projet gratuitement',
  histoireSurtitre: 'La nature du projet',
  histoireTitre: 'Pourquoi nous avons créé Kavelo',
  chapitres: [
    {
      numero: '01',
      titre: 'Quand le réseau tombe',
      texte:
        "Une tempête, une inondation ou une longue coupure de courant suffisent à couper internet et le téléphone. Les applications qui dépendent d'un serveur se taisent alors au moment où l'on en a besoin.",
    },
    {
      numero: '02',
      titre: 'Tout sur votre appareil',
      texte:
        "Kavelo garde l'inventaire, les plans, les fiches et les calculs sur votre ordinateur, chiffrés sous votre code. Rien n'est envoyé ailleurs pour fonctionner.",
    },
    {
      numero: '03',
      titre: 'Des consignes sourcées',
      texte:
        'Les fiches et les recommandations reprennent les consignes des autorités publiques, avec leurs sources, pour que chacun puisse vérifier.',
    },
  ],
  manifesteGras: 'Un foyer préparé soulage aussi les secours.',
  manifeste: "Chaque foyer qui tient quelques jours seul laisse les secours à ceux qui en ont le plus besoin.",
  voirSources: 'Voir nos sources',
  soutienSurtitre: 'Soutenir le projet',
  soutienTitre: 'Faire grandir Kavelo sans rien dépenser',
  soutienIntro: 'Kavelo est gratuit. Le meilleur soutien est de dire ce que vous en pensez.',
  noteSurtitre: 'Geste 02 · Les deux stores',
  noteTitre: 'Voter pour Kavelo sur les deux stores',
  noteTexte: "Une note aide d'autres foyers à trouver Kavelo.",
  noteGroupe: 'Choisir une note de 1 à 5 étoiles',
  noterSur: (n: number) => `Noter ${n} sur 5`,
  toucherEtoile: 'Touchez une étoile pour noter Kavelo',
  noteChoisie: (n: number) => `${n} / 5`,
};
