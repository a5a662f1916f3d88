#include "versions/ordinateur/ordinateur.hpp"

#include <cstdio>

#include "mise_a_jour/publication.hpp"

namespace kavelo::app::versions {

namespace {

bool occupe(const EtatVersion& e) {
  return e.etat == "telechargement" || e.etat == "prete" || e.etat == "installation";
}

std::uint64_t millisecondes(std::chrono::system_clock::time_point t) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
  return ms < 0 ? 0 : static_cast<std::uint64_t>(ms);
}

void publier(Ordinateur& o, const Json& valeur) {
  if (o.emettre) o.emettre(valeur);
}

}  // namespace

Json json_etat_version(const EtatVersion& e) {
  Json j = Json::object();
  j["etat"] = e.etat;
  j["fait"] = e.fait;
  j["message"] = e.message ? Json(texte_refus(*e.message)) : Json(nullptr);
  j["total"] = e.total;
  j["verifie_le_ms"] = e.verifie_le_ms;
  j["version"] = e.version ? Json(*e.version) : Json(nullptr);
  return j;
}

Ordinateur::Ordinateur(bool auto_, ConfigurationMiseAJour c)
    : verification_auto(auto_), configuration(std::move(c)) {
  etat.etat = verification_auto ? "inconnu" : "manuelle";
}

Json lire_etat_version(Ordinateur& o) {
  std::lock_guard tenue(o.verrou);
  return json_etat_version(o.etat);
}

bool verifier_mise_a_jour(Ordinateur& o) {
  if (!o.verification_auto) return true;
  {
    std::lock_guard tenue(o.verrou);
    if (occupe(o.etat)) return true;
  }
  auto issue = verifier_publication(o.configuration);
  Json valeur;
  {
    std::lock_guard tenue(o.verrou);
    // A replay: older than what this run has verified already.
    if (issue && o.plus_recente_vue) {
      const auto ordre = moteur::mise_a_jour::comparer_versions(issue->version_lue, *o.plus_recente_vue);
      if (ordre && *ordre == std::strong_ordering::less)
        issue = echec(Erreur(Refus{"version annoncée plus ancienne que la version " + *o.plus_recente_vue + " déjà vue",
                                   "announced version older than version " + *o.plus_recente_vue + " already seen"}));
    }
    if (issue) {
      const auto ordre = o.plus_recente_vue
                             ? moteur::mise_a_jour::comparer_versions(issue->version_lue, *o.plus_recente_vue)
                             : std::optional<std::strong_ordering>(std::strong_ordering::greater);
      if (ordre && *ordre == std::strong_ordering::greater) o.plus_recente_vue = issue->version_lue;
    }
    if (occupe(o.etat)) {
      // A download or an installation began meanwhile: it wins.
    } else if (!issue) {
      if (o.etat.etat != "disponible") {
        o.etat.etat = "indisponible";
        o.etat.message.reset();
      }
    } else {
      if (issue->annonce) {
        o.etat.etat = "disponible";
        o.etat.version = issue->annonce->version();
        o.annonce = std::move(issue->annonce);
      } else {
        o.etat.etat = "a-jour";
        o.etat.version.reset();
        o.annonce.reset();
      }
      o.etat.message.reset();
      o.etat.fait = 0;
      o.etat.total = 0;
      o.etat.verifie_le_ms = millisecondes(o.horloge());
    }
    valeur = json_etat_version(o.etat);
  }
  if (!issue) std::fprintf(stderr, "vérification des versions : %s\n", issue.error().texte().c_str());
  publier(o, valeur);
  return issue.has_value();
}

