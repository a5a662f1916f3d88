#include "poste_radio/commande_poste.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace kavelo::moteur::poste_radio {
namespace {

using namespace std::chrono_literals;
using Issue = CanalPoste::Issue;

commande::Envoyer envoi(std::uint16_t numero) {
  return {numero, kavelo::radio::contenu::TexteGroupe{numero, "a"}, 0xFFFFFFFF};
}

std::uint16_t numero(const CanalPoste::Recu& recu) {
  return static_cast<std::uint16_t>(*std::get<commande::Envoyer>(*recu.valeur).id_journal);
}

TEST(CommandePoste, CommandsComeInOrderAndASendAfterTheConsumerHasGoneComesBack) {
  auto [emetteur, recepteur] = creer_canal_poste();
  EXPECT_EQ(prendre_commande_poste(recepteur).issue, Issue::Vide);
  for (std::uint16_t i = 1; i <= 3; ++i) ASSERT_TRUE(envoyer_commande_poste(emetteur, envoi(i)));
  ASSERT_TRUE(envoyer_commande_poste(emetteur, commande::Arreter{}));
  for (std::uint16_t i = 1; i <= 3; ++i) EXPECT_EQ(numero(prendre_commande_poste(recepteur)), i);
  EXPECT_TRUE(std::holds_alternative<commande::Arreter>(*prendre_commande_poste(recepteur).valeur));
  EXPECT_EQ(attendre_commande_poste(recepteur, 0, 1'000'000).issue, Issue::Delai);

  {
    auto parti = std::move(recepteur);
  }
  const auto renvoye = envoyer_commande_poste(emetteur, envoi(9));
  ASSERT_FALSE(renvoye.has_value());
  EXPECT_EQ(*std::get<commande::Envoyer>(renvoye.error()).id_journal, 9u);
}

TEST(CommandePoste, TheConsumerSeesTheLastSenderGoAndAWaitEndsOnAnArrival) {
  auto [emetteur, recepteur] = creer_canal_poste();
  std::jthread producteur([copie = emetteur] {
    std::this_thread::sleep_for(20ms);
    (void)envoyer_commande_poste(copie, envoi(4));
  });
  // Without a deadline the wait ends only when the command arrives.
  const auto recu = attendre_commande_poste(recepteur, ~0ULL, 0);
  ASSERT_EQ(recu.issue, Issue::Valeur);
  EXPECT_EQ(numero(recu), 4);
  producteur.join();
  { auto fin = std::move(emetteur); }
  EXPECT_EQ(attendre_commande_poste(recepteur, 1, 0).issue, Issue::Deconnecte);
}

TEST(CommandePoste, ApplyingAChannelWaitsForItsOneAnswer) {
  struct Cas {
    const char* nom;
    std::optional<std::optional<Erreur>> reponse;  // none: dropped unanswered
    std::string erreur;
  };
  const std::vector<Cas> cas = {
      {"taken", std::optional<Erreur>{}, ""},
      {"refused", std::optional<Erreur>{Erreur("Nom de canal trop long")}, "Nom de canal trop long"},
      {"dropped unanswered", std::nullopt, "Le poste radio ne répond plus.: le fil du poste radio a abandonné la réponse"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    auto [emetteur, recepteur] = creer_canal_poste();
    std::jthread boucle([&recepteur, &c] {
      auto recu = attendre_commande_poste(recepteur, 10, 0);
      auto& appliquer = std::get<commande::AppliquerCanal>(*recu.valeur);
      EXPECT_EQ(appliquer.canal.nom, "Famille");
      if (c.reponse) (void)appliquer.reponse.envoyer(*c.reponse);
    });
    const auto r = appliquer_canal_poste(emetteur, {"Famille", {}, 3, false});
    boucle.join();
    if (c.erreur.empty()) {
      EXPECT_TRUE(r.has_value());
    } else {
      ASSERT_FALSE(r.has_value());
      EXPECT_EQ(r.error().texte(), c.erreur);
    }
  }
}

TEST(CommandePoste, AChannelNotAnsweredWithinFiveSecondsEndsInSilence) {
  auto [emetteur, recepteur] = creer_canal_poste();
  // The loop takes nothing: the command waits in the channel.
  const auto r = appliquer_canal_poste(emetteur, {"Famille", {}, 3, false});
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().texte(), "Le poste radio ne répond plus.: aucune réponse dans le délai");
  // A link that has ended says so, at once.
  { auto parti = std::move(recepteur); }
  EXPECT_EQ(appliquer_canal_poste(emetteur, {"Famille", {}, 3, false}).error().texte(),
            "Le poste radio ne répond plus.: le fil du poste radio est arrêté");
}

}  // namespace
}  // namespace kavelo::moteur::poste_radio
