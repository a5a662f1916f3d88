#include "lecture_json.hpp"

#include "lecture_record.hpp"

namespace kavelo::lecture {

namespace {

// A repeated key is stored as "\xFF<n>\xFF<key>": 0xFF never occurs in UTF-8,
// and the parser only lets valid UTF-8 through, so no real key looks like it.
constexpr char kMarque = '\xFF';

std::optional<std::string_view> cle_repetee(std::string_view cle) {
  if (cle.empty() || cle.front() != kMarque) return std::nullopt;
  const auto fin = cle.find(kMarque, 1);
  if (fin == std::string_view::npos) return std::nullopt;
  return cle.substr(fin + 1);
}

// Builds the value from the parser's events, keeping repeated keys apart and
// stopping past the nesting limit.
class Constructeur {
 public:
  explicit Constructeur(std::size_t profondeur_max) : profondeur_max_(profondeur_max) {}

  bool null() { return placer(nullptr); }
  bool boolean(bool v) { return placer(v); }
  bool number_integer(Json::number_integer_t v) { return placer(v); }
  bool number_unsigned(Json::number_unsigned_t v) { return placer(v); }
  bool number_float(Json::number_float_t v, const std::string&) { return placer(v); }
  bool string(std::string& v) { return placer(std::move(v)); }
  bool binary(Json::binary_t&) { return false; }
  bool start_object(std::size_t) { return ouvrir(Json::object()); }
  bool end_object() { return fermer(); }
  bool start_array(std::size_t) { return ouvrir(Json::array()); }
  bool end_array() { return fermer(); }
  bool key(std::string& cle) {
    if (pile_.back()->contains(cle)) {
      cle_ = std::string(1, kMarque) + std::to_string(++repetitions_) + kMarque + cle;
    } else {
      cle_ = std::move(cle);
    }
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
    return false;
  }

  Json resultat() && { return std::move(racine_); }

 private:
  Json* inserer(Json valeur) {
    if (pile_.empty()) {
      racine_ = std::move(valeur);
      return &racine_;
    }
    Json& haut = *pile_.back();
    if (haut.is_array()) {
      haut.push_back(std::move(valeur));
      return &haut.back();
    }
    return &(haut[cle_] = std::move(valeur));
  }
  bool placer(Json valeur) {
    inserer(std::move(valeur));
    return true;
  }
  bool ouvrir(Json vide) {
    if (pile_.size() >= profondeur_max_) return false;
    pile_.push_back(inserer(std::move(vide)));
    return true;
  }
  bool fermer() {
    pile_.pop_back();
    return true;
  }

  std::size_t profondeur_max_;
  Json racine_;
  std::vector<Json*> pile_;
  std::string cle_;
  std::size_t repetitions_ = 0;
};

}  // namespace

std::string ErreurLecture::texte() const {
  return chemin.empty() ? message : chemin + ": " + message;
}

std::optional<Json> analyser_strict(std::span<const std::uint8_t> texte,
                                    std::size_t profondeur_max) {
  // The parser would skip a byte-order mark; a file that starts with one is not JSON here.
  if (texte.size() >= 3 && texte[0] == 0xEF && texte[1] == 0xBB && texte[2] == 0xBF) {
    return std::nullopt;
  }
  Constructeur constructeur(profondeur_max);
  try {
    if (!Json::sax_parse(texte.begin(), texte.end(), &constructeur)) return std::nullopt;
  } catch (const Json::exception&) {
    return std::nullopt;
  }
  return std::move(constructeur).resultat();
}

std::string decrire(const Json& v) {
  return decrire_valeur_json(v);
}

std::unexpected<ErreurLecture> type_invalide(const Json& trouve, std::string_view attendu) {
  return refus("invalid type: " + decrire(trouve) + ", expected " + std::string(attendu));
}

Lu<void> lire(const Json& v, bool& cible) {
  if (!v.is_boolean()) return type_invalide(v, "a boolean");
  cible = v.get<bool>();
  return {};
}

Lu<void> lire(const Json& v, std::string& cible) {
  if (!v.is_string()) return type_invalide(v, "a string");
  cible = v.get<std::string>();
  return {};
}

Lu<void> lire(const Json& v, double& cible) {
  if (!v.is_number()) return type_invalide(v, "a number");
  cible = v.get<double>();
  return {};
}

Lu<void> lire(const Json& v, float& cible) {
  if (!v.is_number()) return type_invalide(v, "a number");
  // The nearest single-precision value; beyond its range, an infinity (which
  // the settings refuse before saving).
  static_assert(std::numeric_limits<float>::is_iec559);
  const float f = static_cast<float>(v.get<double>());
  cible = f;
  return {};
}

Lu<void> lire(const Json& v, std::vector<std::string>& cible) {
  if (!v.is_array()) return type_invalide(v, "a sequence");
  std::vector<std::string> textes;
  textes.reserve(v.size());
  for (const Json& element : v) {
    if (!element.is_string()) return type_invalide(element, "a string");
    textes.push_back(element.get<std::string>());
  }
  cible = std::move(textes);
  return {};
}

namespace detail {

std::string liste_mots(std::span<const std::string_view> mots) {
  std::string texte;
  for (std::size_t i = 0; i < mots.size(); ++i) {
    if (i > 0) texte += ", ";
    texte += "`" + std::string(mots[i]) + "`";
  }
  return texte;
}

}  // namespace detail

namespace {

Lu<void> lire_membre(const Membre& m, const Json& valeur) {
  auto lu = m.lire(valeur);
  if (!lu) {
    auto erreur = std::move(lu.error());
    erreur.chemin =
        erreur.chemin.empty() ? std::string(m.cle) : std::string(m.cle) + "." + erreur.chemin;
    return std::unexpected(std::move(erreur));
  }
  return {};
}

}  // namespace

Lu<void> lire_struct(const Json& v, std::string_view nom, std::span<const Membre> membres) {
  if (v.is_object()) {
    for (const auto& [cle, valeur] : v.items()) {
      const auto repetee = cle_repetee(cle);
      const std::string_view nom_membre = repetee ? *repetee : std::string_view(cle);
      for (const Membre& m : membres) {
        if (m.cle != nom_membre) continue;
        if (repetee) return refus("duplicate field `" + std::string(m.cle) + "`");
        auto lu = lire_membre(m, valeur);
        if (!lu) return lu;
        break;
      }
    }
    return {};
  }
  if (v.is_array()) {
    if (v.size() > membres.size()) {
      return refus("invalid length " + std::to_string(v.size()) +
                   ", expected fewer elements in array");
    }
    for (std::size_t i = 0; i < v.size(); ++i) {
      auto lu = lire_membre(membres[i], v[i]);
      if (!lu) return lu;
    }
    return {};
  }
  return type_invalide(v, "struct " + std::string(nom));
}

}  // namespace kavelo::lecture
