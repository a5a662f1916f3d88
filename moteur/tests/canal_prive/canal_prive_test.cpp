// The private channel's file, memory and checks: links written by the mesh
// firmware's published definitions (the oracle), the protected folder open,
// locked or absent, and a draw of new channels.
#include "canal_prive/canal_prive.hpp"

#include <gtest/gtest.h>

#include <regex>

#include "chiffrement/chiffrement.hpp"
#include "coffre/dossiers_proteges.hpp"
#include "dossier_temporaire.hpp"
#include "scripts_essai.hpp"

namespace kavelo::moteur::canal_prive {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string base64_standard(const std::vector<std::uint8_t>& octets) {
  static constexpr char kA[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string s;
  for (std::size_t i = 0; i < octets.size(); i += 3) {
    std::uint32_t b = octets[i] << 16;
    if (i + 1 < octets.size()) b |= octets[i + 1] << 8;
    if (i + 2 < octets.size()) b |= octets[i + 2];
    s += kA[(b >> 18) & 63];
    s += kA[(b >> 12) & 63];
    s += i + 1 < octets.size() ? kA[(b >> 6) & 63] : '=';
    s += i + 2 < octets.size() ? kA[b & 63] : '=';
  }
  return s;
}

std::string base64_url_sans_bourrage(const std::string& hex) {
  std::vector<std::uint8_t> o;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) o.push_back(std::stoi(hex.substr(i, 2), nullptr, 16));
  std::string s = base64_standard(o);
  while (!s.empty() && s.back() == '=') s.pop_back();
  for (char& c : s) {
    if (c == '+') c = '-';
    if (c == '/') c = '_';
  }
  return s;
}

// A link as another program writes it: a ChannelSet made by the oracle.
std::string lien_etranger(const std::string& nom, const std::vector<std::uint8_t>& cle, int preset, int region) {
  const json ensemble = {{"settings", json::array({{{"psk", base64_standard(cle)}, {"name", nom}}})},
                         {"loraConfig", {{"usePreset", true}, {"modemPreset", preset}, {"region", region}, {"hopLimit", 3}}}};
  const auto r = test::interroger_oracle_maillage({{{"op", "ecrire"}, {"type", "ChannelSet"}, {"json", ensemble}}});
  EXPECT_EQ(r.size(), 1u);
  if (r.empty() || !r[0].contains("hex")) return "";
  return "https://meshtastic.org/e/#" + base64_url_sans_bourrage(r[0]["hex"]);
}

CanalPrive canal_essai(std::uint8_t octet = 7) {
  CanalPrive c;
  c.nom = "Renards";
  c.cle = SecretVariable(std::vector<std::uint8_t>(32, octet));
  c.prereglage = 1;
  return c;
}

// The data folder registered as the vault does, open under a key.
struct DossierCanal {
  test::DossierTemporaire dossier;
  Cle32 cle{std::span<const std::uint8_t, 32>(std::array<std::uint8_t, 32>{9, 9, 9})};
  DossierCanal() {
    fs::create_directories(dossier / "radio");
    enregistrer_dossier_protege(dossier.chemin(), &cle);
  }
  ~DossierCanal() { enregistrer_dossier_protege(dossier.chemin(), nullptr); }
  fs::path fichier() const { return chemin_canal_prive(dossier.chemin()); }
};

TEST(CanalPrive, StoredEncryptedReadBackAndErasedFileFirst) {
  DossierCanal d;
  EtatCanalPrive etat(d.fichier(), std::nullopt);
  ASSERT_TRUE(enregistrer_canal_prive(etat, canal_essai()));
  EXPECT_EQ(lire_canal_prive(etat), canal_essai());
  const auto octets = test::lire_octets(d.fichier());
  EXPECT_TRUE(commence_par_ligne_magique(octets)) << "the file is in the encrypted format";
  EXPECT_EQ(std::string(octets.begin(), octets.end()).find("lien"), std::string::npos);
  EXPECT_EQ(lire_lien_canal(d.fichier()), canal_essai());

  // Locked: the erasure waits for the unlock and keeps both.
  enregistrer_dossier_protege(d.dossier.chemin(), nullptr);
  const auto refus = enregistrer_canal_prive(etat, std::nullopt);
  ASSERT_FALSE(refus);
  EXPECT_EQ(refus.error().texte(), "Données personnelles verrouillées : déverrouillez Kavelo.");
  EXPECT_FALSE(enregistrer_canal_prive(etat, canal_essai(8)));
  EXPECT_EQ(lire_canal_prive(etat), canal_essai());
  EXPECT_TRUE(fs::exists(d.fichier()));
  EXPECT_EQ(lire_lien_canal(d.fichier()), std::nullopt) << "a locked folder reads as no channel";
  enregistrer_dossier_protege(d.dossier.chemin(), &d.cle);

  ASSERT_TRUE(enregistrer_canal_prive(etat, std::nullopt));
  EXPECT_FALSE(fs::exists(d.fichier()));
  EXPECT_EQ(lire_canal_prive(etat), std::nullopt);
  EXPECT_TRUE(enregistrer_canal_prive(etat, std::nullopt)) << "a missing file counts as erased";

  // The wipe's erasure goes through whatever the lock.
  ASSERT_TRUE(enregistrer_canal_prive(etat, canal_essai()));
  enregistrer_dossier_protege(d.dossier.chemin(), nullptr);
  ASSERT_TRUE(effacer_canal_prive(etat));
  EXPECT_FALSE(fs::exists(d.fichier()));
  EXPECT_EQ(lire_canal_prive(etat), std::nullopt);
}

TEST(CanalPrive, AWriteThatFailsLeavesTheChannelAsItWas) {
  DossierCanal d;
  EtatCanalPrive etat(d.fichier(), std::nullopt);
  ASSERT_TRUE(enregistrer_canal_prive(etat, canal_essai()));
  // The radio folder replaced by a file: nothing can be written under it.
  fs::remove_all(d.dossier / "radio");
  test::ecrire(d.dossier / "radio", "x");
  EXPECT_FALSE(enregistrer_canal_prive(etat, canal_essai(8)));
  EXPECT_EQ(lire_canal_prive(etat), canal_essai());
}

TEST(CanalPrive, TheFileReadsInTwoFormsAndAnythingElseIsNoChannel) {
  // Outside any protected folder the layer reads plain text.
  test::DossierTemporaire dossier;
  const std::string lien = radio::ecrire_lien_maillage(canal_essai().maillage());
  const std::string q = json(lien).dump();
  struct Cas {
    const char* nom;
    std::string texte;
    bool lu;
  };
  const std::vector<Cas> cas = {
      {"object", "{\"lien\":" + q + "}", true},
      {"object with spaces around", "  {\"lien\" : " + q + "}\n", true},
      {"one-element array", "[" + q + "]", true},
      {"repeated lien", "{\"lien\":" + q + ",\"lien\":" + q + "}", false},
      {"trailing text", "{\"lien\":" + q + "} x", false},
      {"cut short", ("{\"lien\":" + q).substr(0, 30), false},
      {"two-element array", "[" + q + "," + q + "]", false},
      {"no lien", "{\"autre\":" + q + "}", false},
      {"a number", "{\"lien\":3}", false},
      {"a bad link", "{\"lien\":\"https://meshtastic.org/e/#@@\"}", false},
      {"empty", "", false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    test::ecrire(dossier / "groupe.json", c.texte);
    const auto lu = lire_lien_canal(dossier / "groupe.json");
    EXPECT_EQ(lu.has_value(), c.lu);
    if (c.lu && lu) {
      EXPECT_EQ(*lu, canal_essai());
    }
  }
  EXPECT_EQ(lire_lien_canal(dossier / "absent.json"), std::nullopt);
}

TEST(CanalPrive, APastedLinkIsCheckedForItsPresetAndBandBeforeItIsStored) {
  DossierCanal d;
  EtatCanalPrive etat(d.fichier(), std::nullopt);
  const std::vector<std::uint8_t> cle16(16, 0x5a);
  const std::string eu = lien_etranger("Voisins", cle16, 4, 3);
  const std::string us = lien_etranger("Texans", std::vector<std::uint8_t>(32, 3), 1, 1);
  const std::string rapide = lien_etranger("Vite", cle16, 3, 3);  // SHORT_FAST
  ASSERT_FALSE(eu.empty() || us.empty() || rapide.empty());

  const std::string bande_us =
      "Ce canal règle les modules pour les États-Unis (915 MHz), mais le territoire du foyer demande "
      "l'Europe (868 MHz) : un module ne doit émettre que dans la bande du pays où il se trouve. Créez un "
      "canal pour ce territoire, ou changez de territoire dans Paramètres.";
  const std::string preset =
      "Ce lien utilise un préréglage radio que Kavelo ne propose pas : LongFast, LongSlow ou MediumFast.";
  struct Cas {
    const char* nom;
    std::string lien;
    RegionVoulue region;
    std::string erreur;
  };
  const std::vector<Cas> refus = {
      {"US band in Europe", us, RegionVoulue::Eu868, bande_us},
      {"EU band in the US", eu, RegionVoulue::Us,
       "Ce canal règle les modules pour l'Europe (868 MHz), mais le territoire du foyer demande les "
       "États-Unis (915 MHz) : un module ne doit émettre que dans la bande du pays où il se trouve. Créez "
       "un canal pour ce territoire, ou changez de territoire dans Paramètres."},
      {"a preset not offered, band right", rapide, RegionVoulue::Eu868, preset},
      {"a preset not offered, any band", rapide, RegionVoulue::Toutes, preset},
      {"a space inside", eu.substr(0, 40) + " " + eu.substr(40), RegionVoulue::Eu868,
       "Lien illisible : copiez-le en entier."},
  };
  ASSERT_TRUE(enregistrer_canal_prive(etat, canal_essai()));
  for (const auto& c : refus) {
    SCOPED_TRACE(c.nom);
    const auto r = verifier_lien_canal(etat, c.lien, c.region);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().texte(), c.erreur);
    EXPECT_EQ(r.error().texte().find(c.lien.substr(26, 12)), std::string::npos) << "no refusal quotes the link";
    EXPECT_EQ(lire_canal_prive(etat), canal_essai());
    EXPECT_EQ(lire_lien_canal(d.fichier()), canal_essai());
  }

  const auto pris = verifier_lien_canal(etat, "  " + eu + "\n", RegionVoulue::Eu868);
  ASSERT_TRUE(pris) << pris.error().texte();
  EXPECT_EQ(pris->nom, "Voisins");
  EXPECT_EQ(std::vector<std::uint8_t>(pris->cle.data(), pris->cle.data() + pris->cle.size()), cle16);
  EXPECT_EQ(pris->prereglage, 4u);
  EXPECT_FALSE(pris->region_us);
  EXPECT_EQ(lire_lien_canal(d.fichier()), *pris);

  // Linking and provisioning take either band.
  for (const std::string& l : {eu, us}) {
    const auto toutes = verifier_lien_canal(etat, l, RegionVoulue::Toutes);
    ASSERT_TRUE(toutes) << toutes.error().texte();
    EXPECT_EQ(lire_canal_prive(etat), *toutes);
  }
  EXPECT_TRUE(lire_canal_prive(etat)->region_us);
}

TEST(CanalPrive, ANewChannelChecksItsPresetNameAndNameAndDrawsItsKey) {
  struct Cas {
    const char* nom;
    std::string canal;
    std::string prereglage;
    std::string erreur;
  };
  const std::vector<Cas> refus = {
      {"preset in other capitals", "Renards", "Long-Fast", "préréglage radio inconnu : Long-Fast"},
      {"preset unknown", "Renards", "short-fast", "préréglage radio inconnu : short-fast"},
      {"blank name", "   \t ", "long-fast", "Donnez un nom au canal."},
      {"eleven characters, sixteen bytes", "Renard\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "long-fast",
       "Nom de canal trop long : 11 caractères au plus, sans accent."},
      {"twelve letters", "Abcdefghijkl", "long-fast", "Nom de canal trop long : 11 caractères au plus, sans accent."},
  };
  for (const auto& c : refus) {
    SCOPED_TRACE(c.nom);
    const auto r = tirer_canal_prive(c.canal, c.prereglage, false);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().texte(), c.erreur);
  }
  const auto onze = tirer_canal_prive("Abcdefghijk", "medium-fast", true);
  ASSERT_TRUE(onze) << onze.error().texte();
  EXPECT_EQ(onze->prereglage, 4u);
  EXPECT_TRUE(onze->region_us);
  const auto a = tirer_canal_prive("  Renards  ", "long-slow", false);
  const auto b = tirer_canal_prive("Renards", "long-slow", false);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->nom, "Renards");
  EXPECT_EQ(a->cle.size(), 32u);
  EXPECT_NE(a->cle, b->cle);
  EXPECT_EQ(a->prereglage, 1u);
}

TEST(CanalPrive, PresetAndBandNames) {
  EXPECT_EQ(texte_prereglage(0), "long-fast");
  EXPECT_EQ(texte_prereglage(1), "long-slow");
  EXPECT_EQ(texte_prereglage(4), "medium-fast");
  EXPECT_EQ(texte_prereglage(3), "long-fast") << "a code outside the table shows as long-fast";
  for (std::uint32_t code : {0u, 1u, 4u}) EXPECT_EQ(code_prereglage(texte_prereglage(code)), code);
  EXPECT_EQ(code_prereglage("LONG-FAST"), std::nullopt);
}

}  // namespace
}  // namespace kavelo::moteur::canal_prive
