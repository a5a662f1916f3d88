import type { Textes } from '../fr';

// French scenario titles the engine sends beside a French household's findings.
const TITRES_SCENARIOS: Record<string, string> = {
  'Socle commun': 'Common core',
  Inondation: 'Flood',
  'Submersion marine et tsunami': 'Coastal flooding and tsunami',
  'Feu de forêt': 'Forest fire',
  Séisme: 'Earthquake',
  'Mouvement de terrain': 'Ground movement',
  'Tempête et orages': 'Storms',
  Cyclone: 'Cyclone',
  Canicule: 'Heatwave',
  'Grand froid, neige et verglas': 'Extreme cold, snow and ice',
  Avalanche: 'Avalanche',
  'Éruption volcanique': 'Volcanic eruption',
  'Accident nucléaire': 'Nuclear accident',
  'Accident industriel ou de transport de matières dangereuses': 'Industrial or hazardous materials accident',
  'Rupture de barrage': 'Dam failure',
};
const titreScenario = (titre: unknown) => TITRES_SCENARIOS[String(titre)] ?? String(titre);

// A list the engine sent, each element written by `f`.
const liste = (v: unknown, f: (x: Record<string, unknown> & string) => string, sep: string) =>
  Array.isArray(v) ? v.map((x) => f(x as never)).join(sep) : '';
const prenoms = (v: Record<string, unknown>) => liste(v.prenoms, (x) => String(x), ', ');

// The names a weapon finding lists, as the engine joins them.
const noms = (v: Record<string, unknown>) => (Array.isArray(v.noms) ? v.noms.map(String).join(', ') : '');

