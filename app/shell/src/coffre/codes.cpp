#include "coffre/codes.hpp"

#include <memory>
#include <string>
#include <system_error>

#include "chiffrement/chiffrement.hpp"
#include "coffre/codes_verrou.hpp"
#include "commandes/arguments.hpp"
#include "commandes/reponses.hpp"
#include "fichier_atomique.hpp"
#include "noyau/aiguillage.hpp"
#include "noyau/etats.hpp"
#include "secret.hpp"
#include "taches.hpp"
#include "texte_unicode.hpp"

namespace kavelo::app {

namespace fs = std::filesystem;

namespace {

// Removes what guarded the key before the code did: the credential-store
// entry or the key file. Failures change nothing now: the code protects it.
void retirer_protections(Coffre& coffre, const Enregistre& ancien) {
  std::vector<NiveauProtection> anciennes = {ancien.scelle.protection};
  if (ancien.precedent) anciennes.push_back(ancien.precedent->protection);
  for (NiveauProtection p : anciennes) {
    if (p == NiveauProtection::Trousseau) (void)supprimer_entree_trousseau(ancien.identifiant);
    if (p == NiveauProtection::Fichier)
      (void)moteur::effacer_fichier_surement(coffre.dossier() / kFichierCle);
  }
}

void signaler(const SuitesChangementCode& suites, EtapeChangementCode etape) {
  if (suites.apres_etape) suites.apres_etape(etape);
}

// A code as the page sent it, kept in a buffer that wipes itself; the
// request's copy is wiped at once.
std::shared_ptr<TexteSecret> garder(std::string& code) {
  auto garde = std::make_shared<TexteSecret>(code);
  effacer_memoire(code.data(), code.size());
  return garde;
}

std::shared_ptr<TexteSecret> garder(std::optional<std::string>& code) {
  if (!code) return nullptr;
  return garder(*code);
}

std::optional<std::string_view> vue(const std::shared_ptr<TexteSecret>& texte) {
  if (!texte) return std::nullopt;
  return texte->vue();
}

}  // namespace

Resultat<void> changer_code_verrou(std::optional<std::string_view> actuel, std::string_view nouveau,
                                   Verrou& verrou, Coffre& coffre,
                                   const SuitesChangementCode& suites) {
  KAVELO_ESSAYER(moteur::valider_code_ordinateur(nouveau));
  KAVELO_ESSAYER(moteur::valider_code(nouveau));
  const std::string_view nouveau_rogne = rogner_blancs(nouveau);

  const auto operations = coffre.reserver_operations();
  // What phase 1 did, for the rollback and phase 2.
  std::optional<Enregistre> lu;      // coffre.json as read, when phase 1 rewrote it
  bool cree = false;                 // phase 1 wrote a first coffre.json
  std::optional<Cle32> cle_ouverte;  // the key opened here from coffre.json

  auto fait = verrou.sous_verrou([&](EnregistrementVerrou& e) -> Resultat<void> {
    if (e.code) KAVELO_ESSAYER(controler_code_actuel(verrou.chemin(), e, actuel.value_or("")));
    if (moteur::verifier_code(nouveau_rogne, e.contrainte))
      return echec(Erreur("Le code de verrouillage doit être différent du code de contrainte."));

    std::optional<Cle32> cle = coffre.copie_cle();
    auto enregistre = moteur::lire_enregistre(coffre.dossier());
    if (!enregistre) return echec(std::move(enregistre.error()));
    if (!cle && *enregistre) {
      // A vault that stays sealed under the former code would be lost to the
      // new one: its key is opened first. Without a lock code (a lost
      // verrou.json) the new code must open it, tried no faster than unlocks.
      if (!e.code) {
        const std::uint64_t maintenant = moteur::maintenant_ms();
        e.prochain_essai_ms = moteur::borner_prochain_essai(e.prochain_essai_ms, maintenant);
        if (e.prochain_essai_ms > maintenant) {
          KAVELO_ESSAYER(ecrire_verrou(verrou.chemin(), e));
          return echec(
              message_code_incorrect(moteur::secondes_avant(e.prochain_essai_ms, maintenant)));
        }
      }
      auto ouverte =
          desceller_avec_precedent(coffre, **enregistre, e.code ? actuel.value_or("") : nouveau);
      if (!ouverte) {
        if (!e.code) {
          (void)compter_echec(e, moteur::maintenant_ms());
          KAVELO_ESSAYER(ecrire_verrou(verrou.chemin(), e));
        }
        return echec(std::move(ouverte.error()));
      }
      if (!e.code) {
        // The right code, as at an unlock: the count starts again.
        e.prochain_essai_ms = 0;
        e.erreurs = 0;
        e.echecs_biometrie = 0;
      }
      cle = *ouverte;
      cle_ouverte = *ouverte;
    }

    if (cle) {
      if (*enregistre) {
        Enregistre suivant = **enregistre;
        KAVELO_LIRE(suivant.scelle, sceller_cle(coffre, suivant.identifiant, *cle, nouveau));
        suivant.precedent = (*enregistre)->scelle;
        KAVELO_ESSAYER(moteur::ecrire_enregistre(coffre.dossier(), suivant));
        lu = std::move(**enregistre);
      } else {
        // An open key with no record would be lost at exit: it gets one.
        Enregistre premier;
        premier.version = 1;
        KAVELO_LIRE(premier.identifiant, nouvel_identifiant_coffre());
        KAVELO_LIRE(premier.scelle, sceller_cle(coffre, premier.identifiant, *cle, nouveau));
        KAVELO_ESSAYER(moteur::ecrire_enregistre(coffre.dossier(), premier));
        cree = true;
      }
      signaler(suites, EtapeChangementCode::SceauEcrit);
    }

    EnregistrementVerrou suivant = e;
    KAVELO_LIRE(suivant.code, moteur::hacher_code(nouveau_rogne));
    KAVELO_ESSAYER(ecrire_verrou(verrou.chemin(), suivant));
    e = std::move(suivant);
    signaler(suites, EtapeChangementCode::VerrouEcrit);
    return {};
  });

  if (!fait) {
    // coffre.json goes back to what it was; the first error stays the answer.
    if (lu) (void)moteur::ecrire_enregistre(coffre.dossier(), *lu);
    if (cree) {
      (void)moteur::supprimer_fichier(coffre.dossier() / moteur::kFichierCoffre);
      synchroniser_dossier(coffre.dossier());
    }
    return fait;
  }

  Resultat<void> phase2;
  if (lu) {
    phase2 = [&]() -> Resultat<void> {
      auto relu = moteur::lire_enregistre(coffre.dossier());
      if (!relu) return echec(std::move(relu.error()));
      if (!*relu) return echec(Erreur("coffre disparu pendant le changement de code"));
      Enregistre confirme = std::move(**relu);
      confirme.precedent.reset();
      KAVELO_ESSAYER(moteur::ecrire_enregistre(coffre.dossier(), confirme));
      retirer_protections(coffre, *lu);
      coffre.noter_protection(NiveauProtection::Code);
      return {};
    }();
  } else if (cree) {
    coffre.noter_protection(NiveauProtection::Code);
  }
  if (cle_ouverte) {
    ouvrir_coffre(coffre, *cle_ouverte, NiveauProtection::Code);
    if (suites.rouvrir_donnees) suites.rouvrir_donnees();
  }
  return phase2;
}

Resultat<void> changer_code_contrainte(std::string_view actuel,
                                       std::optional<std::string_view> contrainte, Verrou& verrou) {
  // Nothing, or only white space, removes it.
  if (contrainte && rogner_blancs(*contrainte).empty()) contrainte.reset();
  if (contrainte) KAVELO_ESSAYER(moteur::valider_code(*contrainte));
  return verrou.sous_verrou([&](EnregistrementVerrou& e) -> Resultat<void> {
    if (!e.code) return echec(Erreur("Définissez d'abord un code de verrouillage."));
    KAVELO_ESSAYER(controler_code_actuel(verrou.chemin(), e, actuel));
    EnregistrementVerrou suivant = e;
    suivant.contrainte.reset();
    if (contrainte) {
      const std::string_view rogne = rogner_blancs(*contrainte);
      if (moteur::verifier_code(rogne, e.code)) {
        return echec(Erreur("Le code de contrainte doit être différent du code de verrouillage."));
      }
      // Both codes are known in clear only here.
      if (moteur::codes_prefixes(rogne, actuel))
        return echec(Erreur(moteur::refus_codes_prefixes()));
      KAVELO_LIRE(suivant.contrainte, moteur::hacher_code(rogne));
    }
    KAVELO_ESSAYER(ecrire_verrou(verrou.chemin(), suivant));
    e = std::move(suivant);
    return {};
  });
}

Erreur refus_retrait_code() {
  return Erreur(
      "Sur ordinateur, le code est obligatoire : sans lui, les données ne s'ouvriraient que sur "
      "cette machine.");
}

void definir_code_verrou(RequetePage requete) {
  lancer_commande(std::move(requete), [](RequetePage requete) {
    auto nouveau = lire_argument<std::string>(requete, "nouveau");
    if (!nouveau) return rejeter(requete, nouveau.error());
    auto actuel = lire_argument_optionnel<std::string>(requete, "actuel");
    if (!actuel) return rejeter(requete, actuel.error());
    auto verrou = registre_etats().partage<Verrou>();
    if (!verrou) return (void)etat_commande<Verrou>(requete, "verrou");
    auto coffre = registre_etats().partage<Coffre>();
    if (!coffre) return (void)etat_commande<Coffre>(requete, "coffre");
    auto code_nouveau = garder(*nouveau);
    auto code_actuel = garder(*actuel);
    // The desktop's minimum is answered at once.
    if (auto court = moteur::valider_code_ordinateur(code_nouveau->vue()); !court)
      return rejeter(requete, court.error());
    plateforme::executer_bloquant(
        [code_nouveau, code_actuel, verrou, coffre] {
          SuitesChangementCode suites;
          suites.rouvrir_donnees = [] { rouvrir_donnees_personnelles(poignee_application()); };
          return changer_code_verrou(vue(code_actuel), code_nouveau->vue(), *verrou, *coffre,
                                     suites);
        },
        [requete = std::move(requete)](Resultat<void> fait) mutable {
          repondre_vide(requete, fait);
        });
  });
}

void definir_code_contrainte(RequetePage requete) {
  lancer_commande(std::move(requete), [](RequetePage requete) {
    auto actuel = lire_argument<std::string>(requete, "actuel");
    if (!actuel) return rejeter(requete, actuel.error());
    auto contrainte = lire_argument_optionnel<std::string>(requete, "contrainte");
    if (!contrainte) return rejeter(requete, contrainte.error());
    auto verrou = registre_etats().partage<Verrou>();
    if (!verrou) return (void)etat_commande<Verrou>(requete, "verrou");
    auto code_actuel = garder(*actuel);
    auto code_contrainte = garder(*contrainte);
    plateforme::executer_bloquant(
        [code_actuel, code_contrainte, verrou] {
          return changer_code_contrainte(code_actuel->vue(), vue(code_contrainte), *verrou);
        },
        [requete = std::move(requete)](Resultat<void> fait) mutable {
          repondre_vide(requete, fait);
        });
  });
}

void retirer_code_verrou(RequetePage requete) {
  lancer_commande(std::move(requete), [](RequetePage requete) {
    auto actuel = lire_argument<std::string>(requete, "actuel");
    if (!actuel) return rejeter(requete, actuel.error());
    effacer_memoire(actuel->data(), actuel->size());
    if (etat_commande<Verrou>(requete, "verrou") == nullptr) return;
    if (etat_commande<Coffre>(requete, "coffre") == nullptr) return;
    rejeter(requete, refus_retrait_code());
  });
}

}  // namespace kavelo::app
