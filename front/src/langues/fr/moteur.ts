// Engine texts in the interface language: labels the back end identifies by
// an id, which the page shows from here whatever the territory.

// One entry of a translation table: a plain text, or a text built from the
// values the engine sent beside its own.
export type Valeurs = Record<string, unknown>;
export type EntreeTraduction = string | ((valeurs: Valeurs) => string);
export type SiteDangereux = { genre?: unknown; nom?: unknown } | null;
export type TableTraduction = {
  // Findings on the meeting points of a crisis plan.
  constats?: {
    textes: Record<string, (v: Valeurs) => string>;
    site: (site: SiteDangereux) => string;
    alertePointMenace: (v: Valeurs) => string;
  };
  // Why a scenario concerns a place.
  motifs?: {
    centrale: (v: Valeurs) => string;
    seveso: (v: Valeurs) => string;
    carteInondation: (v: Valeurs) => string;
    etat: (v: Valeurs) => string;
    carteFeu?: (v: Valeurs) => string;
    carteSeisme?: (v: Valeurs) => string;
    declare: Record<string, string>;
    partout: Record<string, string>;
    inondations: Record<string, string>;
  };
  recommandations: Record<string, EntreeTraduction>;
};

export const moteur = {
  // Before the exposure a household declared for a place.
  declare: 'Déclaré : ',
  foyer: {
    porteurs: {
      adulte: 'adulte',
      adolescent: 'adolescent',
      enfant: 'enfant',
      'petit-enfant': 'enfant de 3 à 5 ans',
      bebe: 'bébé',
      animal: 'animal',
    } as Record<string, string>,
    parPorteur: (libelles: string[]) => `1 par ${libelles.join(' et par ')}`,
    regleEau: {
      fr: '6 L par personne pour 72 heures, fiche 3',
      us: '1 gallon (environ 3,8 L) par personne et par jour pendant 3 jours, fiche 3',
    } as Partial<Record<'fr' | 'us' | 'uk', string>>,
    conseils: {
      'poche-a-eau':
        "Une poche à eau remplace la gourde. Rangée vide et sèche, elle se remplit au départ : son eau compte alors dans l'eau du sac. Elle ne filtre pas l'eau : gardez le filtre et les pastilles.",
      'filtre-gourde':
        "Vérifiez qu'il se branche sur la gourde ou sur le tuyau de la poche à eau ; sinon, prenez un filtre à gourde souple.",
    } as Record<string, string>,
    stock: 'Stock',
    sacDe: (nom: string) => `Sac de ${nom}`,
    sacLegerDe: (nom: string) => `Sac léger de ${nom}`,
    pilesAChanger: (article: string) => `${article} : piles à changer`,
    batterieARecharger: (article: string) => `${article} : batterie à recharger`,
  },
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
  traductions: {
    us: {
      constats: {
        textes: {
          'point-inondable': (v) => `Dans une zone inondable de la carte : ${String(v.causes)}`,
          'point-plus-bas': (v) => `${String(v.denivele)} plus bas que le lieu : ce n'est pas un point haut`,
          'point-meme-hauteur': () => "À la même hauteur que le lieu : ce n'est pas un point haut",
          'point-zone-nucleaire': (v) => `Dans la zone de planification d'urgence de ${String(v.site)} (${String(v.distance)})`,
          'point-plus-pres-site': (v) =>
            `Plus près de ${String(v.site)} que le lieu (${String(v.distance)} contre ${String(v.distance_lieu)})`,
        },
        site: (site) => {
          const nom = typeof site?.nom === 'string' && site.nom !== '' ? site.nom : null;
          if (site?.genre === 'seveso' || site?.genre === 'industriel') {
            return nom ? `le site industriel dangereux « ${nom} »` : 'le site industriel dangereux';
          }
          return nom ?? 'la centrale nucléaire';
        },
        alertePointMenace: (v) =>
          `« ${String(v.point)} », point ${v.secours ? 'de secours' : 'principal'} : ${String(v.constat)}. Choisissez un point plus sûr que le lieu pour ce risque.`,
      },
      motifs: {
        centrale: (v) =>
          v.ingestion
            ? `${String(v.nom)} à ${String(v.distance)} : dans la zone de surveillance des aliments et de l'eau de 50 miles (80 km, NRC)`
            : typeof v.rayon_km === 'number'
              ? `${String(v.nom)} à ${String(v.distance)} : dans sa zone de planification d'urgence (${String(v.rayon)})`
              : `${String(v.nom)} à ${String(v.distance)} : dans la zone de planification d'urgence de 10 miles (16 km), où les États peuvent prévoir de l'iodure de potassium (NRC)`,
        seveso: (v) => `Site industriel dangereux « ${String(v.nom)} » à ${String(v.distance)}`,
        carteInondation: (v) => `D'après la carte : zone inondable (${String(v.causes)})`,
        etat: (v) =>
          `${String(v.nom_francais || v.nom)} : parmi les États les plus exposés à ce risque (guide ${String(v.guide)})`,
        carteFeu: (v) =>
          `D'après la carte : ${v.niveau === 'tres_eleve' ? "potentiel d'incendie de végétation très élevé" : v.niveau === 'eleve' ? "potentiel d'incendie de végétation élevé" : "potentiel d'incendie de végétation"} (USFS)`,
        carteSeisme: (v) =>
          `D'après la carte : aléa sismique ${v.niveau === 'extreme' ? 'extrême' : v.niveau === 'tres_eleve' ? 'très élevé' : v.niveau === 'eleve' ? 'élevé' : 'modéré'} (USGS, probabilité de 2 % en 50 ans)`,
        declare: {
          inondation: 'zone inondable de la carte FEMA',
          ouragan: "zone d'évacuation ouragan ou de submersion",
          'feu-foret': 'forêt, prairie ou broussailles à proximité',
          seisme: 'zone de risque sismique plus élevé',
          tsunami: "zone d'aléa ou d'évacuation tsunami",
          volcan: "près d'un volcan actif ou dans une vallée qui en descend",
          industriel: 'usine chimique, pipeline ou itinéraire de matières dangereuses à proximité',
          nucleaire: "dans la zone de planification d'urgence d'une centrale nucléaire",
        },
        partout: {
          coupure:
            "Concerne tout le monde : quelle qu'en soit l'origine, une crise majeure peut couper l'électricité, l'eau et les réseaux plusieurs jours",
          inondation: 'Partout où il pleut, il peut y avoir des inondations',
          tornade: 'Une tornade peut survenir à tout moment et en tout lieu',
          tempete: "Presque partout, les orages peuvent éclater toute l'année et à toute heure",
          'tempete-hivernale':
            'Une tempête hivernale peut durer plusieurs jours et couper le chauffage, le courant et les communications',
          chaleur: 'La chaleur extrême est, chaque année, le phénomène météo qui cause le plus de décès',
          industriel:
            'Un accident de matières dangereuses peut survenir partout où elles sont fabriquées, stockées ou transportées',
          pandemie: "Une pandémie peut se propager de personne à personne dans plusieurs pays",
          'meteo-espace':
            "Une forte tempête solaire peut perturber le réseau électrique et les satellites sur une vaste zone",
        },
        inondations: {
          debordement: 'débordement de cours d\'eau',
          ruissellement: 'ruissellement',
          submersion: 'submersion marine',
          autre: 'inondation',
          A: 'zone FEMA A (risque 1 % par an)',
          AE: 'zone FEMA AE (risque 1 % par an)',
          AH: 'zone FEMA AH (risque 1 % par an)',
          AO: 'zone FEMA AO (risque 1 % par an)',
          AR: 'zone FEMA AR (risque 1 % par an)',
          A99: 'zone FEMA A99 (risque 1 % par an)',
          V: 'zone FEMA V (submersion côtière)',
          VE: 'zone FEMA VE (submersion côtière)',
        },
      },
      recommandations: {
        scenario: (v) => `Scénario « ${String(v.titre)} » à préparer. ${String(v.raison)}.`,
        'groupe-electrogene':
          "Groupe électrogène : à faire tourner dehors uniquement, jamais dans le logement, le sous-sol ou le garage, et à au moins 20 pieds (environ 6 mètres) des fenêtres, portes et aérations (monoxyde de carbone).",
        ramonage: (v) =>
          Number(v.jours) < 0
            ? `Ramonage en retard depuis le ${String(v.prochain_date)} (dernier le ${String(v.dernier_date)}) : faites ramoner le conduit, puis notez la nouvelle date.`
            : `Prochain ramonage à faire avant le ${String(v.prochain_date)} (dernier le ${String(v.dernier_date)}) : prenez rendez-vous avec un ramoneur.`,
        chaudiere: (v) =>
          Number(v.jours) < 0
            ? `Entretien de la chaudière en retard depuis le ${String(v.prochain_date)} (dernier le ${String(v.dernier_date)}) : faites-la entretenir, puis notez la nouvelle date.`
            : `Prochain entretien de la chaudière avant le ${String(v.prochain_date)} (dernier le ${String(v.dernier_date)}) : prenez rendez-vous avec un chauffagiste.`,
      },
    },
  } as Partial<Record<'fr' | 'us', TableTraduction>>,
};
