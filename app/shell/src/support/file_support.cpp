#include "support/file_support.hpp"

#include <cstdio>
#include <system_error>

#include "coffre/dossiers_proteges.hpp"
#include "reponse_service.hpp"

namespace kavelo::app {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kIllisible = "Messages en attente illisibles.";

}  // namespace

Resultat<std::vector<Message>> lire_file_support(const fs::path& chemin) {
  std::error_code ec;
  const auto statut = fs::status(chemin, ec);
  if (ec && ec != std::errc::no_such_file_or_directory) return echec(Erreur(std::string(kIllisible)));
  if (!fs::exists(statut)) return std::vector<Message>{};
  if (moteur::chercher_cle_dossier(chemin).genre == moteur::AccesDossier::Genre::Verrouille) {
    return echec(Erreur(std::string(moteur::kDonneesVerrouillees)));
  }
  const auto taille = fs::file_size(chemin, ec);
  if (ec || taille > kFileSupportMax) return echec(Erreur(std::string(kIllisible)));
  auto texte = moteur::lire_texte_personnel(chemin);
  if (!texte) return echec(Erreur(std::string(kIllisible)));
  auto messages = lire_messages_support(*texte);
  if (!messages) {
    return echec(Erreur("Messages en attente illisibles : " + messages.error().texte() + "."));
  }
  return messages;
}

Resultat<void> ecrire_file_support(const fs::path& chemin, const std::vector<Message>& messages) {
  if (!messages.empty()) return moteur::ecrire_fichier_personnel(chemin, texte_file_support(messages));
  std::error_code ec;
  if (!fs::remove(chemin, ec) && ec && ec != std::errc::no_such_file_or_directory) {
    return echec(Erreur::systeme(ec));
  }
  return {};
}

std::vector<MessageEnAttente> lister_file_support(const fs::path& chemin) {
  auto messages = lire_file_support(chemin);
  if (!messages) return {};
  return vues_messages_support(*messages);
}

IssueEnvoi poster_message_support(const plateforme::ServiceEditeur& service, const Message& message,
                                  std::stop_token arret) {
  auto reponse = plateforme::poster_service(service, "/api/support", json_compact(Json(message)),
                                            {.connexion = std::chrono::seconds(10),
                                             .total = std::chrono::seconds(30),
                                             .redirections = 0,
                                             .arret = std::move(arret)});
  if (!reponse) return {IssueEnvoi::Genre::Reporte, reponse.error().texte()};
  const long statut = reponse->statut;
  if (statut < 300) return {IssueEnvoi::Genre::Envoye, {}};
  // A redirection is no delivery: the body may not have reached anyone.
  if (statut < 400) {
    return {IssueEnvoi::Genre::Reporte, "redirection non suivie (" + std::to_string(statut) + ")"};
  }
  std::string texte = plateforme::texte_erreur_service(*reponse).value_or("le serveur a refusé le message");
  if (statut < 500 && statut != 408 && statut != 429) return {IssueEnvoi::Genre::Refuse, std::move(texte)};
  return {IssueEnvoi::Genre::Reporte, std::move(texte)};
}

Resultat<std::uint64_t> vider_file_support(EtatSupport& etat, const std::function<bool()>& joignable,
                                           std::stop_token arret) {
  std::vector<Message> a_poster;
  {
    std::lock_guard verrou(etat.fichier);
    auto file = lire_file_support(etat.chemin);
    if (!file) return echec(std::move(file.error()));
    for (Message& m : *file)
      if (!m.refus) a_poster.push_back(std::move(m));
  }
  if (a_poster.empty() || !joignable()) return 0;

  struct Poste {
    const Message* message;
    IssueEnvoi issue;
  };
  std::vector<Poste> postes;
  std::uint64_t partis = 0;
  for (const Message& m : a_poster) {
    IssueEnvoi issue = poster_message_support(etat.service, m, arret);
    if (issue.genre == IssueEnvoi::Genre::Reporte) {
      std::fprintf(stderr, "Message au support pas encore parti : %s\n", issue.texte.c_str());
      break;
    }
    if (issue.genre == IssueEnvoi::Genre::Envoye) ++partis;
    postes.push_back({&m, std::move(issue)});
  }

  std::lock_guard verrou(etat.fichier);
  auto file = lire_file_support(etat.chemin);
  if (!file) return echec(std::move(file.error()));
  // Each outcome goes to the first waiting message equal to the one posted
  // that is still in the file: one removed meanwhile is not brought back.
  std::vector<bool> traite(file->size(), false);
  std::vector<bool> parti(file->size(), false);
  for (const Poste& p : postes) {
    for (std::size_t i = 0; i < file->size(); ++i) {
      if (traite[i] || (*file)[i] != *p.message) continue;
      traite[i] = true;
      if (p.issue.genre == IssueEnvoi::Genre::Envoye) {
        parti[i] = true;
      } else {
        (*file)[i].refus = p.issue.texte;
      }
      break;
    }
  }
  std::vector<Message> reste;
  reste.reserve(file->size());
  for (std::size_t i = 0; i < file->size(); ++i)
    if (!parti[i]) reste.push_back(std::move((*file)[i]));
  KAVELO_ESSAYER(ecrire_file_support(etat.chemin, reste));
  return partis;
}

void boucle_support(EtatSupport& etat, const EmetteurService& emettre, const HorlogeService& horloge,
                    std::stop_token arret) {
  if (!horloge.dormir(std::chrono::seconds(30), arret)) return;
  for (;;) {
    Resultat<std::uint64_t> partis = 0;
    {
      std::lock_guard livraison(etat.livraison);
      partis = vider_file_support(
          etat, [&] { return plateforme::serveur_joignable(etat.service); }, arret);
    }
    if (!partis) {
      std::fprintf(stderr, "Messages au support en attente : %s\n", partis.error().texte().c_str());
    } else if (*partis > 0) {
      emettre("support-maj");
    }
    if (!horloge.dormir(std::chrono::seconds(300), arret)) return;
  }
}

}  // namespace kavelo::app
