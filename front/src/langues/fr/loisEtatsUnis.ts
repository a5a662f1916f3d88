// ecrans/foyer/sac/EncartLoi: the law of a state or a nation on one subject.
export const loisEtatsUnis = {
  titreEtat: 'La loi de votre État',
  titreNation: 'La loi de votre nation',
  avertissement:
    "Information, pas un conseil juridique. Kavelo cite la loi en vigueur telle que publiée sur le site officiel de la législation à la date indiquée sous chaque disposition, sans relecture par un juriste ; les règles locales ne sont pas incluses. Vérifiez auprès de l'autorité nommée avant de vous y fier.",
  avertissementRoyaumeUni:
    "Information, pas un conseil juridique. Kavelo cite la loi en vigueur telle que publiée sur legislation.gov.uk à la date indiquée sous chaque disposition, sans relecture par un juriste ; les arrêtés et autres règles locales ne sont pas inclus. Vérifiez auprès de l'autorité nommée, ou prenez conseil, avant de vous y fier.",
  choisirEtat: "Choisissez l'État du foyer dans le Foyer pour voir la loi de votre État ; seules les règles fédérales sont montrées.",
  choisirNation:
    'Choisissez la nation du foyer dans le Foyer pour voir sa loi ; seules les règles valables dans tout le Royaume-Uni sont montrées.',
  statuts: {
    autorise: 'Autorisé sans permis, aux conditions résumées ci-dessous',
    permis: 'Soumis à permis, licence ou formation',
    interdit: 'Interdit',
    variable: 'Variable selon le comté, la zone ou l\'espèce',
  } as Record<string, string>,
  nonConfirme: ' (non confirmé)',
  pasDeLoiEtat: "Pas de loi de l'État sur ce sujet",
  pasDeRegleFederale: 'Pas de règle fédérale sur ce sujet',
  pasDeLoiNation: 'Pas de loi de la nation sur ce sujet',
  pasDeRegleCommune: 'Pas de règle commune au Royaume-Uni sur ce sujet',
  aReverifier: 'À revérifier',
  ancienne: "Vérifiée il y a plus d'un an",
  ficheIncomplete:
    "Fiche incomplète : un texte officiel sur ce sujet n'a pas pu être relevé. Ne vous fiez pas à ce statut, demandez à l'agence.",
  ficheAncienne: 'Cette fiche a été vérifiée il y a 12 mois ou plus : la loi a pu changer depuis.',
  ceQuiManque: (x: string) => `Ce qui manque : ${x}`,
  motif: (x: string) => `Motif : ${x}`,
  resume: 'Résumé de Kavelo (le texte qui fait foi est l\'article cité) :',
  version: (v: string, r: string) => `Version du ${v} · relevé le ${r}`,
  texteOfficiel: (hote: string) => `Texte officiel : ${hote}`,
  verifiee: (d: string) => `Fiche vérifiée le ${d} sur les sites officiels.`,
  pasDeFiche:
    "Pas encore de fiche : le texte officiel existe mais n'a pas pu être relevé. Rien ne peut en être conclu sur la loi : demandez à l'agence.",
  noteAbsence: "Aucune loi de l'État ni règle fédérale n'a été trouvée sur ce sujet lors du dernier relevé.",
  noteAbsenceRoyaumeUni: "Aucune loi de la nation ni règle commune n'a été trouvée sur ce sujet lors du dernier relevé.",
  nonCouvert: "Ce sujet n'est pas encore couvert pour cette juridiction.",
  pagesARelever: 'Pages officielles à relever :',
  agence: 'Agence compétente :',
  loi: 'La loi sur les lames',
};
