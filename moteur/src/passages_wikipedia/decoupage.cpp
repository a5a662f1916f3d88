#include "passages_wikipedia/decoupage.hpp"

#include <array>

#include "texte_unicode.hpp"
#include "wikipedia/texte_article.hpp"

namespace kavelo::moteur {

namespace {

constexpr std::array<std::string_view, 13> kClassesBoites = {
    "infobox", "taxobox", "bandeau",   "navbox",    "thumb",    "gallery", "catlinks",
    "references", "zim-footer", "homonymie", "metadata", "noprint", "hatnote"};
constexpr std::array<std::string_view, 12> kSectionsFinales = {
    "See also",       "Footnotes",      "Voir aussi",      "References",
    "Références",     "Bibliography",   "Bibliographie",   "Liens externes",
    "External links", "Further reading", "Articles connexes", "Notes et références"};
constexpr std::size_t kLigneMax = 1500, kMorceau = 1000, kCoupeMin = 333, kPassageMin = 80;

std::string minuscules_ascii(std::string_view t) {
  std::string s(t);
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

bool fin_de_nom(char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' ' || c == '/' || c == '>'; }

// The next place of a tag pattern at or after a position, remembered so
// that the scan stays linear (including that there is none).
class Recherche {
 public:
  // `exact`: any occurrence counts, not only one followed by the end of a tag name.
  Recherche(std::string_view bas, std::string motif, bool exact = false)
      : bas_(bas), motif_(std::move(motif)), exact_(exact) {}
  std::size_t suivante(std::size_t depuis) {
    if (cherchee_ && depuis >= debut_ && (trouvee_ == std::string_view::npos || trouvee_ >= depuis)) return trouvee_;
    std::size_t p = depuis;
    while ((p = bas_.find(motif_, p)) != std::string_view::npos) {
      const std::size_t apres = p + motif_.size();
      if (exact_ || (apres < bas_.size() && fin_de_nom(bas_[apres]))) break;
      p = apres;
    }
    cherchee_ = true;
    debut_ = depuis;
    trouvee_ = p;
    return p;
  }

 private:
  std::string_view bas_;
  std::string motif_;
  bool exact_;
  std::size_t trouvee_ = std::string_view::npos;
  std::size_t debut_ = 0;
  bool cherchee_ = false;
};

// The end of a tag: just after the first ">" from its start, or the text's end.
class FinBalise {
 public:
  explicit FinBalise(std::string_view bas) : chevron_(bas, ">", true) {}
  std::size_t apres(std::size_t debut) {
    const std::size_t p = chevron_.suivante(debut);
    return p == std::string_view::npos ? taille_ : p + 1;
  }
  std::size_t taille_ = 0;

 private:
  Recherche chevron_;
};

enum class Critere { Tout, Classe, PasDExtrait };

bool qualifie(std::string_view balise, Critere critere) {
  if (critere == Critere::Tout) return true;
  if (critere == Critere::PasDExtrait) return balise.find("noexcerpt") != std::string_view::npos;
  const auto classe = balise.find("class=\"");
  if (classe == std::string_view::npos) return false;
  const auto fin = balise.find('"', classe + 7);
  if (fin == std::string_view::npos) return false;
  const std::string_view valeur = balise.substr(classe + 7, fin - classe - 7);
  for (auto c : kClassesBoites)
    if (valeur.find(c) != std::string_view::npos) return true;
  return false;
}

std::string retirer_elements(std::string_view texte, std::string_view nom, Critere critere) {
  const std::string bas = minuscules_ascii(texte);
  Recherche ouvrante(bas, "<" + std::string(nom)), fermante(bas, "</" + std::string(nom));
  FinBalise fin_balise(bas);
  fin_balise.taille_ = bas.size();
  std::string sortie;
  std::size_t profondeur = 0, copie = 0, position = 0;
  while (true) {
    const std::size_t o = ouvrante.suivante(position), f = fermante.suivante(position);
    if (o == std::string_view::npos && f == std::string_view::npos) break;
    if (f != std::string_view::npos && (o == std::string_view::npos || f < o)) {
      if (profondeur > 1) {
        --profondeur;
      } else if (profondeur == 1) {
        profondeur = 0;
        copie = fin_balise.apres(f);
      }
      position = f + nom.size() + 2;
      continue;
    }
    const std::size_t fin = fin_balise.apres(o);
    const bool autofermante = fin >= 2 && fin - o >= 2 && bas[fin - 1] == '>' && bas[fin - 2] == '/';
    if (profondeur > 0) {
      if (!autofermante) ++profondeur;
    } else if (!autofermante && qualifie(std::string_view(bas).substr(o, fin - o), critere)) {
      sortie.append(texte.substr(copie, o - copie));
      profondeur = 1;
    }
    position = o + nom.size() + 1;
  }
  if (profondeur == 0 && copie < texte.size()) sortie.append(texte.substr(copie));
  return sortie;
}

std::string retirer_images(std::string_view texte) {
  const std::string bas = minuscules_ascii(texte);
  Recherche img(bas, "<img");
  FinBalise fin_balise(bas);
  fin_balise.taille_ = bas.size();
  std::string sortie;
  std::size_t position = 0;
  while (true) {
    const std::size_t o = img.suivante(position);
    if (o == std::string_view::npos) break;
    sortie.append(texte.substr(position, o - position));
    position = fin_balise.apres(o);
  }
  sortie.append(texte.substr(std::min(position, texte.size())));
  return sortie;
}

std::string texte_titre(std::string_view html) {
  const std::string texte = extraire_texte_article(html);
  std::string t;
  for (auto mot : couper_blancs(texte)) {
    if (!t.empty()) t += ' ';
    t.append(mot);
  }
  return t;
}

bool section_finale(std::string_view nom) {
  for (auto s : kSectionsFinales)
    if (s == nom) return true;
  return false;
}

// The pieces of one line: whole up to 1500 bytes, else cut near 1000 at a sentence.
void morceaux_ligne(std::string_view ligne, std::vector<std::string>& morceaux) {
  if (ligne.size() <= kLigneMax) {
    morceaux.emplace_back(ligne);
    return;
  }
  while (ligne.size() > kMorceau) {
    std::size_t fenetre = kMorceau;
    while (fenetre > kMorceau - 3 && (static_cast<unsigned char>(ligne[fenetre]) & 0xC0) == 0x80) --fenetre;
    std::string_view morceau = ligne.substr(0, fenetre);
    const auto point = morceau.rfind(". ");
    if (point != std::string_view::npos && point >= kCoupeMin) morceau = morceau.substr(0, point + 1);
    morceaux.emplace_back(rogner_blancs(morceau));
    ligne.remove_prefix(morceau.size());
    const std::string_view reste = rogner_blancs(ligne);
    // Only the leading white space goes.
    ligne = reste.empty() ? std::string_view() : ligne.substr(static_cast<std::size_t>(reste.data() - ligne.data()));
  }
  morceaux.emplace_back(ligne);
}

}  // namespace

std::string retirer_blocs_par_classe(std::string_view html, std::string_view balise) {
  return retirer_elements(html, balise, Critere::Classe);
}

std::vector<PassageArticle> decouper_article_en_passages(std::string_view html, std::string_view titre) {
  std::string t = retirer_elements(html, "table", Critere::Tout);
  t = retirer_elements(t, "figure", Critere::Tout);
  t = retirer_elements(t, "div", Critere::Classe);
  t = retirer_elements(t, "ul", Critere::Classe);
  t = retirer_elements(t, "p", Critere::PasDExtrait);
  t = retirer_images(t);
  const std::string bas = minuscules_ascii(t);

  struct Titre {
    std::size_t debut, fin;
    int niveau;
  };
  std::vector<Titre> titres;
  std::array<Recherche, 3> fermetures = {Recherche(bas, "</h2>", true), Recherche(bas, "</h3>", true),
                                         Recherche(bas, "</h4>", true)};
  for (std::size_t p = 0; (p = bas.find("<h", p)) != std::string::npos;) {
    if (p + 3 < bas.size() && bas[p + 2] >= '2' && bas[p + 2] <= '4' &&
        (bas[p + 3] == '\t' || bas[p + 3] == '\n' || bas[p + 3] == ' ' || bas[p + 3] == '>')) {
      const char niveau = bas[p + 2];
      const auto fermeture = fermetures[static_cast<std::size_t>(niveau - '2')].suivante(p);
      const std::size_t fin = fermeture == std::string::npos ? p + 3 : fermeture + 5;
      titres.push_back({p, fin, niveau - '0'});
      p = fin;
    } else {
      p += 2;
    }
  }

  std::vector<PassageArticle> passages;
  auto couper_section = [&](std::string_view corps, const std::optional<std::string>& nom) {
    const std::string texte = extraire_texte_article(corps);
    std::vector<std::string> morceaux;
    std::size_t debut = 0;
    while (debut <= texte.size()) {
      auto fin = texte.find('\n', debut);
      if (fin == std::string::npos) fin = texte.size();
      std::string_view ligne = std::string_view(texte).substr(debut, fin - debut);
      if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
      if (!(nom == std::nullopt && rogner_blancs(ligne) == titre)) morceaux_ligne(ligne, morceaux);
      debut = fin + 1;
    }
    std::string courant;
    auto fermer = [&] {
      if (courant.size() >= kPassageMin && passages.size() < kPassagesParArticle) passages.push_back({nom, courant});
      courant.clear();
    };
    bool vide = true;
    for (const auto& m : morceaux) {
      if (!vide && courant.size() + m.size() > kMorceau) {
        fermer();
        vide = true;
      }
      if (vide) {
        if (m.empty()) continue;
        courant = m;
        vide = false;
      } else {
        courant += '\n';
        courant += m;
      }
    }
    fermer();
  };

  const std::size_t fin_intro = titres.empty() ? t.size() : titres[0].debut;
  couper_section(std::string_view(t).substr(0, fin_intro), std::nullopt);
  std::optional<std::string> niveau2;
  for (std::size_t i = 0; i < titres.size() && passages.size() < kPassagesParArticle; ++i) {
    const Titre& h = titres[i];
    const std::size_t fin_corps = i + 1 < titres.size() ? titres[i + 1].debut : t.size();
    const std::string nom_titre = texte_titre(std::string_view(t).substr(h.debut, h.fin - h.debut));
    if (section_finale(nom_titre)) {
      if (h.niveau == 2) break;
      continue;
    }
    std::string nom;
    if (h.niveau == 2) {
      nom = nom_titre;
      niveau2 = nom_titre;
    } else {
      nom = niveau2 ? *niveau2 + ", " + nom_titre : nom_titre;
    }
    couper_section(std::string_view(t).substr(h.fin, fin_corps > h.fin ? fin_corps - h.fin : 0), nom);
  }
  if (passages.size() > kPassagesParArticle) passages.resize(kPassagesParArticle);
  return passages;
}

}  // namespace kavelo::moteur
