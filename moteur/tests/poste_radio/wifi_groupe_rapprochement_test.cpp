// The radio group's reconciliation over the Wi-Fi on small station records:
// fingerprints, inventories in ranges, what the other side lacks, the
// messages a terminal shares and the positions it sends.
#include "poste_radio/wifi_groupe_rapprochement.hpp"

#include <gtest/gtest.h>

#include "poste_radio/journal_poste.hpp"

namespace kavelo::moteur::poste_radio {
namespace {

namespace tw = radio::trame_wifi;
constexpr std::uint64_t kHaut = ~std::uint64_t{0};

radio::ObjetRadio objet_point(std::uint64_t cle, std::uint64_t version, std::uint32_t auteur, std::string nom = "P") {
  radio::PointObjet p;
  p.nom = std::move(nom);
  return {cle, version, auteur, radio::CorpsObjet(std::move(p))};
}

MessageRadio message_groupe(std::string genre, std::string texte, EtatMessage etat, std::uint32_t de = 0,
                            std::uint32_t vers = 0xFFFFFFFF) {
  MessageRadio m;
  m.genre = std::move(genre);
  m.texte = std::move(texte);
  m.etat = etat;
  m.de = de;
  m.vers = vers;
  m.le_ms = 1000;
  return m;
}

TEST(WifiGroupeRapprochement, EmpreintesDesMagasins) {
  radio::TableObjetsRadio table;
  EXPECT_EQ(empreinte_objets_wifi(table), 0xcbf29ce484222325u);
  EXPECT_EQ(empreinte_messages_wifi({}), 0xcbf29ce484222325u);
  table.objets[1] = objet_point(1, 1, 7);
  const std::uint64_t une = empreinte_objets_wifi(table);
  table.objets[1].version = 2;
  EXPECT_NE(empreinte_objets_wifi(table), une);
  // Only id, version and author count, never the content.
  table.objets[1] = objet_point(1, 1, 7, "autre nom");
  EXPECT_EQ(empreinte_objets_wifi(table), une);
  const std::vector<tw::MessageGroupe> messages = {{7, 1, radio::contenu::Texte{"b"}}, {7, 2, radio::contenu::Texte{"a"}},
                                                   {7, 3, radio::contenu::Texte{"b"}}};
  const auto e = empreintes_triees(messages);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_LT(e[0], e[1]);
}

TEST(WifiGroupeRapprochement, InventairesEnTranchesSansTrou) {
  radio::TableObjetsRadio table;
  EXPECT_EQ(inventaires_objets(table), (std::vector<tw::SommaireObjets>{{0, kHaut, {}}}));
  for (std::uint64_t k = 1; k <= 49; ++k) table.objets[k * 10] = objet_point(k * 10, 1, 7);
  const auto inv = inventaires_objets(table);
  ASSERT_EQ(inv.size(), 2u);
  EXPECT_EQ(inv[0].debut, 0u);
  EXPECT_EQ(inv[0].fin, 480u);
  EXPECT_EQ(inv[0].entrees.size(), 48u);
  EXPECT_EQ(inv[1].debut, 481u);
  EXPECT_EQ(inv[1].fin, kHaut);
  EXPECT_EQ(inv[1].entrees.size(), 1u);
  std::vector<std::uint64_t> empreintes(250);
  for (std::size_t i = 0; i < empreintes.size(); ++i) empreintes[i] = 5 + 3 * i;
  const auto im = inventaires_messages(empreintes);
  ASSERT_EQ(im.size(), 3u);
  EXPECT_EQ(im[1].debut, empreintes[99] + 1);
  EXPECT_EQ(im[2].empreintes.size(), 50u);
}

TEST(WifiGroupeRapprochement, CeQueLAutreNAPas) {
  radio::TableObjetsRadio table;
  table.objets[1] = objet_point(1, 5, 7);  // it has an older version
  table.objets[2] = objet_point(2, 5, 9);  // same version, greater author
  table.objets[3] = objet_point(3, 5, 7);  // it has the same
  table.objets[4] = objet_point(4, 1, 7);  // it lacks it
  table.objets[5] = {5, 1, 7, radio::CorpsObjet(radio::FoyerObjet{"Maison", 0, std::nullopt, {}, {}})};
  table.objets[900] = objet_point(900, 1, 7);  // outside the range
  const tw::SommaireObjets inv{0, 899, {{1, 4, 7}, {2, 5, 8}, {3, 5, 7}}};
  const auto lots = objets_pour_inventaire(table, inv);
  ASSERT_EQ(lots.size(), 2u);
  std::vector<std::uint64_t> cles;
  for (const auto& o : lots[0].objets) cles.push_back(o.cle);
  EXPECT_EQ(cles, (std::vector<std::uint64_t>{1, 2, 4}));
  // A household object goes on its own, after the others.
  ASSERT_EQ(lots[1].objets.size(), 1u);
  EXPECT_EQ(lots[1].objets[0].cle, 5u);
  // Batches stay within a part's 1168 bytes.
  radio::TableObjetsRadio gros;
  for (std::uint64_t k = 0; k < 20; ++k) gros.objets[k] = objet_point(k, 1, 7, std::string(200, 'x'));
  const auto lots_gros = objets_pour_inventaire(gros, {0, kHaut, {}});
  EXPECT_GT(lots_gros.size(), 1u);
  for (const auto& l : lots_gros) {
    radio::Octets s;
    for (const auto& o : l.objets) radio::encoder_objet_radio(s, o);
    EXPECT_LE(s.size(), kOctetsParLot);
  }
}

TEST(WifiGroupeRapprochement, MessagesPartageablesEtManquants) {
  std::vector<MessageRadio> journal = {
      message_groupe("texte", "à tous", EtatMessage::Emis),
      message_groupe("texte", "en attente", EtatMessage::EnAttente),
      message_groupe("texte", "à un seul", EtatMessage::Emis, 0, 42),
      message_groupe("statut", "pas un statut", EtatMessage::Recu, 9),
      message_groupe("sos", std::string(libelle_statut_radio(1)), EtatMessage::Emis),  // no position
      message_groupe("texte", "reçu", EtatMessage::Recu, 9),
      message_groupe("question", "?", EtatMessage::Emis),
  };
  const auto partages = messages_partageables(journal, 77);
  ASSERT_EQ(partages.size(), 2u);
  EXPECT_EQ(partages[0].de, 77u);  // our own
  EXPECT_EQ(partages[0].contenu, radio::ContenuRadio(radio::contenu::Texte{"à tous"}));
  EXPECT_EQ(partages[1].de, 9u);
  const std::uint64_t connue = radio::empreinte_message_radio(77, partages[0].contenu);
  const auto lots = messages_pour_inventaire(partages, {0, kHaut, {connue}});
  ASSERT_EQ(lots.size(), 1u);
  ASSERT_EQ(lots[0].messages.size(), 1u);
  EXPECT_EQ(lots[0].messages[0].de, 9u);
  // Outside the inventory's range nothing is sent.
  EXPECT_TRUE(messages_pour_inventaire(partages, {0, 0, {}}).empty());
  // The last 2000 only.
  std::vector<MessageRadio> long_journal(2100, message_groupe("texte", "x", EtatMessage::Emis));
  for (std::size_t i = 0; i < long_journal.size(); ++i) long_journal[i].le_ms = i;
  const auto derniers = messages_partageables(long_journal, 1);
  ASSERT_EQ(derniers.size(), 2000u);
  EXPECT_EQ(derniers.front().le_ms, 100u);
}

TEST(WifiGroupeRapprochement, PositionsDesTerminauxConnus) {
  Poste poste;
  const auto contact = [](std::uint32_t n, bool tembra, bool position, std::string indicatif) {
    Contact c;
    c.noeud = n;
    c.indicatif = std::move(indicatif);
    c.tembra = tembra;
    if (position) {
      c.position = std::pair<double, double>{48.8566, 2.3522};
      c.position_le_ms = 5000;
    }
    return c;
  };
  poste.noeuds[1] = contact(1, true, true, "Moi");
  poste.noeuds[2] = contact(2, true, true, "Lui");
  poste.noeuds[3] = contact(3, false, true, "Radio seule");
  poste.noeuds[4] = contact(4, true, false, "Sans position");
  poste.noeuds[5] = contact(5, true, true, "Cinq");
  const auto lots = positions_a_envoyer(poste, 1, 2);
  ASSERT_EQ(lots.size(), 1u);
  ASSERT_EQ(lots[0].positions.size(), 1u);
  EXPECT_EQ(lots[0].positions[0].noeud, 5u);
  EXPECT_EQ(lots[0].positions[0].latitude, 488566000);
  EXPECT_EQ(lots[0].positions[0].longitude, 23522000);
  // Batches by the sum of (call sign + 24) up to 1168 bytes.
  Poste beaucoup;
  for (std::uint32_t n = 10; n < 60; ++n) beaucoup.noeuds[n] = contact(n, true, true, std::string(30, 'c'));
  const auto coupes = positions_a_envoyer(beaucoup, 1, 2);
  ASSERT_EQ(coupes.size(), 3u);
  EXPECT_EQ(coupes[0].positions.size(), 21u);  // 21 × 54 = 1134; a 22nd would pass 1168
}

}  // namespace
}  // namespace kavelo::moteur::poste_radio
