#include "mesure/mesure.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <system_error>


namespace kavelo::app {

namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 10> kEtapes = {"territoire", "foyer", "lieux", "risques", "plans",
                                                      "catalogue", "conduites", "geste", "briefing", "fin"};
constexpr std::string_view kNomFichier = "mesure.json";

// POSTs one report; the error's text when it was not taken.
Resultat<void> poster_mesure(const EtatMesure& etat, const Json& rapport, std::stop_token arret) {
  auto reponse = plateforme::poster_service(etat.service, "/api/mesure", json_compact(rapport),
                                            {.connexion = std::chrono::seconds(10),
                                             .total = std::chrono::seconds(20),
                                             .redirections = 5,
                                             .arret = std::move(arret)});
  if (!reponse) return echec(std::move(reponse.error()));
  if (reponse->statut >= 400) {
    return echec(Erreur("le service a répondu avec le statut HTTP " + std::to_string(reponse->statut)));
  }
  if (reponse->statut >= 300) {
    return echec(Erreur("redirection non suivie (" + std::to_string(reponse->statut) + ")"));
  }
  return {};
}

void ecrire_ou_dire(const EtatMesure& etat, const Mesure& mesure, const char* prefixe) {
  if (auto r = ecrire_etat_mesure(etat.chemin, mesure); !r)
    std::fprintf(stderr, "%s%s\n", prefixe, r.error().texte().c_str());
}

// The day of the oldest entry of `dossier` that is not the record or its
// temporary sibling; none when there is none or the folder cannot be read.
std::optional<std::uint64_t> jour_plus_ancien(const fs::path& dossier) {
  std::optional<fs::file_time_type> plus_ancien;
  std::error_code ec;
  for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
    if (it->path().filename().string().starts_with(kNomFichier)) continue;
    std::error_code ec_entree;
    const auto t = it->last_write_time(ec_entree);
    if (ec_entree) continue;
    if (!plus_ancien || t < *plus_ancien) plus_ancien = t;
  }
  if (!plus_ancien) return std::nullopt;
  return jour_unix(std::chrono::file_clock::to_sys(*plus_ancien));
}

}  // namespace

bool est_etape_mise_en_place(std::string_view etape) {
  return std::find(kEtapes.begin(), kEtapes.end(), etape) != kEtapes.end();
}

std::string_view anciennete(std::uint64_t jours) {
  if (jours == 0) return "j0";
  if (jours == 1) return "j1";
  if (jours <= 7) return "j2-7";
  if (jours <= 30) return "j8-30";
  return "j31-plus";
}

void initialiser_mesure(EtatMesure& etat, std::uint64_t aujourdhui) {
  std::lock_guard verrou(etat.fichier);
  Mesure mesure = lire_etat_mesure(etat.chemin);
  if (mesure.premier_jour) return;
  const auto ancien = jour_plus_ancien(etat.chemin.parent_path());
  if (ancien && *ancien < aujourdhui) {
    mesure.premier_jour = *ancien;
    mesure.anterieur = true;
  } else {
    mesure.premier_jour = aujourdhui;
    mesure.anterieur = false;
  }
  ecrire_ou_dire(etat, mesure, "Compteur d'ouvertures : ");
}

void signaler_ouverture(EtatMesure& etat, std::uint64_t aujourdhui, std::stop_token arret) {
  Mesure lue;
  {
    std::lock_guard verrou(etat.fichier);
    lue = lire_etat_mesure(etat.chemin);
  }
  if (!lue.active || lue.signale_le == aujourdhui) return;
  if (!plateforme::serveur_joignable(etat.service)) return;
  const std::uint64_t jours =
      lue.premier_jour && *lue.premier_jour < aujourdhui ? aujourdhui - *lue.premier_jour : 0;
  Json rapport = Json::object();
  rapport["type"] = "ouverture";
  rapport["plateforme"] = mot_plateforme();
  rapport["anciennete"] = lue.premier_jour ? anciennete(jours) : anciennete(0);
  rapport["nouvel"] = !lue.signale_le && !lue.anterieur;
  if (auto poste = poster_mesure(etat, rapport, arret); !poste) {
    std::fprintf(stderr, "Ouverture pas encore signalée : %s\n", poste.error().texte().c_str());
    return;
  }
  // Recorded on the record as it is now: a switch made meanwhile stays.
  std::lock_guard verrou(etat.fichier);
  Mesure mesure = lire_etat_mesure(etat.chemin);
  if (!mesure.premier_jour) mesure.premier_jour = lue.premier_jour.value_or(aujourdhui);
  mesure.signale_le = aujourdhui;
  ecrire_ou_dire(etat, mesure, "Compteur d'ouvertures : ");
}

