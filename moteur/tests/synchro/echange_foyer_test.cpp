// What two linked devices exchange, on real encrypted household databases,
// through the real session over a loopback connection.

#include "synchro/echange_foyer.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "aide_foyer.hpp"
#include "base/foyer.hpp"
#include "base/schema_foyer.hpp"
#include "reseau_local.hpp"
#include "reseau_local/aide_reseau_local.hpp"
#include "synchro/journal.hpp"
#include "synchro/synchro_foyer.hpp"

namespace kavelo::moteur {
namespace {

using namespace std::chrono_literals;
using test_foyer::compter;
using test_foyer::liste;
using test_reseau::hex;

// One device: its encrypted household file, read through connections of
// its own as in the program.
class Appareil {
 public:
  explicit Appareil(std::int64_t numero, std::uint8_t graine)
      : cle_(test_foyer::cle_essai(graine)),
        foyer_(ouvrir(), [this] { return ouvrir_base_foyer_en_lecture(chemin(), cle_); }) {
    EXPECT_TRUE(ecrire("UPDATE synchro_horloge SET appareil = " + std::to_string(numero)));
  }
  std::filesystem::path chemin() const { return dossier_ / "foyer.sqlite"; }
  EtatFoyer& foyer() { return foyer_; }

  Resultat<void> ecrire(const std::string& sql) {
    return foyer_.ecrire([&](Base& b) { return b.executer(sql); });
  }
  std::vector<std::string> lire(const std::string& sql) {
    return foyer_.lire([&](Base& b) { return liste(b, sql); });
  }
  std::int64_t nombre(const std::string& sql) {
    return foyer_.lire([&](Base& b) { return compter(b, sql); });
  }
  std::string uid(const std::string& table, std::int64_t rid) {
    auto l = lire("SELECT uid FROM synchro_lignes WHERE tab = '" + table + "' AND rid = " + std::to_string(rid));
    return l.empty() ? "" : l.front();
  }
  bool journal_intact() {
    return foyer_.lire([](Base& b) {
      auto bilan = verifier_chaines(b);
      return bilan && bilan->intact;
    });
  }

