// The loopback bridge: the same back end over HTTP on 127.0.0.1, no window.
#include "coquille_pont.hpp"
#include "noyau/lib.hpp"
#include "page_integree.hpp"

int main() {
  kavelo::plateforme::HotePont pont;
  kavelo::app::demarrer_application(pont, kavelo::page::page_integree());
}