void signaler_parcours(EtatMesure& etat, std::stop_token arret) {
  std::vector<std::string> a_signaler;
  {
    std::lock_guard verrou(etat.fichier);
    const Mesure lue = lire_etat_mesure(etat.chemin);
    if (!lue.active) return;
    for (const std::string& e : lue.etapes) {
      if (std::find(lue.etapes_signalees.begin(), lue.etapes_signalees.end(), e) == lue.etapes_signalees.end())
        a_signaler.push_back(e);
    }
  }
  if (a_signaler.empty() || !plateforme::serveur_joignable(etat.service)) return;
  Json rapport = Json::object();
  rapport["type"] = "parcours";
  rapport["plateforme"] = mot_plateforme();
  rapport["etapes"] = a_signaler;
  if (auto poste = poster_mesure(etat, rapport, arret); !poste) {
    std::fprintf(stderr, "Parcours pas encore signalé : %s\n", poste.error().texte().c_str());
    return;
  }
  std::lock_guard verrou(etat.fichier);
  Mesure mesure = lire_etat_mesure(etat.chemin);
  for (const std::string& e : a_signaler) {
    const bool notee = std::find(mesure.etapes.begin(), mesure.etapes.end(), e) != mesure.etapes.end();
    const bool deja = std::find(mesure.etapes_signalees.begin(), mesure.etapes_signalees.end(), e) !=
                      mesure.etapes_signalees.end();
    if (notee && !deja) mesure.etapes_signalees.push_back(e);
  }
  ecrire_ou_dire(etat, mesure, "Compteur du parcours : ");
}

void noter_etape(EtatMesure& etat, std::string_view etape, bool premiere) {
  if (!est_etape_mise_en_place(etape)) return;
  {
    std::lock_guard verrou(etat.fichier);
    Mesure mesure = lire_etat_mesure(etat.chemin);
    if (!mesure.active || mesure.anterieur) return;
    if (std::find(mesure.etapes.begin(), mesure.etapes.end(), etape) != mesure.etapes.end()) return;
    // A journey is recorded only from a step the page says begins it.
    if (mesure.etapes.empty() && !premiere) return;
    mesure.etapes.emplace_back(etape);
    if (auto r = ecrire_etat_mesure(etat.chemin, mesure); !r) {
      std::fprintf(stderr, "Compteur du parcours : %s\n", r.error().texte().c_str());
      return;
    }
  }
  if (!etat.parcours_prevu.exchange(true)) {
    std::lock_guard verrou(etat.mutex_parcours);
    etat.reveil.notify_all();
  }
}

void boucle_mesure(EtatMesure& etat, const HorlogeService& horloge, std::stop_token arret) {
  if (!horloge.dormir(std::chrono::seconds(60), arret)) return;
  for (;;) {
    signaler_ouverture(etat, jour_unix(horloge.maintenant()), arret);
    signaler_parcours(etat, arret);
    if (!horloge.dormir(std::chrono::seconds(1800), arret)) return;
  }
}

void boucle_parcours(EtatMesure& etat, const HorlogeService& horloge, std::stop_token arret) {
  for (;;) {
    {
      std::unique_lock verrou(etat.mutex_parcours);
      if (!etat.reveil.wait(verrou, arret, [&] { return etat.parcours_prevu.load(); })) return;
    }
    if (!horloge.dormir(std::chrono::seconds(20), arret)) return;
    etat.parcours_prevu = false;
    signaler_parcours(etat, arret);
  }
}

}  // namespace kavelo::app
