#include "inventaire_objets/verification.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/colonnes.hpp"
#include "calendrier/dates.hpp"
#include "casse_unicode.hpp"
#include "lieux/json_habitation.hpp"
#include "nombres.hpp"
#include "objets/catalogue_genres.hpp"
#include "objets/regles_genres.hpp"
#include "objets/valeurs_genres.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur::objets {

namespace {

constexpr std::array<std::string_view, 72> kGenresElectriques = {"libre",
                                                                 "station",
                                                                 "panneau-pliant",
                                                                 "panneau-solaire",
                                                                 "batterie-domestique",
                                                                 "onduleur",
                                                                 "inverseur-source",
                                                                 "groupe-electrogene",
                                                                 "batterie-externe",
                                                                 "chargeur-telephone",
                                                                 "adaptateur-usb",
                                                                 "adaptateur-usb-c",
                                                                 "chargeur-solaire",
                                                                 "chargeur-manivelle",
                                                                 "chargeur-piles",
                                                                 "convertisseur-12v",
                                                                 "multiprise",
                                                                 "rallonge",
                                                                 "batterie-12v",
                                                                 "booster-batterie",
                                                                 "borne-recharge",
                                                                 "eolienne",
                                                                 "kit-solaire",
                                                                 "lampe-frontale",
                                                                 "lampe-torche",
                                                                 "lanterne",
                                                                 "lanterne-solaire",
                                                                 "lampe-dynamo",
                                                                 "sterilisateur-uv",
                                                                 "ventilateur",
                                                                 "concentrateur-oxygene",
                                                                 "appareil-ppc",
                                                                 "camera-surveillance",
                                                                 "eclairage-detection",
                                                                 "alarme-autonome",
                                                                 "lampe-stroboscopique",
                                                                 "vision-nocturne",
                                                                 "pompe-relevage",
                                                                 "ordinateur-portable",
                                                                 "ordinateur-fixe",
                                                                 "telephone-secours",
                                                                 "telephone-satellite",
                                                                 "smartphone-kavelo",
                                                                 "pack-radio-kavelo",
                                                                 "noeud-lora",
                                                                 "gps-randonnee",
                                                                 "box-internet",
                                                                 "routeur-local",
                                                                 "radio",
                                                                 "recepteur-ondes-courtes",
                                                                 "radio-cb",
                                                                 "radio-amateur",
                                                                 "talkie-walkie",
                                                                 "megaphone",
                                                                 "liseuse",
                                                                 "visseuse",
                                                                 "tronconneuse",
                                                                 "sterilisateur-bocaux",
                                                                 "machine-sous-vide",
                                                                 "deshydrateur",
                                                                 "refrigerateur",
                                                                 "congelateur",
                                                                 "four",
                                                                 "plaque-induction",
                                                                 "lave-linge",
                                                                 "lave-vaisselle",
                                                                 "seche-linge",
                                                                 "ballon-eau-chaude",
                                                                 "radiateur-electrique",
                                                                 "climatiseur",
                                                                 "pompe-a-chaleur",
                                                                 "chaudiere"};

constexpr std::array<std::string_view, 16> kGenresContenants = {
    "libre",          "cachette",         "sac-a-dos",         "tube-cache",
    "coffre-fort",    "fut-etanche",      "coffre-armes",      "porte-cartes",
    "sacs-etanches",  "malle-securite",   "coffre-enterre",    "boite-a-outils",
    "caisse-etanche", "caisse-rangement", "caisse-metallique", "etageres-reserves"};

constexpr std::array<std::string_view, 9> kGenresACle = {
    "libre",       "cadenas",      "antivol",        "serrure",       "coffre-fort",
    "boite-a-cle", "coffre-armes", "coffre-enterre", "malle-securite"};

constexpr std::array<std::string_view, 3> kGenresToit = {"eolienne", "antenne-radio",
                                                         "antenne-lora"};

template <std::size_t N>
bool parmi(const std::array<std::string_view, N>& liste, std::string_view cle) {
  return std::find(liste.begin(), liste.end(), cle) != liste.end();
}

bool chiffres(std::string_view t, std::size_t debut, std::size_t n) {
  for (std::size_t i = debut; i < debut + n; ++i) {
    if (t[i] < '0' || t[i] > '9') return false;
  }
  return true;
}

// Digits at the places of YYYY-MM-DD, month 1 to 12, day 1 to 31.
bool forme_date(std::string_view t) {
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return false;
  if (!chiffres(t, 0, 4) || !chiffres(t, 5, 2) || !chiffres(t, 8, 2)) return false;
  const int mois = (t[5] - '0') * 10 + (t[6] - '0');
  const int jour = (t[8] - '0') * 10 + (t[9] - '0');
  return mois >= 1 && mois <= 12 && jour >= 1 && jour <= 31;
}

bool dans(std::optional<double> v, double min, double max, bool min_exclu) {
  if (!v) return true;
  if (!std::isfinite(*v)) return false;
  return (min_exclu ? *v > min : *v >= min) && *v <= max;
}

}  // namespace

