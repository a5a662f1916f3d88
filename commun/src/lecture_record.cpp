#include "lecture_record.hpp"

#include <limits>

namespace kavelo {

std::string texte_exception_json(const Json::exception& e) {
  std::string texte = e.what();
  if (!texte.empty() && texte.front() == '[') {
    const auto fin = texte.find("] ");
    if (fin != std::string::npos) texte.erase(0, fin + 2);
  }
  return texte;
}

void refuser_json(const std::string& texte) {
  throw Json::other_error::create(501, texte, nullptr);
}

std::string decrire_valeur_json(const Json& valeur) {
  switch (valeur.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return std::string("boolean `") + (valeur.get<bool>() ? "true" : "false") + "`";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return "integer `" + valeur.dump() + "`";
    case Json::value_t::number_float:
      return "floating point `" + json_compact(valeur) + "`";
    case Json::value_t::string:
      return "string " + json_compact(valeur);
    case Json::value_t::array:
      return "sequence";
    case Json::value_t::object:
      return "map";
    case Json::value_t::binary:
      return "byte array";
    case Json::value_t::discarded:
      break;
  }
  return "value";
}

void refuser_type_json(const Json& valeur, std::string_view attendu) {
  refuser_json("invalid type: " + decrire_valeur_json(valeur) + ", expected " +
               std::string(attendu));
}

std::int64_t lire_i64(const Json& valeur) {
  if (valeur.is_number_integer() && !valeur.is_number_unsigned()) return valeur.get<std::int64_t>();
  if (valeur.is_number_unsigned()) {
    const auto n = valeur.get<std::uint64_t>();
    if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      refuser_json("invalid value: integer `" + valeur.dump() + "`, expected i64");
    }
    return static_cast<std::int64_t>(n);
  }
  refuser_type_json(valeur, "i64");
}

std::uint64_t lire_u64(const Json& valeur) {
  if (valeur.is_number_unsigned()) return valeur.get<std::uint64_t>();
  if (valeur.is_number_integer()) {
    const auto n = valeur.get<std::int64_t>();
    if (n < 0) refuser_json("invalid value: integer `" + valeur.dump() + "`, expected u64");
    return static_cast<std::uint64_t>(n);
  }
  refuser_type_json(valeur, "u64");
}

double lire_f64(const Json& valeur) {
  if (valeur.is_number()) return valeur.get<double>();
  refuser_type_json(valeur, "f64");
}

bool lire_booleen(const Json& valeur) {
  if (valeur.is_boolean()) return valeur.get<bool>();
  refuser_type_json(valeur, "a boolean");
}

std::string lire_texte(const Json& valeur) {
  if (valeur.is_string()) return valeur.get<std::string>();
  refuser_type_json(valeur, "a string");
}

std::size_t lire_variante_json(const Json& valeur, std::span<const std::string_view> mots,
                               std::string_view attendu) {
  std::string mot;
  if (valeur.is_string()) {
    mot = valeur.get<std::string>();
  } else if (valeur.is_object() && valeur.size() == 1 && valeur.begin().value().is_null()) {
    mot = valeur.begin().key();
  } else {
    refuser_type_json(valeur, attendu);
  }
  for (std::size_t i = 0; i < mots.size(); ++i) {
    if (mots[i] == mot) return i;
  }
  std::string texte = "unknown variant `" + mot + "`, expected one of ";
  for (std::size_t i = 0; i < mots.size(); ++i) {
    if (i > 0) texte += ", ";
    texte += "`" + std::string(mots[i]) + "`";
  }
  refuser_json(texte);
}

LecteurRecord::LecteurRecord(const Json& valeur, std::string_view nom_record,
                             std::size_t nombre_champs, std::size_t minimum)
    : valeur_(valeur), nom_(nom_record), nombre_champs_(nombre_champs) {
  if (valeur.is_object()) return;
  if (!valeur.is_array()) refuser_type_json(valeur, "struct " + nom_);
  if (valeur.size() < minimum) {
    refuser_json("invalid length " + std::to_string(valeur.size()) + ", expected struct " + nom_ +
                 " with " + std::to_string(nombre_champs) + " elements");
  }
  if (valeur.size() > nombre_champs) {
    refuser_json("invalid length " + std::to_string(valeur.size()) +
                 ", expected fewer elements in array");
  }
}

const Json* LecteurRecord::suivant(std::string_view cle) {
  if (valeur_.is_object()) {
    const auto it = valeur_.find(cle);
    return it == valeur_.end() ? nullptr : &*it;
  }
  const std::size_t i = index_++;
  return i < valeur_.size() ? &valeur_[i] : nullptr;
}

void LecteurRecord::refuser_manquant(std::string_view cle) const {
  if (valeur_.is_object()) refuser_json("missing field `" + std::string(cle) + "`");
  refuser_json("invalid length " + std::to_string(valeur_.size()) + ", expected struct " + nom_ +
               " with " + std::to_string(nombre_champs_) + " elements");
}

}  // namespace kavelo
