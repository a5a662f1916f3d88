#include "journal/journal_foyer.hpp"

#include "base/etat_foyer.hpp"
#include "commandes/arguments.hpp"
#include "commandes/reponses.hpp"
#include "noyau/etats.hpp"
#include "synchro/journal.hpp"

namespace kavelo::app {

using moteur::Base;
using moteur::EtatFoyer;

void journal(RequetePage requete) {
  auto filtre = lire_argument<moteur::FiltreJournal>(requete, "filtre");
  if (!filtre) return rejeter(requete, filtre.error());
  auto* foyer = etat_commande<EtatFoyer>(requete, "foyer");
  if (foyer == nullptr) return;
  repondre_texte_json(requete,
                      foyer->lire([&](Base& base) { return moteur::ecrire_journal(base, *filtre); }));
}

void historique(RequetePage requete) {
  auto table = lire_argument<std::string>(requete, "table");
  if (!table) return rejeter(requete, table.error());
  auto id = lire_argument<std::int64_t>(requete, "id");
  if (!id) return rejeter(requete, id.error());
  auto* foyer = etat_commande<EtatFoyer>(requete, "foyer");
  if (foyer == nullptr) return;
  repondre(requete,
           foyer->lire([&](Base& base) { return moteur::historique_ligne(base, *table, *id); }));
}

void verifier_journal(RequetePage requete) {
  auto* foyer = etat_commande<EtatFoyer>(requete, "foyer");
  if (foyer == nullptr) return;
  auto ecrite = foyer->lire([&](Base&) {
    return moteur::ecrire_verification_chaines([&] {
      // A few connections check slices of the chains side by side: the check
      // reads the whole journal, its pages decrypted one by one. Nested in
      // the read above, the helpers read its snapshot.
      constexpr std::size_t kAides = 5;
      return foyer->lire_a_plusieurs(kAides, [](Base& b, std::span<Base> aides) {
        return moteur::verifier_chaines(b, aides);
      });
    });
  });
  if (!ecrite) return rejeter(requete, ecrite.error());
  requete.canal.succes_json(*ecrite);
}

void auteur_journal(RequetePage requete) {
  auto* foyer = etat_commande<EtatFoyer>(requete, "foyer");
  if (foyer == nullptr) return;
  auto auteur = foyer->lire([](Base& base) { return moteur::auteur_du_journal(base); });
  if (!auteur) return rejeter(requete, auteur.error());
  repondre_json(requete, *auteur ? Json(**auteur) : Json(nullptr));
}

void definir_auteur_journal(RequetePage requete) {
  auto membre = lire_argument_optionnel<std::int64_t>(requete, "membreId");
  if (!membre) return rejeter(requete, membre.error());
  auto* foyer = etat_commande<EtatFoyer>(requete, "foyer");
  if (foyer == nullptr) return;
  repondre_vide(requete, foyer->ecrire([&](Base& base) {
    return moteur::definir_auteur_du_journal(base, *membre);
  }));
}

}  // namespace kavelo::app