bool genre_electrique(std::string_view genre) {
  return parmi(kGenresElectriques, genre);
}
bool genre_contenant(std::string_view genre) {
  return parmi(kGenresContenants, genre);
}
bool genre_a_cle(std::string_view genre) {
  return parmi(kGenresACle, genre);
}

std::optional<double> puissance_retenue(std::optional<double> puissance, std::string_view genre) {
  return puissance && genre_electrique(genre) ? puissance : std::nullopt;
}

std::string texte_quantite(double quantite) {
  return texte_reel(quantite);
}

Resultat<std::optional<std::string>> date_facultative(const std::optional<std::string>& date,
                                                      bool futur_permis, std::string_view libelle,
                                                      std::string_view label) {
  if (!date) return std::optional<std::string>{};
  const std::string_view rogne = rogner_blancs(*date);
  if (rogne.empty()) return std::optional<std::string>{};
  const auto jour = forme_date(rogne) ? jours_depuis_date(rogne) : std::nullopt;
  if (!jour) {
    return echec(Refus{std::string(libelle) + " : date invalide (" + std::string(rogne) + ").",
                       std::string(label) + ": invalid date (" + std::string(rogne) + ")."});
  }
  if (!futur_permis && *jour > aujourdhui_en_jours() + 1) {
    return echec(Refus{std::string(libelle) + " : la date est à venir.",
                       std::string(label) + ": the date is in the future."});
  }
  return std::optional<std::string>(std::string(rogne));
}

Resultat<std::vector<Piece>> lire_pieces_habitation(Base& base, std::int64_t habitation_id) {
  auto requete = base.preparer("SELECT pieces FROM habitations WHERE id = ?1");
  if (!requete) return echec(std::move(requete.error()));
  auto ligne = requete->lier(1, habitation_id).pas();
  if (!ligne) return echec(std::move(ligne.error()));
  if (!*ligne) return echec(Refus{"Lieu d'habitation introuvable.", "Place not found."});
  auto texte = colonnes::texte(*requete, 0);
  if (!texte) return echec(std::move(texte.error()));
  return decoder_pieces(*texte).value_or(std::vector<Piece>{});
}

Resultat<void> verifier_piece_du_lieu(Base& base, std::int64_t habitation_id,
                                      std::string_view piece_uid) {
  auto pieces = lire_pieces_habitation(base, habitation_id);
  if (!pieces) return echec(std::move(pieces.error()));
  if (piece_uid.empty() || piece_uid == "toit") return {};
  for (const auto& p : *pieces) {
    if (p.uid == piece_uid) return {};
  }
  return echec(Refus{"Cette pièce n'existe plus dans ce lieu.",
                     "This room no longer exists in this place."});
}

Resultat<void> verifier_emplacement_objet(Base& base, std::int64_t habitation_id,
                                          std::string_view piece_uid, std::string_view genre) {
  if (piece_uid == "toit" && !parmi(kGenresToit, genre)) {
    return echec(
        Refus{"Cet objet ne se pose pas sur le toit.", "This item does not go on the roof."});
  }
  return verifier_piece_du_lieu(base, habitation_id, piece_uid);
}

