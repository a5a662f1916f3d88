#include "liaison/etat_liaison.hpp"

#include <cerrno>
#include <mutex>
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

std::string_view texte_etat_invitation(EtatInvitation etat) {
  switch (etat) {
    case EtatInvitation::Attente:
      return "attente";
    case EtatInvitation::Liee:
      return "liee";
    case EtatInvitation::Epuisee:
      return "epuisee";
    case EtatInvitation::Expiree:
      return "expiree";
    case EtatInvitation::Erreur:
      return "erreur";
  }
  return "erreur";
}

Resultat<Cle32> decoder_cle_foyer(const Json& charge) {
  const auto foyer = charge.is_object() ? charge.find("foyer") : charge.end();
  if (!charge.is_object() || foyer == charge.end() || !foyer->is_string())
    return echec(Erreur(moteur::reseau_local::refus_invitation_sans_cle()));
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
  // The pair goes out together: sessions served and sessions sought end on
  // threads of their own, at the same moment.
  static std::mutex verrou;
  std::lock_guard v(verrou);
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
    std::lock_guard e(etat.verrou_entendus);
    if (etat.echanges_non_notes.size() < kAppareilsConnusMax || etat.echanges_non_notes.contains(appareil))
      etat.echanges_non_notes[appareil] = maintenant;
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
    etat.derniere_erreur = refus_bilingue(erreur);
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
