#include "itineraires/service_itineraires.hpp"

#include <cstdlib>
#include <fstream>
#include <thread>

#include "dossier_prive.hpp"
#include "fichier_atomique.hpp"
#include "noyau/chemins.hpp"
#include "packs/zones_itineraires.hpp"
#include "texte_unicode.hpp"

namespace kavelo::app {

namespace fs = std::filesystem;
using JsonTrie = nlohmann::json;
using Horloge = std::chrono::steady_clock;

namespace {

constexpr const char* kNonInstalle = "Le service d'itinéraires n'est pas installé dans outils/itineraires.";
constexpr const char* kNonDemarre =
    "Le service d'itinéraires n'a pas démarré (voir donnees/index/journaux/valhalla.log).";

}  // namespace

std::optional<fs::path> trouver_programme_itineraires(const fs::path& racine) {
  if (const char* v = std::getenv("TEMBRA_ITINERAIRES"); v != nullptr && est_utf8_valide(v)) {
    std::error_code ec;
    const fs::path p(v);
    if (fs::is_regular_file(p, ec)) return p;
    return std::nullopt;
  }
  return trouver_outil(racine, environnement_du_processus().dossier_programme, "itineraires/tembra_itineraires");
}

Resultat<JsonTrie> completer_configuration(JsonTrie c, const fs::path& tuiles, const fs::path& dossier) {
  if (c.is_null()) c = JsonTrie::object();
  if (!c.is_object()) return echec(Erreur("configuration des itinéraires illisible : « valhalla.json » n'est pas un objet."));
  // The object at a path of members, created when missing or null.
  auto objet = [&](std::initializer_list<const char*> chemin) -> Resultat<JsonTrie*> {
    JsonTrie* o = &c;
    std::string nom;
    for (const char* cle : chemin) {
      nom += nom.empty() ? cle : std::string(".") + cle;
      JsonTrie& m = (*o)[cle];
      if (m.is_null()) m = JsonTrie::object();
      if (!m.is_object()) {
        return echec(Erreur("configuration des itinéraires illisible : « " + nom + " » n'est pas un objet."));
      }
      o = &m;
    }
    return o;
  };
  auto ipc = [&](const char* nom) { return "ipc://" + (dossier / nom).string(); };
  JsonTrie* o = nullptr;
  fs::path archive = tuiles;
  archive.replace_extension("tar");
  KAVELO_LIRE(o, objet({"mjolnir"}));
  (*o)["tile_dir"] = tuiles.string();
  (*o)["tile_extract"] = archive.string();
  (*o)["traffic_extract"] = "";
  KAVELO_LIRE(o, objet({"logging"}));
  (*o)["type"] = "std_out";
  KAVELO_LIRE(o, objet({"httpd", "service"}));
  (*o)["listen"] = "tcp://127.0.0.1:" + std::to_string(kPortItineraires);
  (*o)["loopback"] = ipc("loopback");
  (*o)["interrupt"] = ipc("interrupt");
  for (const char* module : {"loki", "thor", "odin"}) {
    KAVELO_LIRE(o, objet({module, "service"}));
    (*o)["proxy"] = ipc(module);
  }
  return c;
}

std::string texte_configuration(const JsonTrie& c) { return c.dump(2, ' ', false, JsonTrie::error_handler_t::replace); }

namespace {

// The parser's own message on a text that is not JSON.
Resultat<JsonTrie> lire_json_trie(std::string_view texte) {
  try {
    return JsonTrie::parse(texte);
  } catch (const JsonTrie::exception& e) {
    return echec(Erreur(e.what()));
  }
}

// Steps 3 to 12 of a start: with the service lock held by the caller.
Resultat<void> demarrer_service(EtatItineraires& etat) {
  const auto tuiles = moteur::trouver_tuiles_itineraires(etat.donnees);
  if (!tuiles) return echec(Erreur("Le graphe des itinéraires n'est pas encore construit."));
  const auto programme = trouver_programme_itineraires(etat.racine);
  if (!programme) return echec(Erreur(kNonInstalle));
  if (!tuiles->has_parent_path()) return echec(Erreur("graphe sans dossier parent"));
  const fs::path emballee = tuiles->parent_path() / "valhalla.json";
  auto lu = lire_fichier(emballee);
  if (!lu) return echec(std::move(lu.error()).contexte("lecture de " + emballee.string()));
  if (!*lu) return echec(Erreur("fichier absent").contexte("lecture de " + emballee.string()));
  const std::string texte(reinterpret_cast<const char*>((*lu)->data()), (*lu)->size());
  JsonTrie configuration;
  KAVELO_LIRE(configuration, lire_json_trie(texte));
  fs::path dossier;
  KAVELO_LIRE(dossier, dossier_prive("tembra-valhalla"));
  KAVELO_LIRE(configuration, completer_configuration(std::move(configuration), *tuiles, dossier));
  const fs::path fichier_configuration = dossier / "valhalla.json";
  KAVELO_ESSAYER(ecrire_fichier_atomique(fichier_configuration, texte_configuration(configuration)));
  const fs::path journal = etat.donnees / "index" / "journaux" / "valhalla.log";
  {
    std::error_code ec;
    fs::create_directories(journal.parent_path(), ec);
    if (ec) return echec(Erreur::systeme(ec).contexte("dossier de " + journal.string()));
    std::ofstream vide(journal, std::ios::binary | std::ios::trunc);
    if (!vide) return echec(Erreur::systeme({errno, std::generic_category()}).contexte("ouverture de " + journal.string()));
  }
  plateforme::LancementProcessus lancement{programme->string(), {fichier_configuration.string(), "2"}, {}, {}, journal};
  lancement.erreurs_sur_sortie = true;
  lancement.sans_entree = true;
  auto processus = plateforme::lancer_processus(lancement);
  if (!processus) return echec(std::move(processus.error()).contexte("lancement de tembra_itineraires"));
  (void)ecrire_pid_outil(journal, *processus);
  // An ended record of the previous service: its stop leaves the new pid file.
  arreter_processus_outil(etat.service);
  etat.service = ProcessusOutil{std::move(*processus), journal};

  // Readiness: our child still running and answering, within the limit.
  const plateforme::ClientHttp sonde(etat.delais.sonde);
  const std::string adresse = "http://127.0.0.1:" + std::to_string(kPortItineraires) + "/status";
  const auto debut = Horloge::now();
  auto abandon = [&]() -> Resultat<void> {
    arreter_processus_outil(etat.service);
    return echec(Erreur(kNonDemarre));
  };
  for (;;) {
    if (etat.arrets_demandes.load() > 0) return abandon();
    if (Horloge::now() - debut >= etat.delais.pret) return abandon();
    auto fin = etat.service->processus.verifier();
    if (!fin || *fin) return abandon();
    auto reponse = sonde.obtenir_brut(adresse);
    if (reponse && reponse->statut < 400 && ecoute_par_processus(etat.service->processus.pid(), kPortItineraires)) {
      return {};
    }
    std::this_thread::sleep_for(etat.delais.pause);
  }
}

Resultat<JsonTrie> echanger(EtatItineraires& etat, std::string_view action, const JsonTrie& requete) {
  {
    std::lock_guard service(etat.verrou_service);
    bool en_marche = false;
    if (etat.service) {
      auto fin = etat.service->processus.verifier();
      if (!fin) return echec(std::move(fin.error()));
      en_marche = !*fin;
    }
    if (!en_marche) KAVELO_ESSAYER(demarrer_service(etat));
  }
  const std::string adresse = "http://127.0.0.1:" + std::to_string(kPortItineraires) + "/" + std::string(action);
  auto reponse = etat.client_http.poster_brut(adresse, requete.dump(-1, ' ', false, JsonTrie::error_handler_t::replace),
                                              "application/json");
  if (!reponse) return echec(std::move(reponse.error()));
  auto corps = lire_json_trie(reponse->corps);
  if (reponse->statut >= 400) {
    if (corps && corps->is_object() && corps->contains("error") && (*corps)["error"].is_string()) {
      return echec(Erreur((*corps)["error"].get<std::string>()));
    }
    return echec(Erreur("calcul impossible"));
  }
  return corps;
}

}  // namespace

Resultat<JsonTrie> gerer_service_itineraires(EtatItineraires& etat, std::string_view action, const JsonTrie& requete) {
  etat.noter_usage();
  auto r = echanger(etat, action, requete);
  etat.noter_usage();
  return r;
}

}  // namespace kavelo::app
