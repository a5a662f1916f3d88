// Engine texts in the interface language: labels the back end identifies by
// an id, which the page shows from here whatever the territory.

// One entry of a translation table: a plain text, or a text built from the
// values the engine sent beside its own.
export type EntreeTraduction = string | ((valeurs: Record<string, unknown>) => string);
export type TableTraduction = { recommandations: Record<string, EntreeTraduction> };

export const moteur = {
  planFamilial: {
    taches: {
      couper: 'Couper gaz, électricité et eau',
      sacs: "Prendre les sacs d'évacuation",
      'dernier-moment': 'Affaires du dernier moment',
      enfants: 'Enfants et école',
      animaux: 'Animaux',
      'personne-vulnerable': 'Personne isolée ou fragile',
      radio: 'Écouter la radio',
      'contact-familial': 'Donner des nouvelles au contact hors zone',
      autre: 'Autre',
    } as Record<string, string>,
    deplacements: {
      pied: 'À pied',
      velo: 'À vélo',
      voiture: 'En voiture',
    } as Record<string, string>,
    niveaux: {
      domicile: 'Près du domicile',
      quartier: 'Hors du quartier',
      commune: 'Hors de la commune',
      'base-arriere': 'Base arrière, hors de la zone exposée',
    } as Record<string, string>,
  },
  // The tables that rebuild the engine's texts when the interface language
  // is not the territory's: by territory id.
  traductions: {} as Partial<Record<'fr' | 'us', TableTraduction>>,
};
