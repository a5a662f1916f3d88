// Writes the starting corpus of the Wi-Fi group fuzzing: sealed frames of
// every kind a terminal sends (presence, challenge and echo, an
// acknowledged payload and its acknowledgement, inventories, objects,
// history, positions, the parts of a long frame), and raw datagrams.

#include <filesystem>
#include <fstream>
#include <string>

#include "graines_commun.hpp"
#include "message/trame_wifi.hpp"

int main(int argc, char** argv) {
  namespace tw = kavelo::radio::trame_wifi;
  using kavelo::radio::Octets;
  using kavelo::radio::TrameWifiGroupe;
  namespace fs = std::filesystem;
  const fs::path dossier = kavelo::graines::dossier_corpus(argc, argv);
  if (dossier.empty()) return 2;
  int n = 0;
  const auto ecrire = [&](std::uint8_t mode, const std::vector<Octets>& parts) {
    Octets entree = {mode};
    for (const Octets& p : parts) {
      entree.push_back(static_cast<std::uint8_t>(p.size() >> 8));
      entree.push_back(static_cast<std::uint8_t>(p.size()));
      entree.insert(entree.end(), p.begin(), p.end());
    }
    std::ofstream(dossier / ("cas_" + std::to_string(n++)), std::ios::binary)
        .write(reinterpret_cast<const char*>(entree.data()), static_cast<std::streamsize>(entree.size()));
  };
  const auto e = [](TrameWifiGroupe t) { return kavelo::radio::encoder_trame_wifi(t); };
  const Octets texte = kavelo::radio::encoder_contenu_radio(kavelo::radio::ContenuRadio(kavelo::radio::contenu::Texte{"bonjour"}));
  kavelo::radio::PointObjet point;
  point.nom = "Point d'eau";
  const kavelo::radio::ObjetRadio objet{7, 2, 2, kavelo::radio::CorpsObjet(point)};
  ecrire(1, {e(tw::Presence{"Bravo", 1, 2}), e(tw::Defi{Octets(16, 9)}), e(tw::ReponseDefi{Octets(16, 0x11)})});
  ecrire(1, {e(tw::EnvoiWifi{7, 1, texte}), e(tw::EnvoiWifi{7, 1, texte}), e(tw::AccuseWifi{1})});
  ecrire(1, {e(tw::SommaireObjets{0, ~std::uint64_t{0}, {{7, 1, 2}}}), e(tw::Objets{{objet}}),
             e(tw::SommaireMessages{0, ~std::uint64_t{0}, {5}})});
  ecrire(1, {e(tw::MessagesGroupe{{{2, 1'800'000'000'000, kavelo::radio::ContenuRadio(kavelo::radio::contenu::Texte{"à tous"})}}}),
             e(tw::PositionsNoeuds{{{3, "Charlie", 488566000, 23522000, 1'799'999'999'000}}})});
  const Octets longue = e(tw::EnvoiWifi{0, 1, Octets(1500, 0x42)});
  ecrire(1, {e(tw::Morceau{1, 0, 2, Octets(longue.begin(), longue.begin() + 1168)}),
             e(tw::Morceau{1, 1, 2, Octets(longue.begin() + 1168, longue.end())})});
  ecrire(0, {Octets{'K', 'V', 'W', 1}, Octets(60, 0x5A)});
  return 0;
}
