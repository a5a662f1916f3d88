#include "assistant/client_llm.hpp"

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

}  // namespace

Resultat<plateforme::ReponseClientHttp> RequeteLlm::envoyer(const Json& corps) const {
  return client->poster(adresse, corps.dump(), "application/json", entetes);
}

Resultat<void> RequeteLlm::envoyer_en_lignes(const Json& corps,
                                             const plateforme::LecteurLignes& lignes) const {
  return client->poster_en_lignes(adresse, corps.dump(), "application/json", entetes, lignes);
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
  Json valeur;
  try {
    valeur = Json::parse(charge);
  } catch (const Json::exception& e) {
    return echec(Erreur(e.what()).contexte("morceau de discussion illisible"));
  }
  lu.genre = LigneFlux::Genre::Morceau;
  if (!valeur.is_object()) return lu;
  const auto choix = valeur.find("choices");
  if (choix == valeur.end() || !choix->is_array() || choix->empty()) return lu;
  const Json& premier = choix->front();
  if (!premier.is_object()) return lu;
  const auto delta = premier.find("delta");
  if (delta == premier.end() || !delta->is_object()) return lu;
  const auto contenu = delta->find("content");
  if (contenu == delta->end() || !contenu->is_string()) return lu;
  lu.morceau = contenu->get<std::string>();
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
