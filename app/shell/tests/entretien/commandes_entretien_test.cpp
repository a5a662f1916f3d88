// The upkeep and car log commands, called as the dispatcher calls them.

#include "entretien/commandes_entretien.hpp"

#include <gtest/gtest.h>

#include "calendrier/dates.hpp"
#include "commandes_foyer_essai.hpp"

namespace kavelo::app {
namespace {

using moteur::Base;
using test::CommandesFoyer;
using test::kJpeg;
using test::octets;

class CommandesEntretien : public CommandesFoyer {
 protected:
  void SetUp() override {
    sql("INSERT INTO habitations (id, nom, role, chaudiere, entretien_chaudiere_le) "
        "VALUES (5, 'Maison', 'principal', 'gaz', '2024-02-29')");
    sql("INSERT INTO objets (id, habitation_id, genre, nom) VALUES (8, 5, 'voiture', 'Clio'), "
        "(9, 5, 'groupe-electrogene', 'Groupe')");
  }
  void sql(const std::string& texte) {
    foyer.ecrire([&](Base& b) { return b.executer(texte); }).value();
  }
  static std::string dans(std::int64_t jours) {
    return moteur::date_depuis_jours(moteur::aujourdhui_en_jours() + jours);
  }
  std::string noter(Json entretien) {
    return texte(appeler(noter_entretien, "noter_entretien", Json{{"entretien", entretien}}));
  }
  std::string joindre(CorpsRequete corps, std::string id) {
    return texte(appeler(joindre_attestation, "joindre_attestation", std::move(corps),
                         {{"entretien-id", std::move(id)}}));
  }
};

TEST_F(CommandesEntretien, PlanOfOnePlaceOrOfNone) {
  const Json plan =
      Json::parse(texte(appeler(plan_entretien, "plan_entretien", Json{{"habitationId", 5}})));
  // The boiler, the car's three gestures, then the generator's unranked check.
  ASSERT_EQ(plan.size(), 5u);
  EXPECT_EQ(plan[0]["geste"], "chaudiere");
  EXPECT_EQ(plan[0]["prochain_le"], "2025-02-28");
  EXPECT_EQ(plan[0]["priorite"], 0);
  EXPECT_EQ(plan[0].size(), 15u);
  EXPECT_EQ(plan[1]["genre"], "voiture");
  EXPECT_EQ(plan[1]["priorite"], 2);
  EXPECT_EQ(plan[4]["genre"], "groupe-electrogene");
  EXPECT_EQ(plan[4]["priorite"], nullptr);
  EXPECT_EQ(texte(appeler(plan_entretien, "plan_entretien", Json{{"habitationId", 6}})), "[]");
  EXPECT_EQ(Json::parse(texte(appeler(plan_entretien, "plan_entretien"))), plan);
  EXPECT_TRUE(texte(appeler(plan_entretien, "plan_entretien", Json{{"habitationId", "5"}}))
                  .starts_with("REJET: "));
}

TEST_F(CommandesEntretien, GesturesAreRecordedWithTheirDateAndRefusedInTheInterfaceLanguage) {
  EXPECT_EQ(noter({{"habitation_id", 5}, {"geste", "chaudiere"}, {"le", "  "}}), "1");
  EXPECT_EQ(noter({{"habitation_id", 5}, {"geste", "chaudiere"}, {"le", dans(2)}}),
            "REJET: Entretien : la date est à venir.");
  EXPECT_EQ(noter({{"habitation_id", 5},
                   {"objet_id", 9},
                   {"geste", "verifier"},
                   {"note", std::string(2001, 'n')}}),
            "REJET: Note : 2000 caractères au plus.");
  EXPECT_EQ(noter({{"habitation_id", 5}, {"objet_id", 9}, {"geste", "verifier"}, {"km", 10}}),
            "REJET: Le compteur ne se note que pour une voiture.");
  EXPECT_TRUE(noter({{"habitation_id", 5}, {"le", 20240101}}).starts_with("REJET: "));
  choisir_langue("en");
  EXPECT_EQ(noter({{"habitation_id", 5}, {"objet_id", 9}, {"geste", "peremption"}}),
            "REJET: This task is not planned for this item.");

  const Json faits =
      Json::parse(texte(appeler(entretiens_faits, "entretiens_faits", Json{{"habitationId", 5}})));
  ASSERT_EQ(faits.size(), 1u);
  EXPECT_EQ(faits[0].dump(),
            R"({"id":1,"habitation_id":5,"objet_id":null,"geste":"chaudiere","le":")" + dans(0) +
                R"(","note":"","attestation":false})");
  const Json plan =
      Json::parse(texte(appeler(plan_entretien, "plan_entretien", Json{{"habitationId", 5}})));
  // Serviced today: due in a year, no longer ranked, but counted from today.
  for (const Json& item : plan) {
    if (item["geste"] == "chaudiere") {
      EXPECT_EQ(item["dernier_le"], dans(0));
    }
  }
  EXPECT_EQ(plan[0]["genre"], "voiture");
}