 private:
  Base ouvrir() {
    auto base = ouvrir_base_chiffree(chemin(), cle_);
    EXPECT_TRUE(base) << base.error().texte();
    auto prete = preparer_base_foyer(std::move(*base));
    EXPECT_TRUE(prete) << prete.error().texte();
    return std::move(*prete);
  }
  kavelo::test::DossierTemporaire dossier_;
  Cle32 cle_;
  EtatFoyer foyer_;
};

struct Bilans {
  Resultat<reseau_local::BilanSession> client = echec(Erreur("pas lancé"));
  std::uint64_t serveur_envoyees = 0;
  std::uint64_t serveur_appliquees = 0;
  bool serveur_fini = false;
};

// A whole session: `client` connects to `serveur` over loopback.
Bilans synchroniser(Appareil& client, Appareil& serveur) {
  const Cle32 cle = test_reseau::cle_reseau(40);
  const auto identifiant = reseau_local::deriver_identifiant_foyer(cle);
  auto ecoute = plateforme::EcouteTcp::ouvrir(*radio::lire_adresse_socket("127.0.0.1:0"));
  EXPECT_TRUE(ecoute);
  Bilans bilans;
  reseau_local::ServeurSynchro s;
  s.cle = cle;
  s.identifiant = identifiant;
  s.appareil = 2;
  s.echange = std::make_shared<EchangeFoyerBase>([&]() -> EtatFoyer& { return serveur.foyer(); }, nullptr);
  s.apres_echange = [&](std::uint64_t, std::uint64_t e, std::uint64_t a) {
    bilans.serveur_envoyees = e;
    bilans.serveur_appliquees = a;
    bilans.serveur_fini = true;
  };
  std::thread fil([&] {
    auto c = (*ecoute)->accepter(10s);
    ASSERT_TRUE(c);
    reseau_local::servir_synchro_foyer(std::move(*c), s);
  });
  plateforme::ReseauSysteme reseau;
  EchangeFoyerBase echange([&]() -> EtatFoyer& { return client.foyer(); }, nullptr);
  reseau_local::ArretSession arret;
  bilans.client = reseau_local::synchroniser_comme_client(reseau, (*ecoute)->adresse_locale(), cle,
                                                         identifiant, 1, echange, arret);
  fil.join();
  return bilans;
}

const char* const kMembre = "INSERT INTO membres (prenom, categorie) VALUES ('%s', 'adulte')";

std::string membre(const std::string& prenom) {
  char sql[200];
  std::snprintf(sql, sizeof sql, kMembre, prenom.c_str());
  return sql;
}

const Octets kSommaireVide{0};

TEST(EchangeFoyer, IdenticalRegistriesSendNothing) {
  Appareil a(10, 1), b(20, 2);
  ASSERT_TRUE(a.ecrire(membre("Alice")));
  ASSERT_TRUE(b.ecrire(membre("Bruno")));
  auto premiere = synchroniser(a, b);
  ASSERT_TRUE(premiere.client) << premiere.client.error().texte();
  EXPECT_GT(premiere.client->appliquees, 0u);
  EXPECT_GT(premiere.serveur_appliquees, 0u);
  EXPECT_EQ(a.lire("SELECT prenom FROM membres ORDER BY prenom"),
            b.lire("SELECT prenom FROM membres ORDER BY prenom"));

  auto seconde = synchroniser(a, b);
  ASSERT_TRUE(seconde.client) << seconde.client.error().texte();
  EXPECT_EQ(seconde.client->envoyees, 0u);
  EXPECT_EQ(seconde.client->appliquees, 0u);
  EXPECT_EQ(seconde.serveur_envoyees, 0u);
  EXPECT_EQ(seconde.serveur_appliquees, 0u);
  auto sommaire = a.foyer().lire([](Base& base) { return sommaire_synchro(base); });
  ASSERT_TRUE(sommaire);
  auto lignes = b.foyer().lire([&](Base& base) { return lignes_a_envoyer_synchro(base, *sommaire); });
  ASSERT_TRUE(lignes);
  EXPECT_TRUE(lignes->empty());
  EXPECT_TRUE(a.journal_intact());
  EXPECT_TRUE(b.journal_intact());
}

TEST(EchangeFoyer, ParentsTravelFirstAndTheirDeletionsLast) {
  Appareil a(10, 3);
  ASSERT_TRUE(a.ecrire(membre("Alice")));
  ASSERT_TRUE(a.ecrire("INSERT INTO membres_photos (membre_id, photo) VALUES (1, x'ffd8ff')"));
  const std::string uid_membre = a.uid("membres", 1);
  const std::string uid_photo = a.uid("membres_photos", 1);
  auto position = [](const std::vector<std::string>& v, const std::string& u) {
    return std::find(v.begin(), v.end(), u) - v.begin();
  };
  auto vivantes = a.foyer().lire([&](Base& b) { return lignes_a_envoyer_synchro(b, kSommaireVide); });
  ASSERT_TRUE(vivantes);
  EXPECT_LT(position(*vivantes, uid_membre), position(*vivantes, uid_photo));

  // The peer held both; both are deleted here, and one other row lives on.
  auto sommaire = a.foyer().lire([](Base& b) { return sommaire_synchro(b); });
  ASSERT_TRUE(a.ecrire("DELETE FROM membres_photos"));
  ASSERT_TRUE(a.ecrire("DELETE FROM membres"));
  ASSERT_TRUE(a.ecrire("INSERT INTO stock_articles (categorie, nom, quantite, unite) VALUES ('eau', 'Eau', 6, 'l')"));
  auto apres = a.foyer().lire([&](Base& b) { return lignes_a_envoyer_synchro(b, *sommaire); });
  ASSERT_TRUE(apres);
  ASSERT_GE(apres->size(), 3u);
  EXPECT_EQ((*apres)[0], uid_photo);
  EXPECT_EQ((*apres)[1], uid_membre);
  EXPECT_GT(position(*apres, a.uid("stock_articles", 1)), 1) << "live rows after every deletion";

  auto lot = a.foyer().lire([&](Base& b) { return lot_suivant_synchro(b, std::span(*apres).first(2)); });
  ASSERT_TRUE(lot);
  auto lignes = lire_lot_synchro(lot->first);
  ASSERT_TRUE(lignes);
  ASSERT_EQ(lignes->size(), 2u);
  EXPECT_FALSE((*lignes)[0].colonnes) << "a deletion carries no values";
  EXPECT_EQ((*lignes)[0].tab, "membres_photos");
}

TEST(EchangeFoyer, ColumnsAsTheyTravel) {
  Appareil a(10, 4);
  ASSERT_TRUE(a.ecrire(membre("Alice")));
  ASSERT_TRUE(a.ecrire("INSERT INTO membres_photos (membre_id, photo) VALUES (1, x'ffd8ff')"));
  ASSERT_TRUE(a.ecrire("INSERT INTO habitations (nom, role) VALUES ('Maison', 'principal')"));
  ASSERT_TRUE(a.ecrire("INSERT INTO objets (habitation_id, genre, nom) VALUES (1, 'lampe', 'Lampe')"));
  ASSERT_TRUE(a.ecrire("INSERT INTO plan_communication (id, consignes) VALUES (1, 'SMS')"));
  // A reference to a row the registry does not know travels as null.
  ASSERT_TRUE(a.ecrire(membre("Bébé")));
  ASSERT_TRUE(a.ecrire(membre("Chat")));
  ASSERT_TRUE(a.ecrire("UPDATE membres SET porte_par = 3 WHERE prenom = 'Bébé'"));
  ASSERT_TRUE(a.foyer().ecrire([](Base& b) -> Resultat<void> {
    KAVELO_ESSAYER(suspendre_journal(b, true));
    KAVELO_ESSAYER(b.executer("DELETE FROM synchro_lignes WHERE tab = 'membres' AND rid = 3"));
    return suspendre_journal(b, false);
  }));
  const std::vector<std::string> uids = {a.uid("membres_photos", 1), a.uid("objets", 1), a.uid("membres", 2),
                                         a.uid("plan_communication", 1)};
  auto lot = a.foyer().lire([&](Base& b) { return lot_suivant_synchro(b, uids); });
  ASSERT_TRUE(lot) << lot.error().texte();
  EXPECT_EQ(lot->second, 4u);
  auto lignes = lire_lot_synchro(lot->first);
  ASSERT_TRUE(lignes);
  ASSERT_EQ(lignes->size(), 4u);
  auto colonne = [](const LigneSynchro& l, const std::string& nom) -> const ValeurSynchro* {
    for (const auto& [n, v] : *l.colonnes)
      if (n == nom) return &v;
    return nullptr;
  };
  EXPECT_TRUE(colonne((*lignes)[0], "membre_id"));
  EXPECT_TRUE(std::holds_alternative<ReferenceUid>(*colonne((*lignes)[0], "membre_id")));
  EXPECT_EQ(std::get<ReferenceUid>(*colonne((*lignes)[0], "membre_id")).uid, a.uid("membres", 1));
  EXPECT_EQ(colonne((*lignes)[1], "id"), nullptr) << "objets: no id";
  EXPECT_TRUE(std::holds_alternative<ReferenceUid>(*colonne((*lignes)[1], "habitation_id")));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(*colonne((*lignes)[2], "porte_par")))
      << "a reference whose target has no registry row is null";

