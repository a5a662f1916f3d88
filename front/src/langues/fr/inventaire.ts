// The inventory screen (ecrans/inventaire: PageInventaire): header, tabs,
// place selector and the notes of the tabs other subsystems fill.
export const inventaire = {
  section: '01',
  nom: 'Inventaire',
  titre: 'Ce que vous avez',
  intro:
    'Combien vous avez de chaque objet du catalogue, vos stocks de survie, leurs péremptions, leur entretien et votre cave à vin.',
  aria: "Onglets de l'inventaire",
  onglets: {
    catalogue: 'Catalogue',
    stocks: 'Stocks de survie',
    peremptions: 'Péremptions',
    entretien: "Suivi de l'entretien",
    cave: 'Cave à vin',
  } as Record<string, string>,
  sansLieu: "L'inventaire se tient par lieu : décrivez d'abord votre logement.",
  decrireLieu: 'Décrire mon logement',
  lecture: 'Lecture du catalogue…',
  lieu: 'Lieu',
  roles: { principal: 'Résidence principale', secondaire: 'Résidence secondaire', repli: 'Lieu de repli' } as Record<
    string,
    string
  >,
  aVenir: {
    catalogue: 'Le catalogue des objets du lieu',
    peremptions: 'Les péremptions, piles et batteries du foyer',
    entretien: "Le suivi de l'entretien",
    lieux: 'La liste des lieux du foyer',
  },
};