Resultat<Objet> verifier_objet(Base& base, const Objet& entree) {
  Objet o = entree;
  if (o.genre != "libre" && entree_catalogue(o.genre) == nullptr) {
    return echec(Erreur("genre d'objet inconnu : " + o.genre));
  }
  KAVELO_ESSAYER(verifier_emplacement_objet(base, o.habitation_id, o.piece_uid, o.genre));
  KAVELO_LIRE(o.nom, texte_borne(o.nom, 80, "Nom", "Name"));
  if (o.genre == "libre" && o.nom.empty()) {
    return echec(Refus{"Donnez un nom à l'objet.", "Give the item a name."});
  }
  if (!std::isfinite(o.quantite) || o.quantite <= 0 || o.quantite > 1'000'000) {
    const std::string q = texte_quantite(o.quantite);
    return echec(Refus{"Quantité invalide : " + q, "Invalid quantity: " + q});
  }
  const bool position_valide =
      o.x ? (o.y && *o.x >= 0 && *o.x <= 1 && *o.y >= 0 && *o.y <= 1) : !o.y.has_value();
  if (!position_valide) return echec(Erreur("place d'objet hors de la pièce"));

  std::vector<std::string> etiquettes;
  std::vector<std::string> plis;
  for (const auto& e : o.etiquettes) {
    std::string t;
    KAVELO_LIRE(t, texte_borne(e, 30, "Étiquette", "Tag"));
    if (t.empty()) continue;
    std::string pli = minuscules_unicode(t);
    if (std::find(plis.begin(), plis.end(), pli) != plis.end()) continue;
    plis.push_back(std::move(pli));
    etiquettes.push_back(std::move(t));
  }
  if (etiquettes.size() > 20) return echec(Refus{"20 étiquettes au plus.", "At most 20 tags."});
  o.etiquettes = std::move(etiquettes);

  o.format = std::string(rogner_blancs(o.format));
  if (!o.format.empty()) {
    const ValeursGenre* valeurs = valeurs_genre(o.genre);
    if (valeurs == nullptr || format_du_genre(*valeurs, o.format) == nullptr) {
      return echec(Erreur("format inconnu pour " + o.genre + " : " + o.format));
    }
  }
  if (!dans(o.poids_g, 0, 10'000'000, true))
    return echec(Refus{"Poids unitaire invalide.", "Invalid unit weight."});
  if (!dans(o.kcal, 0, 1'000'000, false))
    return echec(Refus{"Calories invalides.", "Invalid calories."});
  if (o.entretien_mois && (*o.entretien_mois < 1 || *o.entretien_mois > 600))
    return echec(
        Refus{"Délai d'entretien : de 1 à 600 mois.", "Maintenance interval: 1 to 600 months."});
  if (!dans(o.montant, 0, 1'000'000'000, false))
    return echec(Refus{"Montant invalide.", "Invalid amount."});
  if (!dans(o.remplissage, 0, 100, false))
    return echec(Refus{"Niveau : de 0 à 100 %.", "Level: 0 to 100%."});
  o.etat_achat = std::string(rogner_blancs(o.etat_achat));
  if (!o.etat_achat.empty() && o.etat_achat != "neuf" && o.etat_achat != "occasion") {
    return echec(Erreur("état d'achat inconnu : " + o.etat_achat));
  }
  if (o.garantie_mois && (*o.garantie_mois < 0 || *o.garantie_mois > 600))
    return echec(Refus{"Garantie : de 0 à 600 mois.", "Warranty: 0 to 600 months."});
  if (!dans(o.prix, 0, 1'000'000'000, false))
    return echec(Refus{"Prix d'achat invalide.", "Invalid purchase price."});
  if (!dans(o.puissance_w, 0, 100'000, true))
    return echec(Refus{"Puissance : jusqu'à 100 000 W.", "Power: up to 100,000 W."});
  if (!dans(o.longueur_m, 0, 1'000, true))
    return echec(Refus{"Longueur : jusqu'à 1 000 m.", "Length: up to 1,000 m."});
  if (!dans(o.section_mm2, 0, 50, true))
    return echec(Refus{"Section : jusqu'à 50 mm².", "Cross-section: up to 50 mm²."});
  if (!dans(o.volume_l, 0, 1'000'000, true))
    return echec(Refus{"Contenance invalide.", "Invalid capacity."});

  const bool achete = genre_achete(o.genre);
  if (!achete) {
    o.etat_achat.clear();
    o.prix.reset();
    o.vendeur.clear();
  }
  if (!genre_materiel(o.genre)) o.garantie_mois.reset();
  if (!genre_pese(o.genre)) o.poids_g.reset();
  o.puissance_w = puissance_retenue(o.puissance_w, o.genre);
  if (o.genre != "rallonge") {
    o.longueur_m.reset();
    o.section_mm2.reset();
  }
  if (o.genre != "argent-liquide") o.montant.reset();
  if (!genre_vrac(o.genre) || (o.remplissage && *o.remplissage >= 100)) o.remplissage.reset();

  if (achete) KAVELO_LIRE(o.vendeur, texte_borne(o.vendeur, 80, "Vendeur", "Seller"));
  KAVELO_LIRE(o.notice, texte_borne(o.notice, 80, "Notice", "Manual"));
  KAVELO_LIRE(o.entretien_le,
              date_facultative(o.entretien_le, false, "Dernier entretien", "Last maintenance"));
  KAVELO_LIRE(o.notes, texte_borne(o.notes, 2000, "Notes", "Notes"));
  KAVELO_LIRE(o.marque, texte_borne(o.marque, 80, "Marque", "Brand"));
  KAVELO_LIRE(o.modele, texte_borne(o.modele, 80, "Modèle", "Model"));
  KAVELO_LIRE(o.numero_serie, texte_borne(o.numero_serie, 80, "Numéro de série", "Serial number"));
  KAVELO_LIRE(o.acquis_le, date_facultative(o.acquis_le, false, "Date d'achat", "Purchase date"));
  if (!achete) o.acquis_le.reset();
  KAVELO_LIRE(o.mis_en_service_le, date_facultative(o.mis_en_service_le, false, "Mise en service",
                                                    "Date put into service"));
  KAVELO_LIRE(o.peremption, date_facultative(o.peremption, true, "Péremption", "Expiry date"));
  return o;
}

}  // namespace kavelo::moteur::objets
