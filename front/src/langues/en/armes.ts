import type { Textes } from '../fr';

export const armes: Textes['armes'] = {
  questions: 'To compare your storage with the law',
  type: 'Kind of weapon',
  types: { epaule: 'Long gun', poing: 'Handgun', autre: 'Other' },
  classe: 'Category',
  jeNeSaisPas: "I don't know",
  rappelClasse:
    'The category is on the authorisation, the declaration receipt or the SIA digital gun rack, and decides how the weapon must be stored.',
  neutralisee: 'Deactivated weapon',
  rangement: 'Storage',
  rangements: {
    coffre: 'In a safe or a strong cabinet',
    'piece-forte': 'In a strong room (armoured door, barred openings)',
    demontee: 'Dismantled: an essential part stored apart, locked away',
    antivol: 'Held by a device that keeps it from being taken (cable through the trigger guard, locked rack)',
    aucune: 'Elsewhere, with no particular protection',
    'coffre-a-part': 'In a safe apart from the weapons',
    'avec-armes': 'In the same safe as the weapons',
    'ferme-a-part': 'Apart, in a locked cabinet or drawer',
    libre: 'Freely accessible',
  },
  dechargee: 'Stored unloaded?',
  oui: 'Yes',
  non: 'No',
  rappelTitre: 'Weapons and ammunition: what the law says',
  rappel: [
    '[to be written from Légifrance] The reminder of the law is not written yet from the official texts. Kavelo’s findings cite articles R311-2, R312-49, R314-2, R314-3 and R314-4 of the French internal security code.',
    'Kavelo does not advise holding any weapon.',
  ],
  confidentialite: "Your answers stay in the household's encrypted data, on this device and its linked devices.",
  enregistrees: 'Storage answers saved.',
  bilan: {
    titre: 'Weapons and ammunition',
    vide: 'No weapons or ammunition in your stocks. If you hold any, declare them to check how they are stored.',
    resume: (armes: string, munitions: number) => `${armes} weapon(s) and ${munitions} lot(s) of ammunition declared.`,
    coffrePlace: 'A safe is placed in the home.',
    aucunCoffre: 'No safe is placed in the home.',
    conforme: 'From your answers, the storage complies with the law.',
  },
  sectionCoffre: 'Declared weapons and storage rules',
};
