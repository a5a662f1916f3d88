#include "packs/journal_installation.hpp"

#include "json.hpp"
#include "lecture_json.hpp"
#include "packs/empreinte.hpp"

namespace kavelo::moteur::packs {

namespace {

std::string_view mot_genre_pose(GenrePose g) {
  switch (g) {
    case GenrePose::copie:
      return "copie";
    case GenrePose::deplacement:
      return "deplacement";
    case GenrePose::copie_entre_volumes:
      return "copie-entre-volumes";
  }
  return "copie";
}

int chiffre_hex_journal(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<std::vector<std::uint8_t>> octets_hex_journal(std::string_view t) {
  if (t.size() % 2 != 0) return std::nullopt;
  std::vector<std::uint8_t> o;
  o.reserve(t.size() / 2);
  for (std::size_t i = 0; i < t.size(); i += 2) {
    const int h = chiffre_hex_journal(t[i]), b = chiffre_hex_journal(t[i + 1]);
    if (h < 0 || b < 0) return std::nullopt;
    o.push_back(static_cast<std::uint8_t>(h * 16 + b));
  }
  return o;
}

Erreur journal_illisible(std::string_view raison) {
  return Erreur(std::string(raison)).contexte("journal d'installation illisible");
}

const std::string* texte_membre(const Json& j, const char* cle) {
  const auto it = j.find(cle);
  if (it == j.end() || !it->is_string()) return nullptr;
  return it->get_ptr<const std::string*>();
}

}  // namespace

std::string ecrire_journal_installation(const JournalInstallation& journal) {
  Json j = Json::object();
  j["etat"] = journal.etat == EtatJournalInstallation::preparation ? "preparation" : "mise en place";
  const std::string& d = journal.dossier;
  j["dossier"] = hex_minuscules({reinterpret_cast<const std::uint8_t*>(d.data()), d.size()});
  Json poses = Json::array();
  for (const PoseFichier& p : journal.poses) poses.push_back(Json{{"chemin", p.chemin}, {"genre", mot_genre_pose(p.genre)}});
  j["poses"] = std::move(poses);
  j["ligne"] = journal.ligne;
  j["manifeste"] = journal.manifeste;
  j["signature"] = journal.signature ? Json(hex_minuscules(*journal.signature)) : Json(nullptr);
  return json_joli(j) + "\n";
}

Resultat<JournalInstallation> lire_journal_installation(std::string_view texte) {
  const auto j = lecture::analyser_strict(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(texte.data()), texte.size()));
  if (!j || !j->is_object()) return echec(journal_illisible("ce n'est pas un objet JSON"));
  JournalInstallation r;
  const std::string* etat = texte_membre(*j, "etat");
  if (etat != nullptr && *etat == "preparation") r.etat = EtatJournalInstallation::preparation;
  else if (etat != nullptr && *etat == "mise en place") r.etat = EtatJournalInstallation::mise_en_place;
  else return echec(journal_illisible("état inconnu"));

  const std::string* dossier = texte_membre(*j, "dossier");
  const auto octets_dossier = dossier ? octets_hex_journal(*dossier) : std::nullopt;
  if (!octets_dossier || octets_dossier->empty()) return echec(journal_illisible("dossier du paquet illisible"));
  r.dossier.assign(octets_dossier->begin(), octets_dossier->end());
  if (r.dossier.find('\0') != std::string::npos) return echec(journal_illisible("dossier du paquet illisible"));

  const auto poses = j->find("poses");
  if (poses == j->end() || !poses->is_array()) return echec(journal_illisible("liste des fichiers illisible"));
  for (const Json& p : *poses) {
    if (!p.is_object()) return echec(journal_illisible("fichier illisible"));
    const std::string* chemin = texte_membre(p, "chemin");
    const std::string* genre = texte_membre(p, "genre");
    if (chemin == nullptr || genre == nullptr) return echec(journal_illisible("fichier illisible"));
    PoseFichier pose{*chemin, GenrePose::copie};
    if (*genre == "deplacement") pose.genre = GenrePose::deplacement;
    else if (*genre == "copie-entre-volumes") pose.genre = GenrePose::copie_entre_volumes;
    else if (*genre != "copie") return echec(journal_illisible("genre de pose inconnu"));
    r.poses.push_back(std::move(pose));
  }

  const std::string* ligne = texte_membre(*j, "ligne");
  const std::string* manifeste = texte_membre(*j, "manifeste");
  if (ligne == nullptr || manifeste == nullptr) return echec(journal_illisible("ligne ou manifeste absent"));
  if (ligne->find_first_of("\r\n") != std::string::npos) return echec(journal_illisible("ligne sur plusieurs lignes"));
  r.ligne = *ligne;
  r.manifeste = *manifeste;
  const auto signature = j->find("signature");
  if (signature == j->end()) return echec(journal_illisible("signature absente"));
  if (!signature->is_null()) {
    if (!signature->is_string()) return echec(journal_illisible("signature illisible"));
    r.signature = octets_hex_journal(signature->get<std::string>());
    if (!r.signature) return echec(journal_illisible("signature illisible"));
  }
  return r;
}

}  // namespace kavelo::moteur::packs