  // The id column travels for a table of natural identity that has one.
  ASSERT_TRUE(colonne((*lignes)[3], "id"));
  EXPECT_EQ(std::get<std::int64_t>(*colonne((*lignes)[3], "id")), 1);

  // The independent peer reads the same batch.
  const auto lu = test_reseau::pair_oracle().demander({{"op", "lot_lire"}, {"hex", hex(lot->first)}});
  ASSERT_EQ(lu["lignes"].size(), 4u);
  EXPECT_EQ(lu["lignes"][1]["tab"], "objets");
  EXPECT_EQ(lu["lignes"][0]["uid"], uids[0]);
}

TEST(EchangeFoyer, ABatchClosesAfterTheRowThatTakesItPastEightMebibytes) {
  Appareil a(10, 5);
  ASSERT_TRUE(a.foyer().ecrire([](Base& b) -> Resultat<void> {
    for (int i = 0; i < 1000; ++i) {
      KAVELO_ESSAYER(b.executer("INSERT INTO carnet_de_bord (categorie, texte) VALUES ('evenement', "
                                "printf('%.*c', 10240, 'x'))"));
    }
    return {};
  }));
  auto uids = a.foyer().lire([&](Base& b) { return lignes_a_envoyer_synchro(b, kSommaireVide); });
  ASSERT_TRUE(uids);
  std::vector<std::string> carnet;
  for (const auto& u : *uids) {
    if (a.nombre("SELECT count(*) FROM synchro_lignes WHERE tab = 'carnet_de_bord' AND uid = '" + u + "'"))
      carnet.push_back(u);
  }
  ASSERT_EQ(carnet.size(), 1000u);
  auto premier = a.foyer().lire([&](Base& b) { return lot_suivant_synchro(b, carnet); });
  ASSERT_TRUE(premier);
  EXPECT_GT(premier->first.size(), kCoupureLot);
  ASSERT_LT(premier->second, 1000u);
  auto sans_dernier = a.foyer().lire(
      [&](Base& b) { return lot_suivant_synchro(b, std::span(carnet).first(premier->second - 1)); });
  EXPECT_LE(sans_dernier->first.size(), kCoupureLot);
  auto second = a.foyer().lire(
      [&](Base& b) { return lot_suivant_synchro(b, std::span(carnet).subspan(premier->second)); });
  ASSERT_TRUE(second);
  EXPECT_EQ(premier->second + second->second, 1000u) << "two batches";
}

TEST(EchangeFoyer, TheGreaterStampWinsOnBothSides) {
  Appareil a(10, 6), b(20, 7);
  ASSERT_TRUE(a.ecrire(membre("Alice")));
  ASSERT_TRUE(synchroniser(a, b).client);
  // Changed on both: the greater Lamport time wins.
  ASSERT_TRUE(a.ecrire("UPDATE synchro_horloge SET lamport = 500"));
  ASSERT_TRUE(a.ecrire("UPDATE membres SET prenom = 'Alice A'"));
  ASSERT_TRUE(b.ecrire("UPDATE membres SET prenom = 'Alice B'"));
  ASSERT_TRUE(synchroniser(b, a).client);
  EXPECT_EQ(a.lire("SELECT prenom FROM membres"), std::vector<std::string>{"Alice A"});
  EXPECT_EQ(b.lire("SELECT prenom FROM membres"), std::vector<std::string>{"Alice A"});
  // With equal Lamport times, the greater device number's.
  ASSERT_TRUE(a.ecrire("UPDATE synchro_horloge SET lamport = 900"));
  ASSERT_TRUE(b.ecrire("UPDATE synchro_horloge SET lamport = 900"));
  ASSERT_TRUE(a.ecrire("UPDATE membres SET prenom = 'Alice de 10'"));
  ASSERT_TRUE(b.ecrire("UPDATE membres SET prenom = 'Alice de 20'"));
  const auto tampon = [](Appareil& x) {
    return x.lire("SELECT lamport FROM synchro_lignes WHERE tab = 'membres'");
  };
  ASSERT_EQ(tampon(a), tampon(b));
  ASSERT_TRUE(synchroniser(a, b).client);
  EXPECT_EQ(a.lire("SELECT prenom FROM membres"), std::vector<std::string>{"Alice de 20"});
  EXPECT_EQ(b.lire("SELECT prenom FROM membres"), std::vector<std::string>{"Alice de 20"});
  EXPECT_TRUE(a.journal_intact());
  EXPECT_TRUE(b.journal_intact());
}

TEST(EchangeFoyer, MalformedSummariesAndBatches) {
  Appareil a(10, 8);
  ASSERT_TRUE(a.ecrire(membre("Alice")));
  EchangeFoyerBase echange([&]() -> EtatFoyer& { return a.foyer(); }, nullptr);
  // A summary's trailing bytes are ignored; a cut one fails.
  const auto pair = test_reseau::pair_oracle().demander(
      {{"op", "sommaire_encoder"}, {"entrees", {{a.uid("membres", 1), -5, 3}}}});
  Octets sommaire = test_reseau::depuis_hex(pair["hex"]);
  sommaire.push_back(0xff);
  auto avec_reste = echange.lignes_a_envoyer(sommaire);
  ASSERT_TRUE(avec_reste) << avec_reste.error().texte();
  EXPECT_NE(std::find(avec_reste->begin(), avec_reste->end(), a.uid("membres", 1)), avec_reste->end())
      << "a negative Lamport time is older than any";
  Octets coupe(sommaire.begin(), sommaire.end() - 4);
  auto refus = echange.lignes_a_envoyer(coupe);
  ASSERT_FALSE(refus);
  EXPECT_EQ(refus.error().texte(), "données de synchronisation tronquées");

  // Our summary, as the peer reads it.
  auto notre = echange.sommaire();
  ASSERT_TRUE(notre);
  const auto lu = test_reseau::pair_oracle().demander({{"op", "sommaire_lire"}, {"hex", hex(*notre)}});
  EXPECT_EQ(lu["entrees"].size(), static_cast<std::size_t>(a.nombre("SELECT count(*) FROM synchro_lignes")));

  // A batch cut inside a row applies nothing.
  const auto lot = test_reseau::pair_oracle().demander(
      {{"op", "lot_encoder"},
       {"lignes", {{{"uid", "u-1"}, {"tab", "membres"}, {"lamport", 9}, {"appareil", 30},
                    {"colonnes", {{"prenom", {{"t", "Zoé"}}}, {"categorie", {{"t", "adulte"}}}}}}}}});
  Octets corps = test_reseau::depuis_hex(lot["hex"]);
  const auto avant = a.lire("SELECT prenom FROM membres ORDER BY prenom");
  auto cut = echange.appliquer_lot(std::span(corps).first(corps.size() - 3));
  ASSERT_FALSE(cut);
  EXPECT_EQ(cut.error().texte(), "données de synchronisation tronquées");
  EXPECT_EQ(a.lire("SELECT prenom FROM membres ORDER BY prenom"), avant);
  auto entier = echange.appliquer_lot(corps);
  ASSERT_TRUE(entier) << entier.error().texte();
  EXPECT_EQ(*entier, 1u);
  EXPECT_EQ(a.lire("SELECT prenom FROM membres ORDER BY prenom"), (std::vector<std::string>{"Alice", "Zoé"}));
}

TEST(EchangeFoyer, AHostileBatchCannotRewriteOrDeleteThisDevicesJournal) {
  Appareil a(10, 9);
  ASSERT_TRUE(a.ecrire(membre("Alice")));
  ASSERT_TRUE(a.ecrire("UPDATE membres SET prenom = 'Alicia'"));
  const auto journal_avant = a.lire("SELECT id || ':' || coalesce(empreinte, '') FROM journal ORDER BY id");
  ASSERT_FALSE(journal_avant.empty());
  const std::string cible = a.uid("journal", 1);
  ASSERT_FALSE(cible.empty());
  EchangeFoyerBase echange([&]() -> EtatFoyer& { return a.foyer(); }, nullptr);
  const auto lot = test_reseau::pair_oracle().demander(
      {{"op", "lot_encoder"},
       {"lignes",
        {{{"uid", cible}, {"tab", "journal"}, {"lamport", 1000000}, {"appareil", 99}, {"colonnes", nullptr}},
         {{"uid", cible}, {"tab", "journal"}, {"lamport", 1000001}, {"appareil", 99},
          {"colonnes", {{"sujet", {{"t", "membres"}}}, {"action", {{"t", "retrait"}}}, {"le_ms", {{"i", 1}}},
                        {"appareil", {{"i", 10}}}}}},
         // A column the local table does not have, and a uid of a row of another table.
         {{"uid", a.uid("membres", 1)}, {"tab", "stock_articles"}, {"lamport", 1000002}, {"appareil", 99},
          {"colonnes", {{"nom", {{"t", "X"}}}}}}}}});
  auto issue = echange.appliquer_lot(test_reseau::depuis_hex(lot["hex"]));
  ASSERT_TRUE(issue) << issue.error().texte();
  EXPECT_EQ(*issue, 0u);
  EXPECT_EQ(a.lire("SELECT id || ':' || coalesce(empreinte, '') FROM journal ORDER BY id"), journal_avant);
  EXPECT_EQ(a.lire("SELECT prenom FROM membres"), std::vector<std::string>{"Alicia"});
  EXPECT_TRUE(a.journal_intact());
}

TEST(EchangeFoyer, AStopEndsEveryOperationBeforeItTouchesAnything) {
  Appareil a(10, 10);
  auto arret = std::make_shared<reseau_local::ArretSession>();
  arret->demander();
  EchangeFoyerBase echange([&]() -> EtatFoyer& { return a.foyer(); }, arret);
  EXPECT_EQ(echange.sommaire().error().texte(), "synchronisation arrêtée");
  EXPECT_EQ(echange.lignes_a_envoyer(kSommaireVide).error().texte(), "synchronisation arrêtée");
  EXPECT_EQ(echange.lot_suivant(std::vector<std::string>{"x"}).error().texte(), "synchronisation arrêtée");
  EXPECT_EQ(echange.appliquer_lot(Octets{}).error().texte(), "synchronisation arrêtée");
}

}  // namespace
}  // namespace kavelo::moteur