export const moteur: Textes['moteur'] = {
  declare: 'Declared: ',
  foyer: {
    porteurs: {
      adulte: 'adult',
      adolescent: 'teenager',
      enfant: 'child',
      'petit-enfant': 'child aged 3 to 5',
      bebe: 'baby',
      animal: 'pet',
    },
    parPorteur: (libelles: string[]) => `1 per ${libelles.join(' and per ')}`,
    regleEau: {
      fr: '6 L per person for 72 hours, sheet 3',
      us: '1 gallon (about 3.8 L) per person per day for 3 days, guide 3',
    },
    conseils: {
      'poche-a-eau':
        "A water bladder replaces the bottle. Stored empty and dry, it is filled when you leave: its water then counts in the bag's water. It does not filter water: keep the filter and the tablets.",
      'filtre-gourde':
        'Check that it fits the bottle or the tube of the water bladder; if not, take a soft bottle filter.',
    },
    stock: 'Supplies',
    sacDe: (nom: string) => `${nom}'s bag`,
    sacLegerDe: (nom: string) => `${nom}'s light bag`,
    pilesAChanger: (article: string) => `${article}: batteries to replace`,
    batterieARecharger: (article: string) => `${article}: battery to recharge`,
  },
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
      constats: {
        textes: {
          'point-inondable': (v) => `In a flood zone of the map: ${String(v.causes)}`,
          'point-plus-bas': (v) => `${String(v.denivele)} lower than home: this is not high ground`,
          'point-meme-hauteur': () => 'About the same height as home: this is not high ground',
          'point-zone-nucleaire': (v) => `Inside the off-site emergency plan of ${String(v.site)} (${String(v.distance)})`,
          'point-plus-pres-site': (v) =>
            `Closer to ${String(v.site)} than home (${String(v.distance)} versus ${String(v.distance_lieu)})`,
        } as Record<string, (v: Record<string, unknown>) => string>,
        site: (site) => {
          const nom = typeof site?.nom === 'string' && site.nom !== '' ? site.nom : null;
          if (site?.genre === 'seveso' || site?.genre === 'industriel') return nom ? `the Seveso site “${nom}”` : 'the Seveso site';
          return nom ?? 'the nuclear facility';
        },
        alertePointMenace: (v) =>
          `“${String(v.point)}”, ${v.secours ? 'backup' : 'main'} meeting place: ${String(v.constat)}. Choose a place that is safer than home for this hazard.`,
      },
      motifs: {
        centrale: (v) =>
          typeof v.rayon_km === 'number'
            ? `${String(v.nom)}, ${String(v.distance)} away: inside its off-site emergency plan (${String(v.rayon)}, Géorisques)${v.iode ? ', with preventive iodine distribution' : ''}`
            : `${String(v.nom)}, ${String(v.distance)} away: inside the preventive iodine tablet distribution radius (20 km)`,
        seveso: (v) => `Seveso site “${String(v.nom)}”, ${String(v.distance)} away`,
        carteInondation: (v) =>
          v.scenario === 'submersion'
            ? `From the map: coastal flooding zone, high flood-risk area “${String(v.territoire)}” (Géorisques, medium scenario)`
            : `From the map: flood zone (${String(v.causes)}), high flood-risk area “${String(v.territoire)}” (Géorisques, medium scenario)`,
        etat: (v) => `${String(v.nom)}: among the states most exposed to this hazard (guide ${String(v.guide)})`,
        declare: {
          inondation: 'flood zone',
          submersion: 'low coast exposed to coastal flooding or tsunami',
          'feu-foret': 'woods or forest nearby',
          seisme: 'moderate or high seismic zone',
          'mouvement-terrain': 'ground movement, cavity or clay soil zone',
          avalanche: 'avalanche zone',
          ouragan: 'overseas territory exposed to cyclones',
          volcan: 'near an active overseas volcano',
          barrage: 'downstream of a large dam',
          industriel: 'hazardous industrial site (Seveso) nearby',
          nucleaire: 'town inside a nuclear off-site emergency plan',
        },
        partout: {
          coupure:
            'Concerns everyone: whatever its cause, a major crisis can cut power, water and networks for several days',
          tempete: 'The whole country is exposed to storms',
          chaleur: 'The whole country is exposed to heatwaves: the one of August 2003 caused nearly 15,000 deaths',
          'tempete-hivernale': 'All of mainland France has cold spells, snow and ice',
          industriel: 'The whole country is exposed to accidents in the transport of hazardous materials (tanker trucks)',
          pandemie: 'An epidemic can reach the whole country',
          conflit: 'The authorities ask every household to prepare for serious threats too, armed conflict included',
          'violences-urbaines': 'In 2005 as in 2023, urban riots reached hundreds of towns, large and medium-sized',
        },
        inondations: {
          debordement: 'river overflow',
          ruissellement: 'runoff',
          submersion: 'coastal flooding',
          autre: 'flooding',
        },
      },
      recommandations: {
        refuge:
          "Flood zone with no refuge upstairs: plan an upper floor, a mezzanine or a neighbour's home to go up to, which the emergency services can reach from outside.",
        'reserves-sous-sol': (v) =>
          `${String(v.n)} supply item(s) in the cellar or basement, where you must not go down during a flood: move at least the emergency kit upstairs.`,
        'entretien-chauffage':
          'Stove, fireplace or space heater: risk of carbon monoxide poisoning. Have the appliances and their flues checked by a professional every year, before winter.',
        'ramonage-foyer':
          'Fireplace, insert or stove: say whether the fire is open or closed, and when the chimney was last swept, so that Kavelo reminds you of the next sweep.',
        'ramonage-date': (v) =>
          `${v.foyer === 'ferme' ? 'Closed fire (insert, stove)' : 'Open fireplace'}: no date for the last chimney sweep. Have the flue swept every year, before winter, and enter the date so that Kavelo reminds you of the next one.`,
        ramonage: (v) =>
          Number(v.jours) < 0
            ? `Chimney sweep overdue since ${String(v.prochain_date)} (last swept ${String(v.dernier_date)}): have the flue swept, then enter the new date.`
            : `Next chimney sweep due by ${String(v.prochain_date)} (last swept ${String(v.dernier_date)}): book a chimney sweep.`,
        'chaudiere-date':
          'Boiler: no date for the last service. Have it serviced by a professional every year, before winter, and enter the date so that Kavelo reminds you of the next one.',
        chaudiere: (v) =>
          Number(v.jours) < 0
            ? `Boiler service overdue since ${String(v.prochain_date)} (last serviced ${String(v.dernier_date)}): have it serviced, then enter the new date.`
            : `Next boiler service due by ${String(v.prochain_date)} (last serviced ${String(v.dernier_date)}): book a heating engineer.`,
        'groupe-electrogene':
          'Generator: run it outdoors only, never in a conservatory, the garage or the cellar (carbon monoxide).',
        'detecteur-fumee-niveaux':
          'A smoke alarm is fitted, but not on every level: one per lived-in level is advised, fixed high up.',
        'detecteur-fumee': 'No smoke alarm placed in the rooms: at least one, fixed high up, is compulsory in every home.',
        'detecteur-co':
          'Boiler, stove or fireplace with no carbon monoxide alarm in the home: this invisible, odourless gas can kill within a few hours.',
        extincteur: 'No fire extinguisher placed in the rooms: keep one within reach, near the kitchen.',
        pharmacie: 'No medicine cabinet placed in the rooms: keep a first aid kit at home that holds more than those of the bags.',
        'reperer-coupures':
          'Fuse box or water stop valve not placed yet: find them and show every adult how to turn them off.',
        'ordinateur-sans-onduleur':
          'Desktop computer with no UPS in the same room: at the slightest power cut it goes off at once, and work in progress can be lost, or the disk damaged. Plug it into a UPS, long enough to shut it down properly.',
        'objets-perimes': (v) =>
          `${String(v.n)} item(s) of the home are past the expiry date noted: replace them or have them serviced, then enter the new date.`,
        'objets-peremptions': (v) =>
          `${String(v.n)} item(s) of the home reach the expiry date noted within 30 days: plan to replace or service them.`,
        debroussaillement:
          'Woods or forest nearby: in towns classed at risk, clearing brush is compulsory for 50 m around buildings less than 200 m from woods. Ask at the town hall.',
        'corne-de-brume': 'Downstream of a large dam: learn to recognise the foghorn, the signal to leave at once for high ground.',
        ascenseur: (v) =>
          `Apartment on floor ${String(v.etage)} above the ground floor: when an alert is given, take the stairs, never the elevator.`,
        'alerte-seveso': (v) =>
          `Seveso site “${String(v.nom)}”, ${String(v.distance)} away: ask the town hall how the population is alerted (sirens, automatic phone calls) and have your number registered there.`,
        iode: 'Preventive iodine distribution zone: collect the tablets from a pharmacy. None is recorded in the supplies.',
        puits:
          "Domestic well or borehole: it must be declared at the town hall. Its water is only drunk after disinfection as the regional health agency's sheet says.",
        scenario: (v) => `Scenario to prepare: ${titreScenario(v.titre)}. ${String(v.raison)}.`,
        position: 'Enter the position of this place to compute its distance to nuclear facilities and Seveso sites.',
        'sites-risques':
          'The hazard sites of the map are not installed: the distance to nuclear facilities and Seveso sites is not computed.',
        membres: 'Add the members of the household to adapt the checklists, the reflexes and the autonomy figures.',
        bebe: 'Baby in the household: no infant formula or baby food jars in the supplies. Keep ready-to-use liquid first-age formula and baby food jars.',
        traitements: (v) =>
          `Ongoing treatments (${liste(v.traitements, (x) => `${String(x.prenom)}: ${String(x.traitement)}`, '; ')}): keep in the kit a supply of the daily treatments, the emergency medicines and a copy of the prescriptions.`,
        allergies: (v) =>
          `Allergies (${prenoms(v)}): prepare the medicines to take at the last minute if you evacuate, and write them on the bag.`,
        animaux: (v) =>
          `Pets (${prenoms(v)}): shelters sometimes refuse them. Plan where to keep them safe, and keep their health records.`,
        'nourriture-animaux': 'No pet food in the supplies: keep enough for at least 3 days, with their water.',
        'iode-enfants':
          'Children in the household: with pregnant or breastfeeding women, they are the ones radioactive iodine threatens most.',
        'plan-contact-hors-zone':
          'No out-of-area contact in the family plan: choose a trusted person who lives in another town, whom everyone will reach if the household is separated.',
        'plan-rendez-vous':
          'No meeting place in the family plan: ask the town hall for the planned assembly points and agree where the household will meet.',
        'plan-trajet':
          'Travel the way to a meeting place at least once to check that it can be used, and plan a backup route.',
        'plan-base-arriere':
          'No fallback base in the family plan: choose, away from the hazards of your town, a place where the household can stay several days, with a relative or in a second home.',
        'plans-crise': (v) =>
          `Where to go, which way, with what? No meeting place chosen for: ${liste(v.titres, (x) => titreScenario(x), ', ')}. Make the plan for each hazard.`,
        'plan-crise-menace': (v) =>
          `“${String(v.point)}”, chosen for “${titreScenario(v.titre)}”, is at risk: ${String(v.raison)}. Choose a place that is safer than home.`,
        sacs: (v) =>
          `No go-bag for ${prenoms(v)}: prepare one bag per person, stored where it can be grabbed quickly, near the front door for example.`,
        'sacs-incomplets': (v) =>
          `Incomplete bags, missing items: ${liste(v.sacs, (x) => `${String(x.manquants)} for ${String(x.prenom)}`, ', ')}.`,
        'sacs-verification': (v) =>
          `Bags to check (twice a year): ${prenoms(v)}. Check the expiry dates and change the batteries.`,
        eau: (v) =>
          `Water: ${String(v.stock)} stored for ${String(v.personnes)} person(s); at least ${String(v.besoin)} is needed (6 L per person).`,
        nourriture: 'No food in the supplies: keep long-life food that can be eaten without cooking (tins, dried fruit…).',
        trousse: 'No medicines in the supplies: keep a first aid kit (dressings, disinfectant, painkillers) and your usual medicines.',
        energie: 'Nothing in the power category: torch and spare batteries, battery radio, charged power bank.',
        hygiene: 'Nothing in the hygiene category: soap, hand sanitiser, masks, disposable tissues.',
        perimes: (v) => `${String(v.n)} expired item(s) in the supplies or the bags: to be replaced.`,
        peremptions: (v) => `${String(v.n)} item(s) expire within 30 days: use them first and plan their replacement.`,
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
