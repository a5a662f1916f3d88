// Writes the starting corpus of the invitation payload and link fuzzing:
// payloads of both roles, a group link, links in both forms inside a
// sentence, a newer version, and payloads that must be refused.

#include <filesystem>
#include <fstream>
#include <string>

#include "graines_commun.hpp"
#include "coffre/scelle_coffre.hpp"
#include "maillage/canal.hpp"
#include "reseau_local/charge_liaison.hpp"

int main(int argc, char** argv) {
  using namespace kavelo::moteur::reseau_local;
  namespace fs = std::filesystem;
  const fs::path dossier = kavelo::graines::dossier_corpus(argc, argv);
  if (dossier.empty()) return 2;
  int n = 0;
  const auto ecrire = [&](std::string_view o) {
    std::ofstream(dossier / ("cas_" + std::to_string(n++)), std::ios::binary)
        .write(o.data(), static_cast<std::streamsize>(o.size()));
  };
  kavelo::Cle32 cle;
  for (std::size_t i = 0; i < 32; ++i) cle.data()[i] = static_cast<std::uint8_t>(i * 5 + 1);
  kavelo::radio::CanalMaillage canal;
  canal.nom = "Famille";
  canal.cle = kavelo::radio::Octets(32, 0x5A);
  const std::string lien_canal = kavelo::radio::ecrire_lien_maillage(canal);

  Charge foyer;
  foyer.foyer = cle;
  foyer.de = "Cuisine \"haut\" é";
  Charge groupe;
  groupe.role = RoleLiaison::Groupe;
  groupe.groupe = kavelo::SecretVariable(
      std::span(reinterpret_cast<const std::uint8_t*>(lien_canal.data()), lien_canal.size()));
  groupe.de = std::string(45, 'a');
  for (const Charge& c : {foyer, groupe}) {
    ecrire(texte_secret(ecrire_charge_json(c)));
    ecrire("Voici le lien : " + std::string(texte_secret(ecrire_lien_liaison(c, kPrefixeLienSchema))) + "?x=1");
    ecrire(std::string(texte_secret(ecrire_lien_liaison(c, "https://kavelo.example/lier#"))) + " fin");
  }
  ecrire(lien_canal);
  ecrire("kavelo://lier#2.e30");
  const std::string cle_texte = kavelo::moteur::encoder_base64(cle.octets(), kavelo::moteur::kBase64Url);
  ecrire(R"({"role":"foyer","role":"foyer","foyer":")" + cle_texte + R"(","de":"A"})");
  ecrire(R"({"role":"groupe","groupe":")" + lien_canal + R"(","foyer":")" + cle_texte + R"(","de":"B"})");
  ecrire(R"({"role":"foyer","foyer":")" + cle_texte.substr(0, 42) + R"(B","de":""})");
  return 0;
}
