// The weapons kept in stock (France): the questions of the article form, the
// review panel and the reminders around it.
export const armes = {
  questions: 'Pour comparer votre rangement à la loi',
  type: "Type d'arme",
  types: { epaule: "Arme d'épaule", poing: 'Arme de poing', autre: 'Autre' } as Record<string, string>,
  classe: 'Catégorie',
  jeNeSaisPas: 'Je ne sais pas',
  rappelClasse:
    "La catégorie figure sur l'autorisation, le récépissé de déclaration ou le râtelier numérique du SIA, et décide de la façon de ranger.",
  neutralisee: 'Arme neutralisée',
  rangement: 'Rangement',
  rangements: {
    coffre: 'Au coffre-fort ou en armoire forte',
    'piece-forte': 'Dans une pièce forte (porte blindée, ouvrants à barreaux)',
    demontee: 'Démontée : un élément essentiel rangé à part, sous clé',
    antivol: "Retenue par un dispositif qui empêche de l'emporter (câble dans le pontet, râtelier verrouillé)",
    aucune: 'Ailleurs, sans protection particulière',
    'coffre-a-part': 'Dans un coffre à part des armes',
    'avec-armes': 'Dans le même coffre que les armes',
    'ferme-a-part': 'À part, dans un meuble ou un tiroir fermé à clé',
    libre: 'En accès libre',
  } as Record<string, string>,
  dechargee: 'Rangée déchargée ?',
  oui: 'Oui',
  non: 'Non',
  rappelTitre: 'Armes et munitions : ce que dit la loi',
  // Legal statements wait for their wording from the official texts: shown as such.
  rappel: [
    "[à rédiger depuis Légifrance] Le rappel de la loi n'est pas encore rédigé à partir des textes officiels. Les constats de Kavelo citent les articles R311-2, R312-49, R314-2, R314-3 et R314-4 du Code de la sécurité intérieure.",
    'Kavelo ne conseille la détention d’aucune arme.',
  ],
  confidentialite:
    'Vos réponses restent dans les données chiffrées du foyer, sur cet appareil et sur les appareils liés.',
  enregistrees: 'Réponses sur le rangement enregistrées.',
  bilan: {
    titre: 'Armes et munitions',
    vide: 'Aucune arme ni munition dans vos stocks. Si vous en détenez, déclarez-les pour vérifier leur rangement.',
    resume: (armes: string, munitions: number) =>
      `${armes} arme(s) et ${munitions} lot(s) de munitions déclarés.`,
    coffrePlace: 'Coffre placé dans le logement.',
    aucunCoffre: 'Aucun coffre placé dans le logement.',
    conforme: "D'après vos réponses, le rangement est conforme à la loi.",
  },
  sectionCoffre: 'Armes déclarées et règles de rangement',
};
