// The loopback bridge: the same back end over HTTP on 127.0.0.1, no window.
#include "coquille_pont.hpp"
#include "noyau/lib.hpp"
#include "page_integree.hpp"

#include <string>
#include <vector>

int main(int argc, char** argv) {
  kavelo::plateforme::HotePont pont;
  kavelo::app::demarrer_application(pont, kavelo::page::page_integree(),
                                     std::vector<std::string>(argv + 1, argv + argc));
}
