#include "support/message_support.hpp"

#include <array>

#include "json_strict.hpp"
#include "lecture_record.hpp"

namespace kavelo::app {

namespace {

constexpr std::array<std::string_view, 4> kMotifs = {"contact", "fonctionnalite", "bug", "contenu"};
constexpr std::size_t kProfondeurFile = 16;

Json texte_ou_nul(const std::optional<std::string>& t) { return t ? Json(*t) : Json(nullptr); }

}  // namespace

std::string_view mot_motif(MotifSupport motif) { return kMotifs[static_cast<std::size_t>(motif)]; }

void to_json(Json& j, MotifSupport motif) { j = mot_motif(motif); }

void from_json(const Json& j, MotifSupport& motif) {
  motif = static_cast<MotifSupport>(lire_variante_json(j, kMotifs, "enum MotifSupport"));
}

void to_json(Json& j, const Message& m) {
  j = Json::object();
  j["id"] = m.id;
  j["ecrit_le"] = m.ecrit_le;
  j["motif"] = m.motif;
  j["objet"] = m.objet;
  j["message"] = m.message;
  j["email"] = texte_ou_nul(m.email);
  j["version"] = texte_ou_nul(m.version);
  j["systeme"] = texte_ou_nul(m.systeme);
  j["langue"] = texte_ou_nul(m.langue);
  j["refus"] = texte_ou_nul(m.refus);
}

void from_json(const Json& j, Message& m) {
  LecteurRecord l(j, "Message", 10, 9);
  m.id = l.requis<std::string>("id");
  m.ecrit_le = l.requis<std::uint64_t>("ecrit_le");
  m.motif = l.requis<MotifSupport>("motif");
  m.objet = l.requis<std::string>("objet");
  m.message = l.requis<std::string>("message");
  m.email = l.optionnel<std::string>("email");
  m.version = l.optionnel<std::string>("version");
  m.systeme = l.optionnel<std::string>("systeme");
  m.langue = l.optionnel<std::string>("langue");
  m.refus = l.optionnel<std::string>("refus");
}

void to_json(Json& j, const MessageEnAttente& m) {
  j = Json::object();
  j["id"] = m.id;
  j["ecrit_le"] = m.ecrit_le;
  j["motif"] = m.motif;
  j["objet"] = m.objet;
  j["refus"] = texte_ou_nul(m.refus);
}

void to_json(Json& j, const BilanSupport& b) {
  j = Json::object();
  j["envoye"] = b.envoye;
  j["partis"] = b.partis;
  j["attente"] = b.attente;
}

void to_json(Json& j, const EtatConnexion& e) {
  j = Json::object();
  j["wifi"] = e.wifi ? Json(*e.wifi) : Json(nullptr);
  j["internet"] = e.internet;
  j["service"] = e.service;
}

std::vector<MessageEnAttente> vues_messages_support(const std::vector<Message>& messages) {
  std::vector<MessageEnAttente> vues;
  vues.reserve(messages.size());
  for (const Message& m : messages) vues.push_back({m.id, m.ecrit_le, m.motif, m.objet, m.refus});
  return vues;
}

std::string texte_file_support(const std::vector<Message>& messages) {
  return json_compact(Json(messages));
}

Resultat<std::vector<Message>> lire_messages_support(std::string_view texte) {
  auto json = lire_json_record_texte(texte, kProfondeurFile);
  if (!json) return echec(std::move(json.error()));
  if (!json->is_array()) {
    return echec(Erreur("invalid type: " + decrire_valeur_json(*json) + ", expected a sequence" +
                        position_fin_json(texte)));
  }
  std::vector<Message> messages;
  messages.reserve(json->size());
  for (const Json& element : *json) {
    auto m = lire_record<Message>(element);
    if (!m) return echec(Erreur(m.error().texte() + position_fin_json(texte)));
    messages.push_back(std::move(*m));
  }
  return messages;
}

}  // namespace kavelo::app
