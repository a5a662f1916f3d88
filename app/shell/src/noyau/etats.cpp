#include "noyau/etats.hpp"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace kavelo::app {

namespace {
std::atomic<plateforme::RegistreEtats*> g_registre{nullptr};
}

plateforme::RegistreEtats* installer_registre_etats(plateforme::RegistreEtats* registre) {
  return g_registre.exchange(registre);
}

plateforme::RegistreEtats& registre_etats() {
  plateforme::RegistreEtats* registre = g_registre.load();
  if (registre == nullptr) {
    std::fprintf(stderr, "registre des états absent : la coquille n'est pas assemblée\n");
    std::abort();
  }
  return *registre;
}

plateforme::Coquille* poignee_application() {
  const auto* poignee = registre_etats().trouver<PoigneeApplication>();
  return poignee == nullptr ? nullptr : poignee->coquille;
}

}  // namespace kavelo::app