TEST_F(CommandesEntretien, AttestationIsKeptAsReceivedAndAnsweredOnlyAsAnImage) {
  ASSERT_EQ(noter({{"habitation_id", 5}, {"geste", "chaudiere"}}), "1");
  EXPECT_EQ(joindre(Json{{"image", "…"}}, "1"),
            "REJET: L'attestation doit être envoyée en binaire.");
  EXPECT_EQ(joindre(octets(kJpeg, 10), " 12"), "REJET: Entretien de l'attestation non précisé.");
  EXPECT_EQ(joindre(octets(kJpeg, 1048577), "1"),
            "REJET: Attestation : image vide ou de plus de 1 Mo.");
  EXPECT_EQ(joindre(octets(kJpeg, 10), "12"), "REJET: Entretien introuvable.");

  const auto lire = [&] {
    return appeler(attestation_entretien, "attestation_entretien", Json{{"entretienId", 1}});
  };
  const Reponse vide = lire();
  ASSERT_TRUE(vide.succes);
  EXPECT_TRUE(std::get<Octets>(vide.contenu).empty());

  const Octets jpeg = octets(kJpeg, 5000);
  EXPECT_EQ(joindre(jpeg, "1"), "null");
  Reponse lue = lire();
  EXPECT_EQ(std::get<Octets>(lue.contenu), jpeg);
  EXPECT_EQ(lue.type_contenu, "image/jpeg");
  const Octets page = octets("<html><script>", 400);
  EXPECT_EQ(joindre(page, "+1"), "null");
  lue = lire();
  EXPECT_EQ(std::get<Octets>(lue.contenu), page);
  EXPECT_EQ(lue.type_contenu, "application/octet-stream");
  EXPECT_EQ(Json::parse(
                texte(appeler(entretiens_faits, "entretiens_faits",
                              Json{{"habitationId", 5}, {"objetId", nullptr}})))[0]["attestation"],
            true);
}

TEST_F(CommandesEntretien, CarLogReadingsAndInterval) {
  const auto suivi = [&] {
    return Json::parse(texte(appeler(suivi_voiture, "suivi_voiture", Json{{"objetId", 8}})));
  };
  Json s = suivi();
  EXPECT_EQ(s["km"], nullptr);
  EXPECT_EQ(s["vidange_km"], 15000);
  EXPECT_EQ(s["vidange_km_choisi"], false);

  const auto noter_km = [&](Json args) {
    return texte(appeler(noter_releve_km, "noter_releve_km", std::move(args)));
  };
  EXPECT_EQ(noter_km({{"objetId", 8}, {"le", dans(-200)}, {"km", 40000}}), "1");
  EXPECT_EQ(noter_km({{"objetId", 8}, {"le", nullptr}, {"km", 46000}}), "2");
  EXPECT_EQ(noter_km({{"objetId", 8}, {"km", 39000}}),
            "REJET: Compteur : la voiture affichait déjà 40000 km avant cette date.");
  EXPECT_EQ(noter_km({{"objetId", 9}, {"km", 1}}),
            "REJET: Le compteur ne se note que pour une voiture du foyer.");
  EXPECT_EQ(noter_km({{"objetId", 77}, {"km", 1}}), "REJET: Voiture introuvable.");

  const auto regler = [&](Json km) {
    return texte(appeler(regler_vidange_km, "regler_vidange_km", Json{{"objetId", 8}, {"km", km}}));
  };
  EXPECT_EQ(regler(999), "REJET: Vidange : entre 1000 et 100000 km.");
  EXPECT_EQ(regler(20000), "null");
  s = suivi();
  EXPECT_EQ(s["km"], 46000);
  EXPECT_EQ(s["km_le"], dans(0));
  EXPECT_EQ(s["km_par_an"], 10958);
  EXPECT_EQ(s["vidange_km"], 20000);
  EXPECT_EQ(s["vidange_km_choisi"], true);
  EXPECT_EQ(regler(nullptr), "null");
  EXPECT_EQ(suivi()["vidange_km"], 15000);

  EXPECT_EQ(texte(appeler(supprimer_releve_km, "supprimer_releve_km", Json{{"releveId", 2}})),
            "null");
  EXPECT_EQ(texte(appeler(supprimer_releve_km, "supprimer_releve_km", Json{{"releveId", 2}})),
            "REJET: Relevé introuvable.");
  EXPECT_EQ(suivi()["releves"].size(), 1u);
}

}  // namespace
}  // namespace kavelo::app