void telecharger_version(const std::shared_ptr<Ordinateur>& o, AnnonceVersion annonce) {
  std::uint64_t recus = 0;
  std::optional<std::uint64_t> dernier_pourcent;
  auto paquet = telecharger_publication(o->configuration, annonce, [&](std::uint64_t longueur, std::uint64_t total) {
    recus += longueur;
    if (total == 0) return;
    const std::uint64_t pourcent = recus >= total ? 100 : recus * 100 / total;
    if (dernier_pourcent == pourcent) return;
    dernier_pourcent = pourcent;
    Json valeur;
    {
      std::lock_guard tenue(o->verrou);
      o->etat.fait = recus;
      o->etat.total = total;
      valeur = json_etat_version(o->etat);
    }
    publier(*o, valeur);
  });
  Json valeur;
  {
    std::lock_guard tenue(o->verrou);
    if (paquet) {
      o->etat.etat = "prete";
      o->paquet_telecharge = std::move(*paquet);
    } else {
      o->etat.etat = "echec";
      const Refus cause = refus_bilingue(paquet.error());
      o->etat.message = Refus{"Téléchargement interrompu : " + cause.francais, "Download interrupted: " + cause.anglais};
    }
    valeur = json_etat_version(o->etat);
  }
  publier(*o, valeur);
}

Resultat<void> installer_version(const std::shared_ptr<Ordinateur>& o, const AnnonceVersion& annonce,
                                 const std::shared_ptr<const PaquetVersion>& paquet) {
  // Staged first: a staging that fails leaves every service running.
  if (auto prepare = preparer_publication(o->configuration, annonce, *paquet); !prepare) return prepare;
  if (o->avant_installation) o->avant_installation();
  return {};
}

std::optional<Resultat<Json>> commande_version(const std::shared_ptr<Ordinateur>& o, std::string_view nom,
                                               const Lanceur& lancer) {
  if (nom == "etat") return lire_etat_version(*o);
  if (nom == "verifier") {
    (void)verifier_mise_a_jour(*o);
    return lire_etat_version(*o);
  }
  if (nom == "telecharger") {
    Json valeur;
    AnnonceVersion annonce;
    {
      std::lock_guard tenue(o->verrou);
      if (o->etat.etat == "telechargement") return json_etat_version(o->etat);
      if (!o->annonce || (o->etat.etat != "disponible" && o->etat.etat != "echec"))
        return Resultat<Json>(echec(Erreur(refus_aucune_version_a_telecharger())));
      o->etat.etat = "telechargement";
      o->etat.fait = 0;
      o->etat.total = 0;
      o->etat.message.reset();
      annonce = *o->annonce;
      valeur = json_etat_version(o->etat);
    }
    publier(*o, valeur);
    lancer([o, annonce = std::move(annonce)]() mutable { telecharger_version(o, std::move(annonce)); });
    return valeur;
  }
  if (nom == "installer") {
    Json valeur;
    AnnonceVersion annonce;
    std::shared_ptr<const PaquetVersion> paquet;
    {
      std::lock_guard tenue(o->verrou);
      if (!o->annonce || !o->paquet_telecharge || o->etat.etat != "prete")
        return Resultat<Json>(echec(Erreur(refus_aucune_version_telechargee())));
      o->etat.etat = "installation";
      annonce = *o->annonce;
      paquet = o->paquet_telecharge;
      valeur = json_etat_version(o->etat);
    }
    publier(*o, valeur);
    auto installe = installer_version(o, annonce, paquet);
    if (installe) {
      if (o->redemarrer) o->redemarrer();
      return std::nullopt;
    }
    {
      std::lock_guard tenue(o->verrou);
      o->etat.etat = "echec";
      const Refus cause = refus_bilingue(installe.error());
      o->etat.message = Refus{"Installation impossible : " + cause.francais, "Installation failed: " + cause.anglais};
      o->paquet_telecharge.reset();
      valeur = json_etat_version(o->etat);
    }
    publier(*o, valeur);
    return Resultat<Json>(echec(std::move(installe.error())));
  }
  return Resultat<Json>(echec(Erreur(Refus{"commande inconnue : " + std::string(nom), "unknown command: " + std::string(nom)})));
}

void boucle_verification_versions(const std::shared_ptr<Ordinateur>& o, const Horloge& horloge, const Sommeil& dormir,
                                  std::optional<std::uint64_t> tours) {
  using namespace std::chrono_literals;
  auto echeance = horloge() + 30s;
  for (std::uint64_t n = 0; !tours || n < *tours; ++n) {
    dormir(60s);
    if (horloge() < echeance) continue;
    const bool reussi = verifier_mise_a_jour(*o);
    echeance = horloge() + (reussi ? std::chrono::seconds(6h) : std::chrono::seconds(10min));
  }
}

}  // namespace kavelo::app::versions
