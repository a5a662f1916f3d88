#include "assistant/client_llm.hpp"

#include <atomic>
#include <cmath>
#include <limits>

#include "texte_unicode.hpp"

namespace kavelo::app {

namespace {

constexpr std::string_view kFinReflexion = "</think>";

Resultat<Json> lire_json(const std::string& corps, const std::string& adresse) {
  try {
    return Json::parse(corps);
  } catch (const Json::exception& e) {
    return echec(Erreur(e.what()).contexte("réponse illisible de " + adresse));
  }
}

std::string rogne(std::string_view texte) { return std::string(rogner_blancs(texte)); }

// The text of `choices[0].delta.content` read as the line goes, with no tree
// built: a streamed answer has one such line per piece. A key given twice
// counts by its last value, as in a parsed object.
class MorceauFluxSax final : public nlohmann::json_sax<Json> {
 public:
  std::optional<std::string> texte;
  std::string erreur;

  bool null() override { return valeur(); }
  bool boolean(bool) override { return valeur(); }
  bool number_integer(number_integer_t) override { return valeur(); }
  bool number_unsigned(number_unsigned_t) override { return valeur(); }
  bool number_float(number_float_t, const string_t&) override { return valeur(); }
  bool binary(binary_t&) override { return valeur(); }
  bool string(string_t& v) override { return chaine(v); }
  // The same for a string the caller does not give away.
  bool chaine(std::string_view v) {
    const Position p = position();
    commencer(p);
    if (p == Position::Contenu) texte.emplace(v);
    suivant();
    return true;
  }
  bool start_object(std::size_t) override { return ouvrir(true); }
  bool start_array(std::size_t) override { return ouvrir(false); }
  bool end_object() override { return fermer(); }
  bool end_array() override { return fermer(); }
  bool key(string_t& cle) override { return cle_vue(cle); }
  bool cle_vue(std::string_view cle) {
    pile_.back().cle = cle == "choices" ? Cle::Choix : cle == "delta" ? Cle::Delta : cle == "content" ? Cle::Contenu
                                                                                                   : Cle::Autre;
    return true;
  }
  // For the next line: what was kept of this one goes, not the room it took.
  void reprendre() {
    texte.reset();
    erreur.clear();
    pile_.clear();
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    erreur = e.what();
    return false;
  }

 private:
  // Where a value stands on the way to the text.
  enum class Position { Ailleurs, Choix, PremierChoix, Delta, Contenu };
  // The keys on the way to the text; the others are not kept.
  enum class Cle { Autre, Choix, Delta, Contenu };
  struct Niveau {
    bool objet = false;
    Position genre = Position::Ailleurs;  // of this container
    Cle cle = Cle::Autre;                 // in an object, the key of the value to come
    std::size_t rang = 0;                 // in an array, the index of the value to come
  };

  // The place of the value about to be read. Starting a value on the way
  // drops what an earlier one of the same key gave.
  Position position() const {
    if (pile_.empty()) return Position::Ailleurs;
    const Niveau& n = pile_.back();
    Position p = Position::Ailleurs;
    if (pile_.size() == 1 && n.objet && n.cle == Cle::Choix) p = Position::Choix;
    else if (n.genre == Position::Choix && !n.objet && n.rang == 0) p = Position::PremierChoix;
    else if (n.genre == Position::PremierChoix && n.objet && n.cle == Cle::Delta) p = Position::Delta;
    else if (n.genre == Position::Delta && n.objet && n.cle == Cle::Contenu) p = Position::Contenu;
    return p;
  }
  void commencer(Position p) {
    if (p != Position::Ailleurs) texte.reset();
  }
  bool valeur() {
    commencer(position());
    suivant();
    return true;
  }
  bool ouvrir(bool objet) {
    Position p = position();
    commencer(p);
    // Only an array of choices, an object for the first choice and its delta lead on.
    if ((p == Position::Choix && objet) || (p != Position::Choix && p != Position::Ailleurs && !objet) ||
        p == Position::Contenu)
      p = Position::Ailleurs;
    pile_.push_back({objet, p, Cle::Autre, 0});
    return true;
  }
  bool fermer() {
    pile_.pop_back();
    suivant();
    return true;
  }
  void suivant() {
    if (!pile_.empty() && !pile_.back().objet) ++pile_.back().rang;
  }

  std::vector<Niveau> pile_;
};

// The JSON grammar read strictly, driving the same handler as the full
// parser, without its token copies: a streamed answer has one line per piece.
// What it does not take on itself (a \u escape, an exponent, a long number,
// deep nesting, any fault) it refuses, and the full parser reads the line
// again, with its own error. The line's UTF-8 is checked before.
class LectureJsonDirecte {
 public:
  LectureJsonDirecte(std::string& tampon, MorceauFluxSax& sax) : sax_(sax), tampon_(tampon) {}

