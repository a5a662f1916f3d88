#pragma once
// The preparation catalogues as their reference tables give them, kept apart
// from the program's own data so that a test can hold one against the other:
// scenarios (id, title, summary), exposures (id, label) and, per scenario,
// the task keys by phase with their condition in parentheses.

#include <string_view>

namespace kavelo::moteur::test_catalogue {

inline constexpr std::string_view kTablesAttendues = R"tsv(scenario	fr	socle	Socle commun	Kit d'urgence, alerte, coupures, mise à l'abri et évacuation : valable pour tous les risques.
scenario	fr	coupure	Crise majeure et coupures prolongées	Électricité, chauffage, eau, réseaux et approvisionnement perturbés pendant plusieurs jours.
scenario	fr	inondation	Inondation	Crue, ruissellement ou submersion.
scenario	fr	submersion	Submersion marine et tsunami	La mer envahit les côtes basses quand une tempête la pousse, surtout par grande marée, ou sous les vagues d'un tsunami.
scenario	fr	feu-foret	Feu de forêt	Incendie de bois, de forêt ou de végétation proche du logement.
scenario	fr	seisme	Séisme	Secousses, puis risque d'effondrement et de tsunami sur les côtes.
scenario	fr	mouvement-terrain	Mouvement de terrain	Glissement, éboulement, coulée de boue, effondrement d'une cavité, ou sol argileux qui fissure les maisons.
scenario	fr	tempete	Tempête et orages	Vents violents, chutes d'arbres et de lignes électriques.
scenario	fr	ouragan	Cyclone	Vents violents, pluies diluviennes, houle et submersion des côtes : aux Antilles de juin à novembre, à La Réunion et à Mayotte de novembre à avril.
scenario	fr	chaleur	Canicule	Fortes chaleurs de jour comme de nuit pendant plusieurs jours, dangereuses surtout pour les personnes âgées, les bébés et les malades.
scenario	fr	tempete-hivernale	Grand froid, neige et verglas	Froid intense, neige ou verglas : se chauffer sans s'intoxiquer, éviter la route, veiller sur les personnes fragiles.
scenario	fr	avalanche	Avalanche	Coulée de neige qui peut atteindre les routes et les habitations des vallées de montagne, et isoler une vallée plusieurs jours.
scenario	fr	volcan	Éruption volcanique	Cendres, gaz, coulées de lave ou de boue autour des volcans actifs d'outre-mer.
scenario	fr	nucleaire	Accident nucléaire	Rejet radioactif d'une installation nucléaire.
scenario	fr	industriel	Accident industriel ou de transport de matières dangereuses	Nuage toxique, explosion ou incendie d'un site ou d'un camion-citerne.
scenario	fr	barrage	Rupture de barrage	Onde de submersion en aval d'un grand barrage.
scenario	fr	pandemie	Épidémie	Grippe, COVID-19 ou autre maladie contagieuse.
scenario	fr	conflit	Conflit armé ou menace grave	Actes hostiles, sabotages, cyberattaques ou désinformation : alerte, coupures et pénuries de longue durée.
scenario	fr	violences-urbaines	Violences urbaines et troubles graves à l'ordre public	Incendies, dégradations et pillages pendant plusieurs nuits : couvre-feu, transports et commerces fermés.
scenario	us	socle	Common core	Emergency kit, alerts, family plan, shelter, and evacuation: applies to every hazard.
scenario	us	coupure	Major crisis and long outages	Power, heat, water, networks, and supplies disrupted for several days, including a grid failure in winter.
scenario	us	inondation	Floods and flash floods	River flooding, flash floods, and coastal flooding.
scenario	us	ouragan	Hurricane and storm surge	Hurricane-force winds, storm surge, and flooding along the coast and inland.
scenario	us	tornade	Tornado	Violently rotating winds from a thunderstorm, often with little warning.
scenario	us	tempete	Thunderstorms, lightning, and high winds	Lightning, strong winds, hail, and falling trees and power lines.
scenario	us	tempete-hivernale	Winter storm and extreme cold	Snow, ice, and dangerous cold, with a risk of hypothermia, frostbite, and loss of heat.
scenario	us	chaleur	Extreme heat	Dangerous heat and humidity, with a risk of heat exhaustion and heat stroke.
scenario	us	feu-foret	Wildfire	Fire in forests, grasslands, or brush near homes, and the smoke it sends over a wide area.
scenario	us	seisme	Earthquake	Sudden shaking, then aftershocks, damaged buildings, and a tsunami risk on the coast.
scenario	us	tsunami	Tsunami	Series of ocean waves that floods the coast after an earthquake or another disturbance.
scenario	us	volcan	Volcano	Eruption, ashfall, and fast-moving flows in the valleys that lead away from a volcano.
scenario	us	nucleaire	Nuclear power plant emergency	Release of radioactive material from a nuclear power plant.
scenario	us	industriel	Chemical or hazardous materials incident	Chemical release from a plant, a pipeline, a train, or a truck.
scenario	us	pandemie	Pandemic or disease outbreak	Flu, COVID-19, or another contagious disease.
scenario	us	conflit	Attack or other serious threat	Attack in a public place, explosion, nuclear explosion, or cyberattack.
scenario	us	violences-urbaines	Civil unrest	Violence, fires, and disruption in the streets for several days: stay informed, stay home, protect your household from fire.
scenario	us	meteo-espace	Space weather	Solar storms that can disrupt the power grid, satellites, GPS, and communications over a wide area.
scenario	uk	socle	Common core	Emergency kit, alerts, household plan, shelter and evacuation: applies to every hazard.
scenario	uk	coupure	Major crisis and long outages	Power, heating, water, phone networks and supplies disrupted for several days, up to a national power outage.
scenario	uk	inondation	Flooding	Flooding from rivers, the sea, surface water and groundwater.
scenario	uk	tempete	Storms, high winds and thunderstorms	Strong winds, falling trees and power lines, coastal flooding and lightning.
scenario	uk	tempete-hivernale	Cold weather, snow and ice	Cold homes, snow and ice, with a risk of hypothermia, falls and disrupted travel.
scenario	uk	chaleur	Hot weather and heatwaves	Dangerous heat, with a risk of heat exhaustion and heatstroke.
scenario	uk	secheresse	Drought and water restrictions	Low rainfall, hosepipe bans and pressure on water supplies, often with hot weather.
scenario	uk	feu-foret	Wildfire	Fire on moorland, heathland, grassland or woodland near homes, and its smoke.
scenario	uk	nucleaire	Nuclear emergency	Release of radioactive material from a nuclear site.
scenario	uk	industriel	Chemical incident	Release of a hazardous substance from an industrial site or during transport.
scenario	uk	pandemie	Infectious disease outbreak	Flu, COVID-19 or another infectious disease spreading in the community.
scenario	uk	conflit	Terrorist attack and other serious threats	Attack in a public place, and cyber attacks on your accounts and devices.
exposition	fr	inondation	Zone inondable
exposition	fr	submersion	Côte basse exposée à la submersion marine ou au tsunami
exposition	fr	feu-foret	Bois ou forêt à proximité
exposition	fr	seisme	Zone de sismicité moyenne ou forte
exposition	fr	mouvement-terrain	Zone de mouvement de terrain, de cavité ou d'argiles
exposition	fr	avalanche	Zone exposée aux avalanches
exposition	fr	ouragan	Outre-mer exposé aux cyclones
exposition	fr	volcan	Près d'un volcan actif d'outre-mer
exposition	fr	barrage	En aval d'un grand barrage
exposition	fr	industriel	Site industriel à risque (Seveso) à proximité
exposition	fr	nucleaire	Commune dans un plan particulier d'intervention nucléaire
exposition	us	inondation	Flood zone on the FEMA flood map
exposition	us	ouragan	Hurricane evacuation zone or storm surge area
exposition	us	feu-foret	Forest, grassland, or brush nearby
exposition	us	seisme	Area of higher earthquake risk
exposition	us	tsunami	Tsunami hazard or evacuation zone
exposition	us	volcan	Near an active volcano or in a valley leading from one
exposition	us	industriel	Chemical plant, pipeline, or hazardous materials route nearby
exposition	us	nucleaire	Within the emergency planning zone of a nuclear power plant
exposition	uk	inondation	Flood risk area on the flood maps
exposition	uk	feu-foret	Moorland, heathland, grassland or woodland nearby
exposition	uk	industriel	Industrial site, main road or railway line nearby
exposition	uk	nucleaire	Within the Detailed Emergency Planning Zone of a nuclear site
taches	fr	socle	36	12	6	avant kit, kit-verification, eau, papiers, argent, radio, talkies, radio-lora, signal, risques, coupures, lieu-abri, lieu-evacuation, point-contact, numeros, carte-urgence, proches, dix-minutes, enfants-role (enfants), seul (seul), registre (vulnerables), aide-evacuation (mobilite-reduite), appareil-medical (sante-electrique), sans-voiture (sans-voiture), secourisme, photos-biens, signalement, lunettes-cles, assurances, automates, sac-choix, trousse-secours, sac-voiture, bebe (bebe), traitements (traitements), animaux (animaux); pendant ecouter, couper, ecole (enfants), telephone, ascenseur (appartement), abri, evacuation, medicaments-specifiques (traitements), animaux-abri (animaux), rumeurs, nouvelles-proches, calme-enfants (enfants); apres retour, gaz, dangers, sinistre, moral, escroqueries
taches	fr	coupure	10	11	1	avant nourriture, eclairage, chaleur, energie, pastilles, cuisson, voisinage, discretion, entretien-chauffage (combustion), puits (puits); pendant groupe-dehors (groupe-electrogene), cuisson-chauffage, appoint (combustion), malaise-co (combustion-ou-groupe), baignoire, eau-puits (puits), eau-douteuse, messages, rechaud-dehors, verrouiller, intrusion; apres aliments
taches	fr	inondation	5	5	1	avant refuge, vanne, itineraire, vigilance, kit-hauteur (sous-sol); pendant voiture, sous-sol, reseaux, berges, ordre; apres secher
taches	fr	feu-foret	2	3	0	avant calfeutrage, debroussaillement; pendant abri, fumees, linge
taches	fr	seisme	2	3	3	avant abris, vannes; pendant secousses, sortie, voiture; apres effondrement, tsunami, couper
taches	fr	tempete	1	2	0	avant vigilance; pendant batiment, fermer
taches	fr	chaleur	6	9	0	avant vigilance, lieux-frais, occulter, traitements (traitements), registre (vulnerables), nouvelles; pendant boire, rafraichir, volets, efforts, visites, voiture, enfants (enfants), animaux (animaux), coup-de-chaleur
taches	fr	tempete-hivernale	8	12	0	avant vigilance, entretien-chauffage (combustion), calfeutrer, canalisations, deneigement, pneus, kit-voiture, registre (vulnerables); pendant couches, chauffer, jamais-cuisson, multiprise, manger, visites, toiture, route, bloque, animaux (animaux), hypothermie, gelures
taches	fr	ouragan	6	8	4	avant alertes, toiture, elagage, reserve, hebergement, vaccins; pendant preparatifs, arrimer, animaux (animaux), rivage, abri-solide, rester, oeil, toit; apres sortir, eau, moustiques, leptospirose
taches	fr	avalanche	4	4	0	avant zones, vigilance, isolement, materiel; pendant piece, fermetures, victime, emporte
taches	fr	volcan	3	9	0	avant zones, niveaux, masques; pendant cendres, dehors, citerne, rouler, toit, gaz, fermetures, lahar, evacuer
taches	fr	submersion	4	6	0	avant exposition, refuge, point-haut, vigilance; pendant bord-de-mer, evacuer, etage, signes-tsunami, a-pied, vagues
taches	fr	mouvement-terrain	4	4	2	avant georisques, cavite, argiles, signes; pendant glissement, eboulement, affaissement, route; apres batiment, catastrophe
taches	fr	nucleaire	3	3	0	avant iode, rangement-iode, calfeutrage; pendant abri, vehicule, prefet
taches	fr	industriel	1	4	0	avant piece; pendant abri, fenetres, flamme, vehicule
taches	fr	barrage	2	1	0	avant corne, points-hauts; pendant evacuer
taches	fr	pandemie	1	3	0	avant materiel; pendant mains, mouchoirs, aerer
taches	fr	conflit	6	5	0	avant reserve, papier, comptes, piece, carburant, engagement; pendant alerte, consignes, verifier, positions, objet-suspect
taches	fr	violences-urbaines	5	7	1	avant quelques-jours, detecteurs, consignes-immeuble (appartement), assurances, adolescents (enfants); pendant rester, couvre-feu, fermer, biens, feu-proche, feu-immeuble (appartement), trajets; apres plainte
taches	us	socle	40	10	7	avant kit, kit-verification, eau, papiers, assurances, argent, radio, radio-same, radios-foyer, talkies-pratique, radio-lora, signal, risques, automates, veille-alerte, coupures, lieu-abri, lieu-evacuation, point-contact, points-rencontre, numeros, carte-urgence, exercice, proches, secourisme, secourisme-enfants (enfants), photos-biens, signalement, sac-choix, trousse-secours, trousse-contenu, sac-voiture, bebe (bebe), traitements (traitements), animaux (animaux), plan-ecole (enfants), reseau-soutien (vulnerables), seul (seul), appareil-medical (sante-electrique), sans-voiture (sans-voiture); pendant evaluer, ecouter, telephone, abri, evacuation, depart, couper, voisins, refuge-public, animaux-abri (animaux); apres retour, inspection, gaz, dangers, sinistre, escroqueries, detresse
taches	us	coupure	10	11	3	avant nourriture, eclairage, chaleur, energie, appareils-medicaux (traitements), detecteur-co, entretien-chauffage (combustion), cuisson, voisinage, discretion; pendant groupe-dehors (groupe-electrogene), groupe-usage (groupe-electrogene), cuisson-chauffage, rechaud-dehors, appoint, malaise-co (combustion-ou-groupe), eau-robinet, eau-douteuse, frigo, verrouiller, intrusion; apres aliments, medicaments-froid (traitements), puits (puits)
taches	us	inondation	5	5	6	avant refuge, itineraire, vigilance, assurance-inondation, kit-hauteur (sous-sol); pendant ordre, voiture, berges, sous-sol, hauteur; apres eaux, electricite, secher, aliments, puits (puits), puits-desinfection (puits)
taches	us	ouragan	5	5	4	avant zone, vigilance, onde-tempete, maison, volets; pendant evacuer, abri-vent, oeil, vent-extreme, grenier; apres routes, lampe, groupe (groupe-electrogene), nettoyage
taches	us	tornade	6	5	3	avant vigilance, signes, sirenes, piece, mobile-home, exercice; pendant veille, abri, tete, dehors, voiture; apres piege, lignes, nettoyage
taches	us	tempete	3	4	3	avant vigilance, arbres, recharger; pendant batiment, interieur, baignade, dehors; apres attendre, lignes, previsions
taches	us	tempete-hivernale	4	10	0	avant vigilance, isolation, chauffage-secours, voiture; pendant rester, voiture-bloquee, effort, nourrisson (bebe), garder-chaleur, canalisations, relogement, hypothermie, hypothermie-gestes, engelures
taches	us	chaleur	4	9	0	avant vigilance, lieux-frais, logement, medicaments (traitements); pendant climatisation, ventilateur, boire, vetements, vehicule, proches, animaux (animaux), epuisement, coup-de-chaleur
taches	us	feu-foret	6	4	4	avant itineraires, debroussaillement, eau-exterieure, piece-air, masques, documents; pendant evacuer, piege, fumees, climatisation; apres eau, cendres, nettoyage, aliments
taches	us	seisme	3	6	5	avant exercice, fixer, assurance; pendant secousses, interieur, lit, dehors, voiture, ascenseur (appartement); apres repliques, effondrement, piege, tsunami, etincelles
taches	us	tsunami	5	6	3	avant zone, signes, vigilance, lieu-sur, itineraires; pendant seisme, evacuer, plage, hors-zone, dans-eau, rester; apres annulation, batiments, eaux
taches	us	volcan	5	6	3	avant risque, notifications, plan, masques, assurance; pendant evacuer, vallees, lahar, cendres-abri, cendres-dehors, conduite; apres rester, toit, nettoyage
taches	us	nucleaire	5	6	3	avant zone, alerte, iode, vetements, plans-lieux; pendant ecouter, abri, fermer, prefet, iode-limites, animaux (animaux); apres decontamination, aliments, animaux-dehors (animaux)
taches	us	industriel	3	8	3	avant piece, ventilation, renseignement; pendant ecouter, abri, calfeutrer, evacuer, interieur-contamine, respirer, dehors, vehicule; apres sortie, decontamination, soins
taches	us	pandemie	4	7	2	avant materiel, fermetures, vaccins, assurance-sante; pendant consignes, mains, mouchoirs, surfaces, masque, exposition, information; apres habitudes, bilan
taches	us	conflit	4	7	3	avant signaler, sorties, piece, comptes; pendant fuir, se-cacher, forces-ordre, explosion, alerte, rester-abri, cyberattaque; apres consignes, banque, sante-mentale
taches	us	violences-urbaines	3	6	3	avant detecteurs, plan-incendie, assurances; pendant rester, rassemblement, s-eloigner, forces-ordre, feu-logement, feu-piege; apres apres-incendie, inventaire, soutien
taches	us	meteo-espace	5	3	2	avant coupure, services, reservoir, batteries, medicaments-froid (traitements); pendant economiser, consignes, telephone; apres aliments, congelateur
taches	uk	socle	32	8	4	avant kit, kit-verification, eau, papiers, argent, radio, talkies, radio-lora, signal, risques, automates, registre-prioritaire, coupures, lieu-abri, lieu-evacuation, point-contact, points-rencontre, numeros, carte-urgence, proches, secourisme, photos-biens, sac-choix, trousse-secours, sac-voiture, bebe (bebe), traitements (traitements), animaux (animaux), plan-ecole (enfants), plan-personnel (vulnerables), appareil-medical (sante-electrique), aidants (mobilite-reduite); pendant alerte, ecouter, telephone, abri, evacuation, voisins, sur-place, animaux-abri (animaux); apres retour, sinistre, relogement, soutien
taches	uk	coupure	10	13	3	avant nourriture, eclairage, chaleur, energie, appareils-medicaux (traitements), telephone-fixe, detecteur-co, entretien-chauffage (combustion), delestage, cartes; pendant signaler, appareils, lignes, garder-chaleur, cuisson-chauffage, groupe-dehors (groupe-electrogene), malaise-co (combustion-ou-groupe), frigo, ordre-aliments, eau-robinet, boire, eau-douteuse, lait-infantile (bebe); apres aliments, eau-trouble, puits (puits)
taches	uk	inondation	8	6	5	avant inscription, refuge, plan, kit-inondation, objets, vigilance, assurance-inondation, kit-hauteur (sous-sol); pendant coupures, mettre-a-l-abri, ordre, voiture, eaux, hauteur; apres retour, mains, assurance, aliments, eau
taches	uk	tempete	6	5	2	avant vigilance, objets, recharger, fenetres, vehicules, cheminee; pendant interieur, dehors, lignes, orage, orage-dehors; apres cables, voisins
taches	uk	tempete-hivernale	5	8	0	avant vigilance, appareils, canalisations, reserves, voiture; pendant chauffer, couches, bouger, rester, glace, proches, hypothermie, hypothermie-gestes
taches	uk	chaleur	4	8	0	avant vigilance, logement, symptomes, medicaments (traitements); pendant boire, soleil, fraicheur, ventilateur, vehicule, proches, epuisement, coup-de-chaleur
taches	uk	secheresse	3	5	0	avant economiser, notifications, recuperer; pendant restrictions, boire, hygiene, baignade, signaler
taches	uk	feu-foret	4	4	0	avant debroussaillement, plan, prevention, interdiction; pendant s-eloigner, appeler, pas-intervenir, fumees
taches	uk	nucleaire	3	7	2	avant zone, iode, reserves; pendant abri, fermer, ecouter, ne-pas-partir, prefet, enfants (enfants), animaux (animaux); apres decontamination, aliments
taches	uk	industriel	1	4	0	avant risques; pendant abri, retirer, rincer, vetements-colles
taches	uk	pandemie	2	4	0	avant vaccins, materiel; pendant mains, mouchoirs, surfaces, isolement
taches	uk	conflit	3	4	1	avant signaler, comptes, papier; pendant fuir, se-cacher, alerter, cyberattaque; apres soutien)tsv";

}  // namespace kavelo::moteur::test_catalogue
