// Sharing a file through the bridge: the upload is spooled, never held whole,
// and the offer then appears in the sharing view.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "dossier_temporaire.hpp"
#include "json.hpp"
#include "pont_foyer.hpp"

namespace kavelo {
namespace {

namespace fs = std::filesystem;
using test::PontFoyer;

long statut_partage(pid_t pid, const std::string& champ) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/status");
  std::string ligne;
  while (std::getline(f, ligne)) {
    if (ligne.starts_with(champ + ":")) return std::stol(ligne.substr(champ.size() + 1));
  }
  return -1;
}

std::string corps_partage(const std::string& entete, std::size_t taille) {
  std::string corps;
  for (int i = 0; i < 4; ++i) corps += static_cast<char>((entete.size() >> (8 * i)) & 0xFF);
  corps += entete;
  corps.resize(corps.size() + taille, 'p');
  return corps;
}

std::string erreur_partage(const std::pair<int, std::string>& r) {
  EXPECT_EQ(r.first, 400) << r.second;
  return r.first == 400 ? Json::parse(r.second).get<std::string>() : std::string();
}

TEST(PontPartageFichiers, AHundredMegabyteShareIsSpooledAndListed) {
  test::DossierTemporaire racine;
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  EXPECT_EQ(erreur_partage(pont.essayer("partager_fichier", R"({"nom":"a"})")),
            "Le fichier doit être envoyé en binaire.");
  const long avant = statut_partage(pont.pid(), "VmHWM");
  EXPECT_EQ(pont.appeler("partager_fichier", corps_partage(R"({"nom":"gros.bin"})", 100'000'000),
                         "application/octet-stream"),
            "null");
  const long apres = statut_partage(pont.pid(), "VmHWM");
  // The bridge's peak does not grow by the file's size (100 MB, about 97,656 kB).
  EXPECT_LT(apres - avant, 48 * 1024) << avant << " kB then " << apres << " kB";
  const Json envois = Json::parse(pont.appeler("etat_partage", "{}"))["envois"];
  ASSERT_EQ(envois.size(), 1u);
  EXPECT_EQ(envois[0]["nom"], "gros.bin");
  EXPECT_EQ(envois[0]["octets"], 100'000'000);
  EXPECT_EQ(pont.arreter(), 0);
}

}  // namespace
}  // namespace kavelo