  bool lire(std::string_view texte) {
    p_ = texte.data();
    fin_ = texte.data() + texte.size();
    if (!valeur(0)) return false;
    blancs();
    return p_ == fin_;
  }

 private:
  static constexpr int kProfondeurMax = 64;
  static constexpr std::ptrdiff_t kChiffresMax = 300;

  void blancs() {
    while (p_ != fin_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r')) ++p_;
  }
  bool mot(std::string_view m) {
    if (static_cast<std::size_t>(fin_ - p_) < m.size() || std::string_view(p_, m.size()) != m) return false;
    p_ += m.size();
    return true;
  }
  bool chiffres() {
    const char* debut = p_;
    while (p_ != fin_ && *p_ >= '0' && *p_ <= '9') ++p_;
    return p_ != debut;
  }
  // Only its form matters to the handler, not its value.
  bool nombre() {
    const char* debut = p_;
    if (p_ != fin_ && *p_ == '-') ++p_;
    if (p_ != fin_ && *p_ == '0') {
      ++p_;
    } else if (p_ == fin_ || *p_ < '1' || *p_ > '9' || !chiffres()) {
      return false;
    }
    if (p_ != fin_ && *p_ == '.' && (++p_, !chiffres())) return false;
    if (p_ != fin_ && (*p_ == 'e' || *p_ == 'E')) return false;
    return p_ - debut <= kChiffresMax;
  }
  // Into `lue_`: the line's own bytes when the string has no escape, else
  // `tampon_`, reused from one string to the next.
  bool chaine() {
    const char* ouverture = ++p_;
    while (p_ != fin_ && *p_ != '"' && *p_ != '\\' && static_cast<unsigned char>(*p_) >= 0x20) ++p_;
    if (p_ != fin_ && *p_ == '"') {
      lue_ = std::string_view(ouverture, static_cast<std::size_t>(p_++ - ouverture));
      return true;
    }
    tampon_.assign(ouverture, p_);
    while (p_ != fin_) {
      const char* debut = p_;
      while (p_ != fin_ && *p_ != '"' && *p_ != '\\' && static_cast<unsigned char>(*p_) >= 0x20) ++p_;
      tampon_.append(debut, p_);
      if (p_ == fin_ || static_cast<unsigned char>(*p_) < 0x20) return false;
      if (*p_ == '"') {
        ++p_;
        lue_ = tampon_;
        return true;
      }
      if (++p_ == fin_) return false;
      switch (*p_++) {
        case '"': tampon_ += '"'; break;
        case '\\': tampon_ += '\\'; break;
        case '/': tampon_ += '/'; break;
        case 'b': tampon_ += '\b'; break;
        case 'f': tampon_ += '\f'; break;
        case 'n': tampon_ += '\n'; break;
        case 'r': tampon_ += '\r'; break;
        case 't': tampon_ += '\t'; break;
        default: return false;
      }
    }
    return false;
  }
  bool valeur(int profondeur) {
    blancs();
    if (p_ == fin_) return false;
    switch (*p_) {
      case '{': return objet(profondeur + 1);
      case '[': return tableau(profondeur + 1);
      case '"': return chaine() && sax_.chaine(lue_);
      case 't': return mot("true") && sax_.boolean(true);
      case 'f': return mot("false") && sax_.boolean(false);
      case 'n': return mot("null") && sax_.null();
      default: return nombre() && sax_.number_unsigned(0);
    }
  }
  bool objet(int profondeur) {
    if (profondeur > kProfondeurMax) return false;
    ++p_;
    sax_.start_object(static_cast<std::size_t>(-1));
    blancs();
    if (p_ != fin_ && *p_ == '}') {
      ++p_;
      return sax_.end_object();
    }
    for (;;) {
      blancs();
      if (p_ == fin_ || *p_ != '"' || !chaine()) return false;
      sax_.cle_vue(lue_);
      blancs();
      if (p_ == fin_ || *p_ != ':') return false;
      ++p_;
      if (!valeur(profondeur)) return false;
      blancs();
      if (p_ == fin_) return false;
      if (*p_ == '}') {
        ++p_;
        return sax_.end_object();
      }
      if (*p_++ != ',') return false;
    }
  }
  bool tableau(int profondeur) {
    if (profondeur > kProfondeurMax) return false;
    ++p_;
    sax_.start_array(static_cast<std::size_t>(-1));
    blancs();
    if (p_ != fin_ && *p_ == ']') {
      ++p_;
      return sax_.end_array();
    }
    for (;;) {
      if (!valeur(profondeur)) return false;
      blancs();
      if (p_ == fin_) return false;
      if (*p_ == ']') {
        ++p_;
        return sax_.end_array();
      }
      if (*p_++ != ',') return false;
    }
  }

  const char* p_ = nullptr;
  const char* fin_ = nullptr;
  MorceauFluxSax& sax_;
  std::string& tampon_;
  std::string_view lue_;
};

// One handler and one string buffer per thread, kept from line to line.
struct LecteurLignesFlux {
  MorceauFluxSax sax;
  std::string tampon;
};

}  // namespace

namespace {
std::atomic<std::int64_t> attente_serveurs_ns{0};
}  // namespace

std::chrono::nanoseconds attente_serveurs() { return std::chrono::nanoseconds(attente_serveurs_ns.load()); }

void ajouter_attente_serveurs(std::chrono::nanoseconds duree) {
  if (duree.count() > 0) attente_serveurs_ns.fetch_add(duree.count());
}

Resultat<plateforme::ReponseClientHttp> RequeteLlm::envoyer(const Json& corps) const {
  std::string texte = corps.dump();
  const MesureAttenteServeurs mesure;
  return client->poster(adresse, texte, "application/json", entetes);
}

Resultat<void> RequeteLlm::envoyer_en_lignes(const Json& corps,
                                             const plateforme::LecteurLignes& lignes) const {
  std::string texte = corps.dump();
  MesureAttenteServeurs mesure;
  // What the lines' reader does is ours, not the server's.
  const plateforme::LecteurLignes lecteur = [&](std::string_view ligne) {
    const auto debut = std::chrono::steady_clock::now();
    auto suite = lignes(ligne);
    mesure.retirer(std::chrono::steady_clock::now() - debut);
    return suite;
  };
  return client->poster_en_lignes(adresse, texte, "application/json", entetes, lecteur);
}

RequeteLlm poster_llm(const ServeurLlama& serveur, std::string_view chemin_requete) {
  return RequeteLlm{&serveur.agent(),
                    serveur.url_base() + std::string(chemin_requete),
                    {{"Authorization", "Bearer " + std::string(serveur.cle_acces())}}};
}

Json corps_requete_discussion(const MessagesDiscussion& messages, std::uint32_t limite_jetons,
                              bool flux) {
  Json liste = Json::array();
  for (const auto& m : messages) liste.push_back({{"role", m.role}, {"content", m.content}});
  return Json{{"messages", std::move(liste)},
              {"temperature", 0.2},
              {"max_tokens", limite_jetons},
              {"stream", flux},
              {"chat_template_kwargs", {{"enable_thinking", false}}}};
}

std::string_view texte_visible(std::string_view texte) {
  const auto position = texte.rfind(kFinReflexion);
  return position == std::string_view::npos ? texte : texte.substr(position + kFinReflexion.size());
}

const std::string& TexteVisibleEnFlux::ajouter(std::string_view morceau) {
  // A mark may straddle the last piece and this one.
  const std::size_t recul = kFinReflexion.size() - 1;
  const std::size_t debut = visible_.size() >= recul ? visible_.size() - recul : 0;
  visible_ += morceau;
  std::size_t fin = std::string::npos;
  for (std::size_t p = visible_.find(kFinReflexion, debut); p != std::string::npos;
       p = visible_.find(kFinReflexion, p + 1))
    fin = p;
  if (fin != std::string::npos) visible_.erase(0, fin + kFinReflexion.size());
  return visible_;
}

Resultat<LigneFlux> lire_ligne_flux(std::string_view ligne) {
  if (!est_utf8_valide(ligne)) return echec(Erreur("stream did not contain valid UTF-8"));
  LigneFlux lu;
  if (ligne.size() < 5 || !ligne.starts_with("data:")) return lu;
  const std::string_view charge = rogner_blancs(ligne.substr(5));
  if (charge == "[DONE]") {
    lu.genre = LigneFlux::Genre::Fin;
    return lu;
  }
  thread_local LecteurLignesFlux reutilise;
  MorceauFluxSax& lecteur = reutilise.sax;
  lecteur.reprendre();
  if (!LectureJsonDirecte(reutilise.tampon, lecteur).lire(charge)) {
    lecteur.reprendre();
    try {
      if (!Json::sax_parse(charge.begin(), charge.end(), &lecteur))
        return echec(Erreur(lecteur.erreur).contexte("morceau de discussion illisible"));
    } catch (const Json::exception& e) {
      return echec(Erreur(e.what()).contexte("morceau de discussion illisible"));
    }
  }
  lu.genre = LigneFlux::Genre::Morceau;
  if (!lecteur.texte) return lu;
  lu.morceau = std::move(*lecteur.texte);
  lu.a_texte = true;
  return lu;
}

Resultat<std::vector<std::vector<float>>> lire_reponse_embeddings(const Json& reponse,
                                                                  std::size_t nombre) {
  const Json* donnees = nullptr;
  if (reponse.is_object()) {
    if (auto it = reponse.find("data"); it != reponse.end() && it->is_array()) donnees = &*it;
  }
  if (donnees == nullptr) return echec(Erreur("réponse d'embeddings inattendue"));
  std::vector<std::vector<float>> vecteurs(nombre);
  for (const Json& element : *donnees) {
    std::size_t position = 0;
    if (element.is_object()) {
      if (auto it = element.find("index");
          it != element.end() && (it->is_number_unsigned() ||
                                  (it->is_number_integer() && it->get<std::int64_t>() >= 0))) {
        position = it->get<std::uint64_t>();
      }
    }
    const Json* vecteur = nullptr;
    if (element.is_object()) {
      if (auto it = element.find("embedding"); it != element.end() && it->is_array()) {
        vecteur = &*it;
      }
    }
    if (vecteur == nullptr) return echec(Erreur("vecteur manquant"));
    // A reply that does not match its request would leave texts without a
    // vector, and their passages would silently drop out of search.
    if (position >= nombre) {
      return echec(Erreur("réponse d'embeddings inattendue : index " + std::to_string(position) +
                          " pour " + std::to_string(nombre) + " textes"));
    }
    std::vector<float> v;
    v.reserve(vecteur->size());
    for (const Json& x : *vecteur) {
      const double d = x.is_number() ? x.get<double>() : 0.0;
      // Past a float's range a value would be infinity, and the whole vector
      // not a number once divided by its length.
      if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max())))
        return echec(Erreur("réponse d'embeddings inattendue : valeur hors limites"));
      v.push_back(static_cast<float>(d));
    }
    vecteurs[position] = std::move(v);
  }
  for (auto& v : vecteurs) {
    double somme = 0;
    for (float x : v) somme += static_cast<double>(x) * x;
    if (somme > 0) {
      const double norme = std::sqrt(somme);
      for (float& x : v) x = static_cast<float>(x / norme);
    }
  }
  return vecteurs;
}

