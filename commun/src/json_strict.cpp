#include "json_strict.hpp"

#include <cstddef>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "lecture_record.hpp"

namespace kavelo {
namespace {

// A byte iterator that records how far the JSON library has read, so that a
// key seen twice can be placed in the text.
class Curseur {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  Curseur() = default;
  Curseur(const char* p, const char* debut, std::size_t* lus) : p_(p), debut_(debut), lus_(lus) {}
  reference operator*() const { return *p_; }
  Curseur& operator++() {
    ++p_;
    *lus_ = static_cast<std::size_t>(p_ - debut_);
    return *this;
  }
  Curseur operator++(int) {
    Curseur avant = *this;
    ++*this;
    return avant;
  }
  bool operator==(const Curseur& autre) const { return p_ == autre.p_; }

 private:
  const char* p_ = nullptr;
  const char* debut_ = nullptr;
  std::size_t* lus_ = nullptr;
};

struct Doublon {
  std::string cle;
  std::size_t fin = 0;  // bytes read when the key was seen a second time
};

struct Lecture {
  Json valeur;
  std::optional<Doublon> doublon;
};

// Placed as the JSON library places its syntax errors: lines from 1, the
// column as the count of bytes read on that line.
std::string position(std::string_view texte, std::size_t lus) {
  const std::string_view lu = texte.substr(0, lus);
  std::size_t ligne = 1;
  for (char c : lu) ligne += c == '\n' ? 1 : 0;
  const std::size_t saut = lu.rfind('\n');
  const std::size_t colonne = saut == std::string_view::npos ? lu.size() : lu.size() - saut - 1;
  return " at line " + std::to_string(ligne) + ", column " + std::to_string(colonne);
}

// A syntax error answers the library's text, with or without its
// "[json.exception.…] " prefix.
Resultat<Lecture> lire_sans_doublon(std::string_view texte, bool sans_prefixe,
                                    std::size_t profondeur_max = 0) {
  std::vector<std::set<std::string>> cles_vues;
  std::size_t lus = 0;
  Lecture lecture;
  auto surveiller = [&](int profondeur, Json::parse_event_t evenement, Json& valeur) {
    switch (evenement) {
      case Json::parse_event_t::object_start:
        if (profondeur_max > 0 && static_cast<std::size_t>(profondeur) >= profondeur_max)
          refuser_json("nesting deeper than " + std::to_string(profondeur_max) + " levels" +
                       position(texte, lus));
        cles_vues.emplace_back();
        break;
      case Json::parse_event_t::array_start:
        if (profondeur_max > 0 && static_cast<std::size_t>(profondeur) >= profondeur_max)
          refuser_json("nesting deeper than " + std::to_string(profondeur_max) + " levels" +
                       position(texte, lus));
        break;
      case Json::parse_event_t::object_end:
        if (!cles_vues.empty()) cles_vues.pop_back();
        break;
      case Json::parse_event_t::key:
        if (!cles_vues.empty() && !cles_vues.back().insert(valeur.get<std::string>()).second &&
            !lecture.doublon) {
          lecture.doublon = Doublon{valeur.get<std::string>(), lus};
        }
        break;
      default:
        break;
    }
    return true;
  };
  const char* debut = texte.data();
  try {
    lecture.valeur = Json::parse(Curseur(debut, debut, &lus),
                                 Curseur(debut + texte.size(), debut, &lus), surveiller);
    return lecture;
  } catch (const Json::exception& e) {
    return echec(Erreur(sans_prefixe ? texte_exception_json(e) : std::string(e.what())));
  }
}

}  // namespace

Resultat<Json> lire_json_strict(std::string_view texte) {
  auto lecture = lire_sans_doublon(texte, false);
  if (!lecture) return echec(std::move(lecture.error()));
  if (lecture->doublon) return echec(Erreur("clé « " + lecture->doublon->cle + " » en double"));
  return std::move(lecture->valeur);
}

Resultat<Json> lire_json_record_texte(std::string_view texte, std::size_t profondeur_max) {
  auto lecture = lire_sans_doublon(texte, true, profondeur_max);
  if (!lecture) return echec(std::move(lecture.error()));
  if (const auto& d = lecture->doublon) {
    return echec(Erreur("duplicate field `" + d->cle + "`" + position(texte, d->fin)));
  }
  return std::move(lecture->valeur);
}

std::string position_fin_json(std::string_view texte) {
  const std::size_t dernier = texte.find_last_not_of(" \t\n\r");
  return position(texte, dernier == std::string_view::npos ? 0 : dernier + 1);
}

}  // namespace kavelo
