#include "liaison/etat_liaison.hpp"

#include <cerrno>
#include <system_error>

#include "coffre/dossiers_proteges.hpp"
#include "coffre/scelle_coffre.hpp"
#include "coquille.hpp"
#include "json_strict.hpp"
#include "noyau/etats.hpp"

namespace kavelo::app {

namespace fs = std::filesystem;

std::uint64_t maintenant_registre_ms() {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
  return ms < 0 ? 0 : static_cast<std::uint64_t>(ms);
}

std::string ecrire_registre_json(const EnregistreFoyer& r) {
  Json appareils = Json::array();
  for (const AppareilConnu& a : r.appareils) {
    Json j = Json::object();
    j["appareil"] = a.appareil;
    j["nom"] = a.nom;
    j["vu"] = a.vu;
    j["synchro"] = a.synchro ? Json(*a.synchro) : Json(nullptr);
    appareils.push_back(std::move(j));
  }
  Json j = Json::object();
  j["cle"] = r.cle;
  j["actif"] = r.actif;
  j["nom"] = r.nom;
  j["appareils"] = std::move(appareils);
  return j.dump();
}

namespace {

bool lire_u64(const Json& j, std::uint64_t& sortie) {
  if (!j.is_number_unsigned() && !(j.is_number_integer() && j.get<std::int64_t>() >= 0)) return false;
  sortie = j.get<std::uint64_t>();
  return true;
}

}  // namespace

std::optional<EnregistreFoyer> lire_registre_json(std::string_view texte) {
  auto lu = lire_json_strict(texte);
  if (!lu || !lu->is_object()) return std::nullopt;
  const Json& j = *lu;
  EnregistreFoyer r;
  const auto cle = j.find("cle");
  const auto actif = j.find("actif");
  if (cle == j.end() || !cle->is_string() || actif == j.end() || !actif->is_boolean())
    return std::nullopt;
  r.cle = cle->get<std::string>();
  r.actif = actif->get<bool>();
  if (const auto nom = j.find("nom"); nom != j.end()) {
    if (!nom->is_string()) return std::nullopt;
    r.nom = nom->get<std::string>();
  }
  if (const auto appareils = j.find("appareils"); appareils != j.end()) {
    if (!appareils->is_array()) return std::nullopt;
    for (const Json& a : *appareils) {
      if (!a.is_object()) return std::nullopt;
      AppareilConnu connu;
      const auto appareil = a.find("appareil");
      const auto nom = a.find("nom");
      const auto vu = a.find("vu");
      if (appareil == a.end() || !lire_u64(*appareil, connu.appareil) || nom == a.end() ||
          !nom->is_string() || vu == a.end() || !lire_u64(*vu, connu.vu)) {
        return std::nullopt;
      }
      connu.nom = nom->get<std::string>();
      if (const auto synchro = a.find("synchro"); synchro != a.end() && !synchro->is_null()) {
        std::uint64_t s = 0;
        if (!lire_u64(*synchro, s)) return std::nullopt;
        connu.synchro = s;
      }
      r.appareils.push_back(std::move(connu));
    }
  }
  return r;
}

std::optional<EnregistreFoyer> lire_appareils_enregistres(const fs::path& chemin) {
  const auto texte = moteur::lire_texte_personnel(chemin);
  if (!texte) return std::nullopt;
  return lire_registre_json(*texte);
}

EnregistreFoyer copier_registre(const EnregistreFoyer& registre) {
  return registre;
}

Resultat<void> ecrire_registre(EtatLiaison& etat,
                               const std::function<bool(std::optional<EnregistreFoyer>&)>& changer) {
  std::lock_guard verrou(etat.verrou_registre);
  std::optional<EnregistreFoyer> nouveau =
      etat.registre ? std::optional<EnregistreFoyer>(copier_registre(*etat.registre)) : std::nullopt;
  if (!changer(nouveau)) return {};
  if (!nouveau) {
    std::error_code ec;
    fs::remove(etat.chemin, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) return echec(Erreur::systeme(ec));
  } else {
    KAVELO_ESSAYER(moteur::ecrire_fichier_personnel(etat.chemin, ecrire_registre_json(*nouveau)));
  }
  etat.registre = std::move(nouveau);
  return {};
}

Resultat<Cle32> decoder_cle_foyer_texte(std::string_view texte) {
  auto octets = moteur::decoder_base64(texte, moteur::kBase64Url);
  if (!octets || octets->size() != 32) {
    if (octets) effacer_memoire(octets->data(), octets->size());
    return echec(Erreur("Clé du foyer illisible."));
  }
  Cle32 cle(std::span<const std::uint8_t, 32>(octets->data(), 32));
  effacer_memoire(octets->data(), octets->size());
  return cle;
}

Resultat<Cle32> decoder_cle_foyer(const Json& charge) {
  const auto foyer = charge.is_object() ? charge.find("foyer") : charge.end();
  if (!charge.is_object() || foyer == charge.end() || !foyer->is_string())
    return echec(Erreur("Invitation au foyer sans sa clé."));
  return decoder_cle_foyer_texte(foyer->get_ref<const std::string&>());
}

std::string encoder_cle_foyer(const Cle32& cle) {
  return moteur::encoder_base64(cle.octets(), moteur::kBase64Url);
}

Resultat<void> emettre_evenement(std::string_view nom, const Json& donnee) {
  plateforme::Coquille* application = poignee_application();
  if (application == nullptr) return echec(Erreur("pas de fenêtre où envoyer " + std::string(nom)));
  application->evenements().emettre(nom, donnee);
  return {};
}

void signaler_liaison(std::uint64_t appliquees) {
  if (appliquees > 0) (void)emettre_evenement("foyer-maj");
  (void)emettre_evenement("liaison-maj");
}

void noter_echange(EtatLiaison& etat, std::uint64_t appareil) {
  {
    std::lock_guard v(etat.verrou_erreur);
    etat.derniere_erreur.reset();
  }
  const std::uint64_t maintenant = maintenant_registre_ms();
  (void)ecrire_registre(etat, [&](std::optional<EnregistreFoyer>& r) {
    if (!r) return false;
    for (AppareilConnu& a : r->appareils) {
      if (a.appareil != appareil) continue;
      a.vu = maintenant;
      a.synchro = maintenant;
      return true;
    }
    return false;
  });
}

void apres_echange(EtatLiaison& etat, std::uint64_t appareil, std::uint64_t appliquees) {
  noter_echange(etat, appareil);
  etat.synchro_demandee.store(true);
  signaler_liaison(appliquees);
}

void noter_erreur_synchro(EtatLiaison& etat, const Erreur& erreur) {
  {
    std::lock_guard v(etat.verrou_erreur);
    etat.derniere_erreur = erreur.texte();
  }
  (void)emettre_evenement("liaison-maj");
}

bool appareil_joignable(EtatLiaison& etat, std::uint64_t appareil) {
  std::lock_guard v(etat.verrou_entendus);
  const Instant maintenant = etat.maintenant();
  std::erase_if(etat.entendus, [&](const auto& e) { return maintenant - e.second >= kDureeJoignable; });
  return etat.entendus.contains(appareil);
}

}  // namespace kavelo::app
