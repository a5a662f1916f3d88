// ecrans/parametres/OngletMisesAJour: the anonymous usage counter and error reports.
export const mesure = {
  titre: "Compteur anonyme d'utilisation",
  explication:
    "Au plus une fois par jour, à la prochaine connexion, Kavelo signale qu'il a été ouvert, avec le système et son ancienneté par grandes tranches, et une seule fois chaque étape de la mise en place atteinte : rien de ce qui a été saisi.",
  case: 'Signaler anonymement que Kavelo sert',
  rapportsTitre: "Rapports d'erreurs",
  rapportsExplication:
    "Un rapport contient le message d'erreur, l'endroit du code, la version et le modèle de l'appareil ; rien du foyer. Sans réseau, il est perdu.",
  rapportsCase: 'Envoyer un rapport quand Kavelo rencontre une erreur',
  etat: 'Le compteur anonyme et les rapports d\'erreurs',
};
