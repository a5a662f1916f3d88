#include "medicaments/bdpm.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bdpm_essai.hpp"
#include "calendrier/dates.hpp"
#include "dossier_temporaire.hpp"

namespace kavelo::moteur {
namespace {

using test_bdpm::copier_fixture;
using test_bdpm::dossier_fixture;
using test_bdpm::ecrire;
using test_bdpm::lire;

const MedicamentBdpm* trouver(const CatalogueBdpm& c, std::string_view cis) {
  const auto it = std::ranges::find(c.medicaments, cis, &MedicamentBdpm::cis);
  return it == c.medicaments.end() ? nullptr : &*it;
}

CatalogueBdpm importer(const std::filesystem::path& dossier) {
  auto c = importer_bdpm(dossier);
  EXPECT_TRUE(c) << (c ? "" : c.error().texte());
  return c ? std::move(*c) : CatalogueBdpm{};
}

TEST(ImporterBdpm, LignesDeLaFixture) {
  const CatalogueBdpm c = importer(dossier_fixture());
  std::vector<std::string> codes;
  for (const MedicamentBdpm& m : c.medicaments) codes.push_back(m.cis);
  // File order; the generic groups of codes without a medicine vanish.
  EXPECT_EQ(codes.size(), 11u);
  EXPECT_EQ(codes.back(), "99000001");
  EXPECT_TRUE(c.conditions_lues);

  const MedicamentBdpm* essai = trouver(c, "99000001");
  ASSERT_NE(essai, nullptr);
  EXPECT_EQ(essai->substances, (std::vector<std::string>{"paracétamol 500 mg pour un comprimé"}));
  EXPECT_EQ(essai->substances_normalisees,
            (std::vector<std::string>{"paracetamol 500 mg pour un comprime"}));
  EXPECT_EQ(essai->denomination, "PARACÉTAMOL ESSAI 500 mg, comprimé");
  EXPECT_EQ(essai->titulaire, " ESSAI");  // never trimmed

  // The "FT" line of CLAMOXYL adds nothing; its substance line has neither
  // dosage nor reference.
  const MedicamentBdpm* clamoxyl = trouver(c, "67707794");
  ASSERT_NE(clamoxyl, nullptr);
  EXPECT_EQ(clamoxyl->substances, (std::vector<std::string>{"amoxicilline trihydratée"}));
  EXPECT_EQ(clamoxyl->conditions, (std::vector<std::string>{"liste I"}));
  ASSERT_TRUE(clamoxyl->generique);
  EXPECT_EQ(clamoxyl->generique->type, "princeps");
  EXPECT_EQ(clamoxyl->generique->libelle, "AMOXICILLINE 500 mg - CLAMOXYL 500 mg, gélule");
  EXPECT_EQ(clamoxyl->etat_commercialisation, "Commercialisée");

  // The homeopathic compositions add nothing.
  const MedicamentBdpm* homeo = trouver(c, "60002746");
  ASSERT_NE(homeo, nullptr);
  EXPECT_TRUE(homeo->substances.empty());

  const MedicamentBdpm* codeine = trouver(c, "66003374");
  ASSERT_NE(codeine, nullptr);
  EXPECT_EQ(codeine->substances.size(), 2u);
  EXPECT_FALSE(codeine->surveillance_renforcee);
  const MedicamentBdpm* renforcee = trouver(c, "65329132");
  ASSERT_NE(renforcee, nullptr);
  EXPECT_TRUE(renforcee->surveillance_renforcee);
  EXPECT_EQ(renforcee->conditions.size(), 5u);
}

TEST(ImporterBdpm, MemesLignesDansChaqueEncodage) {
  const CatalogueBdpm reference = importer(dossier_fixture());
  auto resume = [](const CatalogueBdpm& c) {
    std::vector<std::string> r;
    for (const MedicamentBdpm& m : c.medicaments) {
      std::string l = m.cis + "|" + m.denomination + "|" + m.forme + "|" + m.voies + "|" +
                      m.statut_amm + "|" + m.etat_commercialisation + "|" + m.titulaire + "|" +
                      (m.surveillance_renforcee ? "R" : "-");
      for (const auto& s : m.substances) l += "|S " + s;
      for (const auto& s : m.conditions) l += "|C " + s;
      if (m.generique) l += "|G " + m.generique->libelle + " " + m.generique->type;
      r.push_back(std::move(l));
    }
    return r;
  };
  const auto attendu = resume(reference);
  test::DossierTemporaire d;
  for (const char* variante : {"bdpm_utf8", "bdpm_utf8_marque", "bdpm_utf16le", "bdpm_utf16be"}) {
    SCOPED_TRACE(variante);
    EXPECT_EQ(resume(importer(dossier_fixture(variante))), attendu);
  }
  // Line feeds alone, and no line feed at the end.
  for (const bool final : {true, false}) {
    SCOPED_TRACE(final ? "LF" : "no final LF");
    const auto cible = d / (final ? "lf" : "sans_final");
    copier_fixture(cible);
    for (const char* f :
         {"CIS_bdpm.txt", "CIS_COMPO_bdpm.txt", "CIS_CPD_bdpm.txt", "CIS_GENER_bdpm.txt"}) {
      std::string t = lire(cible / f);
      std::erase(t, '\r');
      if (!final) t.pop_back();
      ecrire(cible / f, t);
    }
    EXPECT_EQ(resume(importer(cible)), attendu);
  }
}

TEST(ImporterBdpm, DecodageEtChamps) {
  test::DossierTemporaire d;
  ecrire(d / "seul.txt", "caf\xE9");
  EXPECT_EQ(lire_texte_bdpm(d / "seul.txt").value(), "café");
  ecrire(d / "marque.txt", "\xEF\xBB\xBF" "caf\xC3\xA9");
  EXPECT_EQ(lire_texte_bdpm(d / "marque.txt").value(), "café");
  EXPECT_EQ(champs_ligne_bdpm("a\t\tb\r\r"), (std::vector<std::string_view>{"a", "", "b"}));
  EXPECT_EQ(champs_ligne_bdpm(""), (std::vector<std::string_view>{""}));
}

TEST(ImporterBdpm, CasDesLignes) {
  test::DossierTemporaire d;
  const auto dossier = d / "bdpm";
  std::filesystem::create_directories(dossier);
  // windows-1252, as published.
  ecrire(dossier / "CIS_COMPO_bdpm.txt",
         "1\tc\t1\tPARAC\xC9TAMOL\t500 mg\tun comprim\xE9\tSA\t1\t\r\n"
         "1\tc\t1\tPARAC\xC9TAMOL\t500 mg\tun comprim\xE9\tSA\t1\t\r\n"
         "2\tc\t1\tZINC\t10 mg\t\tSA\t1\t\r\n"
         "2\tc\t1\tZINC\t20 mg\t\tSA\t1\t\r\n"
         "3\tc\t1\tZINC\t10 mg\t\tFT\t1\t\r\n"
         "3\tc\t1\tZINC\t10 mg\t\r\n"
         "9\tc\t1\tSANS M\xC9" "DICAMENT\t1 mg\t\tSA\t1\t\r\n");
  ecrire(dossier / "CIS_GENER_bdpm.txt",
         "1\tgroupe A\t1\t3\t1\t\r\n"
         "2\tgroupe B\t2\t10\t1\t\r\n"
         "3\tgroupe C\t3\t1\t1\t\r\n"
         "4\tgroupe D\t3\t4\t1\t\r\n"
         "5\tgroupe E\t4\t2\t1\t\r\n");
  const std::string ligne = "\tNOM\tforme\torale\tAutorisation active\tProc\tCommercialis\xE9" "e\t01/01/2020\t\t\t TIT";
  ecrire(dossier / "CIS_bdpm.txt", "1" + ligne + "\r\n" + "2" + ligne + "\toui\r\n" + "3" + ligne +
                                       "\tOui \r\n" + "4" + ligne + "\tOui\r\n" + "5\tcourte\r\n" +
                                       "1" + ligne + "\r\n");
  const CatalogueBdpm c = importer(dossier);
  ASSERT_EQ(c.medicaments.size(), 5u);
  EXPECT_FALSE(c.conditions_lues);
  const auto& m = c.medicaments;
  EXPECT_EQ(m[0].substances, (std::vector<std::string>{"paracétamol 500 mg pour un comprimé"}));
  EXPECT_EQ(m[1].substances, (std::vector<std::string>{"zinc 10 mg", "zinc 20 mg"}));
  EXPECT_TRUE(m[2].substances.empty());  // an "FT" line and a short line
  EXPECT_EQ(m[0].etat_commercialisation, "Commercialisée");
  EXPECT_EQ((std::vector<bool>{m[0].surveillance_renforcee, m[1].surveillance_renforcee,
                               m[2].surveillance_renforcee, m[3].surveillance_renforcee}),
            (std::vector<bool>{false, false, false, true}));
  EXPECT_EQ(m[0].generique->type, "groupe générique");
  EXPECT_EQ(m[1].generique->type, "groupe générique");
  EXPECT_EQ(m[2].generique->libelle, "groupe D");  // the last line wins
  EXPECT_EQ(m[2].generique->type, "générique substituable");
  EXPECT_EQ(m[3].generique->type, "générique par complémentarité posologique");
  // A code met again: its side entries were taken by its first line.
  EXPECT_EQ(m[4].cis, "1");
  EXPECT_TRUE(m[4].substances.empty());
  EXPECT_FALSE(m[4].generique);
  EXPECT_TRUE(m[0].conditions.empty());
  EXPECT_EQ(libelle_type_generique("0"), "princeps");
  EXPECT_EQ(libelle_type_generique(""), "groupe générique");
}

TEST(ImporterBdpm, DateDeMiseAJour) {
  test::DossierTemporaire d;
  copier_fixture(d / "bdpm");
  const std::int64_t jour = *jours_depuis_date("2026-03-05");
  utimbuf t{jour * 86400 + 3600, jour * 86400 + 3600};
  ASSERT_EQ(utime((d / "bdpm" / "CIS_bdpm.txt").c_str(), &t), 0);
  EXPECT_EQ(importer(d / "bdpm").mise_a_jour, "05/03/2026");
}

TEST(ImporterBdpm, FichiersManquantsOuTropGros) {
  test::DossierTemporaire d;
  const auto absent = importer_bdpm(d / "absent");
  ASSERT_FALSE(absent);
  EXPECT_EQ(absent.error().texte(),
            "lecture de " + (d / "absent" / "CIS_COMPO_bdpm.txt").string() +
                ": No such file or directory");

  copier_fixture(d / "sans_cpd");
  std::filesystem::remove(d / "sans_cpd" / "CIS_CPD_bdpm.txt");
  std::filesystem::remove(d / "sans_cpd" / "CIS_GENER_bdpm.txt");
  const CatalogueBdpm c = importer(d / "sans_cpd");
  EXPECT_FALSE(c.conditions_lues);
  EXPECT_EQ(c.medicaments.size(), 11u);
  EXPECT_TRUE(std::ranges::all_of(c.medicaments, [](const MedicamentBdpm& m) {
    return m.conditions.empty() && !m.generique;
  }));

  copier_fixture(d / "gros");
  const auto gros = d / "gros" / "CIS_bdpm.txt";
  std::filesystem::resize_file(gros, std::uintmax_t{65} << 20);  // sparse
  const auto refus = importer_bdpm(d / "gros");
  ASSERT_FALSE(refus);
  EXPECT_EQ(refus.error().texte(),
            "lecture de " + gros.string() + ": fichier trop volumineux (64 Mio au plus)");
}

}  // namespace
}  // namespace kavelo::moteur
