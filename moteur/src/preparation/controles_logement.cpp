#include "preparation/controles_logement.hpp"

#include <algorithm>
#include <set>

#include "calendrier/dates.hpp"
#include "objets/catalogue_genres.hpp"
#include "plan_crise/couches_risque.hpp"
#include "preparation/mots_cles.hpp"

namespace kavelo::moteur {

namespace {

using GenreAction = ActionRecommandation::Genre;
using N = NiveauRecommandation;

const std::string& selon(Territoire t, const std::string& fr, const std::string& uk,
                         const std::string& us) {
  return t == Territoire::France ? fr : t == Territoire::RoyaumeUni ? uk : us;
}

// Every home check is about the place.
Recommandation point(std::string cle, std::string texte, N niveau,
                     std::optional<ReferenceSource> source,
                     std::optional<ActionRecommandation> action, Json valeurs = nullptr) {
  return recommandation(std::move(cle), std::move(texte), niveau, ThemeRecommandation::Lieu,
                        std::move(source), std::move(action), std::move(valeurs));
}

const ActionRecommandation kLieu{GenreAction::Lieu, std::nullopt};

bool une_piece_a(std::span<const Piece> pieces, std::string_view equipement) {
  return std::any_of(pieces.begin(), pieces.end(), [&](const Piece& p) {
    return std::find(p.equipements.begin(), p.equipements.end(), equipement) != p.equipements.end();
  });
}

bool a_equipement(const Piece& p, std::string_view equipement) {
  return std::find(p.equipements.begin(), p.equipements.end(), equipement) != p.equipements.end();
}

// The due point of the chimney sweep or the boiler service.
Recommandation point_echeance(const ContexteLogement& c, std::string cle, const Echeance& e,
                              const std::optional<std::string>& dernier,
                              const std::string (&retard)[2], const std::string (&proche)[2]) {
  const Territoire t = c.catalogue.territoire;
  const bool en_retard = e.jours_restants < 0;
  const std::string& modele = (en_retard ? retard : proche)[t == Territoire::France ? 0 : 1];
  Json valeurs = Json::object();
  valeurs["prochain"] = e.prochain;
  valeurs["dernier"] = dernier.value_or("");
  valeurs["jours"] = e.jours_restants;
  return point(std::move(cle),
               remplir(modele, {date_locale(t, e.prochain), date_locale(t, dernier.value_or(""))}),
               en_retard ? N::Prioritaire : N::Conseille, source_guide(c.catalogue, 9), kLieu,
               std::move(valeurs));
}

}  // namespace

std::vector<std::int64_t> niveaux_sans_detecteur(Territoire territoire,
                                                 std::span<const Piece> pieces) {
  const std::int64_t plus_bas = territoire == Territoire::France ? 0 : -1;
  std::set<std::int64_t> niveaux;
  for (const Piece& p : pieces) {
    if (!p.dependance && !p.combles && p.niveau >= plus_bas) niveaux.insert(p.niveau);
  }
  for (const Piece& p : pieces) {
    if (!p.dependance && a_equipement(p, "detecteur-fumee")) niveaux.erase(p.niveau);
  }
  return {niveaux.begin(), niveaux.end()};
}

std::vector<Recommandation> points_logement(const ContexteLogement& c) {
  std::vector<Recommandation> points;
  const Territoire t = c.catalogue.territoire;
  const Habitation& h = c.habitation;
  const auto guide = [&](std::int64_t page) { return source_guide(c.catalogue, page); };

  if (c.inondable && !h.espace_refuge && !tache_faite(c.taches, "inondation", "refuge")) {
    points.push_back(point(
        "refuge",
        selon(t,
              "Zone inondable sans espace refuge en hauteur : prévoyez un étage, une mezzanine ou "
              "un voisin chez qui monter, que les secours puissent atteindre par l'extérieur.",
              "Flood zone with no refuge upstairs: plan where you could move people, pets and "
              "valuables, ideally a room upstairs with a window that could be an escape route.",
              "Flood zone with no refuge upstairs: plan where you would go to a higher level, "
              "never into a closed attic where rising water could trap you."),
        N::Prioritaire, guide(10), kLieu));
  }
  if (c.inondable && h.role == "principal") {
    std::int64_t n = 0;
    for (const ArticleStock& a : c.stocks) {
      if (a.quantite > 0 &&
          mentionne_un_des_mots(a.emplacement, {"cave", "sous-sol", "basement", "cellar"})) {
        ++n;
      }
    }
    if (n > 0) {
      Json v = Json::object();
      v["n"] = n;
      points.push_back(point(
          "reserves-sous-sol",
          remplir(selon(t,
                        "{} article(s) des réserves à la cave ou au sous-sol, où il ne faut pas "
                        "descendre pendant une inondation : montez au moins le kit d'urgence à "
                        "l'étage.",
                        "{} supply item(s) stored in a cellar or basement: move them, and at least "
                        "the emergency kit, upstairs or to a high place.",
                        "{} supply item(s) stored in the basement, where you must stay out during "
                        "a flood: move food and at least the emergency kit to a higher place."),
                  {std::to_string(n)}),
          N::Prioritaire, guide(10), ActionRecommandation{GenreAction::Stocks, std::nullopt}, std::move(v)));
    }
  }
  if (h.chauffage_combustion && !tache_faite(c.taches, "coupure", "entretien-chauffage")) {
    points.push_back(point(
        "entretien-chauffage",
        selon(t,
              "Poêle, cheminée ou chauffage d'appoint : risque d'intoxication au monoxyde de "
              "carbone. Faites contrôler les appareils et leurs conduits par un professionnel "
              "chaque année, avant l'hiver.",
              "Stove, fireplace or other fuel-burning heater: carbon monoxide risk. Have "
              "appliances serviced regularly by a registered engineer, have chimneys and flues "
              "swept at least once a year, and fit an audible carbon monoxide alarm.",
              "Stove, fireplace, or fuel-burning heater: carbon monoxide risk. Have your heating "
              "system and chimney checked by a qualified technician every year, and install a "
              "battery-operated carbon monoxide detector."),
        N::Prioritaire, guide(9), action_scenario(c.choisis, "coupure")));
  }

  // Chimney sweep.
  const bool foyer_connu = h.foyer_chauffage == "ferme" || h.foyer_chauffage == "ouvert";
  if (h.chauffage_combustion && foyer_connu && !c.ramonage) {
    const bool ferme = h.foyer_chauffage == "ferme";
    const std::string genre = t == Territoire::France ? (ferme ? "Foyer fermé (insert, poêle)"
                                                               : "Cheminée à foyer ouvert")
                              : t == Territoire::RoyaumeUni
                                  ? (ferme ? "Closed appliance (wood burner, stove)" : "Open fire")
                                  : (ferme ? "Closed appliance (insert, stove)" : "Open fireplace");
    const std::string texte =
        t == Territoire::France
            ? remplir(
                  "{} : date du dernier ramonage non renseignée. Faites ramoner le conduit "
                  "chaque année, avant l'hiver, et notez la date pour que Kavelo vous rappelle "
                  "le suivant.",
                  {genre})
            : remplir(
                  "{}: no date for the last chimney sweep. Have the chimney swept every year, "
                  "before winter, and enter the date so {}.",
                  {genre, t == Territoire::RoyaumeUni ? "that Kavelo reminds you of the next one"
                                                      : "Kavelo can remind you of the next one"});
    Json v = Json::object();
    v["foyer"] = h.foyer_chauffage;
    points.push_back(point("ramonage-date", texte, N::Conseille, guide(9), kLieu, std::move(v)));
  } else if (h.chauffage_combustion && h.foyer_chauffage.empty()) {
    points.push_back(point(
        "ramonage-foyer",
        selon(t,
              "Cheminée, insert ou poêle : précisez si le foyer est ouvert ou fermé, et la date du "
              "dernier ramonage, pour que Kavelo vous rappelle le suivant.",
              "Fireplace, wood burner or stove: say whether it is an open fire or a closed "
              "appliance, and when the chimney was last swept, so that Kavelo reminds you of the "
              "next sweep.",
              "Fireplace, insert, or stove: say whether it is an open fireplace or a closed "
              "appliance, and when the chimney was last swept, so Kavelo can remind you of the "
              "next sweep."),
        N::Conseille, guide(9), kLieu));
  }
  if (c.ramonage && c.ramonage->jours_restants <= 30) {
    static const std::string retard[2] = {
        "Ramonage en retard depuis le {} (dernier le {}) : faites ramoner le conduit, puis notez "
        "la nouvelle date.",
        "Chimney sweep overdue since {} (last swept {}): have the chimney swept, then enter the "
        "new date."};
    static const std::string proche[2] = {
        "Prochain ramonage à faire avant le {} (dernier le {}) : prenez rendez-vous avec un "
        "ramoneur.",
        "Next chimney sweep due by {} (last swept {}): book a chimney sweep."};
    points.push_back(point_echeance(c, "ramonage", *c.ramonage, h.ramonage_le, retard, proche));
  }

  // Boiler and generator.
  if (!h.chaudiere.empty() && !c.entretien_chaudiere) {
    Json v = Json::object();
    v["chaudiere"] = h.chaudiere;
    points.push_back(point(
        "chaudiere-date",
        selon(t,
              "Chaudière : date du dernier entretien non renseignée. Faites-la entretenir par un "
              "professionnel chaque année, avant l'hiver, et notez la date pour que Kavelo vous "
              "rappelle le suivant.",
              "Boiler: no date for the last service. Have it serviced by a registered engineer "
              "every year, before winter, and enter the date so that Kavelo reminds you of the "
              "next one.",
              "Furnace or boiler: no date for the last service. Have it serviced by a qualified "
              "technician every year, before winter, and enter the date so Kavelo can remind you "
              "of the next one."),
        N::Conseille, guide(9), kLieu, std::move(v)));
  } else if (c.entretien_chaudiere && c.entretien_chaudiere->jours_restants <= 30) {
    static const std::string retard[2] = {
        "Entretien de la chaudière en retard depuis le {} (dernier le {}) : faites-la "
        "entretenir, puis notez la nouvelle date.",
        "Boiler service overdue since {} (last serviced {}): have it serviced, then enter the "
        "new date."};
    static const std::string proche[2] = {
        "Prochain entretien de la chaudière avant le {} (dernier le {}) : prenez rendez-vous "
        "avec un chauffagiste.",
        "Next boiler service due by {} (last serviced {}): book a heating engineer."};
    points.push_back(point_echeance(c, "chaudiere", *c.entretien_chaudiere,
                                    h.entretien_chaudiere_le, retard, proche));
  }
  if (h.groupe_electrogene) {
    points.push_back(point(
        "groupe-electrogene",
        selon(t,
              "Groupe électrogène : à faire tourner dehors uniquement, jamais dans la véranda, le "
              "garage ou la cave (monoxyde de carbone).",
              "Generator: place it outdoors only, at least 6 metres (20 feet) away, with the "
              "exhaust facing away from windows and doors (carbon monoxide).",
              "Generator: run it outdoors only, never inside your home, basement, or garage, and "
              "at least 20 feet (about 6 meters) from windows, doors, and vents (carbon "
              "monoxide)."),
        N::Conseille, guide(9), std::nullopt));
  }

  // The rooms' equipment.
  const auto& pieces = h.pieces;
  if (pieces.empty()) return points;
  if (une_piece_a(pieces, "detecteur-fumee")) {
    const auto niveaux = niveaux_sans_detecteur(t, pieces);
    if (!niveaux.empty()) {
      Json v = Json::object();
      v["niveaux"] = niveaux;
      points.push_back(point(
          "detecteur-fumee-niveaux",
          selon(t,
                "Un détecteur de fumée est en place, mais pas à chaque niveau : un par niveau "
                "habité est préconisé, fixé en hauteur.",
                "A smoke alarm is fitted, but not on every floor: fit one on every floor, on the "
                "ceiling.",
                "A smoke alarm is installed, but not on every level: install one on every level "
                "of your home."),
          N::Conseille,
          t == Territoire::France ? std::nullopt
                                  : std::optional(guide(t == Territoire::RoyaumeUni ? 12 : 33)),
          kLieu, std::move(v)));
    }
  } else {
    points.push_back(point(
        "detecteur-fumee",
        selon(t,
              "Aucun détecteur de fumée placé dans les pièces : au moins un, fixé en hauteur, est "
              "obligatoire dans tous les logements.",
              "No smoke alarm in any room: fit one on every floor and test it every month.",
              "No smoke alarm in any room: install one on every level of your home, including the "
              "basement."),
        N::Prioritaire, guide(t == Territoire::RoyaumeUni ? 12 : 33), kLieu));
  }
  if ((h.chauffage_combustion || !h.chaudiere.empty() || une_piece_a(pieces, "poele")) &&
      !une_piece_a(pieces, "detecteur-co")) {
    points.push_back(point(
        "detecteur-co",
        selon(t,
              "Chaudière, poêle ou cheminée sans détecteur de monoxyde de carbone dans le "
              "logement : ce gaz invisible et sans odeur peut tuer en quelques heures.",
              "Boiler, stove or fireplace with no carbon monoxide alarm in the home: fit an "
              "audible alarm that meets British or European Standards.",
              "Furnace, stove, or fireplace with no carbon monoxide detector in the home: install "
              "battery-operated detectors near every sleeping area and on every level."),
        N::Prioritaire, guide(9), kLieu));
  }
  const std::string anglais_extincteur =
      "No fire extinguisher in any room: keep one within reach, near the kitchen.";
  if (!une_piece_a(pieces, "extincteur")) {
    points.push_back(point("extincteur",
                           selon(t,
                                 "Aucun extincteur placé dans les pièces : gardez-en un à portée "
                                 "de main, près de la cuisine.",
                                 anglais_extincteur, anglais_extincteur),
                           N::Conseille, std::nullopt, kLieu));
  }
  const std::string anglais_pharmacie =
      "No first aid cabinet in any room: keep a fuller first aid kit at home than the ones in "
      "the bags.";
  if (!une_piece_a(pieces, "pharmacie")) {
    points.push_back(point("pharmacie",
                           selon(t,
                                 "Aucune armoire à pharmacie placée dans les pièces : gardez à la "
                                 "maison une trousse plus fournie que celles des sacs.",
                                 anglais_pharmacie, anglais_pharmacie),
                           N::Conseille, guide(29), kLieu));
  }
  std::vector<std::string> manquants;
  for (const char* k : {"tableau-electrique", "vanne-eau"}) {
    if (!une_piece_a(pieces, k)) manquants.emplace_back(k);
  }
  if (!manquants.empty()) {
    const std::string anglais =
        "Electrical panel or main water valve not placed yet: find them and show every adult how "
        "to shut them off.";
    Json v = Json::object();
    v["manquants"] = manquants;
    points.push_back(point("reperer-coupures",
                           selon(t,
                                 "Tableau électrique ou vanne d'arrivée d'eau pas encore placés : "
                                 "repérez-les et montrez à chaque adulte comment les fermer.",
                                 anglais, anglais),
                           N::Conseille, guide(19), kLieu, std::move(v)));
  }
  std::vector<std::string> sans_onduleur;
  for (const Piece& p : pieces) {
    if (a_equipement(p, "ordinateur-fixe") && !a_equipement(p, "onduleur")) {
      sans_onduleur.push_back(p.uid);
    }
  }
  if (!sans_onduleur.empty()) {
    const std::string anglais =
        "Desktop computer with no UPS in the same room: the slightest power cut shuts it down at "
        "once, losing unsaved work or even damaging the drive. Plug it into a UPS so you have "
        "time to shut it down properly.";
    Json v = Json::object();
    v["pieces"] = sans_onduleur;
    points.push_back(point(
        "ordinateur-sans-onduleur",
        selon(t,
              "Ordinateur fixe sans onduleur dans la même pièce : à la moindre coupure, il "
              "s'éteint d'un coup, et le travail en cours peut être perdu, voire le disque abîmé. "
              "Branchez-le sur un onduleur, le temps de l'arrêter proprement.",
              anglais, anglais),
        N::Conseille, t == Territoire::France ? std::optional(guide(23)) : std::nullopt, kLieu,
        std::move(v)));
  }
  return points;
}

std::vector<Recommandation> points_logement_suite(const ContexteLogement& c) {
  std::vector<Recommandation> points;
  const Territoire t = c.catalogue.territoire;
  const Habitation& h = c.habitation;
  const auto guide = [&](std::int64_t page) { return source_guide(c.catalogue, page); };

  std::vector<const objets::Objet*> perimes, bientot;
  for (const objets::Objet& o : c.objets) {
    if (!o.peremption || o.peremption->size() < 10) continue;
    const auto jour = jours_depuis_date(std::string_view(*o.peremption).substr(0, 10));
    if (!jour) continue;
    if (*jour < c.aujourdhui) {
      perimes.push_back(&o);
    } else if (*jour < c.aujourdhui + 31) {
      bientot.push_back(&o);
    }
  }
  const auto valeurs_objets = [](const std::vector<const objets::Objet*>& liste) {
    Json v = Json::object();
    v["n"] = liste.size();
    Json objets = Json::array();
    for (const objets::Objet* o : liste) {
      objets.push_back(Json{{"genre", o->genre}, {"nom", o->nom}, {"piece", o->piece_uid}});
    }
    v["objets"] = std::move(objets);
    return v;
  };
  const std::string anglais_perimes =
      "{} item(s) in your home are past the expiry date you entered: replace or service them, "
      "then enter the new date.";
  if (!perimes.empty()) {
    const bool securite = std::any_of(perimes.begin(), perimes.end(), [](const objets::Objet* o) {
      const objets::EntreeCatalogue* e = objets::entree_catalogue(o->genre);
      return e != nullptr && e->famille == "securite";
    });
    points.push_back(point(
        "objets-perimes",
        remplir(selon(t,
                      "{} objet(s) du logement ont dépassé la date de péremption notée : "
                      "remplacez-les ou faites-les réviser, puis notez la nouvelle date.",
                      anglais_perimes, anglais_perimes),
                {std::to_string(perimes.size())}),
        securite ? N::Prioritaire : N::Conseille, std::nullopt, kLieu, valeurs_objets(perimes)));
  }
  const std::string anglais_bientot =
      "{} item(s) in your home reach the expiry date you entered within 30 days: plan to replace "
      "or service them.";
  if (!bientot.empty()) {
    points.push_back(point(
        "objets-peremptions",
        remplir(selon(t,
                      "{} objet(s) du logement arrivent dans les 30 jours à la date de péremption "
                      "notée : prévoyez leur remplacement ou leur révision.",
                      anglais_bientot, anglais_bientot),
                {std::to_string(bientot.size())}),
        N::Conseille, std::nullopt, kLieu, valeurs_objets(bientot)));
  }
  if (h.logement == "appartement" && h.etage > 0) {
    // "1er", never "1e", for the first floor.
    const std::string etage = std::to_string(h.etage) + (h.etage == 1 ? "er" : "e");
    const std::string texte =
        t == Territoire::France
            ? "Appartement au " + etage +
                  " étage : en cas d'alerte, prenez l'escalier, jamais l'ascenseur."
        : t == Territoire::RoyaumeUni
            ? remplir("Flat on floor {}: in an emergency, take the stairs, never the lift.",
                      {std::to_string(h.etage)})
            : remplir(
                  "Apartment on floor {}: in an emergency, take the stairs, never the "
                  "elevator.",
                  {std::to_string(h.etage)});
    Json v = Json::object();
    v["etage"] = h.etage;
    points.push_back(point("ascenseur", texte, N::Info, guide(t == Territoire::France ? 20 : 12),
                           std::nullopt, std::move(v)));
  }
  const auto declare = [&](std::string_view exposition) {
    return std::find(h.expositions.begin(), h.expositions.end(), exposition) != h.expositions.end();
  };
  if ((declare("feu-foret") || c.zone_feu) &&
      !tache_faite(c.taches, "feu-foret", "debroussaillement")) {
    points.push_back(point(
        "debroussaillement",
        selon(t,
              "Bois ou forêt à proximité : dans les communes classées à risque, le "
              "débroussaillement est obligatoire sur 50 m autour des constructions situées à "
              "moins de 200 m des bois. Renseignez-vous en mairie.",
              "Woodland, heath, or moorland nearby: clear a 10 metre area around all sides of "
              "your home of flammable material such as trees, shrubs, woodpiles, dead leaves, and "
              "fallen branches.",
              "Forest, grassland, or brush nearby: keep a zone free of leaves, debris, and "
              "flammable materials for at least 30 feet (about 9 meters) around the house, and "
              "thin the vegetation out to 100 feet (about 30 meters)."),
        N::Conseille,
        t == Territoire::France ? ReferenceSource{"code-forestier-feu-cueillette", "Code forestier",
                                                  std::nullopt, "L134-6"}
                                : guide(11),
        action_scenario(c.choisis, "feu-foret")));
  }
  if (declare("barrage") && !tache_faite(c.taches, "barrage", "corne")) {
    points.push_back(point(
        "corne-de-brume",
        "En aval d'un grand barrage : apprenez à reconnaître la corne de "
        "brume, signal qu'il faut partir aussitôt vers les points hauts.",
        N::Conseille,
        ReferenceSource{"kavelo-preparation", "Kavelo, fiches de préparation", 22, std::nullopt},
        action_scenario(c.choisis, "barrage")));
  }
  if (h.puits && !tache_faite(c.taches, "coupure", "puits")) {
    points.push_back(point(
        "puits",
        selon(t,
              "Puits ou forage domestique : il doit être déclaré en mairie. Son eau ne se boit "
              "qu'après désinfection selon la fiche de l'ARS.",
              "Private water supply (well, borehole, or spring): after flooding, check it has not "
              "been affected before you use it, and avoid all use while in doubt.",
              "Private well: if it has been flooded, disinfect and test the water before you "
              "drink it, and ask your state or local health department for advice."),
        N::Info,
        t == Territoire::France
            ? ReferenceSource{"cgct-puits-forages", "Code général des collectivités territoriales",
                              std::nullopt, "L2224-9"}
            : guide(3),
        action_scenario(c.choisis, "coupure")));
  }
  return points;
}

}  // namespace kavelo::moteur
