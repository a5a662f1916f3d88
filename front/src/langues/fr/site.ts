// Section read by the Site screen (ecrans/site/PageSite): places, their
// rooms and the place editor's host.
export const site = {
  section: '02',
  titre: 'Le logement, pièce par pièce',
  lieu: 'Lieu',
  roles: { principal: 'Résidence principale', secondaire: 'Résidence secondaire', repli: 'Lieu de repli' } as Record<string, string>,
  chargement: 'Chargement des lieux…',
  enregistrement: 'Enregistrement du lieu…',
};
