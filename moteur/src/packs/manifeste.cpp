#include "packs/manifeste.hpp"

#include <cstddef>
#include <iterator>
#include <limits>
#include <optional>
#include <set>

#include "lecture_record.hpp"
#include "packs/fichiers_paquet.hpp"
#include "packs/refus_paquet.hpp"
#include "packs/refus_telechargement.hpp"

namespace kavelo::moteur::packs {

namespace fs = std::filesystem;

void to_json(Json& j, const FichierPaquet& f) {
  j = Json::object();
  j["chemin"] = f.chemin;
  j["octets"] = f.octets;
  j["sha256"] = f.sha256;
}

void to_json(Json& j, const Manifeste& m) {
  j = Json::object();
  j["format"] = m.format;
  j["nom"] = m.nom;
  j["version"] = m.version;
  j["publie_le"] = m.publie_le;
  j["notes"] = m.notes;
  j["fichiers"] = m.fichiers;
}

namespace {

// A byte iterator that counts what the JSON library has read, so that a
// fault found by the reader is placed in the text.
class CurseurManifeste {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  CurseurManifeste() = default;
  CurseurManifeste(const char* p, const char* debut, std::size_t* lus) : p_(p), debut_(debut), lus_(lus) {}
  reference operator*() const { return *p_; }
  CurseurManifeste& operator++() {
    ++p_;
    *lus_ = static_cast<std::size_t>(p_ - debut_);
    return *this;
  }
  CurseurManifeste operator++(int) {
    CurseurManifeste avant = *this;
    ++*this;
    return avant;
  }
  bool operator==(const CurseurManifeste& autre) const { return p_ == autre.p_; }

 private:
  const char* p_ = nullptr;
  const char* debut_ = nullptr;
  std::size_t* lus_ = nullptr;
};

// Where the reading stands, as the JSON library places its own faults:
// lines from 1, the column as the bytes read on that line.
std::string position_manifeste(std::string_view texte, std::size_t lus) {
  const std::string_view lu = texte.substr(0, std::min(lus, texte.size()));
  std::size_t ligne = 1;
  for (char c : lu) ligne += c == '\n' ? 1 : 0;
  const std::size_t saut = lu.rfind('\n');
  const std::size_t colonne = saut == std::string_view::npos ? lu.size() : lu.size() - saut - 1;
  return " at line " + std::to_string(ligne) + ", column " + std::to_string(colonne);
}

enum class ChampManifeste { format, nom, version, publie_le, notes, fichiers, inconnu };
enum class ChampFichier { chemin, octets, sha256, inconnu };

ChampManifeste champ_manifeste(std::string_view cle) {
  if (cle == "format") return ChampManifeste::format;
  if (cle == "nom") return ChampManifeste::nom;
  if (cle == "version") return ChampManifeste::version;
  if (cle == "publie_le") return ChampManifeste::publie_le;
  if (cle == "notes") return ChampManifeste::notes;
  if (cle == "fichiers") return ChampManifeste::fichiers;
  return ChampManifeste::inconnu;
}

ChampFichier champ_fichier(std::string_view cle) {
  if (cle == "chemin") return ChampFichier::chemin;
  if (cle == "octets") return ChampFichier::octets;
  if (cle == "sha256") return ChampFichier::sha256;
  return ChampFichier::inconnu;
}

// The reading as a stream of events, so that memory and stack stay bounded
// whatever the text holds: the library's event parser keeps its nesting on a
// heap stack of one bit per level, and skipped values are only counted.
class LecteurManifeste final : public nlohmann::json_sax<Json> {
 public:
  LecteurManifeste(std::string_view texte, const std::size_t& lus) : texte_(texte), lus_(lus) {}

  std::optional<std::string> erreur;
  Manifeste manifeste;

  bool null() override { return scalaire(Json(nullptr)); }
  bool boolean(bool v) override { return scalaire(Json(v)); }
  bool number_integer(number_integer_t v) override { return scalaire(Json(v)); }
  bool number_unsigned(number_unsigned_t v) override { return scalaire(Json(v)); }
  bool number_float(number_float_t v, const string_t&) override { return scalaire(Json(v)); }
  bool string(string_t& v) override { return scalaire(Json(std::move(v))); }
  bool binary(binary_t&) override { return refuser("invalid type: byte array"); }

  bool start_object(std::size_t) override {
    if (!entrer()) return false;
    if (saut_ > 0) return ++saut_, true;
    switch (lieu_) {
      case Lieu::debut:
        lieu_ = Lieu::cle_manifeste;
        return true;
      case Lieu::valeur_manifeste:
        if (champ_ == ChampManifeste::inconnu) return saut_ = 1, true;
        return type_attendu(Json::object());
      case Lieu::element_fichiers:
        fichier_ = FichierPaquet{};
        vus_fichier_.clear();
        lieu_ = Lieu::cle_fichier;
        return true;
      case Lieu::valeur_fichier:
        if (champ_fichier_ == ChampFichier::inconnu) return saut_ = 1, true;
        return type_attendu(Json::object());
      default:
        return refuser("invalid type: map");
    }
  }

