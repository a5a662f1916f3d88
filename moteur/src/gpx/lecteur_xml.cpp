#include "gpx/lecteur_xml.hpp"

#include <charconv>

#include "texte_unicode.hpp"

namespace kavelo::moteur::gpx {

namespace {

bool blanc_lecteur_xml(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A name ends at white space or at a character of the markup.
bool fin_nom(char c) {
  return blanc_lecteur_xml(c) || c == '/' || c == '>' || c == '=' || c == '<' || c == '"' ||
         c == '\'';
}

// Appends `brut` with its line ends normalised to a line feed.
void ajouter_normalise(std::string& sortie, std::string_view brut) {
  for (std::size_t i = 0; i < brut.size(); ++i) {
    if (brut[i] == '\r') {
      sortie += '\n';
      if (i + 1 < brut.size() && brut[i + 1] == '\n') ++i;
    } else {
      sortie += brut[i];
    }
  }
}

// The character a reference's name stands for, or none.
std::optional<char32_t> caractere_reference(std::string_view nom) {
  if (nom == "lt") return U'<';
  if (nom == "gt") return U'>';
  if (nom == "amp") return U'&';
  if (nom == "apos") return U'\'';
  if (nom == "quot") return U'"';
  if (nom.size() < 2 || nom[0] != '#') return std::nullopt;
  std::string_view chiffres = nom.substr(1);
  int base = 10;
  if (chiffres.starts_with('x')) {
    chiffres.remove_prefix(1);
    base = 16;
  }
  if (chiffres.empty() || chiffres.size() > 8) return std::nullopt;
  std::uint32_t valeur = 0;
  const auto [fin, ec] =
      std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), valeur, base);
  if (ec != std::errc() || fin != chiffres.data() + chiffres.size()) return std::nullopt;
  if (valeur == 0 || valeur > 0x10FFFF || (valeur >= 0xD800 && valeur <= 0xDFFF)) return std::nullopt;
  return static_cast<char32_t>(valeur);
}

// Appends the text of `brut` with its references resolved; false when an
// "&" is not closed by ";" before white space or markup.
bool ajouter_resolu(std::string& sortie, std::string_view brut, std::size_t* position_faute) {
  std::size_t i = 0;
  while (i < brut.size()) {
    const std::size_t esperluette = brut.find('&', i);
    if (esperluette == std::string_view::npos) {
      ajouter_normalise(sortie, brut.substr(i));
      return true;
    }
    ajouter_normalise(sortie, brut.substr(i, esperluette - i));
    std::size_t fin = esperluette + 1;
    while (fin < brut.size() && brut[fin] != ';' && !blanc_lecteur_xml(brut[fin]) &&
           brut[fin] != '&' && brut[fin] != '<')
      ++fin;
    if (fin >= brut.size() || brut[fin] != ';' || fin == esperluette + 1) {
      if (position_faute) *position_faute = esperluette;
      return false;
    }
    const std::string_view nom = brut.substr(esperluette + 1, fin - esperluette - 1);
    if (const auto c = caractere_reference(nom)) {
      ajouter_caractere(*c, sortie);
    } else {
      // Never expanded: nothing declares it, and nothing is fetched.
      sortie += '&';
      sortie += nom;
      sortie += ';';
    }
    i = fin + 1;
  }
  return true;
}

}  // namespace

std::optional<std::string> resoudre_references(std::string_view brut) {
  std::string sortie;
  sortie.reserve(brut.size());
  if (!ajouter_resolu(sortie, brut, nullptr)) return std::nullopt;
  return sortie;
}

EvenementXml LecteurXml::faute(std::size_t position, std::string description) {
  EvenementXml e;
  e.genre = GenreEvenementXml::Faute;
  e.position = position;
  e.texte = std::move(description);
  fini_ = e;
  return e;
}

EvenementXml LecteurXml::suivant() {
  if (fini_) return *fini_;
  for (;;) {
    if (pos_ >= texte_.size()) {
      EvenementXml e;
      e.genre = GenreEvenementXml::FinDocument;
      e.position = texte_.size();
      fini_ = e;
      return e;
    }
    if (texte_[pos_] != '<') {
      const std::size_t debut = pos_;
      std::size_t fin = texte_.find('<', pos_);
      if (fin == std::string_view::npos) fin = texte_.size();
      EvenementXml e;
      e.genre = GenreEvenementXml::Texte;
      e.position = debut;
      std::size_t position_faute = 0;
      if (!ajouter_resolu(e.texte, texte_.substr(debut, fin - debut), &position_faute)) {
        return faute(debut + position_faute, "référence non terminée");
      }
      pos_ = fin;
      return e;
    }
    const std::string_view reste = texte_.substr(pos_);
    if (reste.starts_with("<?")) {
      const std::size_t fin = texte_.find("?>", pos_ + 2);
      if (fin == std::string_view::npos)
        return faute(pos_, "instruction de traitement non terminée");
      pos_ = fin + 2;
      continue;
    }
    if (reste.starts_with("<!--")) {
      const std::size_t fin = texte_.find("-->", pos_ + 4);
      if (fin == std::string_view::npos) return faute(pos_, "commentaire non terminé");
      pos_ = fin + 3;
      continue;
    }
    if (reste.starts_with("<![CDATA[")) {
      const std::size_t fin = texte_.find("]]>", pos_ + 9);
      if (fin == std::string_view::npos) return faute(pos_, "section CDATA non terminée");
      EvenementXml e;
      e.genre = GenreEvenementXml::Texte;
      e.position = pos_;
      ajouter_normalise(e.texte, texte_.substr(pos_ + 9, fin - pos_ - 9));
      pos_ = fin + 3;
      return e;
    }
    if (reste.starts_with("<!DOCTYPE")) {
      // Stepped over without reading what it declares: quoted texts and the
      // internal subset may hold ">".
      std::size_t i = pos_ + 9;
      int crochets = 0;
      char guillemet = 0;
      for (; i < texte_.size(); ++i) {
        const char c = texte_[i];
        if (guillemet != 0) {
          if (c == guillemet) guillemet = 0;
        } else if (c == '"' || c == '\'') {
          guillemet = c;
        } else if (c == '[') {
          ++crochets;
        } else if (c == ']') {
          if (crochets > 0) --crochets;
        } else if (c == '>' && crochets == 0) {
          break;
        }
      }
      if (i >= texte_.size()) return faute(pos_, "déclaration de type de document non terminée");
      pos_ = i + 1;
      continue;
    }
    if (reste.starts_with("<!")) return faute(pos_, "déclaration inattendue");
    return lire_balise();
  }
}

