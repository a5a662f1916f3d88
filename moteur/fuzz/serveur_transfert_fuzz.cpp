// Random requests to the transfer server once the keys are set: the input
// is cut into plaintexts (a 2-byte length before each), sealed under a
// fixed key and read by the server's request loop, which answers from a
// scripted offer source and a real 200 KB file. Every sequence must end
// with bounded work; any crash or sanitizer report is a finding.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "flux_memoire.hpp"
#include "reseau_local/session_transfert.hpp"

namespace {

using namespace kavelo;
using namespace kavelo::moteur::reseau_local;

const std::filesystem::path& fichier_servi() {
  static const std::filesystem::path chemin = [] {
    char modele[] = "/tmp/kavelo_serveur_transfert_XXXXXX";
    const int fd = ::mkstemp(modele);
    if (fd < 0) std::abort();
    ::close(fd);
    std::ofstream(modele, std::ios::binary) << std::string(200'000, 'k');
    return std::filesystem::path(modele);
  }();
  return chemin;
}

struct SourceScriptee final : SourceOffres {
  bool connu = true;
  std::uint64_t remises = 0;
  bool terminal_connu(const radio::AdresseIp&, std::uint32_t) override { return connu; }
  std::vector<radio::Offre> catalogue_pour(std::uint32_t) override {
    std::vector<radio::Offre> offres(300);
    for (std::size_t i = 0; i < offres.size(); ++i) {
      offres[i].id = "offre-" + std::to_string(i);
      offres[i].nom = std::string(200, 'n');
    }
    return offres;
  }
  Resultat<std::filesystem::path> ouvrir_offre(std::uint32_t, const std::string& offre,
                                               const std::string&) override {
    if (offre == "f1") return fichier_servi();
    if (offre == "absent") return std::filesystem::path("/nonexistent/kavelo");
    return echec(Erreur("Ce fichier n'est plus partagé."));
  }
  bool noter_remise(std::uint32_t, const std::string&, const std::string& chemin, std::uint64_t,
                    std::uint64_t) override {
    return ++remises < 1000 && chemin != "stop";
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  Cle32 cle;
  for (std::size_t i = 0; i < 32; ++i) cle.data()[i] = static_cast<std::uint8_t>(9 + i);
  SessionScellee scelleur{cle, cle, nullptr};
  Octets flux_client;
  // Never a null buffer, even for an empty stream.
  flux_client.reserve(1);
  std::size_t position = 0;
  std::size_t demandes = 0;
  while (position + 2 <= taille) {
    std::size_t n = (std::size_t{donnees[position]} << 8) | donnees[position + 1];
    position += 2;
    n = std::min(n, taille - position);
    auto trame = sceller_trame_scellee(scelleur, VueOctets(donnees + position, n));
    if (!trame) std::abort();
    flux_client.insert(flux_client.end(), trame->begin(), trame->end());
    position += n;
    ++demandes;
  }
  auto source = std::make_shared<SourceScriptee>();
  source->connu = taille == 0 || donnees[0] != 0xFF;
  ServeurTransfert serveur;
  serveur.source = source;
  auto flux = std::make_shared<kavelo::fuzz::FluxMemoire>(VueOctets(flux_client));
  SessionScellee session{cle, cle, flux};
  repondre_demandes_transfert(session, radio::AdresseIp::v4(127, 0, 0, 1), 3, serveur);
  // Each request is answered once, with at most one block per 64 KiB of the file.
  if (source->remises > demandes * 5) {
    std::fprintf(stderr, "serveur_transfert_fuzz: %llu notes for %zu requests\n",
                 static_cast<unsigned long long>(source->remises), demandes);
    std::abort();
  }
  return 0;
}