  bool key(string_t& cle) override {
    if (saut_ > 0) return true;
    if (lieu_ == Lieu::cle_manifeste) {
      if (!vus_manifeste_.insert(cle).second) return refuser("duplicate field `" + cle + "`");
      champ_ = champ_manifeste(cle);
      lieu_ = Lieu::valeur_manifeste;
      return true;
    }
    if (lieu_ == Lieu::cle_fichier) {
      if (!vus_fichier_.insert(cle).second) return refuser("duplicate field `" + cle + "`");
      champ_fichier_ = champ_fichier(cle);
      lieu_ = Lieu::valeur_fichier;
      return true;
    }
    return refuser("unexpected key `" + cle + "`");
  }

  bool end_object() override {
    --profondeur_;
    if (saut_ > 0) return sortir_saut();
    if (lieu_ == Lieu::cle_fichier) {
      for (const char* cle : {"chemin", "octets", "sha256"}) {
        if (!vus_fichier_.contains(cle)) return refuser(std::string("missing field `") + cle + "`");
      }
      manifeste.fichiers.push_back(std::move(fichier_));
      lieu_ = Lieu::element_fichiers;
      return true;
    }
    if (lieu_ == Lieu::cle_manifeste) {
      for (const char* cle : {"format", "nom", "version", "fichiers"}) {
        if (!vus_manifeste_.contains(cle)) return refuser(std::string("missing field `") + cle + "`");
      }
      lieu_ = Lieu::fin;
      return true;
    }
    return refuser("unexpected end of object");
  }

  bool start_array(std::size_t) override {
    if (!entrer()) return false;
    if (saut_ > 0) return ++saut_, true;
    if (lieu_ == Lieu::valeur_manifeste) {
      if (champ_ == ChampManifeste::inconnu) return saut_ = 1, true;
      if (champ_ != ChampManifeste::fichiers) return type_attendu(Json::array());
      lieu_ = Lieu::element_fichiers;
      return true;
    }
    if (lieu_ == Lieu::valeur_fichier && champ_fichier_ == ChampFichier::inconnu) return saut_ = 1, true;
    if (lieu_ == Lieu::valeur_fichier) return type_attendu(Json::array());
    if (lieu_ == Lieu::element_fichiers) return refuser("invalid type: sequence, expected a file entry");
    return refuser("invalid type: sequence, expected a manifest object");
  }

  bool end_array() override {
    --profondeur_;
    if (saut_ > 0) return sortir_saut();
    if (lieu_ == Lieu::element_fichiers) {
      lieu_ = Lieu::cle_manifeste;
      return true;
    }
    return refuser("unexpected end of sequence");
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    if (!erreur) erreur = texte_exception_json(e);
    return false;
  }

 private:
  enum class Lieu { debut, cle_manifeste, valeur_manifeste, element_fichiers, cle_fichier, valeur_fichier, fin };

  bool refuser(std::string texte) {
    if (!erreur) erreur = std::move(texte) + position_manifeste(texte_, lus_);
    return false;
  }

  bool type_attendu(const Json& trouve) {
    return refuser("invalid type: " + decrire_valeur_json(trouve) + ", expected " + attendu());
  }

  std::string attendu() const {
    if (lieu_ == Lieu::valeur_manifeste) {
      switch (champ_) {
        case ChampManifeste::format:
          return "an integer from 0 to 4294967295";
        case ChampManifeste::fichiers:
          return "a sequence of file entries";
        default:
          return "a string";
      }
    }
    if (champ_fichier_ == ChampFichier::octets) return "an integer from 0 to 18446744073709551615";
    return "a string";
  }

  bool entrer() {
    if (++profondeur_ > kProfondeurMaxManifeste) return refuser("recursion limit exceeded");
    return true;
  }

  bool sortir_saut() {
    if (--saut_ == 0) valeur_lue();
    return true;
  }

  // After a value of the manifest or of a file entry, the next key.
  void valeur_lue() {
    if (lieu_ == Lieu::valeur_manifeste) lieu_ = Lieu::cle_manifeste;
    else if (lieu_ == Lieu::valeur_fichier) lieu_ = Lieu::cle_fichier;
  }

