// Engine texts in the interface language: labels the back end identifies by
// an id, which the page shows from here whatever the territory.
import { de } from './elision';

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

// English scenario titles the engine sends beside a United States household's findings.
const TITRES_SCENARIOS_US: Record<string, string> = {
  'Common core': 'Socle commun',
  'Major crisis and long outages': 'Crise majeure et longues coupures',
  'Floods and flash floods': 'Inondations et crues soudaines',
  'Hurricane and storm surge': 'Ouragan et onde de tempête',
  Tornado: 'Tornade',
  'Thunderstorms, lightning, and high winds': 'Orages, foudre et vents violents',
  'Winter storm and extreme cold': 'Tempête hivernale et grand froid',
  'Extreme heat': 'Chaleur extrême',
  Wildfire: 'Feu de forêt',
  Earthquake: 'Séisme',
  Tsunami: 'Tsunami',
  Volcano: 'Volcan',
  'Nuclear power plant emergency': 'Accident de centrale nucléaire',
  'Chemical or hazardous materials incident': 'Accident chimique ou de matières dangereuses',
  'Pandemic or disease outbreak': 'Pandémie ou épidémie',
  'Attack or other serious threat': 'Attentat ou autre menace grave',
  'Civil unrest': "Troubles graves à l'ordre public",
  'Space weather': "Météo de l'espace",
};
const titreUs = (titre: unknown) => TITRES_SCENARIOS_US[String(titre)] ?? String(titre);

// A list the engine sent, each element written by `f`.
const liste = (v: unknown, f: (x: Valeurs) => string, sep: string) =>
  Array.isArray(v) ? v.map((x) => f((typeof x === 'object' && x !== null ? x : { valeur: x }) as Valeurs)).join(sep) : '';
