#include "poste_radio/stockage.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "coffre/dossiers_proteges.hpp"
#include "dossier_temporaire.hpp"
#include "langue.hpp"
#include "poste_radio/notes_journal.hpp"

namespace kavelo::moteur::poste_radio {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using test::ecrire;
using test::lire;

MessageRadio message_stockage(std::uint64_t id, EtatMessage etat = EtatMessage::Emis) {
  MessageRadio m;
  m.id = id;
  m.le_ms = 1'700'000'000'000 + id;
  m.de = 7;
  m.genre = "texte";
  m.texte = "Tout va bien \"ici\"";
  m.etat = etat;
  return m;
}

Contact contact(std::uint32_t noeud) {
  Contact c;
  c.noeud = noeud;
  c.indicatif = "F" + std::to_string(noeud);
  c.vu_le_ms = 5;
  return c;
}

// The station's notes are stored in French and read by the page in its
// language; a text the station did not write passes as it is.
TEST(StockageRadio, TheNotesOfTheJournalReachAnEnglishPageInEnglish) {
  struct Cas {
    std::string note;
    std::string page;
  };
  const std::vector<Cas> cas = {
      {std::string(note::kHorsPortee.francais), "recipient out of range"},
      {std::string(note::kRadioamateur.francais), std::string(note::kRadioamateur.anglais)},
      {std::string(note::kHorsPorteeWifi.francais), "out of reach of the local Wi-Fi, and no radio module"},
      {"une note d'ailleurs", "une note d'ailleurs"},
  };
  for (const auto& c : cas) {
    MessageRadio m = message_stockage(4, EtatMessage::NonRemis);
    m.erreur = c.note;
    std::string stocke;
    ecrire_message_radio_json(m, stocke);
    choisir_langue("en");
    std::string anglais;
    ecrire_message_radio_page_json(m, anglais);
    choisir_langue("fr");
    std::string francais;
    ecrire_message_radio_page_json(m, francais);
    EXPECT_NE(stocke.find(c.note), std::string::npos);
    EXPECT_EQ(francais, stocke);
    EXPECT_NE(anglais.find("\"erreur\":\"" + c.page + "\""), std::string::npos) << anglais;
  }
  for (const auto& n : kNotesJournal) EXPECT_NE(n.francais, n.anglais);
}

TEST(StockageRadio, WritesTheRecordsInTheirExactForms) {
  MessageRadio m = message_stockage(3);
  m.vers = 0xFFFFFFFF;
  m.snr = std::numeric_limits<float>::quiet_NaN();
  m.position = std::pair{48.8566, 2.0};
  m.reponse = ReponseRadio{9, {3, 3, 9}, false};
  m.recu_par = {5, 6};
  std::string json;
  ecrire_message_radio_json(m, json);
  EXPECT_EQ(json,
            "{\"id\":3,\"le_ms\":1700000000003,\"de\":7,\"vers\":4294967295,\"genre\":\"texte\","
            "\"texte\":\"Tout va bien \\\"ici\\\"\",\"position\":[48.8566,2.0],\"etat\":\"emis\","
            "\"erreur\":null,\"question\":null,\"reponse\":{\"empreinte_index\":9,\"passages\":"
            "[3,3,9],\"refus\":false},\"snr\":null,\"numero\":null,\"lu\":true,\"recu_par\":[5,6]}");
  Contact c = contact(7);
  c.snr = 6.25F;
  c.batterie = 80;
  std::string noeud;
  ecrire_noeud_radio_json(c, noeud);
  EXPECT_EQ(noeud,
            "{\"noeud\":7,\"indicatif\":\"F7\",\"vu_le_ms\":5,\"position\":null,\"statut\":null,"
            "\"tembra\":false,\"position_le_ms\":null,\"snr\":6.25,\"batterie\":80,"
            "\"secteur\":false,\"batterie_le_ms\":null}");
}

TEST(StockageRadio, SavesTheThreeFilesAndLoadsThemBack) {
  DossierTemporaire d;
  Poste poste;
  poste.journal_messages = {message_stockage(1), message_stockage(2)};
  poste.journal_messages[1].etat = EtatMessage::Recu;
  poste.journal_messages[1].lu = false;
  for (const std::uint32_t n : {7U, 3U, 5U}) poste.noeuds[n] = contact(n);
  poste.table_objets.noeud = 7;
  PointObjet puits;
  puits.nom = "Puits";
  // Key 10 encodes as the byte 0x0a, just after the kind byte 5.
  fusionner_objet_radio(poste.table_objets, ObjetRadio{10, 1, 9, puits});
  poste.suivi_objets[10] = {1234, 9, false};
  const auto propre = ajouter_objet_radio(poste.table_objets, ZoneObjet{2, "Crue", {}});
  poste.suivi_objets[propre.cle] = {99, 0, true};
  // An object without bookkeeping is not saved.
  fusionner_objet_radio(poste.table_objets, ObjetRadio{11, 1, 9, RetireObjet{}});
  ASSERT_TRUE(stockage_messages_radio(d / "radio", poste));

  const auto journal = lire(d / "radio" / "messages.jsonl");
  ASSERT_EQ(std::count(journal.begin(), journal.end(), '\n'), 2);
  EXPECT_EQ(journal.back(), '\n');
  EXPECT_NE(journal.find("\"etat\":\"recu\""), std::string::npos);
  EXPECT_NE(journal.find("\"lu\":false"), std::string::npos);
  const auto noeuds = lire(d / "radio" / "contacts.json");
  EXPECT_LT(noeuds.find("\"noeud\":3"), noeuds.find("\"noeud\":5"));
  EXPECT_LT(noeuds.find("\"noeud\":5"), noeuds.find("\"noeud\":7"));
  const auto objets = lire(d / "radio" / "objets.jsonl");
  EXPECT_EQ(objets.rfind("{\"objet\":\"050a", 0), 0u) << objets;
  EXPECT_EQ(std::count(objets.begin(), objets.end(), '\n'), 2);
  EXPECT_NE(objets.find("\"de\":0,\"le_ms\":99,\"a_diffuser\":true"), std::string::npos);

  const auto relu = charger_poste_radio(d / "radio", 7, 1'700'000'000);
  EXPECT_EQ(relu.journal_messages, poste.journal_messages);
  EXPECT_EQ(relu.noeuds, poste.noeuds);
  EXPECT_EQ(relu.suivi_objets.size(), 2u);
  EXPECT_EQ(relu.table_objets.objets.size(), 2u);
  EXPECT_EQ(relu.table_objets.objets.at(propre.cle), propre);
  EXPECT_EQ(relu.dernier_id, 2u);

  Poste vide;
  ASSERT_TRUE(stockage_messages_radio(d / "radio", vide));
  EXPECT_EQ(lire(d / "radio" / "messages.jsonl"), "\n");
  EXPECT_EQ(lire(d / "radio" / "contacts.json"), "[]");
}

TEST(StockageRadio, ALockedVaultRefusesTheSaveAndLeavesTheFiles) {
  DossierTemporaire d;
  const auto radio = d / "radio";
  ecrire(radio / "messages.jsonl", "ancien journal\n");
  ecrire(radio / "contacts.json", "[]");
  ecrire(radio / "objets.jsonl", "\n");
  enregistrer_dossier_protege(radio, nullptr);
  Poste poste;
  poste.journal_messages = {message_stockage(1)};
  const auto r = stockage_messages_radio(radio, poste);
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().texte(), "Données personnelles verrouillées : déverrouillez Kavelo.");
  EXPECT_EQ(lire(radio / "messages.jsonl"), "ancien journal\n");
  EXPECT_EQ(lire(radio / "contacts.json"), "[]");
  EXPECT_EQ(lire(radio / "objets.jsonl"), "\n");
}

TEST(StockageRadio, TheLoaderLeavesOutWhatItCannotReadAndWritesNothing) {
  DossierTemporaire d;
  const auto radio = d / "radio";
  std::string premiere;
  ecrire_message_radio_json(message_stockage(1, EtatMessage::EnAttente), premiere);
  std::string troisieme;
  ecrire_message_radio_json(message_stockage(3), troisieme);
  const std::string journal = premiere + "\r\n" + troisieme.substr(0, troisieme.size() / 2) +
                              "\n" + troisieme + "\n" + std::string(100'000, '[') + "\n" +
                              "[" + std::string(2'000'000, ' ') + "]\n";
  ecrire(radio / "messages.jsonl", journal);
  const std::string noeuds = R"([{"noeud":1,"indicatif":"A","vu_le_ms":0},{"noeud":2}])";
  ecrire(radio / "contacts.json", noeuds);
  ecrire(radio / "objets.jsonl", "{\"objet\":\"040\",\"de\":0,\"le_ms\":1,\"a_diffuser\":true}\n"
                                 "{\"objet\":\"0461\",\"de\":0,\"le_ms\":1,\"a_diffuser\":true}\n");

  const auto poste = charger_poste_radio(radio, 7, 60000 * 28'333 + 40000);
  ASSERT_EQ(poste.journal_messages.size(), 2u);
  EXPECT_EQ(poste.journal_messages[0].id, 1u);
  EXPECT_EQ(poste.journal_messages[0].etat, EtatMessage::NonEmis);
  EXPECT_EQ(poste.journal_messages[1].id, 3u);
  EXPECT_EQ(poste.dernier_id, 3u);
  ASSERT_EQ(poste.noeuds.size(), 1u);
  EXPECT_EQ(poste.noeuds.at(1).indicatif, "A");
  EXPECT_TRUE(poste.suivi_objets.empty());
  EXPECT_TRUE(poste.table_objets.objets.empty());
  EXPECT_EQ(poste.table_objets.noeud, 7u);
  EXPECT_EQ(poste.compteur_questions, 40000);
  EXPECT_EQ(poste.compteur_textes, 40000);
  // Nothing written: the files are as they were, and no other appeared.
  EXPECT_EQ(lire(radio / "messages.jsonl"), journal);
  EXPECT_EQ(lire(radio / "contacts.json"), noeuds);
  EXPECT_EQ(std::distance(fs::directory_iterator(radio), fs::directory_iterator()), 3);

  ecrire(radio / "messages.jsonl", "\xff" + premiere + "\n");
  EXPECT_TRUE(charger_poste_radio(radio, 7, 0).journal_messages.empty());
  EXPECT_TRUE(charger_poste_radio(d / "absent", 7, 0).journal_messages.empty());
}

TEST(StockageRadio, ReadsNodeTablesElementByElement) {
  struct Cas {
    const char* texte;
    std::vector<std::uint32_t> noeuds;
    std::size_t ignores;
  };
  const std::vector<Cas> cas = {
      {R"([{"noeud":1,"indicatif":"A","vu_le_ms":0},{"noeud":2}])", {1}, 1},
      {R"([{"noeud":2}])", {}, 1},
      {R"([{"noeud":1,"indicatif":"A","vu_le_ms":0},{"noeud":1,"indicatif":"B","vu_le_ms":0}])",
       {1},
       0},
      {R"([{"noeud":1,"indicatif":"A","vu_le_ms":0})", {}, 0},  // cut
      {R"({"noeud":1,"indicatif":"A","vu_le_ms":0})", {}, 0},   // not an array
      {R"([[4,"B",9,[1.5,2],null],[4,"C",9]])", {4}, 1},        // array form, then too short
      {R"([{"noeud":-1,"indicatif":"A","vu_le_ms":0},{"noeud":4294967296,"indicatif":"A","vu_le_ms":0}])",
       {},
       2},
      {R"([{"noeud":1.0,"indicatif":"A","vu_le_ms":0},{"noeud":1,"noeud":1,"indicatif":"A","vu_le_ms":0}])",
       {},
       0},  // a key twice refuses the whole text
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.texte);
    const auto lu = lire_contacts_radio(c.texte);
    std::vector<std::uint32_t> noeuds;
    for (const auto& [n, contact] : lu.noeuds) noeuds.push_back(n);
    EXPECT_EQ(noeuds, c.noeuds);
    EXPECT_EQ(lu.ignores, c.ignores);
  }
  EXPECT_EQ(lire_contacts_radio(R"([{"noeud":1,"indicatif":"A","vu_le_ms":0},{"noeud":1,"indicatif":"B","vu_le_ms":0}])")
                .noeuds.at(1)
                .indicatif,
            "B");
}

TEST(StockageRadio, ReadsJournalLinesByTheirRules) {
  struct Cas {
    const char* ligne;
    bool lu;
  };
  const std::vector<Cas> cas = {
      {R"({"id":1,"le_ms":2,"de":3,"vers":4,"genre":"texte","texte":"a","etat":"emis"})", true},
      {R"([1,2,3,4,"texte","a",null,"recu"])", true},
      {R"([1,2,3,4,"texte","a",null])", false},
      {R"({"id":1,"le_ms":2,"de":3,"vers":4,"texte":"a","etat":"emis"})", false},
      {R"({"id":1,"le_ms":2,"de":3,"vers":4,"genre":"texte","texte":"a","etat":"perdu"})", false},
      {R"({"id":1,"le_ms":2,"de":3,"vers":4,"genre":"texte","texte":"a","etat":"emis"} x)", false},
      {"{\"id\":1,\"le_ms\":2,\"de\":3,\"vers\":4,\"genre\":\"texte\",\"texte\":\"a\",\"etat\":\"emis\"} \t",
       true},
      {R"({"id":1.5,"le_ms":2,"de":3,"vers":4,"genre":"texte","texte":"a","etat":"emis"})", false},
      {R"({"id":1,"le_ms":2,"de":3,"vers":4,"genre":"texte","texte":"a","etat":"emis","numero":65536})",
       false},
      {R"({"id":1,"le_ms":2,"de":3,"vers":4,"genre":"texte","texte":"a","etat":"emis","position":[1]})",
       false},
      {R"({"id":1,"le_ms":2,"de":3,"vers":4,"genre":"texte","texte":"a","etat":"emis","lu":null})",
       false},
      {R"({"id":1,"le_ms":2,"de":3,"vers":4,"genre":"texte","texte":"a","etat":"emis","snr":-7,"autre":[]})",
       true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.ligne);
    EXPECT_EQ(lire_message_radio(c.ligne).has_value(), c.lu);
  }
  const auto m =
      lire_message_radio(R"({"id":1,"le_ms":2,"de":3,"vers":4,"genre":"g","texte":"t","etat":"lu"})")
          .value();
  EXPECT_TRUE(m.lu);
  EXPECT_TRUE(m.recu_par.empty());
  EXPECT_FALSE(m.position || m.erreur || m.question || m.reponse || m.snr || m.numero);
}

TEST(Poste, CountersReceiptsAndObjectsToBroadcast) {
  Poste poste;
  EXPECT_EQ(nouvel_id_journal(poste, 1000), 1000u);
  EXPECT_EQ(nouvel_id_journal(poste, 1000), 1001u);
  EXPECT_EQ(nouvel_id_journal(poste, 10), 1002u);
  poste.compteur_questions = 65535;
  poste.compteur_textes = 65535;
  EXPECT_EQ(prochain_numero_question(poste), 1);
  EXPECT_EQ(prochain_numero_texte(poste), 0);

  const auto recu = [](std::uint32_t de, std::uint32_t vers, std::uint16_t numero, bool lu) {
    MessageRadio m;
    m.de = de;
    m.vers = vers;
    m.etat = EtatMessage::Recu;
    m.numero = numero;
    m.lu = lu;
    return m;
  };
  std::vector<MessageRadio> journal = {recu(9, 7, 1, true), recu(3, 7, 2, true),
                                       recu(9, 7, 3, true), recu(9, 0xFFFFFFFF, 4, true),
                                       recu(9, 7, 5, false)};
  const auto accuses = collecter_accuses_lecture(journal);
  using Liste = std::vector<std::pair<std::uint32_t, std::vector<std::uint16_t>>>;
  EXPECT_EQ(accuses, (Liste{{3, {2}}, {9, {1, 3}}}));
  EXPECT_TRUE(collecter_accuses_lecture(journal).empty());
  EXPECT_EQ(journal[4].numero, 5);

  poste.table_objets.noeud = 7;
  const auto a = ajouter_objet_radio(poste.table_objets, RetireObjet{});
  const auto b = ajouter_objet_radio(poste.table_objets, RetireObjet{});
  EXPECT_TRUE(objets_a_diffuser(poste).empty());
  poste.suivi_objets[a.cle] = {1, 0, false};
  poste.suivi_objets[b.cle] = {1, 0, true};
  const auto diffuser = objets_a_diffuser(poste);
  ASSERT_EQ(diffuser.size(), 1u);
  EXPECT_EQ(std::get<contenu::Objet>(diffuser[0]).objet, b);
}

}  // namespace
}  // namespace kavelo::moteur::poste_radio
