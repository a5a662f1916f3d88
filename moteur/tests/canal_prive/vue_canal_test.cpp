// The view of the private channel against a station record the test fills
// as the link thread would, and the module tuned through a command channel
// the test answers, refuses or leaves unanswered.
#include "canal_prive/vue_canal.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <thread>

#include "canal_prive/application_canal.hpp"
#include "chiffrement/sha256.hpp"
#include "dossier_temporaire.hpp"
#include "json.hpp"

namespace kavelo::moteur::canal_prive {
namespace {

namespace pr = poste_radio;
using json = nlohmann::ordered_json;

CanalPrive canal_vue(bool us = false) {
  CanalPrive c;
  c.nom = "Renards";
  c.cle = SecretVariable(std::vector<std::uint8_t>(32, 0x42));
  c.prereglage = 1;
  c.region_us = us;
  return c;
}

struct StationVue {
  test::DossierTemporaire dossier;
  std::unique_ptr<pr::EtatRadio> radio = pr::charger_stockage_radio(
      dossier.chemin(), std::make_shared<pr::EtatPositions>(), std::make_shared<pr::LecteurGps>());
  EtatCanalPrive canal{dossier / "groupe.json", std::nullopt};

  void module(std::optional<radio::ReglagesCanal> c, std::optional<radio::EtatLoraModule> lora,
              std::optional<bool> licencie, bool connecte = true) {
    std::lock_guard v(radio->poste->verrou);
    auto& p = radio->poste->poste;
    p.connecte = connecte;
    p.canal_module = std::move(c);
    p.lora_module = lora;
    p.mode_licencie = licencie;
  }
  json vue() {
    auto v = qr_lien_canal(canal, *radio);
    EXPECT_TRUE(v) << v.error().texte();
    return json::parse(ecrire_vue_canal_json(*v));
  }
};

TEST(VueCanalPrive, WithoutChannelOrModuleAllIsNull) {
  StationVue s;
  EXPECT_EQ(ecrire_vue_canal_json(*qr_lien_canal(s.canal, *s.radio)),
            R"({"groupe":null,"connecte":false,"module":null})");
  // A module already reported, no channel: nothing can match.
  s.module(radio::ReglagesCanal{"", {1}}, radio::EtatLoraModule{0, 3, true}, false);
  const json v = s.vue();
  EXPECT_EQ(v["groupe"], nullptr);
  EXPECT_EQ(v["connecte"], true);
  EXPECT_EQ(v["module"].dump(),
            R"({"nom":"","public":true,"canal_conforme":false,"preset_conforme":null,"region_conforme":null,"mode_licencie":false})");
  // Disconnected, the module's last report is not shown.
  s.module(radio::ReglagesCanal{"", {1}}, std::nullopt, false, false);
  EXPECT_EQ(s.vue()["module"], nullptr);
}

TEST(VueCanalPrive, TheGroupCarriesItsLinkFingerprintAndQrCode) {
  StationVue s;
  s.canal.canal = canal_vue();
  const json v = s.vue();
  std::vector<std::string> cles;
  for (auto it = v["groupe"].begin(); it != v["groupe"].end(); ++it) cles.push_back(it.key());
  EXPECT_EQ(cles, (std::vector<std::string>{"nom", "prereglage", "empreinte", "lien", "qr_svg", "region"}));
  EXPECT_EQ(v["groupe"]["nom"], "Renards");
  EXPECT_EQ(v["groupe"]["prereglage"], "long-slow");
  EXPECT_EQ(v["groupe"]["region"], "EU_868");
  EXPECT_EQ(v["groupe"]["lien"], radio::ecrire_lien_maillage(canal_vue().maillage()));
  EXPECT_EQ(v["groupe"]["qr_svg"].get<std::string>().rfind("<svg", 0), 0u);
  s.canal.canal = canal_vue(true);
  EXPECT_EQ(s.vue()["groupe"]["region"], "US");
}

TEST(VueCanalPrive, TheFingerprintIsNineUpperCaseCharactersWithItsLeadingZeros) {
  // SHA-256 of 32 zero bytes starts 66 68 7a ad.
  EXPECT_EQ(empreinte_cle(std::vector<std::uint8_t>(32, 0)), "6668-7AAD");
  const std::regex forme("[0-9A-F]{4}-[0-9A-F]{4}");
  bool zero_en_tete = false;
  for (int i = 0; i < 400; ++i) {
    const std::vector<std::uint8_t> cle(16, static_cast<std::uint8_t>(i));
    std::vector<std::uint8_t> k = cle;
    k[0] = static_cast<std::uint8_t>(i >> 8);
    const std::string e = empreinte_cle(k);
    EXPECT_TRUE(std::regex_match(e, forme)) << e;
    const auto d = sha256(k);
    if (d[0] < 16) {
      zero_en_tete = true;
      EXPECT_EQ(e[0], '0') << e;
    }
  }
  EXPECT_TRUE(zero_en_tete) << "some key of the run has a digest byte below 16";
}

TEST(VueCanalPrive, TheModuleMatchesByNameKeyPresetAndBandUnlessLicensed) {
  const radio::Octets cle(32, 0x42);
  struct Cas {
    const char* nom;
    radio::ReglagesCanal canal;
    std::optional<radio::EtatLoraModule> lora;
    std::optional<bool> licencie;
    const char* attendu;
  };
  const std::vector<Cas> cas = {
      {"on the channel", {"Renards", cle}, radio::EtatLoraModule{1, 3, true}, false,
       R"({"nom":"Renards","public":false,"canal_conforme":true,"preset_conforme":true,"region_conforme":true,"mode_licencie":false})"},
      {"licensed, same name and key", {"Renards", cle}, radio::EtatLoraModule{1, 3, true}, true,
       R"({"nom":"Renards","public":false,"canal_conforme":false,"preset_conforme":true,"region_conforme":true,"mode_licencie":true})"},
      {"right preset, wrong band", {"Renards", cle}, radio::EtatLoraModule{1, 1, true}, std::nullopt,
       R"({"nom":"Renards","public":false,"canal_conforme":true,"preset_conforme":false,"region_conforme":false,"mode_licencie":null})"},
      {"no preset in use", {"Renards", cle}, radio::EtatLoraModule{1, 3, false}, false,
       R"({"nom":"Renards","public":false,"canal_conforme":true,"preset_conforme":false,"region_conforme":true,"mode_licencie":false})"},
      {"LoRa not reported", {"Renards", cle}, std::nullopt, false,
       R"({"nom":"Renards","public":false,"canal_conforme":true,"preset_conforme":null,"region_conforme":null,"mode_licencie":false})"},
      {"same name, other key", {"Renards", radio::Octets(32, 0x43)}, radio::EtatLoraModule{1, 3, true}, false,
       R"({"nom":"Renards","public":false,"canal_conforme":false,"preset_conforme":true,"region_conforme":true,"mode_licencie":false})"},
      {"firmware default", {"", {1}}, radio::EtatLoraModule{0, 3, true}, false,
       R"({"nom":"","public":true,"canal_conforme":false,"preset_conforme":false,"region_conforme":true,"mode_licencie":false})"},
      {"neighbours' channel", {"Voisins", radio::Octets(16, 9)}, radio::EtatLoraModule{0, 3, true}, false,
       R"({"nom":"Voisins","public":false,"canal_conforme":false,"preset_conforme":false,"region_conforme":true,"mode_licencie":false})"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    StationVue s;
    s.canal.canal = canal_vue();
    s.module(c.canal, c.lora, c.licencie);
    EXPECT_EQ(s.vue()["module"].dump(), c.attendu);
  }
}

// A link thread of the test's own: it answers each channel command with
// `reponse`, or never when none.
struct LiaisonEssai {
  pr::EtatRadio& radio;
  std::optional<pr::CanalPoste::Recepteur> recepteur;
  std::shared_ptr<std::atomic<bool>> fin = std::make_shared<std::atomic<bool>>(false);
  std::atomic<int> recus{0};

  LiaisonEssai(pr::EtatRadio& r, std::optional<std::optional<Erreur>> reponse) : radio(r) {
    auto [e, rec] = pr::creer_canal_poste();
    pr::LiaisonPoste l;
    l.emetteur = std::move(e);
    l.fil = std::thread([this, rec = std::move(rec), reponse, f = fin, fini = l.fini]() mutable {
      // Unanswered commands are kept: their reply ends stay open.
      std::vector<pr::CommandePoste> gardees;
      while (!f->load()) {
        auto recu = pr::attendre_commande_poste(rec, 0, 5'000'000);
        if (recu.issue != pr::CanalPoste::Issue::Valeur) continue;
        if (auto* a = std::get_if<pr::commande::AppliquerCanal>(&*recu.valeur)) {
          EXPECT_EQ(a->canal.nom, "Renards");
          ++recus;
          if (reponse) (void)a->reponse.envoyer(*reponse);
        }
        if (!reponse) gardees.push_back(std::move(*recu.valeur));
      }
      fini->store(true);
    });
    std::lock_guard v(radio.verrou_liaison);
    radio.liaison = std::move(l);
  }
  ~LiaisonEssai() {
    fin->store(true);
    std::lock_guard v(radio.verrou_liaison);
    if (radio.liaison && radio.liaison->fil.joinable()) radio.liaison->fil.join();
    radio.liaison.reset();
  }
};

TEST(ApplicationCanal, TheLinkThreadsAnswerIsTheResult) {
  struct Cas {
    const char* nom;
    std::optional<std::optional<Erreur>> reponse;
    std::string erreur;
  };
  const std::vector<Cas> cas = {
      {"taken", std::optional<Erreur>{}, ""},
      {"refused by the thread",
       std::optional<Erreur>{Erreur("Le module ne s'est pas encore présenté : réessayez dans quelques secondes.")},
       "Le module ne s'est pas encore présenté : réessayez dans quelques secondes."},
      {"never answered", std::nullopt, "Le poste radio ne répond plus.: aucune réponse dans le délai"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    StationVue s;
    {
      LiaisonEssai l(*s.radio, c.reponse);
      const auto debut = std::chrono::steady_clock::now();
      const auto r = appliquer_canal_au_poste(canal_vue(), *s.radio, std::chrono::milliseconds(300));
      const auto duree = std::chrono::steady_clock::now() - debut;
      if (c.erreur.empty()) {
        EXPECT_TRUE(r) << r.error().texte();
      } else {
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error().texte(), c.erreur);
      }
      if (!c.reponse) {
        EXPECT_GE(duree, std::chrono::milliseconds(300));
      }
      // The link lock is free while the command waits: the view answers.
      EXPECT_TRUE(qr_lien_canal(s.canal, *s.radio));
      EXPECT_EQ(l.recus.load(), 1);
    }
  }
}

TEST(ApplicationCanal, NothingIsQueuedForALicensedModuleOrWithoutALink) {
  StationVue s;
  const auto seul = appliquer_canal_au_poste(canal_vue(), *s.radio);
  ASSERT_FALSE(seul);
  EXPECT_EQ(seul.error().texte(), "Connectez d'abord le poste radio.");
  {
    LiaisonEssai l(*s.radio, std::optional<Erreur>{});
    s.module(std::nullopt, std::nullopt, true);
    const auto r = appliquer_canal_au_poste(canal_vue(), *s.radio);
    ASSERT_FALSE(r);
    EXPECT_EQ(std::string(r.error().texte()).rfind("Le module est en mode radioamateur (« Licensed » dans Meshtastic)", 0), 0u);
    EXPECT_EQ(l.recus.load(), 0);
    s.module(std::nullopt, std::nullopt, false);
    ASSERT_TRUE(appliquer_canal_au_poste(canal_vue(), *s.radio));
    EXPECT_EQ(l.recus.load(), 1);
  }
  // A link whose thread has ended but is still recorded.
  auto [e, rec] = pr::creer_canal_poste();
  pr::LiaisonPoste fini;
  fini.emetteur = std::move(e);
  fini.fini->store(true);
  fini.fil = std::thread([] {});
  {
    std::lock_guard v(s.radio->verrou_liaison);
    s.radio->liaison = std::move(fini);
  }
  EXPECT_EQ(appliquer_canal_au_poste(canal_vue(), *s.radio).error().texte(), "Connectez d'abord le poste radio.");
  EXPECT_EQ(pr::prendre_commande_poste(rec).issue, pr::CanalPoste::Issue::Vide);
}

}  // namespace
}  // namespace kavelo::moteur::canal_prive
