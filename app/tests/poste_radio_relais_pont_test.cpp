// Two stations by radio: two real tembra_pont processes, each with its own
// data root and its own module port, the two modules and the air between
// them played by the relay stand-in. They greet each other, hand over their
// shared points, filter what the mesh delivers twice, and carry receipts back.
#include <gtest/gtest.h>

#include <tuple>

#include "pont_espace.hpp"
#include "relais_pty.hpp"
#include "station_pont_essai.hpp"

namespace kavelo {
namespace {

using namespace test::station;
using test::PontFoyer;
using test::RelaisPty;

constexpr std::uint32_t kNoeudA = RelaisPty::kNoeudA;
constexpr std::uint32_t kNoeudB = RelaisPty::kNoeudB;
constexpr std::uint32_t kAutreTerminal = 0x0A0B0C0D;

// One station of the pair: a bridge on a data root of its own.
struct Terminal {
  fs::path racine;
  std::unique_ptr<PontFoyer> pont;
  explicit Terminal(fs::path r) : racine(std::move(r)) {
    fs::create_directories(racine);
    pont = std::make_unique<PontFoyer>(racine);
  }
  json appeler(const std::string& commande, const json& arguments = json::object()) {
    return json::parse(pont->appeler(commande, arguments.dump()), nullptr, false);
  }
  void regler(const fs::path& port, const std::string& indicatif) {
    json p = appeler("lire_parametres");
    p["messagerie"]["port"] = port.string();
    p["messagerie"]["indicatif"] = indicatif;
    ASSERT_EQ(pont->appeler("enregistrer_parametres", json{{"valeur", p}}.dump()), "null");
  }
  json attendre(const std::string& commande, const json& arguments, const std::function<bool(const json&)>& condition,
                std::chrono::milliseconds delai = 30s) {
    const auto fin = std::chrono::steady_clock::now() + delai;
    json v = appeler(commande, arguments);
    while (!condition(v) && std::chrono::steady_clock::now() < fin) {
      std::this_thread::sleep_for(100ms);
      v = appeler(commande, arguments);
    }
    EXPECT_TRUE(condition(v)) << commande << ": " << v.dump();
    return v;
  }
  json messages() { return appeler("messages_radio", json{{"limite", 1000}}); }
};

json contact_de(const json& etat, std::uint32_t noeud) {
  for (const auto& c : etat["contacts"]) {
    if (c["noeud"] == noeud) return c;
  }
  return nullptr;
}

std::vector<json> lignes_texte(const json& messages, const std::string& texte) {
  std::vector<json> trouvees;
  for (const auto& m : messages) {
    if (m.value("texte", "") == texte) trouvees.push_back(m);
  }
  return trouvees;
}

// The payloads of `genre` one side put on the air, as the relay decoded them.
std::vector<json> emis_par(const std::vector<json>& journal, const std::string& cote, int genre) {
  std::vector<json> choisis;
  for (const auto& e : journal) {
    if (e.value("cote", "") == cote && e.contains("toradio") && contenu_genre(e, genre)) choisis.push_back(e);
  }
  return choisis;
}

// A point received from another terminal, as its module would hand it over.
json objet_recu(std::uint64_t cle, std::uint64_t version) {
  return {{"genre", 5},
          {"objet",
           {{"cle", cle},
            {"version", version},
            {"auteur", kAutreTerminal},
            {"corps",
             {{"type", "point"}, {"categorie", 1}, {"lat", 4'885'000 + static_cast<int>(cle)}, {"lon", 235'000},
              {"nom", "Reçu " + std::to_string(version)}, {"note", ""}, {"signale_le_min", 0},
              {"infos",
               {{"etat", 0}, {"gravite", 0}, {"fiabilite", 0}, {"acces", 0}, {"quantite", ""}, {"horaires", ""},
                {"contact", ""}, {"attributs", json::array()}}}}}}}};
}

TEST(PontRelaisRadio, TwoStationsGreetEachOtherFilterWhatIsHeardTwiceAndCarryTheirReceipts) {
  test::DossierTemporaire dossier;
  RelaisPty relais(dossier.chemin());
  ASSERT_TRUE(relais.pret()) << relais.erreurs();
  Terminal b(dossier / "b");
  ASSERT_TRUE(b.pont->pret());

  // B's radio folder: 25 points of its own (versions 1 to 25), broadcast
  // once B is on the air while nobody listens, so that only the greeting
  // carries them again.
  for (int i = 1; i <= 25; ++i) {
    const json point = {{"nom", "Point " + std::to_string(i)}, {"note", ""}, {"categorie", "eau"},
                        {"latitude", 48.8 + i * 0.001}, {"longitude", 2.3}};
    ASSERT_TRUE(b.appeler("partager_point_radio", point).is_string());
  }
  b.regler(relais.port_b(), "Bravo");
  ASSERT_EQ(b.pont->appeler("connecter_radio", "{}"), "null");
  b.attendre("etat_radio", {}, [](const json& e) { return e["connecte"] == true && e["noeud"] == kNoeudB; });
  relais.attendre([](const auto& j) { return emis_par(j, "b", 5).size() >= 25; }, 60s);
  b.attendre("etat_radio", {}, [](const json& e) { return e["en_attente"] == 0; }, 60s);
  // And 10 received from another terminal.
  for (int i = 1; i <= 10; ++i) {
    relais.ordre({{"cote", "b"}, {"op", "contenu"}, {"de", kAutreTerminal}, {"id", 100 + i},
                  {"valeur", objet_recu(static_cast<std::uint64_t>(1000 + i), static_cast<std::uint64_t>(i))}});
  }
  b.attendre("objets_radio", {}, [](const json& l) { return l.is_array() && l.size() == 35; });

  // A comes on the air: each learns the other's callsign.
  Terminal a(dossier / "a");
  ASSERT_TRUE(a.pont->pret());
  a.regler(relais.port_a(), "Alpha");
  ASSERT_EQ(a.pont->appeler("connecter_radio", "{}"), "null");
  const json vu_par_a = a.attendre("etat_radio", {}, [](const json& e) {
    const json c = contact_de(e, kNoeudB);
    return c.is_object() && c["indicatif"] == "Bravo" && c["tembra"] == true;
  });
  EXPECT_EQ(vu_par_a["noeud"], kNoeudA);
  b.attendre("etat_radio", {}, [](const json& e) {
    const json c = contact_de(e, kNoeudA);
    return c.is_object() && c["indicatif"] == "Alpha" && c["tembra"] == true;
  });

  // B greeted the new terminal with its 20 newest own points, newest first,
  // addressed to A; none of those it received from elsewhere.
  const auto versions_vers_a = [](const std::vector<json>& journal) {
    std::vector<std::uint64_t> v;
    for (const auto& e : emis_par(journal, "b", 5)) {
      if (e["toradio"]["packet"].value("to", 0u) == kNoeudA) v.push_back(e["contenu"]["objet"]["version"]);
    }
    return v;
  };
  relais.attendre([&](const auto& j) { return versions_vers_a(j).size() >= 20; }, 60s);
  a.attendre("objets_radio", {}, [](const json& l) { return l.is_array() && l.size() == 20; });

  // A group text the mesh delivers twice is journaled once by B.
  relais.ordre({{"op", "doubler"}, {"n", 1}, {"de", "a"}, {"genre", 11}});
  ASSERT_EQ(a.pont->appeler("envoyer_texte_radio", json{{"texte", "Réunion à 18 h"}, {"vers", nullptr}}.dump()), "null");
  const auto porte_deux_fois = [](const std::vector<json>& journal) {
    for (const auto& e : journal) {
      if (e.contains("porte") && e["porte"]["de"] == kNoeudA && e["porte"]["fois"] == 2 &&
          e["porte"].value("genre", 0) == 11) {
        return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(porte_deux_fois(relais.attendre(porte_deux_fois)));
  // A direct text: delivered through the relay's acknowledgement, then read.
  ASSERT_EQ(a.pont->appeler("envoyer_texte_radio", json{{"texte", "Le puits est à sec"}, {"vers", kNoeudB}}.dump()),
            "null");
  a.attendre("messages_radio", json{{"limite", 1000}}, [](const json& m) {
    const auto l = lignes_texte(m, "Le puits est à sec");
    return l.size() == 1 && l[0]["etat"] == "remis";
  });
  const json chez_b = b.attendre("messages_radio", json{{"limite", 1000}}, [](const json& m) {
    return !lignes_texte(m, "Le puits est à sec").empty() && !lignes_texte(m, "Réunion à 18 h").empty();
  });
  const auto groupe_b = lignes_texte(chez_b, "Réunion à 18 h");
  ASSERT_EQ(groupe_b.size(), 1u) << chez_b.dump();
  EXPECT_EQ(groupe_b[0]["etat"], "recu");
  EXPECT_EQ(groupe_b[0]["de"], kNoeudA);
  EXPECT_EQ(lignes_texte(chez_b, "Le puits est à sec")[0]["de"], kNoeudA);
  ASSERT_EQ(b.pont->appeler("marquer_lus_radio", json{{"avec", kNoeudA}}.dump()), "null");
  a.attendre("messages_radio", json{{"limite", 1000}}, [](const json& m) {
    const auto l = lignes_texte(m, "Le puits est à sec");
    return l.size() == 1 && l[0]["etat"] == "lu";
  });

  // A text to a node nobody hears, and one the air loses: not delivered.
  relais.ordre({{"op", "perdre"}, {"n", 1}, {"de", "a"}});
  relais.attendre([](const auto& j) { return !j.empty() && j.back().value("fait", "") == "perdre"; });
  ASSERT_EQ(a.pont->appeler("envoyer_texte_radio", json{{"texte", "Perdu en route"}, {"vers", kNoeudB}}.dump()), "null");
  a.attendre("messages_radio", json{{"limite", 1000}}, [](const json& m) {
    const auto l = lignes_texte(m, "Perdu en route");
    return l.size() == 1 && l[0]["etat"] == "non-remis";
  });
  ASSERT_EQ(a.pont->appeler("envoyer_texte_radio", json{{"texte", "Allô le 7"}, {"vers", 7}}.dump()), "null");
  const json non_remis = a.attendre("messages_radio", json{{"limite", 1000}}, [](const json& m) {
    const auto sept = lignes_texte(m, "Allô le 7");
    const auto perdu = lignes_texte(m, "Perdu en route");
    return sept.size() == 1 && sept[0]["etat"] == "non-remis" && perdu.size() == 1 && perdu[0]["etat"] == "non-remis";
  });
  EXPECT_EQ(lignes_texte(non_remis, "Allô le 7")[0]["erreur"], "destinataire hors de portée");
  EXPECT_EQ(lignes_texte(non_remis, "Perdu en route")[0]["erreur"], "destinataire hors de portée");

  // B's delivery receipt for the group text leaves 20 to 90 s after it came.
  const json recu = a.attendre(
      "messages_radio", json{{"limite", 1000}},
      [](const json& m) {
        const auto l = lignes_texte(m, "Réunion à 18 h");
        return l.size() == 1 && l[0]["recu_par"].is_array() && !l[0]["recu_par"].empty();
      },
      120s);
  EXPECT_EQ(lignes_texte(recu, "Réunion à 18 h")[0]["recu_par"], json::array({kNoeudB}));
  const auto accuses = emis_par(relais.journal(), "b", 12);
  ASSERT_EQ(accuses.size(), 1u);
  EXPECT_EQ(accuses[0]["toradio"]["packet"].value("to", 0u), kTous);

  // Still only the greeting's 20 points went to A, versions 25 down to 6.
  std::vector<std::uint64_t> attendues;
  for (std::uint64_t v = 25; v >= 6; --v) attendues.push_back(v);
  EXPECT_EQ(versions_vers_a(relais.journal()), attendues);
  for (const auto& e : emis_par(relais.journal(), "b", 5)) {
    EXPECT_NE(e["contenu"]["objet"]["auteur"], kAutreTerminal) << e.dump();
  }
  EXPECT_EQ(lignes_texte(b.messages(), "Réunion à 18 h").size(), 1u);
}

// A base station answers a question asked of it by radio; its reply is
// delivered through the relay's acknowledgement.
// A question to every node is journaled and not answered.
TEST(PontRelaisRadio, ABaseAnswersTheQuestionAskedOfItAndItsReplyIsDelivered) {
  test::DossierTemporaire dossier;
  RelaisPty relais(dossier.chemin());
  ASSERT_TRUE(relais.pret()) << relais.erreurs();
  Terminal base(dossier / "base");
  Terminal a(dossier / "a");
  ASSERT_TRUE(base.pont->pret() && a.pont->pret());
  base.regler(relais.port_b(), "Base");
  json p = base.appeler("lire_parametres");
  p["messagerie"]["station_de_base"] = true;
  ASSERT_EQ(base.pont->appeler("enregistrer_parametres", json{{"valeur", p}}.dump()), "null");
  ASSERT_EQ(base.pont->appeler("connecter_radio", "{}"), "null");
  base.attendre("etat_radio", {}, [](const json& e) { return e["connecte"] == true && e["station_de_base"] == true; });
  a.regler(relais.port_a(), "Alpha");
  ASSERT_EQ(a.pont->appeler("connecter_radio", "{}"), "null");
  a.attendre("etat_radio", {}, [](const json& e) {
    const json c = contact_de(e, kNoeudB);
    return c.is_object() && c["indicatif"] == "Base";
  });

  // Heard by the base from A's node, but asked of every node.
  relais.ordre({{"cote", "b"}, {"op", "contenu"}, {"de", kNoeudA}, {"id", 900},
                {"valeur", {{"genre", 6}, {"numero", 41}, {"texte", "Quelqu'un ?"}}}});
  ASSERT_EQ(a.pont->appeler("envoyer_question_radio", json{{"texte", "Où trouver de l'eau ?"}, {"vers", kNoeudB}}.dump()),
            "null");
  const json chez_a = a.attendre("messages_radio", json{{"limite", 1000}}, [](const json& m) {
    for (const auto& l : m) {
      if (l["de"] == kNoeudB && l["etat"] == "recu") return true;
    }
    return false;
  }, 60s);
  // This base has no library index yet: its answer says so, as a text.
  json reponse;
  for (const auto& l : chez_a) {
    if (l["de"] == kNoeudB && l["etat"] == "recu") reponse = l;
  }
  EXPECT_EQ(reponse["texte"],
            "La base ne peut pas répondre à « Où trouver de l'eau ? » : La bibliothèque n'est pas encore indexée.")
      << chez_a.dump();
  // At the base, its reply left and the relay acknowledged it.
  const json chez_base = base.attendre("messages_radio", json{{"limite", 1000}}, [](const json& m) {
    for (const auto& l : m) {
      if (l["de"] == kNoeudB && l["vers"] == kNoeudA && l["etat"] == "remis") return true;
    }
    return false;
  });
  int questions = 0;
  int reponses = 0;
  for (const auto& l : chez_base) {
    questions += l["genre"] == "question" && l["etat"] == "recu";
    reponses += l["de"] == kNoeudB && l["vers"] == kNoeudA;
  }
  EXPECT_EQ(questions, 2) << chez_base.dump();
  EXPECT_EQ(reponses, 1) << "the question to every node is not answered: " << chez_base.dump();
}

// Two module stations with the local Wi-Fi on, each bridge in a network
// namespace of its own, their modules on the relay: A's distress call
// reaches B over the Wi-Fi group and through the air, and B journals and
// raises it once.
TEST(PontRelaisRadio, AnSosOverTheWifiAndByRadioIsJournaledAndRaisedOnce) {
  test::EspacesReseau espaces("kpr", 2);
  if (!espaces.espaces()) std::printf("[relais] espaces de noms indisponibles : adresses de bouclage\n");
  test::DossierTemporaire dossier;
  RelaisPty relais(dossier.chemin());
  ASSERT_TRUE(relais.pret()) << relais.erreurs();
  test::PontEspace a(espaces, 1, dossier / "a", {test::kCleGroupeWifiEssai});
  test::PontEspace b(espaces, 2, dossier / "b", {test::kCleGroupeWifiEssai});
  ASSERT_TRUE(a.pret() && b.pret());
  for (auto [p, port, indicatif] :
       {std::tuple{&a, relais.port_a(), "Alpha"}, std::tuple{&b, relais.port_b(), "Bravo"}}) {
    test::regler_station(*p, indicatif, test::module_et_wifi(port));
    ASSERT_EQ(p->appeler("connecter_radio"), "null");
  }
  auto flux_b = b.evenements();
  const auto sur_le_wifi = [](const json& e, std::uint32_t noeud) {
    for (const auto& t : e["wifi"]["terminaux"]) {
      if (t["noeud"] == noeud) return true;
    }
    return false;
  };
  const auto attendre = [](const std::function<json()>& lire, const std::function<bool(const json&)>& condition) {
    const auto fin = std::chrono::steady_clock::now() + 30s;
    json v = lire();
    while (!condition(v) && std::chrono::steady_clock::now() < fin) {
      std::this_thread::sleep_for(100ms);
      v = lire();
    }
    EXPECT_TRUE(condition(v)) << v.dump();
    return v;
  };
  attendre([&] { return a.json("etat_radio"); }, [&](const json& e) { return sur_le_wifi(e, kNoeudB); });
  attendre([&] { return b.json("etat_radio"); }, [&](const json& e) { return sur_le_wifi(e, kNoeudA); });

  ASSERT_EQ(a.appeler("envoyer_sos_radio", R"({"code":7})"), "null");
  // Through the air: A's module put it on and B's module heard it.
  const auto sos_porte = [](const std::vector<json>& journal) {
    bool emis = false;
    for (const auto& e : journal) {
      if (e.value("cote", "") == "a" && e.contains("toradio") && contenu_genre(e, 3)) emis = true;
      if (emis && e.contains("porte") && e["porte"]["de"] == kNoeudA && e.value("cote", "") == "b") return true;
    }
    return false;
  };
  EXPECT_TRUE(sos_porte(relais.attendre(sos_porte, 30s)));
  // Then a text by radio from A, so that B has read what came after the call.
  ASSERT_EQ(a.appeler("envoyer_texte_radio", json{{"texte", "Par la radio"}, {"vers", kNoeudB}}.dump()), "null");
  const json messages = attendre([&] { return b.json("messages_radio", R"({"limite":100})"); },
                                 [](const json& m) { return !lignes_texte(m, "Par la radio").empty(); });
  int sos = 0;
  for (const auto& m : messages) sos += m["genre"] == "sos" && m["de"] == kNoeudA && m["etat"] == "recu";
  EXPECT_EQ(sos, 1) << messages.dump();
  EXPECT_EQ(flux_b->evenements("sos-radio").size(), 1u);
}

// Modules on different channels do not hear each other.
TEST(PontRelaisRadio, StationsOnDifferentChannelsDoNotHearEachOther) {
  test::DossierTemporaire dossier;
  RelaisPty relais(dossier.chemin(), json::object(), json{{"canal", {{"nom", "Autre"}, {"cle", "02"}}}});
  ASSERT_TRUE(relais.pret()) << relais.erreurs();
  Terminal a(dossier / "a");
  Terminal b(dossier / "b");
  ASSERT_TRUE(a.pont->pret() && b.pont->pret());
  b.regler(relais.port_b(), "Bravo");
  ASSERT_EQ(b.pont->appeler("connecter_radio", "{}"), "null");
  b.attendre("etat_radio", {}, [](const json& e) { return e["connecte"] == true && e["noeud"] == kNoeudB; });
  a.regler(relais.port_a(), "Alpha");
  ASSERT_EQ(a.pont->appeler("connecter_radio", "{}"), "null");
  a.attendre("etat_radio", {}, [](const json& e) { return e["connecte"] == true && e["noeud"] == kNoeudA; });
  ASSERT_EQ(a.pont->appeler("envoyer_texte_radio", json{{"texte", "Tu m'entends ?"}, {"vers", kNoeudB}}.dump()),
            "null");
  const json m = a.attendre("messages_radio", json{{"limite", 1000}}, [](const json& m) {
    const auto l = lignes_texte(m, "Tu m'entends ?");
    return l.size() == 1 && l[0]["etat"] == "non-remis";
  });
  EXPECT_EQ(lignes_texte(m, "Tu m'entends ?")[0]["erreur"], "destinataire hors de portée");
  EXPECT_TRUE(contact_de(b.appeler("etat_radio"), kNoeudA).is_null());
  EXPECT_TRUE(lignes_texte(b.messages(), "Tu m'entends ?").empty());
}

}  // namespace
}  // namespace kavelo