Resultat<std::string> discuter_en_flux(const ServeurLlama& serveur,
                                       const MessagesDiscussion& messages,
                                       std::uint32_t limite_jetons,
                                       const std::function<void(const std::string&)>& progression) {
  TexteVisibleEnFlux visible;
  const auto lignes = [&](std::string_view ligne) -> Resultat<bool> {
    auto lu = lire_ligne_flux(ligne);
    if (!lu) return echec(std::move(lu.error()));
    if (lu->genre == LigneFlux::Genre::Fin) return false;
    if (lu->a_texte) {
      const std::string& texte = visible.ajouter(lu->morceau);
      if (progression) progression(texte);
    }
    return true;
  };
  KAVELO_ESSAYER(poster_llm(serveur, "/v1/chat/completions")
                     .envoyer_en_lignes(corps_requete_discussion(messages, limite_jetons, true),
                                        lignes));
  return rogne(visible.texte());
}

Resultat<std::string> discuter(const ServeurLlama& serveur, const MessagesDiscussion& messages) {
  const RequeteLlm requete = poster_llm(serveur, "/v1/chat/completions");
  auto reponse = requete.envoyer(corps_requete_discussion(messages, 80, false));
  if (!reponse) return echec(std::move(reponse.error()));
  Json valeur;
  KAVELO_LIRE(valeur, lire_json(reponse->corps, requete.adresse));
  try {
    const Json& contenu = valeur.at("choices").at(0).at("message").at("content");
    if (contenu.is_string()) return rogne(texte_visible(contenu.get_ref<const std::string&>()));
  } catch (const Json::exception&) {
  }
  return echec(Erreur("réponse de discussion inattendue"));
}

Resultat<std::vector<std::vector<float>>> calculer_embeddings(
    const ServeurLlama& serveur, const std::vector<std::string>& textes) {
  // The server refuses an empty batch with a 400: no text has no vector.
  if (textes.empty()) return std::vector<std::vector<float>>{};
  const RequeteLlm requete = poster_llm(serveur, "/v1/embeddings");
  auto reponse = requete.envoyer(Json{{"input", textes}, {"model", "tembra"}});
  if (!reponse) return echec(std::move(reponse.error()));
  Json valeur;
  KAVELO_LIRE(valeur, lire_json(reponse->corps, requete.adresse));
  return lire_reponse_embeddings(valeur, textes.size());
}

}  // namespace kavelo::app