  bool scalaire(Json v) {
    if (saut_ > 0) return true;
    if (lieu_ == Lieu::valeur_manifeste) {
      if (!ranger_manifeste(v)) return false;
      lieu_ = Lieu::cle_manifeste;
      return true;
    }
    if (lieu_ == Lieu::valeur_fichier) {
      if (!ranger_fichier(v)) return false;
      lieu_ = Lieu::cle_fichier;
      return true;
    }
    if (lieu_ == Lieu::element_fichiers) {
      return refuser("invalid type: " + decrire_valeur_json(v) + ", expected a file entry");
    }
    return refuser("invalid type: " + decrire_valeur_json(v) + ", expected a manifest object");
  }

  bool entier(const Json& v, std::uint64_t maximum, std::uint64_t& cible) {
    if (v.is_number_unsigned()) {
      const auto n = v.get<std::uint64_t>();
      if (n > maximum) return refuser("invalid value: " + decrire_valeur_json(v) + ", expected " + attendu());
      cible = n;
      return true;
    }
    if (v.is_number_integer()) {
      return refuser("invalid value: " + decrire_valeur_json(v) + ", expected " + attendu());
    }
    return type_attendu(v);
  }

  bool texte(const Json& v, std::string& cible) {
    if (!v.is_string()) return type_attendu(v);
    cible = v.get<std::string>();
    return true;
  }

  bool ranger_manifeste(const Json& v) {
    switch (champ_) {
      case ChampManifeste::format: {
        std::uint64_t n = 0;
        if (!entier(v, std::numeric_limits<std::uint32_t>::max(), n)) return false;
        manifeste.format = static_cast<std::uint32_t>(n);
        return true;
      }
      case ChampManifeste::nom:
        return texte(v, manifeste.nom);
      case ChampManifeste::version:
        return texte(v, manifeste.version);
      case ChampManifeste::publie_le:
        return texte(v, manifeste.publie_le);
      case ChampManifeste::notes:
        return texte(v, manifeste.notes);
      case ChampManifeste::fichiers:
        return type_attendu(v);
      case ChampManifeste::inconnu:
        return true;
    }
    return true;
  }

  bool ranger_fichier(const Json& v) {
    switch (champ_fichier_) {
      case ChampFichier::chemin:
        return texte(v, fichier_.chemin);
      case ChampFichier::octets:
        return entier(v, std::numeric_limits<std::uint64_t>::max(), fichier_.octets);
      case ChampFichier::sha256:
        return texte(v, fichier_.sha256);
      case ChampFichier::inconnu:
        return true;
    }
    return true;
  }

  std::string_view texte_;
  const std::size_t& lus_;
  Lieu lieu_ = Lieu::debut;
  ChampManifeste champ_ = ChampManifeste::inconnu;
  ChampFichier champ_fichier_ = ChampFichier::inconnu;
  std::set<std::string> vus_manifeste_;
  std::set<std::string> vus_fichier_;
  FichierPaquet fichier_;
  std::size_t profondeur_ = 0;
  std::size_t saut_ = 0;  // nesting of the skipped value being read, 0 when none
};

}  // namespace

Resultat<Manifeste> lire_manifeste(std::string_view texte) {
  if (texte.size() > kTailleMaxManifeste) return echec(Erreur(refus_manifeste_trop_grand()));
  // The library would skip a byte-order mark; only white space may stand
  // before the object.
  if (texte.starts_with("\xEF\xBB\xBF")) {
    return echec(Erreur("syntax error while parsing value - invalid literal at line 1, column 1"));
  }
  std::size_t lus = 0;
  LecteurManifeste lecteur(texte, lus);
  const char* debut = texte.data();
  bool lu = false;
  try {
    lu = Json::sax_parse(CurseurManifeste(debut, debut, &lus),
                         CurseurManifeste(debut + texte.size(), debut, &lus), &lecteur);
  } catch (const Json::exception& e) {
    return echec(Erreur(texte_exception_json(e)));
  }
  if (!lu || lecteur.erreur) {
    return echec(Erreur(lecteur.erreur.value_or("syntax error" + position_manifeste(texte, lus))));
  }
  return std::move(lecteur.manifeste);
}

Resultat<Manifeste> lire_manifeste(std::span<const std::uint8_t> octets) {
  return lire_manifeste(std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size()));
}

Resultat<Manifeste> lire_manifeste_pack(std::span<const std::uint8_t> octets) {
  return lire_manifeste(octets).contexte(contexte_manifeste_pack_illisible());
}

Resultat<std::vector<std::uint8_t>> lire_octets_manifeste(const fs::path& fichier) {
  auto fd = ouvrir_fichier_ordinaire(fichier);
  if (!fd) return echec(std::move(fd.error()));
  return lire_jusqua(fd->get(), kTailleMaxManifeste + 1);
}

}  // namespace kavelo::moteur::packs
