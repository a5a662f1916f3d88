// The reaction sheet of a place: what to do first, and the objects that serve.
export const reactions = {
  titre: 'Réactions dans l\'ordre',
  intro:
    'Selon ce que le foyer décide, ce qu\'il faut faire d\'abord et les objets de ce lieu qui servent, tirés de votre plan, de votre foyer et de votre inventaire.',
  departs: {
    rester: { titre: 'Rester', resume: 'À l\'abri sur place' },
    'partir-vite': { titre: 'Partir vite', resume: 'En quelques minutes, sacs prêts' },
    'partir-trois-jours': { titre: 'Partir trois jours', resume: 'De quoi tenir 72 heures' },
  } as Record<string, { titre: string; resume: string }>,
  situation: 'Ce qui se passe (facultatif)',
  contreRester:
    'La conduite officielle pour ce risque est de partir, pas de rester : ne restez que si partir est impossible ou si les autorités le demandent.',
  contrePartir:
    'La conduite officielle pour ce risque est de rester à l\'abri : ne partez que sur ordre des autorités ou si votre logement n\'est plus sûr.',
  priorites: 'Priorités, dans l\'ordre',
  priorite: (titre: string, detail: string) => `${titre} : ${detail}`,
  inventaireVide:
    'L\'inventaire de ce lieu est vide : faites-le et rangez les objets dans leurs pièces, l\'assistant pourra dire quoi prendre et où.',
  objetsRetenus: (n: number) => `Objets retenus dans votre inventaire (${n})`,
  objet: (nom: string, quantite: string) => `${nom} ×${quantite}`,
  datePassee: 'date dépassée',
  aucunObjetUtile: 'Aucun objet de votre inventaire ni de vos sacs ne sert pour ce risque.',
  manquants: (liste: string) => `Utile pour ce risque, absent de l'inventaire et des sacs : ${liste}.`,
  sansAssistant:
    'Installez le pack Assistant IA pour que l\'assistant mette ces gestes dans l\'ordre. En attendant, suivez les priorités ci-dessus avec les objets retenus.',
  donner: 'Donner les réactions dans l\'ordre',
  enteteRedaction: (scenario: string, depart: string) => `Réactions : ${scenario}, ${depart}`,
  nombresAbsents: (liste: string) => `Nombres absents des données : ${liste}. Vérifiez-les avant de vous en servir.`,
  propose:
    'Proposé par l\'assistant à partir des données ci-dessous. La conduite officielle et les consignes des autorités l\'emportent toujours.',
  donneesLues: 'Données lues par l\'assistant',
};
