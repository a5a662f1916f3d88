import type { Textes } from '../fr';

// The names a weapon finding lists, as the engine joins them.
const noms = (v: Record<string, unknown>) => (Array.isArray(v.noms) ? v.noms.map(String).join(', ') : '');

export const moteur: Textes['moteur'] = {
  planFamilial: {
    taches: {
      couper: 'Shut off gas, electricity, and water',
      sacs: 'Take the go-bags',
      'dernier-moment': 'Last-minute items',
      enfants: 'Children and school',
      animaux: 'Pets',
      'personne-vulnerable': 'Isolated or vulnerable person',
      radio: 'Listen to the radio',
      'contact-familial': 'Update the out-of-state contact',
      autre: 'Other',
    },
    deplacements: {
      pied: 'On foot',
      velo: 'By bike',
      voiture: 'By car',
    },
    niveaux: {
      domicile: 'Near home',
      quartier: 'Outside the neighborhood',
      commune: 'Outside the town',
      'base-arriere': 'Rear base, outside the exposed area',
    },
  },
  traductions: {
    fr: {
      recommandations: {
        'armes-classement': (v) =>
          `Category to specify: ${noms(v)}. It is on the authorisation, the declaration receipt or the SIA digital gun rack, and decides how they must be stored.`,
        'armes-rangement': (v) =>
          `Storage to specify: ${noms(v)}. Say where and how they are stored so that Kavelo can compare it with what the law requires.`,
        'armes-coffre-obligatoire': (v) =>
          `Category A or B weapons outside a safe, a strong cabinet or a strong room: ${noms(v)}. The law requires one of the three, for the weapons, their parts and their ammunition.`,
        'armes-non-securisees': (v) =>
          `Category C weapons, or of unknown category, to secure: ${noms(v)}. Store them in a safe or a strong cabinet, or remove a part that makes them unusable and store it apart, or hold them with a device that keeps them from being taken away (cable through the trigger guard, locked rack).`,
        'armes-acces-libre': (v) =>
          `Category D weapons freely accessible: ${noms(v)}. Keep them locked away, out of reach of children and visitors; for a firearm, keeping anyone else from using it is an obligation.`,
        'armes-chargees': (v) =>
          `Weapons stored loaded: ${noms(v)}. Unload them before storing them, and keep the ammunition apart.`,
        'munitions-coffre-obligatoire': (v) =>
          `Category A or B ammunition outside a safe, a strong cabinet or a strong room: ${noms(v)}. The law requires the same storage as for the weapons.`,
        'munitions-a-part': (v) =>
          `Ammunition stored with the weapons: ${noms(v)}. For category C, the law requires keeping it apart from the weapons and not freely accessible: a second safe, or a locked compartment or cabinet, apart.`,
        'munitions-separees': (v) =>
          `Ammunition in the same safe as the weapons: ${noms(v)}. The law allows it for categories A, B and D, but storing it apart (locked compartment, second safe) keeps a weapon taken from being usable at once.`,
        'munitions-acces-libre': (v) =>
          `Freely accessible ammunition: ${noms(v)}. Store it apart from the weapons, in a locked cabinet or safe; for category C, this is an obligation.`,
        'munitions-plafond': (v) =>
          `${String(v.n)} category B cartridges for ${String(v.armes)} weapon(s) of that category: the law limits holding to 1,000 rounds per weapon.`,
        'coffre-a-placer': (v) =>
          `Safe or strong cabinet declared for ${noms(v)}, but placed in no room of the home: place it on the home's plan.`,
      },
    },
  },
};