EvenementXml LecteurXml::lire_balise() {
  const std::size_t debut = pos_;
  const bool fermante = texte_.substr(pos_).starts_with("</");
  std::size_t i = pos_ + (fermante ? 2 : 1);
  const std::size_t debut_nom = i;
  while (i < texte_.size() && !fin_nom(texte_[i])) ++i;
  if (i >= texte_.size()) return faute(debut, "balise non terminée");
  if (i == debut_nom) return faute(debut, "nom de balise attendu");
  const std::string_view nom = texte_.substr(debut_nom, i - debut_nom);
  auto sauter_blancs = [&] {
    while (i < texte_.size() && blanc_lecteur_xml(texte_[i])) ++i;
  };

  if (fermante) {
    sauter_blancs();
    if (i >= texte_.size()) return faute(debut, "balise non terminée");
    if (texte_[i] != '>') return faute(debut, "« > » attendu dans la balise de fin");
    if (ouverts_.empty())
      return faute(debut, "balise de fin « " + std::string(nom) + " » sans élément ouvert");
    if (ouverts_.back() != nom) {
      return faute(debut, "balise de fin « " + std::string(nom) + " » au lieu de « " +
                              std::string(ouverts_.back()) + " »");
    }
    ouverts_.pop_back();
    pos_ = i + 1;
    EvenementXml e;
    e.genre = GenreEvenementXml::Fin;
    e.nom = nom;
    e.position = debut;
    return e;
  }

  EvenementXml e;
  e.genre = GenreEvenementXml::Debut;
  e.nom = nom;
  e.position = debut;
  for (;;) {
    const std::size_t avant = i;
    sauter_blancs();
    if (i >= texte_.size()) return faute(debut, "balise non terminée");
    const char c = texte_[i];
    if (c == '>') {
      ++i;
      break;
    }
    if (c == '/') {
      if (i + 1 >= texte_.size()) return faute(debut, "balise non terminée");
      if (texte_[i + 1] != '>') return faute(debut, "« > » attendu après « / »");
      e.vide = true;
      i += 2;
      break;
    }
    if (i == avant) return faute(debut, "espace attendu avant un attribut");
    const std::size_t debut_attribut = i;
    while (i < texte_.size() && !fin_nom(texte_[i])) ++i;
    if (i >= texte_.size()) return faute(debut, "balise non terminée");
    if (i == debut_attribut) return faute(debut, "nom d'attribut attendu");
    const std::string_view nom_attribut = texte_.substr(debut_attribut, i - debut_attribut);
    sauter_blancs();
    if (i >= texte_.size()) return faute(debut, "balise non terminée");
    if (texte_[i] != '=')
      return faute(debut, "« = » attendu après l'attribut « " + std::string(nom_attribut) + " »");
    ++i;
    sauter_blancs();
    if (i >= texte_.size()) return faute(debut, "balise non terminée");
    const char guillemet = texte_[i];
    if (guillemet != '"' && guillemet != '\'')
      return faute(debut, "valeur entre guillemets attendue pour « " +
                              std::string(nom_attribut) + " »");
    const std::size_t fin_valeur = texte_.find(guillemet, i + 1);
    if (fin_valeur == std::string_view::npos) return faute(debut, "balise non terminée");
    const std::string_view valeur = texte_.substr(i + 1, fin_valeur - i - 1);
    if (valeur.find('<') != std::string_view::npos)
      return faute(debut, "« < » dans la valeur de « " + std::string(nom_attribut) + " »");
    e.attributs.push_back({nom_attribut, valeur});
    i = fin_valeur + 1;
  }
  if (!e.vide) {
    if (ouverts_.size() == kProfondeurMaxXml)
      return faute(debut, "plus de " + std::to_string(kProfondeurMaxXml) + " éléments imbriqués");
    ouverts_.push_back(nom);
  }
  pos_ = i;
  return e;
}

}  // namespace kavelo::moteur::gpx