const prenoms = (v: Valeurs) => (Array.isArray(v.prenoms) ? v.prenoms.map(String).join(', ') : '');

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
    sacDe: (nom: string) => `Sac ${de(nom)}`,
    sacLegerDe: (nom: string) => `Sac léger ${de(nom)}`,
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
        scenario: (v) => `Scénario « ${titreUs(v.titre)} » à préparer. ${String(v.raison)}.`,
        position: 'Indiquez la position du lieu pour calculer sa distance aux centrales nucléaires et aux sites industriels dangereux.',
        'sites-risques':
          "Les sites à risque de la carte ne sont pas installés : la distance aux centrales nucléaires et aux sites industriels dangereux n'est pas calculée.",
        'alerte-seveso': (v) =>
          `Site industriel dangereux « ${String(v.nom)} » à ${String(v.distance)} : inscrivez-vous au système d'alerte de votre commune, pour que les autorités locales puissent vous joindre.`,
        iode:
          "Dans la zone de planification d'urgence d'une centrale nucléaire : demandez aux autorités locales si le plan de votre commune prévoit de l'iodure de potassium (KI). Aucun n'est enregistré dans les stocks.",
        refuge:
          "Zone inondable sans refuge en hauteur : prévoyez où monter, à un niveau plus haut, mais jamais dans un grenier fermé où l'eau qui monte pourrait vous piéger.",
        'reserves-sous-sol': (v) =>
          `${String(v.n)} article(s) des réserves au sous-sol, où il ne faut pas rester pendant une inondation : montez la nourriture et au moins le kit d'urgence plus haut.`,
        'entretien-chauffage':
          'Poêle, cheminée ou chauffage à combustible : risque de monoxyde de carbone. Faites vérifier chaque année le chauffage et la cheminée par un technicien qualifié, et installez un détecteur de monoxyde de carbone à piles.',
        'ramonage-foyer':
          "Cheminée, insert ou poêle : précisez s'il s'agit d'un foyer ouvert ou d'un appareil fermé, et la date du dernier ramonage, pour que Kavelo vous rappelle le suivant.",
        'ramonage-date': (v) =>
          `${v.foyer === 'ferme' ? 'Appareil fermé (insert, poêle)' : 'Cheminée à foyer ouvert'} : date du dernier ramonage non renseignée. Faites ramoner la cheminée chaque année, avant l'hiver, et notez la date pour que Kavelo vous rappelle le suivant.`,
        'chaudiere-date':
          "Chaudière ou générateur d'air chaud : date du dernier entretien non renseignée. Faites-le entretenir chaque année, avant l'hiver, par un technicien qualifié, et notez la date pour que Kavelo vous rappelle le suivant.",
        'detecteur-fumee': 'Aucun détecteur de fumée dans les pièces : installez-en un à chaque niveau du logement, sous-sol compris.',
        'detecteur-fumee-niveaux':
          "Un détecteur de fumée est installé, mais pas à chaque niveau : installez-en un à chaque niveau du logement.",
        'detecteur-co':
          'Chaudière, poêle ou cheminée sans détecteur de monoxyde de carbone dans le logement : installez des détecteurs à piles près de chaque coin nuit et à chaque niveau.',
        extincteur: 'Aucun extincteur dans les pièces : gardez-en un à portée de main, près de la cuisine.',
        pharmacie:
          'Aucune armoire à pharmacie dans les pièces : gardez à la maison une trousse de premiers secours plus fournie que celles des sacs.',
        'reperer-coupures':
          "Tableau électrique ou vanne d'arrivée d'eau pas encore placés : repérez-les et montrez à chaque adulte comment les couper.",
        'ordinateur-sans-onduleur':
          "Ordinateur fixe sans onduleur dans la même pièce : à la moindre coupure, il s'éteint d'un coup, et le travail non enregistré peut être perdu, voire le disque abîmé. Branchez-le sur un onduleur, le temps de l'arrêter proprement.",
        'objets-perimes': (v) =>
          `${String(v.n)} objet(s) du logement ont dépassé la date de péremption notée : remplacez-les ou faites-les réviser, puis notez la nouvelle date.`,
        'objets-peremptions': (v) =>
          `${String(v.n)} objet(s) du logement arrivent dans les 30 jours à la date de péremption notée : prévoyez leur remplacement ou leur révision.`,
        ascenseur: (v) => `Appartement à l'étage ${String(v.etage)} : en cas d'urgence, prenez l'escalier, jamais l'ascenseur.`,
        debroussaillement:
          "Forêt, prairie ou broussailles à proximité : gardez autour de la maison une bande d'au moins 30 pieds (environ 9 mètres) sans feuilles, débris ni matériaux inflammables, et éclaircissez la végétation jusqu'à 100 pieds (environ 30 mètres).",
        puits:
          "Puits privé : s'il a été inondé, désinfectez-le et faites analyser l'eau avant de la boire, et demandez conseil au service de santé de l'État ou du comté.",
        membres: 'Ajoutez les membres du foyer pour adapter les check-lists, les gestes à faire et les estimations de réserves.',
        bebe: 'Nourrisson au foyer : pas de lait infantile dans les stocks. Gardez du lait infantile prêt à boire, des biberons, des couches et des lingettes.',
        traitements: (v) =>
          `Traitements en cours (${liste(v.traitements, (x) => `${String(x.prenom)} : ${String(x.traitement)}`, ' ; ')}) : demandez à votre médecin ou à votre pharmacien comment garder une réserve de secours dans le kit, avec la liste écrite des médicaments, des posologies et des allergies.`,
        allergies: (v) =>
          `Allergies (${prenoms(v)}) : notez-les sur la liste écrite du kit, avec les médicaments à prendre au dernier moment en cas d'évacuation.`,
        animaux: (v) =>
          `Animaux (${prenoms(v)}) : beaucoup d'abris publics et d'hôtels ne les acceptent pas. Trouvez à l'avance un lieu sûr où les emmener, et gardez une copie de leurs dossiers.`,
        'nourriture-animaux':
          "Pas de nourriture pour animaux dans les stocks : gardez-en plusieurs jours dans un récipient hermétique et étanche, avec plusieurs jours d'eau.",
        'iode-enfants':
          "Enfants au foyer : avec les femmes enceintes ou qui allaitent, les nourrissons et les enfants sont les groupes que la FDA dit les plus exposés à l'iode radioactif.",
        'plan-contact-hors-zone':
          'Aucun contact hors zone dans le plan familial : choisissez un contact dans un autre État, par qui chacun donnera des nouvelles si le foyer est séparé.',
        'plan-rendez-vous':
          "Aucun point de rendez-vous dans le plan familial : choisissez-en un dans votre quartier et un autre plus loin, et convenez d'où le foyer se retrouvera.",
        'plan-trajet':
          "Faites au moins une fois avec le foyer le trajet jusqu'à un point de rendez-vous, et apprenez un itinéraire de rechange.",
        'plan-base-arriere':
          'Aucun lieu de repli dans le plan familial : choisissez, loin des risques de chez vous, un lieu où le foyer pourrait rester plusieurs jours, chez un ami ou un proche par exemple.',
        'plans-crise': (v) =>
          `Où aller, par où, avec quoi ? Aucun point de rendez-vous choisi pour : ${liste(v.titres, (x) => titreUs(x.valeur), ', ')}. Préparez le plan de chaque risque.`,
        'plan-crise-menace': (v) =>
          `« ${String(v.point)} », choisi pour « ${titreUs(v.titre)} », est menacé : ${String(v.raison)}. Choisissez un lieu plus sûr que le domicile.`,
        sacs: (v) =>
          `Aucun sac d'évacuation pour ${prenoms(v)} : préparez-en un à l'avance, facile à porter, et que chacun sache où il est rangé.`,
        'sacs-incomplets': (v) =>
          `Sacs d'évacuation incomplets, articles manquants : ${liste(v.sacs, (x) => `${String(x.manquants)} pour ${String(x.prenom)}`, ', ')}.`,
        'sacs-verification': (v) =>
          `Sacs à vérifier (au moins tous les six mois) : ${prenoms(v)}. Remplacez ce qui est périmé, et adaptez le sac quand vos besoins changent.`,
        eau: (v) =>
          `Eau : ${String(v.stock)} en réserve pour ${String(v.personnes)} personne(s) ; gardez-en au moins ${String(v.besoin)} (1 gallon par personne et par jour pendant 3 jours, et deux semaines de réserve si possible).`,
        nourriture:
          "Pas de nourriture dans les stocks : gardez au moins plusieurs jours d'aliments non périssables, qui se passent de réfrigérateur et de cuisson, et un ouvre-boîte manuel.",
        trousse:
          'Pas de médicaments dans les stocks : gardez une trousse de premiers secours et une réserve de secours des médicaments que prend le foyer.',
        energie:
          'Rien dans la catégorie énergie : lampe de poche et piles de rechange, radio à piles ou à manivelle, batterie de secours chargée pour le téléphone.',
        hygiene: "Rien dans la catégorie hygiène : savon, gel hydroalcoolique, masques et autres produits d'hygiène.",
        perimes: (v) => `${String(v.n)} article(s) périmé(s) dans les stocks ou les sacs d'évacuation : remplacez-les.`,
        peremptions: (v) =>
          `${String(v.n)} article(s) périment dans les 30 jours : consommez-les en premier et prévoyez leur remplacement.`,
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
