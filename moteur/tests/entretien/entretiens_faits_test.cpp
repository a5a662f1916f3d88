#include "entretien/entretiens_faits.hpp"

#include <gtest/gtest.h>

#include "base/reglages.hpp"
#include "calendrier/territoire.hpp"
#include "entretien/compteur.hpp"
#include "entretien_essai.hpp"

namespace kavelo::moteur::test_foyer {
namespace {

class EntretiensFaits : public EntretienEssai {
 protected:
  std::int64_t l = lieu(", chauffage_combustion, foyer_chauffage, ramonage_le, chaudiere",
                        ", 1, 'ouvert', '2024-10-01', 'gaz'");
  std::int64_t extincteur =
      objet(l, "extincteur", ", mis_en_service_le, entretien_le", ", '2022-05-01', '2024-06-01'");

  NouvelEntretien geste(std::optional<std::int64_t> objet, std::string g,
                        std::optional<std::string> le = "2025-01-05") {
    NouvelEntretien n;
    n.habitation_id = l;
    n.objet_id = objet;
    n.geste = std::move(g);
    n.le = std::move(le);
    return n;
  }
  std::string noter(const NouvelEntretien& n) {
    auto r = noter_entretien(base, n, aujourdhui);
    return r ? "" : refus_de(r.error()).francais;
  }
  std::string colonne(const std::string& table, const std::string& col, std::int64_t id) {
    auto t = base.texte("SELECT coalesce(" + col + ", 'NULL') FROM " + table +
                        " WHERE id = " + std::to_string(id));
    return t && *t ? **t : "?";
  }
};

TEST_F(EntretiensFaits, RefusesWhatCannotBeRecordedBeforeWritingAnything) {
  const auto groupe = objet(l, "groupe-electrogene");
  const auto ailleurs = objet(lieu("", "", "Chalet"), "extincteur");
  const auto retire = objet(l, "extincteur", ", retire_le", ", '2024-01-01'");
  auto note_longue = geste(extincteur, "verifier");
  note_longue.note = std::string(2001, 'e');
  auto note_pleine = geste(extincteur, "verifier");
  note_pleine.note = "  " + [] {
    std::string s;
    for (int i = 0; i < 2000; ++i) s += "é";
    return s;
  }() + " ";
  auto km_groupe = geste(groupe, "verifier");
  km_groupe.km = 1200;
  auto km_lieu = geste(std::nullopt, "ramonage");
  km_lieu.km = 10;
  auto sans_lieu = geste(extincteur, "verifier");
  sans_lieu.habitation_id = l + 50;
  struct Cas {
    std::string nom;
    NouvelEntretien n;
    std::string attendu;
  };
  const std::vector<Cas> cas = {
      {"blank date", geste(extincteur, "verifier", "  "), ""},
      {"date then space", geste(extincteur, "verifier", "2025-01-05 "), ""},
      {"tomorrow", geste(extincteur, "verifier", "2025-01-11"), ""},
      {"after tomorrow", geste(extincteur, "verifier", "2025-01-12"),
       "Entretien : la date est à venir."},
      {"short date", geste(extincteur, "verifier", "2024-3-5"),
       "Entretien : date invalide (2024-3-5)."},
      {"signed fields", geste(extincteur, "verifier", "+2024-3-05"),
       "Entretien : date invalide (+2024-3-05)."},
      {"note of 2000", note_pleine, ""},
      {"note of 2001", note_longue, "Note : 2000 caractères au plus."},
      {"no such place", sans_lieu, "Lieu introuvable."},
      {"no such object", geste(extincteur + 99, "verifier"),
       "Objet introuvable : " + std::to_string(extincteur + 99)},
      {"other place", geste(ailleurs, "verifier"), "Cet objet n'est plus dans ce lieu."},
      {"withdrawn", geste(retire, "verifier"), "Cet objet n'est plus dans ce lieu."},
      {"expiry", geste(extincteur, "peremption"), "Ce geste n'est pas prévu pour cet objet."},
      {"other genre's gesture", geste(extincteur, "vidange"),
       "Ce geste n'est pas prévu pour cet objet."},
      {"odometer on a generator", km_groupe, "Le compteur ne se note que pour une voiture."},
      {"odometer on a place", km_lieu, "Le compteur ne se note que pour une voiture."},
      {"boiler of a place", geste(std::nullopt, "verifier"),
       "Ce geste n'est pas prévu pour ce lieu."},
  };
  for (const auto& c : cas) {
    const auto avant = compter(base, "SELECT count(*) FROM entretiens_faits");
    EXPECT_EQ(noter(c.n), c.attendu) << c.nom;
    EXPECT_EQ(compter(base, "SELECT count(*) FROM entretiens_faits"), avant + c.attendu.empty())
        << c.nom;
  }
  EXPECT_EQ(liste(base, "SELECT le FROM entretiens_faits ORDER BY id LIMIT 2"),
            (std::vector<std::string>{"2025-01-10", "2025-01-05"}));
  EXPECT_EQ(liste(base, "SELECT length(note) FROM entretiens_faits WHERE length(note) > 0"),
            std::vector<std::string>{"2000"});
}

TEST_F(EntretiensFaits, ARecordMovesTheDateThePlanCountsFrom) {
  // Base check: only forward.
  noter(geste(extincteur, "verifier", "2024-03-01"));
  EXPECT_EQ(colonne("objets", "entretien_le", extincteur), "2024-06-01");
  noter(geste(extincteur, "verifier", "2024-12-01"));
  EXPECT_EQ(colonne("objets", "entretien_le", extincteur), "2024-12-01");
  // A replacement resets both dates, even backwards.
  EXPECT_EQ(noter(geste(extincteur, "remplacer", "2021-01-01")), "");
  EXPECT_EQ(colonne("objets", "mis_en_service_le", extincteur), "2021-01-01");
  EXPECT_EQ(colonne("objets", "entretien_le", extincteur), "2021-01-01");
  // A place gesture moves its own column, forward only.
  EXPECT_EQ(noter(geste(std::nullopt, "ramonage", "2024-09-01")), "");
  EXPECT_EQ(colonne("habitations", "ramonage_le", l), "2024-10-01");
  EXPECT_EQ(noter(geste(std::nullopt, "chaudiere", "2024-11-15")), "");
  EXPECT_EQ(colonne("habitations", "entretien_chaudiere_le", l), "2024-11-15");
  EXPECT_EQ(compter(base, "SELECT count(*) FROM entretiens_faits WHERE objet_id IS NULL"), 2);
}

TEST_F(EntretiensFaits, APlaceWhoseStoredFieldsNoLongerPassAFullSaveStillGetsItsSweep) {
  sql("UPDATE habitations SET expositions = 'inconnue-ailleurs,zzz' WHERE id = " +
      std::to_string(l));
  ASSERT_TRUE(ecrire_reglage(base, kCleTerritoire, "uk"));
  EXPECT_EQ(noter(geste(std::nullopt, "ramonage", "2025-01-02")), "");
  EXPECT_EQ(colonne("habitations", "ramonage_le", l), "2025-01-02");
  EXPECT_EQ(colonne("habitations", "expositions", l), "inconnue-ailleurs,zzz");
}

TEST_F(EntretiensFaits, AnOilChangeNotesTheOdometerWithTheRecord) {
  const auto voiture = objet(l, "voiture");
  releve(voiture, "2024-01-01", 40000);
  auto n = geste(voiture, "vidange", "2024-06-01");
  n.km = 39000;
  EXPECT_EQ(noter(n), "Compteur : la voiture affichait déjà 40000 km avant cette date.");
  n.km = 45000;
  EXPECT_EQ(noter(n), "");
  EXPECT_EQ(valeur(km_derniere_vidange(base, voiture)), 45000);
}

TEST_F(EntretiensFaits, ListsLatestFirstAndKeepsTheAttestationAsReceived) {
  const auto a =
      valeur(noter_entretien(base, geste(extincteur, "verifier", "2024-12-01"), aujourdhui));
  const auto b =
      valeur(noter_entretien(base, geste(std::nullopt, "chaudiere", "2024-12-01"), aujourdhui));
  const auto c =
      valeur(noter_entretien(base, geste(extincteur, "verifier", "2024-11-01"), aujourdhui));
  std::vector<std::int64_t> ids;
  for (const auto& e : valeur(lister_entretiens_faits(base, l, std::nullopt))) ids.push_back(e.id);
  EXPECT_EQ(ids, (std::vector<std::int64_t>{b, a, c}));
  EXPECT_EQ(valeur(lister_entretiens_faits(base, l, extincteur)).size(), 2u);

  const auto refus = [&](std::size_t taille, std::int64_t id) {
    auto r = joindre_attestation(base, id, Octets(taille, 0xff));
    return r ? std::string() : refus_de(r.error()).francais;
  };
  EXPECT_EQ(refus(0, a), "Attestation : image vide ou de plus de 1 Mo.");
  EXPECT_EQ(refus(1048577, a), "Attestation : image vide ou de plus de 1 Mo.");
  EXPECT_EQ(refus(10, c + 40), "Entretien introuvable.");
  EXPECT_EQ(refus(1048576, a), "");
  const Octets image = fichier_essai("\xff\xd8\xff", 300, 7);
  ASSERT_TRUE(joindre_attestation(base, a, image));
  EXPECT_EQ(valeur(lire_attestation(base, a)), image);
  EXPECT_TRUE(valeur(lire_attestation(base, b)).empty());
  EXPECT_TRUE(valeur(lire_attestation(base, c + 40)).empty());
  const auto faits = valeur(lister_entretiens_faits(base, l, extincteur));
  EXPECT_TRUE(faits[0].attestation);
  EXPECT_FALSE(faits[1].attestation);
}

}  // namespace
}  // namespace kavelo::moteur::test_foyer
